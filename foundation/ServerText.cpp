/*
 * Cuts long text one short to fit the mark, or two short when a surrogate pair straddles the cut.
 */
#include "ServerText.h"

QString ServerText::Bounded(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    int kept = qMax(0, length - 1);
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + CutMark;
}
