#include "Md5Generator.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    if (!file.exists())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex()).toLower();
}

QHash<QString, QString> Md5Generator::PathMd5Table(const QString &path) const
{
    QHash<QString, QString> table;
    const QFileInfo info(path);
    if (info.isSymLink() && info.isDir())
        return table;
    if (!info.isDir()) {
        table.insert(info.fileName(), FileMd5(info.absoluteFilePath()));
        return table;
    }
    const QString folderName = info.fileName();
    const QHash<QString, QString> below = FolderMd5Table(info.absoluteFilePath());
    for (auto it = below.constBegin(); it != below.constEnd(); ++it)
        table.insert(folderName + QLatin1Char('/') + it.key(), it.value());
    return table;
}

QHash<QString, QString> Md5Generator::FolderMd5Table(const QString &folder) const
{
    QHash<QString, QString> table;
    for (const QFileInfo &entry : FolderEntries(folder)) {
        const QHash<QString, QString> part = PathMd5Table(entry.absoluteFilePath());
        for (auto it = part.constBegin(); it != part.constEnd(); ++it) {
            if (!it.key().isEmpty())
                table.insert(it.key(), it.value());
        }
    }
    return table;
}

QHash<QString, QString> Md5Generator::ApplicationMd5Table() const
{
    return FolderMd5Table(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}
