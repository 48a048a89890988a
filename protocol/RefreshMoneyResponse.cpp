#include "RefreshMoneyResponse.h"

RefreshMoneyResponse::RefreshMoneyResponse()
{
}
