/*
 * Checks how ChipLabel splits an amount into chip stacks, how large it makes itself and what it
 * paints. initTestCase first writes one plain picture per denomination below a temporary working
 * folder. ChipColour then links the two ends: it colours each picture when written and gives the
 * colour expected at a pixel when the label is drawn through Painted. The remaining tests set an
 * amount and read back stacks, size, position or pixels.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "ChipLabel.h"
#include "ResourcePaths.h"

typedef QList<ChipLabel::Stack> Stacks;
// Only the element type is declared; Qt derives the metatype of a QList of it, which the Stacks
// columns and QFETCH(Stacks, ...) depend on.
Q_DECLARE_METATYPE(ChipLabel::Stack)

namespace {

// The hue comes from the hash, so one denomination gives the same colour whenever asked during the
// run. The fixed saturation and value keep it opaque, unlike the empty background.
QColor ChipColour(qint64 denomination)
{
    return QColor::fromHsv(int(qHash(denomination) % 360), 200, 200);
}

// What the label itself paints, on a transparent image.
QImage Painted(ChipLabel &label)
{
    // The format needs an alpha channel, and the fill is needed because a new QImage holds
    // undefined pixels.
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The default flags would also draw the window background and make empty places opaque. With
    // none set, only the label's own painting arrives; the empty region stands for the whole
    // widget.
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Stops at the first pixel with any alpha. An image without pixels also counts as transparent.
bool AllTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestChipLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void split_data();
    void split();
    void chipsWherePainted();
    void nothingPaintedForNoAmount_data();
    void nothingPaintedForNoAmount();
    void hugeAmountsAreCapped_data();
    void hugeAmountsAreCapped();
    void homeGeometry();

private:
    QTemporaryDir m_dir;
};

// Chip pictures of 20 x 20 pixels, one colour per denomination, in a resource
// tree of the working folder.
void TestChipLabel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("data/chip"));
    // Must come before the pictures are saved, so that they land in the tree below the working
    // folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    for (qint64 denomination : ChipLabel::Denominations()) {
        QPixmap chip(20, 20);
        chip.fill(ChipColour(denomination));
        QVERIFY(chip.save(GetChipImagePath(QString::number(denomination)), "PNG"));
    }
}

void TestChipLabel::split_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Stacks>("stacks");
    QTest::addColumn<int>("tallest");
    // Up to three kinds get a stack each. With more, the chips are sorted upwards and cut into
    // three: 1234 has nine chips of five kinds, so three per stack. Below, 231 has five chips of
    // four kinds: 5 / 3 gives one each for the first two stacks, and the remainder of two joins
    // the third.
    QTest::newRow("1234: three stacks of three")
        << qint64(1234) << Stacks{{1, 1, 1}, {1, 5, 25}, {100, 100, 1000}} << 3;
    QTest::newRow("30: two single chips") << qint64(30) << Stacks{{5}, {25}} << 1;
    QTest::newRow("1000000000: one stack of two")
        << qint64(1000000000) << Stacks{{500000000, 500000000}} << 2;
    // Lies above 2147483647, the largest signed 32-bit value.
    QTest::newRow("2500000000: beyond 32 bits")
        << qint64(2500000000LL) << Stacks{{500000000, 500000000, 500000000, 500000000, 500000000}} << 5;
    QTest::newRow("remainder on the third stack")
        << qint64(1 + 5 + 25 + 100 + 100) << Stacks{{1}, {5}, {25, 100, 100}} << 3;
    QTest::newRow("three kinds, one stack each")
        << qint64(2 * 25 + 3 * 5 + 1) << Stacks{{1}, {5, 5, 5}, {25, 25}} << 3;
    QTest::newRow("big blind unchanged") << qint64(100) << Stacks{{100}} << 1;
    QTest::newRow("zero") << qint64(0) << Stacks{} << 0;
    QTest::newRow("negative") << qint64(-30) << Stacks{} << 0;
}

void TestChipLabel::split()
{
    QFETCH(qint64, amount);
    QFETCH(Stacks, stacks);
    QFETCH(int, tallest);

    ChipLabel label;
    label.SetAmount(0, amount);
    QCOMPARE(label.Amount(), amount);
    QCOMPARE(label.Stacks(), stacks);

    // The inner brackets keep this from being read as a function declaration.
    const QFontMetrics metrics((QFont()));
    const int textWidth = metrics.horizontalAdvance(QString::number(amount));
    // Each chip adds 4 pixels: for 1234 the tallest stack has three, so 4 * 3 + 18 = 30 plus the
    // text height. Amounts without chips still leave 18 plus the text.
    QCOMPARE(label.height(), 4 * tallest + 18 + metrics.height());
    QCOMPARE(label.width(), qMax(20 * stacks.size(), textWidth));

    // The first argument changes nothing.
    ChipLabel withBlind;
    withBlind.SetAmount(100, amount);
    QCOMPARE(withBlind.Stacks(), stacks);
}

// Chips are 20 high and the lowest starts at h - 27. In a stack of three the rows are h - 27 to h
// - 8, h - 31 to h - 12 and h - 35 to h - 16. Row h - 13 is therefore below the top chip but still
// on the middle one.
void TestChipLabel::chipsWherePainted()
{
    ChipLabel label;
    label.SetAmount(0, 1234);
    const QImage image = Painted(label);
    const int h = label.height();
    const int textWidth = QFontMetrics(QFont()).horizontalAdvance("1234");
    // Three stacks take 60 pixels; they are centred only if the text is wider than that.
    const int offset = qMax(0, (textWidth - 60) / 2);
    // Top chip of each stack: the stack's last chip, 4 pixels higher per chip.
    QCOMPARE(image.pixel(offset + 10, h - 27 - 8 + 1), ChipColour(1).rgba());
    QCOMPARE(image.pixel(offset + 30, h - 27 - 8 + 1), ChipColour(25).rgba());
    QCOMPARE(image.pixel(offset + 50, h - 27 - 8 + 1), ChipColour(1000).rgba());
    // A chip lower in the stack shows below the one above it (right edge,
    // clear of the text).
    QCOMPARE(image.pixel(offset + 57, h - 13), ChipColour(100).rgba());
}

void TestChipLabel::nothingPaintedForNoAmount_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("minus one") << qint64(-1);
    // This value has no positive counterpart in 64 bits, so it cannot be handled by negating it.
    QTest::newRow("very negative") << std::numeric_limits<qint64>::min();
}

void TestChipLabel::nothingPaintedForNoAmount()
{
    QFETCH(qint64, amount);
    QWidget table;
    ChipLabel label(&table);
    label.setGeometry(30, 40, 70, 50);
    label.SetAmount(0, amount);
    QVERIFY(label.Stacks().isEmpty());
    QCOMPARE(label.pos(), QPoint(30, 40));
    QVERIFY(AllTransparent(Painted(label)));
}

void TestChipLabel::hugeAmountsAreCapped_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::newRow("largest 64-bit amount") << std::numeric_limits<qint64>::max();
    QTest::newRow("one kind, many chips") << qint64(500000000) * 1000000;
    QTest::newRow("many kinds, many chips") << qint64(500000000) * 100 + 1234;
}

// An amount from the server never turns into millions of chips: each stack is
// drawn at most MaxChipsPerStack high, while the text stays exact.
void TestChipLabel::hugeAmountsAreCapped()
{
    QFETCH(qint64, amount);
    ChipLabel label;
    label.SetAmount(0, amount);
    const Stacks stacks = label.Stacks();
    QVERIFY(!stacks.isEmpty());
    QVERIFY(stacks.size() <= 3);
    for (const ChipLabel::Stack &stack : stacks) {
        QVERIFY(!stack.isEmpty());
        QVERIFY(stack.size() <= ChipLabel::MaxChipsPerStack);
    }
    const QFontMetrics metrics((QFont()));
    // Equality shows that the tallest stack really reaches the cap and does not stop short of it.
    QCOMPARE(label.height(), 4 * ChipLabel::MaxChipsPerStack + 18 + metrics.height());
    QVERIFY(label.width() >= metrics.horizontalAdvance(QString::number(amount)));
    QVERIFY(!AllTransparent(Painted(label)));
}

// The geometry given by setGeometry is the home. A later move() does not change it: SetAmount
// returns to its position, Clear to its position and size.
void TestChipLabel::homeGeometry()
{
    QWidget table;
    ChipLabel label(&table);
    label.setGeometry(10, 20, 50, 50);
    label.SetAmount(0, 30);
    QCOMPARE(label.pos(), QPoint(10, 20));
    // Two stacks of one chip are 40 pixels wide, so the width of 50 does not stay.
    QVERIFY(label.size() != QSize(50, 50));

    // The table moves the label towards the pot; the next amount starts home.
    label.move(200, 150);
    label.SetAmount(0, 1234);
    QCOMPARE(label.pos(), QPoint(10, 20));
    label.move(200, 150);
    label.Clear();
    QCOMPARE(label.geometry(), QRect(10, 20, 50, 50));
    QCOMPARE(label.Amount(), qint64(0));
    QVERIFY(label.Stacks().isEmpty());
}

QTEST_MAIN(TestChipLabel)
#include "tst_chiplabel.moc"
