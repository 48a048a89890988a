#ifndef WINNER_H
#define WINNER_H

#include <QList>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One winner of a show-down: the player, the rank of the hand (1 is the
// best) and the positions of the five cards that make it.
class Winner
{
public:
    Winner();

    qint64 GetPlayerId() const;
    void SetPlayerId(qint64 playerId);
    int GetRank() const;
    void SetRank(int rank);
    // Absent when the entry lists no position.
    boost::shared_ptr<QList<int> > GetCardPositions() const;
    void SetCardPositions(boost::shared_ptr<QList<int> > positions);

private:
    qint64 m_playerId;
    int m_rank;
    boost::shared_ptr<QList<int> > m_cardPositions;
};

typedef boost::shared_ptr<Winner> WinnerPtr;

#endif
