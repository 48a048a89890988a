#ifndef CONTESTRESULTRESPONSE_H
#define CONTESTRESULTRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The player's tournament result, as the server words it.
class ContestResultResponse : public BaseResponse
{
public:
    ContestResultResponse();

    QString GetContestResultInfo() const;
};

#endif
