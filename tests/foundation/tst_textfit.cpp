// Texts in fixed boxes: a caption that does not fit gets a smaller font,
// then "…" and its whole text as tooltip; columns narrow to fit their view.
#include "TextFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

namespace
{
// Keeps the application font's family and style and changes only the size, so that a label's
// starting size is known.
QFont Font(double points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// A label of the text's own width at 10 pt, times the given share.
QLabel *MakeLabel(QWidget *parent, const QString &text, double share, int height, bool wrap)
{
    QLabel *label = new QLabel(parent);
    label->setFont(Font(10));
    label->setWordWrap(wrap);
    const QFontMetrics metrics(label->font());
    int width = 0;
    // horizontalAdvance() measures a single line, so the text is split first and its widest line
    // sets the width.
    for (const QString &line : text.split('\n'))
        width = qMax(width, metrics.horizontalAdvance(line));
    // int() cuts the fraction off and the 1 makes up for it: a 101 pixel text at share 0.92 gives
    // 92.92, then 92, then 93. At share 1.0 the box is one pixel wider than the text.
    label->resize(int(width * share) + 1, height);
    return label;
}
}

class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void laterTextStartsFromTheOwnFont();
    void wrappedTextFitsByHeight();
    void richTextOnlyGetsATooltip();
    void columns_data();
    void columns();
};

void TestTextFit::labels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("fits as it is") << QString::fromUtf8("玩家人数上限：") << 1.0 << true << false;
    QTest::newRow("a little too wide") << QString::fromUtf8("玩家人数上限：") << 0.92 << true << true;
    QTest::newRow("two lines of their own") << QString::fromUtf8("这是您将显示在大厅上\n的玩家头像。") << 0.9 << true
                                            << true;
    // At 0.4 the font alone would have to go down to about 4 pt; the row expects the minimum size
    // to stop it earlier and the text to be cut.
    QTest::newRow("far too wide") << QString::fromUtf8("1000+100 筹码 周日大奖赛 每周日晚8点开赛，奖池10万") << 0.4
                                  << false << true;
}

void TestTextFit::labels()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    QFETCH(bool, whole);
    QFETCH(bool, smaller);
    QWidget window;
    QLabel *label = MakeLabel(&window, text, share, 60, false);
    // The label has no text yet: Fits() is asked about the text passed in, at 10 pt, and only a
    // share of 1.0 or more leaves room for it.
    QCOMPARE(TextFit::Fits(label, text), share >= 1.0);
    QCOMPARE(TextFit::FitLabel(label, text), whole);
    QCOMPARE(label->font().pointSizeF() < 10, smaller);
    QVERIFY(label->font().pointSizeF() >= TextFit::MinimumPointSize);
    // Without a text argument Fits() goes by what the label now shows, so this must hold for a cut
    // text too.
    QVERIFY(TextFit::Fits(label));
    if (whole) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
    } else {
        QCOMPARE(label->font().pointSizeF(), TextFit::MinimumPointSize);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // With the ellipsis taken off, the rest must be an unchanged beginning of the text: it is
        // cut at its end only.
        QVERIFY(text.startsWith(label->text().chopped(1)));
        QCOMPARE(label->toolTip(), text);
    }
}

void TestTextFit::laterTextStartsFromTheOwnFont()
{
    QWidget window;
    const QString longText = QString::fromUtf8("周日大奖赛 每周日晚8点开赛，奖池10万");
    QLabel *label = MakeLabel(&window, longText, 0.5, 30, false);
    label->setToolTip("form's tooltip");
    QVERIFY(!TextFit::FitLabel(label, longText));
    QCOMPARE(label->toolTip(), longText);
    // The label is at a reduced size now. Were fitting to start from that size instead of the
    // label's own 10 pt, the short text would stay small.
    QVERIFY(TextFit::FitLabel(label, "ok"));
    QCOMPARE(label->text(), QString("ok"));
    QCOMPARE(label->font().pointSizeF(), 10.0);
    QVERIFY(label->toolTip().isEmpty());
    // Fitted again with the text it shows, the whole text is kept.
    TextFit::FitLabel(label, longText);
    // The label shows only the cut text here. Taking that for the whole would lose the end of the
    // text, so the tooltip has to keep all of it.
    TextFit::FitLabel(label);
    QCOMPARE(label->toolTip(), longText);
}

void TestTextFit::wrappedTextFitsByHeight()
{
    QWidget window;
    const QString notice = QString::fromUtf8(
        "　　请您在比赛前保持报名大厅开启状态，以便牌桌在开赛前正常弹出。如不慎关闭，请在开赛前双击游戏大厅比赛报名信息"
        "进入报名大厅，否则开赛时不能弹出牌桌；开赛后如果没有弹出牌桌，则同样进入比赛报名大厅，点击“回到比赛”");
    QLabel *label = new QLabel(&window);
    label->setFont(Font(9));
    label->setWordWrap(true);
    label->resize(300, 70);
    QVERIFY(!TextFit::Fits(label, notice));
    QVERIFY(TextFit::FitLabel(label, notice));
    QVERIFY(label->font().pointSizeF() < 9);
    // Measured apart from TextFit: the width equals the label's, and the 1000 pixels of height let
    // the wrapped text take what it needs before it is held against the label's 70.
    const QFontMetrics metrics(label->font());
    QVERIFY(metrics.boundingRect(QRect(0, 0, 300, 1000), Qt::TextWordWrap, notice).height() <= 70);
}

void TestTextFit::richTextOnlyGetsATooltip()
{
    QWidget window;
    QLabel *label = new QLabel(&window);
    label->resize(40, 20);
    const QString html = "<span style='font-size:10pt'>a rather long caption</span>";
    // False although the text is left as it is: markup is not shortened, and the tooltip gets its
    // words without the tags.
    QVERIFY(!TextFit::FitLabel(label, html));
    QCOMPARE(label->text(), html);
    QCOMPARE(label->toolTip(), QString("a rather long caption"));
}

void TestTextFit::columns_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("fitsBefore");
    QTest::addColumn<bool>("fitsAfter");
    const QStringList levels{"盲注等级", "大小盲注", "底注", "时间"};
    const QStringList prizes{"名次", "奖项", "资格赛参赛券"};
    // wide: 120 or more each, room for the texts only; fitting: a little
    // more than the texts each, room for them; narrow: the first narrower
    // than its text, room enough; cramped: room for half the texts.
    QTest::newRow("blind levels, wide") << levels << "wide" << false << true;
    QTest::newRow("prizes, wide") << prizes << "wide" << false << true;
    QTest::newRow("already fitting") << levels << "fitting" << true << true;
    QTest::newRow("one narrower than its text") << prizes << "narrow" << false << true;
    QTest::newRow("not even the texts") << levels << "cramped" << false << false;
}

void TestTextFit::columns()
{
    QFETCH(QStringList, headers);
    QFETCH(QString, layout);
    QFETCH(bool, fitsBefore);
    QFETCH(bool, fitsAfter);
    QTreeWidget tree;
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree.header()->setStretchLastSection(false);
    tree.setHeaderLabels(headers);
    QList<int> needs;
    int needed = 0;
    for (int column = 0; column < headers.size(); ++column) {
        needs << tree.header()->sectionSizeHint(column);
        needed += needs.last();
    }
    // In the wide layout this room is too small: with four columns at least 40 over their need,
    // they take 160 more than needed where only 10 are spare.
    int room = needed + 10;
    for (int column = 0; column < headers.size(); ++column) {
        int size = needs[column] + 5;
        if (layout == "wide")
            size = qMax(120, needs[column] + 40);
        else if (layout == "narrow" && column == 0)
            size = tree.header()->minimumSectionSize();
        // In the narrow layout the sum of the sizes fits the room, yet ColumnsFit() must say no,
        // since the first column is narrower than its text.
        tree.header()->resizeSection(column, size);
    }
    if (layout == "fitting")
        room = needed + 5 * headers.size() + 10;
    else if (layout == "narrow")
        room = needed + 100;
    else if (layout == "cramped")
        room = needed / 2;
    // What the tree needs beside its columns: the frame, which is its width less that of the
    // largest viewport, and a vertical scroll bar. Added to the room, it leaves the columns at
    // least that room.
    const int chrome = tree.width() - tree.maximumViewportSize().width() + tree.verticalScrollBar()->sizeHint().width();
    tree.resize(room + chrome, 150);
    QCOMPARE(TextFit::ColumnsFit(&tree), fitsBefore);
    QList<int> before;
    for (int column = 0; column < headers.size(); ++column)
        before << tree.header()->sectionSize(column);
    TextFit::FitColumns(&tree);
    QCOMPARE(TextFit::ColumnsFit(&tree), fitsAfter);
    int total = 0;
    for (int column = 0; column < headers.size(); ++column) {
        const int size = tree.header()->sectionSize(column);
        total += size;
        if (fitsBefore)
            QCOMPARE(size, before[column]);
        // When even the texts have no room, columns may be cut but must not grow.
        if (fitsAfter)
            QVERIFY(size >= needs[column]);
        else
            QVERIFY(size <= before[column]);
    }
    if (fitsAfter)
        QVERIFY(total <= room);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
