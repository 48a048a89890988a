/*
 * Holds one tournament's data as plain values and shared lists, and turns three numeric codes into
 * display names or a seat count. Display texts go through ServerText::Bounded as they are set, so
 * the getters return the bounded text; numbers, addresses and image texts are stored as given.
 * Lists go in and out as shared pointers, so the record and its callers see the same rows. Setting
 * the registered players or the tables drops the prepared window data, so a reader fills those two
 * lists first and calls SetPrepared after them.
 */
#include "Contest.h"

#include "ServerText.h"

// Numbers and flags need explicit values, since C++ would leave them undefined; texts start empty
// and list pointers null on their own. Without a QObject parent, no parent deletes the record
// behind the back of the shared pointer that holds it.
Contest::Contest()
    : QObject(nullptr),
      m_contestId(0),
      m_joinedStatus(0),
      m_capacity(0),
      m_minCapacity(0),
      m_gameCapacity(0),
      m_registerCount(0),
      m_gameType(0),
      m_gameLimit(0),
      m_playerAction(0),
      m_initialChip(0),
      m_port(0),
      m_hasPrize(false),
      m_hasSubContest(false),
      m_hostPort(0),
      m_totalPrizeNum(0)
{
}

QString Contest::GetGameTypeName() const
{
    // Type 0, which a record has until SetGameType is called, also reads as omaha. The text is
    // looked up at each call, so it follows a translator installed later.
    return m_gameType == 1 ? tr("texas holdem") : tr("omaha holdem");
}

QString Contest::GetGameLimitName() const
{
    // Code 0, the initial value, falls to the default, so this text does not tell an unset limit
    // from pot limited; GetGameLimit gives the raw code.
    switch (m_gameLimit) {
    case 1:
        return tr("limited");
    case 2:
        return tr("unlimited");
    default:
        return tr("pot limited");
    }
}

int Contest::GetSeatsPerTable() const
{
    // The member is a code, not a number of seats: 2 gives 6 seats, while 6 matches no case and
    // gives 0. An unset record gives 0 too, so check the result before dividing by it.
    switch (m_gameCapacity) {
    case 1:
        return 9;
    case 2:
        return 6;
    case 3:
        return 2;
    default:
        return 0;
    }
}

int Contest::GetContestId() const { return m_contestId; }
void Contest::SetContestId(int value) { m_contestId = value; }
QString Contest::GetContestType() const { return m_contestType; }
// The bound depends on the field: PageLength for the prize and detail texts, LineLength for the
// title and the join prerequisite, NameLength for the other bounded texts.
void Contest::SetContestType(const QString &value) { m_contestType = ServerText::Bounded(value, ServerText::NameLength); }
QString Contest::GetStartTime() const { return m_startTime; }
void Contest::SetStartTime(const QString &value) { m_startTime = ServerText::Bounded(value, ServerText::NameLength); }
QString Contest::GetContestStatus() const { return m_contestStatus; }
void Contest::SetContestStatus(const QString &value) { m_contestStatus = ServerText::Bounded(value, ServerText::NameLength); }
int Contest::GetJoinedStatus() const { return m_joinedStatus; }
void Contest::SetJoinedStatus(int value) { m_joinedStatus = value; }
QString Contest::GetPrize() const { return m_prize; }
void Contest::SetPrize(const QString &value) { m_prize = ServerText::Bounded(value, ServerText::PageLength); }
QString Contest::GetRegisterFee() const { return m_registerFee; }
void Contest::SetRegisterFee(const QString &value) { m_registerFee = ServerText::Bounded(value, ServerText::NameLength); }
int Contest::GetCapacity() const { return m_capacity; }
void Contest::SetCapacity(int value) { m_capacity = value; }
int Contest::GetMinCapacity() const { return m_minCapacity; }
void Contest::SetMinCapacity(int value) { m_minCapacity = value; }
int Contest::GetGameCapacity() const { return m_gameCapacity; }
// Takes the code that GetSeatsPerTable decodes: a table of nine is set as 1, and passing 9 would
// make it report 0 seats.
void Contest::SetGameCapacity(int value) { m_gameCapacity = value; }
int Contest::GetRegisterCount() const { return m_registerCount; }
// Independent of the list of registered players: SetRegisters does not update this count, so a
// record can carry a count without any rows.
void Contest::SetRegisterCount(int value) { m_registerCount = value; }
int Contest::GetGameType() const { return m_gameType; }
void Contest::SetGameType(int value) { m_gameType = value; }
int Contest::GetGameLimit() const { return m_gameLimit; }
void Contest::SetGameLimit(int value) { m_gameLimit = value; }
QString Contest::GetContestTitle() const { return m_contestTitle; }
void Contest::SetContestTitle(const QString &value) { m_contestTitle = ServerText::Bounded(value, ServerText::LineLength); }
QString Contest::GetContestDetail() const { return m_contestDetail; }
void Contest::SetContestDetail(const QString &value) { m_contestDetail = ServerText::Bounded(value, ServerText::PageLength); }
QString Contest::GetContestName() const { return m_contestName; }
void Contest::SetContestName(const QString &value) { m_contestName = ServerText::Bounded(value, ServerText::NameLength); }
QString Contest::GetJoinPrerequisite() const { return m_joinPrerequisite; }
void Contest::SetJoinPrerequisite(const QString &value) { m_joinPrerequisite = ServerText::Bounded(value, ServerText::LineLength); }
int Contest::GetPlayerAction() const { return m_playerAction; }
void Contest::SetPlayerAction(int value) { m_playerAction = value; }
int Contest::GetInitialChip() const { return m_initialChip; }
void Contest::SetInitialChip(int value) { m_initialChip = value; }
QString Contest::GetImageInLobby() const { return m_imageInLobby; }
void Contest::SetImageInLobby(const QString &value) { m_imageInLobby = value; }
QString Contest::GetImageInTable() const { return m_imageInTable; }
void Contest::SetImageInTable(const QString &value) { m_imageInTable = value; }
QString Contest::GetImageInContest() const { return m_imageInContest; }
void Contest::SetImageInContest(const QString &value) { m_imageInContest = value; }
QString Contest::GetIp() const { return m_ip; }
void Contest::SetIp(const QString &value) { m_ip = value; }
int Contest::GetPort() const { return m_port; }
void Contest::SetPort(int value) { m_port = value; }
bool Contest::HasPrize() const { return m_hasPrize; }
// A flag of its own; setting the prize text or the prize list does not change it.
void Contest::SetHasPrize(bool value) { m_hasPrize = value; }
bool Contest::HasSubContest() const { return m_hasSubContest; }
void Contest::SetHasSubContest(bool value) { m_hasSubContest = value; }
QString Contest::GetHost() const { return m_host; }
void Contest::SetHost(const QString &value) { m_host = value; }
int Contest::GetHostPort() const { return m_hostPort; }
void Contest::SetHostPort(int value) { m_hostPort = value; }
qint64 Contest::GetTotalPrizeNum() const { return m_totalPrizeNum; }
// 64 bits wide, as a pool above 2,147,483,647 would not fit an int. The text set by SetTotalPrize
// is separate and is not derived from this number.
void Contest::SetTotalPrizeNum(qint64 value) { m_totalPrizeNum = value; }
QString Contest::GetTotalPrize() const { return m_totalPrize; }
void Contest::SetTotalPrize(const QString &value) { m_totalPrize = ServerText::Bounded(value, ServerText::NameLength); }
// Shares the list instead of copying it, so test for null before use. Rows changed through this
// pointer bypass SetRegisters and leave the prepared data in place.
ContestPlayerListPtr Contest::GetRegisters() const { return m_registers; }
void Contest::SetRegisters(const ContestPlayerListPtr &value)
{
    m_registers = value;
    // Data prepared from the former players would show outdated rows. It goes even when the same
    // list is set again.
    m_prepared.reset();
}
// A caller's copy of the pointer keeps the data alive after the record has let go of it.
boost::shared_ptr<const ContestPrepared> Contest::GetPrepared() const { return m_prepared; }
void Contest::SetPrepared(const boost::shared_ptr<const ContestPrepared> &value) { m_prepared = value; }
ContestTableInfoListPtr Contest::GetTables() const { return m_tables; }
void Contest::SetTables(const ContestTableInfoListPtr &value)
{
    m_tables = value;
    // The same rule as for the players: what was made from the old tables must not stay with the
    // new ones.
    m_prepared.reset();
}
ContestBetListPtr Contest::GetBetList() const { return m_betList; }
// This setter and those for prizes, satellites and servers leave the prepared data alone.
void Contest::SetBetList(const ContestBetListPtr &value) { m_betList = value; }
ContestPrizeListPtr Contest::GetPrizeList() const { return m_prizeList; }
void Contest::SetPrizeList(const ContestPrizeListPtr &value) { m_prizeList = value; }
ContestListPtr Contest::GetSatelliteList() const { return m_satelliteList; }
// Satellites are full records held by shared pointers. A record that reached itself through such
// lists would never be freed, as its reference count could not fall to zero.
void Contest::SetSatelliteList(const ContestListPtr &value) { m_satelliteList = value; }
ContestServerListPtr Contest::GetServerList() const { return m_serverList; }
void Contest::SetServerList(const ContestServerListPtr &value) { m_serverList = value; }
