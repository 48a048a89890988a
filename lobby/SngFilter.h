#ifndef SNGFILTER_H
#define SNGFILTER_H

// The filter of the sit-and-go list: the kind (0 all, 1 normal, 2 qualifying,
// 3 free) and the table type (0 all, 1 single table, 2 multi-table,
// 3 one-to-one).
struct SngFilter
{
    SngFilter() : kind(0), tableType(0) {}
    SngFilter(int k, int t) : kind(k), tableType(t) {}

    int kind;
    int tableType;
};

#endif
