/*
 * Scans JSON bytes once, without building a tree, and stops at the first object that repeats a
 * key. HasDuplicateKeys keeps a stack of open objects and arrays; StringEnd steps over strings so
 * that braces and commas inside them are not taken for structure, and Unescape makes differently
 * written keys comparable. The keys of open objects share one vector, innermost last, until an
 * object grows large enough to get its own hash. Nesting uses this stack and not recursion, so
 * deep input does not exhaust the call stack.
 */
#include "JsonKeyCheck.h"

#include <QSet>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Objects with more members than this look keys up in a hash.
const size_t LINEAR_SEARCH_LIMIT = 16;

// A key as UTF-8 bytes: a view into the text when it has no escapes, else
// its decoded form.
struct Key
{
    // Not owned: it points into the scanned text or into decoded, so it must be set again when
    // decoded is replaced.
    const char *data;
    int size;
    QByteArray decoded;

    bool operator==(const Key &other) const
    {
        return size == other.size && std::memcmp(data, other.data, size_t(size)) == 0;
    }
};

// One open object or array; for an array, expectKey stays false and no keys are added.
struct Level
{
    bool object = false;
    bool expectKey = false;
    // Index in the shared vector where this level's keys begin; those before it belong to
    // enclosing levels.
    size_t firstKey = 0;
    // Null until the object reaches LINEAR_SEARCH_LIMIT keys; from then on it holds them all.
    std::unique_ptr<QSet<QByteArray>> keySet;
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

// The decoded UTF-8 bytes of a string body with escapes; false for a bad one.
bool Unescape(const char *data, int size, QByteArray &out)
{
    QString text;
    int plainStart = 0;
    for (int j = 0; j < size; ++j) {
        if (data[j] != '\\')
            continue;
        text += QString::fromUtf8(data + plainStart, j - plainStart);
        if (j + 1 >= size)
            return false;
        const char kind = data[++j];
        switch (kind) {
        case '"': case '\\': case '/': text += QLatin1Char(kind); break;
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u': {
            int unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = j + k < size ? HexValue(data[j + k]) : -1;
                if (digit < 0)
                    return false;
                unit = unit * 16 + digit;
            }
            text += QChar(ushort(unit));
            j += 4;
            break;
        }
        default:
            return false;
        }
        plainStart = j + 1;
    }
    text += QString::fromUtf8(data + plainStart, size - plainStart);
    out = text.toUtf8();
    return true;
}

// The position after the string that starts with the quote at `at`, or -1
// when it does not end. Sets `escaped` when it holds a backslash.
int StringEnd(const char *data, int size, int at, bool &escaped)
{
    // Looking at single bytes is enough: in UTF-8 the bytes of a multi-byte character are never a
    // quote or a backslash.
    escaped = false;
    int i = at + 1;
    while (i < size) {
        const char c = data[i];
        if (c == '"')
            return i + 1;
        if (c == '\\') {
            escaped = true;
            // Skips the escaped character too, so \" does not end the string. A backslash as the
            // last byte moves past size and gives -1.
            i += 2;
        } else {
            ++i;
        }
    }
    return -1;
}

} // namespace

bool JsonKeyCheck::HasDuplicateKeys(const QByteArray &utf8)
{
    const char *data = utf8.constData();
    const int size = utf8.size();
    std::vector<Level> stack;
    std::vector<Key> keys;

    for (int i = 0; i < size; ++i) {
        switch (data[i]) {
        case '"': {
            bool escaped = false;
            const int end = StringEnd(data, size, i, escaped);
            if (end < 0)
                return false;
            Level *top = stack.empty() ? nullptr : &stack.back();
            // A string is a key only after an opening brace or a comma of an object; clearing the
            // flag makes the next string a value.
            if (top && top->object && top->expectKey) {
                top->expectKey = false;
                // Leaves out both quotes: in {"ab":1} i is 1 and end is 5, so the size is 2.
                Key key{data + i + 1, end - i - 2, QByteArray()};
                if (escaped) {
                    if (!Unescape(key.data, key.size, key.decoded))
                        return false;
                    key.data = key.decoded.constData();
                    key.size = key.decoded.size();
                }
                if (top->keySet) {
                    const QByteArray bytes(key.data, key.size);
                    if (top->keySet->contains(bytes))
                        return true;
                    top->keySet->insert(bytes);
                } else {
                    for (size_t k = top->firstKey; k < keys.size(); ++k) {
                        if (keys[k] == key)
                            return true;
                    }
                    keys.push_back(key);
                    // Key::data may point into a decoded copy that moved.
                    if (escaped)
                        keys.back().data = keys.back().decoded.constData();
                    // The 16th key moves the object's keys into a hash and frees their place in
                    // the vector, which keeps large objects from costing quadratic time.
                    if (keys.size() - top->firstKey >= LINEAR_SEARCH_LIMIT) {
                        top->keySet.reset(new QSet<QByteArray>());
                        for (size_t k = top->firstKey; k < keys.size(); ++k)
                            top->keySet->insert(QByteArray(keys[k].data, keys[k].size));
                        keys.resize(top->firstKey);
                    }
                }
            }
            // Goes to the closing quote; the loop's own step then passes it.
            i = end - 1;
            break;
        }
        case '{': {
            Level level;
            level.object = true;
            level.expectKey = true;
            level.firstKey = keys.size();
            // Moved because the unique_ptr in Level cannot be copied.
            stack.push_back(std::move(level));
            break;
        }
        case '[': {
            Level level;
            level.firstKey = keys.size();
            stack.push_back(std::move(level));
            break;
        }
        case '}':
        case ']':
            if (stack.empty())
                return false;
            // Drops the closed level's keys, so the parent's are last again and its next key can
            // be appended.
            keys.resize(stack.back().firstKey);
            stack.pop_back();
            break;
        case ',':
            if (!stack.empty() && stack.back().object)
                stack.back().expectKey = true;
            break;
        default:
            break;
        }
    }
    return false;
}
