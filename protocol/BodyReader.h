#ifndef BODYREADER_H
#define BODYREADER_H

#include "Card.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Reads the members of a received message body. Every reader of the server's
// replies goes through it, so that a missing or mistyped member always reads
// the same way: 0, empty text, false, an empty list or an empty object.
class BodyReader
{
public:
    explicit BodyReader(const QVariantMap &map) : m_map(map) {}
    // A body that is missing or is not a JSON object reads as an empty object.
    explicit BodyReader(const QVariant &value) : m_map(value.toMap()) {}

    bool Has(const QString &key) const { return m_map.contains(key); }
    // Present and not JSON null.
    bool HasValue(const QString &key) const;

    int Int(const QString &key) const;
    qint64 Int64(const QString &key) const;
    // A value the server sends as a JSON number that may carry a fraction:
    // the fraction is dropped toward zero (2.9 reads 2, -2.9 reads -2).
    qint64 Number(const QString &key) const;
    QString Text(const QString &key) const;
    bool Bool(const QString &key) const;
    QVariantList List(const QString &key) const;
    QVariantMap Object(const QString &key) const;

    // A code that means success only when the server sends it: a missing
    // member, or one that is not a number, reads as missing.
    int Code(const QString &key, int missing) const;
    // A list of CARD_COLOR / CARD_NUMBER objects, one Card each, in order.
    CardListPtr Cards(const QString &key) const;

    const QVariantMap &Map() const { return m_map; }

    // One debug line led by the time, as the function traces write them.
    static void Log(const QString &text);

    static qint64 TruncateNumber(const QVariant &value);
    // The list messages skip a body that is the number 0 (or false, or "0").
    static bool IsZeroBody(const QVariant &body);

private:
    QVariantMap m_map;
};

#endif
