#include "SetWinnerResponse.h"

SetWinnerResponse::SetWinnerResponse()
{
}
