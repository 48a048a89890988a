#ifndef TABLELAYOUT_H
#define TABLELAYOUT_H

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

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
// how many hole cards a seat holds and where they and the bets stand, the
// picture of folded cards, the game's name and how winning cards are
// numbered. The Texas hold'em values are the defaults.
struct TableWindowVariant
{
    // Where a seat of a six- or two-seat table goes.
    struct SeatPlace
    {
        int seat = 0;
        QPoint panel;
        QPoint puck;
        QPoint betChips;
        // Where the seat's bets fly from and to.
        QPoint betChipHome;
        // Top-left corners of the card backs; empty to keep them.
        QVector<QPoint> cardBacks;
    };

    // Builds the window's widgets; the form names them as the Texas form does.
    void (*setupForm)(QMainWindow *window) = nullptr;
    int holeCardCount = 2;
    // Offset of each further card back from the seat's first one.
    QPoint cardBackStep = QPoint(4, 4);
    // Picture over the folded hole cards of my own seat.
    QString (*foldImagePath)() = nullptr;
    // The game's name in the buy-in dialog; null for Texas hold'em.
    QString (*gameName)() = nullptr;
    // Winning card positions: the seat's hole cards first, then the board,
    // or (Texas hold'em) the board first.
    bool holeCardsFirst = false;
    // Nine-seat places of each seat's first card back and bet chips, ten
    // entries (entry 0 unused); null for Texas hold'em's.
    const QPoint *firstCardBacks = nullptr;
    const QPoint *betChipPoints = nullptr;
    // The seats a two-seat table moves, and those a six-seat table moves
    // after them; empty for Texas hold'em's.
    QVector<SeatPlace> twoSeatPlaces;
    QVector<SeatPlace> sixSeatPlaces;
    // Context of the texts the window and its parts set.
    const char *translationContext = "GameTableWindow";

    QString Translate(const char *sourceText) const;

    static TableWindowVariant Texas();
};

#endif
