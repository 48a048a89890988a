/*
 * Turns the joined-contest rows into sparsely filled Contest records, in the order received, and
 * leaves the session alone. A zero body gives an empty list, not a null one.
 */
#include "GetMyContestResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

GetMyContestResponse::GetMyContestResponse()
{
}

ContestListPtr GetMyContestResponse::GetJoinedContests() const
{
    ContestListPtr list(new ContestList);
    const QVariant body = GetBody();
    if (BodyReader::IsZeroBody(body))
        return list;
    const QVariantList entries = BodyReader(body).List(ProtocolKeys::JOINED_CONTEST);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        ContestPtr contest(new Contest);
        contest->SetContestId(row.Int(ProtocolKeys::CONTEST_ID));
        contest->SetHost(row.Text(ProtocolKeys::HOST));
        contest->SetHostPort(row.Int(ProtocolKeys::PORT));
        // Read as a number here, whereas the tournament list reads the same CONTEST_STATUS key as
        // text.
        contest->SetJoinedStatus(row.Int(ProtocolKeys::CONTEST_STATUS));
        list->append(contest);
    }
    return list;
}
