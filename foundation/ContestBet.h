/*
 * A small value type for one blind level, and the shared list that carries a tournament's levels;
 * a copy taken from the list changes independently of the row in it.
 */
#ifndef CONTESTBET_H
#define CONTESTBET_H

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One blind level of a tournament.
class ContestBet
{
public:
    ContestBet();

    int GetBetLevel() const;
    void SetBetLevel(int value);
    qint64 GetSmallBlind() const;
    void SetSmallBlind(qint64 value);
    qint64 GetBigBlind() const;
    void SetBigBlind(qint64 value);
    qint64 GetAnte() const;
    void SetAnte(qint64 value);
    int GetBetDuration() const;
    void SetBetDuration(int value);

private:
    int m_betLevel;
    // The blinds and the ante are 64 bits wide: a blind of 3,000,000,000 would overflow an int.
    qint64 m_smallBlind;
    qint64 m_bigBlind;
    qint64 m_ante;
    int m_betDuration;
};

typedef QList<ContestBet> ContestBetList;
typedef boost::shared_ptr<ContestBetList> ContestBetListPtr;

#endif
