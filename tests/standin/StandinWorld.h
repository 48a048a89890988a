#ifndef STANDINWORLD_H
#define STANDINWORLD_H

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

// What the local stand-in of the operator knows: its players with their
// passwords, its cash tables with the players seated there, and its
// tournaments. It builds the bodies of the game server's answers; the
// transport (lines, HTTP) is the business of StandinGameServer and
// StandinWebHost.
class StandinWorld
{
public:
    struct Account
    {
        qint64 id = 0;
        QString userName;
        QString password;
        QString nick;
        qint64 money = 0;
        int thumbnail = 1;
        int level = 1;
        bool activated = true;
        int unreadMails = 0;
        QSet<int> joinedContests;
    };

    struct Seated
    {
        qint64 id = 0;
        QString nick;
        QString location;
        qint64 chips = 0;
    };

    struct Table
    {
        int id = 0;
        int category = 1;       // 1 Texas hold'em, 2 Omaha
        QString name;
        qint64 smallBlind = 0;
        qint64 bigBlind = 0;
        int capacityCode = 1;   // 1 nine seats, 2 six, 3 two
        int level = 4;          // 1 expert .. 4 beginner
        int limitType = 2;      // 1 limit, 2 no limit, 3 pot limit
        int chipDepth = 1;
        int waiting = 0;
        QList<Seated> seated;
    };

    struct Tournament
    {
        int id = 0;
        bool sng = false;
        QString name;
        QString type;            // MTT: 2 regular; SNG: 1 normal
        int capacity = 0;
        int minCapacity = 0;
        int capacityCode = 1;
        QString startTime;       // "MM-dd HH:mm"
        int gameType = 1;
        int gameLimit = 2;
        QString fee;
        QString status;          // code ":" wording
        qint64 totalPrize = 0;
        int initialChips = 1500;
        QList<qint64> registered;
    };

    // Result of a login: CMD_STATUS and the body.
    struct Answer
    {
        int status = 1;
        QVariantMap body;
    };

    StandinWorld();

    // The address every table and tournament names as its game server.
    void SetGameServer(const QString &host, quint16 port);

    const QList<Account> &Accounts() const { return m_accounts; }
    const Account *FindAccount(qint64 id) const;
    const Account *FindAccountByName(const QString &userName) const;
    // A new account from the registration page; false when the name is taken.
    bool AddAccount(const QString &userName, const QString &password, const QString &nick);

    // The hexadecimal MD5 digest of a password as the client sends it.
    static QString PasswordDigest(const QString &password);

    Answer Login(const QVariantMap &body) const;
    QVariantMap PlayerFigures(qint64 playerId) const;
    QVariantMap TableList(int gameType) const;
    // Moves one seat (a player comes or goes) and gives the changed figures.
    QVariantMap TableIncrement(int gameType);
    QVariantMap TournamentList(bool sng) const;
    QVariantMap TournamentIncrement(bool sng) const;
    QVariantMap JoinedTournaments(qint64 playerId) const;
    QVariantMap PlayersInTable(int tableId, int contestId) const;
    QVariantMap TournamentDetail(int contestId) const;
    QVariantMap Register(int contestId, qint64 playerId);
    QVariantMap Withdraw(int contestId, qint64 playerId);

    const QList<Table> &Tables() const { return m_tables; }
    const QList<Tournament> &Tournaments() const { return m_tournaments; }

private:
    QVariantMap TableRow(const Table &table) const;
    QVariantMap TournamentRow(const Tournament &tournament) const;
    Tournament *FindTournament(int id);
    const Tournament *FindTournament(int id) const;
    Account *FindAccountMutable(qint64 id);

    QString m_host;
    quint16 m_port;
    QList<Account> m_accounts;
    QList<Table> m_tables;
    QList<Tournament> m_tournaments;
    int m_moves;
    qint64 m_nextAccountId;
};

#endif
