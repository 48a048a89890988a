#ifndef LOBBYROWSMODEL_H
#define LOBBYROWSMODEL_H

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <boost/shared_ptr.hpp>
#include <functional>

// The rows of one list of a lobby (the tournament lobby's players, tables,
// satellites and players at a table; the game lobby's tournaments), each
// known by a key. Every new list changes the rows in place: rows still
// listed stay (with their selection and the view's scroll position), only
// those whose cells changed are reported, rows no longer listed go and new
// ones come. Rows stand in the order of the list received until a column
// sorts them; that sort then holds for every later list, rows of equal cells
// in the order received. Texts sort as a person reads them. A filter may keep
// rows out of view.
class LobbyRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // How a column sorts: by its text as a person reads it, or by the number
    // given with the cell.
    enum SortKind { ByText, ByNumber };

    struct Column
    {
        QString caption;
        SortKind sortKind = ByText;
        // The cell shows its figure rather than a text.
        bool showsNumber = false;
        Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    static const int MaxColumns = 6;
    static const int MaxFacts = 6;

    // A row's cells live in the row itself: a list of ten thousand rows is
    // built and compared at every refresh.
    struct Row
    {
        // Told apart from the other rows by this; a key listed twice gets
        // a count of its own for the second.
        qint64 key = 0;
        int occurrence = 0;
        // The place in the list received.
        int arrival = 0;
        // Under Qt::UserRole in the first column.
        QVariant value;
        // Texts and figures past the columns are not shown.
        std::array<QString, MaxColumns> texts;
        // The sort figure of each ByNumber column, by column.
        std::array<qint64, MaxColumns> numbers{};
        // What the list's owner keeps of a row besides its cells: what its
        // filter and its looks go by.
        std::array<qint64, MaxFacts> facts{};
        // A 64-bit hash of everything above but the place: rows of the same
        // key and print are the same.
        quint64 print = 0;
    };

    struct KeyOfRow
    {
        qint64 key;
        int occurrence;
        bool operator==(const KeyOfRow &other) const { return key == other.key && occurrence == other.occurrence; }
    };

    // A list made ready to be shown, on any thread: its rows in the order
    // received, their occurrences counted, their prints taken, each row's
    // place by key, and the rank of every row's text in each text column.
    // Shared, never changed once made.
    class Prepared
    {
    public:
        Prepared();
        // kinds: how each column sorts; the text columns among them are
        // ranked here (a column not named sorts by its numbers).
        explicit Prepared(QVector<Row> rows, const QVector<SortKind> &kinds = QVector<SortKind>());

        // The same list with some of its rows made again (rows of keys it
        // holds; others are dropped): the rest is shared, not copied, and
        // keeps its ranks.
        Prepared Replacing(QVector<Row> rows) const;
        // The same rows ranked by these kinds.
        Prepared Ranked(const QVector<SortKind> &kinds) const;
        // The same rows in the ranks of other, a list of the same columns: a
        // text other holds in the row of the same key keeps its rank, the
        // others are ranked among other's; unranked when other is, or when
        // more than a quarter of a column's texts fall between other's.
        Prepared RankedAs(const Prepared &other) const;

        int Size() const;
        // The row at that place of the list received.
        const Row &At(int arrival) const;
        // The rows in the order received.
        const QVector<const Row *> &InOrder() const;
        // The place of a row of that key in the list received, or -1.
        int PlaceOf(const KeyOfRow &key) const;
        bool IsRanked(int column) const;
        // What a column sorts the row at that place by: its number, or for a
        // ranked text the text's rank, even for a text of the list as made
        // and odd for a text made again that falls between two of them.
        qint64 SortValue(int column, int arrival) const;
        quint64 PrintAt(int arrival) const;
        KeyOfRow KeyAt(int arrival) const;
        // Both hold the same keys at the same places (one made from the
        // other, or lists of the same keys).
        bool HasLayoutOf(const Prepared &other) const;
        bool IsSameAs(const Prepared &other) const { return d == other.d; }

    private:
        struct Data;
        boost::shared_ptr<const Data> d;
    };

    // The key of a row known only by a text.
    static qint64 TextKey(const QString &text);

    explicit LobbyRowsModel(const QVector<Column> &columns, QObject *parent = nullptr);

    static QVector<SortKind> SortKindsOf(const QVector<Column> &columns);
    QVector<SortKind> SortKinds() const { return SortKindsOf(m_columns); }

    // Makes the rows those of the list, in place.
    void SetRows(QVector<Row> rows) { SetRows(Prepared(std::move(rows), SortKinds())); }
    // The same for a list made ready elsewhere: what is left here is
    // comparing keys and prints, and telling the views what changed. The
    // rows no longer shown are freed on the thread pool.
    void SetRows(const Prepared &rows);
    void Clear() { SetRows(Prepared()); }

    // Which rows are shown; every row without one. Refilter applies it
    // again after what it goes by changed.
    void SetFilter(const std::function<bool(const Row &)> &accepts);
    void Refilter();

    // The row of that key, or -1.
    int RowOf(qint64 key) const;
    // The key of a row; 0 for none.
    qint64 KeyAt(int row) const;
    // The row shown at that place, or null.
    const Row *RowAt(int row) const;
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column -1 gives back the order received.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The rows ranked as the sort needs them.
    Prepared Fitted(const Prepared &rows) const;
    // Every row of the list in the order shown: that received, or the sort.
    QVector<int> Ordered(const Prepared &rows) const;
    // The order shown of a list of the same layout as the one shown, from
    // the order now when few rows changed: false when it is to be sorted
    // anew.
    bool Reordered(const Prepared &rows, QVector<int> *ordered, QVector<int> *shown) const;
    QVector<int> Filtered(const Prepared &rows, const QVector<int> &ordered) const;
    // Shows those rows of the list in that order: the cells changed, rows
    // gone and come when the rows that stay keep their order, else one new
    // layout, the persistent indexes following their keys.
    void Show(const Prepared &rows, QVector<int> ordered, QVector<int> shown);
    // Of each row shown now, its row among those to be shown, or -1.
    QVector<int> RowsAgain(const Prepared &rows, const QVector<int> &shown) const;
    // Uses up stayAt (the rows again) when it merges; leaves it be when not.
    bool MergeInOrder(const Prepared &rows, const QVector<int> &shown, QVector<int> &stayAt);
    void Relayout(const Prepared &rows, const QVector<int> &shown, const QVector<int> &rowsAgain);
    void ReportChanged(int first, int last);
    // Keeps the list, letting go of the one shown before off this thread.
    void Adopt(const Prepared &rows);

    QVector<Column> m_columns;
    // The rows shown are places in this list.
    Prepared m_rows;
    // Every row in the order shown, and those of them the filter lets
    // through.
    QVector<int> m_ordered;
    QVector<int> m_shown;
    std::function<bool(const Row &)> m_filter;
    int m_sortColumn;
    Qt::SortOrder m_sortOrder;
};

uint qHash(const LobbyRowsModel::KeyOfRow &key, uint seed = 0);

#endif
