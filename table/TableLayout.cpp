/*
 * Defines the table area's shared coordinates; the board cards are 50 wide and stand edge to edge.
 */
#include "TableLayout.h"

namespace TableLayout
{
const QPoint DeckPoint(340, 148);
const QRect DealCardRect(340, 148, 20, 27);
const QRect BoardCardRects[5] = {
    QRect(283, 219, 50, 70), QRect(333, 219, 50, 70), QRect(383, 219, 50, 70),
    QRect(433, 219, 50, 70), QRect(483, 219, 50, 70)};
const QPoint PotPoint(374, 305);
const QPoint ChipGatherPoint(374, 245);
}
