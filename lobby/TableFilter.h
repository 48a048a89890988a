#ifndef TABLEFILTER_H
#define TABLEFILTER_H

// What a cash-table list lets through: a limit, level and capacity code each,
// 0 letting every code through. The filter buttons of a list set it.
struct TableFilter
{
    enum Group { Limit, Level, Capacity };

    TableFilter();
    TableFilter(int limit, int level, int capacity);

    // A filter button of the group was clicked and is now checked or not;
    // a button that ends unchecked lets every code of its group through.
    void Click(Group group, int code, bool checked);

    // The codes combine with AND.
    bool Accepts(int limitCode, int levelCode, int capacityCode) const;

    int Value(Group group) const;

    bool operator==(const TableFilter &other) const;
    bool operator!=(const TableFilter &other) const { return !(*this == other); }

    int limit;
    int level;
    int capacity;
};

#endif
