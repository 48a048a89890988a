#ifndef CONTESTPRIZE_H
#define CONTESTPRIZE_H

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One prize row: the places from first to last and their share of the pool
// in percent.
class ContestPrize
{
public:
    ContestPrize();

    int GetFirstPlace() const;
    void SetFirstPlace(int value);
    int GetLastPlace() const;
    void SetLastPlace(int value);
    int GetPercentage() const;
    void SetPercentage(int value);

private:
    int m_firstPlace;
    int m_lastPlace;
    int m_percentage;
};

typedef QList<ContestPrize> ContestPrizeList;
typedef boost::shared_ptr<ContestPrizeList> ContestPrizeListPtr;

#endif
