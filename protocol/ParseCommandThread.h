#ifndef PARSECOMMANDTHREAD_H
#define PARSECOMMANDTHREAD_H

#include <QRunnable>
#include <QString>
#include <boost/weak_ptr.hpp>

class Connection;

// Parses one large line, compressed or plain, on the global thread pool (which deletes
// the task after running it) and hands the typed response to the GUI thread,
// where it is emitted by the connection that read the line, if that still
// exists. The task holds the connection only weakly: a connection is never
// kept alive, nor destroyed, by a pool thread. A malformed line is logged and
// dropped; nothing is thrown out of run().
class ParseCommandThread : public QRunnable
{
public:
    ParseCommandThread(const QString &text, const boost::weak_ptr<Connection> &owner);

    void run() override;

private:
    QString m_text;
    boost::weak_ptr<Connection> m_owner;
};

#endif
