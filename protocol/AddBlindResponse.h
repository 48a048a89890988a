#ifndef ADDBLINDRESPONSE_H
#define ADDBLINDRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The tournament's new blinds as display text.
// It arrives as a plain response: read it as AddBlindResponse(*response).
class AddBlindResponse : public BaseResponse
{
public:
    AddBlindResponse();
    explicit AddBlindResponse(const BaseResponse &response);

    QString GetAddBlind() const;
};

#endif
