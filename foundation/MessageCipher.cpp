/*
 * Turns text into an enciphered, base64-like form and back. Encrypting pads the UTF-8 bytes with
 * zeros to whole AES blocks, enciphers them in place and encodes the result; decrypting goes the
 * other way through DecipherBytes, with an inflate step for compressed payloads. The length of the
 * plain text is not recorded, so its first zero byte marks its end. The alphabet tables, the
 * cipher context and the shared codec are function-local statics, built on first use and only read
 * afterwards.
 */
#include "MessageCipher.h"

#include "CipherSecrets.h"

#include <cstring>
#include <zlib.h>

namespace {

// The alphabet in both directions: symbols gives the character of a 6-bit value, values gives the
// 6-bit value of a character code below 128, or -1 when it is no symbol.
struct Base64Alphabet
{
    char symbols[64];
    signed char values[128];

    Base64Alphabet()
    {
        const QByteArray alphabet = CipherSecrets::GetBase64Alphabet();
        std::memset(values, -1, sizeof(values));
        // Needs at least 64 characters, all different ASCII ones: a repeated character would
        // overwrite its earlier entry in values and decode to the later index only.
        for (int i = 0; i < 64; ++i) {
            symbols[i] = alphabet.at(i);
            values[static_cast<unsigned char>(symbols[i]) & 0x7f] = static_cast<signed char>(i);
        }
    }
};

const Base64Alphabet &Alphabet()
{
    static const Base64Alphabet alphabet;
    return alphabet;
}

// Rounds up to whole 16-byte blocks: 0 stays 0, 16 stays 16 and 17 becomes 32.
int PaddedSize(int size)
{
    return (size + AesCipher::BLOCK_SIZE - 1) / AesCipher::BLOCK_SIZE * AesCipher::BLOCK_SIZE;
}

QString Utf8UpToZero(const char *data, int size)
{
    const void *zero = std::memchr(data, 0, static_cast<size_t>(size));
    const int length = zero ? static_cast<int>(static_cast<const char *>(zero) - data) : size;
    return QString::fromUtf8(data, length);
}

} // namespace

MessageCipher::MessageCipher()
{
}

MessageCipher::MessageCipher(const AesCipher &cipher)
    : m_cipher(cipher)
{
}

void MessageCipher::InitKey(const QString &keyText)
{
    m_cipher = CreateCipherContext(keyText.toUtf8());
}

QString MessageCipher::EncryptMessage(const QString &text) const
{
    const QByteArray plain = text.toUtf8();
    // An empty text gives 0 here, so no block is enciphered and Base64Encode returns an empty
    // string.
    const int padded = PaddedSize(plain.size());
    QByteArray buffer(padded + 1, '\0');
    unsigned char *data = reinterpret_cast<unsigned char *>(buffer.data());
    std::memcpy(data, plain.constData(), static_cast<size_t>(plain.size()));
    m_cipher.EncryptBuffer(data, padded, data);
    return Base64Encode(data, padded);
}

QByteArray MessageCipher::DecipherBytes(const QString &text) const
{
    QByteArray bytes = Base64Decode(text);
    const int decoded = bytes.size();
    const int padded = PaddedSize(decoded);
    // 20 decoded bytes give a padded size of 32, so 13 zeros are added: 12 complete the second
    // block and one ends the data.
    bytes.append(QByteArray(padded + 1 - decoded, '\0'));
    unsigned char *data = reinterpret_cast<unsigned char *>(bytes.data());
    m_cipher.DecryptBuffer(data, padded, data);
    return bytes;
}

QString MessageCipher::DecryptMessage(const QString &text) const
{
    const QByteArray deciphered = DecipherBytes(text);
    return Utf8UpToZero(deciphered.constData(), deciphered.size() - 1);
}

QString MessageCipher::DecryptCompressedMessage(const QString &payload, int uncompressedBytes,
                                                int compressedBytes, int keptCharacters) const
{
    if (uncompressedBytes < 0 || uncompressedBytes > MAX_UNCOMPRESSED_BYTES)
        return QString("");
    const QByteArray deciphered = DecipherBytes(payload);
    const int available = deciphered.size() - 1;
    // Keeps zlib inside the deciphered bytes when compressedBytes is negative or too large; the
    // closing zero byte is not offered as input.
    const int inputSize = qBound(0, compressedBytes, available);

    // Four zero bytes beyond the inflated data end the text even when the
    // stream fills the whole buffer.
    QByteArray inflated(uncompressedBytes + 4, '\0');
    z_stream stream;
    // inflateInit reads the allocator fields of the stream; zeros there select zlib's own
    // allocator.
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit(&stream) == Z_OK) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deciphered.constData()));
        stream.avail_in = static_cast<uInt>(inputSize);
        stream.next_out = reinterpret_cast<Bytef *>(inflated.data());
        // The four end bytes are not counted here, so inflate cannot write over them.
        stream.avail_out = static_cast<uInt>(uncompressedBytes);
        // The result is not looked at: whatever inflated before an error stands.
        inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
    }

    const QString text = Utf8UpToZero(inflated.constData(), inflated.size());
    if (keptCharacters < 0 || keptCharacters >= text.size())
        return text;
    // Half of a surrogate pair is no character: a count that ends on the
    // first unit of a pair keeps the text before the pair.
    if (keptCharacters > 0 && text.at(keptCharacters - 1).isHighSurrogate())
        --keptCharacters;
    // For "A" followed by one emoji the text has 3 units: a count of 2 ends on the high surrogate,
    // drops to 1 and leaves "A".
    return text.left(keptCharacters);
}

QString MessageCipher::Base64Encode(const unsigned char *bytes, int length)
{
    if (length <= 0)
        return QString("");
    const char *symbols = Alphabet().symbols;
    // Each started group of three bytes takes four characters, so 4 bytes give 8.
    QString out((length + 2) / 3 * 4, Qt::Uninitialized);
    QChar *o = out.data();
    int i = 0;
    for (; i + 3 <= length; i += 3) {
        const quint32 group = (quint32(bytes[i]) << 16) | (quint32(bytes[i + 1]) << 8) | bytes[i + 2];
        *o++ = QLatin1Char(symbols[(group >> 18) & 0x3f]);
        *o++ = QLatin1Char(symbols[(group >> 12) & 0x3f]);
        *o++ = QLatin1Char(symbols[(group >> 6) & 0x3f]);
        *o++ = QLatin1Char(symbols[group & 0x3f]);
    }
    const int rest = length - i;
    if (rest > 0) {
        // The missing bytes count as zero: a single byte 0xFF makes the group 0xFF0000, which
        // gives symbols 63 and 48 and then "==". Two bytes give three symbols and one "=".
        const quint32 group = (quint32(bytes[i]) << 16) | (rest == 2 ? quint32(bytes[i + 1]) << 8 : 0);
        *o++ = QLatin1Char(symbols[(group >> 18) & 0x3f]);
        *o++ = QLatin1Char(symbols[(group >> 12) & 0x3f]);
        *o++ = QLatin1Char(rest == 2 ? symbols[(group >> 6) & 0x3f] : '=');
        *o++ = QLatin1Char('=');
    }
    return out;
}

QByteArray MessageCipher::Base64Decode(const QString &text)
{
    const signed char *values = Alphabet().values;
    // An upper bound, cut to the written length at the end: 7 characters reserve 6 bytes and fill
    // 5.
    QByteArray out(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    char *o = out.data();
    quint32 group = 0;
    int count = 0;
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
    for (; c != end; ++c) {
        const ushort u = c->unicode();
        if (u >= 128 || values[u] < 0)
            break;
        group = (group << 6) | quint32(values[u]);
        if (++count == 4) {
            *o++ = static_cast<char>(group >> 16);
            *o++ = static_cast<char>(group >> 8);
            *o++ = static_cast<char>(group);
            group = 0;
            count = 0;
        }
    }
    // Two left-over symbols hold 12 bits, of which the low 4 are filler: 63 and 48 make 4080, and
    // shifted right by 4 that is 255. Three hold 18 bits and give two bytes. A single one holds
    // less than a byte and is dropped.
    if (count == 2) {
        *o++ = static_cast<char>(group >> 4);
    } else if (count == 3) {
        *o++ = static_cast<char>(group >> 10);
        *o++ = static_cast<char>(group >> 2);
    }
    out.resize(static_cast<int>(o - out.constData()));
    return out;
}

QString MessageCipher::BuildCipherKey()
{
    return CipherSecrets::GetKeyText();
}

const AesCipher &MessageCipher::CreateCipherContext(const QByteArray &key)
{
    static const AesCipher context = [&key]() {
        unsigned char bytes[AesCipher::KEY_SIZE] = {};
        // A key shorter than KEY_SIZE leaves the remaining bytes zero; the minimum keeps the copy
        // from reading past its end.
        std::memcpy(bytes, key.constData(), static_cast<size_t>(qMin(key.size(), int(AesCipher::KEY_SIZE))));
        return AesCipher(bytes);
    }();
    return context;
}

const MessageCipher &GetMessageCipher()
{
    static const MessageCipher cipher = []() {
        MessageCipher built;
        built.InitKey(MessageCipher::BuildCipherKey());
        return built;
    }();
    return cipher;
}
