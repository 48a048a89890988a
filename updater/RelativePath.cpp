/*
 * Judges and encodes file names by text alone, without touching the disk. IsInside therefore
 * relies on its callers to resolve links first.
 */
#include "RelativePath.h"

#include "UpdateSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

bool RelativePath::IsSafe(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    // Both slashes separate on every platform, so "a\..\b" is refused like "a/../b", while "a..b"
    // passes as an ordinary name.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

QStringList RelativePath::DeploymentFiles()
{
    // The client reads its cipher key and alphabet from this file.
    return {UpdateSettings::FileName(), QStringLiteral("cipher.conf")};
}

bool RelativePath::IsDeploymentFile(const QString &name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Cleaning makes "./VELMOOR.INI" match; "data/Velmoor.ini" does not, as only the top folder
    // counts.
    path = QDir::cleanPath(path);
    for (const QString &file : DeploymentFiles()) {
        if (path.compare(file, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool RelativePath::IsInside(const QString &canonicalPath, const QString &canonicalRoot)
{
    if (canonicalPath.isEmpty() || canonicalRoot.isEmpty())
        return false;
    if (canonicalPath == canonicalRoot)
        return true;
    // The closing slash keeps "/opt/game2" from passing as inside "/opt/game".
    const QString prefix = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

QByteArray RelativePath::EncodedPath(const QString &name)
{
    QByteArrayList parts;
    // "a b/c#1.png" becomes "a%20b/c%231.png"; the slashes themselves stay unencoded.
    for (const QString &part : name.split(QLatin1Char('/')))
        parts << QUrl::toPercentEncoding(part);
    return parts.join('/');
}
