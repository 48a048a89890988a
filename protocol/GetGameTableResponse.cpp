/*
 * Reads a full cash-table list into TexasPokerGameTable records and hands it to the session as the
 * new Texas or Omaha list. Two separate fields tell the kind: GameTypeOf translates the game type
 * of the body, while GetGameTableList goes by the category in each row. GameTypeOf is static so
 * that GetGameTableIncResponse can use the same translation.
 */
#include "GetGameTableResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"
#include "SessionData.h"
#include "TexasPokerGameTable.h"

namespace {
const int TexasCategory = 1;
const int OmahaCategory = 2;
const int OtherGameType = 16;
const int OtherGameListType = 5;
}

GetGameTableResponse::GetGameTableResponse()
{
}

int GetGameTableResponse::GameTypeOf(const QVariant &body)
{
    const int type = BodyReader(body).Int(ProtocolKeys::GAME_TYPE);
    switch (type)
    {
    case TexasCategory:
    case OmahaCategory:
        return type;
    // The one value that is translated: 1 returns 1 and 5 returns 16, but 16 itself falls to the
    // default and returns 0.
    case OtherGameListType:
        return OtherGameType;
    default:
        return 0;
    }
}

int GetGameTableResponse::GetGameType() const
{
    return GameTypeOf(GetBody());
}

GameTableListPtr GetGameTableResponse::GetGameTableList() const
{
    GameTableListPtr list(new GameTableList);
    const QVariantList rows = BodyReader(GetBody()).List(ProtocolKeys::GAME_TABLES);
    // Stays 0 for a message without rows; the list then comes back empty and both caches keep what
    // they had.
    int lastCategory = 0;
    for (const QVariant &value : rows)
    {
        const BodyReader row(value);
        const int category = row.Int(ProtocolKeys::GAME_CATEGORY);
        // Recorded before the filter, so a skipped row counts too: categories 1, 1, 3 leave 3
        // here, and the two tables are returned without replacing a cache.
        lastCategory = category;
        if (category != TexasCategory && category != OmahaCategory)
            continue;
        GameTablePtr table(new TexasPokerGameTable);
        table->SetGameCategory(category);
        table->SetTableId(static_cast<int>(row.Int64(ProtocolKeys::TABLE_ID)));
        table->SetTableName(row.Text(ProtocolKeys::TABLE_NAME));
        table->SetPlayerCount(row.Int(ProtocolKeys::PLAYER_COUNT));
        table->SetWaitingCount(row.Int(ProtocolKeys::WAITING_COUNT));
        table->SetTableBetRange(row.Text(ProtocolKeys::TABLE_BET_RANGE));
        table->SetBetLow(row.Number(ProtocolKeys::GAME_TABLE_BET_LOW));
        table->SetBetHigh(row.Number(ProtocolKeys::GAME_TABLE_BET_HIGH));
        table->SetGameCapacity(row.Int(ProtocolKeys::GAME_CAPACITY));
        table->SetIp(row.Text(ProtocolKeys::IP));
        table->SetPort(row.Int(ProtocolKeys::IP_PORT));
        table->SetGameLevel(row.Int(ProtocolKeys::GAME_LEVEL));
        table->SetGameLimitType(row.Int(ProtocolKeys::GAME_LIMIT_TYPE));
        table->SetChipDepth(row.Int(ProtocolKeys::CHIP_DEPTH));
        list->append(table);
    }
    // The server sends one game type per list; its last row says which cache
    // the list replaces.
    if (lastCategory == TexasCategory)
        SessionData::Instance().SetTexasTableList(list);
    else if (lastCategory == OmahaCategory)
        SessionData::Instance().SetOmahaTableList(list);
    return list;
}
