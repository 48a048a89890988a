/*
 * Picks a scheduled row's look by the first rule that matches, the name ahead of both flags.
 */
#include "ContestRowStyle.h"

QStringList ContestRowStyle::PrizeKeywords()
{
    return {QStringLiteral("phone"), QStringLiteral("laptop"), QStringLiteral("camera")};
}

bool ContestRowStyle::NamesPrize(const QString &name)
{
    for (const QString &keyword : PrizeKeywords()) {
        if (name.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

ContestRowStyle ContestRowStyle::For(const Contest &contest)
{
    ContestRowStyle style;
    // A name such as "Laptop Cup" is therefore bold and red even when HasPrize is set too, and
    // only this case is bold.
    if (NamesPrize(contest.GetContestName())) {
        style.bold = true;
        style.colour = PrizeKeywordColour();
    } else if (contest.HasPrize()) {
        style.colour = HasPrizeColour();
    } else if (contest.HasSubContest()) {
        style.colour = HasSubContestColour();
    } else {
        style.colour = PlainColour();
    }
    return style;
}
