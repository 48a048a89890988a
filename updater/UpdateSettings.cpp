/*
 * Turns an optional ini file into the two addresses the updater uses. Every host passes through
 * SetUpdateHost, which falls back to the default, so both URL builders start from a host that was
 * checked.
 */
#include "UpdateSettings.h"

#include <QDir>
#include <QSettings>

const char *UpdateSettings::DefaultUpdateHost = "https://www.karvemo.example";

UpdateSettings::UpdateSettings()
    : m_transferTimeout(DefaultTransferTimeout)
{
    SetUpdateHost(QString::fromLatin1(DefaultUpdateHost));
}

QString UpdateSettings::FileName()
{
    return QStringLiteral("Velmoor.ini");
}

UpdateSettings UpdateSettings::Load(const QString &programFolder)
{
    UpdateSettings settings;
    settings.SetProgramFolder(programFolder);
    QSettings file(QDir(programFolder).filePath(FileName()), QSettings::IniFormat);
    settings.SetUpdateHost(file.value(QStringLiteral("UpdateHost"),
                                      QString::fromLatin1(DefaultUpdateHost)).toString());
    // Text that is no number converts to 0, which the setter replaces with the default of 30000.
    settings.SetTransferTimeout(file.value(QStringLiteral("TransferTimeout"),
                                           DefaultTransferTimeout).toInt());
    return settings;
}

void UpdateSettings::SetUpdateHost(const QString &host)
{
    QString text = host.trimmed();
    // Without a scheme the host is asked over https; a deployment that
    // serves its updates over plain http says so in the setting.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        url = QUrl(QString::fromLatin1(DefaultUpdateHost));
    // Copying three parts drops path, query and user name: "myhost:8080/x" becomes https, myhost
    // and port 8080. Without a port, port() gives -1, which leaves it unset here too.
    QUrl hostOnly;
    hostOnly.setScheme(url.scheme().toLower());
    hostOnly.setHost(url.host());
    hostOnly.setPort(url.port());
    m_host = hostOnly;
}

QUrl UpdateSettings::VersionListUrl() const
{
    QUrl url = m_host;
    url.setPath(QStringLiteral("/softwares/poker/poker.jpg"));
    return url;
}

QUrl UpdateSettings::UpdateBaseUrl() const
{
    // The final slash matters: file names are appended to this path.
    QUrl url = m_host;
    url.setPath(QStringLiteral("/softwares/poker/updates/"));
    return url;
}
