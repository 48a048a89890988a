#include "CalculatePotResponse.h"

CalculatePotResponse::CalculatePotResponse()
{
}
