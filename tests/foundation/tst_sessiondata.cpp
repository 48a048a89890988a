/*
 * Checks what SessionData holds: the current player and the key made from it, the display position
 * of a seat, the table and contest lists, and the lobby window. A full list is kept as the very
 * object that was handed over, and later increments write into its entries, so other holders of
 * the list see the change. An increment is worked through in order and ends at the first id the
 * full list does not have. Tests that need state build their own SessionData, apart from
 * currentPlayer, which uses the shared Instance().
 */
#include "GameException.h"
#include "MessageCipher.h"
#include "SessionData.h"
#include "TexasPokerGameTable.h"

#include <QWidget>
#include <QtTest>

namespace {

// Builds a list from pairs of table id and player count. The tables are new objects on each call,
// so a full list and an increment share none, and a changed count must have come from the merge.
GameTableListPtr Tables(const QList<QPair<int, int> > &idAndCount)
{
    GameTableListPtr list(new GameTableList);
    for (const auto &row : idAndCount) {
        // The Omaha lists are built from this class as well; the tests read just the id and the
        // player count.
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(row.first);
        table->SetPlayerCount(row.second);
        list->append(table);
    }
    return list;
}

ContestListPtr Contests(const QList<QPair<int, int> > &idAndCount)
{
    ContestListPtr list(new ContestList);
    for (const auto &row : idAndCount) {
        ContestPtr contest(new Contest);
        contest->SetContestId(row.first);
        contest->SetRegisterCount(row.second);
        // The status is derived from the count, 4 giving "4:status", so a test can tell whether
        // both fields came over from the same row.
        contest->SetContestStatus(QString("%1:status").arg(row.second));
        list->append(contest);
    }
    return list;
}

// Reads the counts in list order, so entries that were added, dropped or moved also make a
// comparison fail.
QList<int> Counts(const GameTableListPtr &list)
{
    QList<int> counts;
    for (const GameTablePtr &t : *list)
        counts.append(t->GetPlayerCount());
    return counts;
}

// QFETCH is a macro, and the comma inside the pair type would split its argument in two; the alias
// avoids that.
typedef QList<QPair<int, int> > Rows;

} // namespace

class TestSessionData : public QObject
{
    Q_OBJECT

private slots:
    void currentPlayer();
    void emptyPlayerRefused();
    void userKey();
    void displayPosition_data();
    void displayPosition();
    void fullListKeptAsGiven();
    void tableIncrement_data();
    void tableIncrement();
    void incrementBeforeFullList();
    void everyListKindIsSeparate();
    void contestIncrement();
    void lobbyWindow();
};

void TestSessionData::currentPlayer()
{
    SessionData &session = SessionData::Instance();
    QCOMPARE(&session, &SessionData::Instance());
    // This relies on no earlier slot having set a player on the shared instance.
    QVERIFY(!session.GetCurrentPlayer());
    PlayerPtr p(new Player);
    session.SetCurrentPlayer(p);
    QCOMPARE(session.GetCurrentPlayer(), p);
}

void TestSessionData::emptyPlayerRefused()
{
    SessionData session;
    PlayerPtr p(new Player);
    session.SetCurrentPlayer(p);
    // The flag catches the case where nothing is thrown: the checks in the handler would then be
    // skipped without notice.
    bool thrown = false;
    try {
        session.SetCurrentPlayer(PlayerPtr());
    } catch (const GameException &e) {
        thrown = true;
        QCOMPARE(e.GetErrorCode(), 2);
        // The message is compared with its %1 still in it, so the exception carries the unfilled
        // template.
        QCOMPARE(e.GetErrorMessage(), QString("Bad parameter: %1"));
    }
    QVERIFY(thrown);
    // The refusal must come before the stored player is touched.
    QCOMPARE(session.GetCurrentPlayer(), p);
}

void TestSessionData::userKey()
{
    SessionData session;
    // Without a player both forms are empty; the encrypted one is not the cipher text of an empty
    // key.
    QCOMPARE(session.GetUserKey(false), QString(""));
    QCOMPARE(session.GetUserKey(true), QString(""));
    PlayerPtr p(new Player);
    p->SetPlayerId(123);
    p->SetUserName("abc");
    session.SetCurrentPlayer(p);
    // The key is the player id, an underscore and the user name: 123 and "abc" give "123_abc".
    QCOMPARE(session.GetUserKey(false), QString("123_abc"));
    // Comparing cipher texts works because encrypting the same text twice is expected to give the
    // same result.
    QCOMPARE(session.GetUserKey(true), GetMessageCipher().EncryptMessage("123_abc"));
    QCOMPARE(GetMessageCipher().DecryptMessage(session.GetUserKey(true)), QString("123_abc"));
}

void TestSessionData::displayPosition_data()
{
    // For type 1 the result is 10 minus the position, so position 3 gives 7; 0 and 10 lie outside
    // the seats and give 0.
    QTest::addColumn<int>("tableType");
    QTest::addColumn<QList<int> >("results");
    // Results for the positions 0 to 10.
    QTest::newRow("nine seats") << 1 << QList<int>{ 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };
    // Six of the nine positions are in use: 1, 2, 4, 6, 8 and 9 give 6 down to 1, and the gaps
    // give 0.
    QTest::newRow("six seats") << 2 << QList<int>{ 0, 6, 5, 0, 4, 0, 3, 0, 2, 1, 0 };
    // Just positions 2 and 8 are in use, giving 2 and 1.
    QTest::newRow("two seats") << 3 << QList<int>{ 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0 };
    QTest::newRow("other") << 4 << QList<int>{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("zero") << 0 << QList<int>{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
}

void TestSessionData::displayPosition()
{
    QFETCH(int, tableType);
    QFETCH(QList<int>, results);
    // The loop goes one step past the seats at both ends, so each row needs eleven results.
    for (int position = 0; position <= 10; ++position)
        QCOMPARE(SessionData::GetDisplayPosition(tableType, position), results.at(position));
    QCOMPARE(SessionData::GetDisplayPosition(tableType, -1), 0);
}

void TestSessionData::fullListKeptAsGiven()
{
    SessionData session;
    QVERIFY(!session.HasTexasTableList());
    QVERIFY(!session.GetTexasTableList());
    const GameTableListPtr list = Tables({ { 11, 1 }, { 12, 2 } });
    session.SetTexasTableList(list);
    QVERIFY(session.HasTexasTableList());
    // Comparing shared pointers compares addresses: the session must keep this list and not a
    // copy.
    QCOMPARE(session.GetTexasTableList(), list);
    session.UpdateTexasTableList(Tables({ { 12, 5 } }));
    QVERIFY(session.HasTexasTableList());
    // Every holder of the list sees the change.
    QCOMPARE(list->at(1)->GetPlayerCount(), 5);

    // An empty list counts as having none, although a list was set.
    session.SetTexasTableList(GameTableListPtr(new GameTableList));
    QVERIFY(!session.HasTexasTableList());
}

void TestSessionData::tableIncrement_data()
{
    QTest::addColumn<Rows>("increment");
    QTest::addColumn<QList<int> >("counts");
    // Rows are matched by id and not by place: id 3 comes first in the increment and still changes
    // the third count.
    QTest::newRow("all known") << Rows{ { 3, 7 }, { 1, 8 } } << QList<int>{ 8, 1, 7 };
    // Id 9 is unknown and ends the merge, so the 8 for id 1 is not applied.
    QTest::newRow("first unknown") << Rows{ { 9, 7 }, { 1, 8 } } << QList<int>{ 0, 1, 2 };
    // Ids 1 and 2 are updated before 99 ends the merge; what was written stays, and id 3 keeps its
    // 2.
    QTest::newRow("third unknown") << Rows{ { 1, 5 }, { 2, 6 }, { 99, 7 }, { 3, 8 } } << QList<int>{ 5, 6, 2 };
    QTest::newRow("empty") << Rows{} << QList<int>{ 0, 1, 2 };
    // Both rows are applied in turn, so the later 9 replaces the 4.
    QTest::newRow("same id twice") << Rows{ { 2, 4 }, { 2, 9 } } << QList<int>{ 0, 9, 2 };
}

void TestSessionData::tableIncrement()
{
    QFETCH(Rows, increment);
    QFETCH(QList<int>, counts);
    SessionData session;
    const GameTableListPtr list = Tables({ { 1, 0 }, { 2, 1 }, { 3, 2 } });
    session.SetOmahaTableList(list);
    session.UpdateOmahaTableList(Tables(increment));
    QCOMPARE(Counts(list), counts);
}

void TestSessionData::incrementBeforeFullList()
{
    SessionData session;
    // With no full list to merge into, an increment is dropped and must not become the list
    // itself.
    session.UpdateTexasTableList(Tables({ { 1, 5 } }));
    session.UpdateContestList(Contests({ { 1, 5 } }));
    QVERIFY(!session.GetTexasTableList());
    QVERIFY(!session.HasTexasTableList());
    QVERIFY(!session.HasContestList());
    // An empty pointer has to be accepted as well; the test passes if the call returns.
    session.UpdateTexasTableList(GameTableListPtr());
}

void TestSessionData::everyListKindIsSeparate()
{
    SessionData session;
    const GameTableListPtr texas = Tables({ { 1, 0 } });
    session.SetTexasTableList(texas);
    QVERIFY(session.HasTexasTableList());
    QVERIFY(!session.HasOmahaTableList());
    QVERIFY(!session.HasContestList());
    QVERIFY(!session.HasSngContestList());
    // The Texas list has a table with the same id 1, so an update sent to the wrong list would
    // show in its count.
    session.UpdateOmahaTableList(Tables({ { 1, 9 } }));
    QCOMPARE(texas->at(0)->GetPlayerCount(), 0);

    session.SetSngContestList(Contests({ { 5, 1 } }));
    QVERIFY(session.HasSngContestList());
    QVERIFY(!session.HasContestList());
}

void TestSessionData::contestIncrement()
{
    SessionData session;
    const ContestListPtr list = Contests({ { 10, 1 }, { 20, 2 }, { 30, 3 } });
    // The increment's contests are given no name, so the name survives only if the merge copies
    // single fields and does not replace the contest.
    list->at(0)->SetContestName("kept");
    session.SetContestList(list);
    // Id 40 is unknown and ends the merge: 10 and 20 are updated, while 30 keeps its count of 3
    // and its old status.
    ContestListPtr increment = Contests({ { 10, 4 }, { 20, 5 }, { 40, 6 }, { 30, 7 } });
    session.UpdateContestList(increment);
    QCOMPARE(list->at(0)->GetRegisterCount(), 4);
    QCOMPARE(list->at(0)->GetContestStatus(), QString("4:status"));
    QCOMPARE(list->at(0)->GetContestName(), QString("kept"));
    QCOMPARE(list->at(1)->GetRegisterCount(), 5);
    QCOMPARE(list->at(2)->GetRegisterCount(), 3);
    QCOMPARE(list->at(2)->GetContestStatus(), QString("3:status"));
}

void TestSessionData::lobbyWindow()
{
    SessionData session;
    QVERIFY(!session.GetLobbyWindow());
    QWidget *window = new QWidget;
    session.SetLobbyWindow(window);
    QCOMPARE(session.GetLobbyWindow(), window);
    // The session does not own the window. Once it is deleted elsewhere the getter has to return
    // null and not the old address.
    delete window;
    QVERIFY(!session.GetLobbyWindow());
}

// The lobby window test creates a QWidget, which needs the QApplication that QTEST_MAIN sets up
// when the widgets module is in use.
QTEST_MAIN(TestSessionData)
#include "tst_sessiondata.moc"
