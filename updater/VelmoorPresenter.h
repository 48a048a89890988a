#ifndef VELMOORPRESENTER_H
#define VELMOORPRESENTER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class IVelmoorView;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches the version list, compares it with the local fingerprints and
// reports the files to download. Up to MaxAttempts requests are made; the
// end of each request that brought no usable list starts the next one.
class VelmoorPresenter : public QObject
{
    Q_OBJECT
public:
    // The connection states the status line reports.
    enum HttpState { Unconnected = 0, HostLookup, Connecting, Sending, Reading, Connected, Closing };

    static const int MaxAttempts = 5;

    explicit VelmoorPresenter(IVelmoorView *view, QObject *parent = nullptr);
    ~VelmoorPresenter() override;

    void SetVersionListUrl(const QUrl &url) { m_versionListUrl = url; }
    void SetTransferTimeout(int ms) { m_transferTimeout = ms; }

    // Makes one request; called once with the local table, then again for
    // every retry.
    void CheckVersion(const QHash<QString, QString> &table);
    // The digest the accepted list gives for relativePath, "" when none.
    QString RemoteMd5(const QString &relativePath) const;

signals:
    void SignalVersion(QList<QString> updateFiles);

private slots:
    void GetVersionFinished(QNetworkReply *reply);
    void ReadHttpState(int state);

private:
    void OnReplyFinished(QNetworkReply *reply);

    IVelmoorView *m_view;
    QNetworkAccessManager *m_http;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_responseBytes;
    QUrl m_versionListUrl;
    int m_transferTimeout;
    int m_attempt;
    QHash<QString, QString> m_localTable;
    QHash<QString, QString> m_acceptedList;
};

#endif
