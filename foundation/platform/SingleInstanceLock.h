#ifndef SINGLEINSTANCELOCK_H
#define SINGLEINSTANCELOCK_H

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>

// Keeps a second client away: a lock file named after a fixed name in the
// per-user runtime folder. The lock goes with the object; a lock left behind
// by a process that no longer runs counts as free. Header only, so that both
// programs can use it without linking each other's code.
class SingleInstanceLock
{
public:
    // The fixed name every start of the client uses.
    static QString ClientLockName() { return QStringLiteral("{6F3B2C91-4D7A-4E58-9B0C-1A2E5D8F7C34}"); }

    static QString DefaultFolder()
    {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        return folder;
    }

    explicit SingleInstanceLock(const QString &name, const QString &folder = DefaultFolder())
        : m_lock(QDir(folder).filePath(name + QStringLiteral(".lock")))
    {
        // Never count a lock as stale by its age: the running client holds it
        // for hours. Only a lock whose process is gone is stale.
        m_lock.setStaleLockTime(0);
    }

    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process now holds the lock; false when another running
    // process holds it (or the folder cannot take the lock file).
    bool TryLock()
    {
        if (m_lock.isLocked())
            return true;
        // tryLock removes a stale lock file by itself and tries again.
        if (m_lock.tryLock(0))
            return true;
        // A lock file without a readable owner was left half written by a
        // crash; a running owner keeps its native lock, which refuses removal.
        qint64 pid = 0;
        QString host, application;
        if (m_lock.error() == QLockFile::LockFailedError && !m_lock.getLockInfo(&pid, &host, &application)
            && m_lock.removeStaleLockFile())
            return m_lock.tryLock(0);
        return false;
    }

    bool IsLocked() const { return m_lock.isLocked(); }
    void Unlock() { m_lock.unlock(); }

private:
    QLockFile m_lock;
};

#endif
