// Messages and dialogs that a window waits for, and tables that open for the
// player, met as a player meets them on the real programs and the local
// stand-in of the operator, with and without a window manager. A message is
// on the screen above every window the moment it is there, whatever window
// opens or is brought to the front after it, and the window it blocked takes
// clicks again once it is answered. A table that opens for the player comes
// in front of the client's other windows once the message before it is
// answered, and is still there at his turn. An Omaha table's buy-in after a
// few messages; a cash table opened while a tournament lobby asks; the
// qualifier and the sit-and-go that start when the player registers as
// their last player; and the lobby's connection dropping.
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
// Inside the lobby: the first row of a list, the height of a row, and a
// place on the first row near its left end, which a window opened a step
// lower and to the right leaves free; the button that shows only the
// tournaments the player joined.
const QPoint kFirstRow(150, 312);
const int kRowHeight = 20;
const QPoint kFirstRowLeft(22, 312);
const QPoint kOnlyMine(103, 656);
// Inside a tournament lobby: its register and close buttons, the first row
// of its satellites, a place on its top strip to drag it by; inside the
// join dialog its OK button.
const QPoint kRegister(771, 487);
const QPoint kContestLobbyClose(791, 9);
const QPoint kFirstSatellite(105, 340);
const QPoint kContestLobbyStrip(400, 10);
const QPoint kJoinOk(111, 314);
// Inside a table window: its close button, the add-chips button, the button
// to its lobby; inside the buy-in dialog its Cancel button.
const QPoint kTableClose(989, 9);
const QPoint kAddChips(915, 593);
const QPoint kTableToLobby(915, 707);
const QPoint kBuyInCancel(337, 309);
// The stand-in's tournaments: the two sit-and-gos (five of six seats taken,
// three of nine), the daily tournament the player is registered in, and its
// qualifier for two (one seat taken).
const int kSixSeatSitAndGo = 401;
const int kNineSeatSitAndGo = 402;
const int kDailyTournament = 301;
const int kQualifier = 403;
// The rows of the sit-and-go list.
const QList<int> kSitAndGos = {kSixSeatSitAndGo, kNineSeatSitAndGo};

// How long a screenshot waits for the screen to settle: a table's counter
// and chips never keep still for long.
const int kShotSettleMs = 300;
// The client's log lines once it has taken in a list, a table's state or a
// tournament's record.
const char *const kTexasListShown = "out PopulateGameTableView";
const char *const kSngListShown = "out PopulateSngContestsView";
const char *const kContestListShown = "out PopulateContestsView";
const char *const kTableStateShown = "out OnSignalGetGameStatusInfo";
const char *const kContestRecordShown = "out ContestLobbyWindow::UpdateContestInfo";

int ContestOf(const QVariantMap &record)
{
    return record.value("body").toMap().value("CONTEST_ID").toInt();
}

int TableOf(const QVariantMap &record)
{
    return record.value("body").toMap().value("TABLE_ID").toInt();
}

bool IsOfMe(const QVariantMap &record, const char *kind, int tableId)
{
    return record.value("kind") == kind && record.value("player").toInt() == kMe
           && (tableId == 0 || record.value("table").toInt() == tableId);
}
}

class TestDialogsOnTop : public QObject
{
    Q_OBJECT

private:
    PlaySession *m_session = nullptr;
    qint64 m_client = 0;
    PlaySession::Window m_lobby;
    PlaySession::Window m_sitAndGoTable;
    int m_sitAndGoTableId = 0;

    QString Log() const { return m_session->Log("client.log"); }

    // Waits until the client logged the line more often than before.
    bool LoggedAgain(const char *line, int before, int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([&]() { return Log().count(QLatin1String(line)) > before; }, timeoutMs);
    }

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

    // The window's close button closes it without a question.
    bool CloseAtOnce(const PlaySession::Window &window, const QPoint &close, const QString &what)
    {
        m_session->Click(window, close.x(), close.y());
        if (!m_session->WaitForWindowGone(m_client, window.id, 5000)) {
            qWarning().noquote() << what << "did not close";
            return false;
        }
        if (!WindowsOfSize(kMessageDialog).isEmpty()) {
            qWarning().noquote() << what << "asked";
            return false;
        }
        return true;
    }

    // Shows a list of the lobby, once the answer to its request is in it.
    bool ShowList(const QPoint &tab, const char *shown)
    {
        const int before = Log().count(QLatin1String(shown));
        m_session->Click(m_lobby, tab.x(), tab.y());
        return LoggedAgain(shown, before);
    }

    // Opens a tournament's lobby from the rows of the lobby's list shown,
    // which are the tournaments listed, a row at a time, for the list keeps
    // an order of its own; the lobby of another tournament is closed again.
    // The lobby is there once it shows the tournament's first record, with
    // its buttons (no other tournament lobby is open to show one).
    PlaySession::Window OpenContestLobby(int contestId, const QList<int> &listed)
    {
        for (int row = 0; row < listed.size(); ++row) {
            const int from = m_session->Records().size();
            const int shown = Log().count(QLatin1String(kContestRecordShown));
            m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y() + row * kRowHeight);
            const PlaySession::Window lobby = WaitForNew(kContestLobby, {}, 10000);
            const int asked = m_session->WaitForRecord([&listed](const QVariantMap &r) {
                return IsGame(r, 25) && listed.contains(ContestOf(r));
            }, 10000, from);
            if (lobby.id.isEmpty() || asked < 0 || !LoggedAgain(kContestRecordShown, shown)) {
                qWarning() << "row" << row << "opened no tournament lobby";
                return PlaySession::Window();
            }
            if (ContestOf(m_session->Records().at(asked)) == contestId)
                return lobby;
            if (!CloseAtOnce(lobby, kContestLobbyClose, "the lobby of another tournament"))
                return PlaySession::Window();
        }
        qWarning() << "no row of the list is tournament" << contestId;
        return PlaySession::Window();
    }

    // Registers in the tournament of that lobby through its join dialog,
    // which comes up on top; the record index from which the stand-in
    // registered him, or -1.
    int Register(const PlaySession::Window &contestLobby, int contestId)
    {
        m_session->Click(contestLobby, kRegister.x(), kRegister.y());
        const PlaySession::Window join = m_session->WaitForWindow(m_client, kJoinContest, 10000);
        if (join.id.isEmpty() || !OnTop(join, "the join dialog"))
            return -1;
        const int joined = m_session->Records().size();
        m_session->Click(join, kJoinOk.x(), kJoinOk.y());
        const int registered = m_session->WaitForRecord([contestId](const QVariantMap &r) {
            return IsOfMe(r, "registered-contest", 0) && r.value("contest").toInt() == contestId;
        }, 10000, joined);
        return registered < 0 ? -1 : joined;
    }

    // The table that starts when the player registers as the last player
    // of that tournament: it opens right after the message that the fee was
    // taken, which stays above it; once the message is answered the table
    // is in front, and still is at his turn.
    PlaySession::Window StartAsTheLastPlayer(const PlaySession::Window &contestLobby, int contestId,
                                             const QStringList &windowsBefore, const QString &screenshot,
                                             int *tableId)
    {
        const int joined = Register(contestLobby, contestId);
        if (joined < 0)
            return PlaySession::Window();
        // "报名成功，已扣除 55。", then the table of the tournament.
        const PlaySession::Window table = WaitForNew(kLobbyWindow, windowsBefore, 20000);
        const PlaySession::Window message = WaitForNew(kMessageDialog, {}, 10000);
        const int status = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 10000, joined);
        if (table.id.isEmpty() || message.id.isEmpty() || status < 0) {
            qWarning().noquote() << "no table or no message:" << Log().right(3000);
            return PlaySession::Window();
        }
        *tableId = TableOf(m_session->Records().at(status));
        if (!Log().contains("ShowJoinContestResult") || !OnTop(message, "the registration message")
            || m_session->Screenshot(screenshot + "_registered", kShotSettleMs).isEmpty() || !Answer(message, kMessageOk)
            || !OnTop(table, "the table once the message is answered") || !InFrontAtTurn(table, *tableId, joined)
            || m_session->Screenshot(screenshot + "_turn", kShotSettleMs).isEmpty())
            return PlaySession::Window();
        return table;
    }

    // Whether a hand was being played at the table at the record before.
    bool HandRunning(int tableId, int before) const
    {
        const QList<QVariantMap> records = m_session->Records();
        int running = 0;
        for (int i = 0; i < before && i < records.size(); ++i) {
            if (records.at(i).value("table").toInt() != tableId)
                continue;
            if (records.at(i).value("kind") == "hand-start")
                ++running;
            else if (records.at(i).value("kind") == "hand")
                --running;
        }
        return running > 0;
    }

    // At the player's next turn at the table since the record from, the
    // table is in front of the client's windows; with a window manager it
    // is the active window or asks for his attention.
    bool InFrontAtTurn(const PlaySession::Window &table, int tableId, int from)
    {
        const int turn = m_session->WaitForRecord([tableId](const QVariantMap &r) { return IsOfMe(r, "turn", tableId); },
                                                  60000, from);
        if (turn < 0) {
            qWarning() << "the player had no turn at table" << tableId;
            return false;
        }
        if (!OnTop(table, "the table at the player's turn"))
            return false;
        if (m_session->HasWindowManager()
            && !QTest::qWaitFor([&]() { return m_session->ActiveWindow() == table.id || m_session->DemandsAttention(table); },
                                5000)) {
            qWarning() << "the table at the player's turn is neither active nor asks for his attention";
            return false;
        }
        return true;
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
        for (const char *tool : {"xdotool", "xwininfo", "xprop", "import"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
        m_session = new PlaySession(programs, QStringLiteral(STANDIN_PROGRAM));
        QString reason;
        // The stand-in's players think briefly, so that the player's turns
        // come soon, but not so briefly that the tables' animations fall
        // behind the hands.
        QVERIFY2(m_session->Start(&reason, {"--think-ms", "300"}), qPrintable(reason));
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
        QVERIFY(ShowList(kOmahaTab, "out PopulateOmahaGameTableView"));
        const int from = m_session->Records().size();
        const int stateShown = Log().count(QLatin1String(kTableStateShown));
        m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y());
        const int status = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 8000, from);
        QVERIFY2(status >= 0, "the Omaha table did not open");
        const PlaySession::Window table = WaitForNew(kLobbyWindow, {m_lobby.id}, 10000);
        QVERIFY2(!table.id.isEmpty(), "no Omaha table window came up");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 20, 1); }, 5000, status) >= 0);
        QVERIFY(LoggedAgain(kTableStateShown, stateShown));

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
        QVERIFY(!m_session->Screenshot("dialogs_2a_omaha_buy_in", kShotSettleMs).isEmpty());

        // The player opens the same table from the lobby again: the table
        // comes to the front, and its buy-in with it.
        const int opened = Log().count("In OpenOmahaGameTable");
        m_session->DoubleClick(m_lobby, kFirstRowLeft.x(), kFirstRowLeft.y());
        QTRY_VERIFY_WITH_TIMEOUT(Log().count("In OpenOmahaGameTable") > opened, 5000);
        QVERIFY(OnTop(buyIn, "the buy-in dialog of the table brought to the front"));
        QVERIFY(!m_session->Screenshot("dialogs_2b_omaha_table_to_front", kShotSettleMs).isEmpty());
        QVERIFY2(Answer(buyIn, kBuyInCancel), "the click did not answer the dialog");

        // The player only watches: the table closes without a question and
        // leaves the lobby free.
        QVERIFY(CloseAtOnce(table, kTableClose, "the table"));
    }

    // A tournament lobby asks the player, and before he answers he opens a
    // cash table from the lobby: the message is raised above the table (a
    // window manager raises the tournament lobby with it). Once he answers,
    // the table is in front again, and he sits down and plays there.
    void cashTableOpenedWhileATournamentLobbyAsks()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        QVERIFY(ShowList(kSngTab, kSngListShown));
        const PlaySession::Window contestLobby = OpenContestLobby(kNineSeatSitAndGo, kSitAndGos);
        QVERIFY2(!contestLobby.id.isEmpty(), "the nine-seat sit-and-go's lobby did not open");
        // The player moves it aside, to reach the lobby's tabs.
        const QPoint aside(320, 0);
        m_session->Drag(contestLobby, kContestLobbyStrip, aside);
        QTRY_VERIFY_WITH_TIMEOUT(WindowsOfSize(kContestLobby).value(0).geometry.topLeft()
                                     == contestLobby.geometry.topLeft() + aside, 5000);
        QVERIFY(ShowList(kTexasTab, kTexasListShown));
        // Three of nine: registering starts nothing, the message stays.
        QVERIFY(Register(contestLobby, kNineSeatSitAndGo) >= 0);
        const PlaySession::Window message = WaitForNew(kMessageDialog, {}, 10000);
        QVERIFY2(!message.id.isEmpty(), "no message came up");

        const int from = m_session->Records().size();
        m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y());
        const int status = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 8000, from);
        QVERIFY2(status >= 0, "the cash table did not open");
        const int tableId = TableOf(m_session->Records().at(status));
        const PlaySession::Window table = WaitForNew(kLobbyWindow, {m_lobby.id}, 10000);
        QVERIFY2(!table.id.isEmpty(), "no cash table window came up");
        QVERIFY(OnTop(message, "the tournament lobby's message over the table"));
        QVERIFY(!m_session->Screenshot("dialogs_3a_cash_table_under_a_message", kShotSettleMs).isEmpty());
        QVERIFY2(Answer(message, kMessageOk), "the click did not answer the dialog");
        QVERIFY(OnTop(table, "the cash table once the message is answered"));

        const int limitsShown = Log().count("out OnSignalGetJoinGamePrerequisite");
        m_session->Click(table, kSeat9.x(), kSeat9.y());
        const PlaySession::Window buyIn = m_session->WaitForWindow(m_client, kBuyInDialog, 10000);
        QVERIFY2(!buyIn.id.isEmpty(), "no buy-in dialog came up");
        QVERIFY(OnTop(buyIn, "the buy-in dialog"));
        // It offers the least amount once it has the table's limits.
        QVERIFY(LoggedAgain("out OnSignalGetJoinGamePrerequisite", limitsShown));
        const int buying = m_session->Records().size();
        const int joinsShown = Log().count("out OnSignalJoinGameTable");
        m_session->Click(buyIn, kBuyInOk.x(), kBuyInOk.y());
        const int seated = m_session->WaitForRecord([tableId](const QVariantMap &r) { return IsOfMe(r, "seated", tableId); },
                                                    10000, buying);
        QVERIFY2(seated >= 0, "the player did not sit down");
        // Sat down during a hand, he would wait for his big blind: once the
        // table has the join's answer and shows the box ticked, he says he
        // will not, and the next hand deals him in.
        QVERIFY(LoggedAgain("out OnSignalJoinGameTable", joinsShown));
        if (HandRunning(tableId, seated)) {
            const int tableClient = m_session->Records().at(status).value("client").toInt();
            const int unticked = m_session->Records().size();
            m_session->Click(table, kWaitForBigBlind.x(), kWaitForBigBlind.y());
            QVERIFY(m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                        return IsGame(r, 44) && r.value("client").toInt() == tableClient
                               && r.value("body").toMap().value("WAIT_FOR_BLIND").toInt() == 0;
                    }, 10000, unticked) >= 0);
        }
        QVERIFY(InFrontAtTurn(table, tableId, seated));
        QVERIFY(!m_session->Screenshot("dialogs_3b_cash_table_turn", kShotSettleMs).isEmpty());

        // He holds a seat: the table asks before it closes. He is registered
        // and the sit-and-go has not started: its lobby warns.
        QVERIFY(CloseAnswering(table, kTableClose, kQuestionOk, "the cash table"));
        QVERIFY(m_session->WaitForWindowGone(m_client, table.id, 5000));
        QVERIFY(CloseAnswering(contestLobby, kContestLobbyClose, kQuestionOk, "the sit-and-go's lobby"));
        QVERIFY(m_session->WaitForWindowGone(m_client, contestLobby.id, 5000));
    }

    // The player registers as the second player of the daily tournament's
    // qualifier, chosen in the daily tournament's lobby: it starts at once,
    // and its table is in front once the message is answered.
    void qualifierRegistrationAsTheLastPlayer()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        // The daily tournament is the one tournament he joined, once the
        // lobby knows which he joined.
        QVERIFY(LoggedAgain("out OnDataRetrievedMyContest", 0, 20000));
        QVERIFY(ShowList(kContestTab, kContestListShown));
        m_session->Click(m_lobby, kOnlyMine.x(), kOnlyMine.y());
        const int from = m_session->Records().size();
        const int shown = Log().count(QLatin1String(kContestRecordShown));
        m_session->DoubleClick(m_lobby, kFirstRow.x(), kFirstRow.y());
        const PlaySession::Window daily = WaitForNew(kContestLobby, {}, 10000);
        QVERIFY2(!daily.id.isEmpty(), "no tournament lobby came up");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 25) && ContestOf(r) == kDailyTournament; },
                                         10000, from) >= 0);
        QVERIFY(LoggedAgain(kContestRecordShown, shown));

        const int chosen = m_session->Records().size();
        m_session->DoubleClick(daily, kFirstSatellite.x(), kFirstSatellite.y());
        const PlaySession::Window qualifier = WaitForNew(kContestLobby, {daily.id}, 10000);
        QVERIFY2(!qualifier.id.isEmpty(), "the qualifier's lobby did not open");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 25) && ContestOf(r) == kQualifier; },
                                         10000, chosen) >= 0);
        // The daily tournament's lobby closes with its warning: he is
        // registered and it has not started. Then a record shown is the
        // qualifier's, after its first.
        QVERIFY(CloseAnswering(daily, kContestLobbyClose, kQuestionOk, "the daily tournament's lobby"));
        QVERIFY(m_session->WaitForWindowGone(m_client, daily.id, 5000));
        QVERIFY(LoggedAgain(kContestRecordShown, Log().count(QLatin1String(kContestRecordShown))));

        int tableId = 0;
        const PlaySession::Window table = StartAsTheLastPlayer(qualifier, kQualifier, {m_lobby.id}, "dialogs_4_qualifier",
                                                               &tableId);
        QVERIFY(!table.id.isEmpty());

        // He holds a seat: the table asks before it closes. The qualifier
        // has started for him: its lobby closes without a warning.
        QVERIFY(CloseAnswering(table, kTableClose, kQuestionOk, "the qualifier's table"));
        QVERIFY(m_session->WaitForWindowGone(m_client, table.id, 5000));
        QVERIFY(CloseAtOnce(qualifier, kContestLobbyClose, "the qualifier's lobby"));
        // The lists show every tournament again.
        m_session->Click(m_lobby, kOnlyMine.x(), kOnlyMine.y());
    }

    // The last player to register fills the sit-and-go, which starts at
    // once: its table is in front once the message is answered, and the
    // tournament lobby takes clicks again.
    void sitAndGoRegistrationAsTheLastPlayer()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        QVERIFY(ShowList(kSngTab, kSngListShown));
        const PlaySession::Window contestLobby = OpenContestLobby(kSixSeatSitAndGo, kSitAndGos);
        QVERIFY2(!contestLobby.id.isEmpty(), "the six-seat sit-and-go's lobby did not open");
        m_sitAndGoTable = StartAsTheLastPlayer(contestLobby, kSixSeatSitAndGo, {m_lobby.id}, "dialogs_5_sit_and_go",
                                               &m_sitAndGoTableId);
        QVERIFY(!m_sitAndGoTable.id.isEmpty());

        // The tournament lobby is no longer blocked; it has started for
        // him, so it closes without a warning.
        QVERIFY(CloseAtOnce(contestLobby, kContestLobbyClose, "the tournament lobby"));
        QVERIFY(m_session->IsRunning(m_client));
    }

    // The game server goes away: the lobby says the network is not stable,
    // above every window, and still when the player brings his tournament
    // lobby to the front and when the connections come back.
    void lobbyConnectionDrops()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty() && !m_sitAndGoTable.id.isEmpty());
        QStringList before;
        for (const PlaySession::Window &window : WindowsOfSize(kMessageDialog))
            before << window.id;
        QVERIFY(m_session->Order("game off"));
        QTRY_VERIFY_WITH_TIMEOUT(Log().contains("In ShowLobbyMessage"), 10000);
        const PlaySession::Window message = WaitForNew(kMessageDialog, before, 10000);
        QVERIFY2(!message.id.isEmpty(), "no message came up");
        QStringList messages;
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            messages << dialog.id;
        QVERIFY(OnTop(message, "the lobby's message", messages));
        QVERIFY(!m_session->Screenshot("dialogs_6_network_not_stable", kShotSettleMs).isEmpty());

        // The player goes from his tournament table to its lobby, which
        // comes to the front: the lobby's message stays above it.
        const int shown = Log().count("In PopulateContestLobby");
        m_session->Click(m_sitAndGoTable, kTableToLobby.x(), kTableToLobby.y());
        QTRY_VERIFY_WITH_TIMEOUT(Log().count("In PopulateContestLobby") > shown, 5000);
        QVERIFY(OnTop(message, "the lobby's message once the tournament lobby came to the front", messages));

        // The connections come back (their reconnect timers are a few
        // seconds apart): the one open table has its state again.
        const int from = m_session->Records().size();
        const int stateShown = Log().count(QLatin1String(kTableStateShown));
        QVERIFY(m_session->Order("game on"));
        const int status = m_session->WaitForRecord([this](const QVariantMap &r) {
            return IsGame(r, 20) && TableOf(r) == m_sitAndGoTableId;
        }, 20000, from);
        QVERIFY2(status >= 0, "the table did not ask for its state again");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 20, 1); }, 5000, status) >= 0);
        QVERIFY(LoggedAgain(kTableStateShown, stateShown));
        messages.clear();
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            messages << dialog.id;
        QVERIFY(messages.contains(message.id));
        for (const PlaySession::Window &dialog : WindowsOfSize(kMessageDialog))
            QVERIFY(OnTop(dialog, "a message after the connections came back", messages));
        QVERIFY(!m_session->Screenshot("dialogs_7_connections_back", kShotSettleMs).isEmpty());
        // Each is answered from the top down, and each takes its click.
        while (!messages.isEmpty()) {
            const QList<PlaySession::Window> shownNow = WindowsOfSize(kMessageDialog);
            const auto top = std::find_if(shownNow.begin(), shownNow.end(),
                                          [this](const PlaySession::Window &w) { return m_session->IsOnTop(w); });
            QVERIFY2(top != shownNow.end(), "no message is on top");
            QVERIFY2(messages.contains(top->id), "a message came after the connections were back");
            QVERIFY2(Answer(*top, kMessageOk), "the click did not answer the dialog");
            messages.removeAll(top->id);
        }
        QVERIFY(WindowsOfSize(kMessageDialog).isEmpty());
        QVERIFY(m_session->IsRunning(m_client));
        QVERIFY(!Log().contains("Fatal"));
    }
};

QTEST_GUILESS_MAIN(TestDialogsOnTop)
#include "tst_dialogsontop.moc"
