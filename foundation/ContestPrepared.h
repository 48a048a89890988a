#ifndef CONTESTPREPARED_H
#define CONTESTPREPARED_H

#include <boost/shared_ptr.hpp>

class Contest;

// What a window makes of a tournament's record ahead of showing it, on the
// thread that read the record (a pool thread for a large one), so that the
// GUI thread only applies it. Never changed once made.
class ContestPrepared
{
public:
    virtual ~ContestPrepared() = default;

    // Makes it for a record just read; may run on any thread.
    typedef boost::shared_ptr<const ContestPrepared> (*Maker)(const Contest &record);
};

#endif
