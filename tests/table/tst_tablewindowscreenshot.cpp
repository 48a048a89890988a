#include "ConfigStore.h"
#include "GameTableWindow.h"
#include "OmahaGameTableWindow.h"
#include "Player.h"
#include "ResourcePaths.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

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
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        qputenv(kResourceDirectoryVariable, programDir.toLocal8Bit());
        // The form's own pictures are found from the program's folder.
        QVERIFY(QDir::setCurrent(programDir));
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "http://127.0.0.1:9");
    }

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

        boost::shared_ptr<GameTableWindow> window;
        if (omaha)
            window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
        else
            window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(3);
        table->SetContestId(-1);
        table->SetGameCategory(omaha ? 2 : 1);
        table->SetGameCapacity(1);
        table->SetGameLimitType(limitType);
        table->SetBetHigh(20);
        table->SetTableName(name);
        table->SetIp("127.0.0.1");
        table->SetPort(9);
        window->SetGameTable(table);
        window->ShowWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        IGameTableView *view = window.get();
        view->SetTableName(name);
        view->SetTableSN("No. 000003");
        view->SetHandNumber("20261221-0042");
        const QStringList names = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy"};
        for (int seat = 1; seat <= 9; ++seat) {
            if (seat == 7)
                continue;
            view->SetPlayer(seat, Seated(100 + seat, names[seat - 1], 1000 + 137 * seat, seat % 7));
        }
        view->SetDealer(6);
        for (int seat : {1, 2, 3, 4, 6, 8, 9})
            view->ShowPlayerSmallCards(seat);
        CardListPtr mine(new CardList);
        for (int i = 0; i + 1 < myCards.size(); i += 2)
            mine->append(CardPtr(new Card(myCards[i], myCards[i + 1])));
        view->ShowPlayerCards(5, mine);
        view->SetPublicCards(Cards({{2, 10}, {3, 11}, {1, 12}, {4, 2}}));
        view->UpdateBetAmount(2, 40);
        view->UpdateBetAmount(4, 120);
        view->UpdateBetAmount(8, 120);
        view->UpdateBetAmount(9, 2500);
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

        QTest::qWait(200);
        const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR", QDir::tempPath());
        QVERIFY(QDir().mkpath(folder));
        const QPixmap shot = window->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(folder + "/" + picture));
        window->CloseGameTable();
    }
};

QTEST_MAIN(TestTableWindowScreenshot)
#include "tst_tablewindowscreenshot.moc"
