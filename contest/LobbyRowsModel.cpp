#include "LobbyRowsModel.h"

#include <QHash>
#include <QThreadPool>
#include <algorithm>

uint qHash(const LobbyRowsModel::KeyOfRow &key, uint seed)
{
    return qHash(key.key, seed) ^ uint(key.occurrence);
}

namespace
{
LobbyRowsModel::KeyOfRow Of(const LobbyRowsModel::Row &row)
{
    return LobbyRowsModel::KeyOfRow{row.key, row.occurrence};
}

// FNV-1a, 64 bits.
const quint64 PrintBasis = 14695981039346656037ULL;

quint64 Mix(quint64 print, quint64 value)
{
    for (int i = 0; i < 8; ++i) {
        print ^= (value >> (8 * i)) & 0xff;
        print *= 1099511628211ULL;
    }
    return print;
}

quint64 Mix(quint64 print, const QString &text)
{
    print = Mix(print, quint64(text.size()));
    for (const QChar c : text) {
        print ^= c.unicode();
        print *= 1099511628211ULL;
    }
    return print;
}

quint64 Print(const LobbyRowsModel::Row &row)
{
    quint64 print = Mix(PrintBasis, quint64(row.value.userType()));
    print = row.value.userType() == QMetaType::QString ? Mix(print, row.value.toString())
                                                        : Mix(print, quint64(row.value.toLongLong()));
    for (const QString &text : row.texts)
        print = Mix(print, text);
    for (const qint64 number : row.numbers)
        print = Mix(print, quint64(number));
    return print;
}

// The place shown of each row of the list by its place received; empty when
// the list is shown in the order received.
QVector<int> PlacesShown(const QVector<const LobbyRowsModel::Row *> &shown, bool sorted)
{
    QVector<int> places;
    if (!sorted)
        return places;
    places.resize(shown.size());
    for (int i = 0; i < shown.size(); ++i)
        places[shown.at(i)->arrival] = i;
    return places;
}

bool SameRow(const LobbyRowsModel::Row *a, const LobbyRowsModel::Row *b)
{
    return a->key == b->key && a->occurrence == b->occurrence && a->print == b->print;
}
}

qint64 LobbyRowsModel::TextKey(const QString &text)
{
    // Below every id the server gives.
    return -1 - qint64(qHash(text));
}

LobbyRowsModel::Prepared::Prepared(QVector<Row> rows) : m_rows(std::move(rows))
{
    // A key listed again counts its occurrences in the order received.
    m_place.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        row.arrival = i;
        row.occurrence = 0;
        while (m_place.contains(Of(row)))
            ++row.occurrence;
        m_hasRepeatedKeys = m_hasRepeatedKeys || row.occurrence > 0;
        m_place.insert(Of(row), i);
        row.print = Print(row);
    }
    // The rows never change from here on: these stay valid in every copy.
    m_inOrder.reserve(m_rows.size());
    for (const Row &row : qAsConst(m_rows))
        m_inOrder.append(&row);
}

LobbyRowsModel::LobbyRowsModel(const QVector<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns.mid(0, MaxColumns)), m_sortColumn(-1), m_sortOrder(Qt::AscendingOrder)
{
}

bool LobbyRowsModel::Less(const Row *left, const Row *right) const
{
    if (m_sortColumn >= 0 && m_sortColumn < m_columns.size()) {
        const int c = m_sortColumn;
        int order = 0;
        if (m_columns.at(c).sortKind == ByNumber) {
            const qint64 a = left->numbers[size_t(c)];
            const qint64 b = right->numbers[size_t(c)];
            order = a < b ? -1 : a > b ? 1 : 0;
        } else {
            const QString &a = left->texts[size_t(c)];
            const QString &b = right->texts[size_t(c)];
            order = a < b ? -1 : b < a ? 1 : 0;
        }
        if (order != 0)
            return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    return left->arrival < right->arrival;
}

QVector<const LobbyRowsModel::Row *> LobbyRowsModel::Ordered(const Prepared &rows) const
{
    if (m_sortColumn < 0)
        return rows.InOrder();
    QVector<const Row *> shown = rows.InOrder();
    std::sort(shown.begin(), shown.end(), [this](const Row *a, const Row *b) { return Less(a, b); });
    return shown;
}

void LobbyRowsModel::Adopt(const Prepared &rows)
{
    Prepared before = m_rows;
    m_rows = rows;
    // Ten thousand rows take a while to free; nothing here looks at them
    // again, and their texts are shared through atomic counts.
    if (before.Rows().size() > 256 && !before.Rows().isSharedWith(m_rows.Rows()))
        QThreadPool::globalInstance()->start([before = std::move(before)]() mutable { before = Prepared(); });
}

void LobbyRowsModel::SetRows(const Prepared &rows)
{
    QVector<const Row *> shown = Ordered(rows);

    // The common refresh: the same rows in the same order.
    bool sameKeys = shown.size() == m_shown.size();
    for (int r = 0; sameKeys && r < shown.size(); ++r)
        sameKeys = shown.at(r)->key == m_shown.at(r)->key && shown.at(r)->occurrence == m_shown.at(r)->occurrence;
    if (sameKeys) {
        int first = -1;
        int last = -1;
        for (int r = 0; r < shown.size(); ++r) {
            if (!SameRow(m_shown.at(r), shown.at(r))) {
                if (first < 0)
                    first = r;
                last = r;
            }
        }
        m_shown = std::move(shown);
        Adopt(rows);
        ReportChanged(first, last);
        return;
    }
    if (!MergeInOrder(rows, shown))
        Relayout(rows, std::move(shown));
}

bool LobbyRowsModel::MergeInOrder(const Prepared &rows, const QVector<const Row *> &shown)
{
    const QVector<int> placeShown = PlacesShown(shown, m_sortColumn >= 0);
    auto freshPlace = [&](const Row *row) {
        const int arrival = rows.PlaceOf(Of(*row));
        return arrival < 0 || placeShown.isEmpty() ? arrival : placeShown.at(arrival);
    };
    // The rows that stay must keep their order among themselves.
    QVector<char> oldStays(m_shown.size(), 0);
    QVector<char> freshStays(shown.size(), 0);
    int previous = -1;
    for (int r = 0; r < m_shown.size(); ++r) {
        const int place = freshPlace(m_shown.at(r));
        if (place < 0)
            continue;
        if (place < previous)
            return false;
        previous = place;
        oldStays[r] = 1;
        freshStays[place] = 1;
    }
    // Rows no longer listed go, a run at a time from the last one up.
    for (int r = m_shown.size() - 1; r >= 0; --r) {
        if (oldStays.at(r))
            continue;
        int first = r;
        while (first > 0 && !oldStays.at(first - 1))
            --first;
        beginRemoveRows(QModelIndex(), first, r);
        m_shown.remove(first, r - first + 1);
        endRemoveRows();
        r = first;
    }
    // Then the rows are walked together with the list: the rows that stay
    // are updated, the list's new rows come in runs. Both lists are kept
    // until the walk is done, the rows shown pointing into either.
    int changedFirst = -1;
    int changedLast = -1;
    int r = 0;
    for (int i = 0; i < shown.size();) {
        if (freshStays.at(i)) {
            if (!SameRow(m_shown.at(r), shown.at(i))) {
                if (changedFirst < 0)
                    changedFirst = r;
                changedLast = r;
            }
            m_shown[r] = shown.at(i);
            ++r;
            ++i;
            continue;
        }
        int end = i;
        while (end < shown.size() && !freshStays.at(end))
            ++end;
        beginInsertRows(QModelIndex(), r, r + end - i - 1);
        m_shown.insert(r, end - i, nullptr);
        for (int k = i; k < end; ++k)
            m_shown[r + k - i] = shown.at(k);
        endInsertRows();
        r += end - i;
        i = end;
    }
    Adopt(rows);
    ReportChanged(changedFirst, changedLast);
    return true;
}

void LobbyRowsModel::Relayout(const Prepared &rows, QVector<const Row *> shown)
{
    emit layoutAboutToBeChanged();
    const QVector<int> placeShown = PlacesShown(shown, m_sortColumn >= 0);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        int row = rows.PlaceOf(Of(*m_shown.at(index.row())));
        if (row >= 0 && !placeShown.isEmpty())
            row = placeShown.at(row);
        to.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    m_shown = std::move(shown);
    Adopt(rows);
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

void LobbyRowsModel::ReportChanged(int first, int last)
{
    // One report for the whole span: a view repaints only what it shows.
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, m_columns.size() - 1));
}

int LobbyRowsModel::RowOf(qint64 key) const
{
    for (int r = 0; r < m_shown.size(); ++r) {
        if (m_shown.at(r)->key == key && m_shown.at(r)->occurrence == 0)
            return r;
    }
    return -1;
}

qint64 LobbyRowsModel::KeyAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row)->key : 0;
}

void LobbyRowsModel::sort(int column, Qt::SortOrder order)
{
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column < m_columns.size() ? column : -1;
    m_sortOrder = order;
    Relayout(m_rows, Ordered(m_rows));
}

int LobbyRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

int LobbyRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant LobbyRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return QVariant();
    const Row &row = *m_shown.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() >= m_columns.size())
            return QVariant();
        // A figure is written out only when a view asks for it.
        if (m_columns.at(index.column()).showsNumber)
            return QString::number(row.numbers[size_t(index.column())]);
        return row.texts[size_t(index.column())];
    case Qt::UserRole:
        return index.column() == 0 ? row.value : QVariant();
    }
    return QVariant();
}

QVariant LobbyRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_columns.at(section).caption;
    case Qt::TextAlignmentRole:
        return int(m_columns.at(section).headerAlignment);
    }
    return QVariant();
}
