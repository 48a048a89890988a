/*
 * Builds the bytes and header fields of a multipart avatar upload and reads the answer to it. It
 * sends nothing itself and keeps no state. BuildBody() and ContentType() share one boundary
 * constant, which has to be the same in both for the receiver to split the body.
 */
#include "AvatarUploadRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// Must not occur inside a field's data, or the receiver would end that field early.
const char *const AvatarUploadRequest::BOUNDARY = "---------------------------723690991551375881941828858";
const char *const AvatarUploadRequest::USER_AGENT =
    "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.9.1.9) Gecko/20100401 Ubuntu/9.10 (karmic) Firefox/3.5.9";

namespace {
const char *const Crlf = "\r\n";

QByteArray BoundaryLine()
{
    // Starting from a QByteArray makes each + a concatenation; two plain char pointers cannot be
    // added.
    return QByteArray("--") + AvatarUploadRequest::BOUNDARY + Crlf;
}

QByteArray FieldHeader(const char *name)
{
    return QByteArray("Content-Disposition: form-data; name=\"") + name + "\"";
}
}

QByteArray AvatarUploadRequest::BuildBody(qint64 playerId, const QByteArray &jpeg, const QString &credential)
{
    QByteArray body;
    body += BoundaryLine();
    body += FieldHeader("action") + Crlf + Crlf;
    body += QByteArray("file_upload") + Crlf;
    body += BoundaryLine();
    // Player id 42 gives the file name "42.jpg".
    body += FieldHeader("thumbnail") + "; filename=\"" + QByteArray::number(playerId) + ".jpg\"" + Crlf;
    body += QByteArray("Content-Type: image/jpeg") + Crlf + Crlf;
    body += jpeg;
    // This line break belongs to the delimiter that follows, not to the picture's data.
    body += Crlf;
    body += BoundaryLine();
    body += FieldHeader("cid") + Crlf + Crlf;
    body += credential.toLatin1() + Crlf;
    // The web host's parser takes the value up to the blank line.
    body += Crlf;
    // The two dashes after the boundary mark the end of the whole form; without them the last part
    // is not closed.
    body += QByteArray("--") + BOUNDARY + "--" + Crlf;
    return body;
}

QByteArray AvatarUploadRequest::ContentType()
{
    return QByteArray("multipart/form-data; boundary=") + BOUNDARY;
}

QList<QPair<QByteArray, QByteArray>> AvatarUploadRequest::HeaderFields(const QString &webHostName)
{
    return {
        {"User-Agent", USER_AGENT},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Language", "en-us,en;q=0.5"},
        {"Accept-Charset", "ISO-8859-1,utf-8;q=0.7,*;q=0.7"},
        {"Keep-Alive", "300"},
        {"Connection", "keep-alive"},
        {"Referer", webHostName.toLatin1()},
        {"Content-Type", ContentType()},
    };
}

// Malformed JSON, an array, a missing "save", the number 1 and the string "TRUE" all count as
// failure.
bool AvatarUploadRequest::IsSuccessAnswer(const QByteArray &answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue save = document.object().value(QStringLiteral("save"));
    if (save.isBool())
        return save.toBool();
    return save.isString() && save.toString() == QLatin1String("true");
}
