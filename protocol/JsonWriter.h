#ifndef JSONWRITER_H
#define JSONWRITER_H

#include <QString>
#include <QVariant>

// Writes a value as the JSON text the game server expects of a command:
// "{ " members ", " members " }", "[ " elements " ]", " : " between key and
// value, members in ascending key order (UTF-16 code units), integers digit
// for digit (64-bit included), and pure ASCII: every character above 127 is
// written as \u with four lower-case hexadecimal digits. Besides the usual
// escapes (\\ \" \b \f \n \r \t), the other control characters below U+0020
// become \u00xx, so the text is always valid JSON.
class JsonWriter
{
public:
    static QString Write(const QVariant &value);

private:
    static void WriteValue(const QVariant &value, QString &out);
    static void WriteString(const QString &text, QString &out);
};

#endif
