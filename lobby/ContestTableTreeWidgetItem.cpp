/*
 * Holds one scheduled tournament as a tree row. Fill writes the visible cells, the hidden codes
 * and the cached sort figures, Update later renews status and count, and the tree's sorting calls
 * operator<. The cached figures have to change together with the cells they are made from.
 */
#include "ContestTableTreeWidgetItem.h"

#include "ContestRowOrder.h"
#include "ContestStatus.h"

#include <QTreeWidget>

ContestTableTreeWidgetItem::ContestTableTreeWidgetItem(QTreeWidget *tree)
    : QTreeWidgetItem(tree)
{
}

void ContestTableTreeWidgetItem::Fill(const Contest &contest)
{
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    setText(DateColumn, contest.GetStartTime());
    setData(DateColumn, Qt::UserRole, contest.GetContestId());
    setText(NameColumn, contest.GetContestName());
    setText(FeeColumn, contest.GetRegisterFee());
    setText(StatusColumn, status.wording);
    setText(CountColumn, QStringLiteral("%1").arg(contest.GetRegisterCount()));
    setData(TypeColumn, Qt::UserRole, contest.GetContestType());
    setData(CapacityColumn, Qt::UserRole, contest.GetCapacity());
    setData(GameCapacityColumn, Qt::UserRole, contest.GetGameCapacity());
    setData(StatusCodeColumn, Qt::UserRole, status.code);
    m_statusCode = status.code.toInt();
    m_startKey = ContestRowOrder::StartTimeKey(contest.GetStartTime());
}

void ContestTableTreeWidgetItem::Update(const Contest &contest)
{
    const ContestStatus status = ContestStatus::Parse(contest.GetContestStatus());
    // A status without a colon leaves the wording, the hidden code and the cached code as they
    // were, so the three keep agreeing. The count is written either way.
    if (status.hasWording) {
        setText(StatusColumn, status.wording);
        setData(StatusCodeColumn, Qt::UserRole, status.code);
        m_statusCode = status.code.toInt();
    }
    setText(CountColumn, QStringLiteral("%1").arg(contest.GetRegisterCount()));
}

int ContestTableTreeWidgetItem::ContestId() const
{
    return data(DateColumn, Qt::UserRole).toInt();
}

bool ContestTableTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    // A row outside a tree has no sort column and is compared by date.
    const int column = treeWidget() ? treeWidget()->sortColumn() : DateColumn;
    if (column == DateColumn) {
        if (const ContestTableTreeWidgetItem *row = dynamic_cast<const ContestTableTreeWidgetItem *>(&other))
            return ContestRowOrder::MttDateLessByKey(m_statusCode, m_startKey, row->m_statusCode, row->m_startKey);
        return ContestRowOrder::MttDateLess(data(StatusCodeColumn, Qt::UserRole).toString().toInt(), text(DateColumn),
                                            other.data(StatusCodeColumn, Qt::UserRole).toString().toInt(),
                                            other.text(DateColumn));
    }
    // Compared as numbers, since as text "10" would sort before "9".
    if (column == CountColumn)
        return text(CountColumn).toInt() < other.text(CountColumn).toInt();
    return text(column) < other.text(column);
}
