/*
 * Compares two rows in the tree's current sort column: two strings go to NaturalTextOrder, and any
 * other pair goes to Qt's own comparison.
 */
#include "NaturalTreeWidgetItem.h"

#include "NaturalTextOrder.h"

#include <QTreeWidget>

bool NaturalTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    // A row outside a tree has no sort column, so column 0 is used.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant mine = data(column, Qt::DisplayRole);
    const QVariant theirs = other.data(column, Qt::DisplayRole);
    if (mine.userType() == QMetaType::QString && theirs.userType() == QMetaType::QString)
        return NaturalTextOrder::Less(mine.toString(), theirs.toString());
    return QTreeWidgetItem::operator<(other);
}
