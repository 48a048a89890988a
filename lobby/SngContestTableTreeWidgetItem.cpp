/*
 * Fills one row of the tournament list, with readable texts for display and raw numbers under
 * Qt::UserRole, so that the id and the prize can be read back without parsing text. Fill writes
 * the whole row, while Update rewrites just the status and the player count. Sorting uses the
 * hidden prize number or the visible text, depending on the column.
 */
#include "SngContestTableTreeWidgetItem.h"

#include "ContestStatus.h"

#include <QTreeWidget>

namespace {
QString Count(const Contest &contest)
{
    // 3 registered players and a capacity of 9 give "3/9".
    return QStringLiteral("%1/%2").arg(contest.GetRegisterCount()).arg(contest.GetCapacity());
}
}

SngContestTableTreeWidgetItem::SngContestTableTreeWidgetItem(QTreeWidget *tree)
    : QTreeWidgetItem(tree)
{
}

void SngContestTableTreeWidgetItem::Fill(const Contest &contest)
{
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    setText(NameColumn, contest.GetContestName());
    setData(NameColumn, Qt::UserRole, contest.GetContestId());
    setText(PrizeColumn, contest.GetTotalPrize());
    setData(PrizeColumn, Qt::UserRole, contest.GetTotalPrizeNum());
    setText(FeeColumn, contest.GetRegisterFee());
    setText(StatusColumn, status.wording);
    setText(CountColumn, Count(contest));
    setData(TypeColumn, Qt::UserRole, contest.GetContestType());
    setData(CapacityColumn, Qt::UserRole, contest.GetCapacity());
    setData(GameCapacityColumn, Qt::UserRole, contest.GetGameCapacity());
    setData(StatusCodeColumn, Qt::UserRole, status.code);
    setSizeHint(NameColumn, QSize(250, 20));
}

void SngContestTableTreeWidgetItem::Update(const Contest &contest)
{
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    // A status without wording leaves the old text and the old code in place, so the two still
    // belong together.
    if (status.hasWording) {
        setText(StatusColumn, status.wording);
        setData(StatusCodeColumn, Qt::UserRole, status.code);
    }
    setText(CountColumn, Count(contest));
}

int SngContestTableTreeWidgetItem::ContestId() const
{
    return data(NameColumn, Qt::UserRole).toInt();
}

bool SngContestTableTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : NameColumn;
    // Compared as text, "1000" would come before "200"; the stored number puts 200 first. The
    // other columns compare their visible text.
    if (column == PrizeColumn)
        return data(PrizeColumn, Qt::UserRole).toLongLong() < other.data(PrizeColumn, Qt::UserRole).toLongLong();
    return text(column) < other.text(column);
}
