/*
 * Computes the smallest bet for any variant and hold'em's ceilings for bets and raises, purely
 * from the figures passed in, so nothing is remembered between calls.
 */
#include "TableVariant.h"

#include <QCoreApplication>

TableVariant::~TableVariant()
{
}

qint64 TableVariant::GetMinimumBet(const BetFigures &figures) const
{
    // With 60 chips and a unit of 100 the result is 60, an all-in below the unit.
    return figures.chips <= figures.roundBetUnit ? figures.chips : figures.roundBetUnit;
}

QString TableVariant::Translate(const char *sourceText) const
{
    return QCoreApplication::translate(GetTranslationContext(), sourceText);
}

const TexasHoldemVariant &TexasHoldemVariant::Instance()
{
    static const TexasHoldemVariant variant;
    return variant;
}

qint64 TexasHoldemVariant::GetMaximumBet(const BetFigures &figures) const
{
    switch (figures.limitType) {
    case LIMIT:
        return GetMinimumBet(figures);
    case NO_LIMIT:
    case POT_LIMIT:
        return figures.chips;
    // An unknown limit type gives a ceiling of 0.
    default:
        return 0;
    }
}

qint64 TexasHoldemVariant::GetMaximumRaise(const BetFigures &figures) const
{
    switch (figures.limitType) {
    case LIMIT:
        return figures.minimumRaise;
    case NO_LIMIT:
    case POT_LIMIT:
        return figures.chips;
    default:
        return 0;
    }
}
