/*
 * Starts out as command 47, the request for changes, and becomes command 2, the full list, when
 * SetGameType finds no cached list to apply changes to.
 */
#include "GetGameTableIncCommand.h"

#include "ProtocolKeys.h"
#include "SessionData.h"

namespace {
const int FullListCommandId = 2;
const int IncrementCommandId = 47;
}

GetGameTableIncCommand::GetGameTableIncCommand()
    : BaseCommand(IncrementCommandId), m_gameType(0)
{
}

void GetGameTableIncCommand::SetGameType(int gameType)
{
    m_gameType = gameType;
    SetValue(ProtocolKeys::GAME_TYPE, gameType);
    bool held = false;
    if (gameType == 1)
        held = SessionData::Instance().HasTexasTableList();
    else if (gameType == 2)
        held = SessionData::Instance().HasOmahaTableList();
    // Types other than 1 and 2 leave held false, so type 5 sends command 2.
    if (!held)
        SetCommandId(FullListCommandId);
}

void GetGameTableIncCommand::SetRangeSkip(int skip)
{
    SetValue(ProtocolKeys::RANGE_SKIP, skip);
}

void GetGameTableIncCommand::SetRangeCount(int count)
{
    SetValue(ProtocolKeys::RANGE_COUNT, count);
}
