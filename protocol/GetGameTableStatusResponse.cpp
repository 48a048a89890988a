#include "GetGameTableStatusResponse.h"

GetGameTableStatusResponse::GetGameTableStatusResponse()
{
}
