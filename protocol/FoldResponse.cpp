#include "FoldResponse.h"

FoldResponse::FoldResponse()
{
}
