#ifndef GETGAMETABLEINCRESPONSE_H
#define GETGAMETABLEINCRESPONSE_H

#include "BaseResponse.h"
#include "GameTable.h"

// The changed player counts of a cash-table list. It arrives as a plain
// response: read it as GetGameTableIncResponse(*response).
class GetGameTableIncResponse : public BaseResponse
{
public:
    GetGameTableIncResponse();
    explicit GetGameTableIncResponse(const BaseResponse &response);

    // As GetGameTableResponse::GetGameType.
    int GetGameType() const;
    // Applies the rows to the cached list of their kind and returns the whole
    // cached list; rows of no known kind come back as they are.
    GameTableListPtr GetGameTableList() const;
};

#endif
