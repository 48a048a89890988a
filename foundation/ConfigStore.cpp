/*
 * Keeps the settings as text pairs in memory and moves them to and from a file of key=value lines.
 * Load lays the file's entries over the defaults, so a missing file or key leaves the default in
 * force. Set and SetSavedPassword change memory only; Save must follow for the change to outlast
 * the program. Load also assigns the cipher that both password methods use, so it belongs before
 * them.
 */
#include "ConfigStore.h"

#include "FunctionTrace.h"
#include "GameException.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

const char *const ConfigStore::FILE_NAME = "Config.txt";
const char *const ConfigStore::DEFAULT_HOST_NAME = "game.karvemo.example";

namespace {

// On a folder the execute permission is what lets the owner enter it; group and others get
// nothing.
const QFileDevice::Permissions FOLDER_PERMISSIONS =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions FILE_PERMISSIONS = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

ConfigStore &ConfigStore::Instance()
{
    static ConfigStore store;
    static bool loaded = false;
    if (!loaded) {
        // Set before loading, so the file is tried once even when it cannot be read; the store
        // then goes on with the defaults.
        loaded = true;
        store.Load();
    }
    return store;
}

ConfigStore::ConfigStore()
{
}

// An empty folder means the default one. Nothing is read here: unlike Instance, this leaves the
// call of Load to the caller.
ConfigStore::ConfigStore(const QString &folder)
    : m_folder(folder)
{
}

QString ConfigStore::DefaultFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Karvemo";
}

QString ConfigStore::GetFolderPath() const
{
    // Asked on use, so that a test can switch the standard paths first.
    return m_folder.isEmpty() ? DefaultFolderPath() : m_folder;
}

QString ConfigStore::GetFilePath() const
{
    return GetFolderPath() + "/" + FILE_NAME;
}

QString ConfigStore::Get(const QString &key) const
{
    return m_settings.value(key, QString(""));
}

int ConfigStore::GetInt(const QString &key) const
{
    bool ok = false;
    const int value = Get(key).toInt(&ok, 10);
    // Text that is no decimal number, such as "6000x", gives 0, as do a missing key and a value
    // beyond the range of int. The caller cannot tell these from a stored 0.
    return ok ? value : 0;
}

void ConfigStore::Set(const QString &key, const QString &value)
{
    m_settings.insert(key, value);
}

QString ConfigStore::GetSavedPassword() const
{
    const QString stored = Get("ups");
    // An empty entry means that no password is saved, so there is nothing to decrypt.
    if (stored.isEmpty())
        return QString("");
    return m_cipher.DecryptMessage(stored);
}

void ConfigStore::SetSavedPassword(const QString &password)
{
    Set("ups", m_cipher.EncryptMessage(password));
}

void ConfigStore::SetDefaults()
{
    TRACE_FUNCTION("SetDefaults");
    m_settings.insert("login-hostname", DEFAULT_HOST_NAME);
    m_settings.insert("login-port", "6000");
    m_settings.insert("lobby-hostname", DEFAULT_HOST_NAME);
    m_settings.insert("lobby-port", "6000");
    m_settings.insert("un", "");
    m_settings.insert("ups", "");
    m_settings.insert("SkinIndex", "0");
}

void ConfigStore::Load()
{
    TRACE_FUNCTION("Load");
    // Drops unsaved changes and entries of an earlier load, so that a reload does not mix them
    // with the file.
    m_settings.clear();
    SetDefaults();
    m_cipher = GetMessageCipher();

    try {
        QFile file(GetFilePath());
        if (!file.open(QIODevice::ReadOnly))
            throw GameException(GameException::BAD_CONFIG_FILE_PATH);
        // Lines may end in LF, CR LF or CR CR LF: the trimming drops the CRs.
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &bytes : lines) {
            const QString line = QString::fromUtf8(bytes);
            // The first "=" ends the key: "un=a=b" gives the key "un" and the value "a=b".
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            // An empty value does not replace a default: "login-port=" leaves the port at 6000.
            if (key.isEmpty() || value.isEmpty())
                continue;
            m_settings.insert(key, value);
        }
    } catch (const GameException &e) {
        qDebug().noquote() << "Settings not read:" << e.GetErrorMessage();
    }
}

void ConfigStore::Save()
{
    TRACE_FUNCTION("Save");
    const QString folder = GetFolderPath();
    try {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, FOLDER_PERMISSIONS);

        // QSaveFile writes to a temporary file and replaces the real one at commit, so a failed
        // save leaves the old settings intact.
        QSaveFile file(GetFilePath());
        if (!file.open(QIODevice::WriteOnly))
            throw GameException(GameException::BAD_CONFIG_FILE_PATH);
        // Restricted before the first entry is written, as the entries include the user name and
        // the encrypted password.
        file.setPermissions(FILE_PERMISSIONS);

        // Sorted, so that the file does not change between runs for nothing.
        QStringList keys = m_settings.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString &key : keys) {
            // A line break would split the entry and let its value pose as
            // further keys on the next load.
            if (key.contains(QLatin1Char('=')) || key.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\r')))
                continue;
            QString value = m_settings.value(key);
            // Here the breaks are cut out and the entry is kept, while a key with a break is
            // skipped whole: a value "a", line break, "b" is saved as "ab".
            value.remove(QLatin1Char('\r'));
            value.remove(QLatin1Char('\n'));
            file.write((key + "=" + value + "\r\n").toUtf8());
        }
        // commit() does not see an error of its own final flush, so flush first.
        if (!file.flush() || file.error() != QFileDevice::NoError)
            file.cancelWriting();
        // After cancelWriting, commit returns false, so a failed flush ends in the same exception
        // as a failed commit.
        if (!file.commit())
            throw GameException(GameException::BAD_CONFIG_FILE_PATH);
        QFile::setPermissions(GetFilePath(), FILE_PERMISSIONS);
    } catch (const GameException &e) {
        qDebug().noquote() << "Settings not saved:" << e.GetErrorMessage();
    }
}
