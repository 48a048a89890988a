#ifndef CONFIGSTORE_H
#define CONFIGSTORE_H

#include "MessageCipher.h"

#include <QHash>
#include <QString>

// The client's settings: a table of texts kept in "Config.txt" in the
// per-user data folder "Karvemo", loaded on first use and written back whole
// when a caller asks. Used on the GUI thread only.
class ConfigStore
{
public:
    static ConfigStore &Instance();

    // A store on the per-user data folder, or on folder; not loaded yet.
    ConfigStore();
    explicit ConfigStore(const QString &folder);

    QString Get(const QString &key) const;
    // 0 when the key is absent, the value empty or not a base-10 number.
    int GetInt(const QString &key) const;
    // Changes the table in memory only; Save() writes it.
    void Set(const QString &key, const QString &value);

    QString GetSavedPassword() const;
    void SetSavedPassword(const QString &password);

    // Writes the whole table. The file is replaced atomically: when writing
    // fails the previous file stays as it was.
    void Save();
    // Defaults, then the file's entries. A missing or unreadable file leaves
    // the defaults.
    void Load();
    void SetDefaults();

    QString GetFolderPath() const;
    QString GetFilePath() const;

    // The per-user data folder of the client.
    static QString DefaultFolderPath();

    static const char *const FILE_NAME;
    static const char *const DEFAULT_HOST_NAME;

private:
    MessageCipher m_cipher;
    QHash<QString, QString> m_settings;
    QString m_folder;
};

#endif
