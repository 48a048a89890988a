#ifndef CONTESTTESTSUPPORT_H
#define CONTESTTESTSUPPORT_H

#include "BaseResponse.h"
#include "Connection.h"
#include "Contest.h"
#include "CreateResponse.h"
#include "Player.h"
#include "ResourcePaths.h"
#include "SessionData.h"

#include <QDir>
#include <QTest>
#include <QVariantMap>
#include <boost/shared_ptr.hpp>

namespace ContestTest
{
const qint64 PLAYER_ID = 5151;

// The forms name their pictures relative to the working folder: run in the
// program folder, beside the generated data/ tree.
inline void UseProgramFolder()
{
    const QByteArray folder = qgetenv("KARVEMO_PROGRAM_DIR");
    qputenv(kResourceDirectoryVariable, folder);
    QDir::setCurrent(QString::fromLocal8Bit(folder));
}

inline void LogIn()
{
    PlayerPtr player(new Player);
    player->SetPlayerId(PLAYER_ID);
    player->SetUserName(QStringLiteral("mei"));
    SessionData::Instance().SetCurrentPlayer(player);
}

// A server message as the connection hands it to its receivers: the
// message table's class for its id, or a plain response.
inline boost::shared_ptr<BaseResponse> Message(int id, const QVariantMap &body, int status = 1)
{
    boost::shared_ptr<BaseResponse> plain(new BaseResponse);
    plain->SetMap(QVariantMap{{"CMD_ID", id}, {"CMD_STATUS", status}, {"CMD_TYPE", 1}, {"CMD_BODY", body}});
    return TypeResponse(plain);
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

// The tournament as the game lobby's list gives it.
inline ContestPtr ListedContest(int contestId, int gameType = 1)
{
    ContestPtr contest(new Contest);
    contest->SetContestId(contestId);
    contest->SetContestName(QStringLiteral("Sunday %1").arg(contestId));
    contest->SetGameType(gameType);
    contest->SetGameLimit(2);
    contest->SetGameCapacity(2);
    contest->SetIp(QStringLiteral("127.0.0.1"));
    contest->SetPort(7301);
    return contest;
}
}

#endif
