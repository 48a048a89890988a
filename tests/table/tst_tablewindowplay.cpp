// The Texas hold'em and Omaha table windows with their presenters, the test
// peer as the table's server: what the player types and clicks is what goes
// to the server, and the table keeps its parts where the player can see and
// click them.

#include "CommonInfoDialog.h"
#include "GameTableWindow.h"
#include "MoneyEditWindow.h"
#include "OmahaGameTableWindow.h"
#include "PresentedTableWindows.h"
#include "ResourcePaths.h"
#include "TableActionPanel.h"
#include "TableChatPanel.h"
#include "TableChipsView.h"
#include "TableStatistics.h"
#include "TableTestSupport.h"
#include "WindowFactory.h"

#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace TableTest;

namespace
{
// A table window whose presenter the test may reach.
template <class Window> class Reachable : public Window
{
public:
    Reachable(QWidget *parent, Qt::WindowFlags flags) : Window(parent, flags) {}
    GameTablePresenter *TablePresenter() { return this->Presenter().get(); }
};

CardListPtr Cards(int colour, int from, int count)
{
    CardListPtr cards(new CardList);
    for (int i = 0; i < count; ++i)
        cards->append(CardPtr(new Card(colour, from + i)));
    return cards;
}
}

class TestTableWindowPlay : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

    // One table window of either game with the peer as its server.
    struct Play
    {
        TestPeer peer;
        boost::shared_ptr<GameTableWindow> window;
        GameTablePresenter *presenter = nullptr;
        bool omaha = false;

        bool Open(bool omahaTable)
        {
            omaha = omahaTable;
            if (!peer.listen())
                return false;
            if (omaha) {
                auto reachable = CreateWindow<Reachable<OmahaGameTableWindow>>(nullptr, Qt::WindowFlags());
                presenter = reachable->TablePresenter();
                window = reachable;
            } else {
                auto reachable = CreateWindow<Reachable<GameTableWindow>>(nullptr, Qt::WindowFlags());
                presenter = reachable->TablePresenter();
                window = reachable;
            }
            boost::shared_ptr<TexasPokerGameTable> table = MakeTable(peer.port(), -1, omaha ? 2 : 1);
            table->SetGameLimitType(omaha ? 3 : 2);
            window->SetGameTable(table);
            window->ShowWindow(true);
            return QTest::qWaitForWindowExposed(window.get()) && peer.waitForCommand(20);
        }
        // I sit at seat 3, another player at seat 5 who has bet the big blind.
        bool SitMe(qint64 myChips, qint64 pot)
        {
            peer.send(20, Snapshot({Seat(3, MY_ID, myChips), Seat(5, 1005, 980, {{"BET_AMOUNT", 20}})}, "Preflop",
                                   {{"GAME_LIMIT_TYPE", omaha ? 3 : 2}, {"POT_AMOUNT", pot}}));
            return QTest::qWaitFor([&] { return W<QLabel>("textLabel_Cash3")->text() == QString::number(myChips); });
        }
        void MyTurn(const QVariantList &actions, qint64 balance, qint64 call, qint64 raise)
        {
            peer.send(7, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"AVAILABLE_ACTIONS", actions}, {"BALANCE", balance},
                          {"BET_AMOUNT", 0}, {"CALL_AMOUNT", call}, {"RAISE_AMOUNT", raise}});
        }
        template <typename T> T *W(const QString &name) const { return window->findChild<T *>(name); }
    };

    // Pixels of the table area that the screen shows other than the window
    // draws them afresh.
    static int MisdrawnPixels(QWidget *window)
    {
        QWidget *area = window->findChild<QWidget *>("groupBox");
        const QRect rect(area->mapTo(window, QPoint(0, 0)), area->size());
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = window->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
        if (shown.size() != drawn.size())
            return rect.width() * rect.height();
        int misdrawn = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                misdrawn += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        return misdrawn;
    }

    // The widget a click at the middle of widget's rectangle part lands on.
    static QWidget *ClickedAt(QWidget *widget, const QPoint &inWidget)
    {
        QWidget *top = widget->window();
        return top->childAt(widget->mapTo(top, inWidget));
    }

private slots:
    void initTestCase()
    {
        SetUpWindowProcess(m_web);
    }
    void init() { ResetSession(); }

    void typedAmountIsWhatIsSent_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("sliderAt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("sent");
        // My raise goes from 40 up to all my chips (Texas hold'em, no limit)
        // or up to the pot limit of 70 (Omaha).
        QTest::newRow("texas: 100 of 980") << false << qint64(980) << qint64(500) << "100" << qint64(100);
        QTest::newRow("texas: 100 from the start") << false << qint64(980) << qint64(-1) << "100" << qint64(100);
        QTest::newRow("texas: my whole stack typed") << false << qint64(980) << qint64(500) << "980" << qint64(980);
        QTest::newRow("texas: more than my stack") << false << qint64(980) << qint64(500) << "5000" << qint64(980);
        QTest::newRow("texas: below the minimum raise") << false << qint64(980) << qint64(500) << "5" << qint64(40);
        QTest::newRow("texas: beyond 32 bits") << false << qint64(9000000000) << qint64(-1) << "4000000001"
                                              << qint64(4000000001);
        QTest::newRow("omaha: 55 with the slider at 60") << true << qint64(1000) << qint64(60) << "55" << qint64(55);
        QTest::newRow("omaha: above the pot limit") << true << qint64(1000) << qint64(-1) << "90" << qint64(70);
    }
    void typedAmountIsWhatIsSent()
    {
        QFETCH(bool, omaha);
        QFETCH(qint64, chips);
        QFETCH(qint64, sliderAt);
        QFETCH(QString, typed);
        QFETCH(qint64, sent);
        Play play;
        QVERIFY(play.Open(omaha));
        QVERIFY(play.SitMe(chips, 30));
        play.MyTurn({2, 3, 5}, chips, 20, 40);
        QPushButton *raise = play.W<QPushButton>("pushButton_BetRaise");
        QLineEdit *box = play.W<QLineEdit>("lineEdit_betValue");
        QSlider *slider = play.W<QSlider>("horizontalSlider_bet");
        QTRY_VERIFY(!raise->isHidden() && raise->isEnabled());
        // The slider starts at the minimum raise.
        QCOMPARE(slider->value(), slider->minimum());
        QCOMPARE(box->text(), QString("40"));
        QCOMPARE(raise->text(), QString("Raise to\n\n40"));
        if (sliderAt >= 0) {
            slider->setValue(slider->minimum() + int(sliderAt - 40));
            QCOMPARE(box->text(), QString::number(sliderAt));
        }
        QVERIFY(QTest::qWaitForWindowActive(play.window.get()));
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_COMPARE(box->text(), QString());
        QTest::keyClicks(box, typed);
        QCOMPARE(raise->text(), "Raise to\n\n" + QString::number(sent));
        QTest::mouseClick(raise, Qt::LeftButton);
        if (typed != QString::number(sent)) {
            // Outside the range: this press sends nothing, the box shows
            // the limit and the chat says why; the next press sends it.
            QCOMPARE(box->text(), QString::number(sent));
            const QStringList chat = play.window->GetChatHistory();
            QVERIFY(!chat.isEmpty());
            QVERIFY(chat.last().contains(
                QString("The amount can be from 40 to %1; it is now %2.").arg(omaha ? 70 : chips).arg(sent)));
            QTest::mouseClick(raise, Qt::LeftButton);
        }
        QVERIFY(play.peer.waitForCommand(16));
        // A command of the first press would have come before this one.
        QCOMPARE(play.peer.received(16).size(), 1);
        QCOMPARE(play.peer.received(16).first().body.value("RAISE_AMOUNT").toLongLong(), sent);
        // What was sent is what the box, the caption and the slider show.
        QCOMPARE(box->text(), QString::number(sent));
        QCOMPARE(raise->text(), "Raise to\n\n" + QString::number(sent));
        slider->setValue(slider->value());
        QCOMPARE(box->text(), QString::number(sent));
        if (chips < 10000)
            QCOMPARE(qint64(slider->value() - slider->minimum()), sent - 40);
    }

    void slidersEndIsAllMyChips_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("raise");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("bet of five billion") << false << QVariantList{1, 4, 5} << qint64(5000000000) << qint64(0) << 12
                                             << "BET_AMOUNT" << qint64(5000000000);
        QTest::newRow("raise of five billion") << false << QVariantList{2, 3, 5} << qint64(5000000000) << qint64(40)
                                               << 16 << "RAISE_AMOUNT" << qint64(5000000000);
    }
    void slidersEndIsAllMyChips()
    {
        QFETCH(bool, omaha);
        QFETCH(QVariantList, actions);
        QFETCH(qint64, chips);
        QFETCH(qint64, raise);
        QFETCH(int, command);
        QFETCH(QString, key);
        QFETCH(qint64, sent);
        Play play;
        QVERIFY(play.Open(omaha));
        QVERIFY(play.SitMe(chips, 30));
        play.MyTurn(actions, chips, raise == 0 ? 0 : 20, raise);
        QPushButton *button = play.W<QPushButton>("pushButton_BetRaise");
        QSlider *slider = play.W<QSlider>("horizontalSlider_bet");
        QTRY_VERIFY(!button->isHidden() && button->isEnabled());
        slider->setValue(slider->maximum());
        QVERIFY(button->text().endsWith("\n\n" + QString::number(sent)));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(play.peer.waitForCommand(command));
        QCOMPARE(play.peer.received(command).first().body.value(key).toLongLong(), sent);
    }

    void raiseBeyondMyChips_data() { AddBothGames(); }
    void raiseBeyondMyChips()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        QVERIFY(play.SitMe(30, 30));
        // A raise needs 40 more; I hold 30.
        play.MyTurn({2, 3, 5}, 30, 20, 40);
        QPushButton *raise = play.W<QPushButton>("pushButton_BetRaise");
        QTRY_VERIFY(!raise->isHidden());
        QVERIFY(!raise->isEnabled());
        QCOMPARE(raise->text(), QString("Raise to\n\n"));
        QVERIFY(play.W<QPushButton>("pushButton_CallCheck")->isEnabled());
    }

    void foldQuestionGoesWhenTimeRunsOut()
    {
        Play play;
        QVERIFY(play.Open(false));
        QVERIFY(play.SitMe(980, 30));
        play.presenter->SetTimerInterval(GameTablePresenter::HighlightTimer, 10);
        play.MyTurn({1, 4, 5}, 980, 0, 0);
        QPushButton *fold = play.W<QPushButton>("pushButton_Fold");
        QTRY_VERIFY(!fold->isHidden() && fold->isEnabled());
        QTest::mouseClick(fold, Qt::LeftButton);
        CommonInfoDialog *question = play.window->findChild<TableActionPanel *>()->GetFoldDialog();
        QVERIFY(question && question->isVisible());
        // Time runs out: the table checks for me, and the server says so.
        QVERIFY(play.peer.waitForCommand(14));
        play.peer.send(14, {{"PLAYER_ID", MY_ID}});
        QTRY_VERIFY(!question->isVisible());
        // An OK that comes late folds nothing: a chat line sent after it
        // arrives with nothing before it.
        emit question->SignalOKCancel(true);
        emit play.window->findChild<TableChatPanel *>()->SignalSendChat("after");
        QVERIFY(play.peer.waitForCommand(29));
        QVERIFY(play.peer.received(15).isEmpty());
    }

    // A message of the renewal dialog goes with it when the count-down ends
    // the dialog: nothing is left alone on the table.
    void renewalMessageGoesWithTheDialog_data() { AddBothGames(); }
    void renewalMessageGoesWithTheDialog()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        QVERIFY(play.SitMe(0, 30));
        play.peer.send(35, {{"TABLE_ID", TABLE_ID}});
        QTRY_VERIFY(play.window->GetBuyInDialog() && play.window->GetBuyInDialog()->isVisible());
        MoneyEditWindow *dialog = play.window->GetBuyInDialog();
        QVERIFY(play.peer.waitForCommand(5));
        play.peer.send(5, {{"PREREQUISITES", QVariantMap{{"MIN_MONEY", 200}, {"MAX_MONEY", 1000},
                                                         {"USER_MONEY", 5000}, {"BALANCE", 0}}}});
        QLineEdit *amount = dialog->findChild<QLineEdit *>("editMoney");
        QTRY_COMPARE(amount->text(), QString("200"));
        amount->selectAll();
        QTest::keyClicks(amount, "1200");
        QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_ok"), Qt::LeftButton);
        CommonInfoDialog *message = dialog->GetMessageDialog();
        QVERIFY(message && message->isVisible());
        // The count-down runs out with the message still up.
        dialog->SetCountDownInterval(10);
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(play.peer.waitForCommand(30));
        QVERIFY(!message->isVisible());
    }

    // Back to game pressed while the window still works through what the
    // server sent before it took the request: the snapshot there still has
    // me away, and I stay back rather than being sat out again.
    void backToGameBeforeAnOlderSnapshot_data() { AddBothGames(); }
    void backToGameBeforeAnOlderSnapshot()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        play.peer.reply(83, 1, {});
        // Away, I am not dealt into the hand that runs.
        const QVariantMap me{{"USER_STATUS", 2}, {"PLAYER_IN_GAME", 0}};
        const QVariantList away{Seat(3, MY_ID, 490, me), Seat(5, 1005, 980)};
        play.peer.send(20, Snapshot(away, "Preflop", {{"GAME_LIMIT_TYPE", omaha ? 3 : 2}}));
        QPushButton *back = play.W<QPushButton>("label_iamback");
        QCheckBox *sitOut = play.W<QCheckBox>("label_checkBox_Leave");
        QTRY_VERIFY(back->isVisible());
        QVERIFY(sitOut->isChecked());
        QVERIFY(play.peer.waitForCommand(83));

        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(play.peer.waitForCommand(82));
        QVERIFY(!sitOut->isChecked());
        // The older snapshot, then the answer to my request.
        play.peer.send(20, Snapshot(away, "Preflop", {{"GAME_LIMIT_TYPE", omaha ? 3 : 2}}));
        play.peer.send(82, {});
        QCheckBox *wait = play.W<QCheckBox>("label_checkBox_wb");
        QTRY_VERIFY(wait->isVisible());
        emit play.window->findChild<TableChatPanel *>()->SignalSendChat("after");
        QVERIFY(play.peer.waitForCommand(29));
        QCOMPARE(play.peer.received(83).size(), 1);
        QCOMPARE(play.peer.received(82).size(), 1);
        QVERIFY(!sitOut->isChecked());
        QVERIFY(!back->isVisible());
    }

    // The client sits me out when my think time runs out, and the chat says
    // what it did for me.
    void thinkTimeRunsOutAndTheChatSaysWhy_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("done");
        for (const bool omaha : {false, true}) {
            const QString game = omaha ? "omaha" : "texas";
            QTest::newRow(qPrintable(game + ": check allowed")) << omaha << QVariantList{4, 3, 5} << 14 << "checked";
            QTest::newRow(qPrintable(game + ": a bet to call")) << omaha << QVariantList{2, 3, 5} << 15 << "folded";
        }
    }
    void thinkTimeRunsOutAndTheChatSaysWhy()
    {
        QFETCH(bool, omaha);
        QFETCH(QVariantList, actions);
        QFETCH(int, command);
        QFETCH(QString, done);
        Play play;
        QVERIFY(play.Open(omaha));
        play.peer.reply(83, 1, {});
        QVERIFY(play.SitMe(980, 30));
        play.presenter->SetTimerInterval(GameTablePresenter::HighlightTimer, 10);
        play.MyTurn(actions, 980, 20, 40);
        QVERIFY(play.peer.waitForCommand(command));
        QVERIFY(play.peer.waitForCommand(83));
        QVERIFY(play.W<QCheckBox>("label_checkBox_Leave")->isChecked());
        const QStringList chat = play.window->GetChatHistory();
        QCOMPARE(chat.size(), 1);
        QVERIFY2(chat.last().contains(
                     QString("Your think time ran out: you %1, and you sit out from the next hand.").arg(done)),
                 qPrintable(chat.last()));
    }

    // The renewal counts down on its OK button, one step a second; when it
    // runs out I leave my seat, and the chat says why.
    void renewalCountsDownAndTheChatSaysWhy_data() { AddBothGames(); }
    void renewalCountsDownAndTheChatSaysWhy()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        play.peer.reply(83, 1, {});
        QVERIFY(play.SitMe(0, 30));
        play.peer.send(35, {{"TABLE_ID", TABLE_ID}});
        QTRY_VERIFY(play.window->GetBuyInDialog() && play.window->GetBuyInDialog()->isVisible());
        MoneyEditWindow *dialog = play.window->GetBuyInDialog();
        QVERIFY(play.window->GetChatHistory().join("\n").contains(
            "You have no chips left, so you sit out; buy in again to play on."));
        // The count is there as the offer opens, and goes on a step a second.
        QPushButton *ok = dialog->findChild<QPushButton *>("pushButton_ok");
        QCOMPARE(ok->text(), QString("OK(10)"));
        QTRY_COMPARE_WITH_TIMEOUT(ok->text(), QString("OK(9)"), 3000);
        QVERIFY(dialog->isVisible());
        dialog->SetCountDownInterval(10);
        QVERIFY(play.peer.waitForCommand(30));
        QVERIFY(!dialog->isVisible());
        QVERIFY(play.window->GetChatHistory().last().contains("You did not buy in again, so you left your seat."));
    }

    // A player whose renewal ran out left his seat; sitting again he starts
    // with a newcomer's boxes: nothing he did not ask for goes to the
    // server, and his choice not to wait for the big blind stays.
    void sittingAgainAfterTheRenewalRanOut_data() { AddBothGames(); }
    void sittingAgainAfterTheRenewalRanOut()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        play.peer.reply(82, 1, {});
        QVERIFY(play.SitMe(0, 30));
        play.peer.send(35, {{"TABLE_ID", TABLE_ID}});
        QTRY_VERIFY(play.window->GetBuyInDialog() && play.window->GetBuyInDialog()->isVisible());
        // The renewal sits me out; its count-down runs out and I leave.
        QVERIFY(play.peer.waitForCommand(83));
        play.window->GetBuyInDialog()->SetCountDownInterval(10);
        QVERIFY(play.peer.waitForCommand(30));
        QCheckBox *sitOut = play.W<QCheckBox>("label_checkBox_Leave");
        QVERIFY(sitOut->isHidden());

        // Seated again while a hand runs: I would wait for the big blind,
        // and choose not to.
        play.peer.send(4, {{"SEAT_NO", 3}, {"PLAYER_ID", MY_ID}, {"USERNICK", "n4242"}, {"MONEY_TAKEN", 500},
                           {"GAME_RUNNING", 1}});
        QCheckBox *wait = play.W<QCheckBox>("label_checkBox_wb");
        QTRY_VERIFY(wait->isVisible());
        QVERIFY(wait->isChecked());
        QTest::mouseClick(wait, Qt::LeftButton, Qt::NoModifier, QPoint(6, wait->height() / 2));
        QVERIFY(!wait->isChecked());
        QVERIFY(play.peer.waitForCommand(44));
        QCOMPARE(play.peer.received(44).last().body.value("WAIT_FOR_BLIND").toInt(), 0);

        // The next snapshot has me seated and not away.
        play.peer.send(20, Snapshot({Seat(3, MY_ID, 490), Seat(5, 1005, 980)}, "Preflop",
                                    {{"GAME_LIMIT_TYPE", omaha ? 3 : 2}}));
        QTRY_COMPARE(play.W<QLabel>("textLabel_Cash3")->text(), QString("490"));
        // A chat line sent now arrives behind anything the snapshot sent.
        emit play.window->findChild<TableChatPanel *>()->SignalSendChat("after");
        QVERIFY(play.peer.waitForCommand(29));
        QCOMPARE(play.peer.received(82).size(), 0);
        QCOMPARE(play.peer.received(44).size(), 1);
        QVERIFY(!wait->isChecked());
        QVERIFY(!sitOut->isChecked());
    }

    void myFoldDimsMyCards_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QString>("picture");
        QTest::newRow("texas") << false << 0.8 << GetTexasFoldImagePath();
        QTest::newRow("omaha") << true << 0.6 << GetOmahaFoldImagePath();
    }
    void myFoldDimsMyCards()
    {
        QFETCH(bool, omaha);
        QFETCH(double, opacity);
        QFETCH(QString, picture);
        Play play;
        QVERIFY(play.Open(omaha));
        QVERIFY(play.SitMe(980, 30));
        play.window->ShowPlayerCards(3, Cards(1, 2, omaha ? 4 : 2));
        play.peer.send(15, {{"PLAYER_ID", MY_ID}});
        QLabel *foldMark = play.W<QLabel>("label_fold_3");
        QTRY_VERIFY(!foldMark->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(foldMark->pixmap(Qt::ReturnByValue).toImage(), QPixmap(picture).toImage());
        for (QChar card : QString(omaha ? "abcd" : "ab")) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(play.W<QLabel>(QString("big_thumbnail3") + card)->graphicsEffect());
            QVERIFY(effect);
            QTRY_COMPARE(effect->opacity(), opacity);
        }
    }

    void facesAndThePlate_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<bool>("facesOverPicture");
        QTest::newRow("texas: two faces beside the plate, over the picture") << false << true;
        QTest::newRow("omaha: four faces behind the plate") << true << false;
    }
    void facesAndThePlate()
    {
        QFETCH(bool, omaha);
        QFETCH(bool, facesOverPicture);
        Play play;
        QVERIFY(play.Open(omaha));
        IGameTableView *view = play.window.get();
        // A snapshot resets the seats before it seats the players.
        view->ResetTable();
        view->SetSeatsClickable(true);
        for (int seat = 1; seat <= 9; ++seat) {
            // The free seat's caption takes a click over its whole face.
            QPushButton *free = play.W<QPushButton>(QString("textLabel_Seat_%1").arg(seat));
            for (int x = 1; x < free->width(); x += 4)
                for (int y = 1; y < free->height(); y += 4)
                    QVERIFY2(ClickedAt(free, QPoint(x, y)) == free, qPrintable(free->objectName()));
        }
        QTest::mouseClick(play.W<QPushButton>("textLabel_Seat_6"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(play.W<QPushButton>("textLabel_Seat_6")->width() - 3, 10));
        QVERIFY(play.window->GetBuyInDialog());
        play.window->GetBuyInDialog()->ShowWithCounter(false, false);

        PlayerPtr player(new Player);
        player->SetPlayerId(1005);
        player->SetUserNick("Ann");
        player->SetBalance(1500);
        for (int seat : {2, 5, 8}) {
            view->SetPlayer(seat, player);
            view->ShowPlayerCards(seat, Cards(2, 3, omaha ? 4 : 2));
            view->SetCallPlayer(seat);
            view->SetFoldPlayer(seat);
            const QString n = QString::number(seat);
            QLabel *action = play.W<QLabel>("label_PlayerStatus" + n);
            QLabel *cash = play.W<QLabel>("textLabel_Cash" + n);
            QWidget *picture = play.W<QWidget>("sitButton" + n);
            QCOMPARE(ClickedAt(action, action->rect().center()), action);
            QCOMPARE(ClickedAt(cash, cash->rect().center()), cash);
            QWidget *onPicture = ClickedAt(picture, QPoint(picture->width() / 2, 4));
            if (facesOverPicture)
                QVERIFY2(onPicture != picture, qPrintable(onPicture->objectName()));
            else
                QCOMPARE(onPicture, picture);
            view->ClearPlayerSeat(seat);
            view->RemovePlayer(seat);
            QPushButton *free = play.W<QPushButton>("textLabel_Seat_" + n);
            QCOMPARE(ClickedAt(free, QPoint(2, free->height() / 2)), free);
            QCOMPARE(ClickedAt(free, QPoint(free->width() - 2, free->height() / 2)), free);
        }
    }

    void shownCardsInsideTheTable_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<int>("capacity");
        for (bool omaha : {false, true})
            for (int capacity : {1, 2, 3})
                QTest::addRow("%s, capacity %d", omaha ? "omaha" : "texas", capacity) << omaha << capacity;
    }
    void shownCardsInsideTheTable()
    {
        QFETCH(bool, omaha);
        QFETCH(int, capacity);
        boost::shared_ptr<GameTableWindow> window = CreateTableWindow(omaha);
        boost::shared_ptr<TexasPokerGameTable> table = MakeTable(9, -1, omaha ? 2 : 1);
        table->SetGameCapacity(capacity);
        window->SetGameTable(table);
        window->ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        IGameTableView *view = window.get();
        QWidget *area = window->findChild<QWidget *>("groupBox");
        for (int seat = 1; seat <= 9; ++seat) {
            if (window->findChild<QWidget *>(QString("playerSit_%1").arg(seat))->isHidden())
                continue;
            view->ShowFinalPrivateCard(seat, Cards(4, 9, omaha ? 4 : 2));
            view->HighlightWinningCards(seat, boost::shared_ptr<QList<int>>(new QList<int>({0, 1, 2, 3, 4})));
            for (QChar card : QString(omaha ? "abcd" : "ab")) {
                QLabel *face = window->findChild<QLabel *>(QString("big_thumbnail%1%2").arg(seat).arg(card));
                const QRect onTable(face->mapTo(area, QPoint(0, 0)), face->size());
                QVERIFY2(area->rect().contains(onTable), qPrintable(face->objectName()));
                // Nothing of the card is cut by its seat's panel either.
                QVERIFY2(face->parentWidget()->rect().contains(face->geometry()), qPrintable(face->objectName()));
            }
        }
        window->CloseGameTable();
    }

    // The bets that fly from the seats into the pot leave nothing behind:
    // what the screen shows of the table is what the window draws.
    void betsLeaveNothingBehind_data() { AddBothGames(); }
    void betsLeaveNothingBehind()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        const QVariantList myCards = CardRun(2, 5, omaha ? 4 : 2);
        play.peer.send(20, Snapshot({Seat(5, MY_ID, 190, {{"BET_AMOUNT", 10}, {"PLAYER_CARDS", myCards}}),
                                     Seat(3, 1005, 970, {{"BET_AMOUNT", 10}})},
                                    "Preflop", {{"GAME_LIMIT_TYPE", omaha ? 3 : 2}}));
        QLabel *lastCard = play.W<QLabel>(omaha ? "big_thumbnail5d" : "big_thumbnail5b");
        QTRY_VERIFY(lastCard->isVisible() && !lastCard->pixmap(Qt::ReturnByValue).isNull());
        QTRY_COMPARE(MisdrawnPixels(play.window.get()), 0);
        QSignalSpy collected(play.window->findChild<TableChipsView *>(), &TableChipsView::SignalBetsCollected);
        play.peer.send(21, {{"POT_AMOUNT", 20}, {"MAIN_POT_AMOUNT", 20}});
        QVERIFY(collected.wait(5000));
        QTRY_COMPARE(MisdrawnPixels(play.window.get()), 0);
    }

    // The statistics tab reads from its first line; the lines that do not
    // fit are reached with the scroll bar.
    void statisticsFromTheTop_data() { AddBothGames(); }
    void statisticsFromTheTop()
    {
        QFETCH(bool, omaha);
        // As the player reads them.
        QTranslator translator;
        QVERIFY(translator.load("texaspoker_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        QCoreApplication::installTranslator(&translator);
        boost::shared_ptr<GameTableWindow> window = CreateTableWindow(omaha);
        window->SetGameTable(MakeTable(9, -1, omaha ? 2 : 1));
        window->ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        IGameTableView *view = window.get();
        TableStatistics statistics;
        statistics.handsPlayed = 12;
        statistics.flopsSeen = 5;
        statistics.smallBlindHands = 2;
        statistics.smallBlindFlops = 1;
        QTextBrowser *box = window->findChild<QTextBrowser *>("textBrowser_statistics");
        for (int update = 0; update < 2; ++update) {
            // Counted while another tab is up, then again while it is shown.
            view->SetStatistics(statistics);
            if (update == 0)
                QTest::mouseClick(window->findChild<QPushButton *>("pushButton_topStatistic"), Qt::LeftButton);
            QVERIFY(box->isVisible());
            QCOMPARE(box->toPlainText().split('\n').size(), 7);
            QVERIFY(box->document()->size().height() > box->viewport()->height());
            QTRY_VERIFY(box->verticalScrollBar()->isVisible());
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            const QRectF first = box->document()->documentLayout()->blockBoundingRect(box->document()->firstBlock());
            QVERIFY(first.top() >= 0 && first.bottom() <= box->viewport()->height());
            ++statistics.handsPlayed;
        }
        window->CloseGameTable();
        QCoreApplication::removeTranslator(&translator);
    }

    void boardCardsOverThePots_data() { AddBothGames(); }
    void boardCardsOverThePots()
    {
        QFETCH(bool, omaha);
        Play play;
        QVERIFY(play.Open(omaha));
        IGameTableView *view = play.window.get();
        view->SetPublicCards(Cards(3, 8, 5));
        view->SetPotAmount(35800, boost::shared_ptr<QList<qint64>>(new QList<qint64>({6400, 1250})), false);
        int covered = 0;
        for (int pot = 1; pot <= 3; ++pot) {
            QLabel *chips = play.W<QLabel>(QString("label_potAmountChip%1").arg(pot));
            for (int card = 1; card <= 5; ++card) {
                QLabel *board = play.W<QLabel>(QString("pixmapLabel_publicCard%1").arg(card));
                const QRect both = chips->geometry() & board->geometry();
                if (both.isEmpty())
                    continue;
                ++covered;
                // No pot stack lies over a card.
                QWidget *top = ClickedAt(board, board->mapFromParent(both.center()));
                QVERIFY2(!top->objectName().startsWith("label_potAmountChip")
                             || top->objectName() == "label_potAmountChipWin",
                         qPrintable(top->objectName()));
            }
        }
        QVERIFY(covered > 0);
    }
};

QTEST_MAIN(TestTableWindowPlay)
#include "tst_tablewindowplay.moc"
