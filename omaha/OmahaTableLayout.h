#ifndef OMAHATABLELAYOUT_H
#define OMAHATABLELAYOUT_H

#include "GameTableWindowVariant.h"

// What the Omaha table window does differently from the Texas hold'em one:
// its own form, four hole cards per seat with their places and those of the
// bets, the two- and six-seat moves, faces that stay behind the seat's plate,
// the folded-cards picture and its dimming, the game's name and the winning
// cards numbered from the hole cards.
GameTableWindowVariant OmahaGameTableWindowVariant();

#endif
