#ifndef GETCONTESTRESPONSE_H
#define GETCONTESTRESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"
#include "ReadAhead.h"

#include <QVariant>
#include <atomic>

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
    // What the list that GetContestList handed over last was given for its
    // window where it was read ahead; null when it was read by GetContestList.
    boost::shared_ptr<const ContestPrepared> GetPrepared() const { return m_prepared; }

    // What a list read ahead is given for its window, made on the same
    // thread; none by default. Set from the GUI thread, read on any.
    typedef boost::shared_ptr<const ContestPrepared> (*ListMaker)(const ContestListPtr &list, bool isSng);
    static void SetPreparer(ListMaker maker);

    // One tournament of a list, in its list form.
    static ContestPtr ReadListEntry(const QVariant &entry);
    static bool IsSngList(const QVariant &body);

private:
    ContestListPtr ReadEntries() const;

    ::ReadAhead<ContestListPtr> m_readAhead;
    ::ReadAhead<boost::shared_ptr<const ContestPrepared>> m_preparedAhead;
    mutable boost::shared_ptr<const ContestPrepared> m_prepared;
    static std::atomic<ListMaker> s_preparer;
};

#endif
