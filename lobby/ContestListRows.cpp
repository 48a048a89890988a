/*
 * Turns a tournament list into row sets that stay unchanged, and derives newer sets by copying.
 * Make builds a set from the list alone: RowOf fills what stays fixed, and Restated adds status
 * and count. Reread replaces the rows whose status or count moved; Updated carries old wordings
 * over and adds the player's marks. Each set holds its rows twice, m_made without marks and
 * m_shown with them, and later steps start from m_made so that a mark is not taken for a status.
 * Reread drops the marks, so Updated has to follow it.
 */
#include "ContestListRows.h"

#include "ContestRowOrder.h"
#include "ContestRowStyle.h"
#include "ContestStatus.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{
const char *const StatusOpen = "2";

LobbyRowsModel::Column Column(const char *caption, LobbyRowsModel::SortKind kind, bool showsNumber = false)
{
    LobbyRowsModel::Column column;
    // The captions of the lobby's form.
    column.caption = QCoreApplication::translate("GameLobbyWindow", caption);
    column.sortKind = kind;
    column.showsNumber = showsNumber;
    return column;
}
}

QVector<LobbyRowsModel::Column> ContestListRows::Columns(bool isSng)
{
    // "5/9" before "10/9": registered, then capacity, as a person reads it.
    if (isSng)
        return {Column("比赛项目", LobbyRowsModel::ByText), Column("总奖金", LobbyRowsModel::ByNumber),
                Column("参赛金", LobbyRowsModel::ByText), Column("状态", LobbyRowsModel::ByText),
                Column("参赛人数", LobbyRowsModel::ByNumber)};
    return {Column("日期", LobbyRowsModel::ByNumber), Column("比赛项目", LobbyRowsModel::ByText),
            Column("参赛金", LobbyRowsModel::ByText), Column("状态", LobbyRowsModel::ByText),
            Column("参赛人数", LobbyRowsModel::ByNumber, true)};
}

LobbyRowsModel::Row ContestListRows::RowOf(const Contest &contest, bool isSng)
{
    LobbyRowsModel::Row row;
    row.key = contest.GetContestId();
    row.value = contest.GetContestId();
    qint64 flags = 0;
    if (isSng) {
        row.texts = {contest.GetContestName(), contest.GetTotalPrize(), contest.GetRegisterFee(), QString(), QString(),
                     QString()};
        row.numbers[PrizeColumn] = contest.GetTotalPrizeNum();
    } else {
        const QString start = contest.GetStartTime();
        const ContestRowStyle style = ContestRowStyle::For(contest);
        if (style.bold)
            flags |= BoldFlag;
        // The 32-bit colour goes above the eight low bits left for flags: 0xFF112233 becomes
        // 0xFF11223300, which fits the 64-bit fact.
        flags |= qint64(style.colour.rgba()) << ColourShift;
        row.texts = {start, contest.GetContestName(), contest.GetRegisterFee(), QString(), QString(), QString()};
        // Has to be set before Restated runs, which makes the date key from it.
        row.numbers[StartCell] = ContestRowOrder::StartTimeKey(start);
    }
    // In the order of enum Fact; the zeros for status code and count are filled in by Restated.
    row.facts = {0, contest.GetContestType().toInt(), contest.GetCapacity(), contest.GetGameCapacity(), flags, 0};
    return Restated(row, contest, isSng);
}

LobbyRowsModel::Row ContestListRows::Restated(LobbyRowsModel::Row row, const Contest &contest, bool isSng)
{
    const QString statusText = contest.GetContestStatus();
    const ContestStatus status = ContestStatus::Parse(statusText);
    const int code = status.code.toInt();
    const int count = contest.GetRegisterCount();
    // Only the two status flags are worked out again; the colour and the bold flag came with RowOf
    // and stay.
    qint64 flags = row.facts[FlagsFact] & ~(OpenFlag | NoWordingFlag);
    if (!status.hasWording)
        flags |= NoWordingFlag;
    if (status.code == QLatin1String(StatusOpen))
        flags |= OpenFlag;
    row.texts[StatusColumn] = status.wording;
    // The raw text is kept for Reread, which compares it to see whether the status moved.
    row.texts[StatusTextCell] = statusText;
    if (isSng) {
        const int capacity = int(row.facts[CapacityFact]);
        // The sort figure holds the count in its upper 32 bits: 5/9 gives 23622320137 and 10/9
        // gives 45097156617, so 5 sorts below 10, which the texts would not do. Flipping the
        // capacity's top bit keeps negative capacities below positive ones.
        row.texts[CountColumn] = QStringLiteral("%1/%2").arg(count).arg(capacity);
        // Registered first, then capacity, each in its order.
        row.numbers[CountColumn] = qint64(count) * (qint64(1) << 32) + qint64(quint32(capacity) ^ 0x80000000u);
    } else {
        row.numbers[DateColumn] = ContestRowOrder::MttDateKey(code, row.numbers[StartCell]);
        row.numbers[CountColumn] = count;
    }
    row.facts[StatusCodeFact] = code;
    row.facts[FlagsFact] = flags;
    row.facts[CountFact] = count;
    return row;
}

// The raw status text and the open flag stay those of the new row. The date key is made again
// because it takes the status code, which is now the earlier one.
LobbyRowsModel::Row ContestListRows::Carrying(LobbyRowsModel::Row row, const LobbyRowsModel::Row &before, bool isSng)
{
    row.texts[StatusColumn] = before.texts[StatusColumn];
    row.facts[StatusCodeFact] = before.facts[StatusCodeFact];
    if (!isSng)
        row.numbers[DateColumn] = ContestRowOrder::MttDateKey(int(before.facts[StatusCodeFact]), row.numbers[StartCell]);
    return row;
}

ContestListRows::Ptr ContestListRows::Make(const ContestListPtr &list, bool isSng)
{
    boost::shared_ptr<ContestListRows> rows(new ContestListRows);
    rows->m_list = list;
    rows->m_isSng = isSng;
    if (!list)
        return rows;
    // The last entry of an id makes its row.
    QHash<int, int> lastEntries;
    lastEntries.reserve(list->size());
    for (int i = 0; i < list->size(); ++i) {
        const Contest *contest = list->at(i).get();
        if (!contest)
            continue;
        const int id = contest->GetContestId();
        const auto last = lastEntries.constFind(id);
        // For an id at entries 0, 3 and 5 this keeps 0 as the first entry while lastEntries ends
        // at 5; the contains check stops entry 3 from replacing 0.
        if (last != lastEntries.constEnd() && !rows->m_firstEntries.contains(id))
            rows->m_firstEntries.insert(id, last.value());
        lastEntries.insert(id, i);
    }
    QVector<LobbyRowsModel::Row> made;
    made.reserve(lastEntries.size());
    rows->m_entries.reserve(lastEntries.size());
    for (int i = 0; i < list->size(); ++i) {
        const Contest *contest = list->at(i).get();
        // Nulls and earlier duplicates are skipped, so m_entries gets one entry per row, in step
        // with made.
        if (!contest || lastEntries.value(contest->GetContestId()) != i)
            continue;
        made.append(RowOf(*contest, isSng));
        if (made.constLast().facts[FlagsFact] & NoWordingFlag)
            rows->m_withoutWording.append(made.size() - 1);
        rows->m_entries.append(i);
    }
    rows->m_made = LobbyRowsModel::Prepared(std::move(made), LobbyRowsModel::SortKindsOf(Columns(isSng)));
    rows->m_shown = rows->m_made;
    return rows;
}

boost::shared_ptr<const ContestPrepared> ContestListRows::Prepare(const ContestListPtr &list, bool isSng)
{
    return Make(list, isSng);
}

ContestListRows::Ptr ContestListRows::Of(const ContestListPtr &list, bool isSng,
                                         const boost::shared_ptr<const ContestPrepared> &prepared, const Ptr &kept)
{
    // A null pointer or another kind of object gives null here and falls through. IsFor compares
    // the list pointer, not the contents, so a list changed in place still matches its kept rows.
    const Ptr ready = boost::dynamic_pointer_cast<const ContestListRows>(prepared);
    if (ready && ready->IsFor(list, isSng))
        return ready;
    if (kept && kept->IsFor(list, isSng))
        return kept;
    return Make(list, isSng);
}

const LobbyRowsModel::Row *ContestListRows::MadeRowOf(int contestId) const
{
    const int place = m_made.PlaceOf(LobbyRowsModel::KeyOfRow{contestId, 0});
    return place < 0 ? nullptr : &m_made.At(place);
}

ContestListRows::Ptr ContestListRows::Reread(const Ptr &rows, const QVector<int> &contestIds)
{
    if (!rows || !rows->m_list)
        return rows;
    QVector<LobbyRowsModel::Row> remade;
    for (const int id : contestIds) {
        const LobbyRowsModel::Row *row = rows->MadeRowOf(id);
        if (!row)
            continue;
        // The row's arrival indexes m_entries and leads to the record the row was made from, the
        // last of its id.
        const Contest &contest = *rows->m_list->at(rows->m_entries.at(row->arrival));
        if (contest.GetRegisterCount() == row->facts[CountFact]
            && contest.GetContestStatus() == row->texts[StatusTextCell])
            continue;
        const LobbyRowsModel::Row fresh = Restated(*row, contest, rows->m_isSng);
        remade.append(fresh.facts[FlagsFact] & NoWordingFlag ? Carrying(fresh, *row, rows->m_isSng) : fresh);
    }
    if (remade.isEmpty())
        return rows;
    boost::shared_ptr<ContestListRows> reread(new ContestListRows(*rows));
    reread->m_made = rows->m_made.Replacing(remade);
    // The marks are made again on the rows read again.
    reread->m_shown = reread->m_made;
    reread->m_marked.clear();
    return reread;
}

ContestListRows::Ptr ContestListRows::Updated(const Ptr &rows, const Ptr &earlier, const QVector<int> &myContestIds)
{
    if (!rows || !rows->m_list)
        return rows;
    const bool isSng = rows->m_isSng;
    const ContestList &list = *rows->m_list;
    QVector<LobbyRowsModel::Row> remade;
    // Rows new to the list have no wording to keep.
    if (earlier && earlier != rows) {
        // MadeRowOf reads the earlier rows without marks, so a carried wording is a real status
        // and not "joined".
        for (const int place : rows->m_withoutWording) {
            const LobbyRowsModel::Row &row = rows->m_made.At(place);
            if (const LobbyRowsModel::Row *before = earlier->MadeRowOf(int(row.key)))
                remade.append(Carrying(row, *before, isSng));
        }
    }
    const LobbyRowsModel::Prepared made = remade.isEmpty() ? rows->m_made : rows->m_made.Replacing(remade);

    QVector<int> marked;
    if (!isSng) {
        for (const int id : myContestIds) {
            const int place = made.PlaceOf(LobbyRowsModel::KeyOfRow{id, 0});
            // The open flag speaks for the row's own status, so a row that merely carries an old
            // code 2 is not marked.
            if (place >= 0 && (made.At(place).facts[FlagsFact] & OpenFlag))
                marked.append(id);
        }
        // Sorted and without repeats, so that the comparison with m_marked ignores how the ids
        // came in: 9, 4, 9 and 4, 9 both give 4, 9.
        std::sort(marked.begin(), marked.end());
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    }
    if (remade.isEmpty() && marked == rows->m_marked)
        return rows;

    boost::shared_ptr<ContestListRows> updated(new ContestListRows(*rows));
    updated->m_made = made;
    updated->m_marked = marked;
    QVector<LobbyRowsModel::Row> joined;
    for (const int id : qAsConst(marked)) {
        // Each mark is put on a copy of the unmarked row, so a tournament that left the player's
        // ids loses its mark by not being handled here.
        LobbyRowsModel::Row row = made.At(made.PlaceOf(LobbyRowsModel::KeyOfRow{id, 0}));
        row.texts[StatusColumn] = QCoreApplication::translate("GameLobbyWindow", "joined");
        row.facts[FlagsFact] |= JoinedFlag;
        joined.append(row);
    }
    updated->m_shown = joined.isEmpty() ? made : made.Replacing(joined);
    return updated;
}

ContestPtr ContestListRows::RecordOf(int contestId) const
{
    if (!m_list)
        return ContestPtr();
    // For a repeated id this gives the first entry although the row shows the last; other ids are
    // found through their row.
    int entry = m_firstEntries.value(contestId, -1);
    if (entry < 0) {
        const int place = m_made.PlaceOf(LobbyRowsModel::KeyOfRow{contestId, 0});
        entry = place < 0 ? -1 : m_entries.at(place);
    }
    return entry >= 0 && entry < m_list->size() ? m_list->at(entry) : ContestPtr();
}

QRgb ContestListRows::ColourOf(const LobbyRowsModel::Row &row)
{
    // The shift drops the flag bits and the cast keeps 32 bits: 0xFF11223306 gives back
    // 0xFF112233.
    return QRgb(quint64(row.facts[FlagsFact]) >> ColourShift);
}
