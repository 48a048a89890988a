/*
 * Builds command 13 for the current player; SetCallAmount adds the amount, which is absent from
 * the body until then.
 */
#include "CallCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

CallCommand::CallCommand(int tableId, int contestId)
    : BaseCommand(13)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void CallCommand::SetCallAmount(qint64 callAmount)
{
    SetValue(ProtocolKeys::CALL_AMOUNT, QVariant(static_cast<qlonglong>(callAmount)));
}
