#ifndef MD5GENERATOR_H
#define MD5GENERATOR_H

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

// Fingerprints of the program files: relative path ("/" between names) to
// the lower-case hexadecimal MD5 digest of the file's content.
class Md5Generator
{
public:
    static Md5Generator &Instance();

    // "" when no file exists at path, and also when it exists but cannot be
    // read (logged): such a file is fetched again.
    QString FileMd5(const QString &path) const;
    // One file, or a folder and everything below it, keyed relative to the
    // folder that contains path. A link to a folder is walked when its
    // target lies inside that containing folder and is not a folder the walk
    // is already in, so a link can neither pull in files from elsewhere nor
    // loop.
    QHash<QString, QString> PathMd5Table(const QString &path) const;
    // Everything below folder, keyed relative to folder itself; links are
    // walked as above, inside folder.
    QHash<QString, QString> FolderMd5Table(const QString &folder) const;
    // The folder of the running program.
    QHash<QString, QString> ApplicationMd5Table() const;

private:
    // root and the folders being walked are canonical paths.
    QHash<QString, QString> EntryTable(const QFileInfo &entry, const QString &root, QStringList &walking) const;
    QHash<QString, QString> ListingTable(const QString &folder, const QString &root, QStringList &walking) const;
};

#endif
