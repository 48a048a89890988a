#ifndef GETPLAYERSINTABLERESPONSE_H
#define GETPLAYERSINTABLERESPONSE_H

#include "BaseResponse.h"
#include "Player.h"

#include <QList>

typedef QList<PlayerPtr> PlayerList;
typedef boost::shared_ptr<PlayerList> PlayerListPtr;

// The players seated at one table, for the lobby's and the tournament
// lobby's player lists. It arrives as a plain response: read it as
// GetPlayersInTableResponse(*response).
class GetPlayersInTableResponse : public BaseResponse
{
public:
    GetPlayersInTableResponse();
    explicit GetPlayersInTableResponse(const BaseResponse &response);

    int GetTableId() const;
    // -1 for a cash table.
    int GetContestId() const;
    // Always a list, empty when the message names nobody.
    PlayerListPtr GetPlayerList() const;
};

#endif
