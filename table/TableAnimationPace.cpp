/*
 * Shortens animation lengths by a process-wide divisor: 100 ms at divisor 30 gives 3.
 */
#include "TableAnimationPace.h"

#include <QtGlobal>

namespace
{
int g_divisor = 1;
}

int TableAnimationPace::Duration(int ms)
{
    return qMax(1, ms / g_divisor);
}

void TableAnimationPace::SetDivisor(int divisor)
{
    if (divisor >= 1)
        g_divisor = divisor;
}
