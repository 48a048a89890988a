#ifndef GAMETABLEWINDOWVARIANT_H
#define GAMETABLEWINDOWVARIANT_H

#include <QPoint>
#include <QString>
#include <QVector>

class QMainWindow;

// What one game's table window does differently from another's: its form,
// how many hole cards a seat holds and where they and the bets stand, how the
// face-up cards stack in a seat panel and how far my folded cards dim, the
// picture of folded cards, the game's name and how winning cards are
// numbered. The Texas hold'em values are the defaults.
struct GameTableWindowVariant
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
    // Face-up cards lie over the seat's picture button (Texas hold'em: two
    // cards beside the plate), or stay under the fold mark and the plate
    // (four cards behind the plate, which must keep its texts and clicks).
    bool facesOverSitButton = true;
    // Opacity my face-up cards fade to when I fold.
    double foldedFaceOpacity = 0.8;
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

    static GameTableWindowVariant Texas();
};

#endif
