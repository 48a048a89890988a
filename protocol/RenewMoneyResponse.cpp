/*
 * The constructor adds nothing to the base response and reads no field.
 */
#include "RenewMoneyResponse.h"

RenewMoneyResponse::RenewMoneyResponse()
{
}
