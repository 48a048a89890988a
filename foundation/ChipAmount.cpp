/*
 * Does 64-bit arithmetic through the compiler's overflow built-ins. When a result does not fit, a
 * shared helper logs the operands and returns the limit on the side where the true result lies.
 */
#include "ChipAmount.h"

#include <QDebug>

#include <limits>

namespace
{
qint64 Saturated(qint64 a, char operation, qint64 b, bool positive)
{
    const qint64 limit = positive ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    qDebug() << "Chip amount" << a << operation << b << "is beyond 64 bits; kept at" << limit;
    return limit;
}
}

qint64 ChipAmount::Sum(qint64 a, qint64 b)
{
    qint64 result = 0;
    // A sum overflows only when both operands have the same sign, so b's sign picks the limit.
    if (__builtin_add_overflow(a, b, &result))
        return Saturated(a, '+', b, b > 0);
    return result;
}

qint64 ChipAmount::Difference(qint64 a, qint64 b)
{
    qint64 result = 0;
    // Subtracting a negative b can only overflow upwards: 0 - (-2^63) gives 2^63 - 1.
    if (__builtin_sub_overflow(a, b, &result))
        return Saturated(a, '-', b, b < 0);
    return result;
}

qint64 ChipAmount::Times(qint64 a, qint64 factor)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(a, factor, &result))
        return Saturated(a, '*', factor, (a < 0) == (factor < 0));
    return result;
}

qint64 ChipAmount::Stake(qint64 amount, const char *what)
{
    if (amount >= 0)
        return amount;
    qDebug() << "Chip amount" << amount << "of" << what << "is below 0; taken as 0";
    return 0;
}
