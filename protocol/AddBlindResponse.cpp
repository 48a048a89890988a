#include "AddBlindResponse.h"

AddBlindResponse::AddBlindResponse()
{
}
