#ifndef TABLELAYOUT_H
#define TABLELAYOUT_H

#include <QPoint>
#include <QRect>
#include <QString>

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

class QMainWindow;

// What one variant's table window does differently from another's: its form,
// how many hole cards a seat holds, how they are spread, and the picture of
// folded cards. The Texas hold'em values are the defaults.
struct TableWindowVariant
{
    // Builds the window's widgets; the form names them as the Texas form does.
    void (*setupForm)(QMainWindow *window) = nullptr;
    int holeCardCount = 2;
    // Offset of each further card back from the seat's first one.
    QPoint cardBackStep = QPoint(4, 4);
    // Picture over the folded hole cards of my own seat.
    QString (*foldImagePath)() = nullptr;

    static TableWindowVariant Texas();
};

#endif
