/*
 * Appends events to a log file, stamped with the time since Open, and masks credentials for
 * callers. Write does no masking itself, so a body or address has to pass through the static
 * helpers first.
 */
#include "StandinRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

bool StandinRecord::Open(const QString &path)
{
    m_clock.start();
    if (path.isEmpty())
        return true;
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void StandinRecord::Write(const QString &kind, QVariantMap fields)
{
    // This also covers an empty path, where Open succeeds with the file still closed.
    if (!m_file.isOpen())
        return;
    fields.insert(QStringLiteral("ms"), m_clock.elapsed());
    fields.insert(QStringLiteral("kind"), kind);
    m_file.write(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact));
    m_file.write("\n");
    m_file.flush();
}

QVariantMap StandinRecord::Redacted(QVariantMap body)
{
    if (body.contains(QStringLiteral("PASSWORD")))
        body.insert(QStringLiteral("PASSWORD"), QStringLiteral("***"));
    return body;
}

QString StandinRecord::RedactedTarget(const QByteArray &target)
{
    // The captured prefix is put back, so "/a?cid=12&x=1" becomes "/a?cid=***&x=1".
    static const QRegularExpression cid(QStringLiteral("([?&]cid=)[^&]*"));
    QString text = QString::fromUtf8(target);
    return text.replace(cid, QStringLiteral("\\1***"));
}
