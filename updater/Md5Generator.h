#ifndef MD5GENERATOR_H
#define MD5GENERATOR_H

#include <QHash>
#include <QString>

// Fingerprints of the program files: relative path ("/" between names) to
// the lower-case hexadecimal MD5 digest of the file's content.
class Md5Generator
{
public:
    static Md5Generator &Instance();

    // "" when no file exists at path.
    QString FileMd5(const QString &path) const;
    // One file, or a folder and everything below it, keyed relative to the
    // folder that contains path. Links to folders are not followed, so a
    // link can neither pull in files from elsewhere nor loop.
    QHash<QString, QString> PathMd5Table(const QString &path) const;
    // Everything below folder, keyed relative to folder itself.
    QHash<QString, QString> FolderMd5Table(const QString &folder) const;
    // The folder of the running program.
    QHash<QString, QString> ApplicationMd5Table() const;
};

#endif
