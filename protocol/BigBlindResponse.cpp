#include "BigBlindResponse.h"

BigBlindResponse::BigBlindResponse()
{
}
