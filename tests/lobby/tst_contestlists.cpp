// The rules of the tournament lists, without widgets: the rows made of a
// list and brought up to date, the filters, the sort order, the row style
// and the information lines.
#include "ContestInfoLines.h"
#include "ContestListRows.h"
#include "ContestRowFilter.h"
#include "ContestRowOrder.h"
#include "ContestRowStyle.h"
#include "ContestStatus.h"

#include <QtTest>

namespace {
// Builds a tournament the way the rows read it: the status is one text of the form "code:wording",
// and the entrant count equals the id, so MakeContest(4) is expected to show a count of 4. An
// empty name becomes "contest 4", so a test can't ask for a nameless tournament through this
// helper.
ContestPtr MakeContest(int id, const QString &status = QStringLiteral("2:open"), const QString &name = QString())
{
    ContestPtr contest(new Contest);
    contest->SetContestId(id);
    contest->SetContestStatus(status);
    contest->SetContestName(name.isEmpty() ? QStringLiteral("contest %1").arg(id) : name);
    contest->SetRegisterCount(id);
    return contest;
}

// Makes a new tournament object for each id, even for a repeated one. {7, 8, 7} therefore holds
// two separate objects with id 7, which is what lets a test tell the first entry from the last.
ContestListPtr List(const QList<int> &ids)
{
    ContestListPtr list(new ContestList);
    for (int id : ids)
        list->append(MakeContest(id));
    return list;
}

// The ids of the rows, in the order of the list.
QList<int> RowIds(const ContestListRows::Ptr &rows)
{
    QList<int> ids;
    // InOrder is the order the rows were made in, before any view sorts them. The key of a row
    // carries the tournament id and is narrowed back to int for the comparison.
    for (const LobbyRowsModel::Row *row : rows->Rows().InOrder())
        ids << int(row->key);
    return ids;
}

// Finds a row by its id through the key look-up, not by position. There is no check for a missing
// id, so call it only for a tournament that has a row, and hold on to the rows pointer for as long
// as the returned reference is read.
const LobbyRowsModel::Row &RowOf(const ContestListRows::Ptr &rows, int id)
{
    return rows->Rows().At(rows->Rows().PlaceOf(LobbyRowsModel::KeyOfRow{id, 0}));
}
}

// QtTest runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot it is named after, which then runs once per table row and reads
// its values with QFETCH and QTEST.
class TestContestLists : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAList_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("in the order of the list") << QList<int>{3, 1, 2} << QList<int>{3, 1, 2};
        // The earlier entry is dropped and the later one keeps its own place: {7, 8, 7} gives 8
        // and then 7, not 7 and then 8.
        QTest::newRow("an id twice: its last entry") << QList<int>{7, 8, 7} << QList<int>{8, 7};
        QTest::newRow("empty") << QList<int>{} << QList<int>{};
    }

    void rowsOfAList()
    {
        QFETCH(QList<int>, list);
        // The second argument picks the kind of list: false for scheduled tournaments, true for
        // sit-and-go.
        const ContestListRows::Ptr rows = ContestListRows::Make(List(list), false);
        QTEST(RowIds(rows), "rows");
    }

    void rowsOfTheLastEntryAndTheFirstRecord()
    {
        const ContestPtr first = MakeContest(4, "1:old");
        const ContestPtr last = MakeContest(4, "2:new");
        // Null entries sit between the real ones and must make no row, nor stop the entries after
        // them from being read. Of the five entries, two are null and two share id 4, which leaves
        // the rows 4 and 5.
        const ContestListPtr list(new ContestList{first, ContestPtr(), last, ContestPtr(), MakeContest(5)});
        const ContestListRows::Ptr rows = ContestListRows::Make(list, true);
        QCOMPARE(RowIds(rows), (QList<int>{4, 5}));
        // The row shows the last entry; the look-up by id finds the first.
        QCOMPARE(RowOf(rows, 4).texts[ContestListRows::StatusColumn], QString("new"));
        // Comparing the pointers proves which of the two objects with id 4 is returned; comparing
        // ids could not.
        QCOMPARE(rows->RecordOf(4), first);
        QVERIFY(rows->RecordOf(5));
        QVERIFY(!rows->RecordOf(6));
        // Rows belong to a list together with its kind. The same list asked for as the other kind
        // is no match, because the count and the "joined" mark are made differently for the two.
        QVERIFY(rows->IsFor(list, true));
        QVERIFY(!rows->IsFor(list, false));
    }

    // What the GUI thread brings the rows up to date with: an increment
    // that changed tournaments in place, a status without wording after one
    // with, the player's open tournaments in the scheduled list.
    void rowsUpToDate_data()
    {
        // The expected count is text for both kinds: a scheduled row gives its plain number, a
        // sit-and-go row gives entrants and capacity, as in "4/9". The last column is the joined
        // flag, which the tree shows as italics.
        QTest::addColumn<bool>("sng");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("italic");
        QTest::newRow("nothing: the same rows") << false << "none" << "open" << "4" << false;
        QTest::newRow("an increment") << false << "in place" << "soon" << "30" << false;
        // The new status is "7", without a colon. The row keeps "open" from the rows before, yet
        // still takes the new count of 30, so the two parts of one change are treated separately.
        QTest::newRow("an increment without wording") << false << "in place, no wording" << "open" << "30" << false;
        QTest::newRow("a new list without wording") << false << "new list, no wording" << "open" << "4" << false;
        // Tournament 9 has no earlier row to take a wording from, so its status cell stays empty.
        // Its count is 9 because MakeContest sets it to the id.
        QTest::newRow("a new tournament without wording") << false << "new id, no wording" << "" << "9" << false;
        QTest::newRow("joined") << false << "joined" << "joined" << "4" << true;
        // The player is in tournament 4 here as well, but a sit-and-go row keeps its own wording
        // and gets no flag.
        QTest::newRow("joined, sit-and-go") << true << "joined" << "open" << "4/9" << false;
    }

    void rowsUpToDate()
    {
        QFETCH(bool, sng);
        QFETCH(QString, change);
        const ContestListPtr list(new ContestList{MakeContest(3), MakeContest(4)});
        // The capacity is the second half of the sit-and-go count, so tournament 4 reads "4/9".
        list->at(1)->SetCapacity(9);
        // A null pointer stands for no earlier rows: nothing can be carried over, and each wording
        // comes from the list itself.
        const ContestListRows::Ptr before = ContestListRows::Updated(ContestListRows::Make(list, sng), nullptr, {});
        ContestListRows::Ptr rows = before;
        int id = 4;
        // By default the player is in tournament 9 only. The first list doesn't have it, and where
        // a new list does, its status is "7" and not open, so this id must mark nothing in either
        // case.
        QVector<int> mine{9};
        if (change.startsWith("in place")) {
            // The change is made to the object that the list, and so the earlier rows, were built
            // from. The last check of this test relies on that: the earlier rows must hold texts
            // of their own and not read the tournament again when asked.
            list->at(1)->SetContestStatus(change.endsWith("no wording") ? "7" : "3:soon");
            list->at(1)->SetRegisterCount(30);
            // Only the tournaments the increment lists are read again.
            QCOMPARE(ContestListRows::Reread(before, {3}), before);
            // Id 5 is in the increment but not in the list. It must be passed over without keeping
            // the row of 4 from being read again.
            rows = ContestListRows::Reread(before, {4, 5});
        } else if (change.startsWith("new")) {
            // All three are new objects, so the wording of 4 can't be found in the new list and
            // has to come from the earlier rows. Its count stays 4, since only the status differs.
            const ContestListPtr fresh(new ContestList{MakeContest(3), MakeContest(4, "7"), MakeContest(9, "7")});
            fresh->at(1)->SetCapacity(9);
            rows = ContestListRows::Make(fresh, sng);
            if (change.startsWith("new id"))
                id = 9;
        } else if (change == "joined") {
            mine = {4, 8};
        }
        const ContestListRows::Ptr updated = ContestListRows::Updated(rows, before, mine);
        // The very same pointer is expected, not just equal rows, so a caller can see by comparing
        // pointers that nothing needs redrawing. The player's ids did change here, from none to 9,
        // but 9 has no row.
        if (change == "none")
            QCOMPARE(updated, before);
        const LobbyRowsModel::Row &row = RowOf(updated, id);
        QTEST(row.texts[ContestListRows::StatusColumn], "status");
        // Index 4 is the count column. A scheduled row is checked by the number it sorts by, a
        // sit-and-go row by its text, because "4/9" is not a number.
        const QString count = sng ? row.texts[4] : QString::number(row.numbers[4]);
        QTEST(count, "count");
        // The flags are bits of one integer fact, so the joined bit is masked out before it is
        // turned into a bool.
        QTEST(bool(row.facts[ContestListRows::FlagsFact] & ContestListRows::JoinedFlag), "italic");
        // What the filters read: the code kept with the wording.
        if (change.contains("no wording") && !change.startsWith("new id"))
            QCOMPARE(int(row.facts[ContestListRows::StatusCodeFact]), 2);
        // The rows before stay as they were.
        QCOMPARE(RowOf(before, 4).texts[ContestListRows::StatusColumn], QString("open"));
    }

    void marksFollowThePlayersTournaments()
    {
        const ContestListPtr list(new ContestList{MakeContest(3), MakeContest(4, "3:soon")});
        const ContestListRows::Ptr plain = ContestListRows::Make(list, false);
        // The same rows are passed as the new and as the earlier ones: the list has not changed,
        // only the player's tournaments have.
        const ContestListRows::Ptr marked = ContestListRows::Updated(plain, plain, {3, 4});
        QCOMPARE(RowOf(marked, 3).texts[ContestListRows::StatusColumn], QString("joined"));
        // Only an open one says so.
        QCOMPARE(RowOf(marked, 4).texts[ContestListRows::StatusColumn], QString("soon"));
        // Taking the mark away must bring "open" back, so writing "joined" into the status cell
        // may not lose the wording for good.
        const ContestListRows::Ptr unmarked = ContestListRows::Updated(marked, marked, {});
        QCOMPARE(RowOf(unmarked, 3).texts[ContestListRows::StatusColumn], QString("open"));
        // With nothing left to unmark, a further update hands back the rows it was given.
        QCOMPARE(ContestListRows::Updated(unmarked, unmarked, {}), unmarked);
    }

    void status_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("wording");
        QTest::addColumn<bool>("hasWording");
        QTest::newRow("code and wording") << "2:open" << "2" << "open" << true;
        // "2" and "3:" both give an empty wording, and only hasWording tells them apart. Without a
        // colon a row keeps the wording it had; with a colon and nothing behind it, the wording
        // really is empty.
        QTest::newRow("no colon") << "2" << "2" << "" << false;
        QTest::newRow("empty wording") << "3:" << "3" << "" << true;
        // Only the piece between the first and the second colon is the wording; "x" is dropped.
        QTest::newRow("more pieces") << "3:soon:x" << "3" << "soon" << true;
        QTest::newRow("empty") << "" << "" << "" << false;
    }

    void status()
    {
        QFETCH(QString, text);
        const ContestStatus status = ContestStatus::Parse(text);
        QTEST(status.code, "code");
        QTEST(status.wording, "wording");
        QTEST(status.hasWording, "hasWording");
    }

    // Codes 2 and 3 count as open, and a type filter of 0 lets every type through. A status or
    // type that is not a number reaches the filter as 0, which is neither an open status nor equal
    // to a chosen type such as 1.
    void mttFilter_data()
    {
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<int>("contestType");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("onlyMine");
        QTest::addColumn<bool>("onlyOpen");
        QTest::addColumn<int>("typeFilter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no filter") << 5 << 2 << false << false << false << 0 << true;
        QTest::newRow("open only hides 5") << 5 << 2 << false << false << true << 0 << false;
        QTest::newRow("open only shows 3") << 3 << 2 << false << false << true << 0 << true;
        QTest::newRow("open only shows 2") << 2 << 2 << false << false << true << 0 << true;
        QTest::newRow("open only hides a non-number") << 0 << 2 << false << false << true << 0 << false;
        QTest::newRow("mine hides others") << 2 << 2 << false << true << false << 0 << false;
        QTest::newRow("mine shows joined") << 2 << 2 << true << true << false << 0 << true;
        QTest::newRow("type matches") << 2 << 3 << false << false << false << 3 << true;
        QTest::newRow("type differs") << 2 << 2 << false << false << false << 3 << false;
        QTest::newRow("type not a number") << 2 << 0 << false << false << false << 1 << false;
        // The row has to pass each filter in turn: 3 is an open code, the player is in it, and its
        // type 4 equals the chosen type 4.
        QTest::newRow("all filters combine") << 3 << 4 << true << true << true << 4 << true;
    }

    void mttFilter()
    {
        QFETCH(int, statusCode);
        QFETCH(int, contestType);
        QFETCH(bool, joined);
        ContestRowFacts row;
        row.contestId = 12;
        row.statusCode = statusCode;
        row.contestType = contestType;
        ContestDisplayOptions options;
        QFETCH(bool, onlyMine);
        QFETCH(bool, onlyOpen);
        options.onlyMine = onlyMine;
        options.onlyOpen = onlyOpen;
        // Tournament 3 is in the player's ids either way, so "only mine" must look for this row's
        // id 12 and not just for a list that isn't empty.
        options.myContestIds = joined ? QVector<int>{3, 12} : QVector<int>{3};
        QFETCH(int, typeFilter);
        QTEST(ContestRowFilter::IsMttRowShown(row, options, typeFilter), "shown");
    }

    // The game capacity is a code for the seats at one table: 1 for nine, 2 for six, 3 for two,
    // and six for the unknown codes tried here. The result is 1 when the players fit one table, 2
    // when they need more, and 3 for two-seat tables.
    void sngTableType_data()
    {
        QTest::addColumn<int>("gameCapacity");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("tableType");
        QTest::newRow("nine seats, nine players") << 1 << 9 << 1;
        QTest::newRow("nine seats, ten players") << 1 << 10 << 2;
        // The seat code decides before the capacity is looked at: 100 players would need many
        // two-seat tables, but the result is 3 and not 2.
        QTest::newRow("two seats, any capacity") << 3 << 100 << 3;
        QTest::newRow("six seats, six players") << 2 << 6 << 1;
        QTest::newRow("six seats, seven players") << 2 << 7 << 2;
        QTest::newRow("unknown code counts six seats") << 7 << 6 << 1;
        // Code 0 counts as six seats, and nine players are more than six, so the result is 2. With
        // code 1 the same nine players would give 1.
        QTest::newRow("unknown code, more than six") << 0 << 9 << 2;
    }

    void sngTableType()
    {
        QFETCH(int, gameCapacity);
        QFETCH(int, capacity);
        QTEST(ContestRowFilter::SngTableType(gameCapacity, capacity), "tableType");
    }

    // Both filters use 0 for "any". The table type is not stored in the row but worked out from
    // the seat code and the capacity: code 1 with 18 players is more than nine, so it is type 2
    // and a filter of 1 hides it.
    void sngFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("gameCapacity");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("kindFilter");
        QTest::addColumn<int>("tableTypeFilter");
        QTest::addColumn<bool>("onlyOpen");
        QTest::addColumn<bool>("shown");
        QTest::newRow("default filter, normal single") << 1 << 1 << 9 << 1 << 1 << false << true;
        QTest::newRow("default filter hides multi-table") << 1 << 1 << 18 << 1 << 1 << false << false;
        QTest::newRow("default filter hides qualifying") << 2 << 1 << 9 << 1 << 1 << false << false;
        QTest::newRow("satellite filter, any table type") << 2 << 1 << 18 << 2 << 0 << false << true;
        QTest::newRow("all, one-to-one") << 3 << 3 << 2 << 0 << 3 << false << true;
        QTest::newRow("kind not a number") << 0 << 1 << 9 << 1 << 0 << false << false;
        QTest::newRow("display filter applies too") << 1 << 1 << 9 << 0 << 0 << true << false;
    }

    void sngFilter()
    {
        QFETCH(int, kind);
        QFETCH(int, gameCapacity);
        QFETCH(int, capacity);
        QFETCH(int, kindFilter);
        QFETCH(int, tableTypeFilter);
        QFETCH(bool, onlyOpen);
        ContestRowFacts row;
        // Code 5 is not open, so switching on "only open" is enough to hide a row that the kind
        // and table filters would show.
        row.statusCode = 5;
        row.contestType = kind;
        row.gameCapacityCode = gameCapacity;
        row.capacity = capacity;
        ContestDisplayOptions options;
        options.onlyOpen = onlyOpen;
        QTEST(ContestRowFilter::IsSngRowShown(row, options, SngFilter(kindFilter, tableTypeFilter)), "shown");
    }

    // "Less" means further down in a descending list. Code 2 ranks highest, then 10, then 8; among
    // the other codes the higher number ranks lower. With equal codes the later start is the
    // lesser, so a descending list begins with the tournament that starts soonest.
    void dateOrder_data()
    {
        QTest::addColumn<int>("leftCode");
        QTest::addColumn<QString>("leftStart");
        QTest::addColumn<int>("rightCode");
        QTest::addColumn<QString>("rightStart");
        QTest::addColumn<bool>("less");
        QTest::newRow("3 below 2 whatever the times") << 3 << "01-01 08:00" << 2 << "12-31 23:00" << true;
        QTest::newRow("2 above 3") << 2 << "12-31 23:00" << 3 << "01-01 08:00" << false;
        QTest::newRow("8 below 10") << 8 << "" << 10 << "" << true;
        QTest::newRow("10 above 8") << 10 << "" << 8 << "" << false;
        QTest::newRow("5 below 8") << 5 << "" << 8 << "" << true;
        QTest::newRow("higher other code is lesser") << 5 << "" << 4 << "" << true;
        QTest::newRow("lower other code is greater") << 4 << "" << 5 << "" << false;
        QTest::newRow("a non-number counts 0") << 1 << "" << 0 << "" << true;
        QTest::newRow("later start is lesser") << 2 << "05-02 20:00" << 2 << "05-02 19:30" << true;
        QTest::newRow("earlier start is greater") << 2 << "05-02 19:30" << 2 << "05-02 20:00" << false;
        QTest::newRow("month counts") << 2 << "06-01 00:00" << 2 << "05-31 23:59" << true;
        QTest::newRow("same start") << 2 << "05-02 20:00" << 2 << "05-02 20:00" << false;
        // The text has no year, so it must be read against a leap year. Otherwise 02-29 would be
        // unparsable, would rank above 02-28, and this row would turn false.
        QTest::newRow("29 February is a date") << 2 << "02-29 10:00" << 2 << "02-28 10:00" << true;
        QTest::newRow("valid below unparsable") << 2 << "05-02 20:00" << 2 << "tomorrow" << true;
        QTest::newRow("unparsable above valid") << 2 << "tomorrow" << 2 << "05-02 20:00" << false;
        // Texts that can't be read all rank the same, an empty one included, so neither is less
        // than the other.
        QTest::newRow("two unparsable are equal") << 2 << "x" << 2 << "" << false;
        QTest::newRow("impossible date is unparsable") << 2 << "13-40 20:00" << 2 << "01-01 00:00" << false;
        QTest::newRow("year in the text is unparsable") << 2 << "2026-05-02 20:00" << 2 << "01-01 00:00" << false;
        QTest::newRow("the year's last minute") << 2 << "12-31 23:59" << 2 << "01-01 00:00" << true;
        // The two ends of the range check that the sort figure doesn't overflow: the largest code
        // must still come out below the smallest.
        QTest::newRow("the highest code") << 2147483647 << "" << -2147483647 << "" << true;
        QTest::newRow("the lowest code") << -2147483647 << "12-31 23:59" << 0 << "" << false;
    }

    void dateOrder()
    {
        QFETCH(int, leftCode);
        QFETCH(QString, leftStart);
        QFETCH(int, rightCode);
        QFETCH(QString, rightStart);
        QTEST(ContestRowOrder::MttDateLess(leftCode, leftStart, rightCode, rightStart), "less");
        // Irreflexive and asymmetric: a strict order.
        QVERIFY(!ContestRowOrder::MttDateLess(leftCode, leftStart, leftCode, leftStart));
        // Sorting algorithms need this. If two rows were each less than the other, std::sort and
        // its relatives would have undefined behaviour.
        QVERIFY(!(ContestRowOrder::MttDateLess(leftCode, leftStart, rightCode, rightStart)
                  && ContestRowOrder::MttDateLess(rightCode, rightStart, leftCode, leftStart)));
        // The list sorts by one figure per row in the same order.
        const qint64 left = ContestRowOrder::MttDateKey(leftCode, ContestRowOrder::StartTimeKey(leftStart));
        const qint64 right = ContestRowOrder::MttDateKey(rightCode, ContestRowOrder::StartTimeKey(rightStart));
        // The figure and the pairwise comparison have to agree in both directions. For two equal
        // starts both comparisons are false, which forces the two figures to be equal as well.
        QTEST(left < right, "less");
        QCOMPARE(right < left, ContestRowOrder::MttDateLess(rightCode, rightStart, leftCode, leftStart));
    }

    void dateOrderSortsStrictly()
    {
        struct Row { int code; QString start; };
        QVector<Row> rows = {{3, "01-02 10:00"}, {2, "bad"}, {2, "05-01 10:00"}, {8, ""},
                             {10, "x"}, {2, "04-01 10:00"}, {4, ""}, {2, "bad too"}, {5, ""}};
        // Descending, as the list starts.
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            // The arguments are swapped to sort downwards. Negating the result instead would make
            // equal rows less than each other and break the strict order.
            return ContestRowOrder::MttDateLess(b.code, b.start, a.code, a.start);
        });
        QStringList order;
        for (const Row &row : rows)
            order << QStringLiteral("%1 %2").arg(row.code).arg(row.start);
        // "bad" and "bad too" compare equal, so the stable sort leaves them in their first order,
        // ahead of the readable starts. The entries ending in a space had an empty start text.
        QCOMPARE(order, QStringList({"2 bad", "2 bad too", "2 04-01 10:00", "2 05-01 10:00", "10 x", "8 ",
                                     "3 01-02 10:00", "4 ", "5 "}));
    }

    void rowStyle_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("hasPrize");
        QTest::addColumn<bool>("hasSub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        // The colours in order of precedence: red for a prize keyword in the name, then the prize
        // flag, then the satellite flag, and black when none of them applies.
        const QColor black(0, 0, 0), red(255, 0, 0), prize(197, 53, 53), sub(51, 120, 55);
        QTest::newRow("open and joined") << "2:open" << "Daily" << true << false << false << "joined" << false
                                         << true << false << black;
        QTest::newRow("open, not joined") << "2:open" << "Daily" << false << false << false << "open" << false
                                          << false << false << black;
        QTest::newRow("joined but not open") << "3:soon" << "Daily" << true << false << false << "soon" << false
                                             << false << false << black;
        QTest::newRow("no wording keeps the cell") << "7" << "Daily" << false << false << false << "" << true
                                                   << false << false << black;
        QTest::newRow("keyword in upper case beats the prize flag")
            << "1:x" << "Win a LAPTOP" << false << true << true << "x" << false << false << true << red;
        // The flag only colours the row. Bold is kept for a keyword in the name, so it stays false
        // here.
        QTest::newRow("prize flag") << "1:x" << "Daily" << false << true << true << "x" << false << false << false
                                    << prize;
        QTest::newRow("satellite flag") << "1:x" << "Daily" << false << false << true << "x" << false << false
                                        << false << sub;
    }

    void rowStyle()
    {
        QFETCH(QString, status);
        QFETCH(QString, name);
        QFETCH(bool, joined);
        QFETCH(bool, hasPrize);
        QFETCH(bool, hasSub);
        ContestPtr contest = MakeContest(8, status, name);
        contest->SetHasPrize(hasPrize);
        contest->SetHasSubContest(hasSub);
        const ContestListPtr list(new ContestList{contest});
        // There are no earlier rows to borrow a wording from, so a status without one shows an
        // empty text and sets its flag. A player who hasn't joined gets the unrelated id 9 rather
        // than an empty list.
        const ContestListRows::Ptr rows = ContestListRows::Updated(ContestListRows::Make(list, false), nullptr,
                                                                   joined ? QVector<int>{8} : QVector<int>{9});
        const LobbyRowsModel::Row &row = RowOf(rows, 8);
        const qint64 flags = row.facts[ContestListRows::FlagsFact];
        QTEST(row.texts[ContestListRows::StatusColumn], "text");
        QTEST(bool(flags & ContestListRows::NoWordingFlag), "keep");
        QTEST(bool(flags & ContestListRows::JoinedFlag), "italic");
        QTEST(bool(flags & ContestListRows::BoldFlag), "bold");
        // The row keeps its colour as one packed number with alpha, so it is unpacked with
        // fromRgba; the expected colours are fully opaque.
        QTEST(QColor::fromRgba(ContestListRows::ColourOf(row)), "colour");
    }

    void prizeKeywords()
    {
        const QStringList words = ContestRowStyle::PrizeKeywords();
        // The number of keywords is fixed here, so adding or removing one means changing this line
        // too.
        QCOMPARE(words.size(), 3);
        for (const QString &word : words) {
            // The keyword is found in the middle of a name and in upper case, then below as it is
            // written and on its own.
            QVERIFY(ContestRowStyle::NamesPrize("Sunday " + word.toUpper() + " cup"));
            QVERIFY(ContestRowStyle::NamesPrize(word));
        }
        // The same frame without a keyword must not match, which shows that the matches above come
        // from the keyword and not from "Sunday" or "cup".
        QVERIFY(!ContestRowStyle::NamesPrize("Sunday cup"));
    }

    // Texts and tags run in parallel, one tag per line. Only the lines that answer a double click
    // have a tag; the others, the blank spacer included, have an empty one.
    void infoLines_data()
    {
        QTest::addColumn<bool>("mtt");
        QTest::addColumn<bool>("hasSub");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("scheduled with satellites")
            << true << true
            << QStringList{"Cup", "unlimited texas holdem 100 9 person contest", "starts at 05-02 20:00",
                           "open, 12 registered", "10000 chips", "game low limit is 20 person",
                           "if not enough, will be canceled and give back the entry fee", "",
                           "double click to view game rules", "double click to goto satellite page"}
            << QStringList{"", "", "", "", "", "", "", "", "gamerule", "satellite"};
        QTest::newRow("sit-and-go: no start, minimum or refund lines")
            << false << false
            << QStringList{"Cup", "unlimited texas holdem 100 9 person contest", "open, 12 registered",
                           "10000 chips", "", "double click to view game rules"}
            << QStringList{"", "", "", "", "", "gamerule"};
    }

    void infoLines()
    {
        QFETCH(bool, mtt);
        QFETCH(bool, hasSub);
        ContestPtr contest = MakeContest(3, "2:open", "Cup");
        contest->SetGameLimit(2);
        contest->SetGameType(1);
        contest->SetRegisterFee("100");
        contest->SetGameCapacity(1);
        contest->SetStartTime("05-02 20:00");
        contest->SetRegisterCount(12);
        contest->SetPrize("10000 chips");
        // The start time and the minimum are set for both kinds, so their absence from the
        // sit-and-go lines comes from the kind and not from missing values.
        contest->SetMinCapacity(20);
        contest->SetHasSubContest(hasSub);
        QStringList texts, tags;
        for (const ContestInfoLines::Line &line : ContestInfoLines::For(*contest, mtt)) {
            texts << line.text;
            tags << line.tag;
        }
        QTEST(texts, "texts");
        QTEST(tags, "tags");
    }

    void infoLinesKeepPercentSignsOfTheServer()
    {
        ContestPtr contest = MakeContest(3, "2:50%1 off", "Cup");
        // QString::arg replaces the lowest-numbered marker it finds, including one that came in
        // with an earlier value. If the line were built by chained calls, a fee of "%2" would be
        // overwritten by the next value.
        contest->SetRegisterFee("%2");
        contest->SetRegisterCount(4);
        const QList<ContestInfoLines::Line> lines = ContestInfoLines::For(*contest, false);
        QVERIFY(lines.at(1).text.contains(" %2 "));
        // A sit-and-go has no start line, so the status line is the third one, at index 2.
        QCOMPARE(lines.at(2).text, QString("50%1 off, 4 registered"));
    }
};

// Runs with a QCoreApplication only, so no widget may be created in these tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestContestLists)
#include "tst_contestlists.moc"
