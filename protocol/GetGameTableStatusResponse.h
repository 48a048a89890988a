#ifndef GETGAMETABLESTATUSRESPONSE_H
#define GETGAMETABLESTATUSRESPONSE_H

#include "BaseResponse.h"
#include "CalculatePotResponse.h"
#include "Card.h"
#include "Player.h"

#include <QMap>
#include <QString>

typedef QMap<int, PlayerPtr> SeatedPlayerMap;
typedef boost::shared_ptr<SeatedPlayerMap> SeatedPlayerMapPtr;

// A snapshot of a table: its players by seat, blinds, pots, board and the
// stage of the hand.
class GetGameTableStatusResponse : public BaseResponse
{
public:
    GetGameTableStatusResponse();

    // The players by seat; a later entry for a seat replaces an earlier one.
    // Entries for a seat the table cannot have are left out.
    SeatedPlayerMapPtr GetSeatedPlayers() const;
    int GetTableId() const;
    // -1 at a cash table.
    int GetContestId() const;
    int GetLimitType() const;
    qint64 GetBetLow() const;
    qint64 GetBetHigh() const;
    qint64 GetPotAmount() const;
    // The pot as the main pot is shown, a fraction dropped.
    qint64 GetPot() const;
    SidePotListPtr GetSidePots() const;
    CardListPtr GetPublicCards() const;
    // The stage codes of TexasPokerGameTable, 0 for a text it does not know.
    int GetGameState() const;
    QString GetTableSn() const;
    QString GetHandNo() const;
    bool IsFinalTable() const;
};

#endif
