/*
 * Builds command 12 for the current player; SetBetAmount adds the amount, which is absent from the
 * body until then.
 */
#include "BetCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

BetCommand::BetCommand(int tableId, int contestId)
    : BaseCommand(12)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void BetCommand::SetBetAmount(qint64 betAmount)
{
    SetValue(ProtocolKeys::BET_AMOUNT, QVariant(static_cast<qlonglong>(betAmount)));
}
