#ifndef NATURALTREEWIDGETITEM_H
#define NATURALTREEWIDGETITEM_H

#include <QTreeWidgetItem>

// A row of a small sortable tree whose texts sort as a person reads them
// (numbers by value, Chinese by its collation); figures sort by value.
class NaturalTreeWidgetItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override;
};

#endif
