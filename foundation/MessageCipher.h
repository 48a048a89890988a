#ifndef MESSAGECIPHER_H
#define MESSAGECIPHER_H

#include "AesCipher.h"

#include <QByteArray>
#include <QString>

// The message codec: AES-128 in ECB mode over the zero-padded UTF-8 bytes of
// a text, then a base64 variant with the system's own alphabet. The game
// server, the remembered password and the web-page credential all use it.
// None of the operations fails or changes the object, so one object may serve
// several threads at once.
class MessageCipher
{
public:
    // Compressed sizes above this are refused: the receiver never allocates
    // more for one message.
    static const int MAX_UNCOMPRESSED_BYTES = 16 * 1024 * 1024;

    // An empty codec (zero round keys); GetMessageCipher() gives the real one.
    MessageCipher();
    explicit MessageCipher(const AesCipher &cipher);

    // Takes the first 16 UTF-8 bytes of keyText as the key, through the
    // process-wide context of CreateCipherContext.
    void InitKey(const QString &keyText);

    QString EncryptMessage(const QString &text) const;
    // Stops at the first character outside the alphabet (a line end, "="),
    // and cuts the plain text at its first zero byte.
    QString DecryptMessage(const QString &text) const;
    // Deciphers payload, inflates its first compressedBytes bytes as one zlib
    // stream into at most uncompressedBytes bytes and keeps the first
    // keptCharacters UTF-16 units (all when negative; one fewer where the
    // last would be the first half of a surrogate pair). A damaged stream gives
    // what inflated; a size below 0 or above MAX_UNCOMPRESSED_BYTES gives "".
    QString DecryptCompressedMessage(const QString &payload, int uncompressedBytes,
                                     int compressedBytes, int keptCharacters) const;

    static QString Base64Encode(const unsigned char *bytes, int length);
    static QByteArray Base64Decode(const QString &text);

    // The key text shared with the game server (see CipherSecrets).
    static QString BuildCipherKey();
    // Builds the process-wide context from the first 16 bytes of key on the
    // first call; later calls return that one, whatever key they pass.
    static const AesCipher &CreateCipherContext(const QByteArray &key);

private:
    // Deciphers the base64-variant text; the result is padded to whole blocks
    // and followed by one zero byte (not counted in its size).
    QByteArray DecipherBytes(const QString &text) const;

    AesCipher m_cipher;
};

// The process-wide codec, built on first use (on the GUI thread, before any
// worker thread can need it).
const MessageCipher &GetMessageCipher();

#endif
