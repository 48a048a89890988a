#ifndef READAHEAD_H
#define READAHEAD_H

#include "Contest.h"

#include <QCoreApplication>
#include <QVariantMap>

// What a large response reads of its message ahead of its receivers: read on
// the thread that parsed the line (a pool thread for a large one), handed
// over once to the first reader on the GUI thread, and only while the
// message is still the one it was read from. Tournaments read ahead are
// handed to the GUI thread, where they are used.
template <class Value>
class ReadAhead
{
public:
    void Keep(const QVariantMap &from, const Value &value)
    {
        m_from = from;
        m_value = value;
        m_kept = true;
        MoveToGuiThread(value);
    }

    // False, and nothing taken, when nothing is kept or the message changed.
    bool Take(const QVariantMap &now, Value *value) const
    {
        if (!m_kept || !m_from.isSharedWith(now))
            return false;
        m_kept = false;
        *value = m_value;
        m_value = Value();
        return true;
    }

private:
    static void MoveToGuiThread(const ContestPtr &contest)
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (contest && application)
            contest->moveToThread(application->thread());
    }

    // What a window made of a list is no QObject: it has no thread.
    static void MoveToGuiThread(const boost::shared_ptr<const ContestPrepared> &)
    {
    }

    static void MoveToGuiThread(const ContestListPtr &list)
    {
        if (!list)
            return;
        for (const ContestPtr &contest : *list)
            MoveToGuiThread(contest);
    }

    QVariantMap m_from;
    mutable Value m_value;
    mutable bool m_kept = false;
};

#endif
