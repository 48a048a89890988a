#ifndef PLAYERANTEINFO_H
#define PLAYERANTEINFO_H

#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One ante taken from a player; an ante status of true shows the player as
// all-in.
class PlayerAnteInfo
{
public:
    PlayerAnteInfo(qint64 playerId, qint64 ante, bool anteStatus);

    qint64 playerId;
    qint64 ante;
    bool anteStatus;
};

typedef boost::shared_ptr<PlayerAnteInfo> PlayerAnteInfoPtr;

#endif
