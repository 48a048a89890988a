#ifndef AVATARUPLOADREQUEST_H
#define AVATARUPLOADREQUEST_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The web host's avatar upload: a multipart form of three fields (the action
// "file_upload", the picture as "<player id>.jpg", the player's web
// credential) and the reading of its JSON answer.
class AvatarUploadRequest
{
public:
    // The same boundary for every upload; the web host's form parser is
    // known to work with it.
    static const char *const BOUNDARY;
    static const char *const USER_AGENT;

    // The body, byte for byte. jpeg may be empty (a picture that could not be
    // read is still sent).
    static QByteArray BuildBody(qint64 playerId, const QByteArray &jpeg, const QString &credential);

    // The header fields after the request line, in order, but for Host and
    // Content-Length, which the HTTP client writes itself.
    static QList<QPair<QByteArray, QByteArray>> HeaderFields(const QString &webHostName);
    static QByteArray ContentType();

    // True when the answer is a JSON object whose member "save" reads "true"
    // (the JSON value true or the string "true").
    static bool IsSuccessAnswer(const QByteArray &answer);
};

#endif
