#ifndef JOINGAMETABLEPREREQUISITERESPONSE_H
#define JOINGAMETABLEPREREQUISITERESPONSE_H

#include "BaseResponse.h"

// The buy-in limits of a table and the player's money, for the buy-in dialog.
class JoinGameTablePrerequisiteResponse : public BaseResponse
{
public:
    JoinGameTablePrerequisiteResponse();

    qint64 GetMinMoney() const;
    qint64 GetMaxMoney() const;
    qint64 GetUserMoney() const;
    qint64 GetBalance() const;

private:
    qint64 Prerequisite(const QString &key) const;
};

#endif
