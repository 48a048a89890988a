#ifndef LOBBYROWSMODEL_H
#define LOBBYROWSMODEL_H

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

// The rows of one list of the tournament lobby (players, tables, satellites,
// the players at a table), each known by a key. Every new list the server
// sends changes the rows in place: rows still listed stay (with their
// selection and the view's scroll position), only those whose cells changed
// are reported, rows no longer listed go and new ones come. Rows stand in
// the order of the list received until the player sorts by a column; that
// sort then holds for every later list, rows of equal keys in the order
// received.
class LobbyRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // How a column sorts: by its text code unit by code unit, or by the
    // number given with the cell.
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
        std::array<QString, MaxColumns> texts;
        // The sort figure of each ByNumber column, by column.
        std::array<qint64, MaxColumns> numbers{};
        // A 64-bit hash of the cells above: rows of the same key and print
        // show the same.
        quint64 print = 0;
    };

    struct KeyOfRow
    {
        qint64 key;
        int occurrence;
        bool operator==(const KeyOfRow &other) const { return key == other.key && occurrence == other.occurrence; }
    };

    // A list made ready to be shown, on any thread: its rows in the order
    // received, their occurrences counted, their prints taken and each
    // row's place by key. Shared, never changed once made.
    class Prepared
    {
    public:
        Prepared() = default;
        explicit Prepared(QVector<Row> rows);

        const QVector<Row> &Rows() const { return m_rows; }
        // The rows in the order received, made here so that a list shown in
        // that order costs its view no copy.
        const QVector<const Row *> &InOrder() const { return m_inOrder; }
        // The place of a row of that key in the list received, or -1.
        int PlaceOf(const KeyOfRow &key) const { return m_place.value(key, -1); }
        bool HasRepeatedKeys() const { return m_hasRepeatedKeys; }

    private:
        QVector<Row> m_rows;
        QVector<const Row *> m_inOrder;
        QHash<KeyOfRow, int> m_place;
        bool m_hasRepeatedKeys = false;
    };

    // The key of a row known only by a text.
    static qint64 TextKey(const QString &text);

    explicit LobbyRowsModel(const QVector<Column> &columns, QObject *parent = nullptr);

    // Makes the rows those of the list, in place.
    void SetRows(QVector<Row> rows) { SetRows(Prepared(std::move(rows))); }
    // The same for a list made ready elsewhere: what is left here is
    // comparing keys and prints, and telling the views what changed. The
    // rows no longer shown are freed on the thread pool.
    void SetRows(const Prepared &rows);
    void Clear() { SetRows(Prepared()); }

    // The row of that key, or -1.
    int RowOf(qint64 key) const;
    // The key of a row; 0 for none.
    qint64 KeyAt(int row) const;
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column -1 gives back the order received.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool Less(const Row *left, const Row *right) const;
    // The rows of the list in the order shown: that received, or the
    // player's sort.
    QVector<const Row *> Ordered(const Prepared &rows) const;
    // Puts the rows in place of those shown when the rows that stay keep
    // their order: removals, insertions and changed cells only.
    bool MergeInOrder(const Prepared &rows, const QVector<const Row *> &shown);
    // Any other change: one new layout, the persistent indexes following
    // their keys.
    void Relayout(const Prepared &rows, QVector<const Row *> shown);
    void ReportChanged(int first, int last);
    // Keeps the list, letting go of the one shown before off this thread.
    void Adopt(const Prepared &rows);

    QVector<Column> m_columns;
    // The rows shown point into this list.
    Prepared m_rows;
    QVector<const Row *> m_shown;
    int m_sortColumn;
    Qt::SortOrder m_sortOrder;
};

uint qHash(const LobbyRowsModel::KeyOfRow &key, uint seed = 0);

#endif
