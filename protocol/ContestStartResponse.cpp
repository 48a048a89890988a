/*
 * Builds a new table object from the message body on each call, so two calls give two separate
 * tables. The table's own fields are filled first, then the seated players are added one by one.
 * The session's current player is compared with each of them to find the own seat.
 */
#include "ContestStartResponse.h"

#include "BodyReader.h"
#include "FunctionTrace.h"
#include "ProtocolKeys.h"
#include "SessionData.h"
#include "TexasPokerGameTable.h"

#include <QObject>

ContestStartResponse::ContestStartResponse()
{
}

GameTablePtr ContestStartResponse::GetGameTable() const
{
    TRACE_FUNCTION("ContestStartResponse::GetGameTable");
    const BodyReader body(GetBody());
    const int category = body.Int(ProtocolKeys::GAME_CATEGORY);
    if (category != 1 && category != 2)
        return GameTablePtr();

    GameTablePtr table(new TexasPokerGameTable);
    table->SetGameCategory(category);
    table->SetGameLimitType(body.Int(ProtocolKeys::GAME_LIMIT_TYPE));
    table->SetTableId(static_cast<int>(body.Int64(ProtocolKeys::TABLE_ID)));
    table->SetContestId(static_cast<int>(body.Int64(ProtocolKeys::CONTEST_ID)));
    // The translated default name stands in only when Has finds no contest name.
    table->SetTableName(body.Has(ProtocolKeys::CONTEST_NAME) ? body.Text(ProtocolKeys::CONTEST_NAME)
                                                             : QObject::tr("Contest table"));
    table->SetBetLow(body.Int64(ProtocolKeys::GAME_TABLE_BET_LOW));
    table->SetBetHigh(body.Int64(ProtocolKeys::GAME_TABLE_BET_HIGH));
    table->SetGameCapacity(body.Int(ProtocolKeys::GAME_CAPACITY));
    table->SetIp(body.Text(ProtocolKeys::IP));
    table->SetPort(body.Int(ProtocolKeys::IP_PORT));

    const PlayerPtr me = SessionData::Instance().GetCurrentPlayer();
    const QVariantList seated = body.List(ProtocolKeys::PLAYERS_STATUS);
    for (const QVariant &entry : seated)
    {
        const BodyReader row(entry);
        const int seat = row.Int(ProtocolKeys::SEAT_NO);
        // Seats count from 0: with a maximum of 9, seats 0 to 8 pass, while -1 and 9 are logged
        // and skipped and the remaining players are still seated.
        if (seat < 0 || seat >= table->GetMaxSeatCount())
        {
            BodyReader::Log(QString(" : ContestStartResponse drops a player at seat %1").arg(seat));
            continue;
        }
        PlayerPtr player(new Player);
        player->SetPlayerId(row.Int64(ProtocolKeys::PLAYER_ID));
        player->SetUserName(row.Text(ProtocolKeys::USERNAME));
        player->SetBalance(row.Number(ProtocolKeys::BALANCE));
        // Without a current player in the session, the table's own position is not set here.
        if (me && player->GetPlayerId() == me->GetPlayerId())
            table->SetMyPosition(seat);
        table->AddPlayer(seat, player);
    }
    return table;
}

bool ContestStartResponse::IsFirstTime() const
{
    return BodyReader(GetBody()).Bool(ProtocolKeys::CONTEST_FIRST_TIME);
}
