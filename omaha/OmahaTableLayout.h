#ifndef OMAHATABLELAYOUT_H
#define OMAHATABLELAYOUT_H

#include "TableLayout.h"

// What the Omaha table window does differently from the Texas hold'em one:
// its own form, four hole cards per seat with their places and those of the
// bets, the two- and six-seat moves, the folded-cards picture, the game's
// name and the winning cards numbered from the hole cards.
TableWindowVariant OmahaTableWindowVariant();

#endif
