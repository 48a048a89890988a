#ifndef PEERCIPHER_H
#define PEERCIPHER_H

#include <QByteArray>
#include <QString>

// The game server's side of the line codec, written apart from the client's:
// AES-128-ECB (OpenSSL) over zero-padded UTF-8, a base64 variant with the
// shared alphabet, and zlib for compressed lines. Key text and alphabet come
// from CipherSecrets, as the client's do.
class PeerCipher
{
public:
    // The enciphered text (base64-variant symbols and "=").
    static QByteArray Encipher(const QByteArray &plain);
    // Stops at the first byte outside the alphabet; the result is cut at its
    // first zero byte.
    static QByteArray Decipher(const QByteArray &line);

    // One line as the server sends it, with its "\n".
    static QByteArray PlainLine(const QByteArray &json);
    // "!" uncompressedBytes "!" compressedBytes "!" keptCharacters "!" payload "\n".
    // keptCharacters < 0 means the length of the JSON text in UTF-16 units.
    static QByteArray CompressedLine(const QByteArray &json, int keptCharacters = -1);

private:
    static QByteArray Aes(const QByteArray &data, bool encrypt);
    static QByteArray Base64Encode(const QByteArray &bytes);
    static QByteArray Base64Decode(const QByteArray &text);
};

#endif
