#ifndef MANDATORYBLINDRESPONSE_H
#define MANDATORYBLINDRESPONSE_H

#include "BaseResponse.h"

#include <QMap>

typedef QMap<qint64, qint64> BlindAmountMap;
typedef boost::shared_ptr<BlindAmountMap> BlindAmountMapPtr;

// Blinds the server takes from players who join a running hand. It arrives
// as a plain response: read it as MandatoryBlindResponse(*response).
class MandatoryBlindResponse : public BaseResponse
{
public:
    MandatoryBlindResponse();
    explicit MandatoryBlindResponse(const BaseResponse &response);

    // Player id to amount, in ascending player id; a later entry for a player
    // replaces an earlier one.
    BlindAmountMapPtr GetBlindList() const;
};

#endif
