#ifndef REPLYFIXTURE_H
#define REPLYFIXTURE_H

#include "BaseResponse.h"
#include "Player.h"
#include "SessionData.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QVariantMap>
#include <boost/shared_ptr.hpp>

// Replies for reader tests, built from small JSON texts as the server would
// send them; no socket involved.
namespace ReplyFixture {

// The envelope with the given body text ("" leaves CMD_BODY out, so "0" is
// a body that is the number 0).
inline QVariantMap Envelope(int id, const QByteArray &body, int status = 1)
{
    QByteArray json = "{\"CMD_ID\":" + QByteArray::number(id) + ",\"CMD_STATUS\":" + QByteArray::number(status);
    if (!body.isEmpty())
        json += ",\"CMD_BODY\":" + body;
    json += "}";
    QJsonParseError error;
    const QVariantMap map = QJsonDocument::fromJson(json, &error).toVariant().toMap();
    Q_ASSERT_X(error.error == QJsonParseError::NoError, "ReplyFixture", json.constData());
    return map;
}

template <class R>
boost::shared_ptr<R> Make(int id, const QByteArray &body, int status = 1)
{
    boost::shared_ptr<R> reply(new R);
    reply->SetMap(Envelope(id, body, status));
    return reply;
}

inline void LogIn(qint64 playerId)
{
    PlayerPtr me(new Player);
    me->SetPlayerId(playerId);
    me->SetUserName("me");
    SessionData::Instance().SetCurrentPlayer(me);
}

} // namespace ReplyFixture

#endif
