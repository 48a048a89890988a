/*
 * Describes the Omaha table as a filled-in GameTableWindowVariant: numbers, points and function
 * pointers that a table window reads instead of overriding methods. OmahaGameTableWindowVariant()
 * builds a fresh copy on each call and keeps no state. The nine-seat coordinates come from the
 * constant arrays, and the two- and six-seat tables list only the seats whose places differ.
 */
#include "OmahaTableLayout.h"

#include "ResourcePaths.h"
#include "ui_OmahaGameTableWindow.h"

#include <QCoreApplication>

namespace
{
// Entry 0 is a filler, so that a seat number from 1 to 9 indexes the array directly. Only the
// first card's place is stored.
const QPoint NineSeatFirstCardBacks[10] = {
    QPoint(0, 0), QPoint(258, 140), QPoint(157, 198), QPoint(157, 298), QPoint(230, 353),
    QPoint(392, 360), QPoint(541, 353), QPoint(617, 298), QPoint(617, 198), QPoint(520, 140)};
const QPoint NineSeatBetChipPoints[10] = {
    QPoint(0, 0), QPoint(245, 160), QPoint(190, 209), QPoint(190, 298), QPoint(263, 330),
    QPoint(372, 373), QPoint(540, 330), QPoint(616, 298), QPoint(616, 209), QPoint(560, 160)};

void SetupOmahaForm(QMainWindow *window)
{
    // The widgets belong to the window; the form's pointers are not needed.
    Ui_OmahaGameTableWindow form;
    form.setupUi(window);
}

// Handed over as a function, so the name is translated when it is asked for and follows the
// translator installed at that time.
QString OmahaGameName()
{
    return QCoreApplication::translate("OmahaGameTableWindow", "Omaha");
}

// Four arguments in a row share the type QPoint, so a swapped pair still compiles. Keep the order
// panel, puck, bet chips, chip home.
GameTableWindowVariant::SeatPlace Place(int seat, QPoint panel, QPoint puck, QPoint betChips, QPoint betChipHome,
                                    QVector<QPoint> cardBacks)
{
    GameTableWindowVariant::SeatPlace place;
    place.seat = seat;
    place.panel = panel;
    place.puck = puck;
    place.betChips = betChips;
    place.betChipHome = betChipHome;
    place.cardBacks = cardBacks;
    return place;
}
}

GameTableWindowVariant OmahaGameTableWindowVariant()
{
    GameTableWindowVariant variant;
    variant.holeCardCount = 4;
    variant.cardBackStep = QPoint(4, 4);
    variant.facesOverSitButton = false;
    variant.foldedFaceOpacity = 0.6;
    variant.foldImagePath = &GetOmahaFoldImagePath;
    variant.setupForm = &SetupOmahaForm;
    variant.gameName = &OmahaGameName;
    variant.holeCardsFirst = true;
    variant.translationContext = "OmahaGameTableWindow";
    // The arrays have static storage, so they stay valid after this function returns.
    variant.firstCardBacks = NineSeatFirstCardBacks;
    variant.betChipPoints = NineSeatBetChipPoints;
    // Seat 2's second card back stands 5 px below its first, the others 4.
    variant.twoSeatPlaces = {
        Place(2, QPoint(1, 209), QPoint(145, 220), QPoint(190, 261), QPoint(180, 261),
              {QPoint(157, 256), QPoint(161, 261), QPoint(165, 265), QPoint(169, 269)}),
        Place(8, QPoint(637, 209), QPoint(630, 220), QPoint(546, 261), QPoint(616, 261),
              {QPoint(613, 236), QPoint(617, 240), QPoint(621, 244), QPoint(625, 248)})};
    variant.sixSeatPlaces = {
        Place(4, QPoint(147, 360), QPoint(293, 379), QPoint(275, 334), QPoint(275, 334),
              {QPoint(230, 357), QPoint(234, 361), QPoint(238, 365), QPoint(242, 369)}),
        Place(6, QPoint(492, 360), QPoint(494, 379), QPoint(459, 334), QPoint(529, 334),
              {QPoint(541, 357), QPoint(545, 361), QPoint(549, 365), QPoint(553, 369)})};
    return variant;
}
