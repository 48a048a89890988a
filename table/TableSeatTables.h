#ifndef TABLESEATTABLES_H
#define TABLESEATTABLES_H

#include "GameTableWindowVariant.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class ChipLabel;
class QGroupBox;
class QImageButton;
class QLabel;
class QPushButton;
class QWidget;

// The table window's widgets addressed by seat number 1 to 9 (entry 0 stays
// empty), found in the form by their object names, and the home places of
// each seat's card backs and bet chips. The widgets belong to the form.
struct TableSeatTables
{
    static const int SeatCount = 9;

    // Fills every table from the widgets under root (a widget the form lacks
    // stays null) and hides the free-seat and certification marks.
    void Fill(QWidget *root, const GameTableWindowVariant &variant);
    static bool IsSeat(int seat) { return seat >= 1 && seat <= SeatCount; }
    static bool IsLeftSeat(int seat) { return seat >= 1 && seat <= 5; }
    // The nine-seat places of card backs and bet chips.
    void InitCardGeometry();

    GameTableWindowVariant variant;
    QLabel *infoLabels[10] = {};
    QLabel *nameLabels[10] = {};
    QLabel *dealerButtons[10] = {};
    ChipLabel *betChipLabels[10] = {};
    QLabel *cashLabels[10] = {};
    QLabel *foldLabels[10] = {};
    QPushButton *seatLabels[10] = {};
    QGroupBox *seatPanels[10] = {};
    QLabel *freeSeatLabels[10] = {};
    QLabel *statusLabels[10] = {};
    // Entry 1 is the main pot, 2 to 9 the side pots.
    ChipLabel *potChipLabels[10] = {};
    QLabel *certificationLabels[10] = {};
    QLabel *boardCardLabels[5] = {};
    QImageButton *sitButtons[10] = {};
    QLabel *starLabels[10][6] = {};
    ChipLabel *winChipLabel = nullptr;
    QLabel *potAmountLabel = nullptr;
    // [seat][card], as many cards as the variant holds.
    QVector<QLabel *> cardBackLabels[10];
    QVector<QLabel *> cardFaceLabels[10];
    QVector<QRect> cardBackRects[10];
    QPoint betChipPoints[10];
};

#endif
