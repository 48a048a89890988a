/*
 * Reads the id, kind and player count from each row of a change message and hands them to the
 * session to update its Texas or Omaha list. The kind in the rows picks the cache, not the body's
 * game type that GetGameType reports.
 */
#include "GetGameTableIncResponse.h"

#include "BodyReader.h"
#include "GetGameTableResponse.h"
#include "ProtocolKeys.h"
#include "SessionData.h"
#include "TexasPokerGameTable.h"

namespace {
const int TexasCategory = 1;
const int OmahaCategory = 2;
}

GetGameTableIncResponse::GetGameTableIncResponse()
{
}

GetGameTableIncResponse::GetGameTableIncResponse(const BaseResponse &response)
{
    // Takes over the plain response's map, so the getters here read the same body.
    SetMap(response.GetMap());
}

int GetGameTableIncResponse::GetGameType() const
{
    return GetGameTableResponse::GameTypeOf(GetBody());
}

GameTableListPtr GetGameTableIncResponse::GetGameTableList() const
{
    GameTableListPtr list(new GameTableList);
    const QVariantList rows = BodyReader(GetBody()).List(ProtocolKeys::GAME_TABLES);
    int category = 0;
    for (const QVariant &value : rows)
    {
        const BodyReader row(value);
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(static_cast<int>(row.Int64(ProtocolKeys::TABLE_ID)));
        table->SetGameCategory(row.Int(ProtocolKeys::GAME_CATEGORY));
        table->SetPlayerCount(row.Int(ProtocolKeys::PLAYER_COUNT));
        list->append(table);
        // Here the first row with a kind decides, unlike in the full list.
        if (category == 0)
            category = table->GetGameCategory();
    }
    SessionData &session = SessionData::Instance();
    if (category == TexasCategory)
    {
        session.UpdateTexasTableList(list);
        return session.GetTexasTableList();
    }
    if (category == OmahaCategory)
    {
        session.UpdateOmahaTableList(list);
        return session.GetOmahaTableList();
    }
    // Reached when the first non-zero kind is neither 1 nor 2, or when there is none: kinds 0, 5,
    // 1 give 5, and no cache is touched.
    return list;
}
