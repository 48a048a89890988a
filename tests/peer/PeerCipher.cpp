/*
 * Enciphers and deciphers the lines a test peer exchanges with the client. Outgoing text goes
 * through AES and then the symbol mapping, and incoming text takes the same two steps in reverse.
 * A compressed line runs zlib first and puts the sizes in clear before the payload. The functions
 * keep no state between calls.
 */
#include "PeerCipher.h"

#include "CipherSecrets.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

QByteArray PeerCipher::Aes(const QByteArray &data, bool encrypt)
{
    // Starts as zeros, so key text under 16 bytes is filled up with zeros; longer text is cut at
    // 16.
    unsigned char key[16] = {};
    const QByteArray keyBytes = CipherSecrets::GetKeyText().toUtf8();
    memcpy(key, keyBytes.constData(), size_t(qMin(16, keyBytes.size())));

    // With the cipher's own padding switched off below, the length must be a multiple of 16: 20
    // bytes gain 12 zeros, while 32 stay as they are.
    QByteArray padded = data;
    if (padded.size() % 16)
        padded.append(QByteArray(16 - padded.size() % 16, '\0'));
    QByteArray out(padded.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    int total = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &length,
                     reinterpret_cast<const unsigned char *>(padded.constData()), padded.size());
    total = length;
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + total, &length);
    total += length;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(total);
    return out;
}

QByteArray PeerCipher::Base64Encode(const QByteArray &bytes)
{
    // The alphabet differs from the standard one, so map symbol by symbol.
    static const QByteArray standard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const QByteArray alphabet = CipherSecrets::GetBase64Alphabet();
    QByteArray text = bytes.toBase64();
    for (char &c : text) {
        const int index = standard.indexOf(c);
        if (index >= 0)
            c = alphabet.at(index);
    }
    return text;
}

QByteArray PeerCipher::Base64Decode(const QByteArray &text)
{
    static const QByteArray standard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const QByteArray alphabet = CipherSecrets::GetBase64Alphabet();
    QByteArray mapped;
    // Ending at the first foreign byte lets a line be passed in with its line break still on it.
    for (const char c : text) {
        const int index = alphabet.indexOf(c);
        if (index < 0)
            break;
        mapped.append(standard.at(index));
    }
    // Whole groups only; a trailing partial group carries its full bytes.
    while (mapped.size() % 4)
        mapped.append('=');
    return QByteArray::fromBase64(mapped);
}

QByteArray PeerCipher::Encipher(const QByteArray &plain)
{
    return Base64Encode(Aes(plain, true));
}

QByteArray PeerCipher::Decipher(const QByteArray &line)
{
    QByteArray plain = Aes(Base64Decode(line), false);
    // Cuts off the zeros Aes added. This suits text only, as a compressed stream can hold zero
    // bytes of its own.
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return plain;
}

QByteArray PeerCipher::PlainLine(const QByteArray &json)
{
    return Encipher(json) + '\n';
}

QByteArray PeerCipher::CompressedLine(const QByteArray &json, int keptCharacters)
{
    uLongf size = compressBound(uLong(json.size()));
    QByteArray stream(int(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(stream.data()), &size,
                  reinterpret_cast<const Bytef *>(json.constData()), uLong(json.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    // compress2 has replaced the worst-case bound in size with the real length. The header
    // announces this length, taken before Aes pads: a stream of 45 bytes is announced as 45 though
    // 48 are enciphered.
    stream.resize(int(size));
    if (keptCharacters < 0)
        keptCharacters = QString::fromUtf8(json).size();
    return "!" + QByteArray::number(json.size()) + "!" + QByteArray::number(stream.size()) + "!"
        + QByteArray::number(keptCharacters) + "!" + Base64Encode(Aes(stream, true)) + '\n';
}
