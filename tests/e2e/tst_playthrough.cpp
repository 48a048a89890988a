// The whole road as a player meets it, unattended, on the local stand-in of
// the operator: the updater fills an empty program folder and starts the
// client, the login window takes a wrong and then the right password, the
// lobby comes up with the stand-in's lists, and a Texas hold'em table opens
// where the player buys in and plays a hand to its end. Then the lost servers: a
// web host that is down stops the updater with its message, a game server
// that is down gives the login's message; nothing crashes and the settings
// stay as they were.
#include "PlayPlaces.h"
#include "PlaySession.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>

using namespace PlayPlaces;

namespace
{
const QSize kRegisterWindow(508, 648);
// The login window's link to the registration page; in that window the first
// field of the stand-in's form, and the close button.
const QPoint kRegisterLink(110, 306);
const QPoint kRegisterNameField(94, 112);
const QPoint kRegisterClose(483, 10);
// Inside the lobby window: the first row of the Texas hold'em list.
const QPoint kFirstTexasRow(150, 312);
// Inside a table window: the call/check button.
const QPoint kCallCheck(607, 685);

QByteArray FileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&file);
    return md5.result().toHex();
}

bool IsAction(const QVariantMap &record)
{
    static const QList<int> actions{12, 13, 14, 15, 16};
    return record.value("kind") == "game" && actions.contains(record.value("id").toInt());
}
}

class TestPlaythrough : public QObject
{
    Q_OBJECT

private:
    QString m_programs;
    PlaySession *m_session = nullptr;
    qint64 m_client = 0;
    PlaySession::Window m_login;
    PlaySession::Window m_lobby;
    QByteArray m_userSettingsBefore;

    static QString UserSettingsPath()
    {
        return QDir::homePath() + "/.local/share/Karvemo/Config.txt";
    }

    void TypeInto(const PlaySession::Window &window, const QPoint &field, const QString &text)
    {
        m_session->Click(window, field.x(), field.y());
        m_session->Key("ctrl+a");
        m_session->Type(text);
    }

    void CheckSettingsKept()
    {
        QFile file(m_session->ConfigPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QByteArray port = QByteArray::number(m_session->GamePort());
        QVERIFY2(text.contains("login-hostname=127.0.0.1\r\n"), text.constData());
        QVERIFY2(text.contains("login-port=" + port + "\r\n"), text.constData());
        QVERIFY2(text.contains("lobby-port=" + port + "\r\n"), text.constData());
        QVERIFY2(text.contains("web-host=http://127.0.0.1:" + QByteArray::number(m_session->WebPort()) + "\r\n"),
                 text.constData());
        // Neither the password nor its digest is ever written there.
        QVERIFY(!text.contains("lin8888"));
        QVERIFY(!text.contains(QCryptographicHash::hash("lin8888", QCryptographicHash::Md5).toHex()));
    }

private slots:
    // What was on the screen when a step failed.
    void cleanup()
    {
        if (QTest::currentTestFailed() && m_session)
            qInfo() << "screenshot" << m_session->Screenshot(QString("e2e_failed_%1").arg(QTest::currentTestFunction()), 0);
    }

    void initTestCase()
    {
        m_programs = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        QVERIFY2(QFile::exists(m_programs + "/Velmoor") && QFile::exists(m_programs + "/karvemo"),
                 qPrintable("no programs in " + m_programs));
        QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "needs an X display (xvfb-run)");
        for (const char *tool : {"xdotool", "import"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
        QFile user(UserSettingsPath());
        if (user.open(QIODevice::ReadOnly))
            m_userSettingsBefore = user.readAll();
        m_session = new PlaySession(m_programs, QStringLiteral(STANDIN_PROGRAM));
        QString reason;
        QVERIFY2(m_session->Start(&reason), qPrintable(reason));
    }

    void cleanupTestCase()
    {
        delete m_session;
        m_session = nullptr;
        QFile user(UserSettingsPath());
        QByteArray after;
        if (user.open(QIODevice::ReadOnly))
            after = user.readAll();
        QCOMPARE(after, m_userSettingsBefore);
    }

    // With the web host down the updater tries five times, then shows its
    // message and ends without starting the client.
    void webHostDown()
    {
        QVERIFY(m_session->Order("web off"));
        const int status = m_session->RunUpdater("updater-web-down.log", 40000);
        QVERIFY(m_session->Order("web on"));
        const QString log = m_session->Log("updater-web-down.log");
        QCOMPARE(status, 255);
        // In the updater's translation when it is there, else in English.
        QVERIFY2(log.contains("Velmoor status: connecting upgrade server 5 time...") ||
                     log.contains(QString::fromUtf8("Velmoor status: 第 5 次连接升级服务器...")),
                 qPrintable(log));
        QVERIFY2(log.contains("Velmoor message: Error when checking new versions. Please check your network "
                              "connection.") ||
                     log.contains(QString::fromUtf8("Velmoor message: 检查新版本时出错，请检查您的网络连接。")),
                 qPrintable(log));
        QVERIFY(!QFile::exists(m_session->ProgramFolder() + "/karvemo"));
        QCOMPARE(m_session->ClientProcess(0), qint64(0));
    }

    // The updater brings every file of the release into the empty program
    // folder and starts the client, which shows its login window.
    void updaterBringsFilesUpToDate()
    {
        const int status = m_session->RunUpdater("client.log", 60000);
        QCOMPARE(status, 0);
        int files = 0;
        QDirIterator release(m_programs, QDir::Files, QDirIterator::Subdirectories);
        while (release.hasNext()) {
            const QString path = release.next();
            const QString name = QDir(m_programs).relativeFilePath(path);
            if (name == "Velmoor.ini" || name == "cipher.conf")
                continue;
            QVERIFY2(FileMd5(m_session->ProgramFolder() + "/" + name) == FileMd5(path), qPrintable(name));
            ++files;
        }
        QVERIFY(files > 10);
        QVERIFY(QFileInfo(m_session->ProgramFolder() + "/karvemo").isExecutable());
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("target") == "/softwares/poker/updates/karvemo";
        }, 0) >= 0);

        m_client = m_session->ClientProcess(10000);
        QVERIFY2(m_client > 0, qPrintable(m_session->Log("client.log").right(2000)));
        m_login = m_session->WaitForWindow(m_client, kLoginWindow, 20000);
        QVERIFY2(!m_login.id.isEmpty(), qPrintable(m_session->Log("client.log").right(2000)));
        // The notice page comes from the stand-in's web host.
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("target") == "/gamec/loginmsg.do";
        }, 10000) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_1_login_window").isEmpty());
    }

    // The register link shows the web host's registration page, where a new
    // player signs up (and logs in further below).
    void registrationPage()
    {
        QVERIFY(m_client > 0 && !m_login.id.isEmpty());
        const int from = m_session->Records().size();
        m_session->Click(m_login, kRegisterLink.x(), kRegisterLink.y());
        const PlaySession::Window window = m_session->WaitForWindow(m_client, kRegisterWindow, 10000);
        QVERIFY2(!window.id.isEmpty(), qPrintable(m_session->Log("client.log").right(2000)));
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("target") == "/gamec/html/register.html";
        }, 10000, from) >= 0);
        // The page is drawn once the screen stops changing.
        m_session->SettledScreen(5000);
        m_session->Click(window, kRegisterNameField.x(), kRegisterNameField.y());
        m_session->Type("zhou_8");
        m_session->Key("Tab");
        m_session->Type("zhou8888");
        m_session->Key("Tab");
        m_session->Type("zhou");
        m_session->Key("Return");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("kind") == "registered" && r.value("user") == "zhou_8";
        }, 10000, from) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_1b_registration").isEmpty());
        m_session->Click(window, kRegisterClose.x(), kRegisterClose.y());
        QVERIFY(m_session->WaitForWindowGone(m_client, window.id, 5000));
    }

    void wrongPassword()
    {
        QVERIFY(m_client > 0 && !m_login.id.isEmpty());
        const int from = m_session->Records().size();
        TypeInto(m_login, kUserNameField, "lin");
        TypeInto(m_login, kPasswordField, "lin8889");
        m_session->Key("Return");
        const int login = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 1); }, 10000, from);
        QVERIFY2(login >= 0, qPrintable(m_session->Log("client.log").right(2000)));
        const QVariantMap sent = m_session->Records().at(login).value("body").toMap();
        QCOMPARE(sent.value("USERNAME").toString(), QString("lin"));
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 1, 0); }, 5000, login) >= 0);

        // "User or password not match!" in the message dialog.
        const PlaySession::Window dialog = m_session->WaitForWindow(m_client, kMessageDialog, 10000);
        QVERIFY2(!dialog.id.isEmpty(), qPrintable(m_session->Log("client.log").right(2000)));
        QVERIFY(m_session->Log("client.log").contains("In LoginWindow::ShowErrorMessage"));
        QVERIFY(!m_session->Screenshot("e2e_2_wrong_password").isEmpty());
        m_session->Click(dialog, kMessageOk.x(), kMessageOk.y());
        QVERIFY(m_session->WaitForWindowGone(m_client, dialog.id, 5000));
        QVERIFY(m_session->IsRunning(m_client));
    }

    void loginShowsLobby()
    {
        QVERIFY(m_client > 0 && !m_login.id.isEmpty());
        const int from = m_session->Records().size();
        TypeInto(m_login, kPasswordField, "lin8888");
        m_session->Key("Return");
        const int accepted =
            m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 1, 1); }, 10000, from);
        QVERIFY2(accepted >= 0, qPrintable(m_session->Log("client.log").right(2000)));
        const int loginClient = m_session->Records().at(accepted).value("client").toInt();

        const PlaySession::Window lobby = m_session->WaitForWindow(m_client, kLobbyWindow, 15000);
        QVERIFY2(!lobby.id.isEmpty(), qPrintable(m_session->Log("client.log").right(3000)));
        m_lobby = lobby;
        // The lobby asks for the Texas hold'em tables on the connection the
        // login opened, and gets the stand-in's list.
        const int tables = m_session->WaitForRecord([](const QVariantMap &r) {
            return IsGame(r, 2) && r.value("body").toMap().value("GAME_TYPE").toInt() == 1;
        }, 20000, accepted);
        QVERIFY2(tables >= 0, "the lobby never asked for the table list");
        QCOMPARE(m_session->Records().at(tables).value("client").toInt(), loginClient);
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 2, 1); }, 5000, tables) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_session->Log("client.log").contains("In PopulateGameTableView"), 5000);
        // Its three web panels come from the web host.
        for (const char *panel : {"/gamec/html/hall/lastmsgs.html", "/gamec/html/media/gamehallright.html",
                                  "/gamec/html/hall/star.html"}) {
            QVERIFY2(m_session->WaitForRecord([panel](const QVariantMap &r) { return r.value("target") == panel; },
                                              10000, from) >= 0,
                     panel);
        }
        // The lobby greets the player with the welcome page, which covers
        // the lists: the player closes it first.
        QVERIFY2(m_session->WaitForRecord([](const QVariantMap &r) {
                     return r.value("target") == "/gamec/html/hall/welcome.html";
                 }, 5000, from) >= 0,
                 "the lobby did not ask for the welcome page");
        const PlaySession::Window welcome = m_session->WaitForWindow(m_client, kWelcomeWindow, 5000);
        QVERIFY2(!welcome.id.isEmpty(), "no window shows the welcome page");
        QVERIFY(!m_session->Screenshot("e2e_3a_welcome").isEmpty());
        m_session->Click(welcome, kWelcomeClose.x(), kWelcomeClose.y());
        QVERIFY(m_session->WaitForWindowGone(m_client, welcome.id, 5000));
        // Choosing a table lists its players, asked for on a connection of
        // its own to the table's server.
        m_session->Click(lobby, kFirstTexasRow.x(), kFirstTexasRow.y());
        const int players = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 32); }, 8000, tables);
        QVERIFY2(players >= 0, "choosing a table did not ask for its players");
        QVERIFY(m_session->Records().at(players).value("client").toInt() != loginClient);
        // The row was one of the stand-in's nine-seat, no-limit beginner tables
        // that the list shows at first.
        const int tableId = m_session->Records().at(players).value("body").toMap().value("TABLE_ID").toInt();
        QVERIFY2(QList<int>({101, 102, 103}).contains(tableId), qPrintable(QString::number(tableId)));
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 32, 1); }, 5000, players) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_3_lobby").isEmpty());

        // The other three lists, each asked for when its tab is chosen.
        struct Tab
        {
            QPoint place;
            int id;
            const char *key;
            QVariant value;
            const char *handled;   // in the client's log once the list is taken in
            const char *screenshot;
        };
        const QList<Tab> tabs = {
            {kOmahaTab, 2, "GAME_TYPE", 2, "In PopulateOmahaGameTableView", "e2e_4_lobby_omaha"},
            {kContestTab, 22, "CONTEST_IS_SNG", false, "In PopulateContestsView", "e2e_5_lobby_tournaments"},
            {kSngTab, 22, "CONTEST_IS_SNG", true, "In PopulateSngContestsView", "e2e_6_lobby_sit_and_go"}};
        for (const Tab &tab : tabs) {
            const int before = m_session->Records().size();
            const int logged = m_session->Log("client.log").count(tab.handled);
            m_session->Click(lobby, tab.place.x(), tab.place.y());
            const int asked = m_session->WaitForRecord([&tab](const QVariantMap &r) {
                return IsGame(r, tab.id) && r.value("body").toMap().value(tab.key) == tab.value;
            }, 8000, before);
            QVERIFY2(asked >= 0, tab.screenshot);
            QVERIFY(m_session->WaitForRecord([&tab](const QVariantMap &r) { return IsAnswer(r, tab.id, 1); }, 5000,
                                             asked) >= 0);
            QTRY_VERIFY_WITH_TIMEOUT(m_session->Log("client.log").count(tab.handled) > logged, 5000);
            QVERIFY(!m_session->Screenshot(tab.screenshot).isEmpty());
        }
        QVERIFY(m_session->IsRunning(m_client));
        QVERIFY(!m_session->Log("client.log").contains("Fatal"));
        CheckSettingsKept();
    }

    // Back on the Texas hold'em list, a double-click opens the table, whose
    // window asks the table's server for the table's state. The player takes
    // a free seat, buys in with the default amount, is dealt in and plays
    // a hand to its end, checking or calling on each turn.
    void tableHand()
    {
        QVERIFY(m_client > 0 && !m_lobby.id.isEmpty());
        const int from = m_session->Records().size();
        m_session->Click(m_lobby, kTexasTab.x(), kTexasTab.y());
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) {
                    return IsGame(r, 47) || IsGame(r, 2);
                }, 10000, from) >= 0);
        // The list is filled once its answer is in; a double-click before
        // that opens nothing, so it is given until a table's status is asked.
        int status = -1;
        for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
            m_session->DoubleClick(m_lobby, kFirstTexasRow.x(), kFirstTexasRow.y());
            status = m_session->WaitForRecord([](const QVariantMap &r) { return IsGame(r, 20); }, 4000, from);
        }
        QVERIFY2(status >= 0, qPrintable(m_session->Log("client.log").right(3000)));
        const QVariantMap asked = m_session->Records().at(status);
        const int tableClient = asked.value("client").toInt();
        const int tableId = asked.value("body").toMap().value("TABLE_ID").toInt();
        QVERIFY2(QList<int>({101, 102, 103}).contains(tableId), qPrintable(QString::number(tableId)));
        QVERIFY(m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                    return IsAnswer(r, 20, 1) && r.value("client").toInt() == tableClient;
                }, 5000, status) >= 0);
        const PlaySession::Window table = m_session->WaitForWindow(m_client, kLobbyWindow, 10000, m_lobby.id);
        QVERIFY2(!table.id.isEmpty(), "no table window came up");

        // A free seat, the buy-in dialog, its default amount.
        const int beforeSeat = m_session->Records().size();
        m_session->Click(table, kSeat9.x(), kSeat9.y());
        const PlaySession::Window dialog = m_session->WaitForWindow(m_client, kBuyInDialog, 10000);
        QVERIFY2(!dialog.id.isEmpty(), "no buy-in dialog came up");
        QVERIFY(m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                    return IsGame(r, 5) && r.value("client").toInt() == tableClient;
                }, 5000, beforeSeat) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_7a_buy_in").isEmpty());
        m_session->Click(dialog, kBuyInOk.x(), kBuyInOk.y());
        const int seated = m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("kind") == "seated" && r.value("player").toInt() == kMe && r.value("seat").toInt() == 9;
        }, 10000, beforeSeat);
        QVERIFY2(seated >= 0, qPrintable(m_session->Log("client.log").right(3000)));
        QVERIFY(m_session->WaitForWindowGone(m_client, dialog.id, 5000));

        // Sat down during a hand: the player says he will not wait for the
        // big blind, so the next hand deals him in.
        int started = 0;
        const QList<QVariantMap> records = m_session->Records();
        for (int i = from; i < seated; ++i) {
            const QVariantMap &r = records.at(i);
            if (r.value("table").toInt() == tableId && r.value("kind") == "hand-start")
                ++started;
            if (r.value("table").toInt() == tableId && r.value("kind") == "hand")
                --started;
        }
        if (started > 0) {
            // The box shows once the window has the join's answer: it is
            // clicked until the stand-in has the last word "do not wait".
            auto lastWait = [this, tableClient, seated]() {
                int wait = -1;
                const QList<QVariantMap> all = m_session->Records();
                for (int i = seated; i < all.size(); ++i) {
                    if (IsGame(all.at(i), 44) && all.at(i).value("client").toInt() == tableClient)
                        wait = all.at(i).value("body").toMap().value("WAIT_FOR_BLIND").toInt();
                }
                return wait;
            };
            for (int attempt = 0; attempt < 6 && lastWait() != 0; ++attempt) {
                m_session->Click(table, kWaitForBigBlind.x() - 4 + 2 * attempt, kWaitForBigBlind.y());
                const int count = m_session->Records().size();
                m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                    return IsGame(r, 44) && r.value("client").toInt() == tableClient;
                }, 1500, count);
            }
            QCOMPARE(lastWait(), 0);
        }

        // Every turn of the player's first hand answered, up to its end.
        // The window's log says when it has put the buttons up.
        auto buttonsShown = [this]() {
            const QString log = m_session->Log("client.log");
            return log.count("In EnableCallButton") + log.count("In EnableCheckButton");
        };
        int shownBefore = buttonsShown();
        int turn = m_session->WaitForRecord([](const QVariantMap &r) {
            return r.value("kind") == "turn" && r.value("player").toInt() == kMe;
        }, 150000, seated);
        QVERIFY2(turn >= 0, "the player was not dealt in");
        const int hand = m_session->Records().at(turn).value("hand").toInt();
        int end = -1;
        int shot = 0;
        while (turn >= 0) {
            QDeadlineTimer shown(20000);
            while (buttonsShown() <= shownBefore && !shown.hasExpired())
                QTest::qWait(100);
            QVERIFY2(buttonsShown() > shownBefore, "the window did not offer call or check");
            shownBefore = buttonsShown();
            if (shot++ == 0)
                QVERIFY(!m_session->Screenshot("e2e_7b_my_turn", 1500).isEmpty());
            int acted = -1;
            for (int attempt = 0; attempt < 3 && acted < 0; ++attempt) {
                m_session->Click(table, kCallCheck.x() - 4 + 4 * attempt, kCallCheck.y());
                acted = m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                    return IsAction(r) && r.value("client").toInt() == tableClient;
                }, 3000, turn);
            }
            QVERIFY2(acted >= 0, "the click on call or check sent nothing");
            const int next = m_session->WaitForRecord([hand](const QVariantMap &r) {
                return (r.value("kind") == "turn" && r.value("player").toInt() == kMe)
                       || (r.value("kind") == "hand" && r.value("hand").toInt() == hand);
            }, 60000, turn + 1);
            QVERIFY2(next >= 0, "the hand did not go on");
            if (m_session->Records().at(next).value("kind") == "hand") {
                end = next;
                turn = -1;
            } else {
                turn = next;
            }
        }
        // The client followed the hand to its end: it answers the reset.
        QVERIFY(m_session->WaitForRecord([tableClient](const QVariantMap &r) {
                    return IsGame(r, 46) && r.value("client").toInt() == tableClient;
                }, 20000, end) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_7c_hand_over").isEmpty());
        QVERIFY(m_session->IsRunning(m_client));
        QVERIFY(!m_session->Log("client.log").contains("Fatal"));
        m_session->StopClient(m_client);
        QVERIFY(!m_session->IsRunning(m_client));
    }

    // With the game server down the login gives up after its retries and
    // says so; the window stays usable. The updater, run again, finds the
    // files up to date and starts the client at once.
    void gameServerDown()
    {
        // A client left running by a failed step above holds the one
        // instance the program allows.
        if (m_client > 0)
            m_session->StopClient(m_client);
        QVERIFY(m_session->Order("game off"));
        const int from = m_session->Records().size();
        QCOMPARE(m_session->RunUpdater("client-game-down.log", 30000), 0);
        const QList<QVariantMap> records = m_session->Records().mid(from);
        QVERIFY(std::any_of(records.begin(), records.end(), [](const QVariantMap &r) {
            return r.value("target") == "/softwares/poker/poker.jpg";
        }));
        QVERIFY(std::none_of(records.begin(), records.end(), [](const QVariantMap &r) {
            return r.value("target").toString().startsWith("/softwares/poker/updates/");
        }));
        const qint64 client = m_session->ClientProcess(10000);
        QVERIFY(client > 0);
        const PlaySession::Window login = m_session->WaitForWindow(client, kLoginWindow, 20000);
        QVERIFY2(!login.id.isEmpty(), qPrintable(m_session->Log("client-game-down.log").right(2000)));
        TypeInto(login, kUserNameField, "lin");
        TypeInto(login, kPasswordField, "lin8888");
        m_session->Key("Return");
        // "Cannot connect to server, please check your network connection!"
        const PlaySession::Window dialog = m_session->WaitForWindow(client, kMessageDialog, 25000);
        const QString log = m_session->Log("client-game-down.log");
        QVERIFY2(!dialog.id.isEmpty(), qPrintable(log.right(2000)));
        QVERIFY2(log.contains("In LoginPresenter::OnSignalConnectionLost"), qPrintable(log.right(2000)));
        QVERIFY(!m_session->Screenshot("e2e_8_game_server_down").isEmpty());
        QVERIFY(m_session->IsRunning(client));
        QVERIFY(m_session->Order("game on"));
        CheckSettingsKept();
        m_session->StopClient(client);
    }

    // With the web host down once the files are there, the client starts,
    // logs in and shows the lobby; its web pages stay empty, and nothing
    // is reported for them.
    void webHostDownForTheClient()
    {
        QVERIFY(m_session->Order("web off"));
        QVERIFY(m_session->StartClient("client-web-down.log"));
        const qint64 client = m_session->ClientProcess(5000);
        QVERIFY(client > 0);
        const PlaySession::Window login = m_session->WaitForWindow(client, kLoginWindow, 20000);
        QVERIFY2(!login.id.isEmpty(), qPrintable(m_session->Log("client-web-down.log").right(2000)));
        const int from = m_session->Records().size();
        TypeInto(login, kUserNameField, "zhou_8");
        TypeInto(login, kPasswordField, "zhou8888");
        m_session->Key("Return");
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 1, 1); }, 10000, from) >= 0);
        const PlaySession::Window lobby = m_session->WaitForWindow(client, kLobbyWindow, 15000);
        QVERIFY2(!lobby.id.isEmpty(), qPrintable(m_session->Log("client-web-down.log").right(3000)));
        QVERIFY(m_session->WaitForRecord([](const QVariantMap &r) { return IsAnswer(r, 2, 1); }, 10000, from) >= 0);
        QVERIFY(!m_session->Screenshot("e2e_9_web_host_down_lobby").isEmpty());
        QVERIFY(m_session->IsRunning(client));
        QVERIFY(m_session->Order("web on"));
        CheckSettingsKept();
        m_session->StopClient(client);
    }
};

QTEST_GUILESS_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
