/*
 * Maps the id of a server message to the response class built for it and the Connection signal
 * that carries it. FindMessageTableEntry finds the row by binary search; the caller then runs the
 * row's factory, if it has one, on the parsed response and emits through the row's signal. The
 * factories MakeTyped and MakeReadAhead turn the class name in a row into a plain function
 * pointer, so adding a message needs no new code besides its row. The search relies on rows in
 * ascending id order: a row out of place may not be found, and nothing reports it.
 */
#include "MessageTable.h"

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

#include <algorithm>
#include <iterator>

namespace {

// Makes a T that holds the map of the parsed response. T must derive from BaseResponse and have a
// constructor without arguments. Only the map is carried over, so other state set on the parsed
// response is not in the result; ParseCommandThread sets its pipeline flag after this step for
// that reason to hold on the typed object. The result is returned as a pointer to the base, and a
// receiver that needs T's getters has to cast it back.
template <class T>
boost::shared_ptr<BaseResponse> MakeTyped(const BaseResponse &parsed)
{
    boost::shared_ptr<T> typed(new T());
    typed->SetMap(parsed.GetMap());
    return typed;
}

// Tournament records and lists are large: read while the line is parsed.
template <class T>
boost::shared_ptr<BaseResponse> MakeReadAhead(const BaseResponse &parsed)
{
    boost::shared_ptr<T> typed(new T());
    typed->SetMap(parsed.GetMap());
    typed->ReadAhead();
    return typed;
}

// Ordered by id. Every id the client understands, whether it becomes a class
// of its own or stays plain; ids missing here emit nothing.
const MessageTableEntry MESSAGE_TABLE[] = {
    {1, &MakeTyped<LoginResponse>, &Connection::SignalLogin},
    {2, &MakeTyped<GetGameTableResponse>, &Connection::SignalGetGameTableList},
    {4, &MakeTyped<JoinGameTableResponse>, &Connection::SignalJoinGameTable},
    {5, &MakeTyped<JoinGameTablePrerequisiteResponse>, &Connection::SignalGetJoinGamePrerequisite},
    {7, &MakeTyped<PlayerActionInstructionResponse>, &Connection::SignalGamePlayerAction},
    {8, &MakeTyped<AssignDealerResponse>, &Connection::SignalGameAssignDealer},
    {9, &MakeTyped<SmallBlindResponse>, &Connection::SignalGameSmallBlind},
    {10, &MakeTyped<BigBlindResponse>, &Connection::SignalGameBigBlind},
    {11, &MakeTyped<DispatchCardResponse>, &Connection::SignalGameDispatchCards},
    {12, &MakeTyped<BetResponse>, &Connection::SignalGameBet},
    {13, &MakeTyped<CallResponse>, &Connection::SignalGameCall},
    {14, &MakeTyped<CheckResponse>, &Connection::SignalGameCheck},
    {15, &MakeTyped<FoldResponse>, &Connection::SignalGameFold},
    {16, &MakeTyped<RaiseResponse>, &Connection::SignalGameRaise},
    {17, &MakeTyped<AllInResponse>, &Connection::SignalGameAllIn},
    {18, &MakeTyped<ShowFinalResponse>, &Connection::SignalGameShowFinal},
    {19, &MakeTyped<SetWinnerResponse>, &Connection::SignalGameSetWinner},
    {20, &MakeTyped<GetGameTableStatusResponse>, &Connection::SignalGetGameStatusInfo},
    {21, &MakeTyped<CalculatePotResponse>, &Connection::SignalGameCalculatePot},
    {22, &MakeReadAhead<GetContestResponse>, &Connection::SignalGetContestList},
    {23, &MakeTyped<JoinContestResponse>, &Connection::SignalJoinContest},
    {24, &MakeTyped<WithdrawContestResponse>, &Connection::SignalWithdrawContest},
    {25, &MakeReadAhead<GetContestInfoResponse>, &Connection::SignalGetContestInfo},
    {26, &MakeTyped<WinMoneyResponse>, &Connection::SignalWinMoney},
    {28, &MakeTyped<ContestStartResponse>, &Connection::SignalContestStart},
    {29, &MakeTyped<ChatResponse>, &Connection::SignalChatMessage},
    {30, &MakeTyped<QuitGameTableResponse>, &Connection::SignalQuitGameTable},
    {32, nullptr, &Connection::SignalGetPlayersInTable},
    {33, nullptr, &Connection::SignalResetTable},
    {34, &MakeTyped<PlayerAnteResponse>, &Connection::SignalPlayerAnte},
    {35, &MakeTyped<RenewMoneyResponse>, &Connection::SignalRenewMoney},
    {36, nullptr, &Connection::SignalRefreshMoney},
    {37, &MakeTyped<ContestResultResponse>, &Connection::SignalContestResult},
    {38, &MakeTyped<GetMyContestResponse>, &Connection::SignalGetMyContest},
    {42, nullptr, &Connection::SignalJoinContestPrerequisite},
    {43, nullptr, &Connection::SignalRefreshPlayerInfo},
    {45, nullptr, &Connection::SignalMandatoryBlind},
    {47, nullptr, &Connection::SignalGetGameTableListInc},
    {48, nullptr, &Connection::SignalGetContestListInc},
    {49, nullptr, &Connection::SignalBreakingTime},
    {50, nullptr, &Connection::SignalAddBlind},
    {80, nullptr, &Connection::SignalGetAllocatedServer},
    {81, nullptr, &Connection::SignalLobbyNotification},
    {82, nullptr, &Connection::SignalPlayerBackToGame},
    {83, nullptr, &Connection::SignalPlayerTempAway},
    {84, nullptr, &Connection::SignalGetExtraThinkTime},
    {100, &MakeTyped<ForceShutdownResponse>, &Connection::SignalForceShutDown},
    {1000, nullptr, &Connection::SignalJoinBackgammonGameTable},
    {1002, nullptr, &Connection::SignalGetBackgammonGameTableStatus},
    {1003, nullptr, &Connection::SignalBackgammonGameStart},
    {1004, nullptr, &Connection::SignalBackgammonMovePiece},
    {1005, nullptr, &Connection::SignalBackgammonNewRound},
    {1006, nullptr, &Connection::SignalBackgammonRollDice},
    {1008, nullptr, &Connection::SignalBackgammonWinGame},
};

} // namespace

// Looks the id up without changing anything, so calls from several threads do not disturb each
// other. The result points into the static table: it stays valid for the life of the program and
// must not be freed. A row that is found can still have a null makeTyped, as 42 has, so test that
// pointer before calling it.
const MessageTableEntry *FindMessageTableEntry(int commandId)
{
    const MessageTableEntry *end = std::end(MESSAGE_TABLE);
    // Gives the first row whose id is not below the one asked for, which need not be an equal one.
    // For 42 that is the row of 42; for 44 it is the row of 45; for 2000, above the last id 1008,
    // it is end.
    const MessageTableEntry *entry = std::lower_bound(
        std::begin(MESSAGE_TABLE), end, commandId,
        [](const MessageTableEntry &row, int id) { return row.commandId < id; });
    // Tells a real match from a mere neighbour: 44 landed on 45 and gives null. The test against
    // end has to come first, because end is past the last row and must not be read.
    return entry != end && entry->commandId == commandId ? entry : nullptr;
}
