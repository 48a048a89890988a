/*
 * Reads the changed tournaments from the body, merges them into the list cached in the session and
 * hands back that cached list. Calling GetContestList therefore changes shared state although it
 * is const, while GetContestIds only reads the body. The kind of list decides which of the two
 * session lists is updated and returned.
 */
#include "GetContestIncResponse.h"

#include "BodyReader.h"
#include "GetContestResponse.h"
#include "ProtocolKeys.h"
#include "SessionData.h"

GetContestIncResponse::GetContestIncResponse()
{
}

GetContestIncResponse::GetContestIncResponse(const BaseResponse &response)
{
    SetMap(response.GetMap());
}

bool GetContestIncResponse::IsSngList() const
{
    return GetContestResponse::IsSngList(GetBody());
}

ContestListPtr GetContestIncResponse::GetContestList() const
{
    const QVariant body = GetBody();
    const bool sng = GetContestResponse::IsSngList(body);
    SessionData &session = SessionData::Instance();
    // A zero body brings no changes, so the cached list is returned as it stands.
    if (!BodyReader::IsZeroBody(body))
    {
        ContestListPtr changes(new ContestList);
        const QVariantList entries = BodyReader(body).List(ProtocolKeys::CONTEST_LIST);
        for (const QVariant &entry : entries)
        {
            const BodyReader row(entry);
            // Only the id, status and registration count are filled in, so these entries are not
            // complete tournaments.
            ContestPtr contest(new Contest);
            contest->SetContestId(row.Int(ProtocolKeys::CONTEST_ID));
            contest->SetContestStatus(row.Text(ProtocolKeys::CONTEST_STATUS));
            contest->SetRegisterCount(row.Int(ProtocolKeys::CONTEST_REGISTER_COUNT));
            changes->append(contest);
        }
        if (sng)
            session.UpdateSngContestList(changes);
        else
            session.UpdateContestList(changes);
    }
    return sng ? session.GetSngContestList() : session.GetContestList();
}

QVector<int> GetContestIncResponse::GetContestIds() const
{
    QVector<int> ids;
    const QVariant body = GetBody();
    if (BodyReader::IsZeroBody(body))
        return ids;
    const QVariantList entries = BodyReader(body).List(ProtocolKeys::CONTEST_LIST);
    ids.reserve(entries.size());
    for (const QVariant &entry : entries)
        ids.append(BodyReader(entry).Int(ProtocolKeys::CONTEST_ID));
    return ids;
}
