#include "LobbyRowsModel.h"

#include <QHash>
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
}

qint64 LobbyRowsModel::TextKey(const QString &text)
{
    // Below every id the server gives.
    return -1 - qint64(qHash(text));
}

LobbyRowsModel::LobbyRowsModel(const QVector<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns.mid(0, MaxColumns)), m_sortColumn(-1), m_sortOrder(Qt::AscendingOrder)
{
}

bool LobbyRowsModel::Less(const Entry &left, const Entry &right) const
{
    if (m_sortColumn >= 0 && m_sortColumn < m_columns.size()) {
        const int c = m_sortColumn;
        int order = 0;
        if (m_columns.at(c).sortKind == ByNumber) {
            const qint64 a = left.row.numbers[size_t(c)];
            const qint64 b = right.row.numbers[size_t(c)];
            order = a < b ? -1 : a > b ? 1 : 0;
        } else {
            const QString &a = left.row.texts[size_t(c)];
            const QString &b = right.row.texts[size_t(c)];
            order = a < b ? -1 : b < a ? 1 : 0;
        }
        if (order != 0)
            return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    return left.arrival < right.arrival;
}

void LobbyRowsModel::Order(QVector<Entry> &entries) const
{
    if (m_sortColumn >= 0)
        std::sort(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) { return Less(a, b); });
}

void LobbyRowsModel::SetRows(QVector<Row> rows)
{
    QVector<Entry> entries;
    entries.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        Entry entry;
        entry.row = std::move(rows[i]);
        entry.row.occurrence = 0;
        entry.arrival = i;
        entries.append(std::move(entry));
    }
    Order(entries);

    // The common refresh: the same rows in the same order. When the rows
    // shown had no key twice, neither has a list of the same keys.
    bool sameKeys = !m_hasRepeatedKeys && entries.size() == m_entries.size();
    for (int r = 0; sameKeys && r < entries.size(); ++r)
        sameKeys = entries.at(r).row.key == m_entries.at(r).row.key;
    if (sameKeys) {
        int first = -1;
        int last = -1;
        for (int r = 0; r < entries.size(); ++r) {
            Entry &old = m_entries[r];
            if (!old.row.SameCells(entries.at(r).row)) {
                if (first < 0)
                    first = r;
                last = r;
            }
            old = std::move(entries[r]);
        }
        ReportChanged(first, last);
        return;
    }

    // A key listed again counts its occurrences in the order received.
    QVector<int> byArrival(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        byArrival[entries.at(i).arrival] = i;
    QHash<KeyOfRow, int> freshPlace;
    freshPlace.reserve(entries.size());
    m_hasRepeatedKeys = false;
    for (const int i : qAsConst(byArrival)) {
        Row &row = entries[i].row;
        while (freshPlace.contains(Of(row)))
            ++row.occurrence;
        m_hasRepeatedKeys = m_hasRepeatedKeys || row.occurrence > 0;
        freshPlace.insert(Of(row), i);
    }
    if (!MergeInOrder(entries, freshPlace))
        Relayout(entries, freshPlace);
}

bool LobbyRowsModel::MergeInOrder(QVector<Entry> &entries, const QHash<KeyOfRow, int> &freshPlace)
{
    // The rows that stay must keep their order among themselves.
    QVector<char> oldStays(m_entries.size(), 0);
    QVector<char> freshStays(entries.size(), 0);
    int previous = -1;
    for (int r = 0; r < m_entries.size(); ++r) {
        const auto it = freshPlace.constFind(Of(m_entries.at(r).row));
        if (it == freshPlace.constEnd())
            continue;
        if (it.value() < previous)
            return false;
        previous = it.value();
        oldStays[r] = 1;
        freshStays[it.value()] = 1;
    }
    // Rows no longer listed go, a run at a time from the last one up.
    for (int r = m_entries.size() - 1; r >= 0; --r) {
        if (oldStays.at(r))
            continue;
        int first = r;
        while (first > 0 && !oldStays.at(first - 1))
            --first;
        beginRemoveRows(QModelIndex(), first, r);
        m_entries.remove(first, r - first + 1);
        endRemoveRows();
        r = first;
    }
    // Then the rows are walked together with the list: the rows that stay
    // are updated, the list's new rows come in runs.
    int changedFirst = -1;
    int changedLast = -1;
    int r = 0;
    for (int i = 0; i < entries.size();) {
        if (freshStays.at(i)) {
            Entry &old = m_entries[r];
            if (!old.row.SameCells(entries.at(i).row)) {
                if (changedFirst < 0)
                    changedFirst = r;
                changedLast = r;
            }
            old = std::move(entries[i]);
            ++r;
            ++i;
            continue;
        }
        int end = i;
        while (end < entries.size() && !freshStays.at(end))
            ++end;
        beginInsertRows(QModelIndex(), r, r + end - i - 1);
        for (int k = i; k < end; ++k)
            m_entries.insert(r + k - i, std::move(entries[k]));
        endInsertRows();
        r += end - i;
        i = end;
    }
    ReportChanged(changedFirst, changedLast);
    return true;
}

void LobbyRowsModel::Relayout(QVector<Entry> &entries, const QHash<KeyOfRow, int> &freshPlace)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int row = freshPlace.value(Of(m_entries.at(index.row()).row), -1);
        to.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    m_entries = std::move(entries);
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
    for (int r = 0; r < m_entries.size(); ++r) {
        if (m_entries.at(r).row.key == key && m_entries.at(r).row.occurrence == 0)
            return r;
    }
    return -1;
}

qint64 LobbyRowsModel::KeyAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).row.key : 0;
}

void LobbyRowsModel::sort(int column, Qt::SortOrder order)
{
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column < m_columns.size() ? column : -1;
    m_sortOrder = order;
    QVector<Entry> entries = m_entries;
    if (m_sortColumn >= 0)
        Order(entries);
    else
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.arrival < b.arrival; });
    QHash<KeyOfRow, int> place;
    place.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        place.insert(Of(entries.at(i).row), i);
    Relayout(entries, place);
}

int LobbyRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int LobbyRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant LobbyRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const Row &row = m_entries.at(index.row()).row;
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
