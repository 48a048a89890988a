// The tournament lobby's rows: each new list changes them in place, with the
// fewest reports to the views, and a row kept by a view follows its key.
#include "LobbyRowsModel.h"
#include "NaturalTextOrder.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <thread>

namespace
{
// "1 2* 3": the keys in the order received; a star changes the row's text.
QVector<LobbyRowsModel::Row> Rows(const QString &keys)
{
    QVector<LobbyRowsModel::Row> rows;
    for (QString key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool changed = key.endsWith(QLatin1Char('*'));
        key.remove(QLatin1Char('*'));
        LobbyRowsModel::Row row;
        row.key = key.toLongLong();
        row.value = row.key;
        row.texts = {QStringLiteral("n%1").arg(key) + (changed ? QStringLiteral(" changed") : QString())};
        row.numbers = {0, row.key};
        rows.append(row);
    }
    return rows;
}

QString Keys(const LobbyRowsModel &model)
{
    QStringList keys;
    for (int r = 0; r < model.rowCount(); ++r)
        keys << QString::number(model.KeyAt(r));
    return keys.join(QLatin1Char(' '));
}

// "first-last" of each report of changed rows.
QString ChangedSpans(const QSignalSpy &spy)
{
    QStringList spans;
    for (const QList<QVariant> &signal : spy)
        spans << QStringLiteral("%1-%2").arg(signal.at(0).toModelIndex().row()).arg(signal.at(1).toModelIndex().row());
    return spans.join(QLatin1Char(' '));
}

QString Spans(const QSignalSpy &spy)
{
    QStringList spans;
    for (const QList<QVariant> &signal : spy)
        spans << QStringLiteral("%1-%2").arg(signal.at(1).toInt()).arg(signal.at(2).toInt());
    return spans.join(QLatin1Char(' '));
}
}

class TestLobbyRowsModel : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void sortHoldsForLaterLists();
    void listsPreparedOnAnotherThread();
    void textsSortAsAPersonReadsThem_data();
    void textsSortAsAPersonReadsThem();
    void rowsMadeAgainSortAmongTheOthers_data();
    void rowsMadeAgainSortAmongTheOthers();
    void unrankedListsSortByTheirTexts();
    void otherKeysKeepTheRanksBefore_data();
    void otherKeysKeepTheRanksBefore();
    void rowsMadeAgainManyTimes_data();
    void rowsMadeAgainManyTimes();
    void filterKeepsRowsOutOfView();
    void aChangedRowMovesInASortedList();
};

namespace
{
// Rows of key 1, 2, ... showing these texts in the first column.
QVector<LobbyRowsModel::Row> TextRows(const QStringList &texts)
{
    QVector<LobbyRowsModel::Row> rows;
    for (int i = 0; i < texts.size(); ++i) {
        LobbyRowsModel::Row row;
        row.key = i + 1;
        row.value = row.key;
        row.texts = {texts.at(i)};
        rows.append(row);
    }
    return rows;
}

QStringList Texts(const LobbyRowsModel &model)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, 0).data().toString();
    return texts;
}
}

void TestLobbyRowsModel::merge_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("kept");

    QTest::newRow("the same list") << "1 2 3" << "1 2 3" << "1 2 3" << "" << "" << "" << 0 << 1;
    QTest::newRow("a row changed") << "1 2 3" << "1 2* 3" << "1 2 3" << "" << "" << "1" << 0 << 1;
    QTest::newRow("a row gone") << "1 2 3" << "1 3" << "1 3" << "1-1" << "" << "" << 0 << -1;
    QTest::newRow("rows come in a run") << "1 4" << "1 2 3 4" << "1 2 3 4" << "" << "1-2" << "" << 0 << -1;
    QTest::newRow("gone and come") << "1 2 3" << "2 3* 4" << "2 3 4" << "0-0" << "2-2" << "1" << 0 << 0;
    QTest::newRow("order changed") << "1 2 3" << "3 1 2" << "3 1 2" << "" << "" << "" << 1 << 2;
    QTest::newRow("a key twice") << "1 2" << "1 2 2" << "1 2 2" << "" << "2-2" << "" << 0 << 1;
    QTest::newRow("everything gone") << "1 2 3" << "" << "" << "0-2" << "" << "" << 0 << -1;
}

void TestLobbyRowsModel::merge()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, rows);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    QFETCH(QString, changed);
    QFETCH(int, layouts);
    QFETCH(int, kept);

    LobbyRowsModel model({LobbyRowsModel::Column(), LobbyRowsModel::Column()});
    model.SetRows(Rows(before));
    // A view's current row: the one of key 2.
    const QPersistentModelIndex current = model.index(model.RowOf(2), 0);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy relayouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.SetRows(Rows(after));
    QCOMPARE(Keys(model), rows);
    QCOMPARE(Spans(removals), removed);
    QCOMPARE(Spans(insertions), inserted);
    QStringList changedRows;
    for (const QList<QVariant> &signal : changes)
        changedRows << QString::number(signal.at(0).toModelIndex().row());
    QCOMPARE(changedRows.join(QLatin1Char(' ')), changed);
    QCOMPARE(relayouts.size(), layouts);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(current.isValid() ? current.row() : -1, kept);
    if (current.isValid())
        QCOMPARE(model.KeyAt(current.row()), qint64(2));
}

// Once the player sorts by a column, every later list stands in that order,
// the rows of equal figures in the order received; column -1 gives back the
// order received.
void TestLobbyRowsModel::sortHoldsForLaterLists()
{
    LobbyRowsModel::Column byNumber;
    byNumber.sortKind = LobbyRowsModel::ByNumber;
    LobbyRowsModel model({LobbyRowsModel::Column(), byNumber});
    model.SetRows(Rows("2 3 1"));
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(Keys(model), QString("3 2 1"));
    model.SetRows(Rows("5 2 3 1 4"));
    QCOMPARE(Keys(model), QString("5 4 3 2 1"));
    model.sort(-1);
    QCOMPARE(Keys(model), QString("5 2 3 1 4"));
}

// Lists made ready on another thread, as a large record's are on the pool:
// applying them reports only the rows whose cells changed, and the rows shown
// are those of the latest list.
void TestLobbyRowsModel::listsPreparedOnAnotherThread()
{
    auto elsewhere = [](const QString &keys) {
        LobbyRowsModel::Prepared prepared;
        std::thread([&] { prepared = LobbyRowsModel::Prepared(Rows(keys)); }).join();
        return prepared;
    };
    QStringList many;
    for (int i = 1; i <= 1000; ++i)
        many << QString::number(i);
    LobbyRowsModel model({LobbyRowsModel::Column(), LobbyRowsModel::Column()});
    model.SetRows(elsewhere(many.join(QLatin1Char(' '))));
    QCOMPARE(model.rowCount(), 1000);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy relayouts(&model, &QAbstractItemModel::layoutChanged);

    // The same cells in rows made anew report nothing.
    model.SetRows(elsewhere(many.join(QLatin1Char(' '))));
    QCOMPARE(changes.size(), 0);
    many[499] += QLatin1Char('*');
    model.SetRows(elsewhere(many.join(QLatin1Char(' '))));
    QCOMPARE(ChangedSpans(changes), QString("499-499"));
    QCOMPARE(model.index(499, 0).data().toString(), QString("n500 changed"));
    QCOMPARE(model.index(500, 0).data().toString(), QString("n501"));
    // A change of the value alone is a change too.
    LobbyRowsModel::Prepared same = elsewhere("1 2");
    model.SetRows(same);
    changes.clear();
    QVector<LobbyRowsModel::Row> rows = Rows("1 2");
    LobbyRowsModel::Row second = rows.at(1);
    second.value = QStringLiteral("two");
    rows.replace(1, second);
    model.SetRows(LobbyRowsModel::Prepared(rows));
    QCOMPARE(ChangedSpans(changes), QString("1-1"));
    QCOMPARE(model.index(1, 0).data(Qt::UserRole).toString(), QString("two"));
    QCOMPARE(relayouts.size(), 0);
}

// Names with numbers and Chinese names, in the order a person reads them,
// whatever the machine's locale; rows a reader cannot tell apart stand in
// the order received.
void TestLobbyRowsModel::textsSortAsAPersonReadsThem_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("numbers by value") << QStringList{"静怡907", "静怡91", "静怡923"}
                                      << QStringList{"静怡91", "静怡907", "静怡923"};
    QTest::newRow("latin names") << QStringList{"n100", "n9", "n10"} << QStringList{"n9", "n10", "n100"};
    QTest::newRow("chinese by pinyin") << QStringList{"张三", "李四", "王五"} << QStringList{"李四", "王五", "张三"};
    QTest::newRow("counts of a capacity") << QStringList{"10/9", "3/9", "3/10"} << QStringList{"3/9", "3/10", "10/9"};
    QTest::newRow("equal names keep their order") << QStringList{"b", "a", "b"} << QStringList{"a", "b", "b"};
}

void TestLobbyRowsModel::textsSortAsAPersonReadsThem()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);
    LobbyRowsModel model({LobbyRowsModel::Column()});
    model.SetRows(TextRows(texts));
    model.sort(0, Qt::AscendingOrder);
    QCOMPARE(Texts(model), ascending);
    model.sort(0, Qt::DescendingOrder);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(Texts(model), descending);
    // Made on another thread, ranked there.
    LobbyRowsModel::Prepared prepared;
    std::thread([&] { prepared = LobbyRowsModel::Prepared(TextRows(texts), {LobbyRowsModel::ByText}); }).join();
    QVERIFY(prepared.IsRanked(0));
    LobbyRowsModel other({LobbyRowsModel::Column()});
    other.sort(0, Qt::AscendingOrder);
    other.SetRows(prepared);
    QCOMPARE(Texts(other), ascending);
    if (texts.first() == "b")
        QCOMPARE(other.KeyAt(1), qint64(1));
}

// A row made again (a tournament's status after an increment) takes its
// place in a sorted list among the rows as made, whatever its text.
void TestLobbyRowsModel::rowsMadeAgainSortAmongTheOthers_data()
{
    QTest::addColumn<QStringList>("replacements");
    QTest::addColumn<QStringList>("ascending");
    // The list as made: keys 1 to 4, "b", "b2", "c" and "a".
    QTest::newRow("between two") << QStringList{"", "b5", "", ""} << QStringList{"a", "b", "b5", "c"};
    QTest::newRow("equal to one") << QStringList{"", "", "a", ""} << QStringList{"a", "a", "b", "b2"};
    QTest::newRow("below all") << QStringList{"", "", "0", ""} << QStringList{"0", "a", "b", "b2"};
    QTest::newRow("above all") << QStringList{"z", "", "", ""} << QStringList{"a", "b2", "c", "z"};
    QTest::newRow("two between the same two") << QStringList{"", "b9", "b3", ""}
                                              << QStringList{"a", "b", "b3", "b9"};
    QTest::newRow("two between the same two, the other way") << QStringList{"", "b3", "b9", ""}
                                                             << QStringList{"a", "b", "b3", "b9"};
}

void TestLobbyRowsModel::rowsMadeAgainSortAmongTheOthers()
{
    QFETCH(QStringList, replacements);
    QFETCH(QStringList, ascending);
    const LobbyRowsModel::Prepared made(TextRows({"b", "b2", "c", "a"}), {LobbyRowsModel::ByText});
    QVector<LobbyRowsModel::Row> rows;
    const QVector<LobbyRowsModel::Row> all = TextRows(replacements);
    for (const LobbyRowsModel::Row &row : all) {
        if (!row.texts[0].isEmpty())
            rows.append(row);
    }
    // A key the list does not hold is no row of it.
    LobbyRowsModel::Row stranger;
    stranger.key = 99;
    rows.append(stranger);
    const LobbyRowsModel::Prepared replaced = made.Replacing(rows);
    QCOMPARE(replaced.Size(), 4);
    QVERIFY(replaced.HasLayoutOf(made));
    LobbyRowsModel model({LobbyRowsModel::Column()});
    model.sort(0, Qt::AscendingOrder);
    model.SetRows(made);
    const QPersistentModelIndex first = model.index(model.RowOf(1), 0);
    model.SetRows(replaced);
    QCOMPARE(Texts(model), ascending);
    QCOMPARE(model.KeyAt(first.row()), qint64(1));
    // The rows as made are as they were.
    QCOMPARE(made.At(1).texts[0], QString("b2"));
}

// Lists made without ranks (a tournament lobby's players, unsorted until
// the player sorts them by name) are ranked where they are shown, a refresh
// from the list before it.
void TestLobbyRowsModel::unrankedListsSortByTheirTexts()
{
    LobbyRowsModel model({LobbyRowsModel::Column()});
    model.sort(0, Qt::AscendingOrder);
    model.SetRows(LobbyRowsModel::Prepared(TextRows({"b", "a10", "a9"})));
    QCOMPARE(Texts(model), (QStringList{"a9", "a10", "b"}));
    model.SetRows(LobbyRowsModel::Prepared(TextRows({"b", "a10", "a95"})));
    QCOMPARE(Texts(model), (QStringList{"a10", "a95", "b"}));
    model.SetRows(LobbyRowsModel::Prepared(TextRows({"a", "a10", "a95"})));
    QCOMPARE(Texts(model), (QStringList{"a", "a10", "a95"}));
    model.SetRows(LobbyRowsModel::Prepared(TextRows({"a", "a10", "a95", "a11"})));
    QCOMPARE(Texts(model), (QStringList{"a", "a10", "a11", "a95"}));
}

// A list of other keys (a player registered) takes the ranks of the list
// before for the texts it held, unless too many of its texts are new.
void TestLobbyRowsModel::otherKeysKeepTheRanksBefore_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ranked");
    QTest::addColumn<QStringList>("ascending");
    // Keys 1 to 3 held "b", "d" and "f".
    QTest::newRow("one more key") << QStringList{"b", "d", "f", "c"} << true << QStringList{"b", "c", "d", "f"};
    QTest::newRow("one key fewer") << QStringList{"b", "d"} << true << QStringList{"b", "d"};
    QTest::newRow("a key's text changed") << QStringList{"b", "a", "f", "d"} << true
                                          << QStringList{"a", "b", "d", "f"};
    QTest::newRow("mostly new texts") << QStringList{"b", "c", "e", "g"} << false
                                      << QStringList{"b", "c", "e", "g"};
}

void TestLobbyRowsModel::otherKeysKeepTheRanksBefore()
{
    QFETCH(QStringList, texts);
    const LobbyRowsModel::Prepared before(TextRows({"b", "d", "f"}), {LobbyRowsModel::ByText});
    const LobbyRowsModel::Prepared after = LobbyRowsModel::Prepared(TextRows(texts)).RankedAs(before);
    QTEST(after.IsRanked(0), "ranked");
    if (after.IsRanked(0)) {
        for (int place = 0; place < after.Size(); ++place) {
            const int kept = before.PlaceOf(after.KeyAt(place));
            if (kept >= 0 && before.At(kept).texts[0] == texts.at(place))
                QCOMPARE(after.SortValue(0, place), before.SortValue(0, kept));
        }
    }
    LobbyRowsModel model({LobbyRowsModel::Column()});
    model.sort(0, Qt::AscendingOrder);
    model.SetRows(before);
    model.SetRows(LobbyRowsModel::Prepared(TextRows(texts)));
    QTEST(Texts(model), "ascending");
}

// Rows made again round after round, a few at a time: the rows are always
// the latest made, the list sorts by them, and rows made again earlier are
// let go of without taking the rows in use with them.
void TestLobbyRowsModel::rowsMadeAgainManyTimes_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("perRound");
    QTest::newRow("a few each round") << quint32(7) << 3;
    QTest::newRow("many each round") << quint32(11) << 20;
    QTest::newRow("one each round") << quint32(13) << 1;
}

void TestLobbyRowsModel::rowsMadeAgainManyTimes()
{
    QFETCH(quint32, seed);
    QFETCH(int, perRound);
    QRandomGenerator random(seed);
    QStringList texts;
    for (int i = 0; i < 40; ++i)
        texts << QStringLiteral("t%1").arg(random.bounded(100));
    LobbyRowsModel::Prepared rows(TextRows(texts), {LobbyRowsModel::ByText});
    LobbyRowsModel model({LobbyRowsModel::Column()});
    model.sort(0, Qt::DescendingOrder);
    model.SetRows(rows);
    for (int round = 0; round < 300; ++round) {
        QVector<LobbyRowsModel::Row> remade;
        for (int k = 0; k < perRound; ++k) {
            const int i = random.bounded(texts.size());
            texts[i] = QStringLiteral("t%1").arg(random.bounded(100));
            // The row's own copy of the text: a row let go of too early
            // takes its text with it.
            LobbyRowsModel::Row row = TextRows(texts).at(i);
            row.texts[0] = QString(texts.at(i).constData(), texts.at(i).size());
            remade.append(row);
        }
        rows = rows.Replacing(remade);
        model.SetRows(rows);
    }
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(rows.At(i).texts[0], texts.at(i));
    const QStringList shown = Texts(model);
    QCOMPARE(shown.size(), texts.size());
    for (int r = 1; r < shown.size(); ++r)
        QVERIFY2(NaturalTextOrder::Compare(shown.at(r - 1), shown.at(r)) >= 0, qPrintable(shown.join(' ')));
}

// A filter keeps rows out of view: applied again, the rows it lets through
// come and the others go without a new layout, and the current row follows
// its key.
void TestLobbyRowsModel::filterKeepsRowsOutOfView()
{
    LobbyRowsModel::Column byNumber;
    byNumber.sortKind = LobbyRowsModel::ByNumber;
    LobbyRowsModel model({LobbyRowsModel::Column(), byNumber});
    qint64 below = 100;
    model.SetFilter([&below](const LobbyRowsModel::Row &row) { return row.key < below; });
    model.sort(1, Qt::DescendingOrder);
    model.SetRows(Rows("1 2 3 4 5"));
    const QPersistentModelIndex two = model.index(model.RowOf(2), 0);
    QSignalSpy relayouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    below = 4;
    model.Refilter();
    QCOMPARE(Keys(model), QString("3 2 1"));
    QCOMPARE(Spans(removals), QString("0-1"));
    QCOMPARE(model.KeyAt(two.row()), qint64(2));
    // A new list is filtered as it comes.
    model.SetRows(Rows("6 2 1 7 3"));
    QCOMPARE(Keys(model), QString("3 2 1"));
    below = 100;
    model.Refilter();
    QCOMPARE(Keys(model), QString("7 6 3 2 1"));
    QCOMPARE(relayouts.size(), 0);
    QCOMPARE(model.KeyAt(two.row()), qint64(2));
}

// In a sorted list of many rows, a row whose figure changed moves to its
// place; the others stay as they were, and the current row follows its key.
void TestLobbyRowsModel::aChangedRowMovesInASortedList()
{
    LobbyRowsModel::Column byNumber;
    byNumber.sortKind = LobbyRowsModel::ByNumber;
    LobbyRowsModel model({LobbyRowsModel::Column(), byNumber});
    model.sort(1, Qt::AscendingOrder);
    auto list = [](int moved, qint64 figure) {
        QVector<LobbyRowsModel::Row> rows;
        for (int i = 1; i <= 1000; ++i) {
            LobbyRowsModel::Row row;
            row.key = i;
            row.value = i;
            row.numbers = {0, i == moved ? figure : qint64(i) * 10};
            rows.append(row);
        }
        return rows;
    };
    model.SetRows(list(0, 0));
    const QPersistentModelIndex current = model.index(model.RowOf(500), 0);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.SetRows(list(300, 7005));
    QCOMPARE(model.KeyAt(699), qint64(300));
    QCOMPARE(model.KeyAt(299), qint64(301));
    QCOMPARE(model.KeyAt(700), qint64(701));
    QCOMPARE(model.KeyAt(current.row()), qint64(500));
    // A change that keeps the row's place is a change of its cells alone.
    changes.clear();
    model.SetRows(list(300, 7006));
    QCOMPARE(ChangedSpans(changes), QString("699-699"));
    QCOMPARE(model.KeyAt(current.row()), qint64(500));
}

QTEST_GUILESS_MAIN(TestLobbyRowsModel)
#include "tst_lobbyrowsmodel.moc"
