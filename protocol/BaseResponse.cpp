/*
 * Turns one received line into the envelope map that the typed responses read. Parse first
 * classifies the line with ReadHeader, then deciphers it, checks the JSON and stores the result in
 * m_message. Large lines go to the global thread pool instead, provided that the caller allows it
 * and an owner was set with SetConnection before Parse. A refused line ends in a GameException and
 * leaves m_message as it was.
 */
#include "BaseResponse.h"

#include "GameException.h"
#include "JsonKeyCheck.h"
#include "MessageCipher.h"
#include "ParseCommandThread.h"
#include "ProtocolKeys.h"
#include "WireLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QThreadPool>

namespace {

enum class LineForm { Plain, Compressed, Malformed };

struct CompressedHeader
{
    int uncompressedBytes = 0;
    int compressedBytes = 0;
    int keptCharacters = 0;
    int payloadStart = 0;
};

// A base-10 integer in the 32-bit range, with an optional leading minus.
bool ReadInteger(const QStringRef &field, int &value)
{
    // An empty field is refused here, which also makes the at(0) calls below valid.
    if (field.isEmpty())
        return false;
    int i = field.at(0) == QLatin1Char('-') ? 1 : 0;
    // A lone minus has no digits and is refused.
    if (i == field.size())
        return false;
    qint64 number = 0;
    for (; i < field.size(); ++i) {
        const ushort digit = field.at(i).unicode();
        if (digit < '0' || digit > '9')
            return false;
        number = number * 10 + (digit - '0');
        // Checking after each digit keeps number from overflowing on long fields. 2147483648
        // itself must pass here because -2147483648 is valid; the positive value is refused after
        // the sign is applied.
        if (number > qint64(2147483648LL))
            return false;
    }
    if (field.at(0) == QLatin1Char('-'))
        number = -number;
    if (number > 2147483647LL)
        return false;
    value = static_cast<int>(number);
    return true;
}

// Splits the header by its exclamation marks. In "!5000!1200!2!abc" they stand at 0, 5, 10 and 12,
// so the fields read 5000, 1200 and 2, and payloadStart is 13.
LineForm ReadHeader(const QString &text, CompressedHeader &header)
{
    if (!text.startsWith(QLatin1Char('!')))
        return LineForm::Plain;
    const int second = text.indexOf(QLatin1Char('!'), 1);
    // A single leading mark does not make a header, so such a line still counts as plain.
    if (second < 0)
        return LineForm::Plain;
    const int third = text.indexOf(QLatin1Char('!'), second + 1);
    // This covers both a missing mark, where indexOf gives -1, and an empty field between two
    // marks.
    if (third <= second + 1)
        return LineForm::Malformed;
    const int fourth = text.indexOf(QLatin1Char('!'), third + 1);
    if (fourth <= third + 1)
        return LineForm::Malformed;
    if (!ReadInteger(text.midRef(1, second - 1), header.uncompressedBytes)
        || !ReadInteger(text.midRef(second + 1, third - second - 1), header.compressedBytes)
        || !ReadInteger(text.midRef(third + 1, fourth - third - 1), header.keptCharacters))
        return LineForm::Malformed;
    header.payloadStart = fourth + 1;
    return LineForm::Compressed;
}

bool IsOversized(const CompressedHeader &header)
{
    // A size of exactly MAX_MESSAGE_BYTES is still accepted.
    return header.uncompressedBytes > BaseResponse::MAX_MESSAGE_BYTES
        || header.compressedBytes > BaseResponse::MAX_MESSAGE_BYTES;
}

} // namespace

BaseResponse::BaseResponse()
    : m_canBlockPipeline(true)
{
}

BaseResponse::~BaseResponse()
{
}

// Reads only the header and does not throw, so it can be asked after Parse has refused the same
// line.
bool BaseResponse::HasOversizedHeader(const QString &text)
{
    CompressedHeader header;
    return ReadHeader(text, header) == LineForm::Compressed && IsOversized(header);
}

bool BaseResponse::Parse(const QString &text, bool allowThread)
{
    m_text = text;
    const MessageCipher &cipher = GetMessageCipher();

    QString decoded;
    CompressedHeader header;
    switch (ReadHeader(text, header)) {
    case LineForm::Malformed:
        throw GameException(GameException::BAD_RESPONSE_FORMAT);
    case LineForm::Compressed:
        // The sizes are checked before inflating, so a header cannot request a negative or huge
        // output.
        if (header.uncompressedBytes < 0 || header.compressedBytes < 0 || IsOversized(header))
            throw GameException(GameException::BAD_RESPONSE_FORMAT);
        decoded = cipher.DecryptCompressedMessage(text.mid(header.payloadStart), header.uncompressedBytes,
                                                  header.compressedBytes, header.keptCharacters);
        qDebug().noquote() << "Message after decode:" << decoded.size() << "characters";
        qCDebug(lcWire).noquote() << "Message after decode: " + decoded;
        // Without an owner the pool's result would have nowhere to go.
        if (allowThread && m_owner && decoded.size() >= THREAD_POOL_MIN_CHARACTERS) {
            // The pool gets the line as received and decodes it once more.
            QThreadPool::globalInstance()->start(new ParseCommandThread(m_text, m_owner));
            return true;
        }
        break;
    case LineForm::Plain:
        // The undeciphered length decides here, so a large plain line is handed over without being
        // deciphered on this thread first.
        if (allowThread && m_owner && text.size() >= THREAD_POOL_MIN_PLAIN_CHARACTERS) {
            QThreadPool::globalInstance()->start(new ParseCommandThread(m_text, m_owner));
            return true;
        }
        decoded = cipher.DecryptMessage(text);
        break;
    }

    const QByteArray json = decoded.toUtf8();
    // QJsonDocument accepts a repeated key without an error, so the raw text has to be checked
    // before it is parsed.
    if (JsonKeyCheck::HasDuplicateKeys(json))
        throw GameException(GameException::BAD_RESPONSE_FORMAT);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw GameException(GameException::BAD_RESPONSE_FORMAT);
    // Valid JSON that is not an object, such as an array, gives an empty map rather than an
    // exception; the command id then reads 0.
    m_message = document.isObject() ? document.toVariant().toMap() : QVariantMap();
    return false;
}

int BaseResponse::GetCommandId() const
{
    return m_message.value(ProtocolKeys::CMD_ID).toInt();
}

int BaseResponse::GetCommandStatus() const
{
    return m_message.value(ProtocolKeys::CMD_STATUS).toInt();
}

QVariant BaseResponse::GetBody() const
{
    // The default applies only when the key is absent; an explicit JSON null is returned as a null
    // variant.
    return m_message.value(ProtocolKeys::CMD_BODY, QVariantMap());
}

boost::shared_ptr<BaseResponse> ParseResponse(const QString &text)
{
    boost::shared_ptr<BaseResponse> response(new BaseResponse());
    response->Parse(text, false);
    return response;
}
