#ifndef GETGAMETABLEINCCOMMAND_H
#define GETGAMETABLEINCCOMMAND_H

#include "BaseCommand.h"

// Asks for the changes of a cash-table list; while no full list of that game
// type is cached it asks for the full list instead.
class GetGameTableIncCommand : public BaseCommand
{
public:
    GetGameTableIncCommand();

    void SetGameType(int gameType);
    void SetRangeSkip(int skip);
    void SetRangeCount(int count);

    int GetGameType() const { return m_gameType; }

private:
    int m_gameType;
};

#endif
