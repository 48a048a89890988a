#include "UpdaterSelfReplacement.h"

#include "FunctionTrace.h"
#include "platform/ProgramNames.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{
// Copies source to target through a temporary file beside the target that
// replaces it in one rename, so the target is either the old or the new file.
bool CopyOver(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    // The updater must stay runnable: the new file gets the copy's
    // permissions and at least the owner's execute bit.
    const QFileDevice::Permissions permissions =
        in.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (!out.setPermissions(permissions))
        return false;
    return out.commit();
}
}

UpdaterSelfReplacement::Result UpdaterSelfReplacement::Finish(const QString &folder)
{
    TRACE_FUNCTION("UpdaterSelfReplacement::Finish");
    const QDir dir(folder);
    const QString newCopy = dir.filePath(ProgramNames::NewUpdater());
    const QString updater = dir.filePath(ProgramNames::Updater());
    if (!QFileInfo(newCopy).isFile())
        return NothingToDo;
    if (!CopyOver(newCopy, updater)) {
        qDebug() << "The new updater could not be put in place; both files are kept.";
        return Failed;
    }
    if (!QFile::remove(newCopy))
        qDebug() << "The new updater is in place but its second copy could not be removed.";
    return Replaced;
}
