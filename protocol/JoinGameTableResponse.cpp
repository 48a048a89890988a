/*
 * Turns the reply to a join into a Player and separate values for seat, buy-in and running game.
 * Nothing is cached: each getter reads the body again, and all but IsGameRunning also write to the
 * log.
 */
#include "JoinGameTableResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

JoinGameTableResponse::JoinGameTableResponse()
{
}

PlayerPtr JoinGameTableResponse::GetPlayer() const
{
    BodyReader::Log(" : In JoinGameTableResponse GetPlayer");
    const BodyReader body(GetBody());
    // A new Player on each call, so a change to one result does not show in the next. Fields not
    // set below keep what Player's constructor gives them.
    PlayerPtr player(new Player);
    player->SetPlayerId(body.Int64(ProtocolKeys::PLAYER_ID));
    player->SetUserName(body.Text(ProtocolKeys::USERNAME));
    player->SetUserNick(body.Text(ProtocolKeys::USERNICK));
    player->SetUserThumbnail(body.Int(ProtocolKeys::USER_THUMBNAIL));
    player->SetStarCount(body.Int(ProtocolKeys::STAR_COUNT));
    player->SetUserRoles(body.Int(ProtocolKeys::USER_ROLES));
    BodyReader::Log(" : out JoinGameTableResponse GetPlayer true");
    return player;
}

int JoinGameTableResponse::GetSeatPosition() const
{
    const int seat = BodyReader(GetBody()).Int(ProtocolKeys::SEAT_NO);
    BodyReader::Log(QString(" : In JoinGameTableResponse::GetSeatPosition %1").arg(seat));
    return seat;
}

bool JoinGameTableResponse::IsGameRunning() const
{
    // The flag travels as a number; any value but 0 counts as running.
    return BodyReader(GetBody()).Int(ProtocolKeys::GAME_RUNNING) != 0;
}

qint64 JoinGameTableResponse::GetMoneyTaken() const
{
    const qint64 money = BodyReader(GetBody()).Int64(ProtocolKeys::MONEY_TAKEN);
    BodyReader::Log(QString(" : In JoinGameTableResponse::GetMoneyTaken %1").arg(money));
    return money;
}
