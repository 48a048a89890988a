#include "ShowFinalResponse.h"

ShowFinalResponse::ShowFinalResponse()
{
}
