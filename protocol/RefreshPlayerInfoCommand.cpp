/*
 * Builds the refresh request, which adds just the current player's id.
 */
#include "RefreshPlayerInfoCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

RefreshPlayerInfoCommand::RefreshPlayerInfoCommand()
    : BaseCommand(43)
{
    SetPlayerId(CommandValues::CurrentPlayerId());
}
