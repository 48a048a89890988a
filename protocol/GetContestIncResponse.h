#ifndef GETCONTESTINCRESPONSE_H
#define GETCONTESTINCRESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"

// The changed status texts and registration counts of a tournament list. It
// arrives as a plain response: read it as GetContestIncResponse(*response).
class GetContestIncResponse : public BaseResponse
{
public:
    GetContestIncResponse();
    explicit GetContestIncResponse(const BaseResponse &response);

    bool IsSngList() const;
    // Applies the changes to the cached list of the kind and returns that
    // whole cached list, not the changes.
    ContestListPtr GetContestList() const;
    // The ids of the tournaments the increment lists, in its order.
    QVector<int> GetContestIds() const;
};

#endif
