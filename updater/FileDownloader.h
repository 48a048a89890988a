#ifndef FILEDOWNLOADER_H
#define FILEDOWNLOADER_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

// Fetches one file at a time from the update folder of the update host and
// writes it into the program folder, the updater's own program file under
// its second name, and nowhere else, whatever links lie on the way. A file is written only when its whole body has the
// digest the version list gives, through a temporary file that is renamed
// over the old one, so a failed download leaves the old file as it was.
class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Requests repeated for one file after a failure: four requests in all.
    static const int MaxRepeats = 3;

    static FileDownloader *Instance();

    explicit FileDownloader(QObject *parent = nullptr);

    void SetBaseFolder(const QString &folder) { m_baseFolder = folder; }
    QString BaseFolder() const { return m_baseFolder; }
    // The update folder's address, ending in "/".
    void SetUpdateBaseUrl(const QUrl &url) { m_updateBaseUrl = url; }
    void SetTransferTimeout(int ms) { m_transferTimeout = ms; }

    // The result arrives as exactly one of DownloadCompleted, ConnectError
    // or WriteFileError.
    void Download(const QString &relativePath, const QString &expectedMd5);
    // Where relativePath is written.
    QString TargetPath(const QString &relativePath) const;
    // The file TargetPath names once links are resolved, or "" when it lies
    // outside the program folder or is a file of the deployment's own
    // (RelativePath::IsDeploymentFile): such a target is never written.
    QString WritablePath(const QString &relativePath) const;
    QUrl FileUrl(const QString &relativePath) const;

signals:
    void StartFileRequest(QString url);
    void DownloadStart(QString url);
    void DownloadProgress(QString url, qint64 bytesRead, qint64 totalBytes);
    void DownloadCompleted(QString url);
    void ConnectError(QString url);
    void WriteFileError(QString url);

private slots:
    void DownloadReadyRead();
    void UpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void DownloadFinished(QNetworkReply *reply);
    void DownloadError(QNetworkReply::NetworkError code);

private:
    void SendRequest();
    bool WriteFile(const QString &path, const QByteArray &content);

    QString m_baseFolder;
    QUrl m_updateBaseUrl;
    int m_transferTimeout;
    QString m_currentName;
    QString m_expectedDigest;
    int m_repeatCount;
    QPointer<QNetworkReply> m_reply;
    QNetworkAccessManager m_network;
};

#endif
