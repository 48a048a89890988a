#ifndef JOINCONTESTPREREQUISITERESPONSE_H
#define JOINCONTESTPREREQUISITERESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The entry conditions of a tournament, for the join dialog.
// It arrives as a plain response: read it as JoinContestPrerequisiteResponse(*response).
class JoinContestPrerequisiteResponse : public BaseResponse
{
public:
    JoinContestPrerequisiteResponse();
    explicit JoinContestPrerequisiteResponse(const BaseResponse &response);

    QString GetJoinContestPrerequisite() const;
    QString GetRegisterResult() const;
    QString GetContestTitle() const;
};

#endif
