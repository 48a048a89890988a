#ifndef CHIPAMOUNT_H
#define CHIPAMOUNT_H

#include <QtGlobal>

// Chip, bet and pot amounts combined as they come from a server. A server
// may send any 64-bit figure (2^63 arrives as -2^63), and a plain sum or
// difference of two such figures may overflow; these never do. A result
// beyond 64 bits stays at the nearest limit, with a log line naming the
// figures, so that the table shows a wrong amount at worst until the next
// snapshot of the table puts it right.
namespace ChipAmount
{
qint64 Sum(qint64 a, qint64 b);
qint64 Difference(qint64 a, qint64 b);
qint64 Times(qint64 a, qint64 factor);

// Chips a server says a player puts in (a blind, an ante, a bet, a call, a
// raise) or wins. Below 0 such a figure is nonsense: it is logged with what
// it was for and taken as 0, so that no seat shows a negative stake and
// nobody is paid chips for it.
qint64 Stake(qint64 amount, const char *what);
}

#endif
