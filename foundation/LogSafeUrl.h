#ifndef LOGSAFEURL_H
#define LOGSAFEURL_H

#include <QString>
#include <QUrl>

// The address as it may be written to the log: the value of every "cid"
// query item (the player's web credential) is replaced by "***".
QString LogSafeUrl(const QString &url);
QString LogSafeUrl(const QUrl &url);

#endif
