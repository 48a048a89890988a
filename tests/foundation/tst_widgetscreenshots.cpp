/*
 * Puts two kinds of widget on screen, grabs them into PNG files and checks single pixels of the
 * grabs against the picture files they should come from. initTestCase must succeed first: it makes
 * the program folder current, so relative picture paths resolve, and sets m_shotDir, into which
 * Save writes. Each test shows its widget, waits until the window is exposed, flushes posted
 * events and then grabs.
 */
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "ColourContrast.h"
#include "ChipLabel.h"
#include "CommonInfoDialog.h"
#include "ResourcePaths.h"

namespace
{
// The mean colour of a strip at the button's left end, where no caption is.
QColor ButtonBackground(const QImage &shot, const QRect &button)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    // Rows keep 3 pixels from top and bottom and 12 columns start 4 in: a button 30 high gives 24
    // x 12 = 288 samples. One of 6 or less gives none, and the result is then an invalid colour.
    for (int y = button.top() + 3; y <= button.bottom() - 3; ++y) {
        for (int x = button.left() + 4; x < button.left() + 16; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}
}

// Shows the message dialog and chip stacks with the generated pictures in a
// real X server and keeps screenshots of them.
class TestWidgetScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void messageDialog_data();
    void messageDialog();
    void chipStacks();

private:
    void Save(const QPixmap &shot, const QString &name);

    QString m_shotDir;
};

void TestWidgetScreenshots::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    QVERIFY2(!programDir.isEmpty(), "KARVEMO_PROGRAM_DIR is not set");
    // The client runs in its program folder, where the forms' relative
    // picture paths and the getters' paths agree.
    QVERIFY(QDir::setCurrent(programDir));
    QVERIFY2(QFile::exists(GetInfoIconImagePath()), qPrintable(GetInfoIconImagePath()));
    QVERIFY(QFile::exists("data/common/common_background.png"));
    QVERIFY(QFile::exists(GetChipImagePath("25")));

    // Optional, unlike the program folder: without it the pictures go below the system's temporary
    // folder.
    m_shotDir = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
    if (m_shotDir.isEmpty())
        m_shotDir = QDir::temp().filePath("karvemo-screenshots");
    QVERIFY(QDir().mkpath(m_shotDir));
}

// A failed check here returns from Save alone; the caller goes on with its own checks, though the
// test is already marked as failed.
void TestWidgetScreenshots::Save(const QPixmap &shot, const QString &name)
{
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QDir(m_shotDir).filePath(name), "PNG"));
}

void TestWidgetScreenshots::messageDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<QString>("file");
    QTest::newRow("error") << 2 << false << QString::fromUtf8("加入牌桌失败，请稍后再试。") << GetErrorIconImagePath()
                           << "commoninfodialog_error.png";
    QTest::newRow("question") << 0 << true << QString::fromUtf8("您确定要退出游戏吗？") << GetInfoIconImagePath()
                              << "commoninfodialog_question.png";
    QTest::newRow("warning") << 1 << false << "Error when join table." << GetWarningIconImagePath()
                             << "commoninfodialog_warning.png";
}

void TestWidgetScreenshots::messageDialog()
{
    QFETCH(int, type);
    QFETCH(bool, withCancel);
    QFETCH(QString, text);
    QFETCH(QString, iconPath);
    QFETCH(QString, file);

    CommonInfoDialog dialog;
    dialog.ShowInfo(type, text, withCancel);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Delivers events still queued, such as layout requests, so that the grab shows the final
    // arrangement.
    QCoreApplication::sendPostedEvents();
    const QPixmap shot = dialog.grab();
    Save(shot, file);

    // The generated background and icon are what the screen shows.
    const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background = QImage("data/common/common_background.png").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!background.isNull());
    // The same coordinates on both sides require the background to be drawn unscaled from the
    // dialog's corner.
    QCOMPARE(image.pixel(150, 135), background.pixel(150, 135));
    const QImage icon = QImage(iconPath).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    const QPoint centre(icon.width() / 2, icon.height() / 2);
    // A translucent centre would be blended with the background and match neither, so it is
    // compared just when opaque. The icon's corner is at (12, 41), so a 24 x 24 icon is sampled at
    // (24, 53).
    if (qAlpha(icon.pixel(centre)) == 255)
        QCOMPARE(image.pixel(QPoint(12, 41) + centre), icon.pixel(centre));

    // The buttons' dark grey captions read on their picture.
    for (const char *name : {"pushButton_ok", "pushButton_cancel"}) {
        QPushButton *button = dialog.findChild<QPushButton *>(name);
        QVERIFY(button);
        if (!button->isVisible())
            continue;
        // The geometry is relative to the button's parent, so it fits the grab as long as that
        // parent is the dialog. This colour hides the image named background.
        const QColor background = ButtonBackground(image, button->geometry());
        const double contrast = Contrast(QColor("darkgrey"), background);
        QVERIFY2(contrast >= 4.5, qPrintable(QString("%1: darkgrey on %2, %3").arg(name, background.name()).arg(contrast)));
    }
}

void TestWidgetScreenshots::chipStacks()
{
    QWidget felt;
    felt.setFixedSize(420, 130);
    felt.setStyleSheet("background-color: #1d5e2e;");
    // The last amount is above the 32-bit range, so amounts have to stay qint64 on their way to
    // the label.
    const QList<qint64> amounts{30, 1234, 98765, 2500000000LL};
    QList<ChipLabel *> labels;
    int x = 20;
    for (qint64 amount : amounts) {
        ChipLabel *label = new ChipLabel(&felt);
        label->setGeometry(x, 20, 10, 10);
        label->SetAmount(0, amount);
        labels << label;
        x += 100;
    }
    felt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&felt));
    QCoreApplication::sendPostedEvents();
    const QPixmap shot = felt.grab();
    Save(shot, "chiplabel_stacks.png");

    // The bottom chip of the 30's left stack is the generated picture of 5.
    const QImage chip = QImage(GetChipImagePath("5")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!chip.isNull());
    const QPoint inChip(chip.width() / 2, chip.height() / 2);
    ChipLabel *thirty = labels.first();
    QCOMPARE(thirty->Stacks().first(), ChipLabel::Stack{5});
    // A caption wider than 40 pushes the chips right by half the excess: 60 gives 10, while 14
    // would give -13 and is held at 0.
    const int offset = qMax(0, (QFontMetrics(QFont()).horizontalAdvance("30") - 40) / 2);
    const QPoint chipAt = thirty->pos() + QPoint(offset, thirty->height() - 27) + inChip;
    if (qAlpha(chip.pixel(inChip)) == 255)
        QCOMPARE(shot.toImage().convertToFormat(QImage::Format_ARGB32).pixel(chipAt), chip.pixel(inChip));
}

QTEST_MAIN(TestWidgetScreenshots)
#include "tst_widgetscreenshots.moc"
