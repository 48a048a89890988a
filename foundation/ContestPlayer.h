/*
 * A value type for one row of a tournament's registered players, with the list types through which
 * Contest shares those rows.
 */
#ifndef CONTESTPLAYER_H
#define CONTESTPLAYER_H

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// A player registered for a tournament.
class ContestPlayer
{
public:
    ContestPlayer();

    qint64 GetPlayerId() const;
    void SetPlayerId(qint64 value);
    QString GetUserName() const;
    void SetUserName(const QString &value);
    QString GetUserNick() const;
    void SetUserNick(const QString &value);
    QString GetChipCount() const;
    void SetChipCount(const QString &value);
    qint64 GetRank() const;
    void SetRank(qint64 value);

private:
    qint64 m_playerId;
    QString m_userName;
    QString m_userNick;
    // Kept as text, so convert it before comparing or adding: as text, "900" sorts after "1000".
    QString m_chipCount;
    qint64 m_rank;
};

typedef QList<ContestPlayer> ContestPlayerList;
typedef boost::shared_ptr<ContestPlayerList> ContestPlayerListPtr;

#endif
