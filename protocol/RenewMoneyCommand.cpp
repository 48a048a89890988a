/*
 * Builds a request for more chips; the amount is added by SetUserMoney after construction and
 * before sending.
 */
#include "RenewMoneyCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

RenewMoneyCommand::RenewMoneyCommand(int tableId, int contestId)
    : BaseCommand(36)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void RenewMoneyCommand::SetUserMoney(qint64 userMoney)
{
    // Kept at 64 bits, so 3000000000 survives.
    SetValue(ProtocolKeys::USER_MONEY, QVariant(static_cast<qlonglong>(userMoney)));
}
