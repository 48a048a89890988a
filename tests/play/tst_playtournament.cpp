// The daily tournament played through the real windows against the real
// stand-in in this process: logged in through the login window, registered
// from the lobby's tournament list and the tournament's lobby, the start
// opening the table window, hands played with clicks, the blinds rising and
// a break on the table's notice line, moved to other tables (the window and
// the lobby's tournament connection follow), the final table's title or
// the knock-out, the place told and the prize in the account; the lobby's
// lists showing the tournament while it plays. A second test wins the
// daily tournament's qualifier and finds itself registered there.
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "ContestLobbyWindow.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "LoginWindow.h"
#include "PlayBench.h"
#include "SessionData.h"
#include "StandinCards.h"
#include "StandinTournaments.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTranslator>
#include <QtTest>

// A check that failed in a helper ends the test function too.
#define STEP(call) do { call; if (QTest::currentTestFailed()) return; } while (false)

namespace
{
const qint64 kChen = 10002;
const qint64 kChenMoney = 14321;
// The lobby's tournament list shows the count of registered players here.
const int RegisterCountColumn = 4;

QString TableText(const char *source) { return QCoreApplication::translate("GameTablePresenter", source); }

// Every text the notice line of the table window showed, taken as each
// notice is set (the window logs leaving ShowInformation), so that a notice
// replaced while a turn is played is not missed.
QPointer<QLabel> g_noticeLine;
QStringList g_notices;
QtMessageHandler g_previousHandler = nullptr;

void NoteNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread() && g_noticeLine
        && message.endsWith(QLatin1String(" : out ShowInformation"))) {
        const QString text = g_noticeLine->text();
        if (!text.isEmpty() && (g_notices.isEmpty() || g_notices.last() != text))
            g_notices << text;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

template <typename T> T *Shown(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return static_cast<T *>(widget);
    }
    return nullptr;
}

// The shown message box whose text holds this, or null.
CommonInfoDialog *MessageWith(const QString &part)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        CommonInfoDialog *dialog = qobject_cast<CommonInfoDialog *>(widget);
        QLabel *text = dialog ? dialog->findChild<QLabel *>("label_text") : nullptr;
        if (dialog && dialog->isVisible() && text && text->text().contains(part))
            return dialog;
    }
    return nullptr;
}

// The row of a list whose cells show this text, or an invalid index.
QModelIndex RowShowing(QAbstractItemView *view, const QString &text)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data().toString().contains(text))
                return model->index(row, 0);
        }
    }
    return QModelIndex();
}

StandinTable::BotChoice Passive(const StandinTable::BotTurn &turn) { return {turn.toCall > 0 ? 2 : 4, 0}; }
StandinTable::BotChoice AllIn(const StandinTable::BotTurn &turn)
{
    if (turn.canRaise)
        return {3, turn.maxRaise};
    if (turn.canBet)
        return {1, turn.maxBet};
    return {turn.toCall > 0 ? 2 : 4, 0};
}

int Rows(QAbstractItemView *view) { return view && view->model() ? view->model()->rowCount() : 0; }

void DoubleClick(QAbstractItemView *view, const QModelIndex &index)
{
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
}

class TestPlayTournament : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlayBench> m_bench;
    QTranslator m_translator;
    boost::shared_ptr<LoginWindow> m_login;
    boost::shared_ptr<GameLobbyWindow> m_lobby;

    StandinTournaments &Tournaments() { return m_bench->Server().Tournaments(); }

    // A stand-in of its own, and chen logged in through the login window.
    void LogIn()
    {
        m_bench.reset(new PlayBench);
        QVERIFY(m_bench->Start(0));
        StandinTable::Timing timing;
        timing.botThinkMs = 0;
        timing.boardPauseMs = 200;
        timing.nextHandMs = 300;
        m_bench->Server().SetTableTiming(timing);
        ConfigStore &config = ConfigStore::Instance();
        config.Set("login-hostname", "127.0.0.1");
        config.Set("login-port", QString::number(m_bench->GamePort()));
        m_login = CreateLoginWindow();
        static_cast<ILoginView *>(m_login.get())->ShowWindow(true);
        m_login->findChild<QLineEdit *>("tbUserName")->setText("chen");
        m_login->findChild<QLineEdit *>("tbPassword")->setText("chen6666");
        PlayBench::Click(m_login->findChild<QPushButton *>("okButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_login->GetLobbyWindow() != nullptr, 10000);
        m_lobby = m_login->GetLobbyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_lobby.get()));
        m_lobby->GetPresenter()->SetTimerInterval(GameLobbyPresenter::LobbyTimer::List, 1000);
        m_lobby->GetPresenter()->SetTimerInterval(GameLobbyPresenter::LobbyTimer::PlayerInfo, 1000);
    }

    // The tournament's lobby, opened from a lobby list by a double click.
    ContestLobbyWindow *OpenContestLobby(const char *tab, const char *list, const QString &name)
    {
        PlayBench::Click(m_lobby->findChild<QPushButton *>(tab));
        QAbstractItemView *rows = m_lobby->findChild<QAbstractItemView *>(list);
        QModelIndex row;
        [&]() { QTRY_VERIFY_WITH_TIMEOUT((row = RowShowing(rows, name)).isValid() && rows->isVisible(), 10000); }();
        if (!row.isValid())
            return nullptr;
        DoubleClick(rows, row);
        ContestLobbyWindow *window = nullptr;
        [&]() { QTRY_VERIFY_WITH_TIMEOUT((window = Shown<ContestLobbyWindow>("ContestLobbyWindow")), 10000); }();
        return window;
    }

    // Registers in the shown tournament lobby: the button, the join
    // dialog's OK, the answer's OK.
    void Register(ContestLobbyWindow *window, const std::function<void()> &joined = std::function<void()>())
    {
        QPushButton *registerButton = window->findChild<QPushButton *>("pbRegister");
        QTRY_VERIFY_WITH_TIMEOUT(PlayBench::Clickable(registerButton), 10000);
        PlayBench::Click(registerButton);
        QWidget *join = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((join = Shown<QWidget>("JoinContestWindow"))
                                     && PlayBench::Clickable(join->findChild<QPushButton *>("pushButton_ok")),
                                 10000);
        PlayBench::Click(join->findChild<QPushButton *>("pushButton_ok"));
        CommonInfoDialog *answer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((answer = MessageWith(QString::fromUtf8("报名成功"))), 10000);
        if (joined)
            joined();
        PlayBench::Click(answer->findChild<QPushButton *>("pushButton_ok"));
        QTRY_VERIFY_WITH_TIMEOUT(PlayBench::Clickable(window->findChild<QPushButton *>("pbWithdraw")), 10000);
    }

    // The table window the lobby opened for the tournament.
    GameTableWindow *TournamentTable()
    {
        GameTableWindow *table = nullptr;
        [&]() { QTRY_VERIFY_WITH_TIMEOUT((table = Shown<GameTableWindow>("GameTableWindow")), 20000); }();
        return table;
    }

    // Turns the stand-in gave chen until now.
    int TurnsGiven() const
    {
        int turns = 0;
        for (const QVariantMap &r : m_bench->Recorded("turn"))
            turns += r.value("player").toLongLong() == kChen;
        return turns;
    }

    // The turn as the window and the stand-in hold it, for a failure.
    QString TurnState() const
    {
        QStringList state;
        for (const char *name : {"pushButton_Fold", "pushButton_CallCheck", "pushButton_BetRaise"}) {
            QPushButton *button = m_bench->Find<QPushButton>(name);
            state << QString("%1 %2%3 \"%4\"")
                         .arg(name, button && button->isVisible() ? "shown" : "hidden",
                              button && button->isEnabled() ? "" : " disabled",
                              button ? button->text().simplified() : QString());
        }
        if (QSlider *slider = m_bench->Find<QSlider>("horizontalSlider_bet"))
            state << QString("slider %1..%2 at %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value());
        if (QLineEdit *box = m_bench->Find<QLineEdit>("lineEdit_betValue"))
            state << "bet box \"" + box->text() + "\"";
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            CommonInfoDialog *dialog = qobject_cast<CommonInfoDialog *>(widget);
            if (dialog && dialog->isVisible())
                state << "message \"" + dialog->findChild<QLabel *>("label_text")->text() + "\"";
        }
        if (m_bench->TableId() != 0) {
            StandinTable &table = m_bench->Table();
            state << QString("stand-in table %1: hand %2%3, acting seat %4, chen at seat %5")
                         .arg(table.Id())
                         .arg(table.HandNumber())
                         .arg(table.HandRunning() ? " running" : "")
                         .arg(table.ActingSeat())
                         .arg(table.SeatOf(kChen));
        }
        return state.join(QStringLiteral("; "));
    }

    // What the player does on his turn: folds (yes, also when he could
    // check), or puts in everything he has. The turn is over once the window
    // has put the buttons away, or the stand-in has given him the next.
    void Act(bool allIn)
    {
        const int turns = TurnsGiven();
        STEP(Press(allIn));
        QDeadlineTimer over(10000);
        while (m_bench->IsMyTurn() && TurnsGiven() == turns) {
            if (over.hasExpired())
                QFAIL(qPrintable("the turn did not end: " + TurnState()));
            QTest::qWait(20);
        }
    }

    void Press(bool allIn)
    {
        if (allIn) {
            QSlider *slider = m_bench->Find<QSlider>("horizontalSlider_bet");
            QPushButton *raise = m_bench->Find<QPushButton>("pushButton_BetRaise");
            if (PlayBench::Clickable(slider) && PlayBench::Clickable(raise)) {
                PlayBench::Click(slider);
                QTest::keyClick(slider, Qt::Key_End);
                PlayBench::Click(raise);
            } else {
                PlayBench::Click(m_bench->Find<QPushButton>("pushButton_CallCheck"));
            }
            return;
        }
        PlayBench::Click(m_bench->Find<QPushButton>("pushButton_Fold"));
        // A fold where a check would do is asked about first: yes. Otherwise
        // the fold puts the buttons away at once.
        QDeadlineTimer asked(10000);
        while (m_bench->IsMyTurn()) {
            CommonInfoDialog *question = Shown<CommonInfoDialog>("CommonInfoDialog");
            QPushButton *yes = question ? question->findChild<QPushButton *>("pushButton_ok") : nullptr;
            if (PlayBench::Clickable(yes)) {
                PlayBench::Click(yes);
                return;
            }
            if (asked.hasExpired())
                QFAIL(qPrintable("the fold was neither asked about nor sent: " + TurnState()));
            QTest::qWait(20);
        }
    }

private slots:
    void initTestCase()
    {
        const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        QVERIFY(m_translator.load("texaspoker_zh", programDir));
        QCoreApplication::installTranslator(&m_translator);
        GameLobbyWindow::SetExitHandler([](int) {});
        g_previousHandler = qInstallMessageHandler(NoteNotice);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void cleanup()
    {
        g_noticeLine = nullptr;
        if (QTest::currentTestFailed() && m_bench)
            qInfo() << "screenshot" << m_bench->Screenshot(QStringLiteral("play_tournament_%1").arg(QTest::currentTestFunction()));
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->hide();
        if (m_bench)
            m_bench->Follow(nullptr, 0);
        m_lobby.reset();
        m_login.reset();
        m_bench.reset();
        // The next test logs in to a stand-in of its own: nothing of this
        // one's lists may stay.
        SessionData &session = SessionData::Instance();
        session.SetTexasTableList(GameTableListPtr(new GameTableList));
        session.SetOmahaTableList(GameTableListPtr(new GameTableList));
        session.SetContestList(ContestListPtr(new ContestList));
        session.SetSngContestList(ContestListPtr(new ContestList));
    }

    void dailyTournamentToTheEnd()
    {
        STEP(LogIn());
        StandinTournaments::Pace pace;
        pace.levelMs = 8000;
        pace.breakEvery = 1;
        pace.breakMs = 4000;
        Tournaments().SetScheduledPace(pace);
        ContestLobbyWindow *contestLobby = nullptr;
        STEP(contestLobby = OpenContestLobby("tvContest", "tvContestList", QString::fromUtf8("每日锦标赛")));
        STEP(Register(contestLobby));
        QCOMPARE(m_bench->World().Money(kChen), kChenMoney - 110);
        Tournaments().ScheduleStart(500);

        GameTableWindow *window = nullptr;
        STEP(window = TournamentTable());
        g_notices.clear();
        g_noticeLine = window->findChild<QLabel *>("label_information");
        const StandinTournamentFloor *floor = Tournaments().Floor(StandinWorld::DAILY_TOURNAMENT);
        QVERIFY(floor && floor->TableOf(kChen));
        const int firstTable = floor->TableOf(kChen)->Id();
        m_bench->Follow(window, firstTable);
        QCOMPARE(int(window->GetTableId()), firstTable);
        // His table's players shove, the others call: his table goes first.
        for (StandinTable *table : floor->Tables())
            table->SetBotPolicy(table->Id() == firstTable ? &AllIn : &Passive);

        QList<int> tables{firstTable};
        bool finalTitle = false, listsShown = false, lobbyListShown = false;
        boost::shared_ptr<Connection> contestConnection;
        std::unique_ptr<QSignalSpy> followed;
        QString result;
        QDeadlineTimer deadline(150000);
        while (result.isEmpty() && !deadline.hasExpired()) {
            QTest::qWait(20);
            if (!contestConnection && (contestConnection = m_lobby->GetPresenter()->GetContestConnection(301)))
                followed.reset(new QSignalSpy(contestConnection.get(), &Connection::SignalGetAllocatedServer));
            if (const StandinTable *at = floor->TableOf(kChen)) {
                if (at->Id() != tables.last()) {
                    tables.append(at->Id());
                    m_bench->Follow(window, at->Id());
                    // Everybody shoves from now on, and it ends soon.
                    for (StandinTable *table : floor->Tables())
                        table->SetBotPolicy(&AllIn);
                }
            }
            finalTitle = finalTitle
                         || m_bench->Find<QLabel>("label_tableName")->text().endsWith(TableText("(final table)"));
            // The lobby's list counts its players; the tournament lobby lists
            // its tables and players with their chips.
            QAbstractItemView *contests = m_lobby->findChild<QAbstractItemView *>("tvContestList");
            const QModelIndex listed = RowShowing(contests, QString::fromUtf8("每日锦标赛"));
            lobbyListShown = lobbyListShown
                             || (listed.isValid() && listed.sibling(listed.row(), RegisterCountColumn).data().toString() == "45");
            QAbstractItemView *tableList = contestLobby->findChild<QAbstractItemView *>("tableList");
            QAbstractItemView *players = contestLobby->findChild<QAbstractItemView *>("tvPlayerList");
            listsShown = listsShown
                         || (tableList->isVisible() && Rows(tableList) == floor->Tables().size() && Rows(players) == 45
                             && Rows(tableList) > 1 && players->model()->index(0, 1).data().toLongLong() > 1500);
            if (CommonInfoDialog *told = MessageWith(QString::fromUtf8("每日锦标赛"))) {
                result = told->findChild<QLabel *>("label_text")->text();
                PlayBench::Click(told->findChild<QPushButton *>("pushButton_ok"));
                break;
            }
            if (m_bench->IsMyTurn())
                STEP(Act(finalTitle));
        }
        if (result.isEmpty() || !m_bench->Received(83).isEmpty()) {
            // Where he was moved and when it was his turn, for the failure.
            for (const QVariantMap &r : m_bench->Recorded("contest-move") + m_bench->Recorded("turn")) {
                if (r.value("player").toLongLong() == kChen)
                    qInfo() << r.value("kind").toString() << r.value("ms").toLongLong() << r.value("table")
                            << r.value("from") << r.value("to");
            }
        }
        QVERIFY2(!result.isEmpty(), qPrintable(g_notices.join(" | ")));
        // Never sat out: his turn reached him at every table.
        QCOMPARE(m_bench->Received(83).size(), 0);
        // The window is the one that opened and follows its table.
        QCOMPARE(Shown<GameTableWindow>("GameTableWindow"), window);
        QVERIFY2(tables.size() > 1, "never moved");
        QVERIFY(followed && followed->count() >= 1);
        QVERIFY2(g_notices.contains(TableText("Breaking time.")), qPrintable(g_notices.join(" | ")));
        bool rise = false;
        for (const QString &notice : qAsConst(g_notices))
            rise = rise || notice.startsWith(TableText("Blind is increased to: "));
        QVERIFY2(rise, qPrintable(g_notices.join(" | ")));
        QVERIFY(listsShown);
        QVERIFY(lobbyListShown);
        // The place told, and its prize in the account and in the lobby.
        const QRegularExpression placeText(QString::fromUtf8("第(\\d+)名"));
        const int place = placeText.match(result).captured(1).toInt();
        QVERIFY2(place >= 1 && place <= 45, qPrintable(result));
        QVERIFY(finalTitle || place > 9);
        const qint64 prize = place == 1 ? 9000 : place == 2 ? 5400 : place == 3 ? 3600 : 0;
        QCOMPARE(m_bench->World().Money(kChen), kChenMoney - 110 + prize);
        QTRY_COMPARE_WITH_TIMEOUT(m_lobby->findChild<QLabel *>("label_money")->text(),
                                  QString::number(kChenMoney - 110 + prize), 10000);
    }

    void qualifierLeadsToTheDailyTournament()
    {
        STEP(LogIn());
        ContestLobbyWindow *daily = nullptr;
        STEP(daily = OpenContestLobby("tvContest", "tvContestList", QString::fromUtf8("每日锦标赛")));
        QAbstractItemView *satellites = daily->findChild<QAbstractItemView *>("satellite_list");
        QModelIndex row;
        QTRY_VERIFY_WITH_TIMEOUT((row = RowShowing(satellites, QString::fromUtf8("每日锦标赛资格赛"))).isValid()
                                     && satellites->isVisible(),
                                 10000);
        DoubleClick(satellites, row);
        ContestLobbyWindow *qualifier = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((qualifier = [daily]() {
                                     for (QWidget *w : QApplication::topLevelWidgets()) {
                                         if (w != daily && w->isVisible() && w->inherits("ContestLobbyWindow"))
                                             return static_cast<ContestLobbyWindow *>(w);
                                     }
                                     return static_cast<ContestLobbyWindow *>(nullptr);
                                 }()),
                                 10000);
        // Two play: the other shoves, and the cards are mine.
        STEP(Register(qualifier, [this]() {
            QTRY_VERIFY_WITH_TIMEOUT(Tournaments().Floor(403) && Tournaments().Floor(403)->TableOf(kChen), 5000);
            StandinTable *table = Tournaments().Floor(403)->TableOf(kChen);
            table->SetBotPolicy(&AllIn);
            const int mine = table->SeatOf(kChen);
            StandinTable::StackedHand hand;
            hand.hole.insert(mine, StandinCardText::ParseList("As Ah"));
            hand.hole.insert(mine == 2 ? 8 : 2, StandinCardText::ParseList("7c 2d"));
            hand.board = StandinCardText::ParseList("Ad Kc 9h 5s 3d");
            table->StackNextHand(hand);
        }));
        GameTableWindow *window = nullptr;
        STEP(window = TournamentTable());
        m_bench->Follow(window, Tournaments().Floor(403)->TableOf(kChen)->Id());
        QString result;
        QDeadlineTimer deadline(60000);
        while (result.isEmpty() && !deadline.hasExpired()) {
            QTest::qWait(20);
            if (CommonInfoDialog *told = MessageWith(QString::fromUtf8("资格赛"))) {
                result = told->findChild<QLabel *>("label_text")->text();
                PlayBench::Click(told->findChild<QPushButton *>("pushButton_ok"));
            } else if (m_bench->IsMyTurn()) {
                STEP(Act(true));
            }
        }
        QVERIFY2(result.contains(QString::fromUtf8("第1名")), qPrintable(result));
        // Registered in the daily tournament, its entry paid by the qualifier.
        QCOMPARE(m_bench->World().Money(kChen), kChenMoney - 55);
        QTRY_VERIFY_WITH_TIMEOUT(PlayBench::Clickable(daily->findChild<QPushButton *>("pbWithdraw")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(RowShowing(daily->findChild<QAbstractItemView *>("tvPlayerList"),
                                            QString::fromUtf8("陈大力"))
                                     .isValid(),
                                 15000);
    }
};

QTEST_MAIN(TestPlayTournament)
#include "tst_playtournament.moc"
