/*
 * Walks folders and builds a table of file digests by mutual recursion: ListingTable merges what
 * EntryTable returns for each entry, and EntryTable calls ListingTable for a folder and prefixes
 * its name to the keys. Two values travel down the walk: the root that links must stay inside, and
 * the chain of folders currently open, which stops loops.
 */
#include "Md5Generator.h"

#include "RelativePath.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtDebug>

namespace
{
QFileInfoList FolderEntries(const QString &folder)
{
    // Qt's default listing: files, folders and drives, no hidden entries,
    // by name with case ignored.
    QDir dir(folder);
    dir.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryInfoList();
}
}

Md5Generator &Md5Generator::Instance()
{
    static Md5Generator generator;
    return generator;
}

QString Md5Generator::FileMd5(const QString &path) const
{
    QFile file(path);
    // A missing file gives "" without the warning an unreadable one logs.
    if (!file.exists())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        qWarning().noquote() << "cannot read" << path << "for its digest:" << file.errorString()
                             << "- it is fetched again";
        return QString();
    }
    return QString::fromLatin1(hash.result().toHex()).toLower();
}

QHash<QString, QString> Md5Generator::PathMd5Table(const QString &path) const
{
    const QFileInfo info(path);
    const QString root = QFileInfo(info.absolutePath()).canonicalFilePath();
    // The chain starts with the root itself, so a link back to it is not followed.
    QStringList walking{root};
    return EntryTable(info, root, walking);
}

QHash<QString, QString> Md5Generator::FolderMd5Table(const QString &folder) const
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    QStringList walking{root};
    return ListingTable(folder, root, walking);
}

QHash<QString, QString> Md5Generator::ApplicationMd5Table() const
{
    return FolderMd5Table(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

QHash<QString, QString> Md5Generator::EntryTable(const QFileInfo &entry, const QString &root,
                                                 QStringList &walking) const
{
    QHash<QString, QString> table;
    if (!entry.isDir()) {
        // An unreadable file still gets an entry, with "" as its digest, so it differs from a file
        // that is absent from the table.
        table.insert(entry.fileName(), FileMd5(entry.absoluteFilePath()));
        return table;
    }
    const QString canonical = entry.canonicalFilePath();
    // Only links are tested against the root; a plain folder is reached through its parent, which
    // was already accepted.
    if (entry.isSymLink() && !RelativePath::IsInside(canonical, root))
        return table;
    if (canonical.isEmpty() || walking.contains(canonical))
        return table;
    walking.append(canonical);
    const QString folderName = entry.fileName();
    const QHash<QString, QString> below = ListingTable(entry.absoluteFilePath(), root, walking);
    // Only the open chain is remembered, not every folder seen: two sibling links to one folder
    // are both listed, each under its own name, while a link to a parent is skipped.
    walking.removeLast();
    // Keys grow on the way back up: "a.png" from the listing of "data" becomes "data/a.png", and
    // the caller one level higher adds its own folder name in front.
    for (auto it = below.constBegin(); it != below.constEnd(); ++it)
        table.insert(folderName + QLatin1Char('/') + it.key(), it.value());
    return table;
}

QHash<QString, QString> Md5Generator::ListingTable(const QString &folder, const QString &root,
                                                   QStringList &walking) const
{
    QHash<QString, QString> table;
    for (const QFileInfo &entry : FolderEntries(folder)) {
        const QHash<QString, QString> part = EntryTable(entry, root, walking);
        for (auto it = part.constBegin(); it != part.constEnd(); ++it) {
            if (!it.key().isEmpty())
                table.insert(it.key(), it.value());
        }
    }
    return table;
}
