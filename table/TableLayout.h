#ifndef TABLELAYOUT_H
#define TABLELAYOUT_H

#include <QPoint>
#include <QRect>

// Fixed places on the table area (the coordinates of its group box), shared
// by the card and chip animations of every table window.
namespace TableLayout
{
// Where board cards appear before they fly to their places.
extern const QPoint DeckPoint;
// Where dealt hole cards start, and where card backs rest between hands.
extern const QRect DealCardRect;
// Home places of the five board cards, left to right.
extern const QRect BoardCardRects[5];
// The pot chip row stands with its bottom on this point's y.
extern const QPoint PotPoint;
// Collected bets go here; winnings start here.
extern const QPoint ChipGatherPoint;
}

#endif
