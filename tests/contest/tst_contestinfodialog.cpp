/*
 * Feeds tournament records to the information dialog and reads the outcome back from the widgets
 * of its form. The tests cover the labels, the two lists, the choice between web page and widened
 * prize list, and the ways to close the window. Each data row starts with a dialog of its own, so
 * no row depends on what an earlier one displayed.
 */
#include "ContestInfoDialog.h"
#include "ContestTestSupport.h"
#include "ui_ContestInfoDialog.h"

#include <QStandardPaths>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

// QTest's data columns store their values in QVariant, which needs both record types declared as
// metatypes.
Q_DECLARE_METATYPE(ContestBet)
Q_DECLARE_METATYPE(ContestPrize)

namespace
{
ContestBet Level(int level, qint64 small, qint64 big, qint64 ante, int duration)
{
    ContestBet bet;
    bet.SetBetLevel(level);
    bet.SetSmallBlind(small);
    bet.SetBigBlind(big);
    bet.SetAnte(ante);
    bet.SetBetDuration(duration);
    return bet;
}

ContestPrize Prize(int first, int last, int percentage)
{
    ContestPrize prize;
    prize.SetFirstPlace(first);
    prize.SetLastPlace(last);
    prize.SetPercentage(percentage);
    return prize;
}

// Reads the texts of a row from left to right. A row that does not exist gives an empty list, so
// the comparison fails with a message instead of following a null item.
QStringList Row(const QTreeWidget *tree, int row)
{
    QStringList texts;
    const QTreeWidgetItem *item = tree->topLevelItem(row);
    for (int column = 0; item && column < tree->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}
}

class TestContestInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emptyRecordKeepsTheForm();
    void labels_data();
    void labels();
    void blindLevels_data();
    void blindLevels();
    void prizeRows_data();
    void prizeRows();
    void prizesTakeThePagesPlace();
    void pageOfATableImage();
    void closing_data();
    void closing();

private:
    boost::shared_ptr<ContestInfoDialog> m_dialog;
};

void TestContestInfoDialog::initTestCase()
{
    // Sends the standard paths to test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // Has to come before the first dialog is made, because its pictures are found relative to the
    // working folder.
    ContestTest::UseProgramFolder();
}

void TestContestInfoDialog::init()
{
    // Runs before every data row; the assignment releases the previous row's dialog.
    m_dialog = CreateContestInfoDialog(nullptr, Qt::WindowFlags());
}

void TestContestInfoDialog::emptyRecordKeepsTheForm()
{
    // A null record must leave the form's own texts and zeros in place.
    m_dialog->SetContestInfo(ContestPtr());
    m_dialog->ShowWindow(true);
    Ui_ContestInfoDialogClass *form = m_dialog->Form();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_dialog->isModal());
    QCOMPARE(m_dialog->size(), QSize(610, 513));
    QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->label_contest_name->text(), QString::fromUtf8("锦标赛名称"));
    QCOMPARE(form->lable_initial_chip->text(), QString("0"));
    QCOMPARE(form->label_contest_capacity->text(), QString("0"));
    QCOMPARE(form->label_contest_minimum->text(), QString("0"));
    QCOMPARE(form->label_table_capacity->text(), QString("0"));
    QCOMPARE(form->label_5->text(), QString::fromUtf8("锦标赛于整点后55分钟中场休息。"));
    // The list starts at x 120, which leaves the space to its left for the web page.
    QCOMPARE(form->prizelist->geometry(), QRect(120, 230, 251, 91));
}

void TestContestInfoDialog::labels_data()
{
    QTest::addColumn<int>("gameCapacity");
    QTest::addColumn<QString>("seats");
    QTest::newRow("nine") << 1 << "9";
    QTest::newRow("six") << 2 << "6";
    QTest::newRow("two") << 3 << "2";
    // A capacity code outside 1 to 3 shows 0 seats.
    QTest::newRow("unknown code") << 4 << "0";
}

void TestContestInfoDialog::labels()
{
    QFETCH(int, gameCapacity);
    QFETCH(QString, seats);
    ContestPtr contest = ContestTest::ListedContest(77);
    contest->SetGameCapacity(gameCapacity);
    contest->SetContestName("<b>Moon</b> cup");
    contest->SetJoinPrerequisite("1000 chips");
    contest->SetCapacity(300);
    contest->SetMinCapacity(20);
    contest->SetInitialChip(1500);
    m_dialog->SetContestInfo(contest);
    Ui_ContestInfoDialogClass *form = m_dialog->Form();
    QCOMPARE(form->label_table_capacity->text(), seats);
    QCOMPARE(form->label_contest_name->text(), QString("<b>Moon</b> cup"));
    // The text alone would compare equal even if the label rendered the tags, so the format is
    // checked too: a name with markup has to appear literally.
    QCOMPARE(form->label_contest_name->textFormat(), Qt::PlainText);
    QCOMPARE(form->label_fee->text(), QString("1000 chips"));
    QCOMPARE(form->label_contest_capacity->text(), QString("300"));
    QCOMPARE(form->label_contest_minimum->text(), QString("20"));
    QCOMPARE(form->lable_initial_chip->text(), QString("1500"));
}

void TestContestInfoDialog::blindLevels_data()
{
    QTest::addColumn<ContestBet>("level");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("50/100") << Level(3, 50, 100, 10, 10) << QStringList{"3", "50/100", "10", "10"};
    // Both blinds lie above 2147483647, so a 32-bit conversion on the way to the list would change
    // them.
    QTest::newRow("64-bit") << Level(12, 3000000000LL, 6000000000LL, 0, 5)
                            << QStringList{"12", "3000000000/6000000000", "0", "5"};
}

void TestContestInfoDialog::blindLevels()
{
    QFETCH(ContestBet, level);
    QFETCH(QStringList, row);
    ContestPtr contest = ContestTest::ListedContest(77);
    // The list holds the same level twice and the record is set twice. Two rows are right: one
    // would mean that equal levels were merged, four that the old rows were not cleared.
    contest->SetBetList(ContestBetListPtr(new ContestBetList{level, level}));
    m_dialog->SetContestInfo(contest);
    m_dialog->SetContestInfo(contest);
    QTreeWidget *levels = m_dialog->Form()->betlist;
    QCOMPARE(levels->topLevelItemCount(), 2);
    QCOMPARE(Row(levels, 0), row);
    // The first column also carries the level as a number in its user data, apart from the
    // displayed text.
    QCOMPARE(levels->topLevelItem(0)->data(0, Qt::UserRole).toInt(), level.GetBetLevel());
}

void TestContestInfoDialog::prizeRows_data()
{
    QTest::addColumn<ContestPrize>("prize");
    QTest::addColumn<QStringList>("row");
    // A range of places shows both ends, while a prize for a single place (first equal to last)
    // shows one number. The third column stays blank in both cases.
    QTest::newRow("4 to 10") << Prize(4, 10, 5) << QStringList{"4 - 10", "5%", ""};
    QTest::newRow("first") << Prize(1, 1, 40) << QStringList{"1", "40%", ""};
}

void TestContestInfoDialog::prizeRows()
{
    QFETCH(ContestPrize, prize);
    QFETCH(QStringList, row);
    ContestPtr contest = ContestTest::ListedContest(77);
    contest->SetPrizeList(ContestPrizeListPtr(new ContestPrizeList{prize}));
    m_dialog->SetContestInfo(contest);
    QCOMPARE(m_dialog->Form()->prizelist->topLevelItemCount(), 1);
    QCOMPARE(Row(m_dialog->Form()->prizelist, 0), row);

    // A record without prize rows empties the list.
    m_dialog->SetContestInfo(ContestTest::ListedContest(77));
    QCOMPARE(m_dialog->Form()->prizelist->topLevelItemCount(), 0);
}

void TestContestInfoDialog::prizesTakeThePagesPlace()
{
    // A child of a hidden window counts as not visible, so without showing the dialog the check on
    // the web page would pass for the wrong reason.
    m_dialog->ShowWindow(true);
    m_dialog->SetContestInfo(ContestTest::ListedContest(77));
    Ui_ContestInfoDialogClass *form = m_dialog->Form();
    // The left edge moves from 120 to 10 and the width grows by the same 110, from 251 to 361, so
    // the right edge stays at 371.
    QCOMPARE(form->prizelist->geometry(), QRect(10, 230, 361, 91));
    QVERIFY(!form->webView_contest->isVisible());
    // Setting such a record again must not widen the list a second time.
    m_dialog->SetContestInfo(ContestTest::ListedContest(77));
    QCOMPARE(form->prizelist->geometry(), QRect(10, 230, 361, 91));
    QCOMPARE(form->webView_contest->url(), QUrl("about:blank"));
}

void TestContestInfoDialog::pageOfATableImage()
{
    m_dialog->ShowWindow(true);
    ContestPtr contest = ContestTest::ListedContest(77);
    // A table image in the record is what brings up the page and keeps the prize list at its
    // narrow place.
    contest->SetImageInTable("moon.png");
    m_dialog->SetContestInfo(contest);
    Ui_ContestInfoDialogClass *form = m_dialog->Form();
    QVERIFY(form->webView_contest->isVisible());
    QCOMPARE(form->prizelist->geometry(), QRect(120, 230, 251, 91));
    // The requested address is known as soon as loading starts, so the test needs no answer from
    // the web host. Only the ending is compared, which leaves the host open.
    QVERIFY(form->webView_contest->page()->mainFrame()->requestedUrl().toString().endsWith(
        "/gamec/media/contestinfo.do?ctid=77"));
}

void TestContestInfoDialog::closing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("corner") << "btn_close";
    QTest::newRow("close") << "pushButton_close";
}

void TestContestInfoDialog::closing()
{
    QFETCH(QString, button);
    m_dialog->ShowWindow(true);
    // The row's text is the button's object name, so both buttons go through the same check.
    m_dialog->findChild<QPushButton *>(button)->click();
    QVERIFY(!m_dialog->isVisible());
}

// The dialog needs a full widget application, which this macro creates before running the tests.
QTEST_MAIN(TestContestInfoDialog)
#include "tst_contestinfodialog.moc"
