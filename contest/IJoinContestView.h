#ifndef IJOINCONTESTVIEW_H
#define IJOINCONTESTVIEW_H

#include "IView.h"

#include <QString>
#include <boost/shared_ptr.hpp>

class Connection;

// The tournament sign-up confirmation, as its presenter and the tournament
// lobby see it.
class IJoinContestView : public IView<IJoinContestView>
{
public:
    // The tournament line, its entry conditions and the server's reason for
    // refusing in advance (empty when it would accept).
    virtual void SetJoinContestPrerequisite(QString title, QString prerequisite, QString registerResult) = 0;
    virtual void SetConnection(boost::shared_ptr<Connection> connection) = 0;
    virtual void SetContestId(int contestId) = 0;

protected:
    ~IJoinContestView() {}
};

#endif
