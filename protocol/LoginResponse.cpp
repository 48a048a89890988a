#include "LoginResponse.h"

LoginResponse::LoginResponse()
{
}
