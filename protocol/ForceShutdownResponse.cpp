/*
 * Holds just an empty constructor, since this response reads no fields.
 */
#include "ForceShutdownResponse.h"

ForceShutdownResponse::ForceShutdownResponse()
{
}
