#ifndef CONTESTSERVER_H
#define CONTESTSERVER_H

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>
#include <QStringList>

// One game server of a tournament, from a SERVER_LIST text "address:port".
class ContestServer
{
public:
    ContestServer();

    QString GetIp() const;
    void SetIp(const QString &value);
    int GetPort() const;
    void SetPort(int value);

    // Splits text at its colons: the first field is the address, the second
    // the port (0 when it is not a number), further fields are ignored.
    // False, and server untouched, for a text without a colon.
    static bool FromText(const QString &text, ContestServer &server);
    // The servers of the texts in order; texts without a colon are skipped.
    static boost::shared_ptr<QList<ContestServer> > FromTexts(const QStringList &texts);

private:
    QString m_ip;
    int m_port;
};

typedef QList<ContestServer> ContestServerList;
typedef boost::shared_ptr<ContestServerList> ContestServerListPtr;

#endif
