/*
 * Fills table windows and the buy-in dialog with made-up data, saves pictures of them and measures
 * what can be measured: dark strokes in a caption, room for texts and contrast against the
 * backdrop. Both tests run over Texas and Omaha rows and get their window from OpenTable, after
 * initTestCase has set up the process. A window is exposed and filled before it is grabbed, since
 * the pixel checks read the grabbed image and not the screen. Pictures go to the folder in
 * KARVEMO_SCREENSHOT_DIR, or to the temporary folder when that is not set.
 */
#include "ColourContrast.h"
#include "GameTableWindow.h"
#include "IMoneyEditView.h"
#include "MoneyEditWindow.h"
#include "PresentedTableWindows.h"
#include "Player.h"
#include "TableChatPanel.h"
#include "TableTestSupport.h"
#include "TextFit.h"
#include "TexasPokerGameTable.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTextEdit>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>

// A Texas hold'em and an Omaha table in the middle of a hand, drawn through
// the table view alone, saved as pictures for the eye.
class TestTableWindowScreenshot : public QObject
{
    Q_OBJECT
private:
    static CardListPtr Cards(std::initializer_list<std::pair<int, int>> cards)
    {
        CardListPtr list(new CardList);
        for (const auto &card : cards)
            list->append(CardPtr(new Card(card.first, card.second)));
        return list;
    }
    // How well a text's colour stands out from what lies behind it: the
    // mean of its box's top and bottom rows in the picture, which the text
    // does not reach (1 alike, 21 black on white). The worse row counts.
    static double BackdropContrast(const QImage &picture, const QWidget *widget, const QColor &text)
    {
        // The box is in the coordinates of the widget's top-level window, so the picture must be a
        // grab of that whole window with one image pixel per widget unit.
        const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        // Starts at the top of the scale, so the first row measured can only lower it.
        double worst = 21;
        // QRect's bottom() and right() are the last row and column inside the box, hence the <= in
        // the loop below: it visits exactly box.width() pixels, the n it divides by.
        for (int y : {box.top(), box.bottom()}) {
            double red = 0, green = 0, blue = 0;
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel(picture.pixel(x, y));
                red += pixel.redF();
                green += pixel.greenF();
                blue += pixel.blueF();
            }
            const int n = box.width();
            // Each channel is averaged on its own in the range 0 to 1: a row half black and half
            // white counts as 0.5, 0.5, 0.5, a mid grey. The box must be at least one pixel wide.
            worst = qMin(worst, Contrast(text, QColor::fromRgbF(red / n, green / n, blue / n)));
        }
        return worst;
    }
    // A table window of either game over a nine-seat table whose server
    // nobody answers for, shown.
    static boost::shared_ptr<GameTableWindow> OpenTable(bool omaha, int limitType, const QString &name)
    {
        // The table is described in full before SetGameTable hands it over, and the window is
        // shown last. The tests pass limit type 2 for Texas and 3 for Omaha, and close the window
        // with CloseGameTable.
        boost::shared_ptr<GameTableWindow> window = TableTest::CreateTableWindow(omaha);
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(3);
        table->SetContestId(-1);
        table->SetGameCategory(omaha ? 2 : 1);
        table->SetGameCapacity(1);
        table->SetGameLimitType(limitType);
        table->SetBetHigh(20);
        table->SetTableName(name);
        table->SetTableBetRange("10/20");
        table->SetIp("127.0.0.1");
        table->SetPort(9);
        window->SetGameTable(table);
        window->ShowWindow(true);
        return window;
    }
    static boost::shared_ptr<Player> Seated(qint64 id, const QString &nick, qint64 chips, int stars)
    {
        boost::shared_ptr<Player> player(new Player);
        player->SetPlayerId(id);
        player->SetUserNick(nick);
        player->SetBalance(chips);
        player->SetStarCount(stars);
        return player;
    }

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(TableTest::SetUpOfflineWindowProcess()); }

    void tableInTheMiddleOfAHand_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limitType");
        QTest::addColumn<QList<int>>("myCards");
        QTest::addColumn<QString>("picture");
        // My hole cards as colour, rank pairs.
        QTest::newRow("texas") << false << "Texas 10/20" << 2 << QList<int>({1, 1, 4, 13})
                               << "gametablewindow_hand.png";
        // Eight numbers make four hole cards, (1, 14), (4, 13), (2, 9) and (3, 9), against two in
        // the Texas row.
        QTest::newRow("omaha") << true << "Omaha 10/20" << 3 << QList<int>({1, 14, 4, 13, 2, 9, 3, 9})
                               << "omahatablewindow_hand.png";
    }

    void tableInTheMiddleOfAHand()
    {
        QFETCH(bool, omaha);
        QFETCH(QString, name);
        QFETCH(int, limitType);
        QFETCH(QList<int>, myCards);
        QFETCH(QString, picture);

        boost::shared_ptr<GameTableWindow> window = OpenTable(omaha, limitType, name);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        IGameTableView *view = window.get();
        view->SetTableName(name);
        view->SetTableSN("No. 000003");
        view->SetHandNumber("20261221-0042");
        const QStringList names = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy"};
        // Seats count from 1 and the names from 0. Seat 5 becomes Ed with id 105, 1000 + 137 * 5 =
        // 1685 chips and 5 stars. Seat 7 stays empty; seats 8 and 9 start over at 1 and 2 stars.
        for (int seat = 1; seat <= 9; ++seat) {
            if (seat == 7)
                continue;
            view->SetPlayer(seat, Seated(100 + seat, names[seat - 1], 1000 + 137 * seat, seat % 7));
        }
        view->SetDealer(6);
        // Seat 7 has no player, and seat 5 gets its cards face by face through ShowPlayerCards
        // below.
        for (int seat : {1, 2, 3, 4, 6, 8, 9})
            view->ShowPlayerSmallCards(seat);
        CardListPtr mine(new CardList);
        // Takes two numbers per card; a lone last number would be left out. The Texas row gives
        // (1, 1) at i = 0 and (4, 13) at i = 2.
        for (int i = 0; i + 1 < myCards.size(); i += 2)
            mine->append(CardPtr(new Card(myCards[i], myCards[i + 1])));
        view->ShowPlayerCards(5, mine);
        view->SetPublicCards(Cards({{2, 10}, {3, 11}, {1, 12}, {4, 2}}));
        view->UpdateBetAmount(2, 40);
        view->UpdateBetAmount(4, 120);
        view->UpdateBetAmount(8, 120);
        view->UpdateBetAmount(9, 2500);
        // The two overloads are given matching amounts: 3580 and the listed 640 add up to the 4220
        // of the next call.
        view->SetPotAmount(3580, boost::shared_ptr<QList<qint64>>(new QList<qint64>({640})), false);
        view->SetPotAmount(4220);
        view->SetCallPlayer(4);
        view->SetCheckPlayer(1);
        view->HighlightPlayer(5);
        view->ShowInformation("Ann wins nothing yet", -1);
        view->ShowCounter(true);
        view->SetCounterNumber(12);
        view->EnableFoldButton(true);
        view->EnableCallButton(true, false);
        view->EnableRaiseButton(true, false);
        view->AppendChatMessage(QString("Welcome to the table"));
        window->findChild<QTextEdit *>("lineEdit_ChatInput")->setPlainText("gg");
        window->findChild<TableChatPanel *>()->OnSignalAvatarClicked("smile.gif");

        // Runs the event loop for a while, so that layout and paint events queued by the calls
        // above are handled before the grab.
        QTest::qWait(200);
        const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR", QDir::tempPath());
        QVERIFY(QDir().mkpath(folder));
        const QPixmap shot = window->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(folder + "/" + picture));
        // The send button's picture carries its caption: dark strokes on a
        // light face.
        const QImage send = window->findChild<QWidget *>("pushButton_sendChat")->grab().toImage();
        // The comparison adds 1 for each pixel darker than 0.1, on a scale from 0 for black to 1
        // for white. The count goes into the failure message.
        int strokes = 0;
        for (int y = 0; y < send.height(); ++y)
            for (int x = 0; x < send.width(); ++x)
                strokes += Luminance(QColor(send.pixel(x, y))) < 0.1;
        QVERIFY2(strokes > 40, qPrintable(QString::number(strokes)));
        window->CloseGameTable();
    }

    void buyInDialogTextsShowWhole_data()
    {
        QTest::addColumn<bool>("omaha");
        QTest::addColumn<QString>("picture");
        // The desktop's font: the usual 9 points, and the larger one of
        // many desktops (and of the offscreen platform).
        QTest::addColumn<qreal>("desktopPoints");
        // Each row has its own picture name, so the two font sizes of a game do not overwrite each
        // other.
        QTest::newRow("texas") << false << "moneyeditwindow_texas.png" << 9.0;
        QTest::newRow("omaha") << true << "moneyeditwindow_omaha.png" << 9.0;
        QTest::newRow("texas, large desktop font") << false << "moneyeditwindow_texas_large_font.png" << 12.0;
        QTest::newRow("omaha, large desktop font") << true << "moneyeditwindow_omaha_large_font.png" << 12.0;
    }
    void buyInDialogTextsShowWhole()
    {
        QFETCH(bool, omaha);
        QFETCH(QString, picture);
        QFETCH(qreal, desktopPoints);
        const QFont desktopFont = QApplication::font();
        QFont font = desktopFont;
        font.setPointSizeF(desktopPoints);
        QApplication::setFont(font);
        // The font belongs to the whole process, so the guard puts it back on every way out, a
        // failed check included. It refers to desktopFont, which is declared earlier and so
        // outlives it.
        auto restoreFont = qScopeGuard([&desktopFont]() { QApplication::setFont(desktopFont); });
        QTranslator translator;
        QVERIFY(translator.load("texaspoker_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        // Installed before the window is built, so that texts looked up during construction are
        // already translated. If a check ends the test early, the translator's destructor removes
        // it.
        QCoreApplication::installTranslator(&translator);
        boost::shared_ptr<GameTableWindow> window = OpenTable(omaha, omaha ? 3 : 2, omaha ? "Omaha 10/20" : "Texas 10/20");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->GetMoneyTaken(3, false, false, 0);
        MoneyEditWindow *dialog = window->GetBuyInDialog();
        IMoneyEditView *view = dialog;
        view->SetMinMoney(200);
        view->SetMaxMoney(2000000);
        view->SetUserMoney(123456789);
        view->UpdateUpperLimit();
        view->UpdateLowerLimit();
        view->ShowNotEnoughMoney(true);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Taken while the translation is installed; the contrast checks below read this image.
        const QImage shot = dialog->grab().toImage();
        QCoreApplication::removeTranslator(&translator);
        const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR", QDir::tempPath());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(folder + "/" + picture));

        // Joined into one string so that a failure prints the entries themselves.
        QCOMPARE(TextFit::Unfitting(dialog).join(" "), QString());
        for (QRadioButton *choice : dialog->findChildren<QRadioButton *>()) {
            QStyleOptionButton option;
            option.initFrom(choice);
            // initFrom copies the widget's state, rectangle and font metrics but not its caption.
            // The style then works out the part left for the text beside the round indicator.
            option.text = choice->text();
            const QRect room = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
            const QFontMetrics metrics(choice->font());
            QVERIFY2(metrics.horizontalAdvance(choice->text()) <= room.width(), qPrintable(choice->objectName()));
            QVERIFY2(metrics.height() <= choice->height(), qPrintable(choice->objectName()));
            // Nor does it run under the box beside it.
            QWidget *beside = choice == dialog->findChild<QRadioButton *>("radioButton")
                                  ? dialog->findChild<QWidget *>("label_upperLimit2")
                                  : dialog->findChild<QWidget *>("editMoney");
            // Both x values count from the parent, so the two widgets must share one. A button at
            // 20 whose contents start at 18 and whose caption is 100 wide ends at 138; its
            // neighbour may start there or further right.
            QVERIFY2(choice->x() + room.left() + metrics.horizontalAdvance(choice->text()) <= beside->x(),
                     qPrintable(choice->objectName()));
        }
        // Every text reads on what lies behind it.
        QList<QWidget *> texts;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty() && label->isVisible())
                texts << label;
        for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
            texts << choice;
        for (QWidget *text : texts) {
            // Applies pending style settings, so that the palette read next holds the final text
            // colour.
            text->ensurePolished();
            const double contrast = BackdropContrast(shot, text, text->palette().color(text->foregroundRole()));
            // The worse of the two rows decides: 5.2 above and 2.7 below fails. The message gives
            // the widget, the ratio and the text colour.
            QVERIFY2(contrast >= 3.0, qPrintable(QString("%1 %2 %3").arg(text->objectName()).arg(contrast).arg(text->palette().color(text->foregroundRole()).name())));
        }
        dialog->ShowWithCounter(false, false);
        window->CloseGameTable();
    }
};

// Widgets and fonts need the QApplication this macro makes. The moc file is included because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTableWindowScreenshot)
#include "tst_tablewindowscreenshot.moc"
