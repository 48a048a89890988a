/*
 * Drives the real table window, its chat and action panels and the buy-in dialog, finding widgets
 * by object name and checking texts, states and emitted signals. Tests build their own window or
 * dialog, give it a table where one is needed, act by clicks, keys or the view's methods, and wait
 * where a timer or a page load is involved. initTestCase prepares the data folder, the web host
 * and the current player that the tests share. The sound switch, the URL handlers and the
 * translator belong to the whole process, so the tests that change them put them back at their
 * end.
 */
#include "ChatResponse.h"
#include "Connection.h"
#include "JoinGameTablePrerequisiteResponse.h"
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "GameTableWindow.h"
#include "MoneyEditWindow.h"
#include "Player.h"
#include "ResourcePaths.h"
#include "SessionData.h"
#include "TableChatLines.h"
#include "TableActionPanel.h"
#include "TableChatPanel.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QWebView>
#include <QWebFrame>
#include <QtTest>

// What the system would have opened.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // In the order of opening, repeats included. Tests compare the whole list, so an unwanted
    // address shows up as well as a missing one.
    QList<QUrl> urls;
public slots:
    // Has to be a slot: QDesktopServices finds the handler by the name "Open" and invokes it with
    // the address.
    void Open(const QUrl &url) { urls.append(url); }
};

// The table window as the lobby and the presenter see it, its side panels,
// its chat and its buy-in dialog.
class TestGameTableWindow : public QObject
{
    Q_OBJECT
private:
    // A contest id of -1 makes a cash table, any other a contest table. The capacity value picks
    // the seat layout; frame() and the reset test use 2 for the layout that has seat 4 but not
    // seat 3.
    static GameTablePtr Table(int contestId, int capacity = 1)
    {
        GameTablePtr table(new TexasPokerGameTable);
        // closing() expects this id back in the closed signal, and several tests expect the name
        // given below.
        table->SetTableId(7);
        table->SetContestId(contestId);
        // Derived from the id, so that the flag and the id cannot disagree.
        table->SetContestTable(contestId != -1);
        table->SetGameCategory(1);
        table->SetTableName("Table seven");
        table->SetGameCapacity(capacity);
        // Nobody listens there: the presenter's connection only retries.
        table->SetIp("127.0.0.1");
        table->SetPort(9);
        return table;
    }
    // Fills the response through SetMap, from a message with its body under CMD_BODY, so the
    // fields are read from a map and not set one by one.
    static boost::shared_ptr<ChatResponse> Chat(qint64 playerId, const QString &nick, const QString &text, int admin = 0)
    {
        QVariantMap body;
        body["CHAT_MSG"] = text;
        body["CHAT_MSG_TYPE"] = 1;
        // An id of 0 leaves the key out altogether, which is how the "system" row of chatColours
        // gets a message without a sender.
        if (playerId != 0)
            body["PLAYER_ID"] = playerId;
        body["USERNICK"] = nick;
        body["IS_ADMIN"] = admin;
        QVariantMap message;
        message["CMD_BODY"] = body;
        boost::shared_ptr<ChatResponse> response(new ChatResponse);
        response->SetMap(message);
        return response;
    }
    // Searches all descendants by type and object name and gives null when nothing fits. Most
    // callers use the result directly, so the names in the tests have to follow those of the
    // forms.
    template <typename T> static T *Child(const boost::shared_ptr<GameTableWindow> &window, const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    // The newest message dialog that belongs to the given widget itself, or null. Dialogs held by
    // its panels are not direct children and are passed over; the children come in the order they
    // were added, so the last is the newest.
    static CommonInfoDialog *LastDialog(QWidget *parent)
    {
        const QList<CommonInfoDialog *> dialogs = parent->findChildren<CommonInfoDialog *>(QString(), Qt::FindDirectChildrenOnly);
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that any standard path asked for afterwards is already one of the
        // separate test folders.
        QStandardPaths::setTestModeEnabled(true);
        // The run has to provide KARVEMO_PROGRAM_DIR; translated() reads the same variable to find
        // its translation.
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "http://127.0.0.1:9");
        PlayerPtr me(new Player);
        // The sender of the "me" row in chatColours carries this same id.
        me->SetPlayerId(500);
        SessionData::Instance().SetCurrentPlayer(me);
    }

    // A new window before and after it gets its table. The window is never shown here, so the
    // checks use isHidden: isVisible would be false for every child, whatever its own state.
    void frame()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->size(), QSize(1024, 738));
        // 0 stands for no table yet; tableId_data starts its first row from the same value.
        QCOMPARE(window->GetTableId(), 0L);
        window->SetGameTable(Table(-1, 2));
        QCOMPARE(window->windowTitle(), QString("Table seven"));
        // The layout for this capacity leaves seat 3 out and keeps seat 4.
        QCOMPARE(Child<QWidget>(window, "playerSit_3")->isHidden(), true);
        QCOMPARE(Child<QWidget>(window, "playerSit_4")->isHidden(), false);
        QVERIFY(!Child<QPushButton>(window, "pushButton_Fold")->isEnabled());
        QVERIFY(Child<QWidget>(window, "groupBox_avatar")->isHidden());
        QVERIFY(Child<QWidget>(window, "label_iamback")->isHidden());
    }

    // The close button asks a player who holds a seat, and closes at once
    // for one who only watches.
    void closing_data()
    {
        // Seat 0 is a player who only watches. Crossing the seat with the contest id shows that
        // the question depends on the seat and not on the kind of table.
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("contestId");
        QTest::newRow("seated at a cash table") << 4 << -1;
        QTest::newRow("watching a cash table") << 0 << -1;
        QTest::newRow("seated at a tournament table") << 4 << 77;
        QTest::newRow("watching a tournament table") << 0 << 77;
    }
    void closing()
    {
        QFETCH(int, seat);
        QFETCH(int, contestId);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        const GameTablePtr table = Table(contestId);
        // Set before the window gets the table, so the window knows the seat from the start.
        table->SetMyPosition(seat);
        window->SetGameTable(table);
        window->ShowWindow(true);
        QSignalSpy closed(window.get(), &GameTableWindow::SignalGameTableWindowClosed);
        Child<QPushButton>(window, "btn_close")->click();
        // The click returns while the question is still open, so the dialog can be looked up and
        // answered by emitting its signal.
        CommonInfoDialog *question = LastDialog(window.get());
        if (seat == 0) {
            QVERIFY(!question);
            QCOMPARE(closed.count(), 1);
            return;
        }
        QVERIFY(question && question->isVisible());
        // Answering no keeps the window open and announces nothing; the next click has to ask
        // again.
        emit question->SignalOKCancel(false);
        QVERIFY(window->isVisible());
        QCOMPARE(closed.count(), 0);
        Child<QPushButton>(window, "btn_close")->click();
        // Looked up anew, because the second click may have made another dialog and the first
        // pointer need not be the one that is waiting.
        emit LastDialog(window.get())->SignalOKCancel(true);
        QCOMPARE(closed.count(), 1);
        // The signal carries the table id from Table() and then the contest id, which is -1 for a
        // cash table.
        QCOMPARE(closed.at(0).at(0).toLongLong(), 7LL);
        QCOMPARE(closed.at(0).at(1).toLongLong(), qint64(contestId));
        window->ShowWindow(true);
        // Closing through the view's method asks nobody, even with a seat held: the count goes
        // from 1 to 2 with no dialog answered.
        window->CloseGameTable();
        QCOMPARE(closed.count(), 2);
    }

    void tableId_data()
    {
        QTest::addColumn<long>("stored");
        QTest::addColumn<long>("next");
        QTest::addColumn<bool>("announced");
        // Going from 0 to an id is the first assignment and not a move. Only the change from 9 to
        // 12, one real table to another, is announced.
        QTest::newRow("first id") << 0L << 9L << false;
        QTest::newRow("same id") << 9L << 9L << false;
        QTest::newRow("move") << 9L << 12L << true;
    }
    void tableId()
    {
        QFETCH(long, stored);
        QFETCH(long, next);
        QFETCH(bool, announced);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetTableId(stored);
        // Connected after the stored id is set, so just the second SetTableId is counted.
        QSignalSpy changed(window.get(), &GameTableWindow::SignalTableIdChanged);
        window->SetTableId(next);
        QCOMPARE(changed.count(), announced ? 1 : 0);
        QCOMPARE(window->GetTableId(), next);
    }

    void lobbyButton_data()
    {
        QTest::addColumn<int>("contestId");
        QTest::addColumn<QString>("caption");
        QTest::newRow("cash") << -1 << "Go to game lobby";
        QTest::newRow("contest") << 33 << "Go to contest lobby";
    }
    void lobbyButton()
    {
        QFETCH(int, contestId);
        QFETCH(QString, caption);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(contestId));
        QSignalSpy gameLobby(window.get(), &GameTableWindow::SignalOpenGameLobby);
        QSignalSpy contestLobby(window.get(), &GameTableWindow::SignalOpenContestLobby);
        QPushButton *button = Child<QPushButton>(window, "pushButton_gotolobby");
        QCOMPARE(button->text(), caption);
        button->click();
        // Exactly one of the two signals may come; a button that opened both lobbies would fail
        // one of these counts.
        QCOMPARE(gameLobby.count(), contestId == -1 ? 1 : 0);
        QCOMPARE(contestLobby.count(), contestId == -1 ? 0 : 1);
        // Called once before the spy is connected and once after it. The expected count of 1 is
        // the second call, which shows that a repeated end of the contest is announced again.
        window->ShowContestFinished("over");
        QSignalSpy finished(window.get(), &GameTableWindow::SignalContestFinished);
        window->ShowContestFinished("over");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toLongLong(), qint64(contestId));
    }

    // The window has no system frame to hold, so it moves itself with the mouse. Only a move that
    // follows a left press on the window may shift it.
    void dragging()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->ShowWindow(true);
        window->move(100, 100);
        // Read back and not taken as (100, 100), because the window system may place the window
        // elsewhere.
        const QPoint start = window->pos();
        // A move with the button held but no press seen on the window.
        QMouseEvent stray(QEvent::MouseMove, QPointF(50, 50), QPointF(150, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &stray);
        QCOMPARE(window->pos(), start);
        // A right press does not take hold of the window: the same stray move sent after it must
        // still change nothing.
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(150, 150), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &right);
        QApplication::sendEvent(window.get(), &stray);
        QCOMPARE(window->pos(), start);
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(150, 150), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &left);
        // From (50, 50) to (60, 70) in the window and from (150, 150) to (160, 170) on the screen:
        // both differ by (10, 20), so the window has to end that far from its start.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 70), QPointF(160, 170), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QCOMPARE(window->pos(), start + QPoint(10, 20));
    }

    void soundSwitchFollowsEveryWindow()
    {
        boost::shared_ptr<GameTableWindow> one = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        // Created before the click, so it has to be told of the change; reading the setting at its
        // creation would not be enough.
        boost::shared_ptr<GameTableWindow> two = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QPushButton *mute = Child<QPushButton>(one, "label_mute_button");
        // The test compares with the state it finds and assumes neither on nor off. The second
        // click returns the switch to that state for the tests that follow.
        const bool wasOff = mute->isChecked();
        mute->click();
        QCOMPARE(Child<QPushButton>(two, "label_mute_button")->isChecked(), !wasOff);
        mute->click();
        QCOMPARE(Child<QPushButton>(two, "label_mute_button")->isChecked(), wasOff);
    }

    void notices()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QLabel *notice = Child<QLabel>(window, "label_information");
        window->ShowInformation("timed", 100);
        // An empty lasting notice does not wipe a timed one that is still running; "timed" stays
        // until its own 100 ms are over.
        window->ShowInformation("", -1);
        QCOMPARE(notice->text(), QString("timed"));
        QTRY_COMPARE(notice->text(), QString());
        window->ShowInformation("<b>lasting</b>", -1);
        // Plain text, so tags inside a notice show as typed and are not interpreted.
        QCOMPARE(notice->textFormat(), Qt::PlainText);
        // With no timed notice running, the same empty call does clear the label.
        window->ShowInformation("", -1);
        QCOMPARE(notice->text(), QString());
        // A lasting notice after a timed one: the clear timer is stopped.
        window->ShowInformation("timed", 50);
        // Looked up by name so that the test can ask whether it runs. Were it left active, it
        // would wipe the lasting notice some 50 ms later.
        QTimer *clear = window->findChild<QTimer *>("informationTimer");
        QVERIFY(clear && clear->isActive());
        window->ShowInformation("stays", -1);
        QVERIFY(!clear->isActive());
        QCOMPARE(notice->text(), QString("stays"));
        // An empty number hides the caption beside it, and any other brings it back.
        window->SetHandNumber("");
        QVERIFY(Child<QLabel>(window, "label_handName")->isHidden());
        window->SetHandNumber("1234");
        QVERIFY(!Child<QLabel>(window, "label_handName")->isHidden());
        QCOMPARE(Child<QLabel>(window, "label_handNum")->text(), QString("1234"));
    }

    void statistics_data()
    {
        QTest::addColumn<int>("smallBlindFlops");
        QTest::addColumn<int>("smallBlindHands");
        QTest::addColumn<QString>("line");
        // With no hands the share is written as 0, so the division by zero hands has to be
        // avoided. One of three is 33.3 percent and shows as the whole number 33.
        QTest::newRow("nothing yet") << 0 << 0 << "From small blind 0/0 (%0).";
        QTest::newRow("one of three") << 1 << 3 << "From small blind 1/3 (%33).";
    }
    void statistics()
    {
        QFETCH(int, smallBlindFlops);
        QFETCH(int, smallBlindHands);
        QFETCH(QString, line);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        TableStatistics statistics;
        statistics.smallBlindFlops = smallBlindFlops;
        statistics.smallBlindHands = smallBlindHands;
        // The totals equal the small blind's numbers, so nothing is left for the other positions:
        // 3 - 3 - 0 = 0 hands. That is why the line at index 3 must read 0/0 in both rows.
        statistics.handsPlayed = smallBlindHands;
        statistics.flopsSeen = smallBlindFlops;
        window->SetStatistics(statistics);
        const QStringList lines = Child<QTextBrowser>(window, "textBrowser_statistics")->toPlainText().split('\n');
        // The lines are picked by index below, so their number and order are part of what is
        // checked.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[1], line);
        QCOMPARE(lines[3], QString("From other position 0/0 (%0)."));
    }

    void chatColours_data()
    {
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("admin");
        QTest::addColumn<QString>("start");
        // 500 is the current player, 601 is among the seated ids passed below and 777 is not. The
        // administrator row uses 777 as well, so the flag has to win over the watcher's grey. The
        // system row has no name in front of its text.
        QTest::newRow("me") << qint64(500) << 0 << "<font color='#006432'><b><i>";
        QTest::newRow("seated") << qint64(601) << 0 << "<font color='#000000'><b><i>";
        QTest::newRow("watcher") << qint64(777) << 0 << "<font color='#969696'><b><i>";
        QTest::newRow("administrator") << qint64(777) << 1 << "<font color='#ff0000'><b><i>";
        QTest::newRow("system") << qint64(0) << 1 << "<font color='#ff0000'><b>hello";
    }
    void chatColours()
    {
        QFETCH(qint64, sender);
        QFETCH(int, admin);
        QFETCH(QString, start);
        const QString line = FormatChatLine(Chat(sender, "Bo", "hello", admin), QVector<qint64>({601, 602}));
        QVERIFY2(line.startsWith(start), qPrintable(line));
        // With no seated ids at all, a stranger is written in black and not in the watcher's grey.
        // The first 21 characters reach just past the closing quote of the colour.
        QCOMPARE(FormatChatLine(Chat(777, "Bo", "x"), QVector<qint64>()).left(21), QString("<font color='#000000'"));
    }

    void chatTextIsSafe_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        // An entity that is already written stays as it is; escaping it again would show the
        // player "&amp;" in place of "&".
        QTest::newRow("text") << "a &amp; b" << "a &amp; b";
        QTest::newRow("script") << "<script>alert(1)</script>x" << "alert(1)x";
        // Kept, but rewritten in one fixed form without the blank before the slash. The two rows
        // after it show a picture from elsewhere, and one with a further attribute, dropped as a
        // whole.
        QTest::newRow("emoticon") << "hi <img src=\"data/avatar/3.gif\" />" << "hi <img src=\"data/avatar/3.gif\"/>";
        QTest::newRow("foreign picture") << "<img src=\"http://x/y.gif\">" << "";
        QTest::newRow("handler") << "<img src=\"data/avatar/3.gif\" onerror=\"x()\">" << "";
        // Characters that begin no tag or entity are escaped and not dropped, so the player's
        // words stay complete.
        QTest::newRow("bare ampersand") << "a & b < c" << "a &amp; b &lt; c";
        // The spellings of a line break all come out as one; in the next row an added attribute is
        // enough to lose the tag while the text around it stays.
        QTest::newRow("line breaks") << "one<br/>two<br>three<BR />four" << "one<br/>two<br/>three<br/>four";
        QTest::newRow("line break with a handler") << "a<br onclick=\"x()\">b" << "ab";
        // Cut at 2000 characters, an emoticon counting as one.
        const QString mark(QChar(0x2026));
        const QString picture("<img src=\"data/avatar/3.gif\"/>");
        // More than a million characters in, 2000 out: 1999 letters and the mark that shows the
        // cut.
        QTest::newRow("long word") << QString(1 << 20, 'w') << QString(1999, 'w') + mark;
        // The emoticon takes one place, so 1 + 1998 letters + the mark again make 2000, although
        // its markup is much longer than one character.
        QTest::newRow("long word after an emoticon")
            << picture + QString(5000, 'w') << picture + QString(1998, 'w') + mark;
        // Two of the three emoticons still follow the letters; the third and the final "x" give
        // way to the mark.
        QTest::newRow("emoticons past the length") << QString(1998, 'w') + picture + picture + picture + "x"
                                                   << QString(1998, 'w') + picture + picture + mark;
        // The second limit is on the markup. The picture's tag is 30 characters, so 300 of them
        // make 9000 while counting as only 300 places. 266 take 7980 and one more would take 8010,
        // so the cut comes after 266.
        QTest::newRow("markup beyond 8000 characters")
            << QString(300, 'x').replace("x", picture) << QString(266, 'x').replace("x", picture) + mark;
    }
    void chatTextIsSafe()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(SanitizeChatHtml(html), shown);
        // A system line treats its text as plain: tags are escaped and stay readable, where a
        // player's chat loses them.
        QCOMPARE(FormatSystemChatLine("<b>x</b>"), QString("<font color='#ff0000'><b>&lt;b&gt;x&lt;/b&gt;</b></font>"));
    }

    void chatHistoryAndBlink()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetDisplayIntervals(3000, 20);
        QPushButton *chatTab = Child<QPushButton>(window, "pushButton_topChat");
        for (int i = 1; i <= 51; ++i)
            window->AppendChatMessage(QString("line %1").arg(i));
        QCOMPARE(window->GetChatHistory().size(), 50);
        QVERIFY(window->GetChatHistory().first().contains("line 2<"));
        // The page holds the same lines, one a line.
        QWebFrame *frame = Child<QWebView>(window, "textBrowser_Chat")->page()->mainFrame();
        const QStringList page = frame->toPlainText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(page.size(), 50);
        QCOMPARE(page.first(), QString("line 2"));
        QCOMPARE(page.last(), QString("line 51"));
        QVERIFY(chatTab->isChecked());
        Child<QPushButton>(window, "pushButton_topHands")->click();
        QVERIFY(!chatTab->isChecked());
        QVERIFY(Child<QWidget>(window, "groupBox_chat")->isHidden());
        // The chat is closed at this moment, which is what makes a new line start the tab
        // blinking.
        window->OnSignalTableMessage("broadcast");
        // The tab is sampled every 10 ms, at most 100 times, until it has been seen both on and
        // off. Which phase comes first does not matter.
        bool seenOn = false, seenOff = false;
        for (int i = 0; i < 100 && !(seenOn && seenOff); ++i) {
            QTest::qWait(10);
            (chatTab->isChecked() ? seenOn : seenOff) = true;
        }
        QVERIFY(seenOn && seenOff);
        // The blink may have left the tab on or off by now; the click has to open the chat in
        // either case.
        chatTab->click();
        QVERIFY(chatTab->isChecked());
        QVERIFY(!Child<QWidget>(window, "groupBox_chat")->isHidden());
        // Opening the chat ends the blinking.
        QTimer *blink = window->findChild<QTimer *>("chatTabBlinkTimer");
        QVERIFY(blink && !blink->isActive());
        QVERIFY(chatTab->isChecked());
        window->AppendHandsMessage(Chat(777, "Bo", "raised"));
        QVERIFY(Child<QTextBrowser>(window, "textBrowser_hands")->toPlainText().contains("Bo : raised"));
    }

    // The three outcomes of pressing send. An emptied box is taken as the sign of sending, and a
    // dialog as the sign of refusal.
    void chatInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("refused");
        // Blanks alone do neither: nothing is sent, no dialog comes and the box keeps its text.
        QTest::newRow("blank") << "   " << false << false;
        // 154 characters are typed, but the blanks around are not counted, so the line is just at
        // the limit of 150. In the next row 151 is one too many, and the text stays in the box to
        // be shortened.
        QTest::newRow("150 with blanks around") << "  " + QString(150, 'a') + "  " << true << false;
        QTest::newRow("151") << QString(151, 'a') << false << true;
    }
    void chatInput()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(bool, refused);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        input->setPlainText(typed);
        Child<QPushButton>(window, "pushButton_sendChat")->click();
        QCOMPARE(input->toPlainText().isEmpty(), sent);
        QCOMPARE(LastDialog(window.get()) != nullptr, refused);
    }

    // What is typed in the box, key by key, goes out whole, its last
    // character included, whether sent with Return or the button.
    void typedLineIsSentWhole_data()
    {
        // The rows end in characters from outside the keyboard's letters or consist of a single
        // character, the lines in which a lost last character would show at once.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withReturn");
        QTest::newRow("Chinese at the end, Return") << QString::fromUtf8("hello table 你好") << true;
        QTest::newRow("Chinese at the end, button") << QString::fromUtf8("hello table 你好") << false;
        QTest::newRow("Chinese alone") << QString::fromUtf8("你好") << true;
        QTest::newRow("one letter") << "a" << true;
    }
    void typedLineIsSentWhole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, withReturn);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(-1));
        window->ShowWindow(true);
        window->activateWindow();
        // The box has to hold the focus as it does for a player, and that needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        TableChatPanel *chat = window->findChild<TableChatPanel *>();
        // The panel's own signal is watched, so the test does not depend on a server taking the
        // line.
        QSignalSpy sending(chat, &TableChatPanel::SignalSendChat);
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        QTest::mouseClick(input, Qt::LeftButton);
        // Key by key as a keyboard sends them; a character no key names
        // comes as its text alone.
        for (const QChar c : typed) {
            if (c.unicode() < 0x80)
                QTest::keyClick(input, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (withReturn)
            QTest::keyClick(input, Qt::Key_Return);
        else
            QTest::mouseClick(Child<QPushButton>(window, "pushButton_sendChat"), Qt::LeftButton);
        // Exactly once: Return must neither send a second time nor end up as a line break in the
        // text.
        QCOMPARE(sending.count(), 1);
        QCOMPARE(sending.at(0).at(0).toString(), typed);
        QVERIFY(input->toPlainText().isEmpty());
    }

    void emoticonGoesAtTheEnd()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        input->setPlainText("hi");
        QPushButton *avatar = Child<QPushButton>(window, "pushButton_avatar");
        avatar->click();
        QVERIFY(!Child<QWidget>(window, "groupBox_avatar")->isHidden());
        TableChatPanel *chat = window->findChild<TableChatPanel *>();
        // Stands for a pick on the emoticon page. It has to put the picture in the box, close the
        // page's group and release the button that opened it.
        chat->OnSignalAvatarClicked("3.gif");
        QVERIFY(Child<QWidget>(window, "groupBox_avatar")->isHidden());
        QVERIFY(!avatar->isChecked());
        // A second pick, now with the group closed, has to go behind the first picture.
        chat->OnSignalAvatarClicked("5.gif");
        const QString html = input->toHtml();
        QVERIFY(input->toPlainText().startsWith("hi"));
        QVERIFY(html.indexOf("data/avatar/3.gif") > 0);
        // The positions in the HTML show the order. A missing second picture gives -1 and fails
        // the comparison too.
        QVERIFY(html.indexOf("data/avatar/5.gif") > html.indexOf("data/avatar/3.gif"));
    }

    // An emoticon picked from the page goes into the input, and what the
    // player types next goes on after it there.
    void typingGoesOnAfterAnEmoticon()
    {
        OpenedUrls opened;
        // Catches web addresses for the length of the test. If the click on the page were taken
        // for a link, the address would land in the list and no browser would start.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, &opened, "Open");
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(-1));
        window->ShowWindow(true);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClicks(input, "hi");
        QTest::mouseClick(Child<QPushButton>(window, "pushButton_avatar"), Qt::LeftButton);
        QWebView *page = Child<QWebView>(window, "webView");
        QVERIFY(page->isVisible());
        QWebFrame *frame = page->page()->mainFrame();
        // Waits for three things at once: a picture is on the page, it is fully loaded and so has
        // its size, and the window's object is there for the page to call. Until then the
        // expression gives false or "undefined", neither of which equals "object".
        QTRY_COMPARE_WITH_TIMEOUT(frame->evaluateJavaScript("document.images.length > 0 && document.images[0].complete && typeof myObject").toString(),
                                  QString("object"), 5000);
        // The middle of the first picture, as the page lays it out. The point is used unchanged as
        // a position in the web view.
        const QVariantMap box = frame->evaluateJavaScript(
            "(function(r){return {x: r.left + r.width / 2, y: r.top + r.height / 2};})(document.images[0].getBoundingClientRect())").toMap();
        QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(box.value("x").toInt(), box.value("y").toInt()));
        // The click travels through the page's script to the window, so the closing of the group
        // is waited for and not expected at once.
        QTRY_VERIFY(Child<QWidget>(window, "groupBox_avatar")->isHidden());
        QVERIFY(input->toHtml().contains("data/avatar/smile.gif"));
        // Picking the emoticon must hand the focus back to the box without another click. The keys
        // below go to whatever widget has the focus, as they would from a keyboard.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(input));
        QTest::keyClicks(QApplication::focusWidget(), " ok");
        // In plain text a picture stands as one replacement character. With it taken out, "hi" and
        // " ok" have to join to "hi ok".
        QCOMPARE(input->toPlainText().trimmed().remove(QChar::ObjectReplacementCharacter), QString("hi ok"));
        QVERIFY(opened.urls.isEmpty());
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // The emoticon page calls "myObject" after every load, a reload included.
    void emoticonPageKeepsItsObject()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QWebView *page = Child<QWebView>(window, "webView");
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        // The first pass checks the load made with the window, the second a reload, which starts
        // the page's script afresh and so needs the object added again.
        for (int load = 0; load < 2; ++load) {
            if (load > 0) {
                // Connected before the reload starts, so the end of the load cannot be missed.
                QSignalSpy loaded(page, &QWebView::loadFinished);
                page->reload();
                QVERIFY(loaded.wait(5000));
            }
            QTRY_COMPARE_WITH_TIMEOUT(page->page()->mainFrame()->evaluateJavaScript("typeof myObject").toString(),
                                      QString("object"), 5000);
        }
        // Calls the object from the page's own side; the picture in the box shows that the object
        // is not merely there but still tied to this window.
        page->page()->mainFrame()->evaluateJavaScript("myObject.AddAvatar('3.gif')");
        QVERIFY(input->toHtml().contains("data/avatar/3.gif"));
    }

    void emoticonFitsTheOneLineBox()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->ShowWindow(true);
        // The heights compared below mean something only once the window has really been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        TableChatPanel *chat = window->findChild<TableChatPanel *>();
        input->setPlainText("hi");
        chat->OnSignalAvatarClicked("smile.gif");
        chat->OnSignalAvatarClicked("cool.gif");
        // The height check has to wait for the picture: until it is loaded, the line would be
        // measured without the emoticon's true size.
        QTRY_VERIFY(!input->document()->resource(QTextDocument::ImageResource, QUrl("data/avatar/smile.gif")).isNull());
        // The line with its emoticons shows whole in the box.
        QVERIFY2(input->document()->size().height() <= input->viewport()->height(),
                 qPrintable(QString("%1 > %2").arg(input->document()->size().height()).arg(input->viewport()->height())));
        QSignalSpy sending(chat, &TableChatPanel::SignalSendChat);
        Child<QPushButton>(window, "pushButton_sendChat")->click();
        QCOMPARE(sending.count(), 1);
        // The document is turned back into text and short picture tags, in the order of the picks
        // and with nothing added between them.
        QCOMPARE(sending.at(0).at(0).toString(),
                 QString("hi<img src=\"data/avatar/smile.gif\"/><img src=\"data/avatar/cool.gif\"/>"));
    }

    void resetTableClearsTheLayoutsSeats()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(-1, 2));
        PlayerPtr player(new Player);
        player->SetUserNick("Ann");
        // This layout has no seat 3, so the name put there serves as the control for which seats a
        // reset touches.
        window->SetPlayer(3, player);
        window->SetPlayer(4, player);
        window->SetDealer(4);
        window->SetPotAmount(500);
        // Clears the name, the dealer's button and the pot, and shows the empty seat again, but
        // only for seats of the current layout: "Ann" goes from seat 4 and stays at seat 3.
        window->ResetTable();
        QCOMPARE(Child<QLabel>(window, "label_PlayerName4")->text(), QString());
        QCOMPARE(Child<QLabel>(window, "label_PlayerName3")->text(), QString("Ann"));
        QCOMPARE(Child<QLabel>(window, "label_potAmount")->text(), QString("0"));
        QVERIFY(Child<QLabel>(window, "textLabel_Button4")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!Child<QWidget>(window, "textLabel_Seat_4")->isHidden());
    }

    void translated()
    {
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("KARVEMO_PROGRAM_DIR") + "/texaspoker_zh.qm"));
        // Installed before the window is created, because captions given during its creation would
        // otherwise stay English.
        QCoreApplication::installTranslator(&translator);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(-1));
        PlayerPtr player(new Player);
        window->SetPlayer(2, player);
        window->SetFoldPlayer(2);
        QCOMPARE(Child<QLabel>(window, "label_PlayerStatus2")->text(), QString::fromUtf8("弃牌"));
        QCOMPARE(Child<QPushButton>(window, "pushButton_gotolobby")->text(), QString::fromUtf8("返回游戏大厅"));
        // Asked of the translator directly: the lookup works only when the context and the English
        // text match the translation file to the letter. The message exists in two forms, without
        // and with the range.
        QCOMPARE(QCoreApplication::translate("MoneyEditWindow", "Bad input."), QString::fromUtf8("输入有误。"));
        QCOMPARE(QCoreApplication::translate("MoneyEditWindow", "Bad input. The amount can be from %1 to %2.").arg(100).arg(900),
                 QString::fromUtf8("输入有误。数额可在 100 至 900 之间。"));
        // Taken out again, since other tests expect English captions such as "OK(10)".
        QCoreApplication::removeTranslator(&translator);
    }

    // How much a player may bring. The upper limit is the table's most less what he has there, but
    // not more than his money; the lower is the table's least less what he has there. With 100 at
    // the table and limits of 200 and 1000, he may bring 100 to 900.
    void buyInLimits_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("userMoney");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("typed");
        // In these rows 3 is an amount that is accepted and 1 one that is refused.
        QTest::addColumn<int>("result");
        // What the player is told when he presses OK; nothing for an amount
        // that is brought.
        QTest::addColumn<QString>("message");
        const QString range = "Bad input. The amount can be from %1 to %2.";
        QTest::newRow("lowest") << qint64(100) << qint64(200) << qint64(1000) << qint64(5000) << "900" << "100" << "100" << 3
                                << QString();
        QTest::newRow("highest") << qint64(100) << qint64(200) << qint64(1000) << qint64(5000) << "900" << "100" << "900" << 3
                                 << QString();
        QTest::newRow("too few") << qint64(100) << qint64(200) << qint64(1000) << qint64(5000) << "900" << "100" << "99" << 1
                                 << range.arg(100).arg(900);
        QTest::newRow("too many") << qint64(100) << qint64(200) << qint64(1000) << qint64(5000) << "900" << "100" << "901" << 1
                                  << range.arg(100).arg(900);
        // The table would allow 1000, but the player has 500, so his money is the upper limit and
        // appears in the message.
        QTest::newRow("beyond my money") << qint64(0) << qint64(200) << qint64(1000) << qint64(500) << "500" << "200" << "600" << 1
                                         << range.arg(200).arg(500);
        // With 1200 at a table whose most is 1000, nothing can be brought. Both limits become 0,
        // and the message names no range because there is none.
        QTest::newRow("above the table's most") << qint64(1200) << qint64(200) << qint64(1000) << qint64(500) << "0" << "0" << "0"
                                                << 1 << "Bad input.";
        // An empty box is refused like an amount out of range, and the message still tells the
        // range.
        QTest::newRow("not a number") << qint64(0) << qint64(200) << qint64(1000) << qint64(500) << "500" << "200" << "" << 1
                                      << range.arg(200).arg(500);
        // The lower limit comes down to the 150 he has, so that it does not stand above the upper
        // one. The amount is refused all the same, since it does not reach the table's least of
        // 200.
        QTest::newRow("less money than the table's least") << qint64(0) << qint64(200) << qint64(1000) << qint64(150) << "150"
                                                           << "150" << "150" << 1 << "Bad input.";
    }
    void buyInLimits()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, userMoney);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, message);
        boost::shared_ptr<MoneyEditWindow> dialog = CreateBuyInDialog(nullptr);
        IMoneyEditView *view = dialog.get();
        view->SetMinMoney(minimum);
        view->SetMaxMoney(maximum);
        view->SetUserMoney(userMoney);
        view->SetBalance(balance);
        // The limits are worked out from the four values above, so these calls have to come after
        // the setters.
        view->UpdateUpperLimit();
        view->UpdateLowerLimit();
        QCOMPARE(dialog->findChild<QLabel *>("label_upperLimit2")->text(), upper);
        // The lower limit is also the amount that the box offers at the start.
        QCOMPARE(dialog->findChild<QLineEdit *>("editMoney")->text(), lower);
        dialog->findChild<QLineEdit *>("editMoney")->setText(typed);
        QCOMPARE(dialog->ValidateAmount(), result);
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        // There is no message dialog when the amount is accepted, which the row states as an empty
        // text.
        const CommonInfoDialog *told = dialog->GetMessageDialog();
        QCOMPARE(told ? told->findChild<QLabel *>("label_text")->text() : QString(), message);
    }

    void buyInAnswers()
    {
        boost::shared_ptr<MoneyEditWindow> dialog = CreateBuyInDialog(nullptr);
        IMoneyEditView *view = dialog.get();
        QSignalSpy taken(dialog.get(), &MoneyEditWindow::SignalTakeMoney);
        QSignalSpy cancelled(dialog.get(), &MoneyEditWindow::SignalTakenMoneyCancel);
        view->SetSeat(4);
        // No such seat: the setter has to ignore it and keep 4, which the signal below then
        // carries.
        view->SetSeat(12);
        view->SetRefill(false);
        view->SetMinMoney(200);
        view->SetMaxMoney(1000);
        view->SetUserMoney(5000);
        view->UpdateUpperLimit();
        view->UpdateLowerLimit();
        // The choice of the highest amount locks the box, and OK brings the upper limit: 1000, the
        // table's most, although the player has 5000.
        dialog->findChild<QRadioButton *>("radioButton")->setChecked(true);
        QVERIFY(!dialog->findChild<QLineEdit *>("editMoney")->isEnabled());
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        QCOMPARE(taken.count(), 1);
        QCOMPARE(taken.at(0).at(0).toInt(), 4);
        QCOMPARE(taken.at(0).at(1).toLongLong(), 1000LL);
        // The choice of an own amount. 5 is below the least of 200, so OK tells the player and
        // emits nothing; the count stays at 1.
        dialog->findChild<QRadioButton *>("radioButton_2")->setChecked(true);
        dialog->findChild<QLineEdit *>("editMoney")->setText("5");
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        QCOMPARE(taken.count(), 1);
        QVERIFY(dialog->GetMessageDialog() && dialog->GetMessageDialog()->isVisible());
        // The value set here comes back unchanged as the argument of the cancel signal.
        view->SetQuitOnCancel(1);
        dialog->findChild<QPushButton *>("pushButton_cancel")->click();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.at(0).at(0).toInt(), 1);
    }

    void buyInCountDown()
    {
        boost::shared_ptr<MoneyEditWindow> dialog = CreateBuyInDialog(nullptr);
        QSignalSpy cancelled(dialog.get(), &MoneyEditWindow::SignalTakenMoneyCancel);
        dialog->SetQuitOnCancel(1);
        dialog->ShowWithCounter(true, true);
        QPushButton *ok = dialog->findChild<QPushButton *>("pushButton_ok");
        // The count shows as the dialog opens, then one step a tick.
        QCOMPARE(ok->text(), QString("OK(10)"));
        for (int step = 9; step >= 1; --step) {
            // The tick is called by its name, so the test need not wait for the timer. No events
            // are handled between the steps, so the timer cannot add a tick of its own.
            QMetaObject::invokeMethod(dialog.get(), "OnBackCounter");
            QCOMPARE(ok->text(), QString("OK(%1)").arg(step));
            QCOMPARE(cancelled.count(), 0);
        }
        // The tenth tick takes the count from 1 to its end: the dialog cancels as if the player
        // had pressed the button, with the same argument, and closes.
        QMetaObject::invokeMethod(dialog.get(), "OnBackCounter");
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.at(0).at(0).toInt(), 1);
        QVERIFY(!dialog->isVisible());
        // The real count-down steps on its own.
        dialog->SetCountDownInterval(20);
        dialog->ShowWithCounter(true, true);
        QTRY_COMPARE(cancelled.count(), 2);
    }

    void buyInReply_data()
    {
        QTest::addColumn<qint64>("userMoney");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("myBalance");
        QTest::newRow("enough") << qint64(500) << true << "500";
        // With no money the player's balance is left blank, not written as 0, and OK stays locked.
        QTest::newRow("none") << qint64(0) << false << "";
    }
    void buyInReply()
    {
        QFETCH(qint64, userMoney);
        QFETCH(bool, okEnabled);
        QFETCH(QString, myBalance);
        boost::shared_ptr<MoneyEditWindow> dialog = CreateBuyInDialog(nullptr);
        // Nothing has to answer on this connection: the test emits the reply on its signal, just
        // as if it had arrived.
        const boost::shared_ptr<Connection> connection = Connection::CreateConnection("127.0.0.1", 9);
        // The dialog has to know the connection before the reply is emitted, or nobody would be
        // listening.
        dialog->SetConnection(connection);
        dialog->SetGameTable(Table(-1));
        QVariantMap prerequisites;
        prerequisites["MIN_MONEY"] = 200;
        prerequisites["MAX_MONEY"] = 1000;
        prerequisites["USER_MONEY"] = userMoney;
        QVariantMap body;
        body["PREREQUISITES"] = prerequisites;
        QVariantMap message;
        message["CMD_BODY"] = body;
        boost::shared_ptr<JoinGameTablePrerequisiteResponse> reply(new JoinGameTablePrerequisiteResponse);
        reply->SetMap(message);
        emit connection->SignalGetJoinGamePrerequisite(reply);
        QCOMPARE(dialog->findChild<QPushButton *>("pushButton_ok")->isEnabled(), okEnabled);
        // The warning is hidden exactly when OK can be pressed, so one column serves both checks.
        QCOMPARE(dialog->findChild<QLabel *>("label_notEnoughMoney")->isHidden(), okEnabled);
        QCOMPARE(dialog->findChild<QLabel *>("label_myBalance")->text(), myBalance);
        // The table's least and name are filled in from the reply and the table in both rows, with
        // or without money.
        QCOMPARE(dialog->findChild<QLabel *>("lbMinMoney")->text(), QString("200"));
        QCOMPARE(dialog->findChild<QLabel *>("label_tableName")->text(), QString("Table seven"));
    }

    void notEnoughMoney()
    {
        boost::shared_ptr<MoneyEditWindow> dialog = CreateBuyInDialog(nullptr);
        // Shown first, because the label is checked with isVisible, which is false for a child of
        // a hidden dialog.
        dialog->show();
        dialog->ShowNotEnoughMoney(true);
        dialog->EnableInput(false);
        dialog->EnableOKButton(false);
        QVERIFY(dialog->findChild<QLabel *>("label_notEnoughMoney")->isVisible());
        QVERIFY(!dialog->findChild<QLineEdit *>("editMoney")->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton *>("pushButton_ok")->isEnabled());
    }

    void addMoneyNeedsASeat_data()
    {
        QTest::addColumn<int>("contestId");
        QTest::addColumn<QString>("message");
        QTest::newRow("cash, not seated") << -1 << "You need to seat before adding money.";
        // Nobody is seated in this row either, so the contest has to be the reason given first.
        QTest::newRow("contest") << 12 << "You are in a contest, you cannot add money.";
    }
    void addMoneyNeedsASeat()
    {
        QFETCH(int, contestId);
        QFETCH(QString, message);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(contestId));
        // Under this name the form holds the button for adding money.
        Child<QPushButton>(window, "pushButton_skin")->click();
        CommonInfoDialog *dialog = LastDialog(window.get());
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QLabel *>("label_text")->text() == message);
        // A refusal must stop before the buy-in dialog is made, so there is none even in hidden
        // form.
        QVERIFY(!window->GetBuyInDialog());
        // Not seated: no renewal dialog either.
        window->ShowRenewMoneyDialog();
        QVERIFY(!window->GetBuyInDialog());
    }

    // A fold question left open would be answered in a later hand, so each of these four events
    // has to close it by itself.
    void foldQuestionEndsWithTheHand_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the table is reset") << "reset";
        QTest::newRow("the bets are collected") << "collected";
        QTest::newRow("winnings are paid") << "paid";
        QTest::newRow("the next hand's dealer") << "dealer";
    }
    void foldQuestionEndsWithTheHand()
    {
        QFETCH(QString, end);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(Table(-1));
        window->ShowWindow(true);
        IGameTableView *view = window.get();
        view->EnableFoldButton(true);
        // Fold and check are both open here, the case in which the fold button asks first and does
        // not fold at once.
        view->EnableCheckButton(true);
        Child<QPushButton>(window, "pushButton_Fold")->click();
        // The question belongs to the action panel and not to the window, so LastDialog, which
        // looks at direct children, would not find it.
        CommonInfoDialog *question = window->findChild<TableActionPanel *>()->GetFoldDialog();
        QVERIFY(question && question->isVisible());
        if (end == "reset")
            view->ResetTable();
        else if (end == "collected")
            view->StartCollectChipAnimation();
        else if (end == "paid")
            view->DispatchChipsToWinner(2, 100, 1000, -1);
        else
            view->SetDealer(3);
        QVERIFY(!question->isVisible());
    }

    void infoLinksOpenOnlyWebPages()
    {
        OpenedUrls opened;
        // Handlers for five schemes, more than the page uses, so whatever is passed on to the
        // system is recorded and nothing is started.
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &opened, "Open");
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Child<QPushButton>(window, "pushButton_topInfo")->click();
        window->SetInfoHtml("<p><a href=\"http://example.com/rules\">rules</a></p>"
                            "<p><a href=\"file:///etc/passwd\">file</a></p>"
                            "<p><a href=\"javascript:run()\">script</a></p>");
        QTextBrowser *info = Child<QTextBrowser>(window, "textBrowser_info");
        // The two links that must lead nowhere are clicked first and the web page last. The one
        // recorded address then shows that clicks do reach the links.
        for (const QString &href : {"file:///etc/passwd", "javascript:run()", "http://example.com/rules"}) {
            // (-1, -1) means not found yet. The text is searched in steps of 3 pixels until a
            // point lies on the wanted link, so the test does not depend on fonts or line heights;
            // both loops stop at the first hit.
            QPoint where(-1, -1);
            for (int y = 2; y < info->viewport()->height() && where.x() < 0; y += 3)
                for (int x = 2; x < info->viewport()->width() && where.x() < 0; x += 3)
                    if (info->anchorAt(QPoint(x, y)) == href)
                        where = QPoint(x, y);
            QVERIFY2(where.x() >= 0, qPrintable(href));
            QTest::mouseClick(info->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        }
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
        // Compares the whole list, so one address too many fails as much as a missing one.
        QCOMPARE(opened.urls, QList<QUrl>({QUrl("http://example.com/rules")}));
        // The browser itself followed nothing.
        QVERIFY(info->source().isEmpty());
        QVERIFY(info->toPlainText().contains("rules"));
    }

    void buyInBlindsArePlainText()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        GameTablePtr table = Table(-1);
        table->SetTableBetRange("<b>5</b>/10");
        window->SetGameTable(table);
        // Opens the buy-in dialog for seat 3, and GetBuyInDialog gives a dialog from here on.
        window->GetMoneyTaken(3, false, false, 0);
        QLabel *blind = window->GetBuyInDialog()->findChild<QLabel *>("label_blind");
        QCOMPARE(blind->text(), QString("<b>5</b>/10"));
        // The range is a text handed over with the table, so its tags have to be shown and not
        // applied.
        QCOMPARE(blind->textFormat(), Qt::PlainText);
        // Takes the dialog down again before the window goes.
        window->GetBuyInDialog()->ShowWithCounter(false, false);
    }

    void lobbyNoticeKeepsOnlyOurMarkup_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("line");
        // The tags are dropped and their words kept; the red colour and the bold type around them
        // are added by the window. This differs from FormatSystemChatLine on its own, which would
        // show the tags as text.
        QTest::newRow("formatting dropped") << "<b>Big</b> <font color=blue>news</font>"
                                            << "<font color='#ff0000'><b>Big news</b></font>";
        QTest::newRow("emoticon kept") << "hi <img src=\"data/avatar/3.gif\">"
                                       << "<font color='#ff0000'><b>hi <img src=\"data/avatar/3.gif\"/></b></font>";
        QTest::newRow("script dropped") << "<script>x()</script>go" << "<font color='#ff0000'><b>x()go</b></font>";
        QTest::newRow("plain text") << "a < b & c" << "<font color='#ff0000'><b>a &lt; b &amp; c</b></font>";
    }
    void lobbyNoticeKeepsOnlyOurMarkup()
    {
        QFETCH(QString, notice);
        QFETCH(QString, line);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->OnSignalTableMessage(notice);
        // The notice goes into the same history as the chat, as its last line.
        QCOMPARE(window->GetChatHistory().last(), line);
    }

    void messagesGoWhenClosed()
    {
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        window->ShowWindow(true);
        for (int i = 0; i < 3; ++i) {
            window->ShowErrorMessage(QString("error %1").arg(i));
            window->ShowInfoMessage(QString("note %1").arg(i));
        }
        // Three rounds of an error and a note make six dialogs: a new message must not replace one
        // that is still open.
        QCOMPARE(window->findChildren<CommonInfoDialog *>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
        // The list is a copy taken before the first click, so dialogs that go away meanwhile do
        // not disturb the loop.
        for (CommonInfoDialog *dialog : window->findChildren<CommonInfoDialog *>(QString(), Qt::FindDirectChildrenOnly))
            dialog->findChild<QPushButton *>("pushButton_ok")->click();
        // A closed dialog may be deleted only when events are handled next, so the count is waited
        // for.
        QTRY_COMPARE(window->findChildren<CommonInfoDialog *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    }

    void pastedParagraphsAreSentTogether_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("sent");
        QTest::newRow("two lines") << "one\ntwo" << "one<br/>two";
        // Three paragraphs with an empty one in the middle: the empty one is left out, and a
        // single line break joins the other two.
        QTest::newRow("a blank line between") << "one\n\nthree" << "one<br/>three";
        QTest::newRow("one line") << "only" << "only";
    }
    void pastedParagraphsAreSentTogether()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, sent);
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        TableChatPanel *chat = window->findChild<TableChatPanel *>();
        QSignalSpy sending(chat, &TableChatPanel::SignalSendChat);
        QTextEdit *input = Child<QTextEdit>(window, "lineEdit_ChatInput");
        input->setPlainText(pasted);
        Child<QPushButton>(window, "pushButton_sendChat")->click();
        // The paragraphs go out as one message; sending each by itself would give a count of 2 in
        // the first rows.
        QCOMPARE(sending.count(), 1);
        QCOMPARE(sending.at(0).at(0).toString(), sent);
        QVERIFY(input->toPlainText().isEmpty());
    }

    void emoticonPageFromTheResourceFolder()
    {
        // The resource folder is not the program's folder here, as in the
        // layout where the data lie beside the program's folder.
        QVERIFY(QDir(GetBaseDirectory()).canonicalPath() != QDir(GetApplicationDirectory()).canonicalPath());
        boost::shared_ptr<GameTableWindow> window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        QWebView *page = Child<QWebView>(window, "webView");
        // The address has to be built from the resource folder; the two folders differ here, so a
        // page taken from the program's folder would not match.
        QTRY_COMPARE(page->url(), QUrl::fromLocalFile(GetBaseDirectory() + "/data/avatar/avatar.html"));
        // The address can be right before the page is read, or even when its file is missing. The
        // script's name in the content shows that the page itself has loaded.
        QTRY_VERIFY(page->page()->mainFrame()->toHtml().contains("AddAvatar"));
    }
};

// Makes the application object that widgets need and runs the private slots as tests. The classes
// with Q_OBJECT stand in this source file, so the generated file included below has to follow
// them; without it their signals and slots would not link.
QTEST_MAIN(TestGameTableWindow)
#include "tst_gametablewindow.moc"
