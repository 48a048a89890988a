/*
 * Works out the highest bet and raise for an Omaha table from the figures passed in; the one
 * shared object holds no changing state.
 */
#include "OmahaVariant.h"

#include "ChipAmount.h"

#include <QtGlobal>

const OmahaVariant &OmahaVariant::Instance()
{
    static const OmahaVariant variant;
    return variant;
}

qint64 OmahaVariant::GetMaximumBet(const BetFigures &figures) const
{
    switch (figures.limitType) {
    case LIMIT:
        return GetMinimumBet(figures);
    case NO_LIMIT:
        return figures.chips;
    case POT_LIMIT:
        return qMin(figures.chips, figures.tablePot);
    default:
        return 0;
    }
}

qint64 OmahaVariant::GetMaximumRaise(const BetFigures &figures) const
{
    switch (figures.limitType) {
    case LIMIT:
        return figures.minimumRaise;
    case NO_LIMIT:
        return figures.chips;
    case POT_LIMIT:
        // With a call of 20, a pot of 100 and 500 chips the limit is 20 * 2 + 100 = 140; with 90
        // chips it is 90.
        return qMin(figures.chips, ChipAmount::Sum(ChipAmount::Times(figures.callAmount, 2), figures.tablePot));
    default:
        return 0;
    }
}
