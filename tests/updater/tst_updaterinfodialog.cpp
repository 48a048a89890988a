/*
 * Operates the message dialog as a user would and checks both its looks and its answer. ShowInfo
 * does not return until the dialog closes, so showInfo starts a timer beforehand; its callback
 * runs while the dialog is open, stores the outcome of the checks in a flag, and then sends the
 * click or key that ends the dialog. Only after that are the return value and the flag tested. A
 * separate test inspects the form as constructed, without opening it.
 */
#include "CommonInfoDialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestUpdaterInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void showInfo_data();
    void showInfo();
    void formAsBuilt();
};

void TestUpdaterInfoDialog::showInfo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<QString>("answer"); // "ok", "cancel", "enter", "escape"
    // The numbers equal QDialog::Accepted (1) and QDialog::Rejected (0).
    QTest::addColumn<int>("result");
    // OK sits at x 116 when alone and moves to x 45 when Cancel is shown beside it at x 185.
    QTest::addColumn<QPoint>("okPos");
    QTest::addColumn<QString>("icon");

    QTest::newRow("error, OK alone") << 2 << false << "ok" << 1 << QPoint(116, 140) << ":/Velmoor/data/error.png";
    QTest::newRow("information, Cancel") << 0 << true << "cancel" << 0 << QPoint(45, 140)
                                         << ":/Velmoor/data/info.png";
    QTest::newRow("warning, Enter presses OK") << 1 << true << "enter" << 1 << QPoint(45, 140)
                                               << ":/Velmoor/data/warning.png";
    // Escape gives 0 even when no Cancel button is on show.
    QTest::newRow("Escape rejects") << 2 << false << "escape" << 0 << QPoint(116, 140)
                                    << ":/Velmoor/data/error.png";
    QTest::newRow("unknown type, no icon") << 7 << false << "ok" << 1 << QPoint(116, 140) << "";
}

void TestUpdaterInfoDialog::showInfo()
{
    QFETCH(int, type);
    QFETCH(bool, showCancel);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QPoint, okPos);
    QFETCH(QString, icon);

    QWidget parent;
    parent.show();
    CommonInfoDialog dialog(&parent);
    auto *ok = dialog.findChild<QPushButton *>("pushButton_ok");
    auto *cancel = dialog.findChild<QPushButton *>("pushButton_cancel");
    auto *iconLabel = dialog.findChild<QLabel *>("label_icon");
    auto *text = dialog.findChild<QLabel *>("label_text");
    // The callback uses these pointers unchecked, so a renamed form object has to stop the test
    // here.
    QVERIFY(ok && cancel && iconLabel && text);

    const QString message = "A rather long message that has to wrap inside the text label of the dialog.";
    // A failing QVERIFY inside the callback would leave the callback before the closing click was
    // sent, so the result is carried out in this flag.
    bool checked = false;
    QTimer::singleShot(50, &dialog, [&] {
        checked = dialog.isVisible() && dialog.isModal() && ok->pos() == okPos && cancel->isVisible() == showCancel
            && (!showCancel || cancel->pos() == QPoint(185, 140)) && text->text() == message && text->wordWrap();
        // An unknown type expects a null image, which is also what a label without a pixmap
        // yields.
        const QImage expected = icon.isEmpty() ? QImage() : QPixmap(icon).toImage();
        checked = checked && iconLabel->pixmap(Qt::ReturnByValue).toImage() == expected;
        // Pictures are saved only if this variable is set. Names use the type alone, so the two
        // rows with type 2 write the same file.
        const QString shots = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
        if (!shots.isEmpty() && QDir().mkpath(shots))
            dialog.grab().save(shots + "/velmoor_dialog_" + QString::number(type) + ".png");
        if (answer == "ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (answer == "cancel")
            QTest::mouseClick(cancel, Qt::LeftButton);
        else if (answer == "enter")
            QTest::keyClick(&dialog, Qt::Key_Return);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTimer::singleShot(3000, &dialog, &QDialog::reject); // never hang
    QCOMPARE(dialog.ShowInfo(type, message, showCancel), result);
    // Also fails if the dialog closed before the callback ran, since the flag is then still false.
    QVERIFY(checked);
}

void TestUpdaterInfoDialog::formAsBuilt()
{
    CommonInfoDialog dialog;
    QCOMPARE(dialog.size(), QSize(344, 179));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QString::fromUtf8("更新提示"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_ok")->text(), QString::fromUtf8("确定"));
    // The default button is what lets Enter press OK in showInfo.
    QVERIFY(dialog.findChild<QPushButton *>("pushButton_ok")->isDefault());
    QVERIFY(!dialog.findChild<QLabel *>("label")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dialog.findChild<QLabel *>("label")->pixmap(Qt::ReturnByValue).size(), QSize(344, 179));
}

QTEST_MAIN(TestUpdaterInfoDialog)
#include "tst_updaterinfodialog.moc"
