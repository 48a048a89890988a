/*
 * Adds no data to BaseResponse; the type alone sets it apart.
 */
#include "AllInResponse.h"

AllInResponse::AllInResponse()
{
}
