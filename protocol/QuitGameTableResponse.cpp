#include "QuitGameTableResponse.h"

QuitGameTableResponse::QuitGameTableResponse()
{
}
