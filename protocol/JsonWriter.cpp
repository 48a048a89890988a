/*
 * Turns a QVariant tree into JSON text by recursion. Write starts with an empty string to which
 * WriteValue appends, choosing the form by the variant's type and calling itself for the members
 * of maps and lists; WriteString quotes and escapes keys and texts. One output string is shared by
 * all levels, so no partial texts are joined. A value without a JSON form becomes null, and the
 * caller is not told.
 */
#include "JsonWriter.h"

#include <QLocale>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {

const char HEX_DIGITS[] = "0123456789abcdef";

void AppendUnicodeEscape(ushort unit, QString &out)
{
    out += QLatin1String("\\u");
    out += QLatin1Char(HEX_DIGITS[(unit >> 12) & 0xf]);
    out += QLatin1Char(HEX_DIGITS[(unit >> 8) & 0xf]);
    out += QLatin1Char(HEX_DIGITS[(unit >> 4) & 0xf]);
    out += QLatin1Char(HEX_DIGITS[unit & 0xf]);
}

} // namespace

QString JsonWriter::Write(const QVariant &value)
{
    QString out;
    WriteValue(value, out);
    return out;
}

void JsonWriter::WriteString(const QString &text, QString &out)
{
    out += QLatin1Char('"');
    for (const QChar ch : text) {
        const ushort unit = ch.unicode();
        switch (unit) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // 127 itself is still ASCII, and JSON lets it stand unescaped.
            if (unit < 0x20 || unit > 127)
                AppendUnicodeEscape(unit, out);
            else
                out += ch;
        }
    }
    out += QLatin1Char('"');
}

void JsonWriter::WriteValue(const QVariant &value, QString &out)
{
    // Cast because QVariant::Type has no names for types such as Short or Float, which the cases
    // take from QMetaType.
    switch (static_cast<int>(value.type())) {
    case QMetaType::UnknownType:
        out += QLatin1String("null");
        return;
    case QMetaType::Bool:
        out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        out += QString::number(value.toLongLong());
        return;
    // Kept apart from the signed types: 18446744073709551615 does not fit a qlonglong.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        out += QString::number(value.toULongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no infinity or NaN. Finite numbers get the fewest digits that read back as the
        // same double, so 0.1 stays 0.1.
        if (!std::isfinite(number))
            out += QLatin1String("null");
        else
            out += QString::number(number, 'g', QLocale::FloatingPointShortest);
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        out += QLatin1String("{ ");
        bool first = true;
        // The map yields its keys in order: b with 1 and a with 2 give { "a" : 2, "b" : 1 }. An
        // empty map leaves two spaces between the braces.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!first)
                out += QLatin1String(", ");
            first = false;
            WriteString(it.key(), out);
            out += QLatin1String(" : ");
            WriteValue(it.value(), out);
        }
        out += QLatin1String(" }");
        return;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        // A hash has no fixed order; going through a map gives equal content the same text.
        QVariantMap ordered;
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            ordered.insert(it.key(), it.value());
        WriteValue(ordered, out);
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        // toList converts a QStringList as well, so both types share this loop.
        const QVariantList list = value.toList();
        out += QLatin1String("[ ");
        bool first = true;
        for (const QVariant &element : list) {
            if (!first)
                out += QLatin1String(", ");
            first = false;
            WriteValue(element, out);
        }
        out += QLatin1String(" ]");
        return;
    }
    case QMetaType::QString:
    case QMetaType::QChar:
        WriteString(value.toString(), out);
        return;
    case QMetaType::QByteArray:
        WriteString(QString::fromUtf8(value.toByteArray()), out);
        return;
    // Other types are written as their string form if Qt can convert them, so a reader gets a
    // quoted text.
    default:
        if (value.isNull())
            out += QLatin1String("null");
        else if (value.canConvert<QString>())
            WriteString(value.toString(), out);
        else
            out += QLatin1String("null");
        return;
    }
}
