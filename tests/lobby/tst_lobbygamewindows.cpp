// Opening the game windows from the lobby: one window per table or
// tournament, brought forward on a second request, forgotten when it closes,
// re-keyed when a tournament moves the player, and the lobby's notices
// passed on to the tables. The factories count what they make.
#include "Connection.h"
#include "ContestLobbyPresenter.h"
#include "ContestLobbyWindow.h"
#include "GameTableWindow.h"
#include "LobbyGameWindows.h"
#include "LobbyTestSupport.h"
#include "OmahaGameTableWindow.h"
#include "TestPeer.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstdlib>

using namespace LobbyTest;

namespace {
// The same two numbers serve as a table's category and as the GAME_TYPE of the list it comes in,
// which is why some tests pass one value for both.
const int TexasCategory = 1;
const int OmahaCategory = 2;

QVariantMap ContestEntry(int contestId, const QStringList &servers)
{
    QVariantMap row = ContestRow(contestId);
    row.insert("SERVER_LIST", servers);
    return row;
}

// A tournament table as the presenter would hand it over, made without any server message. Port 1
// is the default for tests that do not look at the table's traffic; those that do pass the port of
// a peer.
GameTablePtr ContestTable(int category, int tableId, int contestId, quint16 port = 1)
{
    GameTablePtr table(new GameTable);
    table->SetIp(QStringLiteral("127.0.0.1"));
    table->SetPort(port);
    table->SetGameCategory(category);
    table->SetTableId(tableId);
    table->SetContestId(contestId);
    table->SetContestTable(true);
    table->SetTableName(QStringLiteral("final %1").arg(tableId));
    return table;
}

// The chat history is HTML, so it is reduced to plain text before comparing: "<b>Maintenance</b>
// at 3" becomes "Maintenance at 3", and a window without messages gives an empty string.
QString Chat(const boost::shared_ptr<GameTableWindow> &window)
{
    return QTextDocumentFragment::fromHtml(window->GetChatHistory().join("\n")).toPlainText();
}

QString Information(const boost::shared_ptr<GameTableWindow> &window)
{
    return window->findChild<QLabel *>("label_information")->text();
}

// One button with a target that depends on the table: the game lobby for a cash table, the
// tournament's lobby for a tournament table, and nowhere for a table that is merely watched.
QPushButton *BackButton(const boost::shared_ptr<GameTableWindow> &window)
{
    return window->findChild<QPushButton *>("pushButton_gotolobby");
}
}

class TestLobbyGameWindows : public QObject
{
    Q_OBJECT

    boost::shared_ptr<RecordingLobbyView> m_view;
    boost::shared_ptr<GameLobbyPresenter> m_presenter;
    QWidget *m_lobby = nullptr;
    LobbyGameWindows *m_windows = nullptr;
    // Weak references in order of creation, so the size counts the windows made and an index picks
    // one of them. They must stay weak: a strong one would keep a closed window alive, and the
    // waits for expired() would time out.
    QList<boost::weak_ptr<GameTableWindow>> m_tables;
    QList<boost::weak_ptr<OmahaGameTableWindow>> m_omahaTables;
    QList<boost::weak_ptr<ContestLobbyWindow>> m_lobbies;
    // Host and port of the connections made through the factory. It stays empty when a tournament
    // lobby takes over a connection the presenter already has.
    QList<QPair<QString, int>> m_connections;
    // Windows that were to be brought forward, in order. The factory records the request in place
    // of the real activation, so the result does not depend on the window manager.
    QList<QWidget *> m_activated;

    void LoadTables(int gameType, const QVariantList &rows)
    {
        // Hands the presenter the list as if command 2 had just been answered. A cash table has to
        // be loaded this way before it can be opened by its id.
        m_presenter->OnDataRetrieved(Message(2, {{"GAME_TYPE", gameType}, {"GAME_TABLES", rows}}));
    }

    void LoadContests(const QVariantList &rows, bool sng = false)
    {
        // List type 1 stands for the sng list and 0 for the other one; a tournament from either
        // can be opened by its id.
        m_presenter->OnDataRetrievedContests(Message(22, {{"CONTEST_LIST_TYPE", sng ? 1 : 0}, {"CONTEST_LIST", rows}}));
    }

private slots:
    // Builds everything anew for each data row, from the inside out: the presenter needs the view,
    // and the window keeper needs the lobby widget and the presenter. The factories are set last
    // but before any test opens a window, so that no window or connection escapes the counting.
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        ResetSession();
        m_view.reset(new RecordingLobbyView);
        m_presenter = MakePresenter(m_view);
        m_lobby = new QWidget;
        m_windows = new LobbyGameWindows(m_lobby);
        m_windows->SetPresenter(m_presenter);
        m_tables.clear();
        m_omahaTables.clear();
        m_lobbies.clear();
        m_connections.clear();
        m_activated.clear();
        LobbyGameWindows::Factories counting;
        counting.createTableWindow = [this](QWidget *parent, Qt::WindowFlags flags) {
            // The window is a real one. The list gets a weak reference and the caller the strong
            // one, so from here on its lifetime is up to the code under test.
            boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(parent, flags);
            m_tables << window;
            return window;
        };
        counting.createOmahaWindow = [this](QWidget *parent, Qt::WindowFlags flags) {
            boost::shared_ptr<OmahaGameTableWindow> window = CreateOmahaGameTableWindow(parent, flags);
            m_omahaTables << window;
            return window;
        };
        counting.createContestLobby = [this](QWidget *parent, Qt::WindowFlags flags) {
            boost::shared_ptr<ContestLobbyWindow> window = CreateContestLobbyWindow(parent, flags);
            m_lobbies << window;
            return window;
        };
        counting.createConnection = [this](const QString &host, int port) {
            m_connections << qMakePair(host, port);
            return Connection::CreateConnection(host, port);
        };
        counting.activate = [this](QWidget *window) { m_activated << window; };
        m_windows->SetFactories(counting);
    }

    void cleanup()
    {
        // The window keeper was built on the lobby widget and uses the presenter, so it goes
        // before both of them. Its factories capture this fixture and end with it.
        delete m_windows;
        delete m_lobby;
        m_presenter.reset();
        m_view.reset();
        // Deferred deletes wait for an event loop that does not run here. Flushing them now keeps
        // windows of this row from living on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cashTableOpensOnce_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::newRow("Texas hold'em") << false;
        QTest::newRow("Omaha") << true;
    }

    void cashTableOpensOnce()
    {
        QFETCH(bool, omaha);
        // Both games get a table with id 5. An opener that looked at the id alone could pick the
        // wrong game's table.
        LoadTables(1, {TableRow(TexasCategory, 5)});
        LoadTables(2, {TableRow(OmahaCategory, 5)});
        if (omaha) {
            m_windows->OpenOmahaGameTable(5);
            m_windows->OpenOmahaGameTable(5);
        } else {
            m_windows->OpenGameTable(5);
            m_windows->OpenGameTable(5);
        }
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 1);
        // value(0) on an empty list gives an empty weak pointer, so a window that was not made
        // ends in the check below and not in a crash.
        const boost::shared_ptr<GameTableWindow> window =
            omaha ? boost::shared_ptr<GameTableWindow>(m_omahaTables.value(0).lock()) : m_tables.value(0).lock();
        QVERIFY(window);
        // Brought forward when it opened, and again at the second request.
        QCOMPARE(m_activated, (QList<QWidget *>{window.get(), window.get()}));
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("t5"));
        QCOMPARE(BackButton(window)->text(), QString("Go to game lobby"));
        QCOMPARE(window->GetContestId(), -1L);
        // Each game has its own collection of cash windows, and the window may appear in just one
        // of them.
        QCOMPARE(m_windows->GetTexasCashWindows().size(), omaha ? 0 : 1);
        QCOMPARE(m_windows->GetOmahaCashWindows().size(), omaha ? 1 : 0);

        // The back button of a cash table brings the lobby forward.
        BackButton(window)->click();
        QCOMPARE(m_activated.last(), m_lobby);
    }

    // A cash table is looked up by id and game together: 5 exists but is not an Omaha table, and 6
    // is in no list.
    void cashTableOfTheWrongGameOrUnknownOpensNothing()
    {
        LoadTables(1, {TableRow(TexasCategory, 5)});
        m_windows->OpenOmahaGameTable(5);
        m_windows->OpenGameTable(6);
        QVERIFY(m_tables.isEmpty());
        QVERIFY(m_omahaTables.isEmpty());
    }

    void closedWindowIsMadeAgain()
    {
        LoadTables(1, {TableRow(TexasCategory, 5)});
        m_windows->OpenGameTable(5);
        boost::weak_ptr<GameTableWindow> first = m_tables.value(0);
        QSignalSpy closed(first.lock().get(), &GameTableWindow::SignalGameTableWindowClosed);
        first.lock()->close();
        QCOMPARE(closed.size(), 1);
        // The second argument of the signal is -1 for a cash table, the same value its
        // GetContestId gives.
        QCOMPARE(closed.first().at(1).toLongLong(), -1LL);
        // The entry is gone as soon as close() returns, while the window object itself still
        // exists.
        QVERIFY(m_windows->GetTexasCashWindows().isEmpty());
        // Released only after its own close handling, from the event loop.
        QVERIFY(!first.expired());
        QTRY_VERIFY_WITH_TIMEOUT(first.expired(), 2000);

        m_windows->OpenGameTable(5);
        QCOMPARE(m_tables.size(), 2);
        QVERIFY(m_tables.at(1).lock());
        QCOMPARE(m_windows->GetTexasCashWindows().size(), 1);
    }

    void contestTableWaitingText_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("firstTime");
        QTest::newRow("Texas, first time") << TexasCategory << true;
        QTest::newRow("Texas, again") << TexasCategory << false;
        QTest::newRow("Omaha, first time") << OmahaCategory << true;
    }

    void contestTableWaitingText()
    {
        QFETCH(int, category);
        QFETCH(bool, firstTime);
        m_windows->OpenContestGameTable(ContestTable(category, 31, 77), firstTime);
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 1);
        const boost::shared_ptr<GameTableWindow> window = category == TexasCategory
            ? m_tables.value(0).lock()
            : boost::shared_ptr<GameTableWindow>(m_omahaTables.value(0).lock());
        // The waiting text belongs to the player's first table of the tournament; on a later one
        // the label stays empty.
        QCOMPARE(Information(window), firstTime ? LobbyGameWindows::ContestWaitingText() : QString());
        // A table the server seats the player at comes forward for him.
        QCOMPARE(m_activated, QList<QWidget *>{window.get()});
        QCOMPARE(BackButton(window)->text(), QString("Go to contest lobby"));
        QCOMPARE(window->GetContestId(), 77L);

        // Already open: brought forward, no waiting text.
        window->ShowInformation(QString(), -1);
        m_windows->OpenContestGameTable(ContestTable(category, 31, 77), true);
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 1);
        QCOMPARE(m_activated, (QList<QWidget *>{window.get(), window.get()}));
        QCOMPARE(Information(window), QString());

        // Category 3 is neither of the two games and the next call has no table at all; both are
        // ignored.
        m_windows->OpenContestGameTable(ContestTable(3, 32, 77), true);
        m_windows->OpenContestGameTable(GameTablePtr(), true);
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 1);
    }

    // Follows one window through a move. Opened under 5, it is filed under 9 after SetTableId(9);
    // a request for 9 then finds it, and a request for 5 makes a second window.
    void movedTableIsRekeyed()
    {
        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 5, 77), false);
        const boost::shared_ptr<GameTableWindow> window = m_tables.value(0).lock();
        // Drops the activation recorded at the opening, so that the counts below start with the
        // move.
        m_activated.clear();
        // Moved, it comes forward: the player plays there now.
        window->SetTableId(9);
        QCOMPARE(m_windows->GetTexasContestWindows().keys(), QList<long>{9});
        QCOMPARE(m_activated, QList<QWidget *>{window.get()});
        window->SetTableId(9);
        // The same old and new id is no move. The entry must survive, where removing 5 or 9
        // blindly would lose it, and the window must not come forward again.
        m_windows->OnSignalTableIdChanged(9, 9);
        QCOMPARE(m_windows->GetTexasContestWindows().keys(), QList<long>{9});
        QCOMPARE(m_activated.size(), 1);

        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 9, 77), false);
        QCOMPARE(m_tables.size(), 1);
        QCOMPARE(m_activated, (QList<QWidget *>{window.get(), window.get()}));
        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 5, 77), false);
        QCOMPARE(m_tables.size(), 2);
        // The keys come in ascending order, although the window for 5 was opened last.
        QCOMPARE(m_windows->GetTexasContestWindows().keys(), (QList<long>{5, 9}));
    }

    void moveOntoAnOpenTableReleasesTheOtherWindow_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("cash");
        QTest::newRow("Texas hold'em tournament table") << TexasCategory << false;
        QTest::newRow("Omaha tournament table") << OmahaCategory << false;
        QTest::newRow("Texas hold'em cash table") << TexasCategory << true;
        QTest::newRow("Omaha cash table") << OmahaCategory << true;
    }

    // Two windows are open on tables 5 and 9, each with a server of its own, and the first is
    // moved to 9. An id can hold one window, so the one already there has to go, quietly and
    // without taking the new entry with it. The four rows cover the separate collections for each
    // game and for cash and tournament tables.
    void moveOntoAnOpenTableReleasesTheOtherWindow()
    {
        QFETCH(int, category);
        QFETCH(bool, cash);
        TestPeer fromServer, toServer;
        QVERIFY(fromServer.listen());
        QVERIFY(toServer.listen());
        const bool texas = category == TexasCategory;
        if (cash) {
            LoadTables(category, {TableRow(category, 5, "127.0.0.1", fromServer.port()),
                                  TableRow(category, 9, "127.0.0.1", toServer.port())});
            // The order of opening matters: table 5 becomes index 0, the window that moves, and
            // table 9 index 1, the one displaced.
            for (long id : {5L, 9L}) {
                if (texas)
                    m_windows->OpenGameTable(id);
                else
                    m_windows->OpenOmahaGameTable(id);
            }
        } else {
            m_windows->OpenContestGameTable(ContestTable(category, 5, 77, fromServer.port()), false);
            m_windows->OpenContestGameTable(ContestTable(category, 9, 77, toServer.port()), false);
        }
        auto windowAt = [&](int index) -> boost::shared_ptr<GameTableWindow> {
            if (texas)
                return m_tables.value(index).lock();
            return m_omahaTables.value(index).lock();
        };
        // Brings the collection that fits the row into one common map. It holds plain pointers,
        // since a shared pointer kept here would hold the displaced window alive.
        auto entries = [&]() {
            QMap<long, GameTableWindow *> map;
            auto collect = [&map](const auto &windows) {
                for (auto it = windows.begin(); it != windows.end(); ++it)
                    map.insert(it.key(), it.value().get());
            };
            if (texas)
                collect(cash ? m_windows->GetTexasCashWindows() : m_windows->GetTexasContestWindows());
            else
                collect(cash ? m_windows->GetOmahaCashWindows() : m_windows->GetOmahaContestWindows());
            return map;
        };
        const boost::shared_ptr<GameTableWindow> moving = windowAt(0);
        boost::weak_ptr<GameTableWindow> displaced = windowAt(1);
        QVERIFY(moving && !displaced.expired());
        // The other window is up on its table's server.
        QVERIFY(toServer.waitForCommand(20));
        QSignalSpy closed(displaced.lock().get(), &GameTableWindow::SignalGameTableWindowClosed);

        moving->SetTableId(9);
        // The displaced window is released without its close handling ...
        QCOMPARE(closed.size(), 0);
        // The window is hidden at once but still exists here; it is destroyed later, from the
        // event loop.
        QVERIFY(!displaced.lock()->isVisible());
        // ... and the moved one holds the id.
        QCOMPARE(entries().keys(), QList<long>{9});
        QCOMPARE(entries().value(9), moving.get());
        QTRY_VERIFY_WITH_TIMEOUT(displaced.expired(), 2000);
        // Asked again after the old window's destruction, because its end must not remove the
        // entry for 9, which belongs to the moved window by now.
        QCOMPARE(entries().value(9), moving.get());
        // Its connection went without a word to that table's server.
        QTRY_COMPARE(toServer.clientCount(), 0);
        // Read after the client has gone, so anything it sent before closing has had its chance to
        // arrive.
        QVERIFY(toServer.received(30).isEmpty());
    }

    void movedCashTableKeepsItsEntry_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::newRow("Texas hold'em") << false;
        QTest::newRow("Omaha") << true;
    }

    // The cash counterpart of the re-keying test: one window goes from 5 to 9, 5 is opened anew,
    // and the moved window is then closed. The keys run {9}, {5, 9}, {5}.
    void movedCashTableKeepsItsEntry()
    {
        QFETCH(bool, omaha);
        const int category = omaha ? OmahaCategory : TexasCategory;
        LoadTables(category, {TableRow(category, 5), TableRow(category, 9)});
        auto open = [&](long id) {
            if (omaha)
                m_windows->OpenOmahaGameTable(id);
            else
                m_windows->OpenGameTable(id);
        };
        auto keys = [&]() {
            return omaha ? m_windows->GetOmahaCashWindows().keys() : m_windows->GetTexasCashWindows().keys();
        };
        open(5);
        boost::weak_ptr<GameTableWindow> first =
            omaha ? boost::weak_ptr<GameTableWindow>(m_omahaTables.value(0)) : m_tables.value(0);
        m_activated.clear();
        first.lock()->SetTableId(9);
        QCOMPARE(keys(), QList<long>{9});
        // The table it now plays brings it forward; its former table opens anew.
        open(9);
        // Two activations of the same window: one from the move and one from the request for table
        // 9.
        QCOMPARE(m_activated, (QList<QWidget *>{first.lock().get(), first.lock().get()}));
        open(5);
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 2);
        QCOMPARE(keys(), (QList<long>{5, 9}));

        // Closing it releases its entry, so that the table opens again.
        first.lock()->close();
        // The window was opened as table 5 but closes as 9. Its close must remove 9 and leave 5,
        // which belongs to the second window.
        QCOMPARE(keys(), QList<long>{5});
        QTRY_VERIFY_WITH_TIMEOUT(first.expired(), 2000);
        open(9);
        QCOMPARE(m_tables.size() + m_omahaTables.size(), 3);
    }

    // A cash window gets a copy of the lobby's table with the same values but a separate object.
    // The window changes its table while playing, as the steps below do, and with a shared object
    // a move to 9 would change the id of the lobby's row as well.
    void cashWindowPlaysOnATableOfItsOwn()
    {
        LoadTables(1, {TableRow(TexasCategory, 5)});
        m_windows->OpenGameTable(5);
        const boost::shared_ptr<GameTableWindow> window = m_tables.value(0).lock();
        const GameTablePtr listed = m_presenter->GetGameTable(5, 1);
        const GameTablePtr played = window->GetGameTable();
        QVERIFY(played);
        QVERIFY(played != listed);
        QCOMPARE(played->GetTableId(), 5);
        QCOMPARE(played->GetTableName(), QString("t5"));
        QCOMPARE(played->GetPlayerCount(), 3);
        QCOMPARE(played->GetPort(), 1);
        QCOMPARE(played->GetContestId(), -1);

        // What the table does to its table leaves the lobby's row alone.
        played->AddPlayer(2, PlayerPtr(new Player));
        played->SetTableId(9);
        QCOMPARE(listed->GetTableId(), 5);
        QCOMPARE(listed->GetPlayerCount(), 3);
        QCOMPARE(m_presenter->GetGameTable(5, 1), listed);
    }

    void backToTheLobbyShowsAHiddenLobby()
    {
        LoadTables(1, {TableRow(TexasCategory, 5)});
        m_windows->OpenGameTable(5);
        // Showing and then hiding it gives a lobby that was open and has been put away, so the
        // button has to show it as well as bring it forward.
        m_lobby->show();
        m_lobby->hide();
        BackButton(m_tables.value(0).lock())->click();
        QVERIFY(m_lobby->isVisible());
        QCOMPARE(m_activated.last(), m_lobby);
    }

    void broadcastReachesCashAndStartedTables()
    {
        LoadTables(1, {TableRow(TexasCategory, 5)});
        // The four windows are, in order, a cash table, a tournament table the player sits at, and
        // two watched tables, one for each game. The first two receive notices and the watched
        // ones do not.
        m_windows->OpenGameTable(5);
        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 31, 77), false);
        m_windows->OnSignalWatchTable(ContestTable(TexasCategory, 41, 78));
        m_windows->OnSignalWatchOmahaTable(ContestTable(OmahaCategory, 42, 78));
        QCOMPARE(m_tables.size(), 3);
        QCOMPARE(m_omahaTables.size(), 1);
        QSignalSpy spy(m_windows, &LobbyGameWindows::SignalTableMessage);

        m_windows->BroadcastTableMessage(QString());
        // An empty message is dropped before the signal, so no table sees it.
        QCOMPARE(spy.size(), 0);
        m_windows->BroadcastTableMessage("<b>Maintenance</b> at 3");
        // One signal serves all the tables; it is not sent once for each window.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(Chat(m_tables.at(0).lock()), QString("Maintenance at 3"));
        QCOMPARE(Chat(m_tables.at(1).lock()), QString("Maintenance at 3"));
        QCOMPARE(Chat(m_tables.at(2).lock()), QString());
        QCOMPARE(Chat(m_omahaTables.at(0).lock()), QString());
    }

    void watchedTableHasNoWayBack()
    {
        // The tournament is loaded with a server, so that a lobby could be opened for it. That
        // none appears is then due to the button of a watched table and not to a lookup that found
        // nothing.
        LoadContests({ContestEntry(78, {"127.0.0.1:1"})});
        m_windows->OnSignalWatchTable(ContestTable(TexasCategory, 41, 78));
        m_windows->OnSignalWatchTable(ContestTable(TexasCategory, 41, 78));
        QCOMPARE(m_tables.size(), 1);
        BackButton(m_tables.at(0).lock())->click();
        QVERIFY(m_lobbies.isEmpty());
        m_windows->OnSignalWatchTable(GameTablePtr());
        QCOMPARE(m_tables.size(), 1);
    }

    void contestLobbyOnOneOfItsServers_data()
    {
        QTest::addColumn<int>("servers");
        QTest::addColumn<uint>("seed");
        QTest::newRow("one server") << 1 << 5u;
        QTest::newRow("two servers, seed 1") << 2 << 1u;
        QTest::newRow("two servers, seed 2") << 2 << 2u;
        QTest::newRow("two servers, seed 7") << 2 << 7u;
    }

    // The server is drawn with std::rand, and the test foresees the draw by seeding, drawing and
    // seeding again with the same value. If the first number after the seed is odd, then with two
    // servers expected is 1 and the second port must be used. This works as long as nothing else
    // draws between the second srand and the choice. With one server the answer is 0 without a
    // draw.
    void contestLobbyOnOneOfItsServers()
    {
        QFETCH(int, servers);
        QFETCH(uint, seed);
        TestPeer first, second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        QStringList addresses{QString("127.0.0.1:%1").arg(first.port())};
        if (servers == 2)
            addresses << QString("127.0.0.1:%1").arg(second.port());
        LoadContests({ContestEntry(61, addresses)});
        std::srand(seed);
        const int expected = servers == 1 ? 0 : std::rand() % servers;
        std::srand(seed);

        m_windows->OpenContestLobbyById(61);
        QCOMPARE(m_lobbies.size(), 1);
        const boost::shared_ptr<ContestLobbyWindow> lobby = m_lobbies.at(0).lock();
        const quint16 port = expected == 0 ? first.port() : second.port();
        QCOMPARE(m_connections, (QList<QPair<QString, int>>{{"127.0.0.1", port}}));
        const boost::shared_ptr<Connection> connection = lobby->GetConnection();
        QVERIFY(connection);
        QCOMPARE(connection->GetMaxRetries(), 100);
        QCOMPARE(m_presenter->GetWindowConnections()->value(61), connection);
        // The address chosen is also written into the tournament the presenter holds, so later
        // readers see the server that was picked.
        QCOMPARE(m_presenter->GetContest(61)->GetPort(), int(port));
        QCOMPARE(m_presenter->GetContest(61)->GetIp(), QString("127.0.0.1"));
        QCOMPARE(lobby->GetContestId(), 61L);
        QVERIFY(lobby->isVisible());
        // The tournament lobby opens the connection itself.
        QVERIFY((expected == 0 ? first : second).waitForConnections(1));

        // Closing forgets the window and the connection registered for it.
        boost::weak_ptr<ContestLobbyWindow> closedLobby = m_lobbies.at(0);
        lobby->close();
        QVERIFY(m_windows->GetContestLobbies().isEmpty());
        QVERIFY(!m_presenter->GetWindowConnections()->contains(61));
    }

    // When the presenter already has a connection for a running tournament, its lobby uses that
    // one. The list names port 1 and the joined reply the peer's port, so taking the address from
    // the list would show up as a connection made by the factory.
    void contestLobbySharesTheKeptConnection()
    {
        TestPeer server;
        QVERIFY(server.listen());
        LoadContests({ContestEntry(62, {"127.0.0.1:1"})});
        m_presenter->OnDataRetrievedMyContest(Message(
            38, {{"JOINED_CONTEST", QVariantList{QVariantMap{{"CONTEST_ID", 62}, {"HOST", "127.0.0.1"},
                                                             {"PORT", server.port()}, {"CONTEST_STATUS", 3}}}}}));
        const boost::shared_ptr<Connection> kept = m_presenter->GetContestConnection(62);
        QVERIFY(kept);

        m_windows->OpenContestLobbyById(62);
        QCOMPARE(m_lobbies.size(), 1);
        QVERIFY(m_connections.isEmpty());
        QCOMPARE(m_lobbies.at(0).lock()->GetConnection(), kept);
    }

    void contestLobbyWithoutServerOpensNothing_data()
    {
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("no usable entry") << QStringList{"no port"};
    }

    // Three ways to end without a window: a list with no usable host:port entry, the id 64 that
    // was never loaded, and an empty tournament pointer. None may leave a half-made window or
    // connection behind.
    void contestLobbyWithoutServerOpensNothing()
    {
        QFETCH(QStringList, servers);
        LoadContests({ContestEntry(63, servers)});
        m_windows->OpenContestLobbyById(63);
        m_windows->OpenContestLobbyById(64);
        m_windows->PopulateContestLobby(ContestPtr());
        QVERIFY(m_lobbies.isEmpty());
        QVERIFY(m_connections.isEmpty());
        QVERIFY(m_windows->GetContestLobbies().isEmpty());
    }

    void contestLobbyIsKeptPerTournament()
    {
        // Loaded as an sng list, to show that the lookup by id covers that list too.
        LoadContests({ContestEntry(65, {"127.0.0.1:1"})}, true);
        m_windows->OpenContestLobbyById(65);
        QCOMPARE(m_lobbies.size(), 1);
        const boost::shared_ptr<ContestLobbyWindow> lobby = m_lobbies.at(0).lock();
        m_windows->OpenContestLobbyById(65);
        // One activation after two requests: the first opening shows the window without asking for
        // it to be brought forward, and the second asks.
        QCOMPARE(m_activated, QList<QWidget *>{lobby.get()});
        lobby->ShowWindow(false);
        m_windows->OpenContestLobbyById(65);
        QVERIFY(lobby->isVisible());
        QCOMPARE(m_lobbies.size(), 1);
        // A hidden lobby is shown again without an activation being recorded, so the count stays
        // at 1. The later counts build on it: 2 after the table opens and 3 after its back button.
        QCOMPARE(m_activated.size(), 1);

        // The back button of a table of that tournament, and a satellite
        // chosen in it, go through the same door. The table that opens for
        // the player tells the lobby that the tournament started for him.
        lobby->GetPresenter()->OnJoinContest(Message(23, {{"CONTEST_REG_ERROR", 0}}));
        QVERIFY(lobby->GetPresenter()->IsRegisteredBeforeStart());
        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 31, 65), false);
        QVERIFY(!lobby->GetPresenter()->IsRegisteredBeforeStart());
        QCOMPARE(m_activated.size(), 2);
        BackButton(m_tables.at(0).lock())->click();
        QCOMPARE(m_lobbies.size(), 1);
        QCOMPARE(m_activated.size(), 3);
        QCOMPARE(m_activated.last(), lobby.get());
        // A satellite without a tournament behind it is ignored, and no second lobby is made.
        emit lobby->SignalOpenSatelliteContest(ContestPtr());
        QCOMPARE(m_lobbies.size(), 1);
    }

    // A finished tournament gives up the connection the presenter kept for it, while the table
    // window stays open and filed, so the player can still look at it.
    void contestFinishedForgetsTheKeptConnection()
    {
        TestPeer server;
        QVERIFY(server.listen());
        m_presenter->OnDataRetrievedMyContest(Message(
            38, {{"JOINED_CONTEST", QVariantList{QVariantMap{{"CONTEST_ID", 66}, {"HOST", "127.0.0.1"},
                                                             {"PORT", server.port()}, {"CONTEST_STATUS", 3}}}}}));
        QVERIFY(m_presenter->GetContestConnection(66));
        m_windows->OpenContestGameTable(ContestTable(TexasCategory, 31, 66), false);
        emit m_tables.at(0).lock()->SignalContestFinished(66);
        QVERIFY(!m_presenter->GetContestConnection(66));
        QCOMPARE(m_windows->GetTexasContestWindows().size(), 1);
    }
};

// The tests show real windows, so they need the full widget application that this macro sets up.
QTEST_MAIN(TestLobbyGameWindows)
#include "tst_lobbygamewindows.moc"
