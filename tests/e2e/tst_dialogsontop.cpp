// Messages and dialogs that a window waits for, met as a player meets them
// on the real programs and the local stand-in of the operator, with and
// without a window manager: each is on the screen above every window the
// moment it is there, whatever window opens or is brought to the front
// after it, and the window it blocked takes clicks again once it is
// answered. An Omaha table's buy-in after a few messages, the sit-and-go
// that starts when the player registers as its last player, and the lobby's
// connection dropping.
#include "PlayPlaces.h"
#include "PlaySession.h"

#include <QStandardPaths>
#include <QtTest>
#include <algorithm>

using namespace PlayPlaces;

namespace
{
const QSize kContestLobby(835, 526);
const QSize kJoinContest(342, 349);
// The OK and Cancel of a question.
const QPoint kQuestionOk(100, 154);
const QPoint kQuestionCancel(240, 154);
// Inside the lobby: the first row of a list, and a place on that row near
// its left end, which a window opened a step lower and to the right leaves
// free.
const QPoint kFirstRow(150, 312);
const QPoint kFirstRowLeft(22, 312);
// Inside the tournament lobby: its register and close buttons; inside the
// join dialog its OK button.
const QPoint kRegister(771, 487);
const QPoint kContestLobbyClose(791, 9);
const QPoint kJoinOk(111, 314);
// Inside a table window: its close button, the add-chips button, the button
// to its lobby; inside the buy-in dialog its Cancel button.
const QPoint kTableClose(989, 9);
const QPoint kAddChips(915, 593);
const QPoint kTableToLobby(915, 707);
const QPoint kBuyInCancel(337, 309);
const int kSixSeatSitAndGo = 401;
}

class TestDialogsOnTop : public QObject
{
    Q_OBJECT

private:
    PlaySession *m_session = nullptr;
    qint64 m_client = 0;
    PlaySession::Window m_lobby;
    PlaySession::Window m_sitAndGoTable;

    QString Log() const { return m_session->Log("client.log"); }

    void TypeInto(const PlaySession::Window &window, const QPoint &field, const QString &text)
    {
        m_session->Click(window, field.x(), field.y());
        m_session->Key("ctrl+a");
        m_session->Type(text);
    }

    // The visible windows of the client of that size, but those named.
    QList<PlaySession::Window> WindowsOfSize(const QSize &size, const QStringList &others = QStringList()) const
    {
        QList<PlaySession::Window> found;
        for (const PlaySession::Window &window : m_session->Windows(m_client)) {
            if (window.geometry.size() == size && !others.contains(window.id))
                found << window;
        }
        return found;
    }

    // Waits until a window of that size other than those named is there.
    PlaySession::Window WaitForNew(const QSize &size, const QStringList &others, int timeoutMs)
    {
        PlaySession::Window window;
        const bool came = QTest::qWaitFor([&]() {
            const QList<PlaySession::Window> found = WindowsOfSize(size, others);
            if (!found.isEmpty())
                window = found.first();
            return !window.id.isEmpty();
        }, timeoutMs);
        return came ? window : PlaySession::Window();
    }

    // The dialog is on top: of every window, or under other dialogs only.
    bool OnTop(const PlaySession::Window &dialog, const QString &what, const QStringList &dialogs = {})
    {
        // Whatever the window system still does with a window that has
        // just come up is over within a moment.
        if (!QTest::qWaitFor([&]() { return m_session->IsOnTop(dialog, dialogs); }, 3000)) {
            qWarning().noquote() << what << "is not on top:" << m_session->Screenshot("dialogs_hidden", 0);
            return false;
        }
        // And it stays there.
        QTest::qWait(500);
        if (!m_session->IsOnTop(dialog, dialogs)) {
            qWarning().noquote() << what << "went under another window";
            return false;
        }
        return true;
    }

    bool Answer(const PlaySession::Window &dialog, const QPoint &button)
    {
        m_session->Click(dialog, button.x(), button.y());
        return m_session->WaitForWindowGone(m_client, dialog.id, 5000);
    }

    // The window's close button asks first: the question comes up on top
    // and takes the answer.
    bool CloseAnswering(const PlaySession::Window &window, const QPoint &close, const QPoint &answer,
                        const QString &what)
    {
        m_session->Click(window, close.x(), close.y());
        const PlaySession::Window question = WaitForNew(kMessageDialog, {}, 5000);
        if (question.id.isEmpty()) {
            qWarning().noquote() << what << "took no click";
            return false;
        }
        return OnTop(question, what + "'s question") && Answer(question, answer);
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed() && m_session)
            qInfo() << "screenshot"
                    << m_session->Screenshot(QString("dialogs_failed_%1").arg(QTest::currentTestFunction()), 0);
    }

    void initTestCase()
    {
        const QString programs = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        QVERIFY2(QFile::exists(programs + "/Velmoor") && QFile::exists(programs + "/karvemo"),
                 qPrintable("no programs in " + programs));
        QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "needs an X display (xvfb-run)");
        for (const char *tool : {"xdotool", "xwininfo", "import"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
        m_session = new PlaySession(programs, QStringLiteral(STANDIN_PROGRAM));
        QString reason;
        QVERIFY2(m_session->Start(&reason), qPrintable(reason));
        QCOMPARE(m_session->RunUpdater("client.log", 60000), 0);
        m_client = m_session->ClientProcess(10000);
        QVERIFY2(m_client > 0, qPrintable(Log().right(2000)));

        const PlaySession::Window login = m_session->WaitForWindow(m_client, kLoginWindow, 20000);
        QVERIFY2(!login.id.isEmpty(), qPrintable(Log().right(2000)));
        TypeInto(login, kUserNameField, "lin");
        TypeInto(login, kPasswordField, "lin8888");
        m_session->Key("Return");
        m_lobby = m_session->WaitForWindow(m_client, kLobbyWindow, 15000);
        QVERIFY2(!m_lobby.id.isEmpty(), qPrintable(Log().right(3000)));
        const PlaySession::Window welcome = m_session->WaitForWindow(m_client, kWelcomeWindow, 10000);
        QVERIFY2(!welcome.id.isEmpty(), "no window shows the welcome page");
        m_session->Click(welcome, kWelcomeClose.x(), kWelcomeClose.y());
        QVERIFY(m_session->WaitForWindowGone(m_client, welcome.id, 5000));
    }

    void cleanupTestCase()
    {
        delete m_session;
        m_session = nullptr;
    }

    // At an Omaha table a few messages are answered, then the player takes
    // a seat: the buy-in dialog is on top, and stays on top when the table
    // is brought to the front from the lobby.
    void omahaBuyInAfterMessages()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        const int from = m_session->Records().size();
        m_session->Click(m_lobby, kOmahaTab.x(), kOmahaTab.y());
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
                    return IsGame(r, 2) && r.value("body").toMap().value("GAME_TYPE").toInt() == 2;
                }, 8000, from) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(Log().contains("In PopulateOmahaGameTableView"), 5000);
        int status = -1;
        for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
            m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y());
            status = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 4000, from);
        }
        QVERIFY2(status >= 0, "the Omaha table did not open");
        const PlaySession::Window table = WaitForNew(kLobbyWindow, {m_lobby.id}, 10000);
        QVERIFY2(!table.id.isEmpty(), "no Omaha table window came up");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 20, 1); }, 5000, status) >= 0);
        QTest::qWait(1000);

        // "You need to seat before adding money.", three times.
        for (int i = 0; i < 3; ++i) {
            m_session->Click(table, kAddChips.x(), kAddChips.y());
            const PlaySession::Window message = WaitForNew(kMessageDialog, {}, 5000);
            QVERIFY2(!message.id.isEmpty(), qPrintable(QString("no message %1").arg(i + 1)));
            QVERIFY(OnTop(message, QString("message %1").arg(i + 1)));
            QVERIFY2(Answer(message, kMessageOk), "the click did not answer the dialog");
        }

        m_session->Click(table, kSeat9.x(), kSeat9.y());
        const PlaySession::Window buyIn = m_session->WaitForWindow(m_client, kBuyInDialog, 10000);
        QVERIFY2(!buyIn.id.isEmpty(), "no buy-in dialog came up");
        QVERIFY(OnTop(buyIn, "the buy-in dialog"));
        QVERIFY(!m_session->Screenshot("dialogs_2a_omaha_buy_in").isEmpty());

        // The player opens the same table from the lobby again: the table
        // comes to the front, and its buy-in with it.
        const int opened = Log().count("In OpenOmahaGameTable");
        m_session->DoubleClick(m_lobby, kFirstRowLeft.x(), kFirstRowLeft.y());
        QTRY_VERIFY_WITH_TIMEOUT(Log().count("In OpenOmahaGameTable") > opened, 5000);
        QVERIFY(OnTop(buyIn, "the buy-in dialog of the table brought to the front"));
        QVERIFY(!m_session->Screenshot("dialogs_2b_omaha_table_to_front").isEmpty());
        QVERIFY2(Answer(buyIn, kBuyInCancel), "the click did not answer the dialog");

        // The table closes after its question, and leaves the lobby free.
        QVERIFY(CloseAnswering(table, kTableClose, kQuestionOk, "the table"));
        QVERIFY(m_session->WaitForWindowGone(m_client, table.id, 5000));
    }

    // The last player to register fills the sit-and-go, which starts at
    // once: its table opens right after the message that the fee was
    // taken. The message stays above the table, and once it is answered the
    // tournament lobby takes clicks again.
    void sitAndGoRegistrationAsTheLastPlayer()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        const int from = m_session->Records().size();
        m_session->Click(m_lobby, kSngTab.x(), kSngTab.y());
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 22, 1); }, 8000, from) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(Log().contains("In PopulateSngContestsView"), 5000);
        m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y());
        const PlaySession::Window contestLobby = m_session->WaitForWindow(m_client, kContestLobby, 10000);
        QVERIFY2(!contestLobby.id.isEmpty(), "no tournament lobby came up");
        // The lobby of the six-seat sit-and-go that five players wait in.
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
                    return r.value("kind") == "game"
                           && r.value("body").toMap().value("CONTEST_ID").toInt() == kSixSeatSitAndGo;
                }, 8000, from) >= 0);
        QTest::qWait(1000);
        m_session->Click(contestLobby, kRegister.x(), kRegister.y());
        const PlaySession::Window join = m_session->WaitForWindow(m_client, kJoinContest, 10000);
        QVERIFY2(!join.id.isEmpty(), "no join dialog came up");
        QVERIFY(OnTop(join, "the join dialog"));
        const int joined = m_session->Records().size();
        m_session->Click(join, kJoinOk.x(), kJoinOk.y());

        // "报名成功，已扣除 55。", then the table of the tournament.
        m_sitAndGoTable = WaitForNew(kLobbyWindow, {m_lobby.id}, 20000);
        QVERIFY2(!m_sitAndGoTable.id.isEmpty(), qPrintable(Log().right(3000)));
        const PlaySession::Window message = WaitForNew(kMessageDialog, {}, 10000);
        QVERIFY2(!message.id.isEmpty(), "no message came up");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
                    return r.value("kind") == "registered-contest" && r.value("player").toInt() == kMe
                           && r.value("contest").toInt() == kSixSeatSitAndGo;
                }, 10000, joined) >= 0);
        QVERIFY(Log().contains("ShowJoinContestResult"));
        QVERIFY(OnTop(message, "the registration message"));
        QVERIFY(!m_session->Screenshot("dialogs_3_sit_and_go_registered").isEmpty());
        QVERIFY2(Answer(message, kMessageOk), "the click did not answer the dialog");

        // The tournament lobby is no longer blocked: its close button asks.
        QVERIFY(CloseAnswering(contestLobby, kContestLobbyClose, kQuestionCancel, "the tournament lobby"));
        QVERIFY(m_session->IsRunning(m_client));
    }

    // The game server goes away: the lobby says the network is not stable,
    // above every window, and still when the player brings his tournament
    // lobby to the front and when the connections come back.
    void lobbyConnectionDrops()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        QStringList before;
        for (const PlaySession::Window &window : WindowsOfSize(kMessageDialog))
            before << window.id;
        const int from = m_session->Records().size();
        QVERIFY(m_session->Order("game off"));
        QTRY_VERIFY_WITH_TIMEOUT(Log().contains("In ShowLobbyMessage"), 10000);
        const PlaySession::Window message = WaitForNew(kMessageDialog, before, 10000);
        QVERIFY2(!message.id.isEmpty(), "no message came up");
        QStringList messages;
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            messages << dialog.id;
        QVERIFY(OnTop(message, "the lobby's message", messages));
        QVERIFY(!m_session->Screenshot("dialogs_4_network_not_stable").isEmpty());

        // The player goes from his tournament table to its lobby, which
        // comes to the front: the lobby's message stays above it.
        const int shown = Log().count("In PopulateContestLobby");
        m_session->Click(m_sitAndGoTable, kTableToLobby.x(), kTableToLobby.y());
        QTRY_VERIFY_WITH_TIMEOUT(Log().count("In PopulateContestLobby") > shown, 5000);
        QVERIFY(OnTop(message, "the lobby's message once the tournament lobby came to the front", messages));

        QVERIFY(m_session->Order("game on"));
        // The table connections come back (their reconnect timers are a few
        // seconds apart).
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 20000, from) >= 0);
        QTest::qWait(2000);
        messages.clear();
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            messages << dialog.id;
        QVERIFY(messages.contains(message.id));
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            QVERIFY(OnTop(dialog, "a message after the connections came back", messages));
        QVERIFY(!m_session->Screenshot("dialogs_5_connections_back").isEmpty());
        // The one on top is answered first; the lobby's takes its click.
        if (!m_session->IsOnTop(message)) {
            const QList<PlaySession::Window> shown = WindowsOfSize(kMessageDialog, {message.id});
            const auto top = std::find_if(shown.begin(), shown.end(),
                                          [this](const PlaySession::Window &w) { return m_session->IsOnTop(w); });
            QVERIFY2(top != shown.end(), "no message is on top");
            QVERIFY2(Answer(*top, kMessageOk), "the click did not answer the dialog");
        }
        QVERIFY2(Answer(message, kMessageOk), "the click did not answer the dialog");
        QVERIFY(m_session->IsRunning(m_client));
        QVERIFY(!Log().contains("Fatal"));
    }
};

QTEST_GUILESS_MAIN(TestDialogsOnTop)
#include "tst_dialogsontop.moc"
