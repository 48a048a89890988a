/*
 * Keeps one chosen code for each of three groups and tests a table's codes against them. Click
 * changes one group and leaves the other two alone; Accepts reads all three.
 */
#include "TableFilter.h"

TableFilter::TableFilter() : limit(0), level(0), capacity(0)
{
}

TableFilter::TableFilter(int limit, int level, int capacity) : limit(limit), level(level), capacity(capacity)
{
}

void TableFilter::Click(Group group, int code, bool checked)
{
    // A group holds one code: checking 2 and then 3 leaves 3, and unchecking either button stores
    // 0.
    const int value = checked ? code : 0;
    switch (group) {
    case Limit:
        limit = value;
        break;
    case Level:
        level = value;
        break;
    case Capacity:
        capacity = value;
        break;
    }
}

bool TableFilter::Accepts(int limitCode, int levelCode, int capacityCode) const
{
    // With limit 2, level 0 and capacity 6, the codes 2, 5, 6 pass, while 2, 5, 9 fail here.
    if (capacity != 0 && capacity != capacityCode)
        return false;
    if (limit != 0 && limit != limitCode)
        return false;
    if (level != 0 && level != levelCode)
        return false;
    return true;
}

int TableFilter::Value(Group group) const
{
    switch (group) {
    case Limit:
        return limit;
    case Level:
        return level;
    case Capacity:
        return capacity;
    }
    return 0;
}

bool TableFilter::operator==(const TableFilter &other) const
{
    return limit == other.limit && level == other.level && capacity == other.capacity;
}
