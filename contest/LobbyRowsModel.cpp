#include "LobbyRowsModel.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace
{
struct KeyOf
{
    qint64 key;
    int occurrence;
    bool operator==(const KeyOf &other) const { return key == other.key && occurrence == other.occurrence; }
};

uint qHash(const KeyOf &k, uint seed = 0)
{
    return ::qHash(k.key, seed) ^ uint(k.occurrence);
}

KeyOf Of(const LobbyRowsModel::Row &row)
{
    return KeyOf{row.key, row.occurrence};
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
    QHash<qint64, int> seen;
    seen.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        Entry entry;
        entry.row = std::move(rows[i]);
        entry.arrival = i;
        entry.row.occurrence = seen[entry.row.key]++;
        entries.append(std::move(entry));
    }
    Order(entries);

    bool sameKeys = entries.size() == m_entries.size();
    for (int r = 0; sameKeys && r < entries.size(); ++r)
        sameKeys = entries.at(r).row.SameKey(m_entries.at(r).row);
    if (sameKeys) {
        int first = -1;
        int last = -1;
        for (int r = 0; r < entries.size(); ++r) {
            Entry &old = m_entries[r];
            const Row &fresh = entries.at(r).row;
            if (!old.row.SameCells(fresh)) {
                if (first < 0)
                    first = r;
                last = r;
            }
            old = std::move(entries[r]);
        }
        ReportChanged(first, last);
        return;
    }
    if (!MergeInOrder(entries))
        Relayout(entries);
}

bool LobbyRowsModel::MergeInOrder(QVector<Entry> &entries)
{
    QHash<KeyOf, int> freshPlace;
    freshPlace.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        freshPlace.insert(Of(entries.at(i).row), i);
    // The rows that stay must keep their order among themselves.
    int previous = -1;
    QSet<KeyOf> staying;
    for (const Entry &old : qAsConst(m_entries)) {
        const auto it = freshPlace.constFind(Of(old.row));
        if (it == freshPlace.constEnd())
            continue;
        if (it.value() < previous)
            return false;
        previous = it.value();
        staying.insert(Of(old.row));
    }
    // Rows no longer listed go, a run at a time from the last one up.
    for (int r = m_entries.size() - 1; r >= 0; --r) {
        if (staying.contains(Of(m_entries.at(r).row)))
            continue;
        int first = r;
        while (first > 0 && !staying.contains(Of(m_entries.at(first - 1).row)))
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
        if (staying.contains(Of(entries.at(i).row))) {
            Entry &old = m_entries[r];
            const Row &fresh = entries.at(i).row;
            if (!old.row.SameCells(fresh)) {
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
        while (end < entries.size() && !staying.contains(Of(entries.at(end).row)))
            ++end;
        beginInsertRows(QModelIndex(), r, r + end - i - 1);
        for (int k = i; k < end; ++k)
            m_entries.insert(r + k - i, std::move(entries[k]));
        endInsertRows();
        // The rows after the new ones moved down by as many.
        if (changedFirst >= r) {
            changedFirst += end - i;
            changedLast += end - i;
        }
        r += end - i;
        i = end;
    }
    ReportChanged(changedFirst, changedLast);
    return true;
}

void LobbyRowsModel::Relayout(QVector<Entry> &entries)
{
    emit layoutAboutToBeChanged();
    QHash<KeyOf, int> freshPlace;
    freshPlace.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        freshPlace.insert(Of(entries.at(i).row), i);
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
    Relayout(entries);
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
        return index.column() < MaxColumns ? row.texts[size_t(index.column())] : QString();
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
