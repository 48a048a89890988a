#include "CallResponse.h"

CallResponse::CallResponse()
{
}
