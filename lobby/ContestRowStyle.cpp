#include "ContestRowStyle.h"

#include "ContestStatus.h"

#include <QCoreApplication>

namespace {
const char *const StatusOpen = "2";
}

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

ContestRowStyle ContestRowStyle::For(const Contest &contest, const QVector<int> &myContestIds)
{
    ContestRowStyle style;
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    if (status.code == QLatin1String(StatusOpen) && myContestIds.contains(contest.GetContestId())) {
        style.statusText = QCoreApplication::translate("GameLobbyWindow", "joined");
        style.italic = true;
    } else if (status.hasWording) {
        style.statusText = status.wording;
    } else {
        style.keepStatusText = true;
    }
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
