#ifndef SETWINNERRESPONSE_H
#define SETWINNERRESPONSE_H

#include "BaseResponse.h"
#include "Winner.h"

#include <QList>
#include <QMap>

typedef QList<WinnerPtr> WinnerList;
typedef boost::shared_ptr<WinnerList> WinnerListPtr;
typedef QMap<int, WinnerListPtr> WinnersByRank;

// The winners of a show-down, grouped by the rank of their hands (1 is the
// best). The winners are read once, on the first call of a reader, and kept;
// the readers are called on the GUI thread only.
class SetWinnerResponse : public BaseResponse
{
public:
    SetWinnerResponse();

    int GetRankCount() const;
    // Null when no winner has that rank.
    WinnerListPtr GetWinners(int rank) const;
    // The first winner with that id, best rank first; null when none.
    WinnerPtr GetWinner(qint64 playerId) const;

private:
    void ParseWinners() const;

    mutable bool m_parsed;
    mutable boost::shared_ptr<WinnersByRank> m_winners;
};

#endif
