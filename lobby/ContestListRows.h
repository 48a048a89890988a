#ifndef CONTESTLISTROWS_H
#define CONTESTLISTROWS_H

#include "Contest.h"
#include "ContestPrepared.h"
#include "LobbyRowsModel.h"

#include <QColor>
#include <QHash>
#include <QVector>
#include <boost/shared_ptr.hpp>

// The rows of the lobby's scheduled (MTT) or sit-and-go (SNG) list made from
// a tournament list: one row per tournament id (the last entry of an id
// counts), in the order of the list, its cells, its sort figures and what its
// filters and looks go by. Made where the list is read (a pool thread for a
// large one); on the GUI thread the rows are then brought up to date with
// what only it knows: the rows shown before, tournaments changed in place by
// an increment, and the player's own tournaments. Never changed once made.
class ContestListRows : public ContestPrepared
{
public:
    typedef boost::shared_ptr<const ContestListRows> Ptr;

    // What a row keeps beside its cells.
    enum Fact { StatusCodeFact, TypeFact, CapacityFact, SeatCodeFact, FlagsFact, CountFact };
    enum Flag {
        // An open tournament the player joined, in the scheduled list.
        JoinedFlag = 1,
        // Its name promises a prize.
        BoldFlag = 2,
        // Its own status code is "2", open for registration.
        OpenFlag = 4,
        // Its status came without a wording.
        NoWordingFlag = 8
    };
    // The colour of a scheduled row, kept in the flags' bits above these.
    static const int ColourShift = 8;
    // Past the shown columns: the status text the row was made from, and a
    // scheduled row's start as a figure.
    static const int StatusTextCell = 5;
    static const int StartCell = 5;

    enum MttColumn { DateColumn = 0, NameColumn = 1, FeeColumn = 2, StatusColumn = 3, CountColumn = 4 };
    enum SngColumn { SngNameColumn = 0, PrizeColumn = 1 };

    static QVector<LobbyRowsModel::Column> Columns(bool isSng);

    // Any thread. Nobody's registration marked, no earlier rows known.
    static Ptr Make(const ContestListPtr &list, bool isSng);
    // Made for every list read ahead, on the thread reading it.
    static boost::shared_ptr<const ContestPrepared> Prepare(const ContestListPtr &list, bool isSng);

    // GUI thread. The rows of the list: those made where it was read, else
    // the kept ones when they are of that list (an increment changed it in
    // place), else made here.
    static Ptr Of(const ContestListPtr &list, bool isSng, const boost::shared_ptr<const ContestPrepared> &prepared,
                  const Ptr &kept);
    // GUI thread. The rows with those tournaments read again, which an
    // increment changed in place (a status without wording keeps the wording
    // and code its row had); nobody's registration marked. The same rows
    // when none changed.
    static Ptr Reread(const Ptr &rows, const QVector<int> &contestIds);
    // GUI thread. The rows as shown now: a status without wording keeps the
    // wording and code its row had before (in earlier, the rows shown
    // before); the scheduled rows of open tournaments the player joined say
    // "joined". The same rows when nothing changed.
    static Ptr Updated(const Ptr &rows, const Ptr &earlier, const QVector<int> &myContestIds);

    bool IsFor(const ContestListPtr &list, bool isSng) const { return m_list == list && m_isSng == isSng; }
    bool IsSng() const { return m_isSng; }
    ContestListPtr List() const { return m_list; }
    const LobbyRowsModel::Prepared &Rows() const { return m_shown; }
    // The first tournament of that id in the list, or null.
    ContestPtr RecordOf(int contestId) const;

    // The colour of a scheduled row.
    static QRgb ColourOf(const LobbyRowsModel::Row &row);

private:
    ContestListRows() = default;

    static LobbyRowsModel::Row RowOf(const Contest &contest, bool isSng);
    // The row with the tournament's status and count, all an increment
    // changes.
    static LobbyRowsModel::Row Restated(LobbyRowsModel::Row row, const Contest &contest, bool isSng);
    // The row with the wording and code of the row before.
    static LobbyRowsModel::Row Carrying(LobbyRowsModel::Row row, const LobbyRowsModel::Row &before, bool isSng);
    const LobbyRowsModel::Row *MadeRowOf(int contestId) const;

    ContestListPtr m_list;
    bool m_isSng = false;
    // The rows as the tournaments say, and as shown: with the player's marks.
    LobbyRowsModel::Prepared m_made;
    LobbyRowsModel::Prepared m_shown;
    // The list's entry of each row, by its place.
    QVector<int> m_entries;
    // Ids listed more than once: the first entry.
    QHash<int, int> m_firstEntries;
    // The places of rows whose status came without wording.
    QVector<int> m_withoutWording;
    // The ids marked as joined, ascending.
    QVector<int> m_marked;
};

#endif
