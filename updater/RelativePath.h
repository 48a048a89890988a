#ifndef RELATIVEPATH_H
#define RELATIVEPATH_H

#include <QString>
#include <QStringList>

// File names from the version list decide where the updater writes; only
// names that stay inside the program folder are used.
class RelativePath
{
public:
    // False for an empty name, an absolute one ("/" or "\" first), one with a
    // drive or other ":" in it, one with ".." between separators, or one with
    // a zero character.
    static bool IsSafe(const QString &name);

    // True for the updater's own settings file and the client's cipher file
    // directly in the program folder, in any letter case: they hold the
    // deployment's update host and secrets, which a version list must not
    // replace.
    static bool IsDeploymentFile(const QString &name);
    static QStringList DeploymentFiles();

    // Whether a canonical path is the canonical folder root or lies below it;
    // false when either is empty.
    static bool IsInside(const QString &canonicalPath, const QString &canonicalRoot);

    // The name with every part between "/" percent-encoded, so that "#", "?"
    // and "%" in a file name stay part of the path.
    static QByteArray EncodedPath(const QString &name);
};

#endif
