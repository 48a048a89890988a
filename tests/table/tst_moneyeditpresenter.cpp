// The buy-in dialog's presenter: the request for the buy-in limits and how
// the server's answer opens or closes the dialog's input.

#include "IMoneyEditView.h"
#include "MoneyEditPresenter.h"
#include "TableTestSupport.h"

#include <QtTest>

#include <limits>

using namespace TableTest;

namespace {

// Records the presenter's calls, one text each.
class RecordingMoneyView : public IMoneyEditView
{
public:
    // Keeps the calls in the order they came, because the test compares the whole list; a bool is
    // written as 1 or 0.
    QStringList calls;

    void ShowWindow(bool show) override { calls << QString("ShowWindow(%1)").arg(show); }
    // The methods that record nothing, this one and the other empty ones, may be called any number
    // of times without changing the compared list.
    void InitializePresenter() override {}
    qint64 GetMoney() override { return 0; }
    void SetGameTable(GameTablePtr) override {}
    void SetMaxMoney(qint64 money) override { calls << QString("SetMaxMoney(%1)").arg(money); }
    void SetMinMoney(qint64 money) override { calls << QString("SetMinMoney(%1)").arg(money); }
    void SetQuitOnCancel(int) override {}
    void EnableOKButton(bool enable) override { calls << QString("EnableOKButton(%1)").arg(enable); }
    void SetConnection(boost::shared_ptr<Connection>) override {}
    void SetGameType(QString) override {}
    void SetUserMoney(qint64 money) override { calls << QString("SetUserMoney(%1)").arg(money); }
    void SetSeat(int) override {}
    void SetBalance(qint64 chips) override { calls << QString("SetBalance(%1)").arg(chips); }
    void SetRefill(bool) override {}
    void UpdateUpperLimit() override { calls << "UpdateUpperLimit"; }
    void UpdateLowerLimit() override { calls << "UpdateLowerLimit"; }
    void ShowNotEnoughMoney(bool show) override { calls << QString("ShowNotEnoughMoney(%1)").arg(show); }
    void EnableInput(bool enable) override { calls << QString("EnableInput(%1)").arg(enable); }
};

} // namespace

// Runs the presenter between a test peer, which plays the server, and the recording view, once for
// each row of the data table.
class TestMoneyEditPresenter : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }

    // The rows set the expected verdict in "open": the balance at the table and the user's money
    // together must reach the minimum of 200.
    void limitsFromTheServer_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("userMoney");
        QTest::addColumn<bool>("open");
        // MIN_MONEY 200, MAX_MONEY 1000 throughout.
        QTest::newRow("first buy-in, enough") << qint64(0) << qint64(500) << true;
        QTest::newRow("first buy-in, exactly the minimum") << qint64(0) << qint64(200) << true;
        QTest::newRow("first buy-in, too little") << qint64(0) << qint64(199) << false;
        QTest::newRow("refill, the chips at the table make up the rest") << qint64(150) << qint64(100) << true;
        QTest::newRow("refill, exactly what is missing") << qint64(150) << qint64(50) << true;
        // 150 + 49 = 199 is one short of the minimum, while the row before lands exactly on 200
        // and opens.
        QTest::newRow("refill, less than is missing") << qint64(150) << qint64(49) << false;
        QTest::newRow("refill above the minimum, no money") << qint64(300) << qint64(0) << true;
        // The missing amount, 200 minus this balance, does not fit a qint64 and would overflow,
        // whereas balance plus 500 stays in range and far below 200.
        QTest::newRow("refill from a balance of -2^63") << std::numeric_limits<qint64>::min() << qint64(500) << false;
    }

    void limitsFromTheServer()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, userMoney);
        QFETCH(bool, open);
        TestPeer peer;
        QVERIFY(peer.listen());
        // Registered before the request goes out, so that command 5 finds its answer ready. The
        // row's values are captured by copy.
        peer.onCommand(5, [=](const QVariantMap &) {
            return QVariantMap{{"PREREQUISITES", QVariantMap{{"MIN_MONEY", 200}, {"MAX_MONEY", 1000},
                                                             {"USER_MONEY", userMoney}, {"BALANCE", balance}}}};
        });
        const boost::shared_ptr<Connection> connection = Connection::CreateConnection(peer.host(), peer.port());
        connection->Open();
        QVERIFY(peer.waitForConnections(1));
        QTRY_VERIFY(connection->IsConnected());
        boost::shared_ptr<RecordingMoneyView> view(new RecordingMoneyView);
        const boost::shared_ptr<MoneyEditPresenter> presenter = CreateMoneyEditPresenter(view);
        presenter->SetGameTable(MakeTable(peer.port()));
        presenter->SetConnection(connection);
        presenter->RetrieveJoinGamePrerequisite();
        QVERIFY(peer.waitForCommand(5));
        QCOMPARE(peer.received(5).first().body.value("TABLE_ID").toInt(), TABLE_ID);
        // Waits for a call near the end of the sequence. The comparison below does not wait, so
        // the calls after this one must come in the same run of the presenter's handler.
        QTRY_VERIFY(view->calls.contains("UpdateLowerLimit"));
        QStringList expected{"SetMinMoney(200)", "SetMaxMoney(1000)"};
        // An amount of zero is not passed on to the view: the first buy-in rows expect no
        // SetBalance, and the row without money expects no SetUserMoney.
        if (userMoney != 0)
            expected << QString("SetUserMoney(%1)").arg(userMoney);
        if (balance != 0)
            expected << QString("SetBalance(%1)").arg(balance);
        expected << "UpdateUpperLimit" << "UpdateLowerLimit";
        // An open dialog gets only its OK button enabled; a closed one gets the notice first, then
        // loses its input and the button.
        if (open)
            expected << "EnableOKButton(1)";
        else
            expected << "ShowNotEnoughMoney(1)" << "EnableInput(0)" << "EnableOKButton(0)";
        // Comparing whole lists also catches a call that is repeated, superfluous or out of order.
        QCOMPARE(view->calls, expected);
    }
};

QTEST_MAIN(TestMoneyEditPresenter)
#include "tst_moneyeditpresenter.moc"
