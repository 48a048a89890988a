/*
 * Checks the program's own widgets by sending them events and comparing what they paint, emit or
 * hold afterwards. initTestCase writes one small GIF into a temporary folder and Picture adds
 * solid-colour PNGs there on demand; the button, spinner and chat input tests load these. A slot
 * ending in _data fills a table, and the slot of the same name then runs once per row. Events
 * mostly go straight to a widget, so a window is shown just where painting, visibility or a menu
 * needs it.
 */
#include <QtTest>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QTemporaryDir>
#include <QTextDocument>

#include "AnimatedTextEdit.h"
#include "BetInputLineEdit.h"
#include "ContextLabel.h"
#include "QAnimationLabel.h"
#include "QImageButton.h"
#include "ResourcePaths.h"

namespace {

// Two frames of 6 x 4 pixels, red then blue, 50 ms each.
const char kAnimationGif[] =
    "R0lGODlhBgAEAPAAAP8AAAAAACH5BAAFAAAAIf8LTkVUU0NBUEUyLjADAQAAACwAAAAABgAEAAACBISPqVcAIfkE"
    "AAUAAAAsAAAAAAYABACAAAD/AAAAAgSEj6lXADs=";

// Renders the widget without needing it on screen. The test pictures are filled with one colour,
// so a single pixel tells which of them was drawn.
QColor PixelOf(QWidget *widget)
{
    return widget->grab().toImage().pixelColor(1, 1);
}

// Delivers the move straight to the widget; the real cursor stays put. The position may lie
// outside, as (40, 12) does for a button 30 wide, and that is how a test makes the pointer leave.
void MoveMouse(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

class CountingButton : public QImageButton
{
public:
    using QImageButton::QImageButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QImageButton::paintEvent(event);
    }
};

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void imageButtonPicture_data();
    void imageButtonPicture();
    void imageButtonKeepsCheckedPicture();
    void imageButtonSizes();
    void imageButtonRepaintsOnEdgeOnly();
    void imageButtonClicks();

    void spinner_data();
    void spinner();
    void spinnerStartStop();

    void chatInputKeys_data();
    void chatInputKeys();
    void chatInputAnimations();
    void chatInputMovieThatEnds();

    void betInputClearsOnFocus_data();
    void betInputClearsOnFocus();

    void contextLabelClicks_data();
    void contextLabelClicks();
    void contextLabelMenu();

private:
    QString Picture(const QString &name, const QColor &colour, const QSize &size = QSize(30, 20));

    QTemporaryDir m_dir;
    QString m_gif;
};

void TestWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_gif = m_dir.filePath("anim.gif");
    QFile gif(m_gif);
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(QByteArray::fromBase64(kAnimationGif));
}

// Files are cached by name alone: the first call fixes colour and size, and a later call with that
// name gets the old file whatever it asks for. A new size needs a new name, as "wide" has for 44 x
// 17.
QString TestWidgets::Picture(const QString &name, const QColor &colour, const QSize &size)
{
    const QString path = m_dir.filePath(name + ".png");
    if (!QFile::exists(path)) {
        QPixmap pixmap(size);
        pixmap.fill(colour);
        pixmap.save(path);
    }
    return path;
}

// The rows fix the precedence checked, down, hover, normal. A state without a picture is passed
// over: checked and hovering without a checked picture gives the green hover picture, and down
// without a pressed one gives the red normal picture.
void TestWidgets::imageButtonPicture_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("withPressed");
    QTest::addColumn<bool>("withChecked");
    QTest::addColumn<QColor>("expected");
    const QColor normal(Qt::red), hover(Qt::green), pressed(Qt::blue), checked(Qt::yellow);
    QTest::newRow("normal") << false << false << false << true << true << normal;
    QTest::newRow("hover") << false << false << true << true << true << hover;
    QTest::newRow("down beats hover") << false << true << true << true << true << pressed;
    QTest::newRow("checked beats down and hover") << true << true << true << true << true << checked;
    QTest::newRow("checked without picture, hover") << true << false << true << true << false << hover;
    QTest::newRow("checked without picture, down") << true << true << false << true << false << pressed;
    QTest::newRow("down without picture") << false << true << false << false << true << normal;
}

void TestWidgets::imageButtonPicture()
{
    QFETCH(bool, checked);
    QFETCH(bool, down);
    QFETCH(bool, hover);
    QFETCH(bool, withPressed);
    QFETCH(bool, withChecked);
    QFETCH(QColor, expected);

    QImageButton button;
    button.resize(30, 20);
    // A picture can be absent in two ways, and both must lead to the fallback: the pressed one
    // names a file that does not exist, the checked one is an empty path.
    button.SetImages(Picture("normal", Qt::red), Picture("hover", Qt::green),
                     withPressed ? Picture("pressed", Qt::blue) : m_dir.filePath("missing.png"),
                     withChecked ? Picture("checked", Qt::yellow) : QString());
    QVERIFY(button.hasMouseTracking());
    QVERIFY(button.testAttribute(Qt::WA_Hover));
    // Must come before setChecked, which has no effect on a button that is not checkable.
    button.setCheckable(true);
    button.setChecked(checked);
    button.setDown(down);
    if (hover)
        MoveMouse(&button, QPoint(5, 5));
    QCOMPARE(PixelOf(&button), expected);
}

void TestWidgets::imageButtonKeepsCheckedPicture()
{
    QImageButton button;
    button.resize(30, 20);
    button.setCheckable(true);
    button.setChecked(true);
    button.SetImages(Picture("normal", Qt::red), Picture("hover", Qt::green), Picture("pressed", Qt::blue),
                     Picture("checked", Qt::yellow));
    // The empty last path must keep the yellow picture loaded before, while the normal one changes
    // from red to green, as the unchecked button shows.
    button.SetImages(Picture("hover", Qt::green), Picture("hover", Qt::green), Picture("pressed", Qt::blue),
                     QString());
    QCOMPARE(PixelOf(&button), QColor(Qt::yellow));
    button.setChecked(false);
    QCOMPARE(PixelOf(&button), QColor(Qt::green));

    // Pixmaps given as they are; the checked picture still comes from its file.
    QPixmap magenta(30, 20);
    magenta.fill(Qt::magenta);
    button.SetPixmaps(magenta, magenta, magenta, QString());
    QCOMPARE(PixelOf(&button), QColor(Qt::magenta));
    button.setChecked(true);
    QCOMPARE(PixelOf(&button), QColor(Qt::yellow));
}

void TestWidgets::imageButtonSizes()
{
    QImageButton fromFiles(Picture("wide", Qt::red, QSize(44, 17)), Picture("hover", Qt::green),
                           Picture("pressed", Qt::blue), QString());
    QCOMPARE(fromFiles.size(), QSize(44, 17));
    QCOMPARE(fromFiles.sizeHint(), QSize(44, 17));
    QCOMPARE(fromFiles.minimumSizeHint(), QSize(44, 17));
    QVERIFY(!fromFiles.parent());
    QVERIFY(fromFiles.hasMouseTracking());

    // The form decides the size of a button made with a parent.
    QWidget form;
    QImageButton placed(&form);
    placed.setGeometry(3, 4, 60, 30);
    placed.SetImages(Picture("wide", Qt::red, QSize(44, 17)), QString(), QString(), QString());
    QCOMPARE(placed.size(), QSize(60, 30));
    QCOMPARE(placed.sizeHint(), QSize(44, 17));

    QImageButton empty;
    empty.SetImages(m_dir.filePath("missing.png"), QString(), QString(), QString());
    QVERIFY(empty.sizeHint().isEmpty());
}

// Expects one repaint as the pointer enters and one as it leaves, and none for moves in between.
// The window must be exposed, since a hidden widget gets no paint events from an update.
void TestWidgets::imageButtonRepaintsOnEdgeOnly()
{
    CountingButton button;
    button.SetImages(Picture("normal", Qt::red), Picture("hover", Qt::green), Picture("pressed", Qt::blue),
                     QString());
    button.resize(30, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTRY_VERIFY(button.paints > 0);
    QTest::qWait(20);

    button.paints = 0;
    MoveMouse(&button, QPoint(5, 5));
    QTRY_COMPARE(button.paints, 1);
    MoveMouse(&button, QPoint(10, 8));
    MoveMouse(&button, QPoint(20, 12));
    // Updates are painted later by the event loop, so an unchanged count proves nothing until it
    // has run for a while.
    QTest::qWait(50);
    QCOMPARE(button.paints, 1);

    // 40 is beyond the width of 30, so this move ends the hover; the next one, at 50, is still
    // outside and brings no paint.
    MoveMouse(&button, QPoint(40, 12));
    QTRY_COMPARE(button.paints, 2);
    MoveMouse(&button, QPoint(50, 12));
    QTest::qWait(50);
    QCOMPARE(button.paints, 2);
}

void TestWidgets::imageButtonClicks()
{
    QImageButton button;
    button.SetImages(Picture("normal", Qt::red), Picture("hover", Qt::green), Picture("pressed", Qt::blue),
                     QString());
    button.resize(30, 20);
    QSignalSpy clicked(&button, SIGNAL(clicked()));
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

// The first column picks the constructor in spinner. The size follows the 6 x 4 frame unless one
// is given, and a missing file gives 0 x 0.
void TestWidgets::spinner_data()
{
    QTest::addColumn<int>("constructor");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default spinner") << 0 << QSize(6, 4);
    QTest::newRow("other file") << 1 << QSize(6, 4);
    QTest::newRow("given size") << 2 << QSize(30, 30);
    QTest::newRow("missing file") << 3 << QSize(0, 0);
}

void TestWidgets::spinner()
{
    QFETCH(int, constructor);
    QFETCH(QSize, size);

    // The default spinner comes from the resource tree of the working folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir(m_dir.path()).mkpath("data/common"));
    // QFile::copy does not overwrite, and this function runs once per row, so the previous row's
    // copy has to go first.
    QFile::remove(m_dir.filePath("data/common/spinner-24x24.gif"));
    QVERIFY(QFile::copy(m_gif, m_dir.filePath("data/common/spinner-24x24.gif")));
    QVERIFY(QDir::setCurrent(m_dir.path()));

    QWidget form;
    QAnimationLabel *spinner = nullptr;
    QString path;
    switch (constructor) {
    case 0:
        path = GetSpinnerImagePath();
        spinner = new QAnimationLabel(&form);
        break;
    case 1:
        path = m_gif;
        spinner = new QAnimationLabel(m_gif, &form);
        break;
    case 2:
        path = m_gif;
        spinner = new QAnimationLabel(m_gif, QSize(30, 30), &form);
        break;
    default:
        path = m_dir.filePath("missing.gif");
        spinner = new QAnimationLabel(path, &form);
        break;
    }
    // Restored before the first check, because a failed check returns at once and would leave
    // later tests in the wrong folder.
    QDir::setCurrent(previous);

    QCOMPARE(spinner->size(), size);
    // A form's geometry does not change the fixed size.
    spinner->setGeometry(10, 10, 100, 80);
    QCOMPARE(spinner->size(), size);
    QVERIFY(spinner->isHidden());

    QSignalSpy pressed(spinner, &QAnimationLabel::SignalAnimationPressed);
    // The click is handed straight to the spinner, so it arrives although the spinner is hidden
    // and, with a missing file, has no area.
    QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toString(), path);
}

// Takes one spinner through stopped, running and paused; each part starts from the state the last
// one left. The form is shown because a child of a hidden parent is never visible.
void TestWidgets::spinnerStartStop()
{
    QWidget form;
    QAnimationLabel spinner(m_gif, &form);
    form.show();
    QMovie *movie = spinner.findChild<QLabel *>()->movie();
    QVERIFY(movie);

    spinner.stop();
    QVERIFY(spinner.isHidden());
    QCOMPARE(movie->state(), QMovie::NotRunning);

    QSignalSpy started(movie, &QMovie::started);
    spinner.start();
    spinner.start();
    QCOMPARE(started.count(), 1);
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(spinner.isVisible());

    spinner.stop();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QVERIFY(spinner.isHidden());

    // A paused movie is resumed by start, and left alone by stop.
    spinner.start();
    movie->setPaused(true);
    spinner.stop();
    QCOMPARE(movie->state(), QMovie::Paused);
    QVERIFY(spinner.isVisible());
    spinner.start();
    QCOMPARE(movie->state(), QMovie::Running);
}

// Either Enter key sends, with Shift too, and the text stays as it was, without a line break.
// Escape empties it without sending.
void TestWidgets::chatInputKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("text");
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1 << "hi";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << "hi";
    QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 1 << "hi";
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0 << "";
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << "hia";
}

void TestWidgets::chatInputKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, sent);
    QFETCH(QString, text);

    AnimatedTextEdit edit;
    QSignalSpy returnPressed(&edit, &AnimatedTextEdit::SignalReturnPressed);
    edit.setPlainText("hi");
    // setPlainText leaves the cursor at the start, where the letter would give "ahi" instead of
    // "hia".
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(returnPressed.count(), sent);
    QCOMPARE(edit.toPlainText(), text);
}

void TestWidgets::chatInputAnimations()
{
    AnimatedTextEdit edit;
    const QUrl url("data/avatar/1.gif");
    edit.AddAnimation(url, m_gif);
    edit.AddAnimation(url, m_gif);
    edit.setHtml(QString("hi<img src=\"%1\">").arg(url.toString()));
    QCOMPARE(edit.AnimationCount(), 2);

    const QList<QMovie *> movies = edit.findChildren<QMovie *>();
    QCOMPARE(movies.size(), 2);
    for (QMovie *movie : movies)
        QCOMPARE(movie->state(), QMovie::Running);
    // Frames reach the document while the movie plays, so the picture is there only after the
    // event loop has run.
    QTRY_VERIFY(!edit.document()->resource(QTextDocument::ImageResource, url).value<QPixmap>().isNull());
    QCOMPARE(edit.document()->resource(QTextDocument::ImageResource, url).value<QPixmap>().size(), QSize(6, 4));

    // Escape clears the line but leaves the movies running.
    QTest::keyClick(&edit, Qt::Key_Escape);
    QVERIFY(edit.toPlainText().isEmpty());
    for (QMovie *movie : movies)
        QCOMPARE(movie->state(), QMovie::Running);

    // Stopped movies are released.
    edit.StopAnimations();
    QCOMPARE(edit.AnimationCount(), 0);
    QCOMPARE(edit.findChildren<QMovie *>().size(), 0);
}

// A movie that plays once goes when it has ended; one that loops stays until
// the animations are stopped.
void TestWidgets::chatInputMovieThatEnds()
{
    QByteArray once = QByteArray::fromBase64(kAnimationGif);
    const int loop = once.indexOf("!\xff\x0bNETSCAPE2.0");
    QVERIFY(loop > 0);
    // The marker found is 14 bytes, 3 before the name and 11 in it, and the GIF format puts 5
    // bytes of loop data after it. Cutting out these 19 bytes leaves a GIF that plays once.
    once.remove(loop, 19);
    const QString path = m_dir.filePath("once.gif");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(once);
    file.close();

    AnimatedTextEdit edit;
    edit.AddAnimation(QUrl("data/avatar/2.gif"), path);
    edit.AddAnimation(QUrl("data/avatar/1.gif"), m_gif);
    QCOMPARE(edit.findChildren<QMovie *>().size(), 2);
    // One pass takes about 100 ms, two frames of 50 ms; 5000 is just the limit for waiting.
    QTRY_COMPARE_WITH_TIMEOUT(edit.findChildren<QMovie *>().size(), 1, 5000);
    QCOMPARE(edit.AnimationCount(), 1);
    QCOMPARE(edit.findChildren<QMovie *>().first()->fileName(), m_gif);
    edit.StopAnimations();
    QCOMPARE(edit.findChildren<QMovie *>().size(), 0);
}

void TestWidgets::betInputClearsOnFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("mouse") << int(Qt::MouseFocusReason);
    QTest::newRow("tab") << int(Qt::TabFocusReason);
    QTest::newRow("other") << int(Qt::OtherFocusReason);
}

// Sent directly, the events need no window and no real focus. Whatever the reason, gaining focus
// drops the old amount, 2500, and losing it keeps the new one, 300.
void TestWidgets::betInputClearsOnFocus()
{
    QFETCH(int, reason);
    BetInputLineEdit edit;
    edit.setText("2500");
    QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(edit.text(), QString());
    edit.setText("300");
    QFocusEvent focusOut(QEvent::FocusOut, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(&edit, &focusOut);
    QCOMPARE(edit.text(), QString("300"));
}

void TestWidgets::contextLabelClicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicked");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

// A release with no press before it is enough to emit mouseClicked, if the button is the left one.
void TestWidgets::contextLabelClicks()
{
    QFETCH(int, button);
    QFETCH(int, clicked);
    ContextLabel label;
    label.resize(40, 40);
    QSignalSpy spy(&label, &ContextLabel::mouseClicked);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)),
                        Qt::MouseButton(button), Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &release);
    QCOMPARE(spy.count(), clicked);
}

// Opening the menu blocks inside sendEvent until the menu closes, so the timer has to be set
// before that call, and the checks after it see the outcome.
void TestWidgets::contextLabelMenu()
{
    ContextLabel label;
    label.resize(40, 40);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Both actions are children of the label but declared after it, so they are destroyed first
    // and leave its child list; otherwise the label would delete objects on the stack.
    QAction changeImage("Change image", &label);
    QAction personalPage("Personal Page", &label);
    label.AddMenuAction(&changeImage);
    label.AddMenuAction(&personalPage);
    QCOMPARE(label.Menu()->actions().size(), 2);
    QCOMPARE(label.Menu()->parent(), &label);

    QSignalSpy triggered(&personalPage, &QAction::triggered);
    bool popupSeen = false;
    // The menu runs modally; pick an entry from inside its loop, and close it
    // in any case so the test cannot hang.
    QTimer::singleShot(100, [&]() {
        if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            popupSeen = true;
            // Index 1 is personalPage, added second. Triggering it from code does not close the
            // menu, so the close below ends the loop.
            menu->actions().at(1)->trigger();
        }
        label.Menu()->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&label, &event);
    QVERIFY(popupSeen);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!label.Menu()->isVisible());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
