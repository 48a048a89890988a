/*
 * Looks up the current player in the session at each call.
 */
#include "CommandValues.h"

#include "Player.h"
#include "SessionData.h"

qint64 CommandValues::CurrentPlayerId()
{
    boost::shared_ptr<Player> player = SessionData::Instance().GetCurrentPlayer();
    return player ? player->GetPlayerId() : 0;
}
