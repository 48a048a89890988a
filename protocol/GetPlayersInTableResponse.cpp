/*
 * Reads the players of one table into new Player records, in message order, with just id, nick,
 * location field and balance set. Nothing is cached, so each GetPlayerList call builds another
 * list.
 */
#include "GetPlayersInTableResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

GetPlayersInTableResponse::GetPlayersInTableResponse()
{
}

GetPlayersInTableResponse::GetPlayersInTableResponse(const BaseResponse &response)
{
    // Shares the plain response's map with this typed reader, whose getters then find the same
    // body.
    SetMap(response.GetMap());
}

int GetPlayersInTableResponse::GetTableId() const
{
    return static_cast<int>(BodyReader(GetBody()).Int64(ProtocolKeys::TABLE_ID));
}

int GetPlayersInTableResponse::GetContestId() const
{
    return static_cast<int>(BodyReader(GetBody()).Int64(ProtocolKeys::CONTEST_ID));
}

PlayerListPtr GetPlayersInTableResponse::GetPlayerList() const
{
    PlayerListPtr list(new PlayerList);
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::PLAYER_LIST);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        PlayerPtr player(new Player);
        player->SetPlayerId(row.Int64(ProtocolKeys::PLAYER_ID));
        player->SetUserNick(row.Text(ProtocolKeys::USERNICK));
        player->SetUserGeoip(row.Text(ProtocolKeys::USER_GEOIP));
        // The balance comes from CHIP_COUNT here, while a table status message supplies it as
        // BALANCE.
        player->SetBalance(row.Int64(ProtocolKeys::CHIP_COUNT));
        list->append(player);
    }
    return list;
}
