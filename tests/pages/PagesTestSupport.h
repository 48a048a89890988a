#ifndef PAGESTESTSUPPORT_H
#define PAGESTESTSUPPORT_H

#include "AvatarUploader.h"
#include "ConfigStore.h"
#include "Player.h"
#include "SessionData.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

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

const char *const UploadPath = "/gamec/user/thumbnail.do";

// After a delayed upload answer: waits until the web host has sent it (sent
// spies on its replySent), then until an upload started after it has come
// back, so that the late answer has reached whoever was still listening.
inline bool LateUploadAnswerCameAndWent(TestWebServer &web, QSignalSpy &sent)
{
    if (!QTest::qWaitFor([&sent] { return !sent.isEmpty(); }, 5000))
        return false;
    web.route(UploadPath, TestWebServer::Reply::json("{\"save\":true}"));
    AvatarUploader probe;
    QSignalSpy finished(&probe, &AvatarUploader::SignalUploadFinished);
    return probe.Start(QImage(8, 8, QImage::Format_RGB32)) && finished.wait(5000);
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
