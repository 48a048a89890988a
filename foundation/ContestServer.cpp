/*
 * Turns texts of address and port into server entries: FromTexts runs FromText on each text and
 * collects, in order, the entries that could be split.
 */
#include "ContestServer.h"

ContestServer::ContestServer()
    : m_port(0)
{
}

QString ContestServer::GetIp() const { return m_ip; }
void ContestServer::SetIp(const QString &value) { m_ip = value; }
int ContestServer::GetPort() const { return m_port; }
void ContestServer::SetPort(int value) { m_port = value; }

bool ContestServer::FromText(const QString &text, ContestServer &server)
{
    // Empty parts are kept so that the fields do not shift: ":7000" gives an empty address and
    // port 7000, where dropping them would leave a single field.
    const QStringList fields = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (fields.size() < 2)
        return false;
    bool ok = false;
    const int port = fields.at(1).toInt(&ok, 10);
    server.SetIp(fields.at(0));
    server.SetPort(ok ? port : 0);
    return true;
}

boost::shared_ptr<QList<ContestServer> > ContestServer::FromTexts(const QStringList &texts)
{
    // The result is never null; when no text can be split it is an empty list.
    boost::shared_ptr<QList<ContestServer> > servers(new QList<ContestServer>);
    for (const QString &text : texts) {
        ContestServer server;
        if (FromText(text, server))
            servers->append(server);
    }
    return servers;
}
