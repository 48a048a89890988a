/*
 * Reads a table's buy-in limits and the player's money from the reply. The figures sit one level
 * down, in the PREREQUISITES object of the body, so the getters share one lookup and differ in the
 * key they pass.
 */
#include "JoinGameTablePrerequisiteResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

JoinGameTablePrerequisiteResponse::JoinGameTablePrerequisiteResponse()
{
}

qint64 JoinGameTablePrerequisiteResponse::Prerequisite(const QString &key) const
{
    // The inner reader opens the body, the outer one the object nested in it.
    return BodyReader(BodyReader(GetBody()).Object(ProtocolKeys::PREREQUISITES)).Int64(key);
}

qint64 JoinGameTablePrerequisiteResponse::GetMinMoney() const
{
    return Prerequisite(ProtocolKeys::MIN_MONEY);
}

qint64 JoinGameTablePrerequisiteResponse::GetMaxMoney() const
{
    return Prerequisite(ProtocolKeys::MAX_MONEY);
}

qint64 JoinGameTablePrerequisiteResponse::GetUserMoney() const
{
    return Prerequisite(ProtocolKeys::USER_MONEY);
}

qint64 JoinGameTablePrerequisiteResponse::GetBalance() const
{
    return Prerequisite(ProtocolKeys::BALANCE);
}
