/*
 * Hands a presenter canned answers and keeps a log of its requests. Each override first appends
 * its own name to one shared list, then most of those with arguments append them to a list of
 * their own, so a test reads the order from the first and the values from the others. Nothing is
 * cleared between calls: a test that wants a fresh start empties the lists itself.
 */
#ifndef RECORDINGLOBBYVIEW_H
#define RECORDINGLOBBYVIEW_H

#include "IGameLobbyView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A lobby view that records what the presenter asks of it. The four tab
// answers are set by the test; ShowForceShutDown runs an optional hook so a
// test can look at the world at that moment.
class RecordingLobbyView : public IGameLobbyView
{
public:
    // The three arguments of one ShowPlayersInTable call stay together, so a test can tell which
    // list came with which ids.
    struct PlayersCall
    {
        long contestId;
        long tableId;
        boost::shared_ptr<QList<PlayerPtr>> players;
    };

    // The operations in the order they were called, by name.
    QStringList calls;

    // With all four false, the presenter is told that no tab is open. Nothing here keeps them
    // exclusive; a test may set two at once.
    bool texasTab = false;
    bool omahaTab = false;
    bool contestTab = false;
    bool sngTab = false;

    // These lists keep the pointers, not copies of the rows, so a table list changed after the
    // call shows its later state here.
    QList<GameTableListPtr> texasLists;
    QList<GameTableListPtr> omahaLists;
    QList<ContestListPtr> contestLists;
    QList<ContestListPtr> sngLists;
    QList<PlayerPtr> playerInfos;
    QList<PlayersCall> playersInTable;
    QStringList lobbyMessages;
    QList<int> mailCounts;
    QList<QPair<GameTablePtr, bool>> contestTables;
    QStringList systemMessages;
    QStringList serverTimes;
    QStringList tableMessages;
    std::function<void()> onForceShutDown;

    // Matches the whole name: "PopulateGameTableView" does not count "PopulateOmahaGameTableView".
    // A misspelt name gives 0, the same as an operation not called.
    int Count(const QString &operation) const { return calls.count(operation); }

    void ShowWindow(bool) override { calls << "ShowWindow"; }
    void InitializePresenter() override { calls << "InitializePresenter"; }
    void PopulateGameTableView(GameTableListPtr tables) override
    {
        calls << "PopulateGameTableView";
        texasLists << tables;
    }
    void PopulateOmahaGameTableView(GameTableListPtr tables) override
    {
        calls << "PopulateOmahaGameTableView";
        omahaLists << tables;
    }
    void PopulateContestsView(ContestListPtr contests) override
    {
        calls << "PopulateContestsView";
        contestLists << contests;
    }
    void PopulateSngContestsView(ContestListPtr contests) override
    {
        calls << "PopulateSngContestsView";
        sngLists << contests;
    }
    void RefreshPlayerInfo(PlayerPtr player) override
    {
        calls << "RefreshPlayerInfo";
        playerInfos << player;
    }
    void ShowPlayersInTable(long contestId, long tableId, boost::shared_ptr<QList<PlayerPtr>> players) override
    {
        calls << "ShowPlayersInTable";
        playersInTable << PlayersCall{contestId, tableId, players};
    }
    // Questions are logged like commands, so a test that compares the whole call list must expect
    // them in it.
    bool IsTexasPokerTabChecked() override { calls << "IsTexasPokerTabChecked"; return texasTab; }
    bool IsOmahaTabChecked() override { calls << "IsOmahaTabChecked"; return omahaTab; }
    bool IsContestTabChecked() override { calls << "IsContestTabChecked"; return contestTab; }
    bool IsSngTabChecked() override { calls << "IsSngTabChecked"; return sngTab; }
    void ShowForceShutDown() override
    {
        calls << "ShowForceShutDown";
        // Calling an empty std::function throws, hence the check. The name is already logged when
        // the hook runs.
        if (onForceShutDown)
            onForceShutDown();
    }
    void ShowLobbyMessage(QString text) override
    {
        calls << "ShowLobbyMessage";
        lobbyMessages << text;
    }
    void SetMailCount(int count) override
    {
        calls << "SetMailCount";
        mailCounts << count;
    }
    void ShowContestResult(QString, int, int) override { calls << "ShowContestResult"; }
    void OpenContestGameTable(GameTablePtr table, bool firstTime) override
    {
        calls << "OpenContestGameTable";
        contestTables << qMakePair(table, firstTime);
    }
    void ShowSystemMessage(QString url) override
    {
        calls << "ShowSystemMessage";
        systemMessages << url;
    }
    void SetServerTime(QString time) override
    {
        calls << "SetServerTime";
        serverTimes << time;
    }
    void BroadcastTableMessage(QString text) override
    {
        calls << "BroadcastTableMessage";
        tableMessages << text;
    }
};

#endif
