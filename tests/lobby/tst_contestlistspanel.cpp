// The tournament trees as the lobby shows them: rows merged from each new
// list, the filter and display buttons, the "joined" marking, the sort order
// and the information panel with its two double-click lines.
#include "ContestInfoLines.h"
#include "ContestListsPanel.h"
#include "ContestRowStyle.h"
#include "SngFilter.h"
#include "WebPageUrls.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

// Receives the web addresses the panel opens and records them, so the test can check them without
// a browser starting.
class BrowserProbe : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given as text in setUrlHandler, so it must stay a
    // slot called "open" that takes one QUrl. A new name would still compile, and the call would
    // only fail at run time.
    void open(const QUrl &url) { opened << url; }
};

namespace {
// The defaults pass the sit-and-go filter the panel starts with: kind 1, and nine players at a
// nine-seat table. A test changes just the field it is about, and the row then drops out for that
// reason alone.
ContestPtr MakeContest(int id, const QString &status, const QString &start = QStringLiteral("05-02 20:00"))
{
    ContestPtr contest(new Contest);
    contest->SetContestId(id);
    contest->SetContestStatus(status);
    contest->SetContestName(QStringLiteral("cup %1").arg(id));
    contest->SetStartTime(start);
    contest->SetRegisterFee(QStringLiteral("100"));
    contest->SetRegisterCount(id);
    contest->SetCapacity(9);
    contest->SetGameCapacity(1);
    contest->SetContestType(QStringLiteral("1"));
    // Falls as the id rises, so sorting by prize gives the reverse of sorting by id or by
    // entrants, and a mix-up of the columns shows.
    contest->SetTotalPrizeNum(1000 - id);
    return contest;
}

// The parent owns the button. It is checkable but not exclusive, so when one button unchecks
// another in these tests, the panel has done it.
QPushButton *Checkable(QWidget *parent)
{
    QPushButton *button = new QPushButton(parent);
    button->setCheckable(true);
    return button;
}
}

class TestContestListsPanel : public QObject
{
    Q_OBJECT

    QWidget *m_form = nullptr;
    ContestListsPanel::Widgets m_w;
    ContestListsPanel *m_panel = nullptr;
    // The tournaments the panel can look up by id, as set by the latest call of List. Clearing it
    // imitates a tournament that is no longer known while its row is still shown.
    ContestList m_known;
    // The ids of the tournaments the player is in. The panel asks for them through a callback, so
    // a test can change them after the lists are filled.
    QVector<int> m_mine;

    // Replaces the known tournaments instead of adding to them. A test that fills both trees and
    // then opens the information panel must pass the same tournament to both calls.
    ContestListPtr List(const ContestList &contests)
    {
        m_known = contests;
        return ContestListPtr(new ContestList(contests));
    }

    // The ids of the rows shown, in the order shown.
    static QList<int> Ids(QTreeView *view)
    {
        QList<int> ids;
        // Reads through the model the view uses, so filtering and sorting have already been
        // applied. The id is stored under Qt::UserRole in the first column.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            ids << view->model()->index(r, 0).data(Qt::UserRole).toInt();
        return ids;
    }

    // Gives an invalid index when the id isn't shown. Text then returns an empty string, so a
    // hidden row and an empty cell look the same to a test that compares with "".
    static QModelIndex Row(QTreeView *view, int id, int column = 0)
    {
        const int row = Ids(view).indexOf(id);
        return row < 0 ? QModelIndex() : view->model()->index(row, column);
    }

    static QString Text(QTreeView *view, int id, int column) { return Row(view, id, column).data().toString(); }
    static QFont Font(QTreeView *view, int id, int column)
    {
        return Row(view, id, column).data(Qt::FontRole).value<QFont>();
    }

    // Choosing an id that isn't shown passes an invalid index, which clears the current row.
    static void Choose(QTreeView *view, int id) { view->setCurrentIndex(Row(view, id)); }
    // Returns 0 when no row is current, so 0 must not be used as a tournament id in these tests.
    static int Chosen(QTreeView *view) { return view->currentIndex().data(Qt::UserRole).toInt(); }

private slots:
    // QtTest calls init before and cleanup after each test function and each row of its table, so
    // every case starts with a new panel and the default filters.
    void init()
    {
        m_form = new QWidget;
        m_w = ContestListsPanel::Widgets();
        m_w.contestTree = new QTreeView(m_form);
        m_w.sngTree = new QTreeView(m_form);
        m_w.contestInfo = new QListWidget(m_form);
        // Holds the addresses of the pointers, not the buttons, so the loop below can fill each
        // field. A button added to Widgets has to be added here too, or the panel gets a pointer
        // that was never given a button.
        QAbstractButton **buttons[] = {&m_w.contestTab, &m_w.sngTab, &m_w.myContests, &m_w.openContests,
                                       &m_w.allContest, &m_w.sponsorContest, &m_w.regularContest,
                                       &m_w.qualifyContest, &m_w.regionalContest, &m_w.normalSng,
                                       &m_w.qualificationSng, &m_w.freeSng, &m_w.singleSng, &m_w.mttSng,
                                       &m_w.oneVsOneSng};
        for (QAbstractButton **button : buttons)
            *button = Checkable(m_form);
        m_known.clear();
        m_mine.clear();
        ContestListsPanel::Source source;
        source.findContest = [this](int id) {
            for (const ContestPtr &c : m_known) {
                if (c->GetContestId() == id)
                    return c;
            }
            // An unknown id gives a null pointer, which the panel must accept.
            return ContestPtr();
        };
        source.myContestIds = [this]() { return m_mine; };
        // The panel has no parent, so cleanup deletes it. The widgets have to exist by now, since
        // it is given their pointers here.
        m_panel = new ContestListsPanel(m_w, source);
        m_panel->Initialize();
    }

    void cleanup()
    {
        // The panel goes before the form, because it works on widgets that the form owns and
        // deletes.
        delete m_panel;
        delete m_form;
    }

    void startsWithItsDefaults()
    {
        // A type of 0 means every type, while the sit-and-go filter starts at kind 1 and table
        // type 1. The checked buttons must say the same as these numbers.
        QCOMPARE(m_panel->GetContestTypeFilter(), 0);
        QCOMPARE(m_panel->GetSngFilter().kind, 1);
        QCOMPARE(m_panel->GetSngFilter().tableType, 1);
        QVERIFY(m_w.allContest->isChecked());
        QVERIFY(m_w.normalSng->isChecked());
        QVERIFY(m_w.singleSng->isChecked());
    }

    void mergeKeepsRowsAndSelection()
    {
        m_panel->PopulateContestsView(List({MakeContest(1, "2:open"), MakeContest(2, "2:open"),
                                            MakeContest(3, "2:open"), MakeContest(4, "2:open")}));
        QCOMPARE(Ids(m_w.contestTree).size(), 4);
        Choose(m_w.contestTree, 4);
        // A persistent index survives inserted, removed and moved rows but not a model reset. It
        // stays valid only if the merge updates the row of 4 in place.
        const QPersistentModelIndex kept = Row(m_w.contestTree, 4);

        ContestPtr renamed = MakeContest(4, "nocolon");
        renamed->SetContestName("cup renamed");
        // One merge with every sort of change: 1 has a new status, 4 a new name, 5 is new, and 2
        // and 3 are gone.
        m_panel->PopulateContestsView(List({MakeContest(1, "5:running"), renamed, MakeContest(5, "2:open")}));
        QList<int> ids = Ids(m_w.contestTree);
        // Only which rows remain matters here, so the ids are sorted to keep this check apart from
        // the order of the view.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{1, 4, 5}));
        QVERIFY(kept.isValid());
        QCOMPARE(Chosen(m_w.contestTree), 4);
        QCOMPARE(m_w.contestTree->currentIndex().row(), kept.row());
        // The row shows the tournament as the server now has it.
        QCOMPARE(Text(m_w.contestTree, 4, 1), QString("cup renamed"));
        // A status without ":" keeps the row's status wording and code.
        QCOMPARE(Text(m_w.contestTree, 4, 3), QString("open"));
        m_w.contestTab->setChecked(true);
        m_w.openContests->click();
        // Row 4 passes the filter through the code 2 it kept, although its new status "nocolon"
        // has none. Row 1 now has code 5 and is hidden.
        QCOMPARE(Ids(m_w.contestTree), (QList<int>{4, 5}));
        // The second click lifts the filter again; row 1 has to be visible before its text can be
        // read.
        m_w.openContests->click();
        QCOMPARE(Text(m_w.contestTree, 1, 3), QString("running"));
        QCOMPARE(Text(m_w.contestTree, 5, 4), QString("5"));

        // A null list changes nothing.
        m_panel->PopulateContestsView(ContestListPtr());
        QCOMPARE(Ids(m_w.contestTree).size(), 3);
    }

    void joinedOpenContestIsMarkedOnlyInTheScheduledList()
    {
        m_mine = {7};
        m_panel->PopulateContestsView(List({MakeContest(7, "2:open"), MakeContest(8, "2:open")}));
        QCOMPARE(Text(m_w.contestTree, 7, 3), QString("joined"));
        // The first and the fifth column are both checked, because the italics belong to the whole
        // row and not just to the status cell.
        QVERIFY(Font(m_w.contestTree, 7, 0).italic());
        QVERIFY(Font(m_w.contestTree, 7, 4).italic());
        QCOMPARE(Text(m_w.contestTree, 8, 3), QString("open"));
        QVERIFY(!Font(m_w.contestTree, 8, 0).italic());

        m_panel->PopulateSngContestsView(List({MakeContest(7, "2:open")}));
        QCOMPARE(Text(m_w.sngTree, 7, 3), QString("open"));
        // The sit-and-go row gives no font at all. Font() would turn that into a default font, so
        // the raw value is tested instead.
        QVERIFY(Row(m_w.sngTree, 7).data(Qt::FontRole).isNull());
        QCOMPARE(Text(m_w.sngTree, 7, 4), QString("7/9"));
    }

    void prizeKeywordIsBoldAndRed()
    {
        ContestPtr prize = MakeContest(9, "1:soon");
        prize->SetContestName("Win a " + ContestRowStyle::PrizeKeywords().first().toUpper());
        // With the prize flag set as well, the red below proves that the keyword wins over the
        // colour of the flag.
        prize->SetHasPrize(true);
        m_panel->PopulateContestsView(List({prize}));
        QVERIFY(Font(m_w.contestTree, 9, 1).bold());
        // The colour is read from the fee column, next to the name, which shows that it covers
        // more than the cell with the keyword.
        QCOMPARE(Row(m_w.contestTree, 9, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    }

    void displayAndTypeButtons()
    {
        ContestPtr open = MakeContest(1, "3:soon");
        ContestPtr running = MakeContest(2, "5:running");
        ContestPtr regional = MakeContest(3, "2:open");
        regional->SetContestType("4");
        m_panel->PopulateContestsView(List({open, running, regional}));
        m_w.contestTab->setChecked(true);

        m_w.openContests->click();
        // Codes 3 and 2 both count as open, and 2 ranks higher, so the list starts with tournament
        // 3. Tournament 2 has code 5 and drops out.
        QCOMPARE(Ids(m_w.contestTree), (QList<int>{3, 1}));

        m_w.regionalContest->click();
        QCOMPARE(m_panel->GetContestTypeFilter(), 4);
        QVERIFY(!m_w.allContest->isChecked());
        QCOMPARE(Ids(m_w.contestTree), QList<int>{3});
        // Unchecking the type button shows every type again.
        m_w.regionalContest->click();
        QCOMPARE(m_panel->GetContestTypeFilter(), 0);
        // The "open" button is still down, so two of the three rows return: 1 and 3.
        QCOMPARE(Ids(m_w.contestTree).size(), 2);
        // Clicked twice so that it is once pressed while already the choice. Neither click may
        // leave the panel with a type filter other than 0.
        m_w.allContest->click();
        m_w.allContest->click();
        QCOMPARE(m_panel->GetContestTypeFilter(), 0);

        // Changed after the list was filled: the filter has to ask for the player's ids when the
        // button is clicked, not keep those from the last list.
        m_mine = {3};
        m_w.myContests->click();
        QCOMPARE(Ids(m_w.contestTree), QList<int>{3});
    }

    void sngButtonsCombine()
    {
        ContestPtr single = MakeContest(1, "2:open");
        ContestPtr multi = MakeContest(2, "2:open");
        // Ten players don't fit one nine-seat table, which makes this a multi-table tournament.
        multi->SetCapacity(10);
        ContestPtr headsUp = MakeContest(3, "2:open");
        // Code 3 means two seats, so this one counts as one-to-one in spite of its 50 players.
        headsUp->SetGameCapacity(3);
        headsUp->SetCapacity(50);
        ContestPtr free = MakeContest(4, "2:open");
        free->SetContestType("3");
        m_panel->PopulateSngContestsView(List({single, multi, headsUp, free}));
        QCOMPARE(Ids(m_w.sngTree), QList<int>{1});

        // The table type buttons replace each other, while the kind chosen by the other group
        // stays as it is.
        m_w.mttSng->click();
        QCOMPARE(Ids(m_w.sngTree), QList<int>{2});
        QVERIFY(!m_w.singleSng->isChecked());
        m_w.oneVsOneSng->click();
        QCOMPARE(Ids(m_w.sngTree), QList<int>{3});
        // Both groups must match. Tournament 4 is the only free one but is played at a single
        // nine-seat table, and one-to-one is still chosen, so nothing is left.
        m_w.freeSng->click();
        QCOMPARE(Ids(m_w.sngTree), QList<int>{});
        // Releasing the chosen table type sets it to 0, any table, and only the kind still
        // filters.
        m_w.oneVsOneSng->click();
        QCOMPARE(m_panel->GetSngFilter().tableType, 0);
        QCOMPARE(Ids(m_w.sngTree), QList<int>{4});
    }

    void informationPanelAndItsDoubleClicks()
    {
        BrowserProbe browser;
        // From here on http addresses go to the probe instead of the system's browser.
        QDesktopServices::setUrlHandler("http", &browser, "open");
        ContestPtr cup = MakeContest(6, "2:open");
        cup->SetHasSubContest(true);
        m_panel->PopulateContestsView(List({cup}));
        m_panel->PopulateSngContestsView(List({cup}));

        Choose(m_w.sngTree, 6);
        // The six lines of a sit-and-go plus the satellite line. The same tournament chosen in the
        // scheduled tree has three more, for the start, the minimum and the refund, and so ten.
        QCOMPARE(m_w.contestInfo->count(), 7);
        Choose(m_w.contestTree, 6);
        QCOMPARE(m_w.contestInfo->count(), 10);
        // The two lines that answer a double click come last, at 8 and 9 of the ten.
        QListWidgetItem *rules = m_w.contestInfo->item(8);
        QListWidgetItem *satellite = m_w.contestInfo->item(9);
        QCOMPARE(rules->data(Qt::UserRole).toString(), QString(ContestInfoLines::GameRuleTag));

        // The signal is emitted directly, so the form needs neither to be shown nor to receive
        // mouse events.
        emit m_w.contestInfo->itemDoubleClicked(rules);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(WebPageUrls::ContestRulesUrl())});
        QVERIFY(browser.opened.first().toString().endsWith("/help/guize.html?cid="));
        // The probe is a local object, so the handler is taken away once the address has been
        // checked.
        QDesktopServices::unsetUrlHandler("http");

        QSignalSpy satellites(m_panel, &ContestListsPanel::SignalSatelliteRequested);
        // The first line is the name and has no tag, so a double click on it must do nothing.
        emit m_w.contestInfo->itemDoubleClicked(m_w.contestInfo->item(0));
        QCOMPARE(satellites.size(), 0);
        emit m_w.contestInfo->itemDoubleClicked(satellite);
        QCOMPARE(satellites.size(), 1);
        // The panel itself turns to the sit-and-go tab and shows the qualifying tournaments, kind
        // 2, for any table type. The remaining sit-and-go buttons must come up to match, or they
        // would show a filter that isn't in force.
        QVERIFY(m_w.sngTab->isChecked());
        QVERIFY(m_w.qualificationSng->isChecked());
        for (QAbstractButton *b : {m_w.normalSng, m_w.freeSng, m_w.singleSng, m_w.mttSng, m_w.oneVsOneSng})
            QVERIFY(!b->isChecked());
        QCOMPARE(m_panel->GetSngFilter().kind, 2);
        QCOMPARE(m_panel->GetSngFilter().tableType, 0);
        // The buttons have to go on working after the panel has set them itself: the first click
        // must check this one, not release it.
        m_w.mttSng->click();
        QVERIFY(m_w.mttSng->isChecked());
        QCOMPARE(m_panel->GetSngFilter().tableType, 2);

        // A tournament the presenter no longer knows leaves the panel empty.
        m_known.clear();
        // Choosing the row that is already current sends no change signal, so the current row is
        // cleared first to make the panel look the tournament up again.
        m_w.contestTree->setCurrentIndex(QModelIndex());
        Choose(m_w.contestTree, 6);
        QCOMPARE(m_w.contestInfo->count(), 0);
    }

    // The panel shows the chosen visible row as it is now, or nothing.
    void informationPanelFollowsTheChosenRow_data()
    {
        QTest::addColumn<bool>("sng");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        // An empty name in this table means that the information panel must be empty and no row
        // current.
        QTest::newRow("its tournament ends") << false << "ends" << "cup 6" << "finished, 45 registered";
        QTest::newRow("another tournament changes") << false << "another" << "cup 6" << "open, 6 registered";
        QTest::newRow("it is no longer listed") << false << "dropped" << "" << "";
        QTest::newRow("a filter hides it") << true << "qualifiers" << "" << "";
        QTest::newRow("a filter of the other kind hides it") << true << "heads-up" << "" << "";
        QTest::newRow("a filter keeps it") << true << "single" << "cup 6" << "open, 6 registered";
    }

    void informationPanelFollowsTheChosenRow()
    {
        QFETCH(bool, sng);
        QFETCH(QString, change);
        auto populate = [&](const ContestList &contests) {
            if (sng)
                m_panel->PopulateSngContestsView(List(contests));
            else
                m_panel->PopulateContestsView(List(contests));
        };
        QTreeView *tree = sng ? m_w.sngTree : m_w.contestTree;
        populate({MakeContest(6, "2:open"), MakeContest(7, "2:open")});
        Choose(tree, 6);
        QCOMPARE(m_w.contestInfo->item(0)->text(), QString("cup 6"));
        // Kept to see whether the panel was filled again: filling it anew would replace its items,
        // even with the same texts.
        QListWidgetItem *before = m_w.contestInfo->item(0);

        if (change == "ends") {
            ContestPtr ended = MakeContest(6, "9:finished");
            ended->SetRegisterCount(45);
            populate({ended, MakeContest(7, "2:open")});
        } else if (change == "another") {
            populate({MakeContest(6, "2:open"), MakeContest(7, "3:soon")});
            // Nothing of it changed: the panel is left as it was.
            QCOMPARE(m_w.contestInfo->item(0), before);
        } else if (change == "dropped") {
            populate({MakeContest(7, "2:open")});
        } else if (change == "qualifiers") {
            // Both tournaments are of kind 1, so the qualifying filter hides the chosen row along
            // with the other one.
            m_w.qualificationSng->click();
        } else if (change == "heads-up") {
            m_w.oneVsOneSng->click();
        } else if (change == "single") {
            // The button is down from the start. The first click releases it and allows any table
            // type, the second chooses it again, and row 6 stays visible throughout.
            m_w.singleSng->click();
            m_w.singleSng->click();
        }
        QFETCH(QString, name);
        QFETCH(QString, status);
        if (name.isEmpty()) {
            QCOMPARE(m_w.contestInfo->count(), 0);
            // When a current row is removed, Qt's selection model moves to a neighbour by itself.
            // Tournament 7 is still listed in the "dropped" case, and the panel must not end up on
            // it.
            QVERIFY(!tree->currentIndex().isValid());
        } else {
            QCOMPARE(m_w.contestInfo->item(0)->text(), name);
            // The status line: the third of a sit-and-go, the fourth of a
            // scheduled tournament after its start.
            QCOMPARE(m_w.contestInfo->item(sng ? 2 : 3)->text(), status);
            QCOMPARE(Chosen(tree), 6);
        }
    }

    // Names, fees and counts sort as a person reads them.
    void listsSortAsAPersonReads_data()
    {
        QTest::addColumn<bool>("sng");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("ascending");
        // Digits compare as numbers: 91 before 907 before 923. Compared character by character,
        // 907 would come before 91.
        QTest::newRow("scheduled names") << false << 1 << QStringList{"静怡907", "静怡91", "静怡923"} << QList<int>{2, 1, 3};
        // The fees rank by amount, 5, 20 and 100. As plain text "100+10" would come first.
        QTest::newRow("scheduled fees") << false << 2 << QStringList{"100+10", "20+2", "5+1"} << QList<int>{3, 2, 1};
        // The names follow their reading, Li, Wang, Zhang. By character code 张 would come first,
        // and the order would be 1, 2, 3.
        QTest::newRow("sit-and-go names") << true << 0 << QStringList{"张三杯", "李四杯", "王五杯"} << QList<int>{2, 3, 1};
        QTest::newRow("sit-and-go counts") << true << 4 << QStringList{"10", "3", "9"} << QList<int>{2, 3, 1};
    }

    void listsSortAsAPersonReads()
    {
        QFETCH(bool, sng);
        QFETCH(int, column);
        QFETCH(QStringList, texts);
        ContestList contests;
        for (int i = 0; i < texts.size(); ++i) {
            ContestPtr contest = MakeContest(i + 1, "2:open");
            // Only the column under test gets the given texts. The name is the remaining case
            // because it is column 1 in the scheduled tree and column 0 in the sit-and-go tree.
            if (column == 2)
                contest->SetRegisterFee(texts.at(i));
            else if (column == 4)
                contest->SetRegisterCount(texts.at(i).toInt());
            else
                contest->SetContestName(texts.at(i));
            contests << contest;
        }
        QTreeView *tree = sng ? m_w.sngTree : m_w.contestTree;
        // The sort is chosen while the tree is still empty, so the rows must take their places as
        // they arrive.
        tree->sortByColumn(column, Qt::AscendingOrder);
        if (sng)
            m_panel->PopulateSngContestsView(List(contests));
        else
            m_panel->PopulateContestsView(List(contests));
        QTEST(Ids(tree), "ascending");
    }

    void treesSortByTheirOwnOrder()
    {
        m_panel->PopulateContestsView(List({MakeContest(1, "3:soon", "01-01 08:00"),
                                            MakeContest(2, "2:open", "12-31 23:00"),
                                            MakeContest(3, "2:open", "not a time"),
                                            MakeContest(4, "8:x", "01-01 08:00"),
                                            MakeContest(5, "2:open", "06-01 12:00")}));
        m_w.contestTree->sortByColumn(0, Qt::DescendingOrder);
        // The three with code 2 lead: 3 with its unreadable start, then June, then December. Code
        // 8 follows, and code 3 comes last even though it starts in January.
        QCOMPARE(Ids(m_w.contestTree), (QList<int>{3, 5, 2, 4, 1}));
        m_w.contestTree->sortByColumn(4, Qt::AscendingOrder);
        // The entrant count equals the id, so the ascending order is simply 1 to 5.
        QCOMPARE(Ids(m_w.contestTree), (QList<int>{1, 2, 3, 4, 5}));

        m_panel->PopulateSngContestsView(List({MakeContest(10, "2:open"), MakeContest(200, "2:open"),
                                               MakeContest(30, "2:open")}));
        m_w.sngTree->sortByColumn(1, Qt::AscendingOrder);
        // The hidden prize number, not its text: 1000 - id.
        QCOMPARE(Ids(m_w.sngTree), (QList<int>{200, 30, 10}));
    }

    void mergeSortsAgain_data()
    {
        QTest::addColumn<bool>("sng");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("order");
        // Tournament 2 becomes open for registration, 4 gets the most entrants.
        QTest::newRow("scheduled, by status") << false << 0 << true << QList<int>{2, 3, 1, 4};
        // Tournament 4 rises from 4 to 40 entrants; the others keep 3, 2 and 1.
        QTest::newRow("scheduled, by entrants") << false << 4 << true << QList<int>{4, 3, 2, 1};
        // Tournaments that compare equal stay in the order of the list in both directions: 1
        // before 4 and 2 before 3, here as in the descending case.
        QTest::newRow("scheduled, by status, ascending") << false << 0 << false << QList<int>{1, 4, 2, 3};
        QTest::newRow("sit and go, by entrants") << true << 4 << true << QList<int>{4, 3, 2, 1};
    }

    void mergeSortsAgain()
    {
        QFETCH(bool, sng);
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QList<int>, order);
        QTreeView *tree = sng ? m_w.sngTree : m_w.contestTree;
        auto populate = [&](const ContestList &contests) {
            if (sng)
                m_panel->PopulateSngContestsView(List(contests));
            else
                m_panel->PopulateContestsView(List(contests));
        };
        // Entrants: 1 to 4 by id; tournament 3 alone is open at first, and 2
        // starts first.
        populate({MakeContest(1, "5:running"), MakeContest(2, "5:running", "05-02 19:00"), MakeContest(3, "2:open"),
                  MakeContest(4, "5:running")});
        tree->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        Choose(tree, 3);

        // The new object also has the default start of 20:00 instead of 19:00, so once open it
        // ties with tournament 3 in the order by status.
        ContestPtr opened = MakeContest(2, "2:open");
        ContestPtr crowded = MakeContest(4, "5:running");
        crowded->SetRegisterCount(40);
        populate({MakeContest(1, "5:running"), opened, MakeContest(3, "2:open"), crowded});
        // Nothing has asked the tree to sort since the second list came in, so the merge itself
        // must have moved the changed rows.
        QCOMPARE(Ids(tree), order);
        QCOMPARE(Chosen(tree), 3);
    }
};

// These tests create widgets and therefore need a full QApplication, unlike the tests of the rules
// alone. The moc file below covers both Q_OBJECT classes defined here.
QTEST_MAIN(TestContestListsPanel)
#include "tst_contestlistspanel.moc"
