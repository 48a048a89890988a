#ifndef UPDATERSELFREPLACEMENT_H
#define UPDATERSELFREPLACEMENT_H

#include <QString>

// The updater cannot overwrite its own running file, so it downloads its new
// copy under a second name; the client moves that copy into place when it
// starts next.
class UpdaterSelfReplacement
{
public:
    enum Result
    {
        NothingToDo, // no new copy of the updater in the folder
        Replaced,    // the new copy is now the updater; the second file is gone
        Failed       // the updater and the new copy are left as they were
    };

    // Moves the new copy of the updater in folder over the updater. The new
    // copy is removed only once the updater file holds all of its bytes, so
    // a failure never leaves the folder without an updater.
    static Result Finish(const QString &folder);
};

#endif
