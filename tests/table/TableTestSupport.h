#ifndef TABLETESTSUPPORT_H
#define TABLETESTSUPPORT_H

#include "BaseResponse.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "CreateResponse.h"
#include "GameTablePresenter.h"
#include "PingBarrier.h"
#include "Player.h"
#include "RecordingTableView.h"
#include "ResourcePaths.h"
#include "SessionData.h"
#include "TestPeer.h"
#include "TestWebServer.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>
#include <boost/shared_ptr.hpp>
#include <functional>

namespace TableTest
{
const qint64 MY_ID = 4242;
const int TABLE_ID = 5;

inline void ResetSession()
{
    PlayerPtr player(new Player);
    player->SetPlayerId(MY_ID);
    player->SetUserName(QStringLiteral("lina"));
    SessionData::Instance().SetCurrentPlayer(player);
}

// Test mode, the logged-in player, and the web host on the given local server.
inline void SetUpProcess(TestWebServer &web)
{
    QStandardPaths::setTestModeEnabled(true);
    ResetSession();
    web.listen();
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
}

// The same for tests of the real windows, whose card and table pictures come
// from the program's data folder.
inline void SetUpWindowProcess(TestWebServer &web)
{
    SetUpProcess(web);
    qputenv(kResourceDirectoryVariable, qEnvironmentVariable("KARVEMO_PROGRAM_DIR").toLocal8Bit());
}

// Test mode and the real windows' pictures with no web host: pages and
// avatars are asked of a port where nothing listens. The forms' own pictures
// are found from the program's folder, which becomes the current one; false
// when it cannot.
inline bool SetUpOfflineWindowProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    qputenv(kResourceDirectoryVariable, programDir.toLocal8Bit());
    if (!QDir::setCurrent(programDir))
        return false;
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "http://127.0.0.1:9");
    return true;
}

// A server message as the connection hands it to its receivers.
inline boost::shared_ptr<BaseResponse> Message(int id, const QVariantMap &body, int status = 1, bool canBlock = true)
{
    boost::shared_ptr<BaseResponse> plain(new BaseResponse);
    plain->SetMap(QVariantMap{{"CMD_ID", id}, {"CMD_STATUS", status}, {"CMD_TYPE", 1}, {"CMD_BODY", body}});
    boost::shared_ptr<BaseResponse> typed = TypeResponse(plain);
    typed->SetCanBlockPipeline(canBlock);
    return typed;
}

// A server line as the test peer sends it to the client.
inline QByteArray Line(int id, const QVariantMap &body)
{
    return TestPeer::plainLine(id, body);
}

inline QVariantMap CardEntry(int colour, int number)
{
    return QVariantMap{{"CARD_COLOR", colour}, {"CARD_NUMBER", number}};
}

// count cards of one colour, numbered upwards from from.
inline QVariantList CardRun(int colour, int from, int count)
{
    QVariantList cards;
    for (int i = 0; i < count; ++i)
        cards << CardEntry(colour, from + i);
    return cards;
}

inline QVariantMap Seat(int seat, qint64 id, qint64 balance, const QVariantMap &more = QVariantMap())
{
    QVariantMap entry{{"SEAT_NO", seat}, {"PLAYER_ID", id}, {"USERNAME", QString("u%1").arg(id)},
                      {"USERNICK", QString("n%1").arg(id)}, {"BALANCE", balance}, {"PLAYER_IN_GAME", 1}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

inline QVariantMap Snapshot(const QVariantList &seats, const QString &hand = QString(), const QVariantMap &more = QVariantMap())
{
    QVariantMap body{{"TABLE_ID", TABLE_ID}, {"CONTEST_ID", -1}, {"GAME_LIMIT_TYPE", 2},
                     {"PLAYERS_STATUS", seats}, {"HAND", hand}, {"POT_AMOUNT", 0},
                     {"TABLE_SN", "SN1"}, {"HAND_NO", "H1"}, {"GAME_TABLE_BET_LOW", 10},
                     {"GAME_TABLE_BET_HIGH", 20}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

inline boost::shared_ptr<TexasPokerGameTable> MakeTable(quint16 port, int contestId = -1, int category = 1)
{
    boost::shared_ptr<TexasPokerGameTable> table(new TexasPokerGameTable);
    table->SetTableId(TABLE_ID);
    table->SetContestId(contestId);
    table->SetContestTable(contestId != -1);
    table->SetGameCategory(category);
    table->SetGameCapacity(1);
    table->SetGameLimitType(2);
    table->SetTableName(QStringLiteral("Harbour"));
    table->SetIp(QStringLiteral("127.0.0.1"));
    table->SetPort(port);
    table->SetBetLow(10);
    table->SetBetHigh(20);
    return table;
}

// One table with its view, presenter and the test peer as its server, bound
// and connected (its status request received), all timers short.
struct Bench
{
    TestPeer peer;
    boost::shared_ptr<RecordingTableView> view;
    boost::shared_ptr<GameTablePresenter> presenter;
    boost::shared_ptr<TexasPokerGameTable> table;

    typedef std::function<boost::shared_ptr<GameTablePresenter>(const boost::weak_ptr<IGameTableView> &)>
        PresenterFactory;

    bool Start(int contestId = -1) { return StartWith(CreateGameTablePresenter, 1, 2, contestId); }

    // A table of the given game category and limit type, its presenter made
    // by create.
    bool StartWith(const PresenterFactory &create, int category, int limitType, int contestId = -1)
    {
        if (!peer.listen())
            return false;
        view.reset(new RecordingTableView);
        presenter = create(boost::weak_ptr<IGameTableView>(view));
        view->presenter = presenter;
        presenter->SetTimerInterval(GameTablePresenter::HighlightTimer, 20);
        presenter->SetTimerInterval(GameTablePresenter::ShowFinalTimer, 20);
        presenter->SetTimerInterval(GameTablePresenter::ResetTableTimer, 20);
        table = MakeTable(peer.port(), contestId, category);
        table->SetGameLimitType(limitType);
        presenter->SetGameTable(table);
        if (!peer.waitForCommand(20))
            return false;
        // The highlight timer is not wanted by most tests: they call the tick.
        presenter->SetTimerInterval(GameTablePresenter::HighlightTimer, 1000000);
        view->Clear();
        peer.clearReceived();
        return true;
    }

    // Seats from a snapshot with a running hand.
    void Seat(const QVariantList &seats, const QString &hand = QStringLiteral("Preflop"),
              const QVariantMap &more = QVariantMap())
    {
        presenter->OnSignalGetGameStatusInfo(Message(20, Snapshot(seats, hand, more)));
        view->Clear();
    }

    PlayerPtr At(int seat) const { return table->GetPlayerByPosition(seat); }

    // The commands with this id the peer has received, once the given count arrived.
    QList<TestPeer::Command> Sent(int id, int count = 1)
    {
        peer.waitForCommand(id, 2000, count);
        return peer.received(id);
    }
    // The commands with this id sent until now: a ping sent now arrives
    // behind every command sent before it. A ping that never arrives (a
    // dead connection) proves nothing and fails the test.
    QList<TestPeer::Command> SentUntilNow(int id)
    {
        if (!PingBarrier(peer, *presenter->GetConnection()))
            QTest::qFail("the ping sent behind the commands never arrived", __FILE__, __LINE__);
        return peer.received(id);
    }
    // No command with this id sent until now, as the ping behind them shows.
    bool NothingSent(int id)
    {
        const int pings = peer.received(40).size();
        return SentUntilNow(id).isEmpty() && peer.received(40).size() > pings;
    }
};
}

#endif
