#ifndef WRAPPEDLINEDELEGATE_H
#define WRAPPEDLINEDELEGATE_H

#include <QStyledItemDelegate>

// Lets each line of a list take the list's width and as many text lines as
// its words need, so that a long line is wrapped instead of cut at the edge.
// The list must wrap its items' text (QListView::setWordWrap).
class WrappedLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit WrappedLineDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif
