/*
 * Drives the contest sign-up dialog as a user and a server would, and checks what it shows, sends
 * and signals. A new dialog is made before each test. Tests that need a server start a TestPeer,
 * hand the dialog a connection and a contest id, then show it, since showing is what sends command
 * 42. The reply to that command fills the labels and decides whether OK can be pressed.
 */
#include "ContestTestSupport.h"
#include "JoinContestPresenter.h"
#include "JoinContestWindow.h"
#include "PingBarrier.h"
#include "TestPeer.h"
#include "ui_JoinContestWindow.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// Qt Test calls init() before every test function and again before every data row, so no row sees
// labels or a connection left by another. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestJoinContestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void form();
    void showAsksForThePrerequisite();
    void prerequisiteReply_data();
    void prerequisiteReply();
    void buttons_data();
    void buttons();
    void withoutConnectionNothingIsSent();
    void replyAfterTheDialogIsGone();

private:
    boost::shared_ptr<JoinContestWindow> m_dialog;
};

void TestJoinContestWindow::initTestCase()
{
    // Must come before anything asks for a standard path: from here on QStandardPaths gives test
    // locations, keeping the user's own files out of the run.
    QStandardPaths::setTestModeEnabled(true);
    ContestTest::UseProgramFolder();
}

void TestJoinContestWindow::init()
{
    ContestTest::LogIn();
    m_dialog = CreateJoinContestWindow(nullptr, Qt::WindowFlags());
}

void TestJoinContestWindow::form()
{
    Ui_JoinContestWindow *form = m_dialog->Form();
    QCOMPARE(m_dialog->objectName(), QString("JoinContestWindow"));
    QCOMPARE(m_dialog->size(), QSize(342, 349));
    QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_dialog->windowTitle(), QString::fromUtf8("报名比赛"));
    QCOMPARE(form->pushButton_ok->geometry(), QRect(60, 300, 104, 30));
    QCOMPARE(form->pushButton_cancel->geometry(), QRect(180, 300, 104, 30));
    QCOMPARE(form->label_contest_info->text(), QString::fromUtf8("锦标赛信息"));
    // Counts UTF-16 units, including the two ideographic spaces that the next check expects at the
    // start.
    QCOMPARE(form->label_3->text().size(), 106);
    QVERIFY(form->label_3->text().startsWith(QString::fromUtf8("\u3000\u3000请您")));
    QVERIFY(m_dialog->GetPresenter());
    QVERIFY(!m_dialog->isVisible());
}

void TestJoinContestWindow::showAsksForThePrerequisite()
{
    TestPeer server;
    QVERIFY(server.listen());
    m_dialog->SetConnection(ContestTest::ConnectTo(server.port()));
    m_dialog->SetContestId(61);
    m_dialog->ShowWindow(true);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_dialog->isModal());
    QVERIFY(server.waitForCommand(42));
    const QVariantMap body = server.received(42).first().body;
    QCOMPARE(body.value("CONTEST_ID").toInt(), 61);
    QCOMPARE(body.value("PLAYER_ID").toLongLong(), ContestTest::PLAYER_ID);
    // Until the reply comes, OK may be pressed.
    QVERIFY(m_dialog->Form()->pushButton_ok->isEnabled());
    m_dialog->ShowWindow(false);
    QVERIFY(!m_dialog->isVisible());
}

void TestJoinContestWindow::prerequisiteReply_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("okEnabled");
    // The title is split at semicolons and shown as second, first and fourth part: "Cup;100
    // chips;open;go" gives "100 chips Cup go", and "open" is not shown.
    QTest::newRow("accepted") << "Cup;100 chips;open;go" << "" << "100 chips Cup go" << true;
    QTest::newRow("refused in advance") << "Cup;100 chips;open;go" << "Not enough money" << "100 chips Cup go" << false;
    // With fewer than four parts the label keeps the text it has in the form.
    QTest::newRow("three parts") << "Cup;100;open" << "" << QString::fromUtf8("锦标赛信息") << true;
    // Empty second and fourth parts still leave their separating spaces, hence the blank on each
    // side of the name.
    QTest::newRow("markup stays text") << "<b>Cup</b>;;;" << "<i>no</i>" << " <b>Cup</b> " << false;
}

void TestJoinContestWindow::prerequisiteReply()
{
    QFETCH(QString, title);
    QFETCH(QString, result);
    QFETCH(QString, line);
    QFETCH(bool, okEnabled);
    TestPeer server;
    QVERIFY(server.listen());
    // Registered before ShowWindow(), which triggers the request. The lambda refers to the fetched
    // locals, which outlive the server because they are declared before it.
    server.onCommand(42, [&](const QVariantMap &) {
        QVariantMap body{{"CONTEST_TITLE", title}, {"JOIN_CONTEST_PREREQUISITE", "1000 chips"}};
        if (!result.isEmpty())
            body["CONTEST_REGISTER_RESULT"] = result;
        return body;
    });
    m_dialog->SetConnection(ContestTest::ConnectTo(server.port()));
    m_dialog->SetContestId(61);
    m_dialog->ShowWindow(true);
    Ui_JoinContestWindow *form = m_dialog->Form();
    // Runs the event loop until the reply is shown. The checks below don't wait, so the other
    // labels and the button must be updated in the same pass.
    QTRY_COMPARE_WITH_TIMEOUT(form->label_prerequisite->text(), QString("1000 chips"), 3000);
    QCOMPARE(form->label_contest_info->text(), line);
    QCOMPARE(form->label_error_msg->text(), result);
    QCOMPARE(form->pushButton_ok->isEnabled(), okEnabled);
    // text() returns the raw string even when a label renders markup, so only the format proves
    // that "<i>no</i>" is displayed literally.
    QCOMPARE(form->label_error_msg->textFormat(), Qt::PlainText);
}

void TestJoinContestWindow::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("OK") << "pushButton_ok" << QList<bool>{true};
    QTest::newRow("Cancel") << "pushButton_cancel" << QList<bool>{false};
    // An empty list means the close button hides the dialog without signalling any answer.
    QTest::newRow("close button") << "btn_close" << QList<bool>{};
}

void TestJoinContestWindow::buttons()
{
    QFETCH(QString, button);
    QFETCH(QList<bool>, answers);
    m_dialog->ShowWindow(true);
    QList<bool> heard;
    QList<bool> visibleWhenHeard;
    connect(m_dialog.get(), &JoinContestWindow::OnOKCancelButtonClick, this, [&](bool ok) {
        heard << ok;
        visibleWhenHeard << m_dialog->isVisible();
    });
    // The names in the data rows are object names. click() emits synchronously, so the answers can
    // be compared at once.
    m_dialog->findChild<QPushButton *>(button)->click();
    QCOMPARE(heard, answers);
    // The dialog is closed before the tournament lobby hears the answer.
    for (bool visible : visibleWhenHeard)
        QVERIFY(!visible);
    QVERIFY(!m_dialog->isVisible());
}

void TestJoinContestWindow::withoutConnectionNothingIsSent()
{
    m_dialog->SetContestId(61);
    m_dialog->ShowWindow(true);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_dialog->GetPresenter()->GetConnection());
}

void TestJoinContestWindow::replyAfterTheDialogIsGone()
{
    TestPeer server;
    QVERIFY(server.listen());
    const boost::shared_ptr<Connection> connection = ContestTest::ConnectTo(server.port());
    QVERIFY(connection);
    m_dialog->SetConnection(connection);
    m_dialog->SetContestId(61);
    // This shared pointer keeps the presenter alive past the dialog, so a late reply can still be
    // delivered to it.
    boost::shared_ptr<JoinContestPresenter> presenter = m_dialog->GetPresenter();
    const QPointer<JoinContestWindow> dialog(m_dialog.get());
    m_dialog.reset();
    // Proves that m_dialog was the last owner; a presenter holding its dialog strongly would fail
    // here.
    QVERIFY(dialog.isNull());

    presenter->OnSignalGetJoinContestPrerequisite(ContestTest::Message(42, {{"CONTEST_REGISTER_RESULT", "x"}}));
    // No dialog comes back to show the reply, and nothing is asked again.
    for (QWidget *widget : QApplication::allWidgets())
        QVERIFY(!qobject_cast<JoinContestWindow *>(widget));
    // The count is read only after the barrier, as a request still on its way could otherwise be
    // missed.
    QVERIFY(PingBarrier(server, *connection));
    QCOMPARE(server.received().size(), 1);
}

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(TestJoinContestWindow)
#include "tst_joincontestwindow.moc"
