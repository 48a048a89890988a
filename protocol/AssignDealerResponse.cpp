#include "AssignDealerResponse.h"

AssignDealerResponse::AssignDealerResponse()
{
}
