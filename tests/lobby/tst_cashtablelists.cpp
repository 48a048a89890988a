// The cash-table lists without a lobby window: rows built from table lists,
// the filter and its buttons, the sort order and the row chosen for opening.
#include "CashTableList.h"
#include "GameTable.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"
#include "TableFilter.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace
{
// The tests fill this by position, so the order of the fields matters: {1, 2, 4, 1, 3, 5, "x", 2,
// ""} is table 1 with limit 2, level 4, capacity 1, three players, small blind 5, name "x", chip
// depth 2 and a derived bet range.
struct TableFacts
{
    int id;
    int limit;
    int level;
    int capacity;
    int players;
    // 64 bits wide, since the sorting test uses blinds of 3000000000 and 5000000000.
    qint64 smallBlind;
    QString name;
    int chipDepth;
    QString betRange;
};

// Empty texts are filled in: table 7 with small blind 5 gets the name "t7" and the bet range
// "5/10". A table with a truly empty name or range can therefore not be made here.
GameTablePtr MakeTable(const TableFacts &s)
{
    GameTablePtr t(new GameTable);
    t->SetTableId(s.id);
    t->SetGameLimitType(s.limit);
    t->SetGameLevel(s.level);
    t->SetGameCapacity(s.capacity);
    t->SetPlayerCount(s.players);
    t->SetBetLow(s.smallBlind);
    t->SetTableName(s.name.isEmpty() ? QString("t%1").arg(s.id) : s.name);
    t->SetChipDepth(s.chipDepth);
    t->SetTableBetRange(s.betRange.isEmpty() ? QString("%1/%2").arg(s.smallBlind).arg(2 * s.smallBlind) : s.betRange);
    return t;
}

GameTableListPtr MakeList(const QList<TableFacts> &facts)
{
    GameTableListPtr list(new GameTableList);
    for (const TableFacts &s : facts)
        list->append(MakeTable(s));
    return list;
}

// Every combination of limit 1-3, level 1-4 and capacity 1-3, id = 100*limit + 10*level + capacity.
GameTableListPtr AllKinds()
{
    // 3 * 4 * 3 gives 36 tables, the row count other tests rely on. Players and blind are equal
    // throughout, so these tables differ in their kind, id and derived name alone.
    QList<TableFacts> facts;
    for (int limit = 1; limit <= 3; ++limit)
        for (int level = 1; level <= 4; ++level)
            for (int capacity = 1; capacity <= 3; ++capacity)
                facts << TableFacts{100 * limit + 10 * level + capacity, limit, level, capacity, 1, 10, QString(), 0, QString()};
    return MakeList(facts);
}

// Ids in the order the rows stand after filter and sort, so this serves tests in which the order
// counts.
QList<int> ShownIds(const GameTableSortFilterModel &rows)
{
    QList<int> ids;
    for (int r = 0; r < rows.rowCount(); ++r)
        ids << rows.index(r, 0).data(GameTableListModel::TableIdRole).toInt();
    return ids;
}

// For tests that ask which rows pass the filter and not where they stand.
QList<int> SortedShownIds(const GameTableSortFilterModel &rows)
{
    QList<int> ids = ShownIds(rows);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A list with its view and the ten Texas filter buttons, as the lobby wires them.
struct ListUnderTest
{
    // The view is declared before the list, which takes its address on construction; members go in
    // reverse order, so the list is destroyed while the view still exists. The buttons are
    // children of the view and are deleted with it.
    QTreeView view;
    CashTableList list{&view};
    QMap<QString, QPushButton *> buttons;

    ListUnderTest()
    {
        // Code 0 means any value of the group. Level has a button for it, "all"; limit and
        // capacity reach 0 when their checked button is clicked again.
        const struct
        {
            const char *name;
            TableFilter::Group group;
            int code;
        } rows[] = {{"limit", TableFilter::Limit, 1},    {"nolimit", TableFilter::Limit, 2},
                    {"prof", TableFilter::Level, 1},     {"adv", TableFilter::Level, 2},
                    {"medi", TableFilter::Level, 3},     {"begin", TableFilter::Level, 4},
                    {"all", TableFilter::Level, 0},      {"nine", TableFilter::Capacity, 1},
                    {"six", TableFilter::Capacity, 2},   {"one", TableFilter::Capacity, 3}};
        for (const auto &r : rows) {
            QPushButton *b = new QPushButton(&view);
            b->setCheckable(true);
            buttons.insert(r.name, b);
            list.AddFilterButton(b, r.group, r.code);
        }
        // Starts each test at no limit, beginner, nine seats. The "defaults" row of buttonClicks
        // expects the three matching buttons to be checked from this call, without a click.
        list.SetFilter(TableFilter(2, 4, 1));
    }
    // The names come back in alphabetical order, so expected lists must be written that way too:
    // "begin", "nine", "nolimit".
    QStringList Checked() const
    {
        QStringList names;
        for (auto it = buttons.begin(); it != buttons.end(); ++it)
            if (it.value()->isChecked())
                names << it.key();
        names.sort();
        return names;
    }
};
}

// Lets a TableFilter travel in a QVariant, which the test data columns and QFETCH need. The macro
// specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TableFilter)

class TestCashTableLists : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds;
    // the name is the sole link between the two.
    void filterAccepts_data();
    void filterAccepts();
    void buttonClicks_data();
    void buttonClicks();
    void rowsFromTableList_data();
    void rowsFromTableList();
    void nullListKeepsRows();
    void chipDepthLabel_data();
    void chipDepthLabel();
    void sorting_data();
    void sorting();
    void namesSortAsAPersonReads_data();
    void namesSortAsAPersonReads();
    void sortAndFilterSurviveRebuild();
    void chosenRow();
    void choiceSurvivesANewList_data();
    void choiceSurvivesANewList();
    void hiddenChoiceIsCleared();
};

// Filter arguments are limit, level, capacity, and the digits of an id follow the same order:
// TableFilter(2, 4, 0) leaves the capacity open and so shows 241, 242 and 243.
void TestCashTableLists::filterAccepts_data()
{
    QTest::addColumn<TableFilter>("filter");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("texas defaults: no limit, beginner, nine seats") << TableFilter(2, 4, 1) << QList<int>{241};
    QTest::newRow("omaha defaults: pot limit, beginner, nine seats") << TableFilter(3, 4, 1) << QList<int>{341};
    QTest::newRow("capacity any") << TableFilter(2, 4, 0) << QList<int>{241, 242, 243};
    QTest::newRow("level any, six seats") << TableFilter(1, 0, 2) << QList<int>{112, 122, 132, 142};
    QTest::newRow("only expert") << TableFilter(0, 1, 3) << QList<int>{113, 213, 313};
    QList<int> all;
    const GameTableListPtr kinds = AllKinds();
    for (const GameTablePtr &t : *kinds)
        all << t->GetTableId();
    std::sort(all.begin(), all.end());
    QTest::newRow("everything") << TableFilter() << all;
    // The tables have limits 1 to 3, so a filter on limit 4 hides every row instead of being taken
    // as "any".
    QTest::newRow("unknown code") << TableFilter(4, 0, 0) << QList<int>{};
}

void TestCashTableLists::filterAccepts()
{
    QFETCH(TableFilter, filter);
    QFETCH(QList<int>, shown);
    GameTableListModel model;
    model.SetTables(AllKinds());
    GameTableSortFilterModel rows;
    rows.SetTableModel(&model);
    rows.SetFilter(filter);
    QCOMPARE(SortedShownIds(rows), shown);
    // Filtering hides rows in the sort and filter model; the table model beneath still holds all
    // 36.
    QCOMPARE(model.rowCount(), 36);
}

// Each row starts from TableFilter(2, 4, 1). Clicking another button of a group replaces that
// group's code, while clicking the checked one sets the code to 0; the other groups keep theirs.
void TestCashTableLists::buttonClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<TableFilter>("filter");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("defaults") << QStringList{} << TableFilter(2, 4, 1) << QStringList{"begin", "nine", "nolimit"};
    QTest::newRow("nine again: every capacity") << QStringList{"nine"} << TableFilter(2, 4, 0)
                                                << QStringList{"begin", "nolimit"};
    QTest::newRow("six replaces nine") << QStringList{"six"} << TableFilter(2, 4, 2) << QStringList{"begin", "nolimit", "six"};
    QTest::newRow("prof while begin") << QStringList{"prof"} << TableFilter(2, 1, 1) << QStringList{"nine", "nolimit", "prof"};
    // The level goes 4, 1, 0 here. Level 0 can look two ways: after one click on "all" that button
    // is checked, but after this path, or after "all" twice, no level button is.
    QTest::newRow("prof twice: every level, no level button")
        << QStringList{"prof", "prof"} << TableFilter(2, 0, 1) << QStringList{"nine", "nolimit"};
    QTest::newRow("all") << QStringList{"all"} << TableFilter(2, 0, 1) << QStringList{"all", "nine", "nolimit"};
    QTest::newRow("all then medi") << QStringList{"all", "medi"} << TableFilter(2, 3, 1)
                                   << QStringList{"medi", "nine", "nolimit"};
    QTest::newRow("all twice") << QStringList{"all", "all"} << TableFilter(2, 0, 1) << QStringList{"nine", "nolimit"};
    QTest::newRow("limit replaces no limit") << QStringList{"limit"} << TableFilter(1, 4, 1)
                                             << QStringList{"begin", "limit", "nine"};
    QTest::newRow("no limit again: every limit") << QStringList{"nolimit"} << TableFilter(0, 4, 1)
                                                 << QStringList{"begin", "nine"};
}

// Clicks go through the real buttons, and three results have to agree: the filter value, the
// checked buttons and the visible rows.
void TestCashTableLists::buttonClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(TableFilter, filter);
    QFETCH(QStringList, checked);
    ListUnderTest t;
    t.list.Populate(AllKinds());
    for (const QString &name : clicks)
        t.buttons.value(name)->click();
    QCOMPARE(t.list.Filter(), filter);
    QCOMPARE(t.Checked(), checked);
    // The rows shown are those the filter lets through.
    GameTableListModel model;
    // A second model pair gets the filter directly, without buttons or view, as the reference. No
    // sort is set on it, so both sides are compared in id order.
    model.SetTables(AllKinds());
    GameTableSortFilterModel expected;
    expected.SetTableModel(&model);
    expected.SetFilter(filter);
    QCOMPARE(SortedShownIds(*t.list.Rows()), SortedShownIds(expected));
}

// An id of 0 stands for a null entry in the list. An empty name means that no row with id 7 is
// expected.
void TestCashTableLists::rowsFromTableList_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("modelOrder");
    QTest::addColumn<QString>("nameOf7");
    QTest::newRow("empty list clears") << QList<int>{} << QList<int>{} << QString();
    // Compared as text, "10" < "100" < "7" < "9"; by number 7 would come first. In the next row
    // "-7" leads because the minus sign sorts before digits.
    QTest::newRow("ordered by the id's decimal text") << QList<int>{9, 10, 7, 100} << QList<int>{10, 100, 7, 9} << "t7";
    QTest::newRow("duplicate id: last one wins") << QList<int>{7, 8, -7, 7} << QList<int>{-7, 7, 8} << "last";
    QTest::newRow("null entries skipped") << QList<int>{0, 7, 0} << QList<int>{7} << "t7";
}

void TestCashTableLists::rowsFromTableList()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, modelOrder);
    QFETCH(QString, nameOf7);
    GameTableListModel model;
    // Tables 1 and 2 are loaded first so that each case also shows the old rows going away;
    // without them the empty list would prove nothing.
    model.SetTables(MakeList({{1, 2, 4, 1, 5, 1, "x", 0, ""}, {2, 2, 4, 1, 5, 1, "y", 0, ""}}));
    GameTableListPtr list(new GameTableList);
    int seven = 0;
    for (int id : ids) {
        if (id == 0) {
            list->append(GameTablePtr());
            continue;
        }
        // The counter moves on ids of 7 alone. For 7, 8, -7, 7 the first 7 is named "t7" and the
        // second "last", which shows which of the two objects the model kept.
        const bool last = id == 7 && ++seven == 2;
        list->append(MakeTable({id, 2, 4, 1, 1, 1, last ? "last" : QString(), 0, QString()}));
    }
    // SetTables has to report true for each of these lists, the empty one and the one with null
    // entries included.
    QVERIFY(model.SetTables(list));
    QList<int> order;
    for (int r = 0; r < model.rowCount(); ++r)
        order << model.index(r, 0).data(GameTableListModel::TableIdRole).toInt();
    QCOMPARE(order, modelOrder);
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.TableAt(r)->GetTableId() == 7)
            QCOMPARE(model.index(r, 0).data().toString(), nameOf7);
}

// A null list pointer differs from an empty list: it leaves the 36 rows and the filtered view as
// they were, where an empty list would clear them.
void TestCashTableLists::nullListKeepsRows()
{
    ListUnderTest t;
    t.list.Populate(AllKinds());
    t.list.Populate(GameTableListPtr());
    QCOMPARE(t.list.Model()->rowCount(), 36);
    QCOMPARE(ShownIds(*t.list.Rows()), QList<int>{241});
    // A table named with markup shows the markup as text.
    t.list.Populate(MakeList({{1, 2, 4, 1, 3, 5, "<b>bold</b>", 2, "5/10"}}));
    // The table matches the default filter, so it is the one row shown. Chip depth 2 adds the
    // label to its name; columns 1 and 2 hold the player count and the bet range.
    const QModelIndex row = t.list.Rows()->index(0, 0);
    QCOMPARE(row.data().toString(), QString("<b>bold</b>(standard 40bb-100bb)"));
    QCOMPARE(row.sibling(0, 1).data().toInt(), 3);
    QCOMPARE(row.sibling(0, 2).data().toString(), QString("5/10"));
    QCOMPARE(row.data(Qt::SizeHintRole).toSize(), QSize(200, 20));
    QCOMPARE(t.list.Model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("牌桌名称"));
    QCOMPARE(t.list.Model()->columnCount(), 3);
}

// Depths 1 to 5 have a label. The values on either side, 0 and 6, and the negative one must give
// an empty label.
void TestCashTableLists::chipDepthLabel_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << "(shallow 20bb-50bb)";
    QTest::newRow("2") << 2 << "(standard 40bb-100bb)";
    QTest::newRow("3") << 3 << "(deep 100bb+)";
    QTest::newRow("4") << 4 << "(deep 100bb-500bb)";
    QTest::newRow("5") << 5 << "(deep 100bb-1000bb)";
    QTest::newRow("6") << 6 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestCashTableLists::chipDepthLabel()
{
    QFETCH(int, depth);
    QFETCH(QString, label);
    GameTableListModel model;
    model.SetTables(MakeList({{1, 2, 4, 1, 1, 1, "Ruby", depth, ""}}));
    // The label follows the name without a space, as in "Ruby(deep 100bb+)".
    QCOMPARE(model.index(0, 0).data().toString(), "Ruby" + label);
}

// Tables 1 and 4 both have five players. Table 1 stands before table 4 in both directions, so the
// tie is not reversed along with the sort order.
void TestCashTableLists::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("ids");
    // id: name, players, small blind (and its text)
    QTest::newRow("default: players, most first") << 1 << int(Qt::DescendingOrder) << QList<int>{3, 1, 4, 2};
    QTest::newRow("players ascending, equal rows by id text") << 1 << int(Qt::AscendingOrder) << QList<int>{2, 1, 4, 3};
    // Cut to a signed 32-bit number, 3000000000 would turn negative and table 3 would move to the
    // front.
    QTest::newRow("small blind, not its text, 64-bit") << 2 << int(Qt::AscendingOrder) << QList<int>{4, 2, 3, 1};
    QTest::newRow("small blind descending") << 2 << int(Qt::DescendingOrder) << QList<int>{1, 3, 2, 4};
    // Case is ignored: alpha, b, Beta, Zeta. By character code the capitals would lead and give 3,
    // 2, 1, 4.
    QTest::newRow("name as a person reads it") << 0 << int(Qt::AscendingOrder) << QList<int>{1, 4, 3, 2};
    QTest::newRow("name descending") << 0 << int(Qt::DescendingOrder) << QList<int>{2, 3, 4, 1};
}

void TestCashTableLists::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, ids);
    QTreeView view;
    CashTableList list(&view);
    list.Populate(MakeList({{1, 2, 4, 1, 5, 5000000000LL, "alpha", 0, "50亿/100亿"},
                            {2, 2, 4, 1, 1, 200, "Zeta", 0, "200/400"},
                            {3, 2, 4, 1, 9, 3000000000LL, "Beta", 0, "30亿/60亿"},
                            {4, 2, 4, 1, 5, 100, "b", 0, "100/200"}}));
    // The default row leaves the view's sorting alone, so it checks the order that CashTableList
    // sets up by itself.
    if (column != 1 || order != int(Qt::DescendingOrder))
        view.sortByColumn(column, Qt::SortOrder(order));
    QCOMPARE(ShownIds(*list.Rows()), ids);
}

// Ids are the places in the list of names, counted from 1. The numbers 100, 9, 10 must come out as
// 9, 10, 100, which is 2, 3, 1; as plain text 10 and 100 would stand before 9. The second row
// reads li, wang, zhang, where character codes would leave the order as given.
void TestCashTableLists::namesSortAsAPersonReads_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("numbers by value") << QStringList{"桌100", "桌9", "桌10"} << QList<int>{2, 3, 1};
    QTest::newRow("chinese by pinyin") << QStringList{"张", "李", "王"} << QList<int>{2, 3, 1};
}

void TestCashTableLists::namesSortAsAPersonReads()
{
    QFETCH(QStringList, names);
    QTreeView view;
    CashTableList list(&view);
    QList<TableFacts> facts;
    for (int i = 0; i < names.size(); ++i)
        facts << TableFacts{i + 1, 2, 4, 1, 1, 1, names.at(i), 0, QString()};
    list.Populate(MakeList(facts));
    view.sortByColumn(0, Qt::AscendingOrder);
    // QTEST compares with the "ids" column of the current data row directly, so that column needs
    // no QFETCH.
    QTEST(ShownIds(*list.Rows()), "ids");
    // A new list of the same names keeps their order.
    list.Populate(MakeList(facts));
    QTEST(ShownIds(*list.Rows()), "ids");
}

// Sort order and filter belong to the list and its view, not to the rows: they are set before the
// first table arrives and must still hold after two lists that share no id.
void TestCashTableLists::sortAndFilterSurviveRebuild()
{
    ListUnderTest t;
    t.view.sortByColumn(2, Qt::AscendingOrder);
    // "nine" is checked at the start, so this click opens the capacity and gives TableFilter(2, 4,
    // 0).
    t.buttons.value("nine")->click();
    t.list.Populate(MakeList({{1, 2, 4, 1, 1, 30, "", 0, ""}, {2, 2, 4, 2, 1, 10, "", 0, ""}, {3, 1, 4, 1, 1, 20, "", 0, ""}}));
    // Table 3 has limit 1 and is filtered out; tables 2 and 1 follow by small blind, 10 before 30.
    QCOMPARE(ShownIds(*t.list.Rows()), (QList<int>{2, 1}));
    t.list.Populate(MakeList({{5, 2, 4, 3, 1, 5, "", 0, ""}, {6, 2, 4, 1, 1, 1, "", 0, ""}}));
    QCOMPARE(ShownIds(*t.list.Rows()), (QList<int>{6, 5}));
    QCOMPARE(t.list.Filter(), TableFilter(2, 4, 0));
}

// Follows the choice through code, mouse and a new list. Under the default order table 12 with
// nine players is row 0 and table 11 with two is row 1.
void TestCashTableLists::chosenRow()
{
    QTreeView view;
    CashTableList list(&view);
    QSignalSpy selected(&list, &CashTableList::SignalTableSelected);
    QSignalSpy activated(&list, &CashTableList::SignalTableActivated);
    list.Populate(MakeList({{11, 2, 4, 1, 2, 1, "", 0, ""}, {12, 2, 4, 1, 9, 1, "", 0, ""}}));
    int id = -1;
    // With rows present but none chosen, CurrentTableId returns false.
    QVERIFY(!list.CurrentTableId(&id));

    view.setCurrentIndex(list.Rows()->index(1, 0));
    QVERIFY(list.CurrentTableId(&id));
    QCOMPARE(id, 11);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 11);

    // The cell's rectangle and the mouse events need a view that is laid out on screen, so the
    // test waits for the window first.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect cell = view.visualRect(list.Rows()->index(0, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A click and a double click together give one activation: choosing a row does not open it.
    QCOMPARE(activated.count(), 1);
    QVERIFY(list.CurrentTableId(&id));
    QCOMPARE(id, 12);

    // A rebuild clears the choice; nothing is selected afterwards.
    selected.clear();
    // Table 12 was chosen and is missing from this list. Table 11 remains, but the choice must not
    // pass to it.
    list.Populate(MakeList({{11, 2, 4, 1, 2, 1, "", 0, ""}}));
    QVERIFY(!list.CurrentTableId(&id));
    QCOMPARE(selected.count(), 0);
}

void TestCashTableLists::choiceSurvivesANewList_data()
{
    // A list of tables 11, 12, 13 with 2, 5, 8 players, sorted by the given
    // column; table 12 is chosen. Then a new list arrives.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("ids");
    // These two columns count the signals of the model, not the rows in them.
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    // Table 12 goes from 5 to 9 players and table 11 from 2 to 1, so 13, 12, 11 becomes 12, 13,
    // 11: the chosen row moves from the second place to the first.
    QTest::newRow("same list, figures changed in it") << "in place" << 1 << int(Qt::DescendingOrder)
                                                       << QList<int>{12, 13, 11} << 0 << 0;
    QTest::newRow("new objects, new counts") << "fresh" << 1 << int(Qt::DescendingOrder) << QList<int>{12, 13, 11}
                                             << 0 << 0;
    // The counts change as above, but the sort is by name, so no row moves.
    QTest::newRow("new counts, sorted by name") << "fresh" << 0 << int(Qt::AscendingOrder)
                                                << QList<int>{11, 12, 13} << 0 << 0;
    QTest::newRow("a table more") << "added" << 1 << int(Qt::AscendingOrder) << QList<int>{14, 11, 12, 13} << 1 << 0;
    QTest::newRow("a table less") << "removed" << 1 << int(Qt::DescendingOrder) << QList<int>{13, 12} << 0 << 1;
}

// The choice has to follow the table's id, not its row number or its object, while the rows
// beneath it are updated, moved, added or removed.
void TestCashTableLists::choiceSurvivesANewList()
{
    QFETCH(QString, change);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, ids);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QTreeView view;
    CashTableList list(&view);
    const GameTableListPtr first = MakeList({{11, 2, 4, 1, 2, 1, "", 0, ""}, {12, 2, 4, 1, 5, 1, "", 0, ""},
                                             {13, 2, 4, 1, 8, 1, "", 0, ""}});
    list.Populate(first);
    view.sortByColumn(column, Qt::SortOrder(order));
    // The row of table 12 depends on the sort column and direction, so it is looked up rather than
    // written down.
    const int row12 = ShownIds(*list.Rows()).indexOf(12);
    view.setCurrentIndex(list.Rows()->index(row12, 0));
    int id = 0;
    QVERIFY(list.CurrentTableId(&id));
    QCOMPARE(id, 12);

    // The spies are made after the first list and the choice, so their counts cover the second
    // list alone.
    QSignalSpy selected(&list, &CashTableList::SignalTableSelected);
    QSignalSpy reset(list.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy rowsIn(list.Model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy rowsOut(list.Model(), &QAbstractItemModel::rowsRemoved);
    if (change == "in place") {
        // As the session's cache updates the tables the lobby already holds.
        first->at(1)->SetPlayerCount(9);
        first->at(0)->SetPlayerCount(1);
        // The same list pointer with the same table objects comes in again. The new figures and
        // the new order must show even though no pointer has changed.
        list.Populate(first);
    } else if (change == "fresh") {
        list.Populate(MakeList({{11, 2, 4, 1, 1, 1, "", 0, ""}, {12, 2, 4, 1, 9, 1, "", 0, ""},
                                {13, 2, 4, 1, 8, 1, "", 0, ""}}));
    } else if (change == "added") {
        list.Populate(MakeList({{11, 2, 4, 1, 2, 1, "", 0, ""}, {12, 2, 4, 1, 5, 1, "", 0, ""},
                                {13, 2, 4, 1, 8, 1, "", 0, ""}, {14, 2, 4, 1, 0, 1, "", 0, ""}}));
    } else {
        list.Populate(MakeList({{12, 2, 4, 1, 5, 1, "", 0, ""}, {13, 2, 4, 1, 8, 1, "", 0, ""}}));
    }
    QCOMPARE(ShownIds(*list.Rows()), ids);
    QVERIFY(list.CurrentTableId(&id));
    QCOMPARE(id, 12);
    // The selection is kept apart from the current index in Qt, so it is checked too: one selected
    // row, and it is table 12.
    const QModelIndexList chosen = view.selectionModel()->selectedRows();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().data(GameTableListModel::TableIdRole).toInt(), 12);
    // The sort arrow in the header has to stay where the user put it.
    QCOMPARE(view.header()->sortIndicatorSection(), column);
    QCOMPARE(int(view.header()->sortIndicatorOrder()), order);
    // Rows change in place: nothing is rebuilt, nothing chosen anew.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(rowsIn.count(), inserted);
    QCOMPARE(rowsOut.count(), removed);
    QCOMPARE(selected.count(), 0);
    // Column 1 is the player count: 9 where the case changed it, otherwise still 5. This shows
    // that the kept row carries the new figures.
    QCOMPARE(list.Rows()->index(ids.indexOf(12), 1).data().toInt(), change == "in place" || change == "fresh" ? 9 : 5);
}

// Here the filter takes the chosen table away while the list of tables stays the same.
void TestCashTableLists::hiddenChoiceIsCleared()
{
    ListUnderTest t;
    t.list.Populate(MakeList({{11, 2, 4, 1, 2, 1, "", 0, ""}, {12, 2, 4, 2, 5, 1, "", 0, ""}}));
    // Opens the capacity so that the six-seat table 12 can be seen. With five players it is row 0,
    // ahead of table 11 with two, and is the row chosen below.
    t.buttons.value("nine")->click();
    QCOMPARE(ShownIds(*t.list.Rows()), (QList<int>{12, 11}));
    t.view.setCurrentIndex(t.list.Rows()->index(0, 0));
    QSignalSpy selected(&t.list, &CashTableList::SignalTableSelected);
    // Nine seats again: table 12 (six seats) is hidden, and no other table
    // takes its place as the one chosen.
    t.buttons.value("nine")->click();
    QCOMPARE(ShownIds(*t.list.Rows()), QList<int>{11});
    int id = 0;
    QVERIFY(!t.list.CurrentTableId(&id));
    QCOMPARE(selected.count(), 0);
}

// The views and buttons need a QApplication, which this macro creates before it runs the tests.
// The moc output is included below it because the Q_OBJECT class is defined in a source file, not
// a header.
QTEST_MAIN(TestCashTableLists)
#include "tst_cashtablelists.moc"
