/*
 * Both public methods use one collator per thread with the same settings, built on that thread's
 * first call, so sorting by Key gives the same order as sorting by Compare.
 */
#include "NaturalTextOrder.h"

#include <QCollator>
#include <QLocale>

namespace
{
const QCollator &Collator()
{
    // A collator is not to be shared between threads.
    thread_local const QCollator collator = [] {
        QCollator made(QLocale(QLocale::Chinese, QLocale::China));
        made.setNumericMode(true);
        return made;
    }();
    return collator;
}
}

int NaturalTextOrder::Compare(const QString &left, const QString &right)
{
    return Collator().compare(left, right);
}

QCollatorSortKey NaturalTextOrder::Key(const QString &text)
{
    return Collator().sortKey(text);
}
