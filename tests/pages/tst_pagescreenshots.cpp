// Screenshots, in a real X server, of the personal page window, the skin
// chooser and the avatar clipper with the generated pictures and the
// client's Chinese translation.
#include "ChangeSkinWindow.h"
#include "ImageClipperWindow.h"
#include "PagesTestSupport.h"
#include "PersonalInfoWindow.h"
#include "QAnimationLabel.h"
#include "ResourcePaths.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebView>
#include <QtTest>

using namespace PagesTest;

class TestPageScreenshots : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    QTranslator m_translator;
    QString m_shots;

    void Save(QWidget *window, const QString &name)
    {
        QTest::qWait(200);
        const QPixmap shot = window->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_shots + "/" + name));
        // No caption is cut off.
        QCOMPARE(TextFit::Unfitting(window), QStringList());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString program = QString::fromLocal8Bit(qgetenv("KARVEMO_PROGRAM_DIR"));
        QDir::setCurrent(program);
        qputenv(kResourceDirectoryVariable, program.toLocal8Bit());
        QVERIFY(m_translator.load("texaspoker_zh", program));
        QCoreApplication::installTranslator(&m_translator);
        m_shots = QString::fromLocal8Bit(qgetenv("KARVEMO_SCREENSHOT_DIR"));
        QVERIFY(!m_shots.isEmpty());
        QDir().mkpath(m_shots);
        QVERIFY(m_web.listen());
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
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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
        painter.drawEllipse(QPoint(400, 300), 180, 220);
        painter.end();
        picture.save(dir.filePath("face.png"));
        ImageClipperWindow window;
        window.LoadPicture(dir.filePath("face.png"));
        window.ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QAbstractButton *>("browseButton")->text(), QString("浏览..."));
        Save(&window, "pages_imageclipper.png");
    }
};

QTEST_MAIN(TestPageScreenshots)
#include "tst_pagescreenshots.moc"
