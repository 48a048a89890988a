// Sums, differences and multiples of chip amounts never overflow: a result
// beyond 64 bits stays at the nearest limit and is logged. A stake below 0
// counts as none.

#include "ChipAmount.h"

#include <QtTest>

#include <limits>

namespace {
const qint64 Max = std::numeric_limits<qint64>::max();
// Lies one further from 0 than Max does, so -Min does not fit in 64 bits while -Max does.
const qint64 Min = std::numeric_limits<qint64>::min();
const qint64 Big = qint64(1) << 53;
}

// Each test slot runs once for every row of the slot with the same name and _data at its end.
class TestChipAmount : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic_data()
    {
        QTest::addColumn<char>("operation");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("result");
        // Tells a result that merely reaches a limit from one that was held there: both can equal
        // Max or Min, but only the second is logged.
        QTest::addColumn<bool>("logged");
        QTest::newRow("sum") << '+' << qint64(150) << qint64(20) << qint64(170) << false;
        QTest::newRow("sum with -1") << '+' << qint64(150) << qint64(-1) << qint64(149) << false;
        QTest::newRow("sum of 2^53s") << '+' << Big << Big << 2 * Big << false;
        // Max - 1 + 1 is exactly Max, so nothing is cut off; the next row goes one further.
        QTest::newRow("sum up to the top") << '+' << Max - 1 << qint64(1) << Max << false;
        QTest::newRow("sum over the top") << '+' << Max << qint64(1) << Max << true;
        QTest::newRow("sum of two tops") << '+' << Max << Max << Max << true;
        QTest::newRow("sum below the bottom") << '+' << Min << qint64(-1) << Min << true;
        QTest::newRow("sum of two bottoms") << '+' << Min << Min << Min << true;
        // The operands are the two limits, yet 2^63 - 1 - 2^63 is just -1.
        QTest::newRow("sum of top and bottom") << '+' << Max << Min << qint64(-1) << false;
        QTest::newRow("difference") << '-' << qint64(1000) << qint64(20) << qint64(980) << false;
        QTest::newRow("difference of -1") << '-' << qint64(1000) << qint64(-1) << qint64(1001) << false;
        QTest::newRow("difference of the bottom") << '-' << qint64(1000) << Min << Max << true;
        // -1 + 2^63 is exactly Max, so subtracting Min is not an overflow in itself; from 1000 it
        // is.
        QTest::newRow("difference of the bottom from -1") << '-' << qint64(-1) << Min << Max << false;
        QTest::newRow("difference of the top from the bottom") << '-' << Min << Max << Min << true;
        QTest::newRow("difference of the top from 0") << '-' << qint64(0) << Max << -Max << false;
        QTest::newRow("double") << '*' << qint64(20) << qint64(2) << qint64(40) << false;
        // The product is 2^63, one more than Max.
        QTest::newRow("double 2^62") << '*' << (qint64(1) << 62) << qint64(2) << Max << true;
        QTest::newRow("double the bottom") << '*' << Min << qint64(2) << Min << true;
        QTest::newRow("bottom times -1") << '*' << Min << qint64(-1) << Max << true;
        // The negative side reaches one further: -2^63 is Min itself and fits, where 2^63 above
        // did not.
        QTest::newRow("-2^62 doubled") << '*' << -(qint64(1) << 62) << qint64(2) << Min << false;
    }

    void arithmetic()
    {
        QFETCH(char, operation);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, result);
        QFETCH(bool, logged);
        // Has to be set up before the call that logs. QtTest fails the row if no such message
        // comes.
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Chip amount .* is beyond 64 bits; kept at"));
        switch (operation) {
        case '+':
            QCOMPARE(ChipAmount::Sum(a, b), result);
            // The order of the operands must not change a sum, even one held at a limit.
            QCOMPARE(ChipAmount::Sum(b, a), result);
            break;
        case '-':
            QCOMPARE(ChipAmount::Difference(a, b), result);
            break;
        // The rows use only three operations, so what is left here is '*'.
        default:
            QCOMPARE(ChipAmount::Times(a, b), result);
            break;
        }
    }

    void stake_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("taken");
        QTest::newRow("0") << qint64(0) << qint64(0);
        QTest::newRow("20") << qint64(20) << qint64(20);
        QTest::newRow("2^63 - 1") << Max << Max;
        QTest::newRow("-1") << qint64(-1) << qint64(0);
        // Min is taken as 0 like -1; nothing may negate it on the way, as 2^63 does not fit.
        QTest::newRow("-2^63") << Min << qint64(0);
    }

    // A stake below 0 is taken as 0, and the log says what it was for.
    void stake()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, taken);
        // The words "a bet" in the pattern are the second argument passed to Stake below.
        if (amount < 0)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Chip amount -\\d+ of a bet is below 0; taken as 0$"));
        QCOMPARE(ChipAmount::Stake(amount, "a bet"), taken);
    }
};

QTEST_MAIN(TestChipAmount)
#include "tst_chipamount.moc"
