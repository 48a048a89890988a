#ifndef DROPEXCEPTIONS_H
#define DROPEXCEPTIONS_H

#include <QString>
#include <functional>

// Qt lets no exception cross its event loop or leave a pool thread: runs work
// and, should it throw, logs a warning naming what was being done ("context")
// and what was thrown, and lets it go no further. Returns false when it threw.
bool RunDroppingExceptions(const QString &context, const std::function<void()> &work);

#endif
