// Hands played one after the other at a real table window, its presenter
// talking to the test peer: what the last hand left is gone when the next
// begins, whether or not the server sends its status snapshot between hands;
// the pot never shows less than 0; the hands tab, the statistics and the hand
// number as the player reads them.

#include "ChatResponse.h"
#include "ChipLabel.h"
#include "GameTableWindow.h"
#include "PresentedTableWindows.h"
#include "ResourcePaths.h"
#include "TableAnimationPace.h"
#include "TableTestSupport.h"
#include "WindowFactory.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <time.h>

using namespace TableTest;

namespace {

const qint64 OTHER = 1005;
const qint64 THIRD = 1007;

QByteArray HandsLine(const QString &text)
{
    return Line(29, {{"CHAT_MSG_TYPE", 2}, {"CHAT_MSG", text}});
}

// The start of a hand: dealer, blinds, antes, my hole cards (or, when I am
// not dealt in, the deal as an outsider sees it).
QByteArray Start(int dealer, int smallBlind, int bigBlind, int holeCards, int colour, bool dealtIn = true)
{
    QVariantList antes;
    for (qint64 id : {MY_ID, OTHER, THIRD}) {
        if (id != MY_ID || dealtIn)
            antes << QVariantMap{{"PLAYER_ID", id}, {"ANTE", 0}, {"ANTE_STATUS", 0}};
    }
    return Line(8, {{"DEALER_POSITION", dealer}}) + Line(9, {{"SEAT_NO", smallBlind}, {"SMALL_BLIND_AMOUNT", 10}})
           + Line(10, {{"SEAT_NO", bigBlind}, {"BIG_BLIND_AMOUNT", 20}}) + Line(34, {{"PLAYER_ANTE", antes}})
           + Line(11, {{"CARD_TYPE", dealtIn ? 0 : 4}, {"CARDS", CardRun(colour, 2, holeCards)}});
}

// A hand to the show-down: the board, both hands shown, seat 5 wins.
QByteArray ShowdownHand(int holeCards)
{
    QVariantList finals{QVariantMap{{"PLAYER_ID", MY_ID}, {"CARDS", CardRun(1, 2, holeCards)}},
                        QVariantMap{{"PLAYER_ID", OTHER}, {"CARDS", CardRun(4, 8, holeCards)}}};
    QVariantList winners{QVariantMap{{"PLAYER_ID", OTHER}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 3, 4}}}};
    return Start(5, 7, 3, holeCards, 1) + Line(13, {{"PLAYER_ID", OTHER}, {"CALL_AMOUNT", 20}})
           + HandsLine("n1005 calls 20") + Line(15, {{"PLAYER_ID", THIRD}}) + Line(14, {{"PLAYER_ID", MY_ID}})
           + Line(21, {{"POT_AMOUNT", 50}, {"MAIN_POT_AMOUNT", 50}})
           + Line(11, {{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}}) + Line(14, {{"PLAYER_ID", MY_ID}})
           + Line(14, {{"PLAYER_ID", OTHER}}) + Line(11, {{"CARD_TYPE", 2}, {"CARDS", CardRun(3, 5, 1)}})
           + Line(11, {{"CARD_TYPE", 3}, {"CARDS", CardRun(3, 6, 1)}}) + Line(18, {{"FINAL_CARDS", finals}})
           + Line(19, {{"WINNERS", winners}})
           + Line(26, {{"PLAYER_ID", OTHER}, {"SEAT_NO", 5}, {"WIN_AMOUNT", 50}, {"POT_TYPE", 0}})
           + HandsLine("n1005 wins 50") + Line(33, {});
}

// A hand I fold at once; seat 5 is paid more than the pot the client holds.
QByteArray FoldedHand(int holeCards)
{
    return Start(7, 3, 5, holeCards, 2) + Line(15, {{"PLAYER_ID", MY_ID}}) + Line(15, {{"PLAYER_ID", THIRD}})
           + Line(21, {{"POT_AMOUNT", 30}, {"MAIN_POT_AMOUNT", 30}})
           + Line(19, {{"WINNERS", QVariantList{QVariantMap{{"PLAYER_ID", OTHER}, {"RANK", 1}}}}})
           + Line(26, {{"PLAYER_ID", OTHER}, {"SEAT_NO", 5}, {"WIN_AMOUNT", 45}, {"POT_TYPE", 0}}) + Line(33, {});
}

// A hand that seats 5 and 7 play to the show-down; I fold before the flop,
// or am not dealt in at all.
QByteArray OthersShowdownHand(int holeCards, bool dealtIn)
{
    QVariantList finals{QVariantMap{{"PLAYER_ID", OTHER}, {"CARDS", CardRun(4, 8, holeCards)}},
                        QVariantMap{{"PLAYER_ID", THIRD}, {"CARDS", CardRun(2, 8, holeCards)}}};
    QVariantList winners{QVariantMap{{"PLAYER_ID", OTHER}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 3, 4}}}};
    QByteArray lines = Start(3, 5, 7, holeCards, 1, dealtIn);
    if (dealtIn)
        lines += Line(15, {{"PLAYER_ID", MY_ID}});
    return lines + Line(13, {{"PLAYER_ID", OTHER}, {"CALL_AMOUNT", 10}}) + Line(14, {{"PLAYER_ID", THIRD}})
           + Line(21, {{"POT_AMOUNT", 40}, {"MAIN_POT_AMOUNT", 40}})
           + Line(11, {{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}}) + Line(14, {{"PLAYER_ID", OTHER}})
           + Line(14, {{"PLAYER_ID", THIRD}}) + Line(11, {{"CARD_TYPE", 2}, {"CARDS", CardRun(3, 5, 1)}})
           + Line(11, {{"CARD_TYPE", 3}, {"CARDS", CardRun(3, 6, 1)}}) + Line(18, {{"FINAL_CARDS", finals}})
           + Line(19, {{"WINNERS", winners}})
           + Line(26, {{"PLAYER_ID", OTHER}, {"SEAT_NO", 5}, {"WIN_AMOUNT", 40}, {"POT_TYPE", 0}}) + Line(33, {});
}

QVariantMap HandSnapshot(const QString &handNumber)
{
    return Snapshot({Seat(3, MY_ID, 1000, {{"PLAYER_IN_GAME", 0}}), Seat(5, OTHER, 1000, {{"PLAYER_IN_GAME", 0}}),
                     Seat(7, THIRD, 1000, {{"PLAYER_IN_GAME", 0}})},
                    QString(), {{"HAND_NO", handNumber}});
}

template <typename T> T *Widget(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

qreal Opacity(QWidget *widget)
{
    QGraphicsOpacityEffect *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1;
}

bool Shows(QLabel *label)
{
    return label && !label->isHidden() && !label->pixmap(Qt::ReturnByValue).isNull() && Opacity(label) > 0.99;
}

bool Empty(QLabel *label)
{
    return label && (label->isHidden() || label->pixmap(Qt::ReturnByValue).isNull());
}

// One window at the peer's table, seated: me in seat 3, two others in 5 and 7.
struct Table
{
    TestPeer peer;
    boost::shared_ptr<GameTableWindow> window;
    boost::shared_ptr<GameTablePresenter> presenter;
    int holeCards = 2;

    bool Open(bool omaha)
    {
        if (!peer.listen())
            return false;
        boost::shared_ptr<TexasPokerGameTable> table = MakeTable(peer.port(), -1, omaha ? 2 : 1);
        window = CreatePresentedWindow(omaha, &presenter);
        holeCards = omaha ? 4 : 2;
        presenter->SetTimerInterval(GameTablePresenter::ShowFinalTimer, 20);
        presenter->SetTimerInterval(GameTablePresenter::ResetTableTimer, 20);
        window->SetGameTable(table);
        if (!peer.waitForCommand(20))
            return false;
        peer.send(20, HandSnapshot("100"));
        return QTest::qWaitFor([this]() { return presenter->GetMyPosition() == 3; }, 5000);
    }

    QLabel *Label(const QString &name) const { return Widget<QLabel>(window.get(), name); }
    QLabel *Face(int seat, int card) const
    {
        return Label(QString("big_thumbnail%1%2").arg(seat).arg(QChar('a' + card)));
    }

    // Plays a hand's lines and waits for its end to be answered.
    bool Play(const QByteArray &lines)
    {
        const int answered = peer.received(46).size();
        peer.sendRaw(lines);
        return peer.waitForCommand(46, 20000, answered + 1);
    }
    // Waits until my hole cards of the hand have been dealt.
    bool Dealt()
    {
        return QTest::qWaitFor(
            [this]() {
                for (int card = 0; card < holeCards; ++card)
                    if (!Shows(Face(3, card)))
                        return false;
                return !presenter->GetConnection()->IsPipelineBlocked();
            },
            10000);
    }
};

// The GUI thread's own time in milliseconds: what it spent, whatever else
// the machine runs.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

} // namespace

class TestTableWindowHands : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

private slots:
    void initTestCase()
    {
        SetUpWindowProcess(m_web);
        // The hands play at twenty times the players' pace; what is looked
        // at is where each animation ends.
        TableAnimationPace::SetDivisor(20);
    }
    void init() { ResetSession(); }

    void clearLastHand_data() { AddBothGames(); }

    void clearLastHand()
    {
        QFETCH(bool, omaha);
        boost::shared_ptr<GameTableWindow> window = CreateTableWindow(omaha);
        const int holeCards = omaha ? 4 : 2;
        // Nobody listens on port 9: the presenter's connection only retries.
        window->SetGameTable(MakeTable(9, -1, omaha ? 2 : 1));
        IGameTableView *view = window.get();
        CardListPtr cards(new CardList);
        for (int i = 0; i < holeCards; ++i)
            cards->append(CardPtr(new Card(2, 3 + i)));
        CardListPtr board(new CardList);
        for (int i = 0; i < 5; ++i)
            board->append(CardPtr(new Card(3, 2 + i)));
        PlayerPtr ann(new Player);
        ann->SetUserNick("Ann");
        view->SetPlayer(5, ann);
        view->SetDealer(5);
        view->UpdateBetAmount(5, 40);
        view->SetPotAmount(120);
        view->SetPublicCards(board);
        view->ShowPlayerSmallCards(5);
        view->ShowFinalPrivateCard(5, cards);
        view->SetWinnerPlayer(5);
        QLabel *fold = Widget<QLabel>(window.get(), "label_fold_5");
        fold->setPixmap(QPixmap(16, 16));
        QLabel *face = Widget<QLabel>(window.get(), "big_thumbnail5a");
        QLabel *back = Widget<QLabel>(window.get(), "pixmapLabel_card5a");
        qobject_cast<QGraphicsOpacityEffect *>(face->graphicsEffect())->setOpacity(0.6);
        qobject_cast<QGraphicsOpacityEffect *>(back->graphicsEffect())->setOpacity(0);
        face->move(face->x(), 0);

        view->ClearLastHand();

        for (int i = 1; i <= 5; ++i)
            QVERIFY(Empty(Widget<QLabel>(window.get(), QString("pixmapLabel_publicCard%1").arg(i))));
        for (int card = 0; card < holeCards; ++card) {
            QVERIFY(Empty(Widget<QLabel>(window.get(), QString("big_thumbnail5%1").arg(QChar('a' + card)))));
            QVERIFY(Empty(Widget<QLabel>(window.get(), QString("pixmapLabel_card5%1").arg(QChar('a' + card)))));
        }
        QVERIFY(Empty(fold));
        QCOMPARE(Opacity(face), 1.0);
        QCOMPARE(Opacity(back), 1.0);
        QCOMPARE(face->y(), 10);
        QCOMPARE(Widget<QLabel>(window.get(), "label_PlayerStatus5")->text(), QString());
        // The players, their bets, the dealer button and the pot total stay.
        QCOMPARE(Widget<QLabel>(window.get(), "label_PlayerName5")->text(), QString("Ann"));
        QCOMPARE(Widget<ChipLabel>(window.get(), "textLabel_Set5")->Amount(), 40LL);
        QVERIFY(!Widget<QLabel>(window.get(), "textLabel_Button5")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(Widget<QLabel>(window.get(), "label_potAmount")->text(), QString("120"));
    }

    void threeHands_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<bool>("snapshots");
        QTest::newRow("texas hold'em, no snapshot between hands") << false << false;
        QTest::newRow("texas hold'em, a snapshot after each hand") << false << true;
        QTest::newRow("omaha, no snapshot between hands") << true << false;
    }

    void threeHands()
    {
        QFETCH(bool, omaha);
        QFETCH(bool, snapshots);
        int handNumber = 100;
        Table t;
        QVERIFY(t.Open(omaha));
        if (snapshots) {
            // The server's answer to the end of a hand is the table as it now stands.
            t.peer.onCommandRaw(46, [&handNumber](const TestPeer::Command &) {
                return TestPeer::plainLine(20, HandSnapshot(QString::number(++handNumber)));
            });
        }
        QLabel *pot = t.Label("label_potAmount");

        QVERIFY(t.Play(ShowdownHand(t.holeCards)));
        QVERIFY(t.Play(FoldedHand(t.holeCards)));
        if (snapshots)
            QTRY_COMPARE(t.Label("label_handNum")->text(), QString("102"));

        // The third hand begins: nothing of the first two is left.
        t.peer.sendRaw(Start(3, 5, 7, t.holeCards, 4));
        QVERIFY(t.Dealt());
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(Empty(t.Label(QString("pixmapLabel_publicCard%1").arg(i))), qPrintable(QString::number(i)));
        for (int card = 0; card < t.holeCards; ++card) {
            QVERIFY(Empty(t.Face(5, card)));
            QVERIFY(Shows(t.Face(3, card)));
        }
        QVERIFY(Empty(t.Label("label_fold_3")));
        for (int seat : {3, 5, 7})
            QCOMPARE(t.Label(QString("label_PlayerStatus%1").arg(seat))->text(), QString());
        for (int seat = 1; seat <= 9; ++seat)
            QCOMPARE(!t.Label(QString("textLabel_Button%1").arg(seat))->pixmap(Qt::ReturnByValue).isNull(), seat == 3);
        QCOMPARE(Widget<ChipLabel>(t.window.get(), "textLabel_Set3")->Amount(), 0LL);
        QCOMPARE(Widget<ChipLabel>(t.window.get(), "textLabel_Set5")->Amount(), 10LL);
        QCOMPARE(Widget<ChipLabel>(t.window.get(), "textLabel_Set7")->Amount(), 20LL);
        QCOMPARE(pot->text(), QString("30"));
        QCOMPARE(t.Label("label_handNum")->text(), QString(snapshots ? "102" : "100"));
        // The players dealt in are this hand's: the fold of the last one is gone.
        QVERIFY(!t.presenter->GetGameTable()->GetMe()->IsFold());
    }

    void potNeverShowsLessThanZero()
    {
        Table t;
        QVERIFY(t.Open(false));
        // Paid more than the client holds, and no snapshot comes to correct it.
        QVERIFY(t.Play(FoldedHand(t.holeCards)));
        QCOMPARE(t.Label("label_potAmount")->text(), QString("0"));
    }

    void handHistoryAndStatistics()
    {
        Table t;
        QVERIFY(t.Open(false));
        QVERIFY(t.Play(ShowdownHand(t.holeCards)));
        const QString hands = Widget<QTextBrowser>(t.window.get(), "textBrowser_hands")->toPlainText();
        // The client's own lines, with my seat as the player sees it, and the
        // server's lines of each action and result, in order.
        const QStringList lines = hands.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("******Game Started******"));
        QCOMPARE(lines[1], QString("You sit at position 7, have 1000 chip."));
        QVERIFY(lines[2].endsWith("n1005 calls 20"));
        QVERIFY(lines[3].endsWith("n1005 wins 50"));
        const QString statistics = Widget<QTextBrowser>(t.window.get(), "textBrowser_statistics")->toPlainText();
        QVERIFY2(statistics.contains("you have played 1 round"), qPrintable(statistics));
        QVERIFY2(statistics.contains("Total: 1/1."), qPrintable(statistics));
        QVERIFY2(statistics.contains("Win show: 0/1."), qPrintable(statistics));
    }

    // The statistics tab counts the flops and show-downs of my own hands
    // only: a hand the others play on after my fold, or one I am not dealt
    // into, adds no flop and no show-down of mine.
    void statisticsCountMyHandsOnly_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<bool>("dealtIn");
        QTest::newRow("texas hold'em, folded before the flop") << false << true;
        QTest::newRow("texas hold'em, not dealt in") << false << false;
        QTest::newRow("omaha, folded before the flop") << true << true;
    }

    void statisticsCountMyHandsOnly()
    {
        QFETCH(bool, omaha);
        QFETCH(bool, dealtIn);
        Table t;
        QVERIFY(t.Open(omaha));
        QVERIFY(t.Play(OthersShowdownHand(t.holeCards, dealtIn)));
        QVERIFY(t.Play(ShowdownHand(t.holeCards)));
        QTextBrowser *tab = Widget<QTextBrowser>(t.window.get(), "textBrowser_statistics");
        // The next hand shows the counts again (at my ante).
        t.peer.sendRaw(Start(3, 5, 7, t.holeCards, 4));
        const int played = dealtIn ? 3 : 2;
        QTRY_VERIFY2(tab->toPlainText().contains(QString("you have played %1 round").arg(played)),
                     qPrintable(tab->toPlainText()));
        const QString statistics = tab->toPlainText();
        // One flop and one show-down of mine: the second hand's.
        QVERIFY2(statistics.contains(QString("Total: 1/%1.").arg(played)), qPrintable(statistics));
        QVERIFY2(statistics.contains("Win show: 0/1."), qPrintable(statistics));
    }

    // A text of any size from the server costs the table a moment: the
    // reset that follows it is answered in time, and the window lays out and
    // draws such a line in less than 50 ms of the GUI thread's time beyond a
    // short line's, showing its start and marking where it is cut.
    void longTexts_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("size");
        QTest::newRow("texas, hands line of one 1 MB word") << false << 2 << "CHAT_MSG" << (1 << 20);
        QTest::newRow("texas, hands line of one 200 kB word") << false << 2 << "CHAT_MSG" << 200000;
        QTest::newRow("texas, chat line of one 1 MB word") << false << 1 << "CHAT_MSG" << (1 << 20);
        QTest::newRow("texas, chat line of one 200 kB word") << false << 1 << "CHAT_MSG" << 200000;
        QTest::newRow("texas, chat nickname of 1 MB") << false << 1 << "USERNICK" << (1 << 20);
        QTest::newRow("texas, hands nickname of 1 MB") << false << 2 << "USERNICK" << (1 << 20);
        QTest::newRow("omaha, hands line of one 1 MB word") << true << 2 << "CHAT_MSG" << (1 << 20);
        QTest::newRow("omaha, chat line of one 1 MB word") << true << 1 << "CHAT_MSG" << (1 << 20);
    }

    void longTexts()
    {
        QFETCH(bool, omaha);
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(int, size);
        Table t;
        QVERIFY(t.Open(omaha));
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        // The line's own tab is shown, as the player would look at it.
        Widget<QPushButton>(t.window.get(), type == 2 ? "pushButton_topHands" : "pushButton_topChat")->click();
        QVariantMap body{{"CHAT_MSG_TYPE", type}, {"PLAYER_ID", OTHER}, {"USERNICK", "n1005"}, {"CHAT_MSG", "hello"}};
        body.insert(field, QString(size, QLatin1Char('w')));

        const int answered = t.peer.received(46).size();
        t.peer.sendRaw(Line(29, body) + Line(33, {}));
        QVERIFY(t.peer.waitForCommand(46, 3000, answered + 1));

        QTextBrowser *hands = Widget<QTextBrowser>(t.window.get(), "textBrowser_hands");
        QWebView *chat = Widget<QWebView>(t.window.get(), "textBrowser_Chat");
        const auto shown = [&]() {
            return type == 2 ? hands->toPlainText() : chat->page()->mainFrame()->toPlainText();
        };
        // A long line is read on the thread pool and may come after the reset.
        QTRY_VERIFY(shown().contains(QString(50, QLatin1Char('w')) + QChar(0x2026)));
        QVERIFY(shown().size() < 20000);

        // The GUI thread's time to add a line and draw both tabs.
        IGameTableView *view = t.window.get();
        const auto spentShowing = [&](const QVariantMap &shown) {
            boost::shared_ptr<ChatResponse> message(new ChatResponse);
            message->SetMap(QVariantMap{{"CMD_ID", 29}, {"CMD_STATUS", 1}, {"CMD_TYPE", 1}, {"CMD_BODY", shown}});
            const double before = ThreadMilliseconds();
            if (type == 2)
                view->AppendHandsMessage(message);
            else
                view->AppendChatMessage(message);
            QCoreApplication::processEvents();
            hands->grab();
            chat->grab();
            return ThreadMilliseconds() - before;
        };
        // What a line of the same kind costs with its text short.
        QVariantMap shortBody = body;
        shortBody.insert(field, QStringLiteral("short"));
        const double baseline = spentShowing(shortBody);
        const double spent = spentShowing(body) - baseline;
        QVERIFY2(spent < 50, qPrintable(QString("%1 ms beyond the %2 ms of a short line").arg(spent).arg(baseline)));
    }

    // Names, numbers and notices of any size from the server: the reset
    // after such a line is answered in time, showing the text costs the GUI
    // thread less than 50 ms beyond reading a line of that size, and the
    // text shown is cut and marked.
    void longNamesAndNotices_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("length");
        QTest::newRow("nickname in the snapshot") << 20 << "USERNICK" << "label_PlayerName5" << 100;
        QTest::newRow("table serial in the snapshot") << 20 << "TABLE_SN" << "label_sn" << 100;
        QTest::newRow("hand number in the snapshot") << 20 << "HAND_NO" << "label_handNum" << 100;
        QTest::newRow("raised blind") << 50 << "ADD_BLIND" << "label_information" << 2000;
        QTest::newRow("result of the tournament") << 37 << "CONTEST_RESULT_INFO" << "label_text" << 2000;
    }

    void longNamesAndNotices()
    {
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(int, length);
        Table t;
        QVERIFY(t.Open(false));
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        const auto body = [&](const QString &text, const QString &padding) {
            QVariantMap body;
            if (id == 20 && field == "USERNICK")
                body = Snapshot({Seat(3, MY_ID, 1000), Seat(5, OTHER, 1000, {{"USERNICK", text}})});
            else if (id == 20)
                body = HandSnapshot("100");
            body.insert(field, text);
            body.insert("PADDING", padding);
            return body;
        };
        // The label of that name in the window's part made last (a message
        // box opened for the line, or the window's form).
        const auto shown = [&]() {
            const QObjectList parts = t.window->children();
            for (int i = parts.size() - 1; i >= 0; --i)
                if (QLabel *found = parts.at(i)->findChild<QLabel *>(label))
                    return found->text();
            return QString();
        };
        // The GUI thread's time for the line and the reset after it until
        // the reset is answered and the text shows (a long line is read on
        // the thread pool and may come after the reset).
        QString failure;
        const auto spentOn = [&](const QVariantMap &body, const QString &ending) {
            const QByteArray lines = Line(id, body) + Line(33, {});
            const int answered = t.peer.received(46).size();
            const double before = ThreadMilliseconds();
            t.peer.sendRaw(lines);
            if (!t.peer.waitForCommand(46, 3000, answered + 1))
                failure = "the reset was not answered in time";
            else if (!QTest::qWaitFor([&]() { return shown().endsWith(ending); }, 5000))
                failure = "shown: " + shown().left(100);
            return ThreadMilliseconds() - before;
        };
        const QString text(1 << 20, QLatin1Char('w'));
        // What reading a line of that size costs, its text short.
        const double reading = spentOn(body("short", text), "short");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const double spent = spentOn(body(text, QString()), QString(20, QLatin1Char('w')) + QChar(0x2026)) - reading;
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(shown().size() <= length, qPrintable(QString::number(shown().size())));
        QVERIFY2(spent < 50, qPrintable(QString("%1 ms beyond the %2 ms of reading the line").arg(spent).arg(reading)));
    }
};

QTEST_MAIN(TestTableWindowHands)
#include "tst_tablewindowhands.moc"
