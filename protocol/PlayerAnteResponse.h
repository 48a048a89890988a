/*
 * Declares the ante message and the shared list type its getter returns.
 */
#ifndef PLAYERANTERESPONSE_H
#define PLAYERANTERESPONSE_H

#include "BaseResponse.h"
#include "PlayerAnteInfo.h"

#include <QList>

typedef QList<PlayerAnteInfoPtr> PlayerAnteList;
typedef boost::shared_ptr<PlayerAnteList> PlayerAnteListPtr;

// The antes taken from the players.
class PlayerAnteResponse : public BaseResponse
{
public:
    PlayerAnteResponse();

    // Never null; the caller shares ownership of the list.
    PlayerAnteListPtr GetPlayerAnteList() const;
};

#endif
