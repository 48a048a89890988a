/*
 * Decides row by row which tournaments a list shows. Both list checks first apply the shared
 * display buttons, then their own type filters, where a value of 0 or less lets every row through.
 * Nothing is stored, so a result depends on the arguments alone.
 */
#include "ContestRowFilter.h"

namespace {
const int StatusOpen = 2;
const int StatusStartingSoon = 3;
const int TableTypeSingle = 1;
const int TableTypeMulti = 2;
const int TableTypeOneToOne = 3;
}

bool ContestRowFilter::PassesDisplayOptions(const ContestRowFacts &row, const ContestDisplayOptions &options)
{
    if (options.onlyMine && !options.myContestIds.contains(row.contestId))
        return false;
    if (options.onlyOpen && row.statusCode != StatusOpen && row.statusCode != StatusStartingSoon)
        return false;
    return true;
}

bool ContestRowFilter::IsMttRowShown(const ContestRowFacts &row, const ContestDisplayOptions &options, int typeFilter)
{
    if (!PassesDisplayOptions(row, options))
        return false;
    return typeFilter <= 0 || typeFilter == row.contestType;
}

bool ContestRowFilter::IsSngRowShown(const ContestRowFacts &row, const ContestDisplayOptions &options,
                                     const SngFilter &filter)
{
    if (!PassesDisplayOptions(row, options))
        return false;
    if (filter.kind > 0 && filter.kind != row.contestType)
        return false;
    // The table type is worked out rather than read: seat code 1 gives 9 seats, so a capacity of
    // 18 is multi-table (2).
    if (filter.tableType > 0 && filter.tableType != SngTableType(row.gameCapacityCode, row.capacity))
        return false;
    return true;
}

int ContestRowFilter::SeatsPerTable(int gameCapacityCode)
{
    switch (gameCapacityCode) {
    case 1:
        return 9;
    case 2:
        return 6;
    case 3:
        return 2;
    default:
        return 6;
    }
}

int ContestRowFilter::SngTableType(int gameCapacityCode, int capacity)
{
    const int seats = SeatsPerTable(gameCapacityCode);
    // Tested before the capacity, so two-seat tournaments count as one-to-one whatever their
    // capacity.
    if (seats == 2)
        return TableTypeOneToOne;
    return capacity <= seats ? TableTypeSingle : TableTypeMulti;
}
