#ifndef POOLRELEASE_H
#define POOLRELEASE_H

#include <QThreadPool>
#include <utility>

// Lets go of a value on the thread pool: freeing what a large list holds
// (thousands of rows or records) then costs the GUI thread nothing. What is
// still held elsewhere is only let go of there, not freed. Nothing the value
// holds may be in use by another thread but through shared counts.
template <class Value>
void ReleaseOnPool(Value value)
{
    QThreadPool::globalInstance()->start([held = std::move(value)]() mutable {
        const Value gone = std::move(held);
        Q_UNUSED(gone);
    });
}

#endif
