#ifndef PAGESTESTSUPPORT_H
#define PAGESTESTSUPPORT_H

#include "ConfigStore.h"
#include "Player.h"
#include "SessionData.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace PagesTest
{
// A player of our own logged in, and the web host pointed at the local server.
inline void LogIn(qint64 playerId, const QString &userName = QStringLiteral("lina"))
{
    PlayerPtr player(new Player);
    player->SetPlayerId(playerId);
    player->SetUserName(userName);
    SessionData::Instance().SetCurrentPlayer(player);
}

inline void UseWebHost(const TestWebServer &web)
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
}

// Everything the program logs while it lives.
class LogCapture
{
public:
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::Handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QString Text() const { return s_lines.join('\n'); }

private:
    static void Handler(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};
}

#endif
