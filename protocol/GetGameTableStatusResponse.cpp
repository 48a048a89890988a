/*
 * Decodes a table snapshot on demand: the getters go back to the body at every call and store
 * nothing, so they can be called in any order. GetSeatedPlayers turns the status rows into new
 * Player records keyed by seat, and GetGameState looks up the hand's text in a fixed table of
 * stages. Side pots are left to CalculatePotResponse, which reads them from the same body.
 */
#include "GetGameTableStatusResponse.h"

#include "BodyReader.h"
#include "FunctionTrace.h"
#include "GameTable.h"
#include "ProtocolKeys.h"
#include "TexasPokerActions.h"
#include "TexasPokerGameTable.h"

namespace {

// Pairs the message's text for a stage with the state code of TexasPokerGameTable.
struct HandStage
{
    const char *text;
    int state;
};

// The comparison is exact and case-sensitive once the text is trimmed: " Flop " gives
// GAME_STATE_FLOP, "flop" gives GAME_STATE_NONE. A new stage needs a row here to be recognised.
const HandStage HandStages[] = {
    {"AssignDealer", TexasPokerGameTable::GAME_STATE_ASSIGN_DEALER},
    {"SmallBlind", TexasPokerGameTable::GAME_STATE_SMALL_BLIND},
    {"BigBlind", TexasPokerGameTable::GAME_STATE_BIG_BLIND},
    {"Preflop", TexasPokerGameTable::GAME_STATE_PREFLOP},
    {"Flop", TexasPokerGameTable::GAME_STATE_FLOP},
    {"Turn", TexasPokerGameTable::GAME_STATE_TURN},
    {"River", TexasPokerGameTable::GAME_STATE_RIVER},
    {"Finished", TexasPokerGameTable::GAME_STATE_FINISHED},
};

} // namespace

GetGameTableStatusResponse::GetGameTableStatusResponse()
{
}

SeatedPlayerMapPtr GetGameTableStatusResponse::GetSeatedPlayers() const
{
    TRACE_FUNCTION("GetSeatedPlayers");
    SeatedPlayerMapPtr players(new SeatedPlayerMap);
    // A default table is built just to ask for its seat limit, which keeps the check below in step
    // with GameTable.
    const int seatCount = GameTable().GetMaxSeatCount();
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::PLAYERS_STATUS);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        const int seat = row.Int(ProtocolKeys::SEAT_NO);
        // Seats count from 0. With a limit of 10, seats 0 to 9 pass, while -1 and 10 are logged
        // and dropped without losing the other players.
        if (seat < 0 || seat >= seatCount)
        {
            BodyReader::Log(QString(" : GetSeatedPlayers drops a player at seat %1").arg(seat));
            continue;
        }
        PlayerPtr player(new Player);
        player->SetPlayerId(row.Int64(ProtocolKeys::PLAYER_ID));
        player->SetUserName(row.Text(ProtocolKeys::USERNAME));
        player->SetUserNick(row.Text(ProtocolKeys::USERNICK));
        player->SetBalance(row.Number(ProtocolKeys::BALANCE));
        player->SetBetAmount(row.Number(ProtocolKeys::BET_AMOUNT));
        player->SetUserThumbnail(row.Int(ProtocolKeys::USER_THUMBNAIL));
        player->SetInGame(row.Bool(ProtocolKeys::PLAYER_IN_GAME));
        player->SetStarCount(row.Int(ProtocolKeys::STAR_COUNT));
        player->SetUserRoles(row.Int(ProtocolKeys::USER_ROLES));
        player->SetUserStatus(row.Int(ProtocolKeys::USER_STATUS));
        // Other role texts leave the flag at the default of a new Player.
        if (row.Text(ProtocolKeys::PLAYER_ROLE).trimmed() == QLatin1String("Dealer"))
            player->SetDealer(true);
        // Only a fold is carried over from the snapshot; any other action is stored as 0.
        player->SetAction(row.Int(ProtocolKeys::ACTION) == TEXAS_POKER_ACTION_FOLD ? TEXAS_POKER_ACTION_FOLD : 0);
        // No list at all when the server shows no cards: the table tells
        // unknown cards from none by the null list.
        if (!row.List(ProtocolKeys::PLAYER_CARDS).isEmpty())
            player->SetCards(row.Cards(ProtocolKeys::PLAYER_CARDS));
        // QMap overwrites an entry already at this seat and keeps its keys sorted, so a walk over
        // the result goes in ascending seat order.
        players->insert(seat, player);
    }
    return players;
}

int GetGameTableStatusResponse::GetTableId() const
{
    // Read as 64 bits and then narrowed, so the id has to fit in an int.
    return static_cast<int>(BodyReader(GetBody()).Int64(ProtocolKeys::TABLE_ID));
}

int GetGameTableStatusResponse::GetContestId() const
{
    return static_cast<int>(BodyReader(GetBody()).Int64(ProtocolKeys::CONTEST_ID));
}

int GetGameTableStatusResponse::GetLimitType() const
{
    return BodyReader(GetBody()).Int(ProtocolKeys::GAME_LIMIT_TYPE);
}

qint64 GetGameTableStatusResponse::GetBetLow() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::GAME_TABLE_BET_LOW);
}

qint64 GetGameTableStatusResponse::GetBetHigh() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::GAME_TABLE_BET_HIGH);
}

qint64 GetGameTableStatusResponse::GetPotAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::POT_AMOUNT);
}

qint64 GetGameTableStatusResponse::GetPot() const
{
    // The same field as GetPotAmount, but read with Number instead of Int64, as the balances and
    // bets in GetSeatedPlayers are.
    return BodyReader(GetBody()).Number(ProtocolKeys::POT_AMOUNT);
}

SidePotListPtr GetGameTableStatusResponse::GetSidePots() const
{
    return CalculatePotResponse::SidePotsOf(GetBody());
}

CardListPtr GetGameTableStatusResponse::GetPublicCards() const
{
    TRACE_FUNCTION("GetPublicCards");
    return BodyReader(GetBody()).Cards(ProtocolKeys::CARDS);
}

int GetGameTableStatusResponse::GetGameState() const
{
    BodyReader::Log(" : In GetGameState");
    const QString hand = BodyReader(GetBody()).Text(ProtocolKeys::HAND).trimmed();
    for (const HandStage &stage : HandStages)
    {
        if (hand == QLatin1String(stage.text))
            return stage.state;
    }
    // Logged only when no stage matched, since a match returns from inside the loop.
    BodyReader::Log(" : out GetGameState");
    return TexasPokerGameTable::GAME_STATE_NONE;
}

QString GetGameTableStatusResponse::GetTableSn() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::TABLE_SN);
}

QString GetGameTableStatusResponse::GetHandNo() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::HAND_NO);
}

bool GetGameTableStatusResponse::IsFinalTable() const
{
    // Only the number 1 marks a final table; any other number gives false.
    return BodyReader(GetBody()).Int(ProtocolKeys::CONTEST_FINAL_TABLE) == 1;
}
