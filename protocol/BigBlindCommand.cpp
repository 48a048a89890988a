/*
 * Builds command 10 for the current player; SetBigBlindAmount adds the amount as a 64-bit integer,
 * and a second call replaces it.
 */
#include "BigBlindCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

BigBlindCommand::BigBlindCommand(int tableId, int contestId)
    : BaseCommand(10)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void BigBlindCommand::SetBigBlindAmount(qint64 bigBlindAmount)
{
    SetValue(ProtocolKeys::BIG_BLIND_AMOUNT, QVariant(static_cast<qlonglong>(bigBlindAmount)));
}
