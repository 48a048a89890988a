/*
 * Finds the table form's widgets by object name and sorts them into arrays addressed by seat, then
 * works out where each seat's card backs and bet chips rest. Fill has to run before
 * InitCardGeometry, because it stores the variant whose card count, card step and optional place
 * tables the geometry is built from. Both can be run again, since they empty the per-seat lists
 * before appending to them.
 */
#include "TableSeatTables.h"

#include "ChipLabel.h"
#include "QImageButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{
// The search goes through all descendants of root and matches both type and name, so a widget of
// another class under the right name also gives null.
template <typename T> T *Find(QWidget *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Indexed directly by seat, so entry 0 is only padding.
const QPoint NineSeatFirstCardBacks[10] = {
    QPoint(0, 0), QPoint(258, 144), QPoint(157, 202), QPoint(157, 302), QPoint(230, 357),
    QPoint(430, 364), QPoint(541, 357), QPoint(622, 302), QPoint(617, 202), QPoint(520, 144)};
const QPoint NineSeatBetChipPoints[10] = {
    QPoint(0, 0), QPoint(245, 164), QPoint(184, 213), QPoint(180, 302), QPoint(257, 334),
    QPoint(356, 390), QPoint(529, 334), QPoint(621, 302), QPoint(618, 213), QPoint(560, 164)};
}

void TableSeatTables::Fill(QWidget *root, const GameTableWindowVariant &tableVariant)
{
    variant = tableVariant;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const QString n = QString::number(seat);
        infoLabels[seat] = Find<QLabel>(root, "label_info" + n);
        nameLabels[seat] = Find<QLabel>(root, "label_PlayerName" + n);
        dealerButtons[seat] = Find<QLabel>(root, "textLabel_Button" + n);
        betChipLabels[seat] = Find<ChipLabel>(root, "textLabel_Set" + n);
        cashLabels[seat] = Find<QLabel>(root, "textLabel_Cash" + n);
        foldLabels[seat] = Find<QLabel>(root, "label_fold_" + n);
        seatLabels[seat] = Find<QPushButton>(root, "textLabel_Seat_" + n);
        seatPanels[seat] = Find<QGroupBox>(root, "playerSit_" + n);
        freeSeatLabels[seat] = Find<QLabel>(root, "label_free_" + n);
        statusLabels[seat] = Find<QLabel>(root, "label_PlayerStatus" + n);
        potChipLabels[seat] = Find<ChipLabel>(root, "label_potAmountChip" + n);
        certificationLabels[seat] = Find<QLabel>(root, "label_certification_" + n);
        sitButtons[seat] = Find<QImageButton>(root, "sitButton" + n);
        // Object names count stars from 1 while the array counts from 0: seat 3, star 0 is
        // label_star_3_1.
        for (int star = 0; star < 6; ++star)
            starLabels[seat][star] = Find<QLabel>(root, QString("label_star_%1_%2").arg(seat).arg(star + 1));
        cardBackLabels[seat].clear();
        cardFaceLabels[seat].clear();
        for (int card = 0; card < variant.holeCardCount; ++card) {
            // Cards are lettered from 'a', so the second card back of seat 3 (card 1) is
            // pixmapLabel_card3b.
            const QChar letter(QLatin1Char(char('a' + card)));
            // A missing label is appended as null too, which keeps the list index equal to the
            // card number.
            cardBackLabels[seat].append(Find<QLabel>(root, "pixmapLabel_card" + n + letter));
            cardFaceLabels[seat].append(Find<QLabel>(root, "big_thumbnail" + n + letter));
        }
    }
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (freeSeatLabels[seat])
            freeSeatLabels[seat]->hide();
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (certificationLabels[seat])
            certificationLabels[seat]->hide();
    for (int i = 0; i < 5; ++i)
        boardCardLabels[i] = Find<QLabel>(root, QString("pixmapLabel_publicCard%1").arg(i + 1));
    winChipLabel = Find<ChipLabel>(root, "label_potAmountChipWin");
    potAmountLabel = Find<QLabel>(root, "label_potAmount");
}

void TableSeatTables::InitCardGeometry()
{
    // A variant's own table replaces the nine-seat one whole and is read at entries 1 to 9, so it
    // needs ten entries with the first unused.
    const QPoint *firstBacks = variant.firstCardBacks ? variant.firstCardBacks : NineSeatFirstCardBacks;
    const QPoint *betPoints = variant.betChipPoints ? variant.betChipPoints : NineSeatBetChipPoints;
    cardBackRects[0] = QVector<QRect>(variant.holeCardCount, QRect(0, 0, 0, 0));
    betChipPoints[0] = QPoint(0, 0);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        cardBackRects[seat].clear();
        // Card 0 stands at the seat's first place and each further card one step on. With the
        // nine-seat table, seat 1 starts at (258, 144), and its second card lies there plus one
        // cardBackStep.
        for (int card = 0; card < variant.holeCardCount; ++card)
            cardBackRects[seat].append(QRect(firstBacks[seat] + variant.cardBackStep * card, QSize(20, 27)));
        betChipPoints[seat] = betPoints[seat];
    }
}
