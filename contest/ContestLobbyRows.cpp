/*
 * Turns a tournament record into the columns and rows shown by the lobby's four lists. Columns and
 * rows are matched by position: entry i of a row's texts and numbers belongs to column i, so
 * neither can be reordered alone. Prepare builds the player and table rows when a record is read,
 * and PreparedOf hands them out later, building them on the spot if the record carries none. No
 * state is kept between calls.
 */
#include "ContestLobbyRows.h"

#include <QCoreApplication>
#include <limits>

namespace
{
// Whether a cell shows its row's text or its number. For a column shown AsNumber the row builders
// below give no text, or an empty one.
enum Shown { AsText, AsNumber };

LobbyRowsModel::Column Column(const char *caption, LobbyRowsModel::SortKind kind, Shown shown = AsText,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    LobbyRowsModel::Column column;
    column.showsNumber = shown == AsNumber;
    // The captions of the form, in its own translation context.
    column.caption = QCoreApplication::translate("ContestLobbyWindowClass", caption);
    column.sortKind = kind;
    column.headerAlignment = alignment;
    return column;
}

QString Number(qint64 value)
{
    return QString::number(value);
}
}

QVector<LobbyRowsModel::Column> ContestLobbyRows::PlayerColumns()
{
    // Chips are shown as the server wrote them but sorted by the figure ChipFigure reads from
    // them, hence a text column with a numeric sort.
    return {Column("玩家", LobbyRowsModel::ByText), Column("筹码", LobbyRowsModel::ByNumber),
            Column("排名", LobbyRowsModel::ByNumber, AsNumber)};
}

QVector<LobbyRowsModel::Column> ContestLobbyRows::TableColumns()
{
    return {Column("牌桌", LobbyRowsModel::ByNumber, AsNumber), Column("人数", LobbyRowsModel::ByNumber, AsNumber),
            Column("最多筹码", LobbyRowsModel::ByNumber, AsNumber),
            Column("最少筹码", LobbyRowsModel::ByNumber, AsNumber)};
}

QVector<LobbyRowsModel::Column> ContestLobbyRows::SatelliteColumns()
{
    // The lobby window hides column 1 and sets the widths of columns 0 and 2 by index, so a new
    // order here must be followed there.
    return {Column("ID", LobbyRowsModel::ByNumber, AsNumber), Column("日期", LobbyRowsModel::ByText),
            Column("游戏", LobbyRowsModel::ByText),      Column("参赛金", LobbyRowsModel::ByText),
            Column("状态", LobbyRowsModel::ByText),      Column("报名人数", LobbyRowsModel::ByNumber)};
}

QVector<LobbyRowsModel::Column> ContestLobbyRows::TablePlayerColumns()
{
    return {Column("玩家", LobbyRowsModel::ByText, AsText, Qt::AlignCenter),
            Column("筹码", LobbyRowsModel::ByNumber, AsNumber, Qt::AlignCenter)};
}

qint64 ContestLobbyRows::ChipFigure(const QString &text)
{
    qint64 figure = 0;
    bool negative = false;
    bool digits = false;
    // Characters other than digits and the minus are skipped, so "1,500" gives 1500. A minus
    // counts only before the first digit: "-1,500" gives -1500.
    for (const QChar c : text) {
        if (c == QLatin1Char('-') && !digits) {
            negative = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            // A figure too long for 64 bits sorts as the largest.
            if (figure > (std::numeric_limits<qint64>::max() - 9) / 10)
                return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
            // Cannot overflow: the largest figure let through is 922337203685477579, which with a
            // 9 appended becomes 9223372036854775799, still below the limit of
            // 9223372036854775807.
            figure = figure * 10 + (c.unicode() - '0');
        }
    }
    return negative ? -figure : figure;
}

QVector<LobbyRowsModel::Row> ContestLobbyRows::PlayerRows(const ContestPlayerList &players)
{
    QVector<LobbyRowsModel::Row> rows;
    rows.reserve(players.size());
    for (const ContestPlayer &player : players) {
        LobbyRowsModel::Row row;
        // Players without an id are keyed by their nick, as they would otherwise all share the key
        // 0.
        row.key = player.GetPlayerId() != 0 ? player.GetPlayerId() : LobbyRowsModel::TextKey(player.GetUserNick());
        row.value = player.GetUserNick();
        row.texts = {player.GetUserNick(), player.GetChipCount()};
        // The 0 only fills the place of the nick column, which sorts by text.
        row.numbers = {0, ChipFigure(player.GetChipCount()), player.GetRank()};
        rows.append(std::move(row));
    }
    return rows;
}

QVector<LobbyRowsModel::Row> ContestLobbyRows::TableRows(const ContestTableInfoList &tables)
{
    QVector<LobbyRowsModel::Row> rows;
    rows.reserve(tables.size());
    for (const ContestTableInfo &table : tables) {
        LobbyRowsModel::Row row;
        row.key = table.GetTableId();
        row.value = table.GetTableId();
        // No texts are given, because all four columns show their numbers.
        row.numbers = {table.GetTableId(), table.GetPlayerCount(), table.GetMaxChipCount(), table.GetMinChipCount()};
        rows.append(std::move(row));
    }
    return rows;
}

QVector<LobbyRowsModel::Row> ContestLobbyRows::SatelliteRows(const ContestList &satellites)
{
    QVector<LobbyRowsModel::Row> rows;
    rows.reserve(satellites.size());
    for (const ContestPtr &satellite : satellites) {
        if (!satellite)
            continue;
        LobbyRowsModel::Row row;
        row.key = satellite->GetContestId();
        row.value = satellite->GetContestId();
        // The second part is the one shown: "2:Running" gives "Running", and a status without a
        // colon gives an empty cell.
        const QStringList status = satellite->GetContestStatus().split(QLatin1Char(':'));
        row.texts = {QString(),
                     satellite->GetStartTime(),
                     satellite->GetContestName(),
                     satellite->GetRegisterFee(),
                     status.size() > 1 ? status.at(1) : QString(),
                     Number(satellite->GetRegisterCount()) + QLatin1Char('/') + Number(satellite->GetCapacity())};
        // The last column sorts by the registered count alone, so 9/100 comes before 10/20, which
        // a text sort would reverse.
        row.numbers = {satellite->GetContestId(), 0, 0, 0, 0, satellite->GetRegisterCount()};
        rows.append(std::move(row));
    }
    return rows;
}

QVector<LobbyRowsModel::Row> ContestLobbyRows::TablePlayerRows(const QList<boost::shared_ptr<Player>> &players)
{
    QVector<LobbyRowsModel::Row> rows;
    rows.reserve(players.size());
    for (const PlayerPtr &player : players) {
        if (!player)
            continue;
        LobbyRowsModel::Row row;
        row.key = player->GetPlayerId();
        row.value = player->GetPlayerId();
        row.texts = {player->GetUserNick()};
        row.numbers = {0, player->GetBalance()};
        rows.append(std::move(row));
    }
    return rows;
}

boost::shared_ptr<const ContestPrepared> ContestLobbyRows::Prepare(const Contest &record)
{
    // A list absent from the record leaves its member as default-constructed.
    boost::shared_ptr<Prepared> prepared(new Prepared);
    // The names are ranked only once the player sorts by them, and then from
    // the list before.
    if (const ContestPlayerListPtr players = record.GetRegisters())
        prepared->players = LobbyRowsModel::Prepared(PlayerRows(*players));
    if (const ContestTableInfoListPtr tables = record.GetTables())
        prepared->tables = LobbyRowsModel::Prepared(TableRows(*tables));
    return prepared;
}

boost::shared_ptr<const ContestLobbyRows::Prepared> ContestLobbyRows::PreparedOf(const Contest &record)
{
    // The cast gives null both when the record carries nothing and when it carries another kind of
    // ContestPrepared. Either way the rows are then built on the calling thread, and this method
    // does not store them in the record.
    const boost::shared_ptr<const Prepared> ready = boost::dynamic_pointer_cast<const Prepared>(record.GetPrepared());
    return ready ? ready : boost::static_pointer_cast<const Prepared>(Prepare(record));
}
