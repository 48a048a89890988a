/*
 * Builds the request to leave a table. The constructor fills in table, player and contest; the two
 * setters add their values afterwards and should run before the command is sent.
 */
#include "QuitGameTableCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

QuitGameTableCommand::QuitGameTableCommand(int tableId, int contestId)
    : BaseCommand(30)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void QuitGameTableCommand::SetIsContestTable(bool isContestTable)
{
    SetValue(ProtocolKeys::IS_CONTEST_TABLE, CommandValues::Flag(isContestTable));
}

void QuitGameTableCommand::SetQuitReason(int quitReason)
{
    SetValue(ProtocolKeys::QUIT_REASON, QVariant(static_cast<int>(quitReason)));
}
