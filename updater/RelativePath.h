#ifndef RELATIVEPATH_H
#define RELATIVEPATH_H

#include <QString>

// File names from the version list decide where the updater writes; only
// names that stay inside the program folder are used.
class RelativePath
{
public:
    // False for an empty name, an absolute one ("/" or "\" first), one with a
    // drive or other ":" in it, one with ".." between separators, or one with
    // a zero character.
    static bool IsSafe(const QString &name);

    // The name with every part between "/" percent-encoded, so that "#", "?"
    // and "%" in a file name stay part of the path.
    static QByteArray EncodedPath(const QString &name);
};

#endif
