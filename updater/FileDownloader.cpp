#include "FileDownloader.h"

#include "ProgramNames.h"
#include "RelativePath.h"
#include "UpdateSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QtDebug>

namespace
{
bool IsProgramFile(const QString &relativePath)
{
    return relativePath == ProgramNames::Client() || relativePath == ProgramNames::Updater()
        || relativePath == ProgramNames::NewUpdater();
}
}

FileDownloader *FileDownloader::Instance()
{
    static FileDownloader *instance = new FileDownloader;
    return instance;
}

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent)
    , m_baseFolder(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath())
    , m_updateBaseUrl(UpdateSettings().UpdateBaseUrl())
    , m_transferTimeout(UpdateSettings::DefaultTransferTimeout)
    , m_repeatCount(0)
{
    connect(&m_network, &QNetworkAccessManager::finished, this, &FileDownloader::DownloadFinished);
}

void FileDownloader::Download(const QString &relativePath, const QString &expectedMd5)
{
    m_currentName = relativePath;
    m_expectedDigest = expectedMd5;
    m_repeatCount = 0;
    if (!RelativePath::IsSafe(relativePath) || WritablePath(relativePath).isEmpty()) {
        qWarning().noquote() << "not writing" << relativePath << ": it would land outside the program folder"
                             << "or replace a file of this installation";
        emit WriteFileError(m_currentName);
        return;
    }
    SendRequest();
}

QString FileDownloader::TargetPath(const QString &relativePath) const
{
    // The running updater cannot be replaced; its new copy goes beside it
    // and the client moves it into place at its next start.
    const QString name = relativePath == ProgramNames::Updater() ? ProgramNames::NewUpdater() : relativePath;
    return m_baseFolder + QLatin1Char('/') + name;
}

QString FileDownloader::WritablePath(const QString &relativePath) const
{
    const QString root = QFileInfo(m_baseFolder).canonicalFilePath();
    if (root.isEmpty())
        return QString();
    const QFileInfo target(TargetPath(relativePath));
    // The nearest folder on the way that exists already decides where the
    // missing ones are made.
    QString existing = target.absolutePath();
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QString folder = QFileInfo(existing).canonicalFilePath();
    if (!RelativePath::IsInside(folder, root))
        return QString();
    QString resolved = QDir(folder).absoluteFilePath(QDir(existing).relativeFilePath(target.absoluteFilePath()));
    // A file link is written through: its target must lie inside as well.
    if (target.isSymLink()) {
        resolved = target.canonicalFilePath();
        if (resolved.isEmpty() || !RelativePath::IsInside(QFileInfo(resolved).absolutePath(), root))
            return QString();
    }
    if (QFileInfo(resolved).absolutePath() == root && RelativePath::IsDeploymentFile(QFileInfo(resolved).fileName()))
        return QString();
    return resolved;
}

QUrl FileDownloader::FileUrl(const QString &relativePath) const
{
    QUrl url = m_updateBaseUrl;
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (!path.endsWith('/'))
        path += '/';
    url.setPath(QString::fromLatin1(path + RelativePath::EncodedPath(relativePath)), QUrl::StrictMode);
    return url;
}

void FileDownloader::SendRequest()
{
    QNetworkRequest request(FileUrl(m_currentName));
    request.setTransferTimeout(m_transferTimeout);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_network.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::DownloadReadyRead, Qt::UniqueConnection);
    connect(reply, &QNetworkReply::errorOccurred, this, &FileDownloader::DownloadError, Qt::UniqueConnection);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::UpdateDataReadProgress,
            Qt::UniqueConnection);
    emit StartFileRequest(m_currentName);
}

void FileDownloader::DownloadReadyRead()
{
    emit DownloadStart(m_currentName);
}

void FileDownloader::UpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (sender() != m_reply)
        return;
    emit DownloadProgress(m_currentName, bytesRead, totalBytes);
}

void FileDownloader::DownloadError(QNetworkReply::NetworkError)
{
    // Handled when the reply finishes.
}

void FileDownloader::DownloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool matches = false;
    QByteArray body;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        body = reply->readAll();
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
        matches = digest.compare(m_expectedDigest, Qt::CaseInsensitive) == 0;
    }
    if (!matches) {
        if (m_repeatCount < MaxRepeats) {
            ++m_repeatCount;
            SendRequest();
        } else {
            emit ConnectError(m_currentName);
        }
        return;
    }
    // Looked at again: the folders may have changed while the file came.
    const QString target = WritablePath(m_currentName);
    if (!target.isEmpty() && WriteFile(target, body))
        emit DownloadCompleted(m_currentName);
    else
        emit WriteFileError(m_currentName);
}

bool FileDownloader::WriteFile(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());

    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    // The old file is replaced, not written into, so the folder's permission
    // is what counts; the replacement refuses a file without write
    // permission, so one of ours gets it back first (another user's cannot).
    if (target.exists() && !target.isWritable())
        QFile::setPermissions(path, target.permissions() | owner);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    // A file keeps its permissions, and the owner can read and write it (an
    // unreadable one would be fetched again at every run); a program file
    // gets its execute bit.
    QFileDevice::Permissions permissions = target.exists()
        ? target.permissions() | owner
        : owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString relative =
        QDir(QFileInfo(m_baseFolder).canonicalFilePath()).relativeFilePath(target.absoluteFilePath());
    if (IsProgramFile(relative))
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    file.setPermissions(permissions);
    return file.commit();
}
