#ifndef LOBBYGAMEWINDOWS_H
#define LOBBYGAMEWINDOWS_H

#include "Contest.h"
#include "GameTable.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <functional>

class Connection;
class ContestLobbyWindow;
class GameLobbyPresenter;
class GameTableWindow;
class OmahaGameTableWindow;

// The game windows the lobby opened: Texas hold'em and Omaha cash tables,
// the tournament tables of both games and the tournament lobbies, each kind
// in a map keyed by table or tournament id. A second request for an open id
// brings that window forward; a window's closing signal removes its entry,
// and a table the server moves the player to takes the window's entry along.
// The lobby window owns it; it reaches the presenter's tables, tournaments
// and tournament connections. GUI thread only.
class LobbyGameWindows : public QObject
{
    Q_OBJECT
public:
    typedef boost::shared_ptr<GameTableWindow> TableWindowPtr;
    typedef boost::shared_ptr<OmahaGameTableWindow> OmahaWindowPtr;
    typedef boost::shared_ptr<ContestLobbyWindow> ContestLobbyPtr;
    typedef QMap<long, TableWindowPtr> TableWindowMap;
    typedef QMap<long, OmahaWindowPtr> OmahaWindowMap;
    typedef QMap<long, ContestLobbyPtr> ContestLobbyMap;

    // How windows and connections are made and brought forward; tests count.
    struct Factories
    {
        Factories();
        std::function<TableWindowPtr(QWidget *, Qt::WindowFlags)> createTableWindow;
        std::function<OmahaWindowPtr(QWidget *, Qt::WindowFlags)> createOmahaWindow;
        std::function<ContestLobbyPtr(QWidget *, Qt::WindowFlags)> createContestLobby;
        std::function<boost::shared_ptr<Connection>(const QString &, int)> createConnection;
        std::function<void(QWidget *)> activate;
    };

    // The retry limit of a tournament lobby's own connection.
    static const int CONTEST_CONNECTION_RETRIES = 100;

    explicit LobbyGameWindows(QWidget *lobbyWindow, QObject *parent = nullptr);
    ~LobbyGameWindows() override;

    void SetFactories(const Factories &factories) { m_factories = factories; }
    // Held weakly: the window owns the presenter.
    void SetPresenter(const boost::shared_ptr<GameLobbyPresenter> &presenter) { m_presenter = presenter; }

    // A cash table of the lists, by its id; the table must be of the game.
    void OpenGameTable(long tableId);
    void OpenOmahaGameTable(long tableId);
    // A tournament table the server seats the player at; firstTime shows the
    // waiting text in a newly opened window.
    void OpenContestGameTable(GameTablePtr table, bool firstTime);
    // The lobby of a tournament of the presenter's lists; an unknown id opens
    // nothing.
    void OpenContestLobbyById(long contestId);
    // Passes a lobby notice on to the cash tables and the tournament tables
    // the server started; an empty text is not passed on.
    void BroadcastTableMessage(QString text);

    const TableWindowMap &GetTexasCashWindows() const { return m_texasCashWindows; }
    const OmahaWindowMap &GetOmahaCashWindows() const { return m_omahaCashWindows; }
    const TableWindowMap &GetTexasContestWindows() const { return m_texasContestWindows; }
    const OmahaWindowMap &GetOmahaContestWindows() const { return m_omahaContestWindows; }
    const ContestLobbyMap &GetContestLobbies() const { return m_contestLobbies; }

    static QString ContestWaitingText();

signals:
    void SignalTableMessage(QString text);

public slots:
    void PopulateContestLobby(boost::shared_ptr<Contest> contest);
    void OnSignalWatchTable(boost::shared_ptr<GameTable> gameTable);
    void OnSignalWatchOmahaTable(boost::shared_ptr<GameTable> gameTable);
    void OnSignalOpenContestLobby(long contestId);
    void OnSignalOpenGameLobby();
    void OnSignalGameTableWindowClosed(long id, long contestId);
    void OnSignalOmahaGameTableWindowClosed(long id, long contestId);
    void OnSignalTableIdChanged(long oldId, long newId);
    void OnSignalOmahaTableIdChanged(long oldId, long newId);
    void OnSignalCashTableIdChanged(long oldId, long newId);
    void OnSignalOmahaCashTableIdChanged(long oldId, long newId);
    void OnSignalContestFinished(long contestId);
    void OnSignalContestLobbyWindowClosed(long contestId);

private:
    enum class Game { Texas, Omaha };
    enum class Kind { Cash, ContestTable, Watched };

    template <class W>
    boost::shared_ptr<W> OpenTableWindow(QMap<long, boost::shared_ptr<W>> &map, const GameTablePtr &table,
                                         Game game, Kind kind);
    template <class W>
    void ConnectTableWindow(W *window, Game game, Kind kind);
    template <class W>
    void Forget(QMap<long, boost::shared_ptr<W>> &map, long id);
    template <class W>
    void Rekey(QMap<long, boost::shared_ptr<W>> &map, long oldId, long newId);
    // The tournament's kept connection, else a new one to one of its servers
    // (registered with the presenter); null when it has no server.
    boost::shared_ptr<Connection> ContestConnection(const ContestPtr &contest);
    void Activate(QWidget *window);
    // Puts a window about to open in its place: a step further than the
    // lobby and every table and tournament lobby already open.
    void Place(QWidget *window) const;
    // A window may drop its entry from inside its own close handling: the
    // last reference goes only once that handling is over.
    void ReleaseLater(const boost::shared_ptr<void> &window);

    QPointer<QWidget> m_lobbyWindow;
    boost::weak_ptr<GameLobbyPresenter> m_presenter;
    Factories m_factories;
    TableWindowMap m_texasCashWindows;
    OmahaWindowMap m_omahaCashWindows;
    TableWindowMap m_texasContestWindows;
    OmahaWindowMap m_omahaContestWindows;
    ContestLobbyMap m_contestLobbies;
};

#endif
