#include "JsonKeyCheck.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace {

// Objects with more members than this look keys up in a hash.
const int LINEAR_SEARCH_LIMIT = 16;

struct Level
{
    bool object = false;
    bool expectKey = false;
    QVector<QString> keys;
    QSet<QString> keySet;

    // False when the key was there already.
    bool Insert(const QString &key)
    {
        if (keys.size() < LINEAR_SEARCH_LIMIT) {
            if (keys.contains(key))
                return false;
            keys.append(key);
            if (keys.size() == LINEAR_SEARCH_LIMIT)
                keySet = QSet<QString>(keys.begin(), keys.end());
            return true;
        }
        if (keySet.contains(key))
            return false;
        keySet.insert(key);
        return true;
    }
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the string that starts at the quote at `at`; returns the position
// after its closing quote, or -1 when it does not end or has a bad escape.
int ReadString(const QByteArray &text, int at, QString *decoded)
{
    const int size = text.size();
    const char *data = text.constData();
    int i = at + 1;
    const int start = i;
    bool escaped = false;
    while (i < size && data[i] != '"') {
        if (data[i] == '\\') {
            escaped = true;
            if (i + 1 >= size)
                return -1;
            i += data[i + 1] == 'u' ? 6 : 2;
        } else {
            ++i;
        }
    }
    if (i >= size)
        return -1;
    if (!decoded)
        return i + 1;
    if (!escaped) {
        *decoded = QString::fromUtf8(data + start, i - start);
        return i + 1;
    }
    QByteArray plain;
    QString result;
    for (int j = start; j < i; ++j) {
        if (data[j] != '\\') {
            plain.append(data[j]);
            continue;
        }
        result += QString::fromUtf8(plain);
        plain.clear();
        const char kind = data[++j];
        switch (kind) {
        case '"': case '\\': case '/': result += QLatin1Char(kind); break;
        case 'b': result += QLatin1Char('\b'); break;
        case 'f': result += QLatin1Char('\f'); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'u': {
            int unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = j + k < i ? HexValue(data[j + k]) : -1;
                if (digit < 0)
                    return -1;
                unit = unit * 16 + digit;
            }
            result += QChar(ushort(unit));
            j += 4;
            break;
        }
        default:
            return -1;
        }
    }
    result += QString::fromUtf8(plain);
    *decoded = result;
    return i + 1;
}

} // namespace

bool JsonKeyCheck::HasDuplicateKeys(const QByteArray &utf8)
{
    QVector<Level> stack;
    const int size = utf8.size();
    int i = 0;
    while (i < size) {
        const char c = utf8.at(i);
        switch (c) {
        case '"': {
            Level *top = stack.isEmpty() ? nullptr : &stack.last();
            const bool isKey = top && top->object && top->expectKey;
            QString key;
            const int next = ReadString(utf8, i, isKey ? &key : nullptr);
            if (next < 0)
                return false;
            if (isKey) {
                top->expectKey = false;
                if (!top->Insert(key))
                    return true;
            }
            i = next;
            continue;
        }
        case '{': {
            Level level;
            level.object = true;
            level.expectKey = true;
            stack.append(level);
            break;
        }
        case '[':
            stack.append(Level());
            break;
        case '}':
        case ']':
            if (stack.isEmpty())
                return false;
            stack.removeLast();
            break;
        case ',':
            if (!stack.isEmpty() && stack.last().object)
                stack.last().expectKey = true;
            break;
        default:
            break;
        }
        ++i;
    }
    return false;
}
