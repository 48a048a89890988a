/*
 * Fetches a JSON version list over HTTP with a bounded number of retries. CheckVersion sends a GET
 * and connects the reply's signals; its end goes through OnReplyFinished to GetVersionFinished,
 * which either accepts the list and emits SignalVersion or simply returns. An m_reply that still
 * points at the ended reply is the mark of failure, and the Closing state then starts another
 * attempt or ends the run through the view.
 */
#include "VelmoorPresenter.h"

#include "IVelmoorView.h"
#include "RelativePath.h"
#include "UpdateSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <algorithm>

VelmoorPresenter::VelmoorPresenter(IVelmoorView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_http(nullptr)
    , m_versionListUrl(UpdateSettings().VersionListUrl())
    , m_transferTimeout(UpdateSettings::DefaultTransferTimeout)
    , m_attempt(0)
{
}

VelmoorPresenter::~VelmoorPresenter() = default;

void VelmoorPresenter::CheckVersion(const QHash<QString, QString> &table)
{
    // On a retry table refers to m_localTable itself, so this assigns the hash to itself and
    // changes nothing.
    m_localTable = table;
    ++m_attempt;
    m_view->SetMessage(tr("connecting upgrade server %1 time...").arg(m_attempt));

    if (!m_http)
        m_http = new QNetworkAccessManager(this);
    // Each attempt reads its own body only.
    m_responseBytes.clear();

    QNetworkRequest request(m_versionListUrl);
    // A stalled transfer is aborted after this time and still emits finished, so a timeout counts
    // as a failed attempt like the others.
    request.setTransferTimeout(m_transferTimeout);
    // A redirect is not followed: a 302 reaches GetVersionFinished as it is and fails its test for
    // status 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_http->get(request);
    m_reply = reply;

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply == m_reply)
            ReadHttpState(Connected);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != m_reply)
            return;
        // The buffer is empty only before the first chunk, so the status line changes once per
        // request.
        if (m_responseBytes.isEmpty())
            ReadHttpState(Reading);
        m_responseBytes += reply->readAll();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnReplyFinished(reply); });
}

void VelmoorPresenter::OnReplyFinished(QNetworkReply *reply)
{
    // The reply is still emitting its signal here, so it must not be deleted directly.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    GetVersionFinished(reply);
    // The end of the request settles the attempt, as the end of the
    // connection did: nothing more once a list was accepted.
    if (reply == m_reply)
        ReadHttpState(Closing);
}

QString VelmoorPresenter::RemoteMd5(const QString &relativePath) const
{
    return m_acceptedList.value(relativePath);
}

void VelmoorPresenter::GetVersionFinished(QNetworkReply *reply)
{
    if (reply != m_reply || reply->error() != QNetworkReply::NoError)
        return;
    // An error page of the host is not a version list, whatever its body.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // Adds whatever the readyRead handler has not taken yet.
    m_responseBytes += reply->readAll();

    QByteArray body = m_responseBytes;
    // Only the bytes before the first NUL are parsed: a body of {} followed by NUL and padding is
    // read as {}.
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return;

    m_view->SetMessage(tr("got ok response from server..."));

    const QJsonObject members = document.isObject() ? document.object() : QJsonObject();
    QStringList names = members.keys();
    std::sort(names.begin(), names.end());
    QList<QString> updateFiles;
    for (const QString &name : names) {
        if (!RelativePath::IsSafe(name) || RelativePath::IsDeploymentFile(name))
            continue;
        const QJsonValue value = members.value(name);
        // Null, array and object values have no text to compare: such a file is stored with an
        // empty digest and listed for download even if a local entry exists. Scalars are compared
        // as text, so the number 12 matches a local "12".
        const bool structured = value.isNull() || value.isArray() || value.isObject() || value.isUndefined();
        const QString text = structured ? QString() : value.toVariant().toString();
        m_acceptedList.insert(name, text);
        if (structured || !m_localTable.contains(name) || m_localTable.value(name) != text)
            updateFiles.append(name);
    }

    // Both are reset before the signal, because its slots may run inside emit. The null m_reply
    // keeps OnReplyFinished from entering Closing, and the negative count would stop a retry there
    // too.
    m_attempt = -1;
    m_reply = nullptr;
    emit SignalVersion(updateFiles);
}

void VelmoorPresenter::ReadHttpState(int state)
{
    switch (state) {
    case Connecting:
        m_view->SetMessage(tr("connecting to server..."));
        break;
    case Sending:
        m_view->SetMessage(tr("sending request to server..."));
        break;
    case Reading:
        m_view->SetMessage(tr("reading response..."));
        break;
    case Connected:
        m_view->SetMessage(tr("server connected..."));
        break;
    case Closing:
        if (m_attempt < 0)
            break;
        // Attempts 1 to 4 lead to another request; when the fifth fails, the run ends.
        if (m_attempt < MaxAttempts) {
            CheckVersion(m_localTable);
        } else {
            m_reply = nullptr;
            m_view->ShowMessage(tr("Error when checking new versions. Please check your network connection."));
            m_view->Exit(-1);
        }
        break;
    default:
        break;
    }
}
