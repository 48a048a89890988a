#ifndef UPDATESETTINGS_H
#define UPDATESETTINGS_H

#include <QString>
#include <QUrl>

// Where the updater fetches its version list and files from, read from
// "Velmoor.ini" beside the program:
//
//   [General]
//   UpdateHost=https://www.karvemo.example     ; scheme (https when none), host and port
//   TransferTimeout=30000                  ; ms without progress before a request fails
class UpdateSettings
{
public:
    UpdateSettings();

    static UpdateSettings Load(const QString &programFolder);
    static QString FileName();

    QString ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const QString &folder) { m_programFolder = folder; }

    // Scheme, host and port only; any path in the setting is dropped.
    QUrl UpdateHost() const { return m_host; }
    void SetUpdateHost(const QString &host);

    int TransferTimeout() const { return m_transferTimeout; }
    void SetTransferTimeout(int ms) { m_transferTimeout = ms > 0 ? ms : DefaultTransferTimeout; }

    QUrl VersionListUrl() const;
    QUrl UpdateBaseUrl() const;

    static const char *DefaultUpdateHost;
    static const int DefaultTransferTimeout = 30000;

private:
    QString m_programFolder;
    QUrl m_host;
    int m_transferTimeout;
};

#endif
