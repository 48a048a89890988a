#ifndef GETCONTESTINCCOMMAND_H
#define GETCONTESTINCCOMMAND_H

#include "BaseCommand.h"

#include <QString>

// Asks for the changes of a tournament list; while no full list of that kind
// is cached it asks for the full list instead.
class GetContestIncCommand : public BaseCommand
{
public:
    GetContestIncCommand();

    void SetIsSng(bool isSng);
    void SetSearchCondition(const QString &condition);

    bool IsSng() const { return m_isSng; }

private:
    bool m_isSng;
};

#endif
