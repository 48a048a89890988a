/*
 * Checks how a received line becomes a response object and which Connection signal then carries
 * it. messageTable passes a small plain envelope for each listed command id through CreateResponse
 * and DispatchResponse and compares class and signal with its data rows. signalOrder pins the
 * order in which the signals are declared, and poolResponseHasItsClass covers a large compressed
 * line, whose response arrives by signal instead of as the return value. The connections are never
 * opened; they serve only as owners of responses and emitters of signals. A change to the id
 * mapping or to the signals needs the matching change in these expectations.
 */
#include "BaseResponse.h"
#include "Connection.h"
#include "CreateResponse.h"
#include "PeerCipher.h"
#include "TestPeer.h"

#include "AllInResponse.h"
#include "AssignDealerResponse.h"
#include "BetResponse.h"
#include "BigBlindResponse.h"
#include "CalculatePotResponse.h"
#include "CallResponse.h"
#include "ChatResponse.h"
#include "CheckResponse.h"
#include "ContestResultResponse.h"
#include "ContestStartResponse.h"
#include "DispatchCardResponse.h"
#include "FoldResponse.h"
#include "ForceShutdownResponse.h"
#include "GetContestInfoResponse.h"
#include "GetContestResponse.h"
#include "GetGameTableResponse.h"
#include "GetGameTableStatusResponse.h"
#include "GetMyContestResponse.h"
#include "JoinContestResponse.h"
#include "JoinGameTablePrerequisiteResponse.h"
#include "JoinGameTableResponse.h"
#include "LoginResponse.h"
#include "PlayerActionInstructionResponse.h"
#include "PlayerAnteResponse.h"
#include "QuitGameTableResponse.h"
#include "RaiseResponse.h"
#include "RenewMoneyResponse.h"
#include "SetWinnerResponse.h"
#include "ShowFinalResponse.h"
#include "SmallBlindResponse.h"
#include "WinMoneyResponse.h"
#include "WithdrawContestResponse.h"

#include <QMetaMethod>
#include <QtTest>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// One spy on every signal of a connection, by name.
struct AllSignals
{
    // Builds the spies from the meta-object, so a newly declared signal is watched without
    // touching this code. Starting at methodOffset leaves out inherited signals such as QObject's
    // destroyed.
    explicit AllSignals(Connection *connection)
    {
        const QMetaObject *meta = connection->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The meta-object lists slots and invokable methods too; a spy can only be attached to
            // a signal.
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            names.push_back(method.name());
            // The string form of QSignalSpy expects what the SIGNAL macro produces, which is the
            // signature with a leading "2", for example "2SignalReconnected(long)".
            spies.emplace_back(new QSignalSpy(connection, ("2" + method.methodSignature()).constData()));
        }
    }

    // The names of the signals emitted so far, once per emission.
    QList<QByteArray> Emitted() const
    {
        // The result is grouped by signal in declaration order, not in order of emission. A signal
        // emitted twice appears twice in a row, so comparing with a one-element list also rules
        // out repeats.
        QList<QByteArray> emitted;
        for (size_t i = 0; i < spies.size(); ++i) {
            for (int n = 0; n < spies[i]->count(); ++n)
                emitted.append(names[i]);
        }
        return emitted;
    }

    // Runs parallel to spies: index i means the same signal in both, so the two must grow
    // together.
    std::vector<QByteArray> names;
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved when
    // the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// Builds a valid JSON envelope of exactly the given length by padding the body. For length 4000
// and id 19 the head takes 47 bytes and the tail 3, which leaves 3950 for the padding. The length
// must be at least head plus tail, 50 in this case.
QByteArray EnvelopeOfLength(int length, int id)
{
    const QByteArray head = "{\"CMD_ID\":" + QByteArray::number(id) + ",\"CMD_STATUS\":1,\"CMD_BODY\":{\"PAD\":\"";
    const QByteArray tail = "\"}}";
    return head + QByteArray(length - head.size() - tail.size(), 'x') + tail;
}

} // namespace

class TestCreateResponse : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with messageTable by the _data suffix, fills the rows first and then
    // runs messageTable once for each row.
    void messageTable_data();
    void messageTable();
    void signalOrder();
    void poolResponseHasItsClass();
};

// Class names come from typeid on both sides because their spelling depends on the compiler. The
// column names and types must match the QFETCH lines in messageTable. The rows form three groups:
// ids with a class of their own, ids that stay a plain BaseResponse but have a signal, and ids
// with neither.
void TestCreateResponse::messageTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("signalName");

    QTest::newRow("1") << 1 << QByteArray(typeid(LoginResponse).name()) << QByteArray("SignalLogin");
    QTest::newRow("2") << 2 << QByteArray(typeid(GetGameTableResponse).name()) << QByteArray("SignalGetGameTableList");
    QTest::newRow("4") << 4 << QByteArray(typeid(JoinGameTableResponse).name()) << QByteArray("SignalJoinGameTable");
    QTest::newRow("5") << 5 << QByteArray(typeid(JoinGameTablePrerequisiteResponse).name()) << QByteArray("SignalGetJoinGamePrerequisite");
    QTest::newRow("7") << 7 << QByteArray(typeid(PlayerActionInstructionResponse).name()) << QByteArray("SignalGamePlayerAction");
    QTest::newRow("8") << 8 << QByteArray(typeid(AssignDealerResponse).name()) << QByteArray("SignalGameAssignDealer");
    QTest::newRow("9") << 9 << QByteArray(typeid(SmallBlindResponse).name()) << QByteArray("SignalGameSmallBlind");
    QTest::newRow("10") << 10 << QByteArray(typeid(BigBlindResponse).name()) << QByteArray("SignalGameBigBlind");
    QTest::newRow("11") << 11 << QByteArray(typeid(DispatchCardResponse).name()) << QByteArray("SignalGameDispatchCards");
    QTest::newRow("12") << 12 << QByteArray(typeid(BetResponse).name()) << QByteArray("SignalGameBet");
    QTest::newRow("13") << 13 << QByteArray(typeid(CallResponse).name()) << QByteArray("SignalGameCall");
    QTest::newRow("14") << 14 << QByteArray(typeid(CheckResponse).name()) << QByteArray("SignalGameCheck");
    QTest::newRow("15") << 15 << QByteArray(typeid(FoldResponse).name()) << QByteArray("SignalGameFold");
    QTest::newRow("16") << 16 << QByteArray(typeid(RaiseResponse).name()) << QByteArray("SignalGameRaise");
    QTest::newRow("17") << 17 << QByteArray(typeid(AllInResponse).name()) << QByteArray("SignalGameAllIn");
    QTest::newRow("18") << 18 << QByteArray(typeid(ShowFinalResponse).name()) << QByteArray("SignalGameShowFinal");
    QTest::newRow("19") << 19 << QByteArray(typeid(SetWinnerResponse).name()) << QByteArray("SignalGameSetWinner");
    QTest::newRow("20") << 20 << QByteArray(typeid(GetGameTableStatusResponse).name()) << QByteArray("SignalGetGameStatusInfo");
    QTest::newRow("21") << 21 << QByteArray(typeid(CalculatePotResponse).name()) << QByteArray("SignalGameCalculatePot");
    QTest::newRow("22") << 22 << QByteArray(typeid(GetContestResponse).name()) << QByteArray("SignalGetContestList");
    QTest::newRow("23") << 23 << QByteArray(typeid(JoinContestResponse).name()) << QByteArray("SignalJoinContest");
    QTest::newRow("24") << 24 << QByteArray(typeid(WithdrawContestResponse).name()) << QByteArray("SignalWithdrawContest");
    QTest::newRow("25") << 25 << QByteArray(typeid(GetContestInfoResponse).name()) << QByteArray("SignalGetContestInfo");
    QTest::newRow("26") << 26 << QByteArray(typeid(WinMoneyResponse).name()) << QByteArray("SignalWinMoney");
    QTest::newRow("28") << 28 << QByteArray(typeid(ContestStartResponse).name()) << QByteArray("SignalContestStart");
    QTest::newRow("29") << 29 << QByteArray(typeid(ChatResponse).name()) << QByteArray("SignalChatMessage");
    QTest::newRow("30") << 30 << QByteArray(typeid(QuitGameTableResponse).name()) << QByteArray("SignalQuitGameTable");
    QTest::newRow("34") << 34 << QByteArray(typeid(PlayerAnteResponse).name()) << QByteArray("SignalPlayerAnte");
    QTest::newRow("35") << 35 << QByteArray(typeid(RenewMoneyResponse).name()) << QByteArray("SignalRenewMoney");
    QTest::newRow("37") << 37 << QByteArray(typeid(ContestResultResponse).name()) << QByteArray("SignalContestResult");
    QTest::newRow("38") << 38 << QByteArray(typeid(GetMyContestResponse).name()) << QByteArray("SignalGetMyContest");
    QTest::newRow("100") << 100 << QByteArray(typeid(ForceShutdownResponse).name()) << QByteArray("SignalForceShutDown");
    // From here the response stays a BaseResponse, yet a signal is still emitted. A receiver that
    // wants a typed view builds it from the response, as tst_conversation.cpp does for 47 with
    // GetGameTableIncResponse.
    QTest::newRow("32") << 32 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetPlayersInTable");
    QTest::newRow("33") << 33 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalResetTable");
    QTest::newRow("36") << 36 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalRefreshMoney");
    QTest::newRow("42") << 42 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalJoinContestPrerequisite");
    QTest::newRow("43") << 43 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalRefreshPlayerInfo");
    QTest::newRow("45") << 45 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalMandatoryBlind");
    QTest::newRow("47") << 47 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetGameTableListInc");
    QTest::newRow("48") << 48 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetContestListInc");
    QTest::newRow("49") << 49 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBreakingTime");
    QTest::newRow("50") << 50 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalAddBlind");
    QTest::newRow("80") << 80 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetAllocatedServer");
    QTest::newRow("81") << 81 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalLobbyNotification");
    QTest::newRow("82") << 82 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalPlayerBackToGame");
    QTest::newRow("83") << 83 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalPlayerTempAway");
    QTest::newRow("84") << 84 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetExtraThinkTime");
    QTest::newRow("1000") << 1000 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalJoinBackgammonGameTable");
    QTest::newRow("1002") << 1002 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalGetBackgammonGameTableStatus");
    QTest::newRow("1003") << 1003 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBackgammonGameStart");
    QTest::newRow("1004") << 1004 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBackgammonMovePiece");
    QTest::newRow("1005") << 1005 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBackgammonNewRound");
    QTest::newRow("1006") << 1006 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBackgammonRollDice");
    QTest::newRow("1008") << 1008 << QByteArray(typeid(BaseResponse).name()) << QByteArray("SignalBackgammonWinGame");
    // An empty signal name means that dispatching must emit nothing. These ids are gaps or
    // neighbours of the handled ones, such as 3 between 2 and 4, or 999 and 1001 around 1000, plus
    // 0 and -1. They must still give a BaseResponse and not null.
    QTest::newRow("0") << 0 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("3") << 3 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("6") << 6 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("27") << 27 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("31") << 31 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("39") << 39 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("40") << 40 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("41") << 41 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("44") << 44 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("46") << 46 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("101") << 101 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("999") << 999 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("1001") << 1001 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("1007") << 1007 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("1009") << 1009 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
    QTest::newRow("-1") << -1 << QByteArray(typeid(BaseResponse).name()) << QByteArray();
}

void TestCreateResponse::messageTable()
{
    QFETCH(int, id);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, signalName);

    // Open is not called, so the address and port are not contacted.
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection("127.0.0.1", 9);
    // One body serves all rows: CONTEST_ID 5 is there to be read back, and the typed classes have
    // to be constructible even when the fields they look for are missing.
    const QString line = QString::fromUtf8(TestPeer::plainLine(id, {{"CONTEST_ID", 5}}, 1));

    // Without an owner and with one: the same class.
    const boost::shared_ptr<BaseResponse> response = CreateResponse(line, boost::shared_ptr<Connection>());
    const boost::shared_ptr<BaseResponse> owned = CreateResponse(line, connection);
    // Has to come before the typeid checks, which dereference both pointers.
    QVERIFY(response && owned);
    // Applied to the dereferenced object, typeid gives its dynamic class; applied to the pointer
    // it would name the shared_ptr type for every row.
    QCOMPARE(QByteArray(typeid(*response).name()), className);
    QCOMPARE(QByteArray(typeid(*owned).name()), className);
    QCOMPARE(response->GetCommandId(), id);
    QCOMPARE(response->GetBody().toMap().value("CONTEST_ID").toInt(), 5);
    // A short plain line is parsed inside the call, and true is the mark of that. The pool test
    // below expects false for a response that came from the pool.
    QVERIFY(response->CanBlockPipeline());

    // What the response keeps depends on its class. With the same owner passed in, a typed
    // response ends up with neither raw text nor connection, while a plain BaseResponse retains
    // both.
    const bool typed = className != typeid(BaseResponse).name();
    if (typed) {
        QVERIFY(owned->GetText().isEmpty());
        QVERIFY(!owned->GetConnection());
    } else {
        QCOMPARE(owned->GetText(), line);
        QCOMPARE(owned->GetConnection(), connection);
    }

    // Attached after CreateResponse and before the dispatch, so the counts cover what
    // DispatchResponse emits.
    AllSignals signalSpies(connection.get());
    connection->DispatchResponse(owned);
    const QList<QByteArray> emitted = signalSpies.Emitted();
    if (signalName.isEmpty()) {
        // The joined names go into the failure message, so an unexpected signal is named there.
        QVERIFY2(emitted.isEmpty(), emitted.join(' ').constData());
    } else {
        // Compares the whole list, so the expected signal must come exactly once and no other may
        // accompany it. It also ensures that the loop below finds its match.
        QCOMPARE(emitted, QList<QByteArray>{signalName});
        for (size_t i = 0; i < signalSpies.names.size(); ++i) {
            // Reads the first argument of the first emission. Comparing shared pointers demands
            // the same object that was dispatched, not an equal copy.
            if (signalSpies.names[i] == signalName)
                QCOMPARE(signalSpies.spies[i]->at(0).at(0).value<boost::shared_ptr<BaseResponse>>(), owned);
        }
    }
}

// Adding, removing, renaming or moving a signal in Connection makes this fail until the list is
// brought into line.
void TestCreateResponse::signalOrder()
{
    // Receivers may rely on the signal indices: the declaration order is fixed.
    const QList<QByteArray> expected{
        "SignalGetGameStatusInfo", "SignalLogin", "SignalGetGameTableList", "SignalGetJoinGamePrerequisite",
        "SignalJoinGameTable", "SignalGameAssignDealer", "SignalGamePlayerAction", "SignalGameSmallBlind",
        "SignalGameBigBlind", "SignalGameDispatchCards", "SignalGameCall", "SignalGameCheck", "SignalGameFold",
        "SignalGameAllIn", "SignalGameShowFinal", "SignalGameSetWinner", "SignalGameCalculatePot", "SignalGameBet",
        "SignalGameRaise", "SignalGetContestList", "SignalGetGameTableListInc", "SignalGetContestListInc",
        "SignalGetExtraThinkTime", "SignalGetContestInfo", "SignalContestStart", "SignalChatMessage",
        "SignalJoinContest", "SignalJoinContestPrerequisite", "SignalWithdrawContest", "SignalWinMoney",
        "SignalQuitGameTable", "SignalGetPlayersInTable", "SignalResetTable", "SignalPlayerAnte", "SignalRenewMoney",
        "SignalRefreshMoney", "SignalGetMyContest", "SignalContestResult", "SignalDisconnected", "SignalReconnected",
        "SignalReconnectedFail", "SignalConnected", "SignalRefreshPlayerInfo", "SignalForceShutDown",
        "SignalMandatoryBlind", "SignalJoinBackgammonGameTable", "SignalGetBackgammonGameTableStatus",
        "SignalBackgammonGameStart", "SignalBackgammonMovePiece", "SignalBackgammonNewRound",
        "SignalBackgammonRollDice", "SignalBackgammonWinGame", "SignalGetAllocatedServer", "SignalBreakingTime",
        "SignalAddBlind", "SignalLobbyNotification", "SignalPlayerTempAway", "SignalPlayerBackToGame",
        "SignalConnectionLost"};
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection("127.0.0.1", 9);
    // Nothing is emitted in this test; AllSignals is used just for the names it collects in
    // declaration order.
    AllSignals all(connection.get());
    QCOMPARE(QList<QByteArray>(all.names.begin(), all.names.end()), expected);
    const QMetaObject *meta = connection->metaObject();
    // The list above compares names alone, so the parameter is checked separately. If no signal
    // has exactly this signature, indexOfSignal returns -1, method(-1) is an invalid method with
    // no parameters, and the comparison fails.
    QCOMPARE(meta->method(meta->indexOfSignal("SignalReconnected(long)")).parameterCount(), 1);
}

void TestCreateResponse::poolResponseHasItsClass()
{
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection("127.0.0.1", 9);
    // Id 19 belongs to SetWinnerResponse in the message table, hence this signal. The spy must
    // exist before CreateResponse is called, because that call is what leads to the emission.
    QSignalSpy spy(connection.get(), &Connection::SignalGameSetWinner);
    const QString line = QString::fromUtf8(PeerCipher::CompressedLine(EnvelopeOfLength(4000, 19)));
    // With an owner, null is the normal result for this line: it says that the response will come
    // later through the connection's signal, so a caller must not take it for a failure.
    QVERIFY(!CreateResponse(line, connection));
    // Waiting runs the event loop of this thread, and the test does not call DispatchResponse
    // itself.
    QVERIFY(spy.wait(5000));
    const auto response = spy.at(0).at(0).value<boost::shared_ptr<BaseResponse>>();
    // The dynamic cast gives null if the object has another class, so this tests the real type,
    // which a static cast would not.
    QVERIFY(boost::dynamic_pointer_cast<SetWinnerResponse>(response));
    QVERIFY(!response->CanBlockPipeline());
    QVERIFY(response->GetText().isEmpty());

    // Without an owner the same line is parsed here.
    const boost::shared_ptr<BaseResponse> here = CreateResponse(line, boost::shared_ptr<Connection>());
    // There is no connection to deliver through, so the response has to be the return value, with
    // the same class as from the pool.
    QVERIFY(boost::dynamic_pointer_cast<SetWinnerResponse>(here));
    // The flag depends on where the parsing ran and not on the message: the same line gave false
    // above and gives true here.
    QVERIFY(here->CanBlockPipeline());
}

// An application object without a GUI is enough, but one is needed: the wait in the pool test
// depends on its event handling.
QTEST_GUILESS_MAIN(TestCreateResponse)
#include "tst_createresponse.moc"
