// The login window and its presenter, driven through the window's widgets
// against the test peer (game server) and the local web server (web host).
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "LoginPresenter.h"
#include "LoginWindow.h"
#include "Player.h"
#include "RegisterWindow.h"
#include "SessionData.h"
#include "TestPeer.h"
#include "TestWebServer.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace
{
// Drives a real login window with simulated clicks and keys while its presenter talks to a local
// game server and web host, then checks what the player sees and what the servers received. A
// typical login test sets the peer's answer to command 1, shows a window with NewWindow, fills it
// with Type, clicks the button and waits in WaitForMessage or for the lobby. The servers, the
// settings store and the log list are shared between tests. init resets the peer and the login
// address and cleanup closes open messages, but remembered names and passwords stay in the store.
QStringList g_log;
// Set by initTestCase and put back by cleanupTestCase; RecordLog passes each message on to it, so
// Qt Test still sees them.
QtMessageHandler g_previousHandler = nullptr;

// Keeps every log line of the client; the test tools' own lines are left out.
void RecordLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt leaves context.file null when a message carries no source position. The empty name
    // matches neither folder, so such a message is recorded.
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (!file.contains("tests/peer") && !file.contains("tests/startup"))
        g_log << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Gives the 32 lower-case hex digits in which the peer receives a password. toLatin1 cannot hold
// characters beyond Latin-1, so the tests use it with plain ASCII passwords.
QString Md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}
}

// Stands in for the desktop's browser. QDesktopServices finds the handler by its slot name, so
// open must remain a slot that takes one QUrl.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Qt Test runs the slots in the order of their declaration, and that order matters here:
// rememberedFromConfig needs the store as it was loaded from Config.txt, so tests that log in or
// change the remembered values belong after it.
class TestLoginWindow : public QObject
{
    Q_OBJECT

private:
    TestPeer m_peer;
    TestWebServer m_web;
    BrowserCatcher m_browser;
    QString m_configFolder;

    // Searches the whole tree below w. Callers use the result without a check, so the warning is
    // what names a child that was renamed or removed in the form.
    template <class T> static T *Child(QWidget *w, const char *name)
    {
        T *child = w->findChild<T *>(name);
        if (!child)
            qWarning("no child %s", name);
        return child;
    }
    static QLineEdit *UserName(LoginWindow *w) { return Child<QLineEdit>(w, "tbUserName"); }
    static QLineEdit *Password(LoginWindow *w) { return Child<QLineEdit>(w, "tbPassword"); }
    static QCheckBox *Remember(LoginWindow *w) { return Child<QCheckBox>(w, "chkRemMe"); }
    static QPushButton *OkButton(LoginWindow *w) { return Child<QPushButton>(w, "okButton"); }

    // Collects the dialogs afresh at each call and skips hidden ones. The pointers are not owned,
    // so they should not be kept once a dialog is closed.
    static QList<CommonInfoDialog *> VisibleDialogs()
    {
        QList<CommonInfoDialog *> dialogs;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (CommonInfoDialog *d = qobject_cast<CommonInfoDialog *>(w))
                if (d->isVisible())
                    dialogs << d;
        return dialogs;
    }
    static QString DialogText(CommonInfoDialog *d) { return Child<QLabel>(d, "label_text")->text(); }
    // Waits for exactly one visible message and returns its text.
    static QString WaitForMessage(int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        // qWait runs the event loop, without which neither the network nor the presenter would get
        // any further.
        while (VisibleDialogs().isEmpty() && timer.elapsed() < timeoutMs)
            QTest::qWait(20);
        const QList<CommonInfoDialog *> dialogs = VisibleDialogs();
        // Any number other than one becomes a text such as "<0 messages>" after a timeout or "<2
        // messages>", so a comparison with the expected message fails and shows the reason.
        return dialogs.size() == 1 ? DialogText(dialogs.first()) : QString("<%1 messages>").arg(dialogs.size());
    }

    // The caller has to hold the returned pointer for as long as it uses the window or the raw
    // pointers taken from it.
    boost::shared_ptr<LoginWindow> NewWindow()
    {
        boost::shared_ptr<LoginWindow> w = CreateLoginWindow();
        static_cast<ILoginView *>(w.get())->ShowWindow(true);
        return w;
    }

    // The port is stored as text, which is what lets unreachable put in values that are no port at
    // all.
    void UseLoginServer(const QString &host, int port)
    {
        ConfigStore::Instance().Set("login-hostname", host);
        ConfigStore::Instance().Set("login-port", QString::number(port));
    }

    static void Type(LoginWindow *w, const QString &name, const QString &password, bool remember = false)
    {
        UserName(w)->setText(name);
        Password(w)->setText(password);
        // Set in both directions, because a new window may already have the box ticked from the
        // remembered settings.
        Remember(w)->setChecked(remember);
    }

    // An invalid QVariant leaves ERROR_CODE out altogether, which is a different reply from one
    // with the code 0; refusals tests both.
    static QVariantMap Refusal(const QVariant &errorCode)
    {
        QVariantMap body;
        if (errorCode.isValid())
            body.insert("ERROR_CODE", errorCode);
        return body;
    }

private slots:
    void initTestCase()
    {
        // Has to come before DefaultFolderPath is asked for below, so that QStandardPaths already
        // answers with its test locations.
        QStandardPaths::setTestModeEnabled(true);
        // The forms name their pictures relative to the program's folder.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        QVERIFY(m_peer.listen());
        QVERIFY(m_web.listen());
        m_web.route("/gamec/loginmsg.do",
                    TestWebServer::Reply::html("<html><body style=\"background:#203040;color:#e0e0e0;margin:4px\">"
                                               "<b>Welcome</b> to the tables</body></html>"));
        // The page closes its own window through myObject 50 ms after loading; links waits for
        // exactly that.
        m_web.route("/gamec/html/register.html",
                    TestWebServer::Reply::html("<html><body onload=\"setTimeout(function() { myObject.CloseWindow(); }, 50)\">"
                                               "register</body></html>"));
        // A short interval lets the tests with lost or refused connections finish within the 5000
        // ms of WaitForMessage.
        Connection::SetReconnectInterval(50);
        QDesktopServices::setUrlHandler("http", &m_browser, "open");

        // What an earlier session remembered, in the file the client reads.
        m_configFolder = ConfigStore::DefaultFolderPath();
        // Clears away what an earlier run may have left, so that the store holds only the values
        // set here.
        QDir(m_configFolder).removeRecursively();
        // Writes through a store object of its own. Instance() is first used by this test in init,
        // after Save, so the values have to come from the file.
        ConfigStore earlier(m_configFolder);
        earlier.Load();
        earlier.Set("un", QString::fromUtf8("玩家"));
        earlier.SetSavedPassword("secret");
        earlier.Set("web-host", m_web.baseUrl());
        earlier.Save();

        // Installed last, so the lines logged during the set-up are not recorded.
        g_previousHandler = qInstallMessageHandler(RecordLog);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        QDesktopServices::unsetUrlHandler("http");
        // Empty when the set-up stopped early: QDir("") is the working folder.
        if (!m_configFolder.isEmpty())
            QDir(m_configFolder).removeRecursively();
    }

    // Runs before each test and each data row. Without it a reply set by the previous test would
    // still answer command 1, and the bad addresses of unreachable would stay in force.
    void init()
    {
        m_peer.clearHandlers();
        m_peer.clearReceived();
        m_peer.refuse(false);
        UseLoginServer(m_peer.host(), m_peer.port());
    }

    // Some tests also call this between two attempts, because WaitForMessage accepts only a single
    // visible dialog.
    void cleanup()
    {
        for (CommonInfoDialog *d : VisibleDialogs())
            d->close();
        QCoreApplication::processEvents();
    }

    void form()
    {
        boost::shared_ptr<LoginWindow> w = NewWindow();
        QCOMPARE(w->size(), QSize(501, 326));
        QCOMPARE(w->windowTitle(), QString("Dialog"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Password(w.get())->echoMode(), QLineEdit::Password);
        QCOMPARE(OkButton(w.get())->geometry(), QRect(360, 180, 129, 133));
        QVERIFY(OkButton(w.get())->isDefault());
        // Between the two characters stands the full-width space U+3000; an ordinary space would
        // fail the comparison.
        QCOMPARE(Child<QLabel>(w.get(), "lbPassword")->text(), QString::fromUtf8("密\u3000码："));
        QCOMPARE(Child<QLabel>(w.get(), "label_3")->text(), QString::fromUtf8("登录注册"));
        QCOMPARE(Remember(w.get())->text(), QString::fromUtf8("记住密码"));
    }

    // The web engine is started for the notice page only once the window's
    // first frame is painted; the page then loads and links are delegated.
    void noticePageAfterTheFirstFrame()
    {
        // Earlier windows have fetched the page as well, so only the difference counts.
        const int requestsBefore = m_web.requestCount("/gamec/loginmsg.do");
        boost::shared_ptr<LoginWindow> w = CreateLoginWindow();
        // Looks for a QWebPage child instead of calling page() on the view, since page() creates
        // the page when there is none yet.
        QVERIFY(!w->findChild<QWebPage *>());
        static_cast<ILoginView *>(w.get())->ShowWindow(true);
        // Painting needs the event loop, which has not run since ShowWindow, so the page must
        // still be missing here.
        QVERIFY(!w->findChild<QWebPage *>());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QWebView *page = Child<QWebView>(w.get(), "webView");
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 5000);
        QCOMPARE(m_web.requestCount("/gamec/loginmsg.do"), requestsBefore + 1);
        QCOMPARE(page->page()->linkDelegationPolicy(), QWebPage::DelegateExternalLinks);
    }

    // The first window shows what Config.txt remembered.
    void rememberedFromConfig_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("as the file holds them") << QString::fromUtf8("玩家") << "secret" << true;
        // A remembered name is enough to tick the box, even with no password stored.
        QTest::newRow("name without password") << "li" << "" << true;
        QTest::newRow("nothing remembered") << "" << "" << false;
    }
    void rememberedFromConfig()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, ticked);
        // The first row takes the store as loaded. The other rows overwrite the name and blank
        // "ups", so that the password of the first row does not show up in them.
        if (QTest::currentDataTag() != QLatin1String("as the file holds them")) {
            ConfigStore::Instance().Set("un", name);
            ConfigStore::Instance().Set("ups", "");
            if (!password.isEmpty())
                ConfigStore::Instance().SetSavedPassword(password);
        }
        boost::shared_ptr<LoginWindow> w = NewWindow();
        QCOMPARE(UserName(w.get())->text(), name);
        QCOMPARE(Password(w.get())->text(), password);
        QCOMPARE(Remember(w.get())->isChecked(), ticked);
    }

    void fieldChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "pw" << "Cannot get user name.";
        QTest::newRow("no password") << "li" << "" << "Cannot get password.";
        // With both fields empty only the name is reported, which fixes the order of the two
        // checks.
        QTest::newRow("neither") << "" << "" << "Cannot get user name.";
    }
    void fieldChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), name, password);
        const int connections = m_peer.connectionCount();
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QCOMPARE(WaitForMessage(), message);
        QVERIFY(OkButton(w.get())->isEnabled());
        // No attempt was begun: no connection came before one opened now.
        QCOMPARE(m_peer.connectionsUntilNow(), connections);
        // The presenter has no connection until an attempt begins, so a null pointer here shows
        // that the field check came first.
        QVERIFY(!w->GetPresenter()->GetConnection());
    }

    // Codes 1 and 2 have texts of their own, while 0, an unknown code and a missing code share the
    // general one. Code 3 leads to a question instead and is covered by forceLogin.
    void refusals_data()
    {
        QTest::addColumn<QVariant>("errorCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("1") << QVariant(1) << "User or password not match!";
        QTest::newRow("2") << QVariant(2) << "User hasn't been activated!";
        QTest::newRow("0") << QVariant(0) << "Cannot login.";
        QTest::newRow("7") << QVariant(7) << "Cannot login.";
        QTest::newRow("no code") << QVariant() << "Cannot login.";
    }
    void refusals()
    {
        QFETCH(QVariant, errorCode);
        QFETCH(QString, message);
        // Command 1 is the login. The second argument is 0 for a refusal; success passes 1 there.
        m_peer.reply(1, 0, Refusal(errorCode));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), QString::fromUtf8("李四"), "pw");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        // Checked before the event loop runs again: the click itself disables the button, so a
        // second click cannot begin another attempt meanwhile.
        QVERIFY(!OkButton(w.get())->isEnabled());
        QCOMPARE(WaitForMessage(), message);
        QVERIFY(OkButton(w.get())->isEnabled());
        QVERIFY(!w->GetPresenter()->GetConnection()->IsConnected());
        QVERIFY(w->isVisible());

        const QList<TestPeer::Command> sent = m_peer.received(1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body.value("USERNAME").toString(), QString::fromUtf8("李四"));
        // The password travels as its MD5 digest in hex, not as typed.
        QCOMPARE(sent.first().body.value("PASSWORD").toString(), Md5("pw"));
        // An ordinary attempt sends 0; forceLogin covers the 1 that follows a confirmed question.
        QCOMPARE(sent.first().body.value("FORCE").toInt(), 0);
    }

    // After a wrong password the player types the password again at once:
    // its text is selected and it has the focus once the message is closed.
    void wrongPasswordIsSelected_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("selected");
        QTest::newRow("wrong password") << 1 << true;
        QTest::newRow("not activated") << 2 << false;
    }
    void wrongPasswordIsSelected()
    {
        QFETCH(int, errorCode);
        QFETCH(bool, selected);
        m_peer.reply(1, 0, Refusal(errorCode));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Type(w.get(), "wang", "wrong");
        // The focus starts in the name field, so finding it in the password field at the end
        // proves that it was moved there.
        UserName(w.get())->setFocus();
        QTest::keyClick(UserName(w.get()), Qt::Key_Return);
        // Only makes sure that a dialog exists, because first() on an empty list is not allowed;
        // the texts themselves are compared in refusals.
        QVERIFY(WaitForMessage() != QString("<0 messages>"));
        CommonInfoDialog *message = VisibleDialogs().first();
        QTest::mouseClick(Child<QPushButton>(message, "pushButton_ok"), Qt::LeftButton);
        QTRY_VERIFY(VisibleDialogs().isEmpty());
        // The message had been the active window. focusWidget() refers to the active window, so
        // the login window has to be active again before the focus is read.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (!selected) {
            QVERIFY(Password(w.get())->selectedText().isEmpty());
            return;
        }
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Password(w.get())));
        QCOMPARE(Password(w.get())->selectedText(), QString("wrong"));
        // Typing replaces a selection, so the field ends up as "right"; without the selection it
        // would not hold just that word.
        QTest::keyClicks(QApplication::focusWidget(), "right");
        QCOMPARE(Password(w.get())->text(), QString("right"));
    }

    // Every attempt of one window uses the same connection, closed after a
    // refusal and opened again by the next attempt.
    void oneConnectionForAllAttempts()
    {
        // The peer decides by the digest: only the one for "right" gets status 1 and a player, any
        // other password gets refusal 1.
        m_peer.onCommandRaw(1, [](const TestPeer::Command &c) {
            const bool right = c.body.value("PASSWORD").toString() == Md5("right");
            QVariantMap body = right ? QVariantMap{{"PLAYER_ID", 7}, {"USERNAME", "wang"}} : Refusal(1);
            return TestPeer::plainLine(1, body, right ? 1 : 0);
        });
        boost::shared_ptr<LoginWindow> w = NewWindow();
        const int connections = m_peer.connectionCount();
        boost::shared_ptr<Connection> first;
        for (const char *password : {"wrong", "also wrong"}) {
            Type(w.get(), "wang", password);
            QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
            QCOMPARE(WaitForMessage(), QString("User or password not match!"));
            cleanup();
            // Holding the shared pointer keeps the first connection alive, so a new object cannot
            // turn up at the same address and pass the comparison.
            if (!first)
                first = w->GetPresenter()->GetConnection();
            QCOMPARE(w->GetPresenter()->GetConnection(), first);
        }
        Type(w.get(), "wang", "right");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->GetLobbyWindow() != nullptr, 5000);
        QCOMPARE(w->GetPresenter()->GetConnection(), first);
        // Three attempts make three network connections and three login commands, although the
        // Connection object stays the same.
        QCOMPARE(m_peer.connectionCount(), connections + 3);
        QCOMPARE(m_peer.received(1).size(), 3);
    }

    // A connection lost before the reply comes up again on its own and the
    // command goes out once more.
    void reconnectSendsAgain()
    {
        int logins = 0;
        m_peer.onCommandRaw(1, [this, &logins](const TestPeer::Command &) {
            if (++logins == 1) {
                // The closing is put off to the event loop, so the handler has returned before its
                // connection goes away. The empty array sends no reply to the first login.
                QTimer::singleShot(0, this, [this]() { m_peer.closeAll(); });
                return QByteArray();
            }
            return TestPeer::plainLine(1, Refusal(2), 0);
        });
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "li", "pw");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QCOMPARE(WaitForMessage(), QString("User hasn't been activated!"));
        // One command from before the loss and one from after it, both caused by the single click.
        QCOMPARE(m_peer.received(1).size(), 2);
        QCOMPARE(m_peer.received(1).at(1).body.value("USERNAME").toString(), QString("li"));
    }

    void success()
    {
        // The id 5000000000 is larger than 4294967295, the highest unsigned 32-bit number, so
        // narrowing it anywhere on the way would fail the comparison below.
        m_peer.reply(1, 1,
                     QVariantMap{{"PLAYER_ID", qint64(5000000000LL)}, {"USERNAME", "zhang"}, {"USERNICK", "<b>Zhang</b>"},
                                 {"USER_MONEY", 1200}, {"STAR_COUNT", 3}});
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "zhang", "pw");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->GetLobbyWindow() != nullptr, 5000);

        PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
        QVERIFY(player);
        QCOMPARE(player->GetPlayerId(), qint64(5000000000LL));
        QCOMPARE(player->GetUserName(), QString("zhang"));
        QVERIFY(!w->isVisible());

        boost::shared_ptr<GameLobbyWindow> lobby = w->GetLobbyWindow();
        QVERIFY(lobby->isVisible());
        QCOMPARE(Child<QLabel>(lobby.get(), "label_username")->text(), QString("zhang"));
        QCOMPARE(SessionData::Instance().GetLobbyWindow(), static_cast<QWidget *>(lobby.get()));
        boost::shared_ptr<Connection> connection = w->GetPresenter()->GetConnection();
        // The lobby takes over the very connection the login opened, so the player does not have
        // to log in a second time.
        QCOMPARE(lobby->GetPresenter()->GetConnection(), connection);
        QVERIFY(connection->IsConnected());
        QCOMPARE(connection->GetMaxRetries(), 100);

        // The login no longer listens: a late login reply and a reconnect
        // change nothing on the login side.
        m_peer.clearReceived();
        // Sent ahead of the closing, so the client reads the late refusal while the connection
        // still stands.
        m_peer.send(1, Refusal(1), 0);
        m_peer.closeAll();
        // The count is read after the closing and includes ended connections, so one more means
        // that the client has come back.
        QVERIFY(m_peer.waitForConnections(m_peer.connectionCount() + 1));
        // Only the lobby tells the player about the lost connection; the late
        // login reply, read before the loss, shows nothing.
        QTRY_VERIFY(!VisibleDialogs().isEmpty());
        QCOMPARE(VisibleDialogs().size(), 1);
        QCOMPARE(VisibleDialogs().first()->parentWidget(), static_cast<QWidget *>(lobby.get()));
        // The list was cleared before the loss, so a repeated login command after the reconnect
        // would appear here.
        QVERIFY(m_peer.received(1).isEmpty());
        QVERIFY(!w->isVisible());
        lobby->hide();
    }

    void forceLogin_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void forceLogin()
    {
        QFETCH(bool, ok);
        // Answers with code 3 until a login arrives with FORCE set to 1, which then succeeds.
        m_peer.onCommandRaw(1, [](const TestPeer::Command &c) {
            if (c.body.value("FORCE").toInt() == 1)
                return TestPeer::plainLine(1, QVariantMap{{"PLAYER_ID", 9}, {"USERNAME", "zhao"}}, 1);
            return TestPeer::plainLine(1, Refusal(3), 0);
        });
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "zhao", "pw");
        // Taken before the click, it serves twice in the Cancel case: to wait for the end of the
        // connection made by this attempt, and to show that only one was added.
        const int connections = m_peer.connectionCount();
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QCOMPARE(WaitForMessage(), QString("You are not exit correctly last time."));
        CommonInfoDialog *question = VisibleDialogs().first();
        QVERIFY(Child<QPushButton>(question, "pushButton_cancel")->isVisible());
        // The button is usable again while the question is still open.
        QVERIFY(OkButton(w.get())->isEnabled());

        QTest::mouseClick(Child<QPushButton>(question, ok ? "pushButton_ok" : "pushButton_cancel"), Qt::LeftButton);
        if (ok) {
            // The last argument waits for two login commands, since the refused first one is
            // already in the list.
            QVERIFY(m_peer.waitForCommand(1, 5000, 2));
            QCOMPARE(m_peer.received(1).at(1).body.value("FORCE").toInt(), 1);
            QCOMPARE(m_peer.received(1).at(1).body.value("USERNAME").toString(), QString("zhao"));
            QTRY_VERIFY_WITH_TIMEOUT(w->GetLobbyWindow() != nullptr, 5000);
            w->GetLobbyWindow()->hide();
        } else {
            // The refused attempt's connection has ended and no other is
            // begun: nothing more can have been sent.
            QVERIFY(m_peer.waitForClosed(connections));
            QCOMPARE(m_peer.connectionsUntilNow(), connections + 1);
            QCOMPARE(m_peer.received(1).size(), 1);
            QVERIFY(OkButton(w.get())->isEnabled());
            QVERIFY(w->isVisible());
            QVERIFY(!w->GetLobbyWindow());
        }
    }

    // An attempt that cannot reach the server ends with the connection text
    // and a usable login button, whether the connection retried or not.
    void unreachable_data()
    {
        // With refused set, the peer turns the connection away. In the other rows the host or the
        // port text itself is unusable, and no retry is expected to help.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("port");
        QTest::newRow("refused, retried") << "127.0.0.1" << true << "";
        QTest::newRow("host not found") << "no such host" << false << "";
        // A port outside 1..65535 is no port, not one narrowed to 16 bits
        // (the first would reach the test server).
        QTest::newRow("the server's port + 65536") << "127.0.0.1" << false << "+65536";
        // Cut to 16 bits, -1 would turn into 65535 and 70000 into 4464, both of them numbers a
        // client could really try.
        QTest::newRow("-1") << "127.0.0.1" << false << "-1";
        QTest::newRow("70000") << "127.0.0.1" << false << "70000";
        QTest::newRow("not a number") << "127.0.0.1" << false << "port";
    }
    void unreachable()
    {
        QFETCH(QString, host);
        QFETCH(bool, refused);
        QFETCH(QString, port);
        m_peer.refuse(refused);
        UseLoginServer(host, m_peer.port());
        // For a peer on port 40000 this stores 105536. Its lower 16 bits are 40000 again, so a
        // client that cut the number would reach the peer and raise the connection count.
        if (port == "+65536")
            ConfigStore::Instance().Set("login-port", QString::number(m_peer.port() + 65536));
        else if (!port.isEmpty())
            ConfigStore::Instance().Set("login-port", port);
        const int connectionsBefore = m_peer.connectionCount();
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "li", "pw");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        // Holds for the unusable ports as well: the failure is handled from the event loop, after
        // the click has returned.
        QVERIFY(!OkButton(w.get())->isEnabled());
        QCOMPARE(WaitForMessage(), QString("Cannot connect to server, please check your network connection!"));
        QVERIFY(OkButton(w.get())->isEnabled());
        // The connection has given up, so nothing follows the message, and
        // no attempt reached the server.
        QVERIFY(!w->GetPresenter()->GetConnection()->IsRetryPending());
        QCOMPARE(VisibleDialogs().size(), 1);
        // connectionsUntilNow opens a connection of its own to mark the present moment, so the
        // peer has to accept again first.
        m_peer.refuse(false);
        QCOMPARE(m_peer.connectionsUntilNow(), connectionsBefore);

        // The next attempt goes out again on the same connection.
        cleanup();
        UseLoginServer(m_peer.host(), m_peer.port());
        if (refused) {
            m_peer.reply(1, 0, Refusal(1));
            QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
            QCOMPARE(WaitForMessage(), QString("User or password not match!"));
        }
    }

    // The fields are read when the connection comes up: an edit made while
    // connecting is what is sent, and an emptied name is a message, not the
    // end of the program.
    void editedWhileConnecting_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::newRow("edited name") << "edited";
        QTest::newRow("emptied name") << "";
    }
    void editedWhileConnecting()
    {
        QFETCH(QString, edited);
        m_peer.reply(1, 0, Refusal(1));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "li", "pw");
        const int connections = m_peer.connectionCount();
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        // No events have run since the click, so the edit is in place before the client can learn
        // that the connection is up.
        UserName(w.get())->setText(edited);
        if (edited.isEmpty()) {
            QCOMPARE(WaitForMessage(), QString("Cannot get user name."));
            QVERIFY(OkButton(w.get())->isEnabled());
            // Giving up on the emptied name also ends the connection, so the next attempt starts
            // afresh.
            QVERIFY(!w->GetPresenter()->GetConnection()->IsConnected());
            // The attempt's connection has ended with nothing sent on it, and
            // no other is begun.
            QVERIFY(m_peer.waitForClosed(connections));
            QCOMPARE(m_peer.connectionsUntilNow(), connections + 1);
            QVERIFY(m_peer.received(1).isEmpty());
            QVERIFY(w->isVisible());
        } else {
            QVERIFY(m_peer.waitForCommand(1));
            QCOMPARE(m_peer.received(1).first().body.value("USERNAME").toString(), edited);
            QCOMPARE(WaitForMessage(), QString("User or password not match!"));
        }
    }

    // Return in a field presses the login button.
    void returnLogsIn()
    {
        // The reply only brings the attempt to an end; the test itself is about the command being
        // sent.
        m_peer.reply(1, 0, Refusal(1));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "li", "pw");
        w->activateWindow();
        Password(w.get())->setFocus();
        // The line edit passes Return on to the dialog, which presses its default button; form
        // checks that this is okButton.
        QTest::keyClick(Password(w.get()), Qt::Key_Return);
        QVERIFY(m_peer.waitForCommand(1));
    }

    // What the remember box leaves in Config.txt, which only its owner may
    // read; the password never reaches the log.
    void rememberBoxAndLog_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }
    void rememberBoxAndLog()
    {
        QFETCH(bool, remember);
        m_peer.reply(1, 0, Refusal(1));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        const QString password = "TopSecret-77";
        Type(w.get(), QString::fromUtf8("钱"), password, remember);
        // Cleared after the fields are filled, so the recorded lines belong to the login attempt
        // alone.
        g_log.clear();
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        QCOMPARE(WaitForMessage(), QString("User or password not match!"));

        const QString logText = g_log.join('\n');
        // An empty log would pass the two checks below without proving anything.
        QVERIFY(!logText.isEmpty());
        QVERIFY(!logText.contains(password));
        // Hex digits may be written in either case, and the digest is what the server accepts as
        // the password, so it must not be logged either.
        QVERIFY(!logText.contains(Md5(password), Qt::CaseInsensitive));

        const QString file = QDir(m_configFolder).filePath("Config.txt");
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Masks out the bits of group and others, which must leave nothing. A file with mode 0644
        // would keep ReadGroup and ReadOther and fail.
        QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The file must not hold the password as typed, yet GetSavedPassword below has to give it
        // back.
        QVERIFY(!raw.readAll().contains(password.toUtf8()));

        // A fresh store reads the file from disk, so values that exist only in the memory of
        // Instance() would not pass.
        ConfigStore saved(m_configFolder);
        saved.Load();
        // With the box not ticked, the name is dropped along with the password.
        QCOMPARE(saved.Get("un"), remember ? QString::fromUtf8("钱") : QString());
        QCOMPARE(saved.GetSavedPassword(), remember ? password : QString());
    }

    void links()
    {
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), "li", "pw");
        // Emits the label's signal directly, which avoids having to find the link's position
        // inside the text.
        emit Child<QLabel>(w.get(), "lbl_clearName")->linkActivated("#");
        QCOMPARE(UserName(w.get())->text(), QString());
        QCOMPARE(Password(w.get())->text(), QString());

        m_browser.urls.clear();
        emit Child<QLabel>(w.get(), "lbl_forgetPwd")->linkActivated("#");
        // The address is built on the configured web host, and m_browser receives it in place of a
        // real browser.
        QCOMPARE(m_browser.urls, QList<QUrl>() << QUrl(m_web.baseUrl() + "/user/forgetpw.do"));

        // A second click replaces the first registration window.
        emit Child<QLabel>(w.get(), "lbl_register")->linkActivated("#");
        // A QPointer does not own the window and turns null when it is deleted; a shared pointer
        // here would keep the first window alive.
        QPointer<RegisterWindow> first = w->GetRegisterWindow().get();
        QVERIFY(first && first->isVisible());
        emit Child<QLabel>(w.get(), "lbl_register")->linkActivated("#");
        // Checked without running the event loop, so the first window has to be destroyed during
        // the second click itself.
        QVERIFY(!first);
        boost::shared_ptr<RegisterWindow> second = w->GetRegisterWindow();
        QVERIFY(second->isVisible());
        // Its page closes it; the login window stays.
        QTRY_VERIFY_WITH_TIMEOUT(!second->isVisible(), 5000);
        QVERIFY(w->isVisible());
    }

    void closeButton()
    {
        boost::shared_ptr<LoginWindow> w = NewWindow();
        QTest::mouseClick(Child<QPushButton>(w.get(), "btn_close"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // Closing counts as a rejected dialog, not as a login.
        QCOMPARE(w->result(), int(QDialog::Rejected));
    }

    void screenshot()
    {
        // Earlier tests have changed the remembered name, so it is set again for the picture.
        ConfigStore::Instance().Set("un", QString::fromUtf8("玩家"));
        boost::shared_ptr<LoginWindow> w = NewWindow();
        QWebView *page = Child<QWebView>(w.get(), "webView");
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 5000);
        // Gives the page time to paint after it has become visible.
        QTest::qWait(200);
        const QImage image = w->grab().toImage();
        const QString dir = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
        // The test fails without a target folder instead of leaving the picture in the working
        // folder.
        QVERIFY(!dir.isEmpty());
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(image.save(QDir(dir).filePath("login_window.png")));

        // The pictures are drawn: the background, the login button and the
        // link labels above the background are not one flat colour.
        for (const char *name : {"label", "okButton", "lbl_register", "label_6"}) {
            QWidget *child = Child<QWidget>(w.get(), name);
            // geometry() is relative to the parent, so the named widgets must sit directly in the
            // window for the cut-out to match the picture.
            const QImage part = image.copy(child->geometry());
            QSet<QRgb> colours;
            // Every second pixel in each direction is enough: the 129 by 133 login button still
            // gives 65 times 67, or 4355 samples.
            for (int y = 0; y < part.height(); y += 2)
                for (int x = 0; x < part.width(); x += 2)
                    colours.insert(part.pixel(x, y));
            QVERIFY2(colours.size() > 3, name);
        }
    }

    // The program's messages come through the client's translation.
    void translatedMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << QString::fromUtf8("请输入用户名。");
        QTest::newRow("no password") << "li" << QString::fromUtf8("请输入密码。");
    }
    void translatedMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTranslator translator;
        QVERIFY(translator.load("texaspoker_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        // Installed before the window is made, so texts set during its construction are translated
        // too.
        QCoreApplication::installTranslator(&translator);
        boost::shared_ptr<LoginWindow> w = NewWindow();
        Type(w.get(), name, "");
        QTest::mouseClick(OkButton(w.get()), Qt::LeftButton);
        const QString shown = WaitForMessage();
        // Taken out before the comparison, because a failing QCOMPARE returns at once and would
        // skip a removal placed after it.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, message);
    }

    // Both start-up windows have no system frame and move with a left drag.
    void framelessDrag_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("moved");
        for (const char *window : {"login", "register"}) {
            // The expected move is the way the pointer goes in framelessDrag, from (300, 300) to
            // (310, 295); a right button must leave the window where it is.
            QTest::newRow(qPrintable(QString("%1, left").arg(window))) << window << int(Qt::LeftButton) << QPoint(10, -5);
            QTest::newRow(qPrintable(QString("%1, right").arg(window))) << window << int(Qt::RightButton) << QPoint(0, 0);
        }
    }
    void framelessDrag()
    {
        QFETCH(QString, window);
        QFETCH(int, button);
        QFETCH(QPoint, moved);
        boost::shared_ptr<QWidget> w;
        if (window == "login")
            w = CreateLoginWindow();
        else
            w = CreateRegisterWindow();
        w->move(100, 100);
        const QPoint start = w->pos();
        const QPointF local(20, 20), global(300, 300), later(310, 295);
        const Qt::MouseButton pressed = Qt::MouseButton(button);
        // The events go straight to the widget, so the real pointer plays no part. A left drag
        // takes the window from (100, 100) to (110, 95).
        QMouseEvent press(QEvent::MouseButtonPress, local, global, pressed, pressed, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &press);
        // A move event names no button of its own; the held one is given in the second button
        // argument.
        QMouseEvent move(QEvent::MouseMove, local, later, Qt::NoButton, pressed, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local, later, pressed, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &release);
        QCOMPARE(w->pos() - start, moved);
        // Still reports the button as held although it was released, so the window must have ended
        // the drag at the release and not go by the button state alone.
        QMouseEvent afterwards(QEvent::MouseMove, local, later + QPointF(50, 50), Qt::NoButton, pressed,
                               Qt::NoModifier);
        QApplication::sendEvent(w.get(), &afterwards);
        QCOMPARE(w->pos() - start, moved);
    }
};

int main(int argc, char *argv[])
{
    // A home of its own, so that the settings file of this test meets no
    // other test's.
    QTemporaryDir home;
    // Set before the application object exists, so that paths derived from the home folder point
    // here from the start. As home is declared first, it is removed only after the test and the
    // application are gone.
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    TestLoginWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_loginwindow.moc"
