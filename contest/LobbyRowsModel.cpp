#include "LobbyRowsModel.h"

#include "NaturalTextOrder.h"
#include "PoolRelease.h"

#include <QCollatorSortKey>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <vector>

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
    for (const qint64 fact : row.facts)
        print = Mix(print, quint64(fact));
    return print;
}

quint64 NextLayout()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
}

// The rows as made stay where they were put, and so do the rows made again
// since (a batch at a time): the rows in order point into both.
struct LobbyRowsModel::Prepared::Data
{
    QVector<Row> made;
    QVector<QVector<Row>> remade;
    // Of each batch, the rows still in use; of each place, the batch of its
    // row (-1: the row as made).
    QVector<int> liveRows;
    QVector<int> batchOf;
    QVector<const Row *> inOrder;
    QVector<qint64> keys;
    QVector<quint64> prints;
    std::array<QVector<qint64>, MaxColumns> sortValues;
    // Each ranked text column: the places of the rows as made, by their
    // texts, and the ranks of those texts; or, for a list ranked as another
    // was, that list's.
    std::array<QVector<int>, MaxColumns> textOrder;
    std::array<QVector<qint64>, MaxColumns> madeRanks;
    boost::shared_ptr<const Data> rankedAs;
    quint32 ranked = 0;
    QHash<KeyOfRow, int> place;
    quint64 layout = 0;

    // The batches let go of leave their places, once they are many.
    void DropEmptyBatches()
    {
        const int kept = int(std::count_if(liveRows.constBegin(), liveRows.constEnd(), [](int n) { return n > 0; }));
        if (remade.size() < 64 || kept * 2 > remade.size())
            return;
        QVector<int> renumbered(remade.size(), -1);
        QVector<QVector<Row>> batches;
        QVector<int> live;
        for (int b = 0; b < remade.size(); ++b) {
            if (liveRows.at(b) == 0)
                continue;
            renumbered[b] = batches.size();
            batches.append(remade.at(b));
            live.append(liveRows.at(b));
        }
        for (int &batch : batchOf)
            batch = batch < 0 ? -1 : renumbered.at(batch);
        remade = batches;
        liveRows = live;
    }

    // The texts of a column ranked in the order a person reads them, equal
    // texts of one rank: even ranks, so that a text made again later can
    // fall between two of them.
    void Rank(int column)
    {
        const int n = made.size();
        std::vector<QCollatorSortKey> keysOfTexts;
        keysOfTexts.reserve(size_t(n));
        for (const Row &row : made)
            keysOfTexts.push_back(NaturalTextOrder::Key(row.texts[size_t(column)]));
        QVector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keysOfTexts[size_t(a)].compare(keysOfTexts[size_t(b)]);
            return c != 0 ? c < 0 : a < b;
        });
        QVector<qint64> ranks(n);
        qint64 rank = 0;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && keysOfTexts[size_t(order.at(k - 1))].compare(keysOfTexts[size_t(order.at(k))]) != 0)
                rank += 2;
            ranks[order.at(k)] = rank;
        }
        textOrder[size_t(column)] = order;
        madeRanks[size_t(column)] = ranks;
        sortValues[size_t(column)] = ranks;
        ranked |= 1u << column;
    }

    // The rank of a text among those of the column as made: theirs when it
    // is one of them, else the odd rank between the two it falls between.
    qint64 RankOf(int column, const QString &text) const
    {
        if (rankedAs)
            return rankedAs->RankOf(column, text);
        const QVector<int> &order = textOrder[size_t(column)];
        const QVector<qint64> &ranks = madeRanks[size_t(column)];
        const auto at = std::lower_bound(order.constBegin(), order.constEnd(), text, [&](int place, const QString &t) {
            return NaturalTextOrder::Compare(made.at(place).texts[size_t(column)], t) < 0;
        });
        if (at == order.constEnd())
            return order.isEmpty() ? -1 : ranks.at(order.constLast()) + 1;
        const qint64 rank = ranks.at(*at);
        return NaturalTextOrder::Compare(made.at(*at).texts[size_t(column)], text) == 0 ? rank : rank - 1;
    }
};

LobbyRowsModel::Prepared::Prepared()
{
    static const boost::shared_ptr<const Data> empty(new Data);
    d = empty;
}

LobbyRowsModel::Prepared::Prepared(QVector<Row> rows, const QVector<SortKind> &kinds)
{
    boost::shared_ptr<Data> data(new Data);
    data->made = std::move(rows);
    const int n = data->made.size();
    // A key listed again counts its occurrences in the order received.
    data->place.reserve(n);
    data->keys.reserve(n);
    data->prints.reserve(n);
    for (int i = 0; i < n; ++i) {
        Row &row = data->made[i];
        row.arrival = i;
        row.occurrence = 0;
        while (data->place.contains(Of(row)))
            ++row.occurrence;
        data->place.insert(Of(row), i);
        row.print = Print(row);
        data->keys.append(row.key);
        data->prints.append(row.print);
    }
    // The rows never change from here on: these stay valid in every copy.
    data->inOrder.reserve(n);
    for (const Row &row : qAsConst(data->made))
        data->inOrder.append(&row);
    for (int c = 0; c < MaxColumns; ++c) {
        if (c < kinds.size() && kinds.at(c) == ByText) {
            data->Rank(c);
            continue;
        }
        QVector<qint64> values;
        values.reserve(n);
        for (const Row &row : qAsConst(data->made))
            values.append(row.numbers[size_t(c)]);
        data->sortValues[size_t(c)] = values;
    }
    data->layout = NextLayout();
    d = data;
}

LobbyRowsModel::Prepared LobbyRowsModel::Prepared::Replacing(QVector<Row> rows) const
{
    // Of two rows of one key, the later counts.
    QVector<Row> batch;
    batch.reserve(rows.size());
    QSet<int> places;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const int place = d->place.value(Of(*row), -1);
        if (place < 0 || places.contains(place))
            continue;
        places.insert(place);
        row->arrival = place;
        row->print = Print(*row);
        batch.append(std::move(*row));
    }
    if (batch.isEmpty())
        return *this;
    boost::shared_ptr<Data> data(new Data(*d));
    if (data->batchOf.isEmpty())
        data->batchOf.fill(-1, Size());
    // The rows replaced leave their batches; the rows still in use of a
    // batch mostly replaced move to the new one, so that no batch is kept
    // for a few rows, and a batch none of whose rows is in use is let go.
    const int next = data->remade.size();
    QVector<int> left;
    for (const Row &row : qAsConst(batch)) {
        const int former = data->batchOf.at(row.arrival);
        data->batchOf[row.arrival] = next;
        if (former >= 0 && --data->liveRows[former] >= 0 && !left.contains(former))
            left.append(former);
    }
    for (const int former : qAsConst(left)) {
        if (data->liveRows.at(former) * 2 < data->remade.at(former).size()) {
            for (const Row &row : data->remade.at(former)) {
                if (data->batchOf.at(row.arrival) == former) {
                    batch.append(row);
                    data->batchOf[row.arrival] = next;
                }
            }
            data->liveRows[former] = 0;
        }
        if (data->liveRows.at(former) == 0)
            data->remade[former] = QVector<Row>();
    }
    data->remade.append(batch);
    data->liveRows.append(batch.size());
    data->DropEmptyBatches();
    // A text made again is mostly the one it replaces, or one of a few
    // (a status): each new text is ranked once.
    std::array<QHash<QString, qint64>, MaxColumns> ranks;
    for (const Row &row : data->remade.constLast()) {
        const int place = row.arrival;
        const Row &replaced = *d->inOrder.at(place);
        data->inOrder[place] = &row;
        data->prints[place] = row.print;
        for (int c = 0; c < MaxColumns; ++c) {
            qint64 &value = data->sortValues[size_t(c)][place];
            const QString &text = row.texts[size_t(c)];
            if (!(data->ranked & (1u << c)))
                value = row.numbers[size_t(c)];
            else if (text != replaced.texts[size_t(c)])
                value = ranks[size_t(c)].contains(text) ? ranks[size_t(c)].value(text)
                                                       : *ranks[size_t(c)].insert(text, d->RankOf(c, text));
        }
    }
    Prepared replaced;
    replaced.d = data;
    return replaced;
}

LobbyRowsModel::Prepared LobbyRowsModel::Prepared::Ranked(const QVector<SortKind> &kinds) const
{
    QVector<Row> rows;
    rows.reserve(Size());
    for (const Row *row : d->inOrder)
        rows.append(*row);
    Prepared ranked(std::move(rows), kinds);
    boost::const_pointer_cast<Data>(ranked.d)->layout = d->layout;
    return ranked;
}

LobbyRowsModel::Prepared LobbyRowsModel::Prepared::RankedAs(const Prepared &other) const
{
    if (!other.d->ranked)
        return *this;
    const bool sameLayout = HasLayoutOf(other);
    boost::shared_ptr<Data> data(new Data(*d));
    // The ranks go back to the list that ranked its own.
    data->rankedAs = other.d->rankedAs ? other.d->rankedAs : other.d;
    data->ranked = other.d->ranked;
    // Texts are mostly those of the same row in the other list.
    std::array<QHash<QString, qint64>, MaxColumns> ranks;
    for (int c = 0; c < MaxColumns; ++c) {
        if (!(data->ranked & (1u << c)))
            continue;
        QVector<qint64> &values = data->sortValues[size_t(c)];
        // Rows whose texts fall between two ranked ones sort by their texts
        // among themselves: when they are many, the list is ranked anew.
        int between = 0;
        for (int place = 0; place < Size(); ++place) {
            const QString &text = At(place).texts[size_t(c)];
            const int otherPlace = sameLayout ? place : other.PlaceOf(KeyAt(place));
            if (otherPlace >= 0 && text == other.At(otherPlace).texts[size_t(c)]) {
                values[place] = other.SortValue(c, otherPlace);
            } else {
                const auto known = ranks[size_t(c)].constFind(text);
                values[place] = known != ranks[size_t(c)].constEnd()
                    ? known.value()
                    : *ranks[size_t(c)].insert(text, data->RankOf(c, text));
            }
            if ((values.at(place) & 1) && ++between * 4 > Size())
                return *this;
        }
    }
    Prepared ranked;
    ranked.d = data;
    return ranked;
}

int LobbyRowsModel::Prepared::Size() const
{
    return d->inOrder.size();
}

const LobbyRowsModel::Row &LobbyRowsModel::Prepared::At(int arrival) const
{
    return *d->inOrder.at(arrival);
}

const QVector<const LobbyRowsModel::Row *> &LobbyRowsModel::Prepared::InOrder() const
{
    return d->inOrder;
}

int LobbyRowsModel::Prepared::PlaceOf(const KeyOfRow &key) const
{
    return d->place.value(key, -1);
}

bool LobbyRowsModel::Prepared::IsRanked(int column) const
{
    return column >= 0 && column < MaxColumns && (d->ranked & (1u << column));
}

qint64 LobbyRowsModel::Prepared::SortValue(int column, int arrival) const
{
    return d->sortValues[size_t(column)].at(arrival);
}

quint64 LobbyRowsModel::Prepared::PrintAt(int arrival) const
{
    return d->prints.at(arrival);
}

LobbyRowsModel::KeyOfRow LobbyRowsModel::Prepared::KeyAt(int arrival) const
{
    return Of(At(arrival));
}

bool LobbyRowsModel::Prepared::HasLayoutOf(const Prepared &other) const
{
    // The same keys in the same order count their occurrences alike.
    return d->layout == other.d->layout || d->keys == other.d->keys;
}

qint64 LobbyRowsModel::TextKey(const QString &text)
{
    // Below every id the server gives.
    return -1 - qint64(qHash(text));
}

namespace
{
// Whether one row of a list stands before another in a sort by a column;
// rows the column cannot tell apart stand in the order received.
class RowOrder
{
public:
    RowOrder(const LobbyRowsModel::Prepared &rows, int column, Qt::SortOrder order)
        : m_rows(rows), m_column(column), m_ascending(order == Qt::AscendingOrder), m_ranked(rows.IsRanked(column))
    {
    }

    bool operator()(int a, int b) const
    {
        if (m_column < 0)
            return a < b;
        return Before(m_rows.SortValue(m_column, a), a, m_rows.SortValue(m_column, b), b);
    }

    bool Before(qint64 x, int a, qint64 y, int b) const
    {
        if (x != y)
            return m_ascending ? x < y : x > y;
        // Two texts made again between the same two texts of the list.
        if (m_ranked && (x & 1)) {
            const int c = NaturalTextOrder::Compare(m_rows.At(a).texts[size_t(m_column)],
                                                    m_rows.At(b).texts[size_t(m_column)]);
            if (c != 0)
                return m_ascending ? c < 0 : c > 0;
        }
        return a < b;
    }

private:
    const LobbyRowsModel::Prepared &m_rows;
    int m_column;
    bool m_ascending;
    bool m_ranked;
};
}

LobbyRowsModel::LobbyRowsModel(const QVector<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns.mid(0, MaxColumns)), m_sortColumn(-1), m_sortOrder(Qt::AscendingOrder)
{
}

QVector<LobbyRowsModel::SortKind> LobbyRowsModel::SortKindsOf(const QVector<Column> &columns)
{
    QVector<SortKind> kinds;
    for (const Column &column : columns)
        kinds.append(column.sortKind);
    return kinds;
}

LobbyRowsModel::Prepared LobbyRowsModel::Fitted(const Prepared &rows) const
{
    if (m_sortColumn < 0 || m_columns.at(m_sortColumn).sortKind != ByText || rows.IsRanked(m_sortColumn))
        return rows;
    // A list ranked once is ranked anew at the next refresh only for the
    // texts that changed.
    const Prepared ranked = rows.RankedAs(m_rows);
    return ranked.IsRanked(m_sortColumn) ? ranked : rows.Ranked(SortKinds());
}

QVector<int> LobbyRowsModel::Ordered(const Prepared &rows) const
{
    QVector<int> ordered(rows.Size());
    std::iota(ordered.begin(), ordered.end(), 0);
    if (m_sortColumn < 0)
        return ordered;
    // Sorted over a compact copy of what the column sorts by: thousands of
    // rows are sorted here.
    struct Entry
    {
        qint64 value;
        int place;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(rows.Size()));
    for (int a = 0; a < rows.Size(); ++a)
        entries.push_back({rows.SortValue(m_sortColumn, a), a});
    const RowOrder order(rows, m_sortColumn, m_sortOrder);
    std::sort(entries.begin(), entries.end(),
              [&order](const Entry &x, const Entry &y) { return order.Before(x.value, x.place, y.value, y.place); });
    for (size_t i = 0; i < entries.size(); ++i)
        ordered[int(i)] = entries[i].place;
    return ordered;
}

QVector<int> LobbyRowsModel::Filtered(const Prepared &rows, const QVector<int> &ordered) const
{
    if (!m_filter)
        return ordered;
    QVector<int> shown;
    shown.reserve(ordered.size());
    for (const int place : ordered) {
        if (m_filter(rows.At(place)))
            shown.append(place);
    }
    return shown;
}

bool LobbyRowsModel::Reordered(const Prepared &rows, QVector<int> *ordered, QVector<int> *shown) const
{
    if (m_sortColumn < 0 || !rows.HasLayoutOf(m_rows))
        return false;
    // The rows whose cells changed; the others keep their order among
    // themselves, whatever their ranks now.
    const int n = rows.Size();
    QVector<char> changed(n, 0);
    std::vector<int> moved;
    for (int a = 0; a < n; ++a) {
        if (rows.PrintAt(a) == m_rows.PrintAt(a))
            continue;
        if (int(moved.size()) >= qMax(64, n / 8))
            return false;
        changed[a] = 1;
        moved.push_back(a);
    }
    const RowOrder order(rows, m_sortColumn, m_sortOrder);
    std::sort(moved.begin(), moved.end(), order);
    auto merged = [&](const QVector<int> &now, bool filtered) {
        QVector<int> staying;
        staying.reserve(now.size());
        for (const int place : now) {
            if (!changed.at(place))
                staying.append(place);
        }
        std::vector<int> coming;
        for (const int place : moved) {
            if (!filtered || !m_filter || m_filter(rows.At(place)))
                coming.push_back(place);
        }
        QVector<int> result(staying.size() + int(coming.size()));
        std::merge(staying.constBegin(), staying.constEnd(), coming.begin(), coming.end(), result.begin(), order);
        return result;
    };
    *ordered = merged(m_ordered, false);
    *shown = m_filter ? merged(m_shown, true) : *ordered;
    return true;
}

void LobbyRowsModel::Adopt(const Prepared &rows)
{
    Prepared before = m_rows;
    m_rows = rows;
    // Ten thousand rows take a while to free; nothing here looks at them
    // again, and their texts are shared through atomic counts.
    if (before.Size() > 256 && !before.IsSameAs(m_rows))
        ReleaseOnPool(std::move(before));
}

void LobbyRowsModel::SetRows(const Prepared &given)
{
    if (given.IsSameAs(m_rows))
        return;
    const Prepared rows = Fitted(given);
    QVector<int> ordered;
    QVector<int> shown;
    if (!Reordered(rows, &ordered, &shown)) {
        ordered = Ordered(rows);
        shown = Filtered(rows, ordered);
    }
    Show(rows, std::move(ordered), std::move(shown));
}

void LobbyRowsModel::SetFilter(const std::function<bool(const Row &)> &accepts)
{
    m_filter = accepts;
    Refilter();
}

void LobbyRowsModel::Refilter()
{
    Show(m_rows, m_ordered, Filtered(m_rows, m_ordered));
}

void LobbyRowsModel::Show(const Prepared &rows, QVector<int> ordered, QVector<int> shown)
{
    m_ordered = std::move(ordered);
    const bool sameLayout = rows.HasLayoutOf(m_rows);
    // The common refresh: the same rows in the same order.
    bool sameKeys = shown.size() == m_shown.size();
    if (sameKeys && sameLayout) {
        sameKeys = shown == m_shown;
    } else {
        for (int r = 0; sameKeys && r < shown.size(); ++r)
            sameKeys = rows.KeyAt(shown.at(r)) == m_rows.KeyAt(m_shown.at(r));
    }
    if (sameKeys) {
        int first = -1;
        int last = -1;
        for (int r = 0; r < shown.size(); ++r) {
            if (rows.PrintAt(shown.at(r)) != m_rows.PrintAt(m_shown.at(r))) {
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
    QVector<int> rowsAgain = RowsAgain(rows, shown);
    if (!MergeInOrder(rows, shown, rowsAgain))
        Relayout(rows, shown, rowsAgain);
}

QVector<int> LobbyRowsModel::RowsAgain(const Prepared &rows, const QVector<int> &shown) const
{
    // The row to be shown of each place of the new list, -1 for none.
    QVector<int> rowOfPlace(rows.Size(), -1);
    for (int i = 0; i < shown.size(); ++i)
        rowOfPlace[shown.at(i)] = i;
    const bool sameLayout = rows.HasLayoutOf(m_rows);
    QVector<int> again(m_shown.size(), -1);
    for (int r = 0; r < m_shown.size(); ++r) {
        const int before = m_shown.at(r);
        const int place = sameLayout ? before : rows.PlaceOf(m_rows.KeyAt(before));
        again[r] = place < 0 ? -1 : rowOfPlace.at(place);
    }
    return again;
}

bool LobbyRowsModel::MergeInOrder(const Prepared &rows, const QVector<int> &shown, QVector<int> &stayAt)
{
    // The rows that stay must keep their order among themselves.
    QVector<char> freshStays(shown.size(), 0);
    int previous = -1;
    for (const int place : qAsConst(stayAt)) {
        if (place < 0)
            continue;
        if (place < previous)
            return false;
        previous = place;
        freshStays[place] = 1;
    }
    // Rows no longer shown go, a run at a time from the last one up.
    for (int r = m_shown.size() - 1; r >= 0; --r) {
        if (stayAt.at(r) >= 0)
            continue;
        int first = r;
        while (first > 0 && stayAt.at(first - 1) < 0)
            --first;
        beginRemoveRows(QModelIndex(), first, r);
        m_shown.remove(first, r - first + 1);
        stayAt.remove(first, r - first + 1);
        endRemoveRows();
        r = first;
    }
    // The rows that stay are now those of the new list, their changed cells
    // reported once all rows are in place; then the new rows come in runs.
    int changedFirst = -1;
    int changedLast = -1;
    for (int r = 0; r < m_shown.size(); ++r) {
        const int place = stayAt.at(r);
        if (rows.PrintAt(shown.at(place)) != m_rows.PrintAt(m_shown.at(r))) {
            if (changedFirst < 0)
                changedFirst = place;
            changedLast = place;
        }
        m_shown[r] = shown.at(place);
    }
    Adopt(rows);
    int r = 0;
    for (int i = 0; i < shown.size();) {
        if (freshStays.at(i)) {
            ++r;
            ++i;
            continue;
        }
        int end = i;
        while (end < shown.size() && !freshStays.at(end))
            ++end;
        beginInsertRows(QModelIndex(), r, r + end - i - 1);
        m_shown.insert(r, end - i, 0);
        for (int k = i; k < end; ++k)
            m_shown[r + k - i] = shown.at(k);
        endInsertRows();
        r += end - i;
        i = end;
    }
    ReportChanged(changedFirst, changedLast);
    return true;
}

void LobbyRowsModel::Relayout(const Prepared &rows, const QVector<int> &shown, const QVector<int> &rowsAgain)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int row = rowsAgain.at(index.row());
        to.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    m_shown = shown;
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
    const int place = m_rows.PlaceOf(KeyOfRow{key, 0});
    return place < 0 ? -1 : m_shown.indexOf(place);
}

qint64 LobbyRowsModel::KeyAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_rows.At(m_shown.at(row)).key : 0;
}

const LobbyRowsModel::Row *LobbyRowsModel::RowAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? &m_rows.At(m_shown.at(row)) : nullptr;
}

void LobbyRowsModel::sort(int column, Qt::SortOrder order)
{
    column = column >= 0 && column < m_columns.size() ? column : -1;
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    const Prepared rows = Fitted(m_rows);
    m_ordered = Ordered(rows);
    const QVector<int> shown = Filtered(rows, m_ordered);
    Relayout(rows, shown, RowsAgain(rows, shown));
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
    const Row *row = index.isValid() ? RowAt(index.row()) : nullptr;
    if (!row)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() >= m_columns.size())
            return QVariant();
        // A figure is written out only when a view asks for it.
        if (m_columns.at(index.column()).showsNumber)
            return QString::number(row->numbers[size_t(index.column())]);
        return row->texts[size_t(index.column())];
    case Qt::UserRole:
        return index.column() == 0 ? row->value : QVariant();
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
