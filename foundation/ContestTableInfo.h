/*
 * A value type for one tournament table, with the list types that Contest uses to share its tables
 * with callers.
 */
#ifndef CONTESTTABLEINFO_H
#define CONTESTTABLEINFO_H

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One running table of a tournament.
class ContestTableInfo
{
public:
    ContestTableInfo();

    int GetTableId() const;
    void SetTableId(int value);
    int GetPlayerCount() const;
    void SetPlayerCount(int value);
    // Chip counts are 64 bits wide, unlike the id and the player count; storing one above
    // 2,147,483,647 in an int would lose its value.
    qint64 GetMaxChipCount() const;
    void SetMaxChipCount(qint64 value);
    qint64 GetMinChipCount() const;
    void SetMinChipCount(qint64 value);

private:
    int m_tableId;
    int m_playerCount;
    qint64 m_maxChipCount;
    qint64 m_minChipCount;
};

typedef QList<ContestTableInfo> ContestTableInfoList;
typedef boost::shared_ptr<ContestTableInfoList> ContestTableInfoListPtr;

#endif
