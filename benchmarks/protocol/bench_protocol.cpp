// Received lines per second and MB/s of decoded JSON text: the client's decoding
// (CreateResponse: header, base64 variant, AES-128, zlib, JSON, typed
// response) beside the same steps done directly with OpenSSL, zlib and
// QJsonDocument. Log output is discarded in both.
#include "BaseResponse.h"
#include "CipherSecrets.h"
#include "CreateResponse.h"
#include "MessageCipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QVariantList>
#include <QVariantMap>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <zlib.h>

namespace {

void Quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QByteArray Json(const QVariantMap &envelope)
{
    return QJsonDocument::fromVariant(envelope).toJson(QJsonDocument::Compact);
}

// Fills the bytes with zeros up to whole AES blocks, enciphers them in place and encodes the
// result. 20 bytes become (20 + 15) / 16 * 16 = 32; 32 stay 32. The padding's length is not
// recorded, so the reader needs another way to find the end: the first zero byte in a plain line,
// the header's sizes in a compressed one.
QString EncipherBytes(const QByteArray &bytes)
{
    const int padded = (bytes.size() + 15) / 16 * 16;
    QByteArray buffer(padded, '\0');
    std::memcpy(buffer.data(), bytes.constData(), size_t(bytes.size()));
    unsigned char *data = reinterpret_cast<unsigned char *>(buffer.data());
    MessageCipher::CreateCipherContext(MessageCipher::BuildCipherKey().toUtf8()).EncryptBuffer(data, padded, data);
    return MessageCipher::Base64Encode(data, padded);
}

QString PlainLine(const QByteArray &json)
{
    return EncipherBytes(json) + "\r\n";
}

// Puts three sizes before the enciphered stream: JSON bytes, zlib stream bytes and the JSON's
// length in QChars. The first and third differ when the text isn't ASCII, as with the table names,
// whose two leading characters take three bytes each in UTF-8 but one QChar each.
QString CompressedLine(const QByteArray &json)
{
    // Starts as the worst-case room for the stream; compress2 overwrites it with the length really
    // written, which the resize below relies on.
    uLongf size = compressBound(uLong(json.size()));
    QByteArray stream(int(size), '\0');
    compress2(reinterpret_cast<Bytef *>(stream.data()), &size, reinterpret_cast<const Bytef *>(json.constData()),
              uLong(json.size()), Z_DEFAULT_COMPRESSION);
    stream.resize(int(size));
    return QString("!%1!%2!%3!").arg(json.size()).arg(stream.size()).arg(QString::fromUtf8(json).size())
        + EncipherBytes(stream) + "\n";
}

QByteArray ActionJson()
{
    QVariantMap body{{"PLAYER_ID", qint64(900719925474LL)}, {"SEAT_NO", 3}, {"BET_AMOUNT", qint64(2500)},
                     {"CALL_AMOUNT", qint64(500)}, {"AVAILABLE_ACTIONS", QVariantList{2, 3, 5}}};
    return Json({{"CMD_ID", 12}, {"CMD_STATUS", 1}, {"CMD_BODY", body}});
}

// Adds tables until the JSON reaches targetBytes, so the result is normally somewhat longer than
// asked.
QByteArray TableListJson(int targetBytes)
{
    QVariantList tables;
    QByteArray json;
    for (int i = 0; json.size() < targetBytes; ++i) {
        tables.append(QVariantMap{{"TABLE_ID", 100000 + i}, {"TABLE_NAME", QString::fromUtf8("\xe5\xbe\xb7\xe5\xb7\x9e %1").arg(i)},
                                  {"GAME_TYPE", i % 3}, {"GAME_LIMIT_TYPE", i % 2}, {"GAME_CAPACITY", 9},
                                  {"PLAYER_COUNT", i % 10}, {"WAITING_COUNT", i % 4},
                                  {"SMALL_BLIND_AMOUNT", qint64(5 * (i % 20 + 1))},
                                  {"BIG_BLIND_AMOUNT", qint64(10 * (i % 20 + 1))},
                                  {"GAME_TABLE_BET_LOW", qint64(200)}, {"GAME_TABLE_BET_HIGH", qint64(20000)},
                                  {"IP", QString("10.1.%1.%2").arg(i % 250).arg(i % 7)}, {"PORT", 7000 + i % 50},
                                  {"CHIP_DEPTH", 100}, {"GAME_CATEGORY", 1}});
        // Writing out the whole list after every table would make the cost grow with the square of
        // the count, so the size is checked once per 200 tables and the list ends on a multiple of
        // 200.
        if (i % 200 == 199)
            json = Json({{"CMD_ID", 2}, {"CMD_STATUS", 1}, {"CMD_BODY", QVariantMap{{"GAME_TABLES", tables}}}});
    }
    return Json({{"CMD_ID", 2}, {"CMD_STATUS", 1}, {"CMD_BODY", QVariantMap{{"GAME_TABLES", tables}}}});
}

// The same steps without the client's code.
class Reference
{
public:
    // Prepares what every line shares: the key, cut or zero-filled to 16 bytes, and a table from
    // each symbol of the codec's alphabet to the standard base64 symbol of the same value. Zero in
    // the table marks a character outside the alphabet, which Decode takes as the end of the text.
    Reference()
    {
        const QByteArray keyText = CipherSecrets::GetKeyText().toUtf8();
        std::memset(m_key, 0, sizeof(m_key));
        std::memcpy(m_key, keyText.constData(), size_t(qMin(16, keyText.size())));
        const QByteArray alphabet = CipherSecrets::GetBase64Alphabet();
        const QByteArray standard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
        std::memset(m_map, 0, sizeof(m_map));
        for (int i = 0; i < 64; ++i)
            m_map[static_cast<unsigned char>(alphabet.at(i))] = standard.at(i);
        m_ctx = EVP_CIPHER_CTX_new();
    }
    ~Reference() { EVP_CIPHER_CTX_free(m_ctx); }

    // Undoes PlainLine or CompressedLine: reads the header if there is one, translates the symbols
    // to standard base64, deciphers, then inflates or cuts at the first zero byte, and parses the
    // JSON.
    QVariantMap Decode(const QString &line)
    {
        QByteArray text = line.toUtf8();
        int sizes[3] = {0, 0, 0};
        int start = 0;
        if (text.startsWith('!')) {
            int at = 1;
            // For "!300!120!290!" the fields become 300, 120 and 290 and at ends on 13, the first
            // enciphered symbol. The third size is read only to get past it.
            for (int &field : sizes) {
                const int next = text.indexOf('!', at);
                field = text.mid(at, next - at).toInt();
                at = next + 1;
            }
            start = at;
        }
        QByteArray mapped;
        mapped.reserve(text.size() - start);
        for (int i = start; i < text.size(); ++i) {
            const char symbol = m_map[static_cast<unsigned char>(text.at(i))];
            if (!symbol)
                break;
            mapped.append(symbol);
        }
        // Completes the last group of four: 32 enciphered bytes make 43 symbols without padding,
        // so one '=' is added.
        while (mapped.size() % 4)
            mapped.append('=');
        QByteArray bytes = QByteArray::fromBase64(mapped);
        bytes.append(QByteArray((16 - bytes.size() % 16) % 16, '\0'));
        QByteArray plain(bytes.size() + 16, '\0');
        int length = 0;
        EVP_DecryptInit_ex(m_ctx, EVP_aes_128_ecb(), nullptr, m_key, nullptr);
        // With padding on, the update call would hold back the last block for a final call, which
        // is not made here, and the end of the text would be lost.
        EVP_CIPHER_CTX_set_padding(m_ctx, 0);
        EVP_DecryptUpdate(m_ctx, reinterpret_cast<unsigned char *>(plain.data()), &length,
                          reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        plain.resize(length);
        QByteArray json;
        // A nonzero start also marks a compressed line. The stream's own size is passed to
        // uncompress, leaving out the zeros that filled the last block.
        if (start) {
            json.resize(sizes[0]);
            uLongf out = uLongf(sizes[0]);
            uncompress(reinterpret_cast<Bytef *>(json.data()), &out, reinterpret_cast<const Bytef *>(plain.constData()),
                       uLong(sizes[1]));
            json.resize(int(out));
        } else {
            // Compact JSON holds no raw zero byte, so the first one is where the padding starts.
            // There is none when the JSON filled its last block exactly.
            const int zero = plain.indexOf('\0');
            json = zero < 0 ? plain : plain.left(zero);
        }
        return QJsonDocument::fromJson(json).toVariant().toMap();
    }

private:
    unsigned char m_key[16];
    char m_map[256];
    // Owned here and freed once by the destructor, so hand a Reference on by reference, as
    // Report's lambda does; a copy would free the context twice.
    EVP_CIPHER_CTX *m_ctx;
};

struct Figure
{
    double linesPerSecond;
    // Counts the decoded JSON, not the line's characters, so plain and compressed lines are
    // measured by the same yardstick.
    double megabytesPerSecond;
};

// Decodes the same line until the time is up. 10,000 lines of 150 JSON bytes in 2 s give 5,000
// lines/s and 0.75 MB/s.
template <class Work>
Figure Measure(const QString &line, int jsonBytes, double seconds, Work work)
{
    QElapsedTimer timer;
    timer.start();
    qint64 lines = 0;
    while (timer.nsecsElapsed() < qint64(seconds * 1e9)) {
        work(line);
        ++lines;
    }
    const double elapsed = timer.nsecsElapsed() / 1e9;
    return {lines / elapsed, lines * double(jsonBytes) / elapsed / 1e6};
}

void Report(const char *name, const QString &line, int jsonBytes, double seconds)
{
    Reference reference;
    // Both must agree before they are timed.
    const boost::shared_ptr<BaseResponse> response = CreateResponse(line, boost::shared_ptr<Connection>());
    if (response->GetMap() != reference.Decode(line)) {
        std::printf("%s: the two decodings differ\n", name);
        // Leaves out only this line's figures; main goes on to the next report and still returns
        // 0.
        return;
    }
    int id = 0;
    const Figure project = Measure(line, jsonBytes, seconds, [&id](const QString &l) {
        id += CreateResponse(l, boost::shared_ptr<Connection>())->GetCommandId();
    });
    const Figure direct = Measure(line, jsonBytes, seconds, [&reference, &id](const QString &l) {
        id += reference.Decode(l).value("CMD_ID").toInt();
    });
    std::printf("%-24s %7d line chars %7d JSON bytes | client %11.0f lines/s %8.1f MB/s | direct %11.0f lines/s %8.1f MB/s | "
                "client/direct %.2f\n",
                name, line.size(), jsonBytes, project.linesPerSecond, project.megabytesPerSecond, direct.linesPerSecond,
                direct.megabytesPerSecond, project.linesPerSecond / direct.linesPerSecond);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(Quiet);
    // Spent on each decoder for each line, so the default takes about 4 * 2 = 8 s in all. An
    // argument that isn't a number reads as 0, and then no line is timed.
    const double seconds = argc > 1 ? QString(argv[1]).toDouble() : 2.0;

    const QByteArray action = ActionJson();
    const QByteArray tables = TableListJson(500 * 1024);
    Report("action line (plain)", PlainLine(action), action.size(), seconds);
    Report("table list (compressed)", CompressedLine(tables), tables.size(), seconds);
    return 0;
}
