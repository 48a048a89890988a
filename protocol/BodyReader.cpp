/*
 * Converts the members of a message body to C++ types, falling back to a default instead of
 * failing. Most readers look a key up in m_map and let QVariant convert it, so an absent key gives
 * an invalid variant and thus the default. Number, Code and Cards add rules of their own where
 * that conversion is not enough.
 */
#include "BodyReader.h"

#include "FunctionTrace.h"
#include "ProtocolKeys.h"

#include <QDebug>

#include <cmath>
#include <limits>

bool BodyReader::HasValue(const QString &key) const
{
    QVariantMap::const_iterator it = m_map.constFind(key);
    return it != m_map.constEnd() && !it.value().isNull();
}

int BodyReader::Int(const QString &key) const
{
    return m_map.value(key).toInt();
}

qint64 BodyReader::Int64(const QString &key) const
{
    return m_map.value(key).toLongLong();
}

qint64 BodyReader::Number(const QString &key) const
{
    // QVariant's own conversion of a double to an integer rounds to nearest, so 2.9 would give 3;
    // TruncateNumber gives 2.
    return TruncateNumber(m_map.value(key));
}

QString BodyReader::Text(const QString &key) const
{
    return m_map.value(key).toString();
}

bool BodyReader::Bool(const QString &key) const
{
    return m_map.value(key).toBool();
}

QVariantList BodyReader::List(const QString &key) const
{
    return m_map.value(key).toList();
}

QVariantMap BodyReader::Object(const QString &key) const
{
    return m_map.value(key).toMap();
}

qint64 BodyReader::TruncateNumber(const QVariant &value)
{
    switch (static_cast<int>(value.type()))
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        // Whole numbers are taken as they are, so that 64-bit values keep
        // every digit instead of passing through a double.
        return value.toLongLong();
    default:
        break;
    }
    // Doubles and numeric text arrive here. Text that is not a number, NaN and infinity all give
    // 0.
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    const double t = std::trunc(d);
    // As a double this constant is 2^63, one more than the largest qint64. Casting such a value
    // would be undefined, so it is clamped first.
    if (t >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (t <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(t);
}

bool BodyReader::IsZeroBody(const QVariant &body)
{
    // A missing or null body is not a zero body.
    if (!body.isValid() || body.isNull())
        return false;
    switch (static_cast<int>(body.type()))
    {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        // Containers are ruled out before the comparison, so an empty list or object is not taken
        // for 0.
        return false;
    default:
        return body == QVariant(0);
    }
}

// With missing set to -1, an absent, null or non-numeric member gives -1 while a sent 0 gives 0;
// Int would give 0 for all of them.
int BodyReader::Code(const QString &key, int missing) const
{
    QVariantMap::const_iterator it = m_map.constFind(key);
    if (it == m_map.constEnd() || it.value().isNull())
        return missing;
    bool ok = false;
    const int code = it.value().toInt(&ok);
    return ok ? code : missing;
}

CardListPtr BodyReader::Cards(const QString &key) const
{
    CardListPtr cards(new CardList);
    const QVariantList entries = List(key);
    for (const QVariant &entry : entries)
    {
        // An entry that is not an object still yields a card, with color and number 0, so the list
        // keeps its length.
        const BodyReader card(entry);
        cards->append(CardPtr(new Card(card.Int(ProtocolKeys::CARD_COLOR), card.Int(ProtocolKeys::CARD_NUMBER))));
    }
    return cards;
}

void BodyReader::Log(const QString &text)
{
    qDebug().noquote() << LogTime() + text;
}
