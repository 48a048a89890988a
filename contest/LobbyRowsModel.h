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
        // Under Qt::UserRole in the first column.
        QVariant value;
        std::array<QString, MaxColumns> texts;
        // The sort figure of each ByNumber column, by column.
        std::array<qint64, MaxColumns> numbers{};

        bool SameCells(const Row &other) const
        {
            return texts == other.texts && numbers == other.numbers && value == other.value;
        }
    };

    struct KeyOfRow
    {
        qint64 key;
        int occurrence;
        bool operator==(const KeyOfRow &other) const { return key == other.key && occurrence == other.occurrence; }
    };

    // The key of a row known only by a text.
    static qint64 TextKey(const QString &text);

    explicit LobbyRowsModel(const QVector<Column> &columns, QObject *parent = nullptr);

    // Makes the rows those of the list, in place.
    void SetRows(QVector<Row> rows);
    void Clear() { SetRows(QVector<Row>()); }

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
    struct Entry
    {
        Row row;
        // The place in the list received.
        int arrival = 0;
    };

    bool Less(const Entry &left, const Entry &right) const;
    void Order(QVector<Entry> &entries) const;
    // Puts the entries in place of the rows when the rows that stay keep
    // their order: removals, insertions and changed cells only.
    bool MergeInOrder(QVector<Entry> &entries, const QHash<KeyOfRow, int> &freshPlace);
    // Any other change: one new layout, the persistent indexes following
    // their keys.
    void Relayout(QVector<Entry> &entries, const QHash<KeyOfRow, int> &freshPlace);
    void ReportChanged(int first, int last);

    QVector<Column> m_columns;
    QVector<Entry> m_entries;
    int m_sortColumn;
    Qt::SortOrder m_sortOrder;
    bool m_hasRepeatedKeys = false;
};

uint qHash(const LobbyRowsModel::KeyOfRow &key, uint seed = 0);

#endif
