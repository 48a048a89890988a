// The tournament lobby's rows: each new list changes them in place, with the
// fewest reports to the views, and a row kept by a view follows its key.
#include "LobbyRowsModel.h"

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
};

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

QTEST_GUILESS_MAIN(TestLobbyRowsModel)
#include "tst_lobbyrowsmodel.moc"
