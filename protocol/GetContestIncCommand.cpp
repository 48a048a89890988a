/*
 * Builds a request for tournament list changes that turns into a full list request when the
 * session holds no list of that kind. The command starts with id 48, and SetIsSng may switch it to
 * 22.
 */
#include "GetContestIncCommand.h"

#include "ProtocolKeys.h"
#include "SessionData.h"

namespace {
const int FullListCommandId = 22;
const int IncrementCommandId = 48;
const int SngGameType = 4;
const int ScheduledGameType = 3;
}

GetContestIncCommand::GetContestIncCommand()
    : BaseCommand(IncrementCommandId), m_isSng(false)
{
}

void GetContestIncCommand::SetIsSng(bool isSng)
{
    m_isSng = isSng;
    SetValue(ProtocolKeys::CONTEST_IS_SNG, isSng);
    const bool held = isSng ? SessionData::Instance().HasSngContestList()
                            : SessionData::Instance().HasContestList();
    if (!held)
        SetCommandId(FullListCommandId);
}

void GetContestIncCommand::SetSearchCondition(const QString &condition)
{
    // The text must match exactly; other conditions are sent with the game type left as it was.
    if (condition == QLatin1String("isSNG=1"))
        SetValue(ProtocolKeys::GAME_TYPE, SngGameType);
    else if (condition == QLatin1String("isSNG=0"))
        SetValue(ProtocolKeys::GAME_TYPE, ScheduledGameType);
    SetValue(ProtocolKeys::CONTEST_SEARCH_CONDITION, condition);
}
