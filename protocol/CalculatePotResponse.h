#ifndef CALCULATEPOTRESPONSE_H
#define CALCULATEPOTRESPONSE_H

#include "BaseResponse.h"

#include <QList>
#include <QVariant>

typedef QList<qint64> SidePotList;
typedef boost::shared_ptr<SidePotList> SidePotListPtr;

// The pots after a betting round.
class CalculatePotResponse : public BaseResponse
{
public:
    CalculatePotResponse();

    // All chips in the pots.
    qint64 GetPotAmount() const;
    qint64 GetMainPotAmount() const;
    // The side pots in message order.
    SidePotListPtr GetSidePots() const;

    static SidePotListPtr SidePotsOf(const QVariant &body);
};

#endif
