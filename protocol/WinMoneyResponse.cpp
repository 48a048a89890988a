#include "WinMoneyResponse.h"

WinMoneyResponse::WinMoneyResponse()
{
}
