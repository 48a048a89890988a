/*
 * Fills the ante record; inside each initializer's parentheses the name means the parameter.
 */
#include "PlayerAnteInfo.h"

PlayerAnteInfo::PlayerAnteInfo(qint64 playerId, qint64 ante, bool anteStatus)
    : playerId(playerId), ante(ante), anteStatus(anteStatus)
{
}
