#ifndef STANDINPOTS_H
#define STANDINPOTS_H

#include <QList>
#include <QMap>

// The pots of one hand from what each player has put in: the main pot that
// every player still in the hand can win, a side pot above each all-in
// player's stake, and how a pot is split among the best hands.
namespace StandinPots
{
struct Stake
{
    int seat = 0;
    qint64 chips = 0;     // put in during the whole hand
    bool folded = false;
};

struct Pot
{
    qint64 amount = 0;
    QList<int> seats;     // who can win it
};

struct Share
{
    int pot = 0;          // 0 the main pot, k side pot k
    int seat = 0;
    qint64 amount = 0;
};

// What the highest stake holds above every other stake: nobody has matched
// it, so it goes back to that seat (0 when none).
qint64 Uncalled(const QList<Stake> &stakes, int *seat);

// The main pot first, then the side pots; empty pots are left out.
QList<Pot> Build(const QList<Stake> &stakes);

// Each pot to the best hands among the seats that can win it (a larger
// value is better), split evenly; a chip that does not divide goes to the
// first of the winners in order (the seats from the dealer's left). The
// shares of a pot add up to exactly that pot.
QList<Share> Award(const QList<Pot> &pots, const QMap<int, int> &values, const QList<int> &order);
}

#endif
