/*
 * Builds message 5 from a table id and the player who is current at construction.
 */
#include "JoinGameTablePrerequisiteCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

JoinGameTablePrerequisiteCommand::JoinGameTablePrerequisiteCommand(int tableId)
    : BaseCommand(5)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}
