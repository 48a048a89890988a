/*
 * Turns the body of a tournament list message into Contest records and files the list in the
 * session cache of its kind. ReadAhead can parse the rows early and keep them, together with the
 * window data the preparer makes from them, under the message's map. GetContestList later takes
 * that kept result, or reads the rows itself when there is none for the current map. Only
 * GetContestList touches the session cache, so ReadAhead can run on another thread.
 */
#include "GetContestResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"
#include "SessionData.h"

GetContestResponse::GetContestResponse()
{
}

bool GetContestResponse::IsSngList(const QVariant &body)
{
    // A zero body carries no list type, so it counts as not sit-and-go.
    if (BodyReader::IsZeroBody(body))
        return false;
    return BodyReader(body).Bool(ProtocolKeys::CONTEST_LIST_TYPE);
}

bool GetContestResponse::IsSngList() const
{
    return IsSngList(GetBody());
}

ContestPtr GetContestResponse::ReadListEntry(const QVariant &entry)
{
    const BodyReader row(entry);
    ContestPtr contest(new Contest);
    contest->SetImageInLobby(row.Text(ProtocolKeys::CONTEST_IMAGE_IN_LOBBY));
    contest->SetImageInTable(row.Text(ProtocolKeys::CONTEST_IMAGE_IN_TABLE));
    contest->SetImageInContest(row.Text(ProtocolKeys::CONTEST_IMAGE_IN_CONTEST));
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
    contest->SetMinCapacity(row.Int(ProtocolKeys::CONTEST_MIN_CAPACITY));
    contest->SetRegisterCount(row.Int(ProtocolKeys::CONTEST_REGISTER_COUNT));
    contest->SetHasPrize(row.Bool(ProtocolKeys::CONTEST_HAS_PRIZE));
    contest->SetHasSubContest(row.Bool(ProtocolKeys::CONTEST_HAS_SUBCONTEST));
    contest->SetTotalPrizeNum(row.Int64(ProtocolKeys::CONTEST_TOTAL_PRIZE_NUM));
    contest->SetTotalPrize(row.Text(ProtocolKeys::CONTEST_TOTAL_PRIZE));
    // The detour through QVariant turns the list's elements into the strings that FromTexts takes.
    contest->SetServerList(ContestServer::FromTexts(QVariant(row.List(ProtocolKeys::SERVER_LIST)).toStringList()));
    return contest;
}

ContestListPtr GetContestResponse::ReadEntries() const
{
    ContestListPtr list(new ContestList);
    const QVariant body = GetBody();
    if (BodyReader::IsZeroBody(body))
        return list;
    const QVariantList entries = BodyReader(body).List(ProtocolKeys::CONTEST_LIST);
    list->reserve(entries.size());
    for (const QVariant &entry : entries)
        list->append(ReadListEntry(entry));
    return list;
}

std::atomic<GetContestResponse::ListMaker> GetContestResponse::s_preparer{nullptr};

void GetContestResponse::SetPreparer(ListMaker maker)
{
    s_preparer.store(maker);
}

void GetContestResponse::ReadAhead()
{
    const ContestListPtr entries = ReadEntries();
    // Loaded once, so the null check and the call use the same pointer even if SetPreparer runs in
    // between.
    if (const ListMaker maker = s_preparer.load())
        m_preparedAhead.Keep(GetMap(), maker(entries, IsSngList()));
    // Kept after the window data, because GetContestList looks for that data only once it has
    // found this list.
    m_readAhead.Keep(GetMap(), entries);
}

ContestListPtr GetContestResponse::GetContestList() const
{
    // Cleared first, so that GetPrepared does not give an earlier list's window data when this
    // call returns early or reads the rows itself.
    m_prepared.reset();
    const QVariant body = GetBody();
    // Returns before the session is touched: after a zero body the cached lists stay as they were.
    if (BodyReader::IsZeroBody(body))
        return ContestListPtr(new ContestList);
    ContestListPtr list;
    if (m_readAhead.Take(GetMap(), &list))
        m_preparedAhead.Take(GetMap(), &m_prepared);
    else
        list = ReadEntries();
    // The session's cache is the GUI thread's.
    if (IsSngList(body))
        SessionData::Instance().SetSngContestList(list);
    else
        SessionData::Instance().SetContestList(list);
    return list;
}
