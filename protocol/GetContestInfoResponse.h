#ifndef GETCONTESTINFORESPONSE_H
#define GETCONTESTINFORESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"
#include "ReadAhead.h"

#include <atomic>

// The full description of one tournament for its lobby window.
class GetContestInfoResponse : public BaseResponse
{
public:
    GetContestInfoResponse();

    // The record in its detail form: registered players, tables and blind
    // levels are always lists (empty when the body lacks them); satellites
    // only when the message carries them.
    ContestPtr GetContest() const;

    // Reads the record now, on the thread that parsed the line (a pool
    // thread for a large one): the first GetContest after it, while the
    // message is unchanged, hands over that record instead of reading it.
    void ReadAhead();

    // What the record read ahead is given for its window, made on the same
    // thread; none by default. Set from the GUI thread, read on any.
    static void SetPreparer(ContestPrepared::Maker maker);

private:
    ContestPtr Read() const;

    ::ReadAhead<ContestPtr> m_readAhead;
    static std::atomic<ContestPrepared::Maker> s_preparer;
};

#endif
