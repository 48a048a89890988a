#ifndef CONTEST_H
#define CONTEST_H

#include "ContestBet.h"
#include "ContestPlayer.h"
#include "ContestPrepared.h"
#include "ContestPrize.h"
#include "ContestServer.h"
#include "ContestTableInfo.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <boost/shared_ptr.hpp>

class Contest;
typedef boost::shared_ptr<Contest> ContestPtr;
typedef QVector<ContestPtr> ContestList;
typedef boost::shared_ptr<ContestList> ContestListPtr;

// One tournament as the game server describes it, in its list, short or
// detail form; a field that a form does not carry keeps its initial value,
// and a list that no reader filled is absent (null), which every user takes
// for a list without rows. Always held through a shared pointer.
class Contest : public QObject
{
    Q_OBJECT

public:
    Contest();

    // tr("texas holdem") for game type 1, else tr("omaha holdem").
    QString GetGameTypeName() const;
    // tr("limited") for 1, tr("unlimited") for 2, else tr("pot limited").
    QString GetGameLimitName() const;
    // 9, 6 or 2 seats for the seat codes 1, 2 and 3; else 0.
    int GetSeatsPerTable() const;

    int GetContestId() const;
    void SetContestId(int value);
    QString GetContestType() const;
    void SetContestType(const QString &value);
    QString GetStartTime() const;
    void SetStartTime(const QString &value);
    QString GetContestStatus() const;
    void SetContestStatus(const QString &value);
    int GetJoinedStatus() const;
    void SetJoinedStatus(int value);
    QString GetPrize() const;
    void SetPrize(const QString &value);
    QString GetRegisterFee() const;
    void SetRegisterFee(const QString &value);
    int GetCapacity() const;
    void SetCapacity(int value);
    int GetMinCapacity() const;
    void SetMinCapacity(int value);
    int GetGameCapacity() const;
    void SetGameCapacity(int value);
    int GetRegisterCount() const;
    void SetRegisterCount(int value);
    int GetGameType() const;
    void SetGameType(int value);
    int GetGameLimit() const;
    void SetGameLimit(int value);
    QString GetContestTitle() const;
    void SetContestTitle(const QString &value);
    QString GetContestDetail() const;
    void SetContestDetail(const QString &value);
    QString GetContestName() const;
    void SetContestName(const QString &value);
    QString GetJoinPrerequisite() const;
    void SetJoinPrerequisite(const QString &value);
    int GetPlayerAction() const;
    void SetPlayerAction(int value);
    int GetInitialChip() const;
    void SetInitialChip(int value);
    QString GetImageInLobby() const;
    void SetImageInLobby(const QString &value);
    QString GetImageInTable() const;
    void SetImageInTable(const QString &value);
    QString GetImageInContest() const;
    void SetImageInContest(const QString &value);
    QString GetIp() const;
    void SetIp(const QString &value);
    int GetPort() const;
    void SetPort(int value);
    bool HasPrize() const;
    void SetHasPrize(bool value);
    bool HasSubContest() const;
    void SetHasSubContest(bool value);
    QString GetHost() const;
    void SetHost(const QString &value);
    int GetHostPort() const;
    void SetHostPort(int value);
    qint64 GetTotalPrizeNum() const;
    void SetTotalPrizeNum(qint64 value);
    QString GetTotalPrize() const;
    void SetTotalPrize(const QString &value);
    ContestPlayerListPtr GetRegisters() const;
    void SetRegisters(const ContestPlayerListPtr &value);
    ContestTableInfoListPtr GetTables() const;
    void SetTables(const ContestTableInfoListPtr &value);
    ContestBetListPtr GetBetList() const;
    void SetBetList(const ContestBetListPtr &value);
    ContestPrizeListPtr GetPrizeList() const;
    void SetPrizeList(const ContestPrizeListPtr &value);
    ContestListPtr GetSatelliteList() const;
    void SetSatelliteList(const ContestListPtr &value);
    ContestServerListPtr GetServerList() const;
    void SetServerList(const ContestServerListPtr &value);
    // Made of this record for its window where it was read; null when none.
    // Setting the registered players or the tables lets go of it.
    boost::shared_ptr<const ContestPrepared> GetPrepared() const;
    void SetPrepared(const boost::shared_ptr<const ContestPrepared> &value);

private:
    int m_contestId;
    QString m_contestType;
    QString m_startTime;
    QString m_contestStatus;
    int m_joinedStatus;
    QString m_prize;
    QString m_registerFee;
    int m_capacity;
    int m_minCapacity;
    int m_gameCapacity;
    int m_registerCount;
    int m_gameType;
    int m_gameLimit;
    QString m_contestTitle;
    QString m_contestDetail;
    QString m_contestName;
    QString m_joinPrerequisite;
    int m_playerAction;
    int m_initialChip;
    QString m_imageInLobby;
    QString m_imageInTable;
    QString m_imageInContest;
    QString m_ip;
    int m_port;
    bool m_hasPrize;
    bool m_hasSubContest;
    QString m_host;
    int m_hostPort;
    qint64 m_totalPrizeNum;
    QString m_totalPrize;
    ContestPlayerListPtr m_registers;
    ContestTableInfoListPtr m_tables;
    ContestBetListPtr m_betList;
    ContestPrizeListPtr m_prizeList;
    ContestListPtr m_satelliteList;
    ContestServerListPtr m_serverList;
    boost::shared_ptr<const ContestPrepared> m_prepared;
};

#endif
