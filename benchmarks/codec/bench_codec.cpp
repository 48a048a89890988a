// Prints the message codec's throughput (MB/s of plain text) beside OpenSSL's
// AES-128-ECB over the same zero-padded bytes, measured in the same run.

#include "AesCipher.h"
#include "CipherSecrets.h"
#include "MessageCipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <openssl/evp.h>

#include <cstdio>
#include <functional>

namespace {

// The product is worked out in int before it is widened: 300,000,000 fits, but anything above
// 2,147,483,647 (about 2.1 s) would overflow unless one factor is made qint64.
const qint64 MIN_NANOSECONDS = 300 * 1000 * 1000;

// Runs body until MIN_NANOSECONDS have passed; MB/s for bytes per run.
double Measure(qint64 bytes, const std::function<void()> &body)
{
    // One run before the clock starts, so that first-use costs such as cold caches stay out of the
    // figure.
    body();
    QElapsedTimer timer;
    timer.start();
    qint64 runs = 0;
    do {
        body();
        ++runs;
    } while (timer.nsecsElapsed() < MIN_NANOSECONDS);
    // The clock is read again after the loop, so the last run counts in full even when it ends
    // past the minimum.
    const double seconds = timer.nsecsElapsed() / 1e9;
    return bytes * runs / seconds / 1e6;
}

// Repeats a JSON-like record and cuts it at exactly the length asked for, often in mid-record.
// Both %1 marks take i and %2 takes its last digit: i = 12 gives TABLE_ID 12, PLAYER_COUNT 2,
// "table 12". The text is pure ASCII, so its QChar count equals its UTF-8 byte count, and Measure
// can be given size as bytes.
QString MakeText(int bytes)
{
    QString text;
    for (int i = 0; text.size() < bytes; ++i)
        text += QString("{\"TABLE_ID\":%1,\"PLAYER_COUNT\":%2,\"TABLE_NAME\":\"table %1\"},").arg(i).arg(i % 10);
    return text.left(bytes);
}

// Takes a value from each timed run; being volatile, it keeps the compiler from dropping work
// whose result is otherwise unused.
volatile int g_sink = 0;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    // AES-128 takes a key of exactly 16 bytes and both sides read it through a bare pointer, so
    // the key text must supply at least that many.
    const QByteArray key = CipherSecrets::GetKeyText().toUtf8().left(16);
    const MessageCipher &cipher = GetMessageCipher();
    const AesCipher aes(reinterpret_cast<const unsigned char *>(key.constData()));
    EVP_CIPHER_CTX *encryptCtx = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX *decryptCtx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(encryptCtx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr);
    EVP_DecryptInit_ex(decryptCtx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr);
    // With padding off, each update call returns all its whole blocks and no final call is needed.
    // ECB carries nothing from block to block, so one context serves every run without a new init.
    EVP_CIPHER_CTX_set_padding(encryptCtx, 0);
    EVP_CIPHER_CTX_set_padding(decryptCtx, 0);

    out << QString("%1 %2 %3 %4 %5\n").arg("size", -8).arg("operation", -10).arg("codec MB/s", 12)
               .arg("OpenSSL MB/s", 13).arg("codec/OpenSSL", 14);

    for (int size : { 1024, 512 * 1024 }) {
        const QString text = MakeText(size);
        const QString encrypted = cipher.EncryptMessage(text);
        if (cipher.DecryptMessage(encrypted) != text) {
            std::fprintf(stderr, "round trip failed\n");
            return 1;
        }
        QByteArray plain = text.toUtf8();
        // The outer % 16 keeps whole blocks as they are: 1,024 bytes get (16 - 0) % 16 = 0 zeros,
        // where 1,030 would get 10.
        plain.append(QByteArray((16 - plain.size() % 16) % 16, '\0'));
        QByteArray buffer(plain.size() + 16, '\0');
        unsigned char *data = reinterpret_cast<unsigned char *>(buffer.data());
        const unsigned char *source = reinterpret_cast<const unsigned char *>(plain.constData());
        const int length = plain.size();

        const double encryptMessage = Measure(size, [&] { g_sink += cipher.EncryptMessage(text).size(); });
        const double decryptMessage = Measure(size, [&] { g_sink += cipher.DecryptMessage(encrypted).size(); });
        const double aesEncrypt = Measure(length, [&] { aes.EncryptBuffer(source, length, data); g_sink += data[0]; });
        // The input here is the plain text, not enciphered bytes. Decryption goes through the same
        // rounds for any whole blocks, so the speed holds although the output is meaningless.
        const double aesDecrypt = Measure(length, [&] { aes.DecryptBuffer(source, length, data); g_sink += data[0]; });
        int n = 0;
        const double sslEncrypt = Measure(length, [&] { EVP_EncryptUpdate(encryptCtx, data, &n, source, length); g_sink += n; });
        const double sslDecrypt = Measure(length, [&] { EVP_DecryptUpdate(decryptCtx, data, &n, source, length); g_sink += n; });

        const QString label = size >= 1024 * 1024 ? QString("%1MiB").arg(size / 1048576) : QString("%1KiB").arg(size / 1024);
        auto row = [&](const QString &op, double ours, double ref) {
            // Both figures are speeds, so a ratio above 1 means that the codec is the faster one.
            out << QString("%1 %2 %3 %4 %5\n").arg(label, -8).arg(op, -10).arg(ours, 12, 'f', 1)
                       .arg(ref, 13, 'f', 1).arg(ours / ref, 14, 'f', 3);
        };
        row("Encrypt", encryptMessage, sslEncrypt);
        row("Decrypt", decryptMessage, sslDecrypt);
        row("AES enc", aesEncrypt, sslEncrypt);
        row("AES dec", aesDecrypt, sslDecrypt);
    }
    out << "Encrypt/Decrypt: EncryptMessage/DecryptMessage (UTF-8, padding, AES, base64 variant);"
           " AES enc/dec: the codec's AES alone. OpenSSL: AES-128-ECB without padding on the same bytes.\n";
    EVP_CIPHER_CTX_free(encryptCtx);
    EVP_CIPHER_CTX_free(decryptCtx);
    return 0;
}
