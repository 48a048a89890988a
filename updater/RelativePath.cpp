#include "RelativePath.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

bool RelativePath::IsSafe(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

QByteArray RelativePath::EncodedPath(const QString &name)
{
    QByteArrayList parts;
    for (const QString &part : name.split(QLatin1Char('/')))
        parts << QUrl::toPercentEncoding(part);
    return parts.join('/');
}
