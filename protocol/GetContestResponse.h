#ifndef GETCONTESTRESPONSE_H
#define GETCONTESTRESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"
#include "ReadAhead.h"

#include <QVariant>

// The full list of sit-and-go or scheduled tournaments. Reading it replaces
// the cached list of that kind.
class GetContestResponse : public BaseResponse
{
public:
    GetContestResponse();

    bool IsSngList() const;
    ContestListPtr GetContestList() const;
    // Reads the list's tournaments now, on the thread that parsed the line;
    // the first GetContestList after it takes them instead of reading them.
    void ReadAhead();

    // One tournament of a list, in its list form.
    static ContestPtr ReadListEntry(const QVariant &entry);
    static bool IsSngList(const QVariant &body);

private:
    ContestListPtr ReadEntries() const;

    ::ReadAhead<ContestListPtr> m_readAhead;
};

#endif
