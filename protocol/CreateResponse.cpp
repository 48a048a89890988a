#include "CreateResponse.h"

#include "BaseResponse.h"
#include "Connection.h"

#include "AllInResponse.h"
#include "AssignDealerResponse.h"
#include "BetResponse.h"
#include "BigBlindResponse.h"
#include "CalculatePotResponse.h"
#include "CallResponse.h"
#include "ChatResponse.h"
#include "CheckResponse.h"
#include "ContestResultResponse.h"
#include "ContestStartResponse.h"
#include "DispatchCardResponse.h"
#include "FoldResponse.h"
#include "ForceShutdownResponse.h"
#include "GetContestInfoResponse.h"
#include "GetContestResponse.h"
#include "GetGameTableResponse.h"
#include "GetGameTableStatusResponse.h"
#include "GetMyContestResponse.h"
#include "JoinContestResponse.h"
#include "JoinGameTablePrerequisiteResponse.h"
#include "JoinGameTableResponse.h"
#include "LoginResponse.h"
#include "PlayerActionInstructionResponse.h"
#include "PlayerAnteResponse.h"
#include "QuitGameTableResponse.h"
#include "RaiseResponse.h"
#include "RenewMoneyResponse.h"
#include "SetWinnerResponse.h"
#include "ShowFinalResponse.h"
#include "SmallBlindResponse.h"
#include "WinMoneyResponse.h"
#include "WithdrawContestResponse.h"

namespace {

template <class T>
boost::shared_ptr<BaseResponse> MakeTyped(const BaseResponse &parsed)
{
    boost::shared_ptr<T> typed(new T());
    typed->SetMap(parsed.GetMap());
    return typed;
}

} // namespace

boost::shared_ptr<BaseResponse> TypeResponse(const boost::shared_ptr<BaseResponse> &parsed)
{
    if (!parsed)
        return parsed;
    switch (parsed->GetCommandId()) {
    case 1:
        return MakeTyped<LoginResponse>(*parsed);
    case 2:
        return MakeTyped<GetGameTableResponse>(*parsed);
    case 4:
        return MakeTyped<JoinGameTableResponse>(*parsed);
    case 5:
        return MakeTyped<JoinGameTablePrerequisiteResponse>(*parsed);
    case 7:
        return MakeTyped<PlayerActionInstructionResponse>(*parsed);
    case 8:
        return MakeTyped<AssignDealerResponse>(*parsed);
    case 9:
        return MakeTyped<SmallBlindResponse>(*parsed);
    case 10:
        return MakeTyped<BigBlindResponse>(*parsed);
    case 11:
        return MakeTyped<DispatchCardResponse>(*parsed);
    case 12:
        return MakeTyped<BetResponse>(*parsed);
    case 13:
        return MakeTyped<CallResponse>(*parsed);
    case 14:
        return MakeTyped<CheckResponse>(*parsed);
    case 15:
        return MakeTyped<FoldResponse>(*parsed);
    case 16:
        return MakeTyped<RaiseResponse>(*parsed);
    case 17:
        return MakeTyped<AllInResponse>(*parsed);
    case 18:
        return MakeTyped<ShowFinalResponse>(*parsed);
    case 19:
        return MakeTyped<SetWinnerResponse>(*parsed);
    case 20:
        return MakeTyped<GetGameTableStatusResponse>(*parsed);
    case 21:
        return MakeTyped<CalculatePotResponse>(*parsed);
    case 22:
        return MakeTyped<GetContestResponse>(*parsed);
    case 23:
        return MakeTyped<JoinContestResponse>(*parsed);
    case 24:
        return MakeTyped<WithdrawContestResponse>(*parsed);
    case 25:
        return MakeTyped<GetContestInfoResponse>(*parsed);
    case 26:
        return MakeTyped<WinMoneyResponse>(*parsed);
    case 28:
        return MakeTyped<ContestStartResponse>(*parsed);
    case 29:
        return MakeTyped<ChatResponse>(*parsed);
    case 30:
        return MakeTyped<QuitGameTableResponse>(*parsed);
    case 34:
        return MakeTyped<PlayerAnteResponse>(*parsed);
    case 35:
        return MakeTyped<RenewMoneyResponse>(*parsed);
    case 37:
        return MakeTyped<ContestResultResponse>(*parsed);
    case 38:
        return MakeTyped<GetMyContestResponse>(*parsed);
    case 100:
        return MakeTyped<ForceShutdownResponse>(*parsed);
    default:
        return parsed;
    }
}

boost::shared_ptr<BaseResponse> CreateResponse(const QString &text, const boost::shared_ptr<Connection> &owner)
{
    boost::shared_ptr<BaseResponse> response;
    if (!owner) {
        response = ParseResponse(text);
    } else {
        response.reset(new BaseResponse());
        response->SetConnection(owner);
        if (response->Parse(text, true))
            return boost::shared_ptr<BaseResponse>();
    }
    return TypeResponse(response);
}
