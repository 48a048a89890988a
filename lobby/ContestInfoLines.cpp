/*
 * Builds the text of the tournament panel from one tournament, top to bottom, with the status
 * wording taken from ContestStatus. Most lines have an empty tag; a tag is set on the rules line,
 * and on the satellite line when there are sub-contests. ContestListsPanel stores the tags in its
 * items and acts on them.
 */
#include "ContestInfoLines.h"

#include "ContestStatus.h"

#include <QCoreApplication>

const char *const ContestInfoLines::GameRuleTag = "gamerule";
const char *const ContestInfoLines::SatelliteTag = "satellite";

namespace {
QString Text(const char *source)
{
    return QCoreApplication::translate("GameLobbyWindow", source);
}
}

QList<ContestInfoLines::Line> ContestInfoLines::For(const Contest &contest, bool isMtt)
{
    QList<Line> lines;
    lines.append({contest.GetContestName(), QString()});
    // The four texts go into one arg call, which fills all places in a single pass. Chained calls
    // would also replace a "%2" that came in with a name.
    lines.append({Text("%1 %2 %3 %4 person contest")
                      .arg(contest.GetGameLimitName(), contest.GetGameTypeName(), contest.GetRegisterFee(),
                           QString::number(contest.GetSeatsPerTable())),
                  QString()});
    if (isMtt)
        lines.append({Text("starts at %1").arg(contest.GetStartTime()), QString()});
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    lines.append({Text("%1, %2 registered").arg(status.wording, QString::number(contest.GetRegisterCount())), QString()});
    lines.append({contest.GetPrize(), QString()});
    if (isMtt) {
        lines.append({Text("game low limit is %1 person").arg(contest.GetMinCapacity()), QString()});
        lines.append({Text("if not enough, will be canceled and give back the entry fee"), QString()});
    }
    lines.append({QString(), QString()});
    lines.append({Text("double click to view game rules"), QString::fromLatin1(GameRuleTag)});
    if (contest.HasSubContest())
        lines.append({Text("double click to goto satellite page"), QString::fromLatin1(SatelliteTag)});
    return lines;
}
