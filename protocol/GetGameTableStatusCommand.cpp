/*
 * Builds command 20 field by field. Each setter writes straight into the message and the
 * constructor adds no field, so the caller supplies the table, the contest and the flag.
 */
#include "GetGameTableStatusCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

GetGameTableStatusCommand::GetGameTableStatusCommand()
    : BaseCommand(20)
{
}

void GetGameTableStatusCommand::SetTableId(int tableId)
{
    SetValue(ProtocolKeys::TABLE_ID, QVariant(static_cast<int>(tableId)));
}

void GetGameTableStatusCommand::SetContestId(int contestId)
{
    SetValue(ProtocolKeys::CONTEST_ID, QVariant(static_cast<int>(contestId)));
}

void GetGameTableStatusCommand::SetIsContestTable(bool isContestTable)
{
    SetValue(ProtocolKeys::IS_CONTEST_TABLE, CommandValues::Flag(isContestTable));
}
