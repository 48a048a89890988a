#ifndef NATURALTEXTORDER_H
#define NATURALTEXTORDER_H

#include <QCollatorSortKey>
#include <QString>

// Texts in the order a person reads them: a run of digits by its value
// ("静怡91" before "静怡907"), Chinese by its collation (pinyin), whatever
// the machine's own locale, since the client speaks Chinese. Safe on any
// thread: each thread compares with a collator of its own.
class NaturalTextOrder
{
public:
    // Below 0 when left comes first, 0 when a reader cannot tell them apart.
    static int Compare(const QString &left, const QString &right);
    static bool Less(const QString &left, const QString &right) { return Compare(left, right) < 0; }
    // A key that compares as the text does, for sorting many texts.
    static QCollatorSortKey Key(const QString &text);
};

#endif
