#include "MandatoryBlindResponse.h"

MandatoryBlindResponse::MandatoryBlindResponse()
{
}
