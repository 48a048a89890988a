#include "StringMd5.h"

#include <QCryptographicHash>

QString StringMd5(const QString &text)
{
    // QString::toLatin1 already turns every character outside Latin-1 into "?".
    const QByteArray digest = QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}
