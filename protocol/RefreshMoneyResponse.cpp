/*
 * Reads the chips taken from a refill answer.
 */
#include "RefreshMoneyResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

RefreshMoneyResponse::RefreshMoneyResponse()
{
}

RefreshMoneyResponse::RefreshMoneyResponse(const BaseResponse &response)
{
    // Adopts the plain response's map, so GetBody() here works on that message without a downcast.
    SetMap(response.GetMap());
}

qint64 RefreshMoneyResponse::GetMoneyTaken() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::MONEY_TAKEN);
}
