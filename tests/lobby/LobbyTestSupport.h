#ifndef LOBBYTESTSUPPORT_H
#define LOBBYTESTSUPPORT_H

#include "BaseResponse.h"
#include "Connection.h"
#include "CreateResponse.h"
#include "GameLobbyPresenter.h"
#include "Player.h"
#include "RecordingLobbyView.h"
#include "SessionData.h"

#include <QTest>
#include <QVariantMap>
#include <boost/shared_ptr.hpp>

namespace LobbyTest
{
const qint64 PLAYER_ID = 4242;

// A fresh login: the player, and no cached lists.
inline void ResetSession()
{
    PlayerPtr player(new Player);
    player->SetPlayerId(PLAYER_ID);
    player->SetUserName(QStringLiteral("lina"));
    SessionData &session = SessionData::Instance();
    session.SetCurrentPlayer(player);
    session.SetTexasTableList(GameTableListPtr(new GameTableList));
    session.SetOmahaTableList(GameTableListPtr(new GameTableList));
    session.SetContestList(ContestListPtr(new ContestList));
    session.SetSngContestList(ContestListPtr(new ContestList));
}

// A server message as the connection hands it to its receivers: the
// message table's class for its id, or a plain response.
inline boost::shared_ptr<BaseResponse> Message(int id, const QVariantMap &body, int status = 1)
{
    boost::shared_ptr<BaseResponse> plain(new BaseResponse);
    plain->SetMap(QVariantMap{{"CMD_ID", id}, {"CMD_STATUS", status}, {"CMD_TYPE", 1}, {"CMD_BODY", body}});
    return TypeResponse(plain);
}

inline QVariantMap TableRow(int category, int tableId, const QString &ip = QStringLiteral("127.0.0.1"), int port = 1)
{
    return QVariantMap{{"GAME_CATEGORY", category}, {"TABLE_ID", tableId}, {"TABLE_NAME", QString("t%1").arg(tableId)},
                       {"PLAYER_COUNT", 3}, {"IP", ip}, {"PORT", port}};
}

inline QVariantMap ContestRow(int contestId)
{
    return QVariantMap{{"CONTEST_ID", contestId}, {"CONTEST_NAME", QString("c%1").arg(contestId)},
                       {"CONTEST_STATUS", "1:open"}, {"CONTEST_REGISTER_COUNT", 2}};
}

inline boost::shared_ptr<GameLobbyPresenter> MakePresenter(const boost::shared_ptr<RecordingLobbyView> &view)
{
    return CreateGameLobbyPresenter(boost::weak_ptr<IGameLobbyView>(view));
}

// A connection to a test peer, opened; null when it did not connect in time.
inline boost::shared_ptr<Connection> ConnectTo(quint16 port)
{
    boost::shared_ptr<Connection> connection = Connection::CreateConnection(QStringLiteral("127.0.0.1"), port);
    connection->Open();
    if (!QTest::qWaitFor([&] { return connection->IsConnected(); }, 5000))
        return boost::shared_ptr<Connection>();
    return connection;
}
}

#endif
