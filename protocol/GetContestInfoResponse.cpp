/*
 * Turns the body into a Contest with its nested lists of registered players, tables, bet levels
 * and satellite tournaments. Read does the work. ReadAhead runs it in advance, adds the result of
 * an installed preparer and keeps the contest; GetContest then takes the kept one or reads afresh.
 * The preparer is shared by all responses through an atomic static pointer, so it can be replaced
 * while another thread loads it.
 */
#include "GetContestInfoResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

namespace {

// Fills one satellite entry. Unlike the main contest in Read, it gets a status, an address and a
// server list, but no player, table or bet lists.
ContestPtr ReadSatellite(const QVariant &entry)
{
    const BodyReader row(entry);
    ContestPtr contest(new Contest);
    contest->SetContestId(row.Int(ProtocolKeys::CONTEST_ID));
    contest->SetContestName(row.Text(ProtocolKeys::CONTEST_NAME));
    contest->SetContestType(row.Text(ProtocolKeys::CONTEST_TYPE));
    contest->SetCapacity(row.Int(ProtocolKeys::CONTEST_CAPACITY));
    contest->SetGameCapacity(row.Int(ProtocolKeys::GAME_CAPACITY));
    contest->SetStartTime(row.Text(ProtocolKeys::CONTEST_START_TIME));
    contest->SetGameType(row.Int(ProtocolKeys::GAME_TYPE));
    contest->SetGameLimit(row.Int(ProtocolKeys::GAME_LIMIT));
    contest->SetRegisterFee(row.Text(ProtocolKeys::CONTEST_REGISTER_FEE));
    contest->SetContestStatus(row.Text(ProtocolKeys::CONTEST_STATUS));
    contest->SetRegisterCount(row.Int(ProtocolKeys::CONTEST_REGISTER_COUNT));
    contest->SetIp(row.Text(ProtocolKeys::IP));
    contest->SetPort(row.Int(ProtocolKeys::IP_PORT));
    // Wrapping the list in a QVariant lets Qt convert its elements to strings in one step.
    contest->SetServerList(ContestServer::FromTexts(QVariant(row.List(ProtocolKeys::SERVER_LIST)).toStringList()));
    return contest;
}

} // namespace

GetContestInfoResponse::GetContestInfoResponse()
{
}

// Null until SetPreparer stores a function; until then ReadAhead keeps contests without prepared
// data.
std::atomic<ContestPrepared::Maker> GetContestInfoResponse::s_preparer{nullptr};

void GetContestInfoResponse::SetPreparer(ContestPrepared::Maker maker)
{
    s_preparer.store(maker);
}

void GetContestInfoResponse::ReadAhead()
{
    const ContestPtr contest = Read();
    // The pointer is loaded once into a local, so the function tested is also the one called, even
    // if SetPreparer runs in between.
    if (const ContestPrepared::Maker maker = s_preparer.load())
        contest->SetPrepared(maker(*contest));
    // The map goes in with the contest, and GetContest hands over its own map when it asks for the
    // contest back.
    m_readAhead.Keep(GetMap(), contest);
}

ContestPtr GetContestInfoResponse::GetContest() const
{
    ContestPtr ready;
    // When Take yields nothing, the body is read here on the spot, without the preparer's data.
    return m_readAhead.Take(GetMap(), &ready) ? ready : Read();
}

ContestPtr GetContestInfoResponse::Read() const
{
    ContestPtr contest(new Contest);
    const QVariant value = GetBody();
    // A zero body gives a contest with nothing filled in, not a null pointer, and none of the
    // lists below is set on it.
    if (BodyReader::IsZeroBody(value))
        return contest;

    const BodyReader body(value);
    contest->SetContestId(static_cast<int>(body.Int64(ProtocolKeys::CONTEST_ID)));
    contest->SetContestName(body.Text(ProtocolKeys::CONTEST_NAME));
    contest->SetCapacity(body.Int(ProtocolKeys::CONTEST_CAPACITY));
    contest->SetMinCapacity(body.Int(ProtocolKeys::CONTEST_MIN_CAPACITY));
    contest->SetGameCapacity(body.Int(ProtocolKeys::GAME_CAPACITY));
    contest->SetJoinPrerequisite(body.Text(ProtocolKeys::JOIN_CONTEST_PREREQUISITE));
    contest->SetContestTitle(body.Text(ProtocolKeys::CONTEST_TITLE));
    contest->SetContestDetail(body.Text(ProtocolKeys::CONTEST_DETAIL));
    contest->SetPlayerAction(body.Int(ProtocolKeys::CONTEST_PLAYER_ACTION));
    contest->SetInitialChip(body.Int(ProtocolKeys::CONTEST_INITIAL_CHIP));
    contest->SetPrize(body.Text(ProtocolKeys::CONTEST_PRIZE));

    // Ids, ranks and chip amounts are kept whole: they are 64-bit values
    // throughout the protocol.
    ContestPlayerListPtr registers(new ContestPlayerList);
    for (const QVariant &entry : body.List(ProtocolKeys::CONTEST_REGISTERS))
    {
        const BodyReader row(entry);
        ContestPlayer player;
        player.SetPlayerId(row.Int64(ProtocolKeys::PLAYER_ID));
        player.SetUserName(row.Text(ProtocolKeys::USERNAME));
        player.SetUserNick(row.Text(ProtocolKeys::USERNICK));
        // The chip count stays text here, while the chip figures of the tables below are read as
        // 64-bit numbers.
        player.SetChipCount(row.Text(ProtocolKeys::CHIP_COUNT));
        player.SetRank(row.Int64(ProtocolKeys::RANK));
        registers->append(player);
    }
    contest->SetRegisters(registers);

    ContestTableInfoListPtr tables(new ContestTableInfoList);
    for (const QVariant &entry : body.List(ProtocolKeys::CONTEST_TABLES))
    {
        const BodyReader row(entry);
        ContestTableInfo table;
        table.SetTableId(row.Int(ProtocolKeys::TABLE_ID));
        table.SetPlayerCount(row.Int(ProtocolKeys::PLAYER_COUNT));
        table.SetMaxChipCount(row.Int64(ProtocolKeys::MAX_CHIP_COUNT));
        table.SetMinChipCount(row.Int64(ProtocolKeys::MIN_CHIP_COUNT));
        tables->append(table);
    }
    contest->SetTables(tables);

    ContestBetListPtr bets(new ContestBetList);
    for (const QVariant &entry : body.List(ProtocolKeys::CONTEST_BET_LIST))
    {
        const BodyReader row(entry);
        ContestBet bet;
        bet.SetBetLevel(row.Int(ProtocolKeys::BET_LEVEL));
        bet.SetSmallBlind(row.Int64(ProtocolKeys::SMALL_BLIND_AMOUNT));
        bet.SetBigBlind(row.Int64(ProtocolKeys::BIG_BLIND_AMOUNT));
        bet.SetAnte(row.Int64(ProtocolKeys::ANTE));
        bet.SetBetDuration(row.Int(ProtocolKeys::BET_DURATION));
        bets->append(bet);
    }
    contest->SetBetList(bets);

    // The three lists above are set even when they have no entries; this one is set only when the
    // body holds a value for it.
    if (body.HasValue(ProtocolKeys::CONTEST_SATELLITE_LIST))
    {
        ContestListPtr satellites(new ContestList);
        for (const QVariant &entry : body.List(ProtocolKeys::CONTEST_SATELLITE_LIST))
            satellites->append(ReadSatellite(entry));
        contest->SetSatelliteList(satellites);
    }
    return contest;
}
