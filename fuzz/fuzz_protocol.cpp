// Feeds arbitrary bytes to the decoding of received lines: BaseResponse::Parse
// and CreateResponse, and the envelope readers of what they return.
//
// The first byte of an input chooses how the rest reaches the parser:
//   0: as the received line itself (header parsing, base64, the cipher);
//   1: enciphered as a plain line, so the JSON reader sees the bytes;
//   2: compressed and enciphered as a compressed line with true sizes;
//   3: like 2 with sizes taken from the next bytes of the input.
#include "BaseResponse.h"
#include "CreateResponse.h"
#include "GameException.h"
#include "MessageCipher.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QString EncipherBytes(const QByteArray &bytes)
{
    const int padded = (bytes.size() + 15) / 16 * 16;
    QByteArray buffer(padded, '\0');
    std::memcpy(buffer.data(), bytes.constData(), size_t(bytes.size()));
    // Any bytes, not only UTF-8 text: through the codec's own key context.
    const AesCipher &cipher = MessageCipher::CreateCipherContext(MessageCipher::BuildCipherKey().toUtf8());
    unsigned char *data = reinterpret_cast<unsigned char *>(buffer.data());
    cipher.EncryptBuffer(data, padded, data);
    return MessageCipher::Base64Encode(data, padded);
}

QString CompressedLine(const QByteArray &json, int uncompressed, int compressed, int kept, bool trueSizes)
{
    uLongf size = compressBound(uLong(json.size()));
    QByteArray stream(int(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(stream.data()), &size, reinterpret_cast<const Bytef *>(json.constData()),
                  uLong(json.size()), Z_BEST_SPEED) != Z_OK)
        return QString();
    stream.resize(int(size));
    if (trueSizes) {
        uncompressed = json.size();
        compressed = stream.size();
        kept = QString::fromUtf8(json).size();
    }
    return QString("!%1!%2!%3!").arg(uncompressed).arg(compressed).arg(kept) + EncipherBytes(stream) + "\n";
}

void Decode(const QString &line)
{
    try {
        BaseResponse response;
        response.Parse(line, false);
        response.GetCommandId();
        response.GetCommandStatus();
        response.GetBody().toMap();
    } catch (const GameException &e) {
        if (e.GetErrorCode() != GameException::BAD_RESPONSE_FORMAT)
            __builtin_trap();
    }
    try {
        const boost::shared_ptr<BaseResponse> response = CreateResponse(line, boost::shared_ptr<Connection>());
        if (!response)
            __builtin_trap();
        response->GetCommandId();
        response->GetBody().toMap();
        response->GetText();
    } catch (const GameException &e) {
        if (e.GetErrorCode() != GameException::BAD_RESPONSE_FORMAT)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(Quiet);
    GetMessageCipher();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    switch (data[0] % 4) {
    case 0:
        Decode(QString::fromUtf8(rest));
        break;
    case 1:
        Decode(EncipherBytes(rest) + "\r\n");
        break;
    case 2:
        Decode(CompressedLine(rest, 0, 0, 0, true));
        break;
    default: {
        if (rest.size() < 6)
            return 0;
        auto field = [&rest](int at) { return int(qint16(quint8(rest[at]) | (quint8(rest[at + 1]) << 8))); };
        Decode(CompressedLine(rest.mid(6), field(0), field(2), field(4), false));
        break;
    }
    }
    return 0;
}
