#ifndef STANDINWEBHOST_H
#define STANDINWEBHOST_H

#include "StandinWorld.h"
#include "TestWebServer.h"

#include <QHash>
#include <QObject>

class StandinRecord;

// The stand-in's web host: the updater's version list and update files (the
// files of one folder, fingerprinted when the folder is given), the login
// notice, the registration page, the lobby's panels and page windows, the
// mail box with its count, the stock avatars and the avatar upload, whose
// picture is the player's avatar from then on, until the stand-in ends.
class StandinWebHost : public QObject
{
    Q_OBJECT
public:
    StandinWebHost(StandinWorld &world, StandinRecord &record, QObject *parent = nullptr);

    bool Listen(quint16 port = 0);
    quint16 Port() const { return m_port; }
    QString BaseUrl() const;
    void SetRunning(bool running);

    // Serves the files below folder as the update; the version list names
    // each with its MD5 digest. Without a folder the list is empty.
    void ServeUpdates(const QString &folder);
    QHash<QString, QString> VersionList() const { return m_versions; }

    TestWebServer &Server() { return m_server; }

    static QString VersionListPath() { return QStringLiteral("/softwares/poker/poker.jpg"); }
    static QString UpdatePrefix() { return QStringLiteral("/softwares/poker/updates/"); }
    static QString MailBoxPath() { return QStringLiteral("/gamec/html/hall/menumail.html"); }
    static QString MailReadPath() { return QStringLiteral("/gamec/mail/read.do"); }
    static QString AvatarUploadPath() { return QStringLiteral("/gamec/user/thumbnail.do"); }
    // Where the picture a player uploaded is fetched: by the digest of his
    // "<player id>_<user name>" and his id.
    static QString OwnAvatarPath(qint64 id, const QString &userName);

private:
    void RoutePages();
    // The account whose enciphered "<player id>_<user name>" this is.
    const StandinWorld::Account *AccountOf(const QByteArray &cid) const;
    TestWebServer::Reply MailCount(const TestWebServer::Request &request) const;
    TestWebServer::Reply MailBox(const TestWebServer::Request &request) const;
    TestWebServer::Reply MailRead(const TestWebServer::Request &request);
    TestWebServer::Reply AvatarUpload(const TestWebServer::Request &request);
    TestWebServer::Reply Registration(const TestWebServer::Request &request);

    StandinWorld &m_world;
    StandinRecord &m_record;
    TestWebServer m_server;
    quint16 m_port;
    QHash<QString, QString> m_versions;
};

#endif
