/*
 * Adds size, font and colour to the rows of the base model, reading them from the flags that
 * ContestListRows packed into each row. Other roles go to LobbyRowsModel.
 */
#include "ContestListModel.h"

#include "ContestListRows.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QSize>

ContestListModel::ContestListModel(bool isSng, QObject *parent)
    : LobbyRowsModel(ContestListRows::Columns(isSng), parent), m_isSng(isSng)
{
}

QVariant ContestListModel::data(const QModelIndex &index, int role) const
{
    const Row *row = index.isValid() ? RowAt(index.row()) : nullptr;
    if (!row)
        return QVariant();
    switch (role) {
    case Qt::SizeHintRole:
        if (index.column() != 0)
            return QVariant();
        return m_isSng ? QSize(250, 20) : QSize(200, 20);
    case Qt::FontRole: {
        // An empty QVariant leaves the font to the view.
        if (m_isSng)
            return QVariant();
        const qint64 flags = row->facts[ContestListRows::FlagsFact];
        QFont font = QApplication::font();
        // The joined flag is set by ContestListRows::Updated, so rows fresh from Make are not
        // italic.
        font.setItalic(flags & ContestListRows::JoinedFlag);
        font.setBold(flags & ContestListRows::BoldFlag);
        return font;
    }
    case Qt::ForegroundRole:
        if (m_isSng)
            return QVariant();
        return QBrush(QColor::fromRgba(ContestListRows::ColourOf(*row)));
    }
    return LobbyRowsModel::data(index, role);
}
