/*
 * Builds command 9 for a table, a contest and the current player; the amount is added by its own
 * setter.
 */
#include "SmallBlindCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

SmallBlindCommand::SmallBlindCommand(int tableId, int contestId)
    : BaseCommand(9)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void SmallBlindCommand::SetSmallBlindAmount(qint64 smallBlindAmount)
{
    // The cast picks QVariant's 64-bit constructor, so large amounts are not cut.
    SetValue(ProtocolKeys::SMALL_BLIND_AMOUNT, QVariant(static_cast<qlonglong>(smallBlindAmount)));
}
