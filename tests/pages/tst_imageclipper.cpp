// The avatar clipper: where a picture and the selection frame go, which
// moves and resizes the frame allows, the cut into the thumbnail, and what
// OK does with the upload's answer.
#include "AvatarUploader.h"
#include "ClipGeometry.h"
#include "CommonInfoDialog.h"
#include "ImageClipperWindow.h"
#include "ImageSelector.h"
#include "LinkOpener.h"
#include "LinkWindowOpener.h"
#include "PagesTestSupport.h"
#include "WindowFactory.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>
#include <boost/make_shared.hpp>

using namespace PagesTest;

// Lets QVariant and QMetaType handle this pointer type, an argument of SignalImageClipSuccess. Qt
// does so by itself for pointers to QObject classes, and QPixmap is not one.
Q_DECLARE_METATYPE(const QPixmap *)

namespace {

// Left half red, right half blue.
QString WritePicture(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    // The blue part takes the rest of the width, so an odd width leaves no column unpainted: 339
    // gives 169 red and 170 blue columns.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    painter.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Records the selections the frame reports (a spy cannot hold a reference).
struct SelectionRecorder
{
    // The slot captures this and the connection has no context object, so the recorder must stay
    // at its address for as long as the selector may report. The tests create it after the window
    // and before the action whose reports they count.
    explicit SelectionRecorder(ImageSelector *selector)
    {
        QObject::connect(selector, &ImageSelector::SignalRectanglePos, [this](QRect &rect) { reports << rect; });
    }
    QList<QRect> reports;
};

// Fills in the buttons as Qt does for a real mouse: a move names no button but lists the held one,
// and a release lists none as held. The position is local to the widget and is turned into a
// screen position from where the widget stands now, so after the frame has moved the same local
// point means another place. The event is handled before the call returns, so results can be
// checked at once.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

// Opens the clipper as the lobby does for a page's link, and keeps it.
class ClipperOpener : public LinkWindowOpener
{
public:
    // Becomes null when the lobby window deletes its child, so the opener never keeps a dangling
    // pointer.
    QPointer<ImageClipperWindow> clipper;
    void OpenContestLobby(QWidget *, int) override {}
    QObject *OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView) override
    {
        // The lobby window becomes the parent and thus the owner; nobody else deletes the clipper.
        clipper = new ImageClipperWindow(lobbyWindow);
        clipper->SetSourceView(sourceView);
        clipper->ShowWindow(true);
        return clipper;
    }
};

// The tests go from plain arithmetic to the whole window. The ClipGeometry tests call its
// functions directly, the frame tests send mouse events to the selector and read its geometry and
// reports, and the upload tests click OK and let m_web answer. Most windows are never shown, which
// is why visibility of their parts is checked with isHidden(): isVisible() would be false for any
// child of an unshown window.
class TestImageClipper : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    // Holds the pictures the tests write and is removed with the test object. Tests that reuse a
    // file name overwrite the earlier picture.
    QTemporaryDir m_dir;

    static ImageSelector *Selector(ImageClipperWindow *w) { return w->findChild<ImageSelector *>("lbl_selector"); }
    static QPixmap Thumbnail(ImageClipperWindow *w)
    {
        return w->findChild<QLabel *>("lbl_thumbnail")->pixmap(Qt::ReturnByValue);
    }
    static QPixmap Shown(ImageClipperWindow *w)
    {
        return w->findChild<QLabel *>("label_image")->pixmap(Qt::ReturnByValue);
    }
    // Works on a window that was never shown, but a disabled button ignores click(), and the name
    // has to exist in the form because the result of findChild() is not checked.
    static void Click(ImageClipperWindow *w, const char *name) { w->findChild<QAbstractButton *>(name)->click(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The forms name their pictures relative to the program folder.
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("KARVEMO_PROGRAM_DIR")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_web.listen());
        UseWebHost(m_web);
        LogIn(57);
    }

    void init() { m_web.clearRequests(); }

    void pictureAndFramePlacement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("pictureRect");
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QRect>("firstSelection");
        // The picture is scaled to fit 339 x 235 with its shape kept, then centred. Here 1000 x
        // 500 becomes 339 x 169, the half pixel being dropped, and y is (235 - 169) / 2 = 33. The
        // frame starts at half the area, (169, 117), whatever the picture. The selection lies 4 to
        // the left of the frame and 47 above it and is 12 smaller: (165, 70), 67 x 67.
        QTest::newRow("wide") << QSize(1000, 500) << QRect(0, 33, 339, 169) << QPoint(169, 117)
                              << QRect(165, 70, 67, 67);
        QTest::newRow("small is enlarged") << QSize(20, 20) << QRect(52, 0, 235, 235) << QPoint(169, 117)
                                           << QRect(165, 70, 67, 67);
        QTest::newRow("fills the frame") << QSize(339, 235) << QRect(0, 0, 339, 235) << QPoint(169, 117)
                                         << QRect(165, 70, 67, 67);
        QTest::newRow("tall") << QSize(100, 1000) << QRect(158, 0, 23, 235) << QPoint(169, 117)
                              << QRect(165, 70, 67, 67);
        // An empty size marks a picture that cannot be loaded. Centring a size of zero gives the
        // middle of the area, (169, 117).
        QTest::newRow("no picture") << QSize() << QRect(169, 117, 0, 0) << QPoint(169, 117)
                                    << QRect(165, 70, 67, 67);
    }

    void pictureAndFramePlacement()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, pictureRect);
        QFETCH(QPoint, frame);
        QFETCH(QRect, firstSelection);
        const QString file = picture.isValid() ? WritePicture(m_dir, "p.png", picture) : m_dir.filePath("none.png");
        ImageClipperWindow window;
        // Connected before the picture is loaded, because loading places the frame and that
        // already makes the one report expected here.
        SelectionRecorder recorder(Selector(&window));
        const QList<QRect> &reports = recorder.reports;
        window.LoadPicture(file);
        QCOMPARE(ClipGeometry::PictureRect(Shown(&window).size()), pictureRect);
        QCOMPARE(Selector(&window)->GetImageRect(), pictureRect);
        QCOMPARE(Selector(&window)->geometry(), QRect(frame, QSize(79, 79)));
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first(), firstSelection);
        QVERIFY(!Selector(&window)->isHidden());
        QVERIFY(window.findChild<QLabel *>("label_defaultIcon")->isHidden());
        // The frame is shown and reports a selection even when the file could not be read; the
        // missing thumbnail is what tells the two cases apart.
        QCOMPARE(Thumbnail(&window).isNull(), !picture.isValid());
        if (picture.isValid())
            QCOMPARE(Thumbnail(&window).size(), QSize(79, 79));
    }

    void allowedFramePositions_data()
    {
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("allowed");
        // The selection, 4 left of the frame and 47 above it, has to stay clear of the picture's
        // border pixels. At (5, 48) it starts at (1, 1). At (274, 213) it starts at (270, 166) and
        // covers pixels up to (336, 232), while the picture ends at (338, 234); one step further
        // in either direction is refused.
        const QRect full(0, 0, 339, 235);
        QTest::newRow("first allowed") << full << QPoint(5, 48) << true;
        QTest::newRow("last allowed") << full << QPoint(274, 213) << true;
        QTest::newRow("left edge") << full << QPoint(4, 100) << false;
        QTest::newRow("top edge") << full << QPoint(100, 47) << false;
        QTest::newRow("right edge") << full << QPoint(275, 100) << false;
        QTest::newRow("bottom edge") << full << QPoint(100, 214) << false;
        // A 70 pixel high picture leaves one row, a 69 pixel one none.
        QTest::newRow("70 high, the one row") << QRect(0, 82, 339, 70) << QPoint(100, 130) << true;
        QTest::newRow("70 high, below") << QRect(0, 82, 339, 70) << QPoint(100, 131) << false;
        QTest::newRow("69 high") << QRect(0, 83, 339, 69) << QPoint(100, 131) << false;
        QTest::newRow("69 high, above") << QRect(0, 83, 339, 69) << QPoint(100, 130) << false;
    }

    void allowedFramePositions()
    {
        QFETCH(QRect, picture);
        QFETCH(QPoint, topLeft);
        QFETCH(bool, allowed);
        QCOMPARE(ClipGeometry::MayMoveTo(topLeft, QSize(79, 79), picture), allowed);
    }

    void resizeStopsAtThePictureEdge_data()
    {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<bool>("refused");
        // For a picture at the origin the last accepted mouse position is its size plus 5 and 48:
        // 339 + 5 = 344 and 235 + 48 = 283. These are the same two numbers as in the first allowed
        // frame position.
        QTest::newRow("inside") << QPoint(300, 200) << false;
        QTest::newRow("right limit") << QPoint(344, 200) << false;
        QTest::newRow("past right") << QPoint(345, 200) << true;
        QTest::newRow("bottom limit") << QPoint(200, 283) << false;
        QTest::newRow("past bottom") << QPoint(200, 284) << true;
    }

    void resizeStopsAtThePictureEdge()
    {
        QFETCH(QPoint, mouse);
        QFETCH(bool, refused);
        QCOMPARE(ClipGeometry::IsResizeBeyondPicture(mouse, QRect(0, 0, 339, 235)), refused);
    }

    void crop_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QColor>("colour");
        // The shown picture is 339 x 235, red left of x 169, blue from 170.
        QTest::newRow("red square") << QRect(10, 10, 67, 67) << false << QColor(Qt::red);
        QTest::newRow("blue, not square, stretched") << QRect(200, 10, 100, 30) << false << QColor(Qt::blue);
        // Only 39 x 35 pixels of this selection lie on the picture, yet the result is still a full
        // 79 x 79 thumbnail. A selection with no overlap at all gives a null pixmap.
        QTest::newRow("partly outside") << QRect(300, 200, 67, 67) << false << QColor(Qt::blue);
        QTest::newRow("outside") << QRect(340, 10, 67, 67) << true << QColor();
        QTest::newRow("zero width") << QRect(10, 10, 0, 67) << true << QColor();
    }

    void crop()
    {
        QFETCH(QRect, selection);
        QFETCH(bool, empty);
        QFETCH(QColor, colour);
        QImage image(339, 235, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The painter is a temporary and ends with this statement, so nothing paints on the image
        // any more when it is converted below.
        QPainter(&image).fillRect(0, 0, 169, 235, Qt::red);
        const QPixmap thumbnail = ClipGeometry::Crop(QPixmap::fromImage(image), selection);
        QCOMPARE(thumbnail.isNull(), empty);
        if (!empty) {
            QCOMPARE(thumbnail.size(), QSize(79, 79));
            // Looks at the middle of the thumbnail, away from edges that scaling could blend.
            QCOMPARE(QColor(thumbnail.toImage().pixel(40, 40)), colour);
        }
    }

    // Drags on the frame itself, as the player does it.
    void frameFollowsItsHandles_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QRect>("geometry");
        // A 339 x 235 picture; the frame starts at (169, 117), 79 x 79.
        QTest::newRow("move") << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(-15, 25) << QRect(149, 137, 79, 79);
        QTest::newRow("move with the middle button") << int(Qt::MiddleButton) << QPoint(5, 5) << QPoint(-15, 25)
                                                     << QRect(149, 137, 79, 79);
        // The move would put the frame at y 117 + 100 = 217, past the last allowed 213, so it is
        // refused as a whole instead of being stopped at the edge.
        QTest::newRow("move past the edge stays") << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(5, 105)
                                                  << QRect(169, 117, 79, 79);
        // A resize sets the size to the mouse position within the frame plus 10: (130, 90) gives
        // 140 x 100. The right button resizes just as the left one does.
        QTest::newRow("resize, not square") << int(Qt::RightButton) << QPoint(75, 75) << QPoint(130, 90)
                                            << QRect(169, 117, 140, 100);
        // In the picture's area the mouse is at x 169 + 200 = 369, past the limit of 344, so the
        // frame keeps its old size.
        QTest::newRow("resize past the edge stays") << int(Qt::LeftButton) << QPoint(75, 75) << QPoint(200, 90)
                                                    << QRect(169, 117, 79, 79);
        // The mouse position would give a negative size, which is raised to 32 x 32.
        QTest::newRow("resize keeps a least size") << int(Qt::LeftButton) << QPoint(75, 75) << QPoint(-60, -60)
                                                   << QRect(169, 117, 32, 32);
        // A press in the middle of the frame takes hold of no handle, so the following move
        // changes nothing.
        QTest::newRow("press off the handles") << int(Qt::LeftButton) << QPoint(40, 40) << QPoint(10, 10)
                                               << QRect(169, 117, 79, 79);
    }

    void frameFollowsItsHandles()
    {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, moveTo);
        QFETCH(QRect, geometry);
        ImageClipperWindow window;
        window.LoadPicture(WritePicture(m_dir, "full.png", QSize(339, 235)));
        ImageSelector *selector = Selector(&window);
        SelectionRecorder recorder(selector);
        const QList<QRect> &reports = recorder.reports;
        const Qt::MouseButton pressed = Qt::MouseButton(button);
        SendMouse(selector, QEvent::MouseButtonPress, press, pressed);
        SendMouse(selector, QEvent::MouseMove, moveTo, pressed);
        SendMouse(selector, QEvent::MouseButtonRelease, moveTo, pressed);
        QCOMPARE(selector->geometry(), geometry);
        const bool changed = geometry != QRect(169, 117, 79, 79);
        // A refused drag must not report either, or the thumbnail would be cut again for a
        // selection that did not change.
        QCOMPARE(reports.count(), changed ? 1 : 0);
        if (changed)
            QCOMPARE(reports.first(), ClipGeometry::SelectionOf(geometry));
        // After the release a move does nothing.
        SendMouse(selector, QEvent::MouseMove, moveTo + QPoint(3, 3), Qt::NoButton);
        QCOMPARE(selector->geometry(), geometry);
    }

    void thumbnailFollowsTheFrame()
    {
        ImageClipperWindow window;
        window.LoadPicture(WritePicture(m_dir, "halves.png", QSize(339, 235)));
        ImageSelector *selector = Selector(&window);
        // From the middle over to the left half.
        SendMouse(selector, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // From local x 5 to -145 is 150 to the left, so the frame goes from 169 to 19. Its
        // selection then covers x 15 to 81, well inside the red half.
        SendMouse(selector, QEvent::MouseMove, QPoint(-145, 5), Qt::LeftButton);
        QCOMPARE(selector->x(), 19);
        QCOMPARE(QColor(Thumbnail(&window).toImage().pixel(40, 40)), QColor(Qt::red));
        // The button is still held and the frame now stands at 19, so local x 235 moves it by 230
        // to 249. The selection then starts at x 245, in the blue half.
        SendMouse(selector, QEvent::MouseMove, QPoint(235, 5), Qt::LeftButton);
        QCOMPARE(QColor(Thumbnail(&window).toImage().pixel(40, 40)), QColor(Qt::blue));
    }

    void browse_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("cancelled at first") << false;
        QTest::newRow("cancelled later") << true;
    }

    void browse()
    {
        QFETCH(bool, loadedBefore);
        ImageClipperWindow window;
        QString answer = WritePicture(m_dir, "b.png", QSize(1000, 500));
        // The chooser takes the place of the file dialog and reads answer at the time of the
        // click. Clearing answer therefore makes the next click act like a cancelled dialog.
        window.SetFileChooser([&answer](QWidget *) { return answer; });
        if (loadedBefore)
            Click(&window, "browseButton");
        const QRect frame = Selector(&window)->geometry();
        const QImage thumbnail = Thumbnail(&window).toImage();
        const bool selectorShown = !Selector(&window)->isHidden();
        answer.clear();
        Click(&window, "browseButton");
        QCOMPARE(Selector(&window)->geometry(), frame);
        QCOMPARE(Thumbnail(&window).toImage(), thumbnail);
        QCOMPARE(!Selector(&window)->isHidden(), selectorShown);
        // A cancel before any picture leaves the frame hidden; a cancel after one leaves frame and
        // thumbnail as they were.
        QCOMPARE(selectorShown, loadedBefore);
    }

    void okWithoutPictureDoesNothing()
    {
        m_web.route(UploadPath, TestWebServer::Reply::json("{\"save\":true}"));
        ImageClipperWindow window;
        window.ShowWindow(true);
        Click(&window, "okButton");
        // There is no signal to wait for when nothing should happen, so this gives an unwanted
        // request time to reach the server before the count.
        QTest::qWait(200);
        QCOMPARE(m_web.requestCount(UploadPath), 0);
        QVERIFY(window.isVisible());
        QVERIFY(window.findChildren<CommonInfoDialog *>().isEmpty());
    }

    // A picture that gave no thumbnail leaves nothing to upload.
    void okWithoutThumbnailDoesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a picture") << QByteArray("no picture in here");
        QTest::newRow("empty file") << QByteArray();
    }

    void okWithoutThumbnailDoesNothing()
    {
        QFETCH(QByteArray, content);
        m_web.route(UploadPath, TestWebServer::Reply::json("{\"save\":true}"));
        const QString path = m_dir.filePath("broken.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        ImageClipperWindow window;
        window.SetFileChooser([&path](QWidget *) { return path; });
        window.ShowWindow(true);
        Click(&window, "browseButton");
        // The frame is placed and reports, but over no picture.
        QVERIFY(!Selector(&window)->isHidden());
        QVERIFY(Thumbnail(&window).isNull());
        Click(&window, "okButton");
        // Can be checked right after the click, because a started upload makes the uploader busy
        // at once, as the second half of this test shows.
        QVERIFY(!window.GetUploader()->IsBusy());
        QVERIFY(window.isVisible());
        QVERIFY(window.findChildren<CommonInfoDialog *>().isEmpty());

        // A readable picture afterwards uploads as usual.
        window.SetFileChooser([this](QWidget *) { return WritePicture(m_dir, "good.png", QSize(400, 400)); });
        Click(&window, "browseButton");
        QVERIFY(!Thumbnail(&window).isNull());
        Click(&window, "okButton");
        QVERIFY(window.GetUploader()->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
        QCOMPARE(m_web.requestCount(UploadPath), 1);
        // Three line ends before the delimiter would mean an empty file part, so this shows that
        // real picture data was sent.
        QVERIFY(!m_web.requests().last().body.contains("image/jpeg\r\n\r\n\r\n--"));
    }

    void uploadAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::newRow("saved") << QByteArray("{\"save\":true}") << 200 << true;
        QTest::newRow("not saved") << QByteArray("{\"save\":\"false\"}") << 200 << false;
        QTest::newRow("server error") << QByteArray("{\"save\":true}") << 500 << false;
    }

    void uploadAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, success);
        TestWebServer::Reply reply = TestWebServer::Reply::json(answer);
        reply.status = status;
        m_web.route(UploadPath, reply);
        QWidget lobby;
        QObject source;
        // Owned by the lobby widget, which deletes it at the end of the test along with the
        // message dialog it opens.
        ImageClipperWindow *window = new ImageClipperWindow(&lobby);
        window->SetSourceView(&source);
        window->LoadPicture(WritePicture(m_dir, "u.png", QSize(400, 400)));
        window->ShowWindow(true);
        QSignalSpy ok(window, &ImageClipperWindow::SignalImageClipOK);
        QSize avatarSize;
        // The size starts out invalid and is set inside the slot, while the pixmap is passed. If
        // it is still invalid after a failure, no picture was handed out.
        connect(window, &ImageClipperWindow::SignalImageClipSuccess, this,
                [&avatarSize](const QPixmap *image) { avatarSize = image ? image->size() : QSize(); });
        Click(window, "okButton");
        QVERIFY(window->GetUploader()->IsBusy());
        // The second click falls into the running upload and must be ignored; the request count of
        // 1 below shows that it was.
        Click(window, "okButton");
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
        QCOMPARE(m_web.requestCount(UploadPath), 1);
        QVERIFY(m_web.requests().last().body.contains("filename=\"57.jpg\""));
        QCOMPARE(ok.count(), success ? 1 : 0);
        if (success) {
            QCOMPARE(ok.first().first().value<QObject *>(), &source);
            QCOMPARE(avatarSize, QSize(79, 79));
        } else {
            QVERIFY(!avatarSize.isValid());
        }
        // The window closes as accepted after a failed upload too. Callers learn the outcome from
        // the signals, and the player from the message.
        QCOMPARE(window->result(), int(QDialog::Accepted));
        const QList<CommonInfoDialog *> messages = window->findChildren<CommonInfoDialog *>();
        QCOMPARE(messages.size(), 1);
        // The message is a child of the clipper, which is hidden by now, yet it has to stay
        // visible as a window of its own.
        QVERIFY(messages.first()->isVisible());
        QLabel *text = messages.first()->findChild<QLabel *>("label_text");
        QCOMPARE(text->text(), success ? QString("Upload image success.") : QString("Upload image failed."));
    }

    void sourceGoneBeforeTheAnswer()
    {
        TestWebServer::Reply slow = TestWebServer::Reply::json("{\"save\":true}");
        slow.delayMs = 200;
        m_web.route(UploadPath, slow);
        ImageClipperWindow window;
        QObject *source = new QObject;
        window.SetSourceView(source);
        window.LoadPicture(WritePicture(m_dir, "s.png", QSize(400, 400)));
        QSignalSpy ok(&window, &ImageClipperWindow::SignalImageClipOK);
        Click(&window, "okButton");
        // Deleted while the answer is still 200 ms away. The success signal must then carry a null
        // source and not the old address.
        delete source;
        QVERIFY(ok.wait(5000));
        QCOMPARE(ok.first().first().value<QObject *>(), static_cast<QObject *>(nullptr));
    }

    void cancelHidesWhileTheUploadGoesOn()
    {
        TestWebServer::Reply slow = TestWebServer::Reply::json("{\"save\":true}");
        slow.delayMs = 200;
        m_web.route(UploadPath, slow);
        ImageClipperWindow window;
        window.LoadPicture(WritePicture(m_dir, "c.png", QSize(400, 400)));
        window.ShowWindow(true);
        QSignalSpy ok(&window, &ImageClipperWindow::SignalImageClipOK);
        Click(&window, "okButton");
        Click(&window, "cancelButton");
        QVERIFY(!window.isVisible());
        // Cancel closes the window but does not stop the upload, so the success signal and the
        // message still come after the window is hidden.
        QVERIFY(ok.wait(5000));
        QCOMPARE(window.findChildren<CommonInfoDialog *>().size(), 1);
    }

    void destroyedWhileUploading()
    {
        TestWebServer::Reply slow = TestWebServer::Reply::json("{\"save\":true}");
        slow.delayMs = 200;
        m_web.route(UploadPath, slow);
        QPointer<ImageClipperWindow> window = new ImageClipperWindow;
        int successes = 0;
        // Counts through the test object, which outlives the window, so a success reported after
        // the deletion would still be seen.
        connect(window.data(), &ImageClipperWindow::SignalImageClipOK, this, [&successes]() { ++successes; });
        window->LoadPicture(WritePicture(m_dir, "d.png", QSize(400, 400)));
        QSignalSpy sent(&m_web, &TestWebServer::replySent);
        Click(window, "okButton");
        // The upload has to be on its way before the window is deleted. The helper below then
        // waits until the late answer has been sent and a further upload has finished, so zero
        // successes is not just a matter of checking too early.
        QVERIFY(m_web.waitForRequest(UploadPath));
        delete window.data();
        QVERIFY(LateUploadAnswerCameAndWent(m_web, sent));
        QCOMPARE(successes, 0);
    }

    // A page's link opens the clipper; a saved avatar reloads that page.
    void pageLinkThenUploadReloadsThePage()
    {
        m_web.route(UploadPath, TestWebServer::Reply::json("{\"save\":true}"));
        m_web.route("/gamec/user/userinfoshowexe.do",
                    TestWebServer::Reply::html(QByteArray("<html><body><a id='a' href='http://")
                                               + LinkOpener::INTERNAL_HOST + "/user/image/'>x</a></body></html>"));
        QWidget lobby;
        SessionData::Instance().SetLobbyWindow(&lobby);
        // Shared between the test and LinkOpener, so the test can look at the clipper that the
        // link opened.
        boost::shared_ptr<ClipperOpener> opener = boost::make_shared<ClipperOpener>();
        LinkOpener::Instance().SetWindowOpener(opener);
        {
            // Lives in an inner block, so the view is gone before the opener and the lobby window
            // are taken back below.
            QWebView view;
            LinkOpener::Instance().Attach(&view);
            QSignalSpy loaded(&view, &QWebView::loadFinished);
            view.load(QUrl(m_web.baseUrl() + "/gamec/user/userinfoshowexe.do"));
            QVERIFY(loaded.wait(5000));
            // Clicks the link from inside the page, so the request takes the same way through
            // LinkOpener as a player's click.
            view.page()->mainFrame()->evaluateJavaScript("document.getElementById('a').click()");
            QTRY_VERIFY_WITH_TIMEOUT(opener->clipper, 2000);
            QCOMPARE(opener->clipper->parentWidget(), &lobby);
            QCOMPARE(opener->clipper->GetSourceView(), static_cast<QObject *>(&view));
            opener->clipper->LoadPicture(WritePicture(m_dir, "link.png", QSize(300, 300)));
            Click(opener->clipper, "okButton");
            // The first request was the load above. The second can only come from the reload after
            // the saved upload, as the test itself does not load the page again.
            QTRY_COMPARE_WITH_TIMEOUT(m_web.requestCount("/gamec/user/userinfoshowexe.do"), 2, 5000);
        }
        // Both singletons outlive this test, and SessionData would otherwise keep the address of a
        // local widget.
        LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
        SessionData::Instance().SetLobbyWindow(nullptr);
    }

    void presenterKeepsItsView()
    {
        boost::shared_ptr<ImageClipperWindow> window = CreateWindow<ImageClipperWindow>();
        QVERIFY(window->GetPresenter());
        QCOMPARE(window->GetPresenter()->GetView().lock().get(), static_cast<IImageClipperView *>(window.get()));
        QCOMPARE(window->size(), QSize(501, 371));
        QCOMPARE(window->objectName(), QString("ImageClipperWindow"));
        QVERIFY(window->findChild<ImageSelector *>("lbl_selector")->isHidden());
        // A type is found by name only after it has been registered at run time, which the
        // declaration at the top of the file does not do by itself.
        QVERIFY(QMetaType::type("const QPixmap*") != QMetaType::UnknownType);
    }
};

QTEST_MAIN(TestImageClipper)
#include "tst_imageclipper.moc"
