#include "LogSafeUrl.h"

#include <QRegularExpression>

QString LogSafeUrl(const QString &url)
{
    // Case-insensitive and wherever an item starts (after "?", "&" or ";"),
    // up to the next item or fragment.
    static const QRegularExpression cid(QStringLiteral("([?&;]cid=)[^&;#]*"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString safe = url;
    safe.replace(cid, QStringLiteral("\\1***"));
    return safe;
}

QString LogSafeUrl(const QUrl &url)
{
    return LogSafeUrl(url.toString());
}
