/*
 * Sizes a row by asking the view's style how high the item becomes when its text is wrapped at the
 * viewport's width.
 */
#include "WrappedLineDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

WrappedLineDelegate::WrappedLineDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QSize WrappedLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QAbstractItemView *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // Without an item view there is no viewport width to wrap at.
    if (!view)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem line(option);
    // Copies the item's text, font and icon into the option; without this the style would measure
    // an empty item.
    initStyleOption(&line, index);
    line.features |= QStyleOptionViewItem::WrapText;
    const int width = view->viewport()->width();
    // The style wraps the text at the width of the rectangle it is given.
    line.rect = QRect(0, 0, width, 1);
    const QStyle *style = view->style() ? view->style() : QApplication::style();
    const QSize wrapped = style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), view);
    return QSize(width, wrapped.height());
}
