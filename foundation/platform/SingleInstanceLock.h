#ifndef SINGLEINSTANCELOCK_H
#define SINGLEINSTANCELOCK_H

#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// Keeps a second client away: a lock file named after a fixed name in the
// per-user runtime folder. The lock goes with the object; a lock left behind
// by a process that no longer runs counts as free. Header only, so that both
// programs can use it without linking each other's code.
class SingleInstanceLock
{
public:
    // The fixed name every start of the client uses.
    static QString ClientLockName() { return QStringLiteral("{6F3B2C91-4D7A-4E58-9B0C-1A2E5D8F7C34}"); }

    // The user running this process, as it may stand in a file name.
    static QString CurrentUser()
    {
        QString user;
#ifdef Q_OS_UNIX
        if (const passwd *entry = getpwuid(geteuid()))
            user = QString::fromLocal8Bit(entry->pw_name);
        if (user.isEmpty())
            user = QString::number(geteuid());
#else
        user = qEnvironmentVariable("USERNAME");
#endif
        for (QChar &c : user) {
            if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('_'))
                c = QLatin1Char('_');
        }
        return user.isEmpty() ? QStringLiteral("user") : user;
    }

    // The lock file for name: in the user's runtime folder when there is one;
    // otherwise in the temporary folder, which all users of the machine
    // share, under a name that carries the user, so that one user's client
    // never keeps another's from starting.
    static QString LockFilePath(const QString &name, const QString &runtimeFolder, const QString &user)
    {
        if (!runtimeFolder.isEmpty())
            return QDir(runtimeFolder).filePath(name + QStringLiteral(".lock"));
        return QDir(QDir::tempPath()).filePath(name + QLatin1Char('-') + user + QStringLiteral(".lock"));
    }

    // The lock for name where this user's client takes it.
    explicit SingleInstanceLock(const QString &name)
        : SingleInstanceLock(LockFilePath(name, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                          CurrentUser()),
                             0)
    {
    }

    // The lock for name in that folder.
    SingleInstanceLock(const QString &name, const QString &folder)
        : SingleInstanceLock(QDir(folder).filePath(name + QStringLiteral(".lock")), 0)
    {
    }

    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process now holds the lock; false when another running
    // process holds it (HeldByAnother) or the lock file cannot be made, which
    // are logged apart.
    bool TryLock()
    {
        m_heldByAnother = false;
        if (m_lock.isLocked())
            return true;
        // tryLock removes a stale lock file by itself and tries again.
        if (m_lock.tryLock(0))
            return true;
        // A lock file without a readable owner was left half written by a
        // crash; a running owner keeps its native lock, which refuses removal.
        qint64 pid = 0;
        QString host, application;
        const bool owned = m_lock.getLockInfo(&pid, &host, &application);
        if (m_lock.error() == QLockFile::LockFailedError && !owned && m_lock.removeStaleLockFile()
            && m_lock.tryLock(0))
            return true;
        if (m_lock.error() == QLockFile::LockFailedError) {
            m_heldByAnother = true;
            qInfo().noquote() << "The single-instance lock" << m_path << "is held by process" << pid << "on" << host;
        } else {
            qWarning().noquote() << "Cannot take the single-instance lock" << m_path << ":"
                                 << (m_lock.error() == QLockFile::PermissionError ? "no permission" : "an unknown error");
        }
        return false;
    }

    // After a failed TryLock: true when a running process holds the lock,
    // false when the lock file could not be made at all.
    bool HeldByAnother() const { return m_heldByAnother; }
    QString GetFilePath() const { return m_path; }
    bool IsLocked() const { return m_lock.isLocked(); }
    void Unlock() { m_lock.unlock(); }

private:
    SingleInstanceLock(const QString &path, int)
        : m_path(path), m_lock(path), m_heldByAnother(false)
    {
        // Never count a lock as stale by its age: the running client holds it
        // for hours. Only a lock whose process is gone is stale.
        m_lock.setStaleLockTime(0);
    }

    QString m_path;
    QLockFile m_lock;
    bool m_heldByAnother;
};

#endif
