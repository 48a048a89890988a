/*
 * Checks a frameless message dialog: its fixed form, what ShowInfo puts on it, how the user's
 * answer is reported and which window it blocks. ShowInfo returns at once, and the answer arrives
 * later through SignalOKCancel. The tests therefore connect to the signal first, show the dialog,
 * click or press a key and then look at what was collected. The icons they compare with are
 * written by initTestCase to a temporary working folder.
 */
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "CommonInfoDialog.h"
#include "QImageButton.h"
#include "ResourcePaths.h"

Q_DECLARE_METATYPE(QRect)

namespace {

// Searches all levels below the dialog. A child of that name but of another type counts as missing
// too, which logs the name and returns null.
template <class T>
T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(name);
    if (!child)
        qWarning("missing child %s", name);
    return child;
}

} // namespace

class TestCommonInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void form_data();
    void form();
    void showInfo_data();
    void showInfo();
    void answer_data();
    void answer();
    void keys_data();
    void keys();
    void serverTextIsPlain_data();
    void serverTextIsPlain();
    void modalOnlyToParent_data();
    void modalOnlyToParent();
    void showAgain();

private:
    QTemporaryDir m_dir;
};

// Icons of three colours in a resource tree of the working folder.
void TestCommonInfoDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("data/common"));
    // The working folder is changed before the icon paths are asked for, so the files are saved
    // where the dialog looks for them.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const QList<QPair<QString, QColor>> icons{
        {GetInfoIconImagePath(), Qt::blue}, {GetWarningIconImagePath(), Qt::yellow}, {GetErrorIconImagePath(), Qt::red}};
    for (const auto &icon : icons) {
        // The same size as the label_icon area in form_data, so the picture fits it pixel for
        // pixel.
        QPixmap pixmap(73, 67);
        pixmap.fill(icon.second);
        QVERIFY(pixmap.save(icon.first, "PNG"));
    }
}

// These are the positions before any ShowInfo call, which then moves the ok and cancel buttons.
void TestCommonInfoDialog::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("background") << "label" << QRect(0, 0, 344, 179);
    QTest::newRow("caption") << "label_2" << QRect(5, 5, 54, 12);
    QTest::newRow("close") << "pushButton_close" << QRect(292, 0, 44, 17);
    QTest::newRow("text area") << "label_3" << QRect(6, 30, 332, 89);
    QTest::newRow("ok") << "pushButton_ok" << QRect(46, 140, 111, 29);
    QTest::newRow("cancel") << "pushButton_cancel" << QRect(186, 140, 111, 29);
    QTest::newRow("icon") << "label_icon" << QRect(12, 41, 73, 67);
    QTest::newRow("text") << "label_text" << QRect(110, 40, 211, 71);
}

void TestCommonInfoDialog::form()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    CommonInfoDialog dialog;
    QCOMPARE(dialog.size(), QSize(344, 179));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(344, 179));
    QCOMPARE(dialog.maximumSize(), QSize(344, 179));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The type has to be masked out and compared whole: Qt::Dialog shares a bit with Qt::Window,
    // so a plain AND would also be true for an ordinary window.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!dialog.isVisible());

    QWidget *child = dialog.findChild<QWidget *>(name);
    QVERIFY(child);
    QCOMPARE(child->geometry(), geometry);

    QPushButton *ok = Child<QPushButton>(&dialog, "pushButton_ok");
    QVERIFY(ok->isDefault());
    QVERIFY(ok->autoDefault());
    QCOMPARE(ok->text(), QString::fromUtf8("确定"));
    QCOMPARE(Child<QPushButton>(&dialog, "pushButton_cancel")->text(), QString::fromUtf8("取消"));
    // An autoDefault button becomes the default when it gets the focus, and Return would then
    // press cancel instead of ok.
    QVERIFY(!Child<QPushButton>(&dialog, "pushButton_cancel")->autoDefault());
    QCOMPARE(Child<QLabel>(&dialog, "label_2")->text(), QString::fromUtf8("系统提示"));
    QVERIFY(qobject_cast<QImageButton *>(Child<QPushButton>(&dialog, "pushButton_close")));
    QVERIFY(Child<QLabel>(&dialog, "label_text")->wordWrap());
}

void TestCommonInfoDialog::showInfo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<QPoint>("okPos");
    // Without cancel, ok is centred: (344 - 111) / 2 is 116 in whole pixels. With cancel, the two
    // buttons stand at 45 and 185, one pixel left of their places in the form.
    QTest::newRow("error, ok only") << 2 << false << GetErrorIconImagePath() << QPoint(116, 140);
    QTest::newRow("information, ok and cancel") << 0 << true << GetInfoIconImagePath() << QPoint(45, 140);
    QTest::newRow("warning, ok only") << 1 << false << GetWarningIconImagePath() << QPoint(116, 140);
    // Types other than 0, 1 and 2 leave the icon empty, but text and buttons appear as usual.
    QTest::newRow("unknown type, no icon") << 3 << true << QString() << QPoint(45, 140);
    QTest::newRow("negative type, no icon") << -1 << false << QString() << QPoint(116, 140);
}

void TestCommonInfoDialog::showInfo()
{
    QFETCH(int, type);
    QFETCH(bool, withCancel);
    QFETCH(QString, iconPath);
    QFETCH(QPoint, okPos);

    CommonInfoDialog dialog;
    // Set to a different modality on purpose, so that the check below proves that ShowInfo sets
    // its own.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.ShowInfo(type, "Error when join table.", withCancel);
    // Shown and returned at once: nothing waits for the answer.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);

    const QPixmap icon = Child<QLabel>(&dialog, "label_icon")->pixmap(Qt::ReturnByValue);
    if (iconPath.isEmpty()) {
        QVERIFY(icon.isNull());
    } else {
        const QImage expected(iconPath);
        // Without this check, an unreadable file and an empty label would compare as equal.
        QVERIFY2(!expected.isNull(), qPrintable(iconPath));
        // Images of different formats do not compare as equal even with the same colours, so both
        // are converted first.
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(Child<QLabel>(&dialog, "label_text")->text(), QString("Error when join table."));

    QPushButton *ok = Child<QPushButton>(&dialog, "pushButton_ok");
    QPushButton *cancel = Child<QPushButton>(&dialog, "pushButton_cancel");
    QVERIFY(ok->isVisible());
    QCOMPARE(ok->pos(), okPos);
    QCOMPARE(cancel->isVisible(), withCancel);
    // The place of a hidden cancel button is left open.
    if (withCancel)
        QCOMPARE(cancel->pos(), QPoint(185, 140));
}

void TestCommonInfoDialog::answer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << "pushButton_ok" << true;
    QTest::newRow("cancel") << "pushButton_cancel" << false;
    // The corner button counts as a refusal and reports false, just like cancel.
    QTest::newRow("corner close") << "pushButton_close" << false;
}

void TestCommonInfoDialog::answer()
{
    QFETCH(QString, button);
    QFETCH(bool, ok);

    CommonInfoDialog dialog;
    QList<bool> answers;
    // Starts as true, so only a signal sent after the dialog was hidden can clear it. Hiding first
    // lets a receiver show the dialog again without having it closed afterwards.
    bool visibleWhenAnswered = true;
    connect(&dialog, &CommonInfoDialog::SignalOKCancel, this, [&](bool answer) {
        answers << answer;
        visibleWhenAnswered = dialog.isVisible();
    });
    dialog.ShowInfo(0, "Are you sure?", true);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QPushButton *target = dialog.findChild<QPushButton *>(button);
    QVERIFY(target);
    // The point lies inside even the smallest button, which is 44 x 17.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Comparing the whole list also catches a second signal for one click.
    QCOMPARE(answers, QList<bool>{ok});
    QVERIFY(!visibleWhenAnswered);
    QVERIFY(!dialog.isVisible());
}

void TestCommonInfoDialog::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("return presses ok") << int(Qt::Key_Return) << QList<bool>{true};
    QTest::newRow("enter presses ok") << int(Qt::Key_Enter) << QList<bool>{true};
    // Escape closes the dialog without any signal, so a caller that waits for SignalOKCancel gets
    // no answer in this case.
    QTest::newRow("escape rejects silently") << int(Qt::Key_Escape) << QList<bool>{};
}

void TestCommonInfoDialog::keys()
{
    QFETCH(int, key);
    QFETCH(QList<bool>, answers);

    CommonInfoDialog dialog;
    QList<bool> got;
    connect(&dialog, &CommonInfoDialog::SignalOKCancel, this, [&](bool answer) { got << answer; });
    dialog.ShowInfo(1, "Quit the game?", true);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key(key));
    QTRY_VERIFY(!dialog.isVisible());
    // Leaves time for a late or second signal; without the wait, the empty list expected for
    // Escape would prove little.
    QTest::qWait(150);
    QCOMPARE(got, answers);
}

// The first three texts would look different on the screen if the label read them as rich text.
void TestCommonInfoDialog::serverTextIsPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<b>bold</b> <a href=\"http://example.invalid/\">link</a>";
    QTest::newRow("image") << "<img src=\"file:///etc/passwd\">";
    QTest::newRow("entity") << "a &lt; b &amp; c";
    QTest::newRow("chinese") << QString::fromUtf8("加入牌桌失败。");
}

// Refusals and notices come from the server: shown literally, never as markup.
void TestCommonInfoDialog::serverTextIsPlain()
{
    QFETCH(QString, text);
    CommonInfoDialog dialog;
    dialog.ShowInfo(2, text, false);
    QLabel *label = Child<QLabel>(&dialog, "label_text");
    // text() returns the string as it was set in any format, so this check is the one that shows
    // literal display. QLabel's own default guesses the format from the content.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
    QVERIFY(!label->openExternalLinks());
}

void TestCommonInfoDialog::modalOnlyToParent_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("clicks");
    QTest::newRow("parent window is blocked") << true << 0;
    QTest::newRow("without parent nothing is blocked") << false << 1;
}

// Window modality blocks the parent of the dialog and the windows above it. With a parent the
// click on the button is swallowed, giving 0; without one it gets through, giving 1.
void TestCommonInfoDialog::modalOnlyToParent()
{
    QFETCH(bool, withParent);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 100);
    QPushButton button("button", &window);
    button.setGeometry(10, 10, 80, 30);
    // The window must be shown before the click, because windowHandle() is null until the native
    // window exists.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&button, &QPushButton::clicked);

    CommonInfoDialog dialog(withParent ? &window : nullptr);
    dialog.ShowInfo(0, "Hello", false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Through the window system, where modality applies.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    QCOMPARE(clicked.count(), clicks);
}

// One dialog serves several messages, so nothing may remain from the previous call: the cancel
// button shown first has to disappear in the second.
void TestCommonInfoDialog::showAgain()
{
    CommonInfoDialog dialog;
    QSignalSpy answered(&dialog, &CommonInfoDialog::SignalOKCancel);
    dialog.ShowInfo(0, "first", true);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_cancel"), Qt::LeftButton);
    dialog.ShowInfo(2, "second", false);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>("pushButton_cancel")->isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_ok"), Qt::LeftButton);
    // Two answers for two clicks also show that a repeated ShowInfo does not connect the buttons
    // twice.
    QCOMPARE(answered.count(), 2);
    QCOMPARE(answered.at(0).at(0).toBool(), false);
    QCOMPARE(answered.at(1).at(0).toBool(), true);
}

QTEST_MAIN(TestCommonInfoDialog)
#include "tst_commoninfodialog.moc"
