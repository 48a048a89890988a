// Screenshots, in a real X server, of the personal page window, the skin
// chooser, the avatar clipper and its file chooser with the generated
// pictures and the client's Chinese translations, its own and Qt's.
#include "ChangeSkinWindow.h"
#include "ImageClipperWindow.h"
#include "PagesTestSupport.h"
#include "PersonalInfoWindow.h"
#include "QAnimationLabel.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "platform/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QContextMenuEvent>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>
#include <functional>

using namespace PagesTest;

namespace
{
// Notes every text the web engine looks up, and translates nothing itself.
class RecordingTranslator : public QTranslator
{
public:
    // Pairs of source text and disambiguation, in the order first asked. Mutable because
    // translate() is const and still has to write here.
    mutable QList<QPair<QByteArray, QByteArray>> asked;

    // A translator with no file loaded reports itself empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
    // The null string returned makes Qt go on to the next installed translator, so the engine
    // still draws the Chinese text while its question is noted. Other contexts pass through
    // unnoted, and a text asked for on every repaint is kept once.
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        const QPair<QByteArray, QByteArray> text(source, disambiguation);
        if (qstrcmp(context, "QWebPage") == 0 && !asked.contains(text))
            asked << text;
        return QString();
    }
};
}

// One web server, one login and one pair of translators serve every case: initTestCase() sets them
// up, and each case builds its window, waits until it is exposed, checks some captions and lets a
// picture be written to m_shots. The translation checks look for Chinese characters, so they
// depend on the translators installed at the start.
class TestPageScreenshots : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    // Members, since Qt keeps a pointer to an installed translator and asks it for as long as the
    // cases run.
    QTranslator m_qtTranslator;
    QTranslator m_translator;
    QString m_shots;

    // A failed check here returns from Save() alone: the case is marked as failed, but its caller
    // runs on.
    void Save(QWidget *window, const QString &name)
    {
        // The layouts the last changes asked for are done before the picture.
        QCoreApplication::sendPostedEvents();
        // grab() paints the widget itself rather than copying the screen, so another window lying
        // over it does not get into the picture.
        const QPixmap shot = window->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_shots + "/" + name));
        // No caption is cut off.
        QCOMPARE(TextFit::Unfitting(window), QStringList());
    }

private slots:
    void initTestCase()
    {
        // Test mode points the standard paths at locations of their own, apart from the user's
        // real settings and data.
        QStandardPaths::setTestModeEnabled(true);
        const QString program = QString::fromLocal8Bit(qgetenv("KARVEMO_PROGRAM_DIR"));
        QDir::setCurrent(program);
        // Set before any window is built, so that a lookup through this variable finds the
        // program's directory and not the test's.
        qputenv(kResourceDirectoryVariable, program.toLocal8Bit());
        // As the program installs them: Qt's first, then its own.
        QVERIFY(QtTranslation::Install(m_qtTranslator, program).endsWith("/qtbase_zh_CN.qm"));
        QVERIFY(m_translator.load("texaspoker_zh", program));
        // Qt asks the translator installed last first, so the program's own text wins where both
        // files have one.
        QCoreApplication::installTranslator(&m_translator);
        m_shots = QString::fromLocal8Bit(qgetenv("KARVEMO_SCREENSHOT_DIR"));
        // With the variable unset the name would be empty and the pictures would go to the root
        // directory; a failure here makes QtTest skip the cases.
        QVERIFY(!m_shots.isEmpty());
        QDir().mkpath(m_shots);
        QVERIFY(m_web.listen());
        // The page that personalPage() photographs. Its background and font are fixed in the
        // markup, so the picture does not hang on the engine's defaults.
        m_web.route("/gamec/user/userinfoshowexe.do",
                    TestWebServer::Reply::html(
                        "<html><body style='background:#1c2026;color:#e0e0e0;font-family:WenQuanYi Micro Hei'>"
                        "<h3>个人信息</h3><table><tr><td>昵称：</td><td>琳娜</td></tr>"
                        "<tr><td>等级：</td><td>12</td></tr><tr><td>筹码：</td><td>125000</td></tr></table>"
                        "</body></html>"));
        UseWebHost(m_web);
        LogIn(57);
    }

    void personalPage()
    {
        PersonalInfoWindow window;
        // The spy exists before the window starts its load, so a load that ends quickly is counted
        // too.
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // wait() sees only signals sent after it is called, and the wait for exposure above
        // already runs the event loop. The count is therefore looked at first, or a load finished
        // by then would cost 5 s and fail.
        QVERIFY(loaded.count() > 0 || loaded.wait(5000));
        QVERIFY(window.GetSpinner()->isHidden());
        QCOMPARE(window.windowTitle(), QString("个人信息"));
        Save(&window, "pages_personalinfo.png");
    }

    void skinChooser()
    {
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QListWidget *list = window->findChild<QListWidget *>("listWidget");
        // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
        // coordinates. Item 1 is the second skin, so the picture shows a choice made by a click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(window->findChild<QAbstractButton *>("okButton")->text(), QString("确定"));
        QCOMPARE(window->findChild<QAbstractButton *>("cancelButton")->text(), QString("取消"));
        Save(window.get(), "pages_changeskin.png");
    }

    void clipper()
    {
        QTemporaryDir dir;
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(QColor(30, 110, 60));
        QPainter painter(&picture);
        painter.setBrush(QColor(240, 200, 160));
        // Centre (400, 300) with radii 180 and 220 spans x 220 to 580 and y 80 to 520, so the
        // whole oval lies inside the 800 by 600 picture.
        painter.drawEllipse(QPoint(400, 300), 180, 220);
        // Painting has to be over before the image is saved from under the painter.
        painter.end();
        picture.save(dir.filePath("face.png"));
        ImageClipperWindow window;
        // The file must still exist here; the temporary directory is deleted with its contents
        // when the case returns.
        window.LoadPicture(dir.filePath("face.png"));
        window.ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QAbstractButton *>("browseButton")->text(), QString("浏览..."));
        Save(&window, "pages_imageclipper.png");
    }

    // The avatar's file chooser is Qt's own: every text of it, and the menu
    // of its file name box, reads in Chinese.
    void clipperFileChooser()
    {
        ImageClipperWindow window;
        window.ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList texts;
        QStringList menu;
        // Set by the timer's handler once it has an exposed chooser, and checked after the click
        // has returned.
        bool seen = false;
        // The chooser runs its own loop: it is read from a timer inside it,
        // and closed unread when it has not shown in time.
        QDeadlineTimer deadline(20000);
        QTimer poll;
        poll.setInterval(50);
        // The handler waits for exposure, which runs events; a repeating timer could enter it
        // again meanwhile. It starts the timer anew itself when it has to look again.
        poll.setSingleShot(true);
        // The locals are captured by reference, which holds because the click below does not
        // return before the chooser has closed, and the timer dies with this case.
        connect(&poll, &QTimer::timeout, &poll, [&]() {
            QFileDialog *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Tested before the chooser is read: past 20 s whatever dialog is modal gets rejected,
            // so the click returns and the case fails on "seen" instead of hanging.
            if (deadline.hasExpired()) {
                if (QDialog *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    shown->reject();
                return;
            }
            // Null while no modal window is up or while it is some other kind of window. Either
            // way, or when 100 ms do not bring exposure, the next look comes 50 ms later.
            if (!chooser || !QTest::qWaitForWindowExposed(chooser, 100)) {
                poll.start();
                return;
            }
            seen = true;
            texts << chooser->windowTitle();
            for (QLabel *label : chooser->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            for (QAbstractButton *button : chooser->findChildren<QAbstractButton *>())
                if (button->isVisible() && !button->text().isEmpty())
                    texts << button->text();
            // The file patterns after the bracket are Latin text in any language, so the name
            // before it is what counts: "Images (*.png)" would give "Images ".
            for (QComboBox *box : chooser->findChildren<QComboBox *>("fileTypeCombo"))
                texts << box->currentText().section(QLatin1Char('('), 0, 0);
            if (QTreeView *files = chooser->findChild<QTreeView *>("treeView")) {
                for (int column = 0; column < files->model()->columnCount(files->rootIndex()); ++column)
                    if (!files->isColumnHidden(column))
                        texts << files->model()->headerData(column, Qt::Horizontal).toString();
            }
            QLineEdit *name = chooser->findChild<QLineEdit *>("fileNameEdit");
            if (name) {
                // The caller owns the menu Qt creates here. It is read without being opened, so no
                // second popup loop is started.
                QScopedPointer<QMenu> standard(name->createStandardContextMenu());
                for (QAction *action : standard->actions())
                    if (!action->isSeparator())
                        menu << action->text();
            }
            const QPixmap shot = chooser->grab();
            shot.save(m_shots + "/pages_imageclipper_filechooser.png");
            // Ends the chooser's own loop, which lets the mouse click that opened it return.
            chooser->reject();
        });
        // Started before the click, because nothing after the click runs while the chooser is
        // open.
        poll.start();
        QTest::mouseClick(window.findChild<QAbstractButton *>("browseButton"), Qt::LeftButton);
        QVERIFY2(seen, "the file chooser did not show within 20 s");
        // Lower bounds, so that the loop below cannot pass by having found next to nothing to
        // check.
        QVERIFY(texts.size() >= 6);
        QVERIFY(menu.size() >= 5);
        // No English word among them: each has a Chinese character, and
        // none is what Qt says untranslated.
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        // One Chinese character is enough, so shortcuts and access keys in Latin letters do not
        // fail a translated text.
        for (const QString &text : texts + menu)
            QVERIFY2(text.contains(chinese), qPrintable(text));
        QVERIFY2(texts.contains(QString::fromUtf8("查找范围：")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QString::fromUtf8("打开图片")), qPrintable(texts.join('|')));
    }

    // The menus of the embedded pages are the web engine's own: on a text,
    // a link, a picture and a text box they read in Chinese, and so do the
    // page's navigation actions and a form's own buttons.
    void pageMenus_data()
    {
        QTest::addColumn<QString>("element");
        // The least number of entries the menu must have, not the exact number.
        QTest::addColumn<int>("items");
        QTest::newRow("selected text") << "#text" << 1;
        QTest::newRow("link") << "#link" << 5;
        QTest::newRow("picture") << "#picture" << 4;
        QTest::newRow("text box") << "#box" << 7;
    }
    void pageMenus()
    {
        QFETCH(QString, element);
        QFETCH(int, items);
        QWebView view;
        view.resize(600, 400);
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.setHtml("<html><body><p id=text>牌桌</p><a id=link href='http://127.0.0.1/'>link</a><br>"
                     "<img id=picture width=50 height=50 src='data:image/gif;base64,R0lGODlhAQABAAAAACw='><br>"
                     "<input id=box value='abc'></body></html>");
        QVERIFY(loaded.count() > 0 || loaded.wait(5000));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWebPage *page = view.page();
        QWebElement target = page->mainFrame()->findFirstElement(element);
        QVERIFY(!target.isNull());
        // With the focus in the text box, Select All marks the box's own text; without it, the
        // text of the page.
        if (element == "#box")
            target.setFocus();
        page->triggerAction(QWebPage::SelectAll);
        // The page is not scrolled, so a position in the document is also one in the view.
        const QPoint at = target.geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
        page->swallowContextMenuEvent(&event);
        // The menu is built for the element last hit, so the position has to be passed on before
        // the menu is created.
        page->updatePositionDependentActions(at);
        QScopedPointer<QMenu> menu(page->createStandardContextMenu());
        QVERIFY(menu);
        QStringList texts;
        // A std::function, since the lambda calls itself for submenus. A submenu's title and its
        // entries all count towards the minimum.
        std::function<void(QMenu *)> collect = [&](QMenu *m) {
            for (QAction *action : m->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                texts << action->text();
                if (action->menu())
                    collect(action->menu());
            }
        };
        collect(menu.data());
        QVERIFY2(texts.size() >= items, qPrintable(texts.join('|')));
        // Added after the count, so these four cannot make up for entries missing from the menu.
        for (QWebPage::WebAction action : {QWebPage::Back, QWebPage::Forward, QWebPage::Stop, QWebPage::Reload})
            texts << page->action(action)->text();
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        for (const QString &text : texts)
            QVERIFY2(text.contains(chinese), qPrintable(text));
    }

    // What the engine writes on a form by itself (a file chooser's button
    // and its note, the default captions of a form's buttons): every text
    // it looks up while drawing the form has a Chinese translation.
    void formTexts()
    {
        // Installed last and therefore asked first: it sees each lookup before a Chinese
        // translator can answer it.
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);
        {
            QWebView view;
            view.resize(600, 200);
            QSignalSpy loaded(&view, &QWebView::loadFinished);
            view.setHtml("<html><body><form><input type=file><input type=submit><input type=reset></form>"
                         "</body></html>");
            QVERIFY(loaded.count() > 0 || loaded.wait(5000));
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            Save(&view, "pages_web_form.png");
        }
        // Removed before the check, whose own lookups then go straight to the Chinese translators.
        QCoreApplication::removeTranslator(&recorder);
        // The form has three controls, each with a text of the engine's own.
        QVERIFY2(recorder.asked.size() >= 3, qPrintable(QString::number(recorder.asked.size())));
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        for (const QPair<QByteArray, QByteArray> &text : recorder.asked) {
            // A text without translation comes back as its source, which has no Chinese character
            // and so fails under its own name. An empty disambiguation is passed as null, meaning
            // none.
            const QString shown = QCoreApplication::translate("QWebPage", text.first.constData(),
                                                              text.second.isEmpty() ? nullptr : text.second.constData());
            QVERIFY2(shown.contains(chinese), text.first.constData());
        }
    }
};

QTEST_MAIN(TestPageScreenshots)
#include "tst_pagescreenshots.moc"
