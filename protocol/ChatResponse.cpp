#include "ChatResponse.h"

ChatResponse::ChatResponse()
{
}
