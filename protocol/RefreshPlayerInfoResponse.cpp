#include "RefreshPlayerInfoResponse.h"

RefreshPlayerInfoResponse::RefreshPlayerInfoResponse()
{
}
