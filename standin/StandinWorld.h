#ifndef STANDINWORLD_H
#define STANDINWORLD_H

#include "StandinLedger.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// What the local stand-in of the operator knows before anybody plays: its
// accounts with their passwords and money, its cash tables with the
// stand-in players who sit there at the start, and its tournaments. The
// lobby, the tables and the tournaments read it; the money of the accounts
// is in its ledger, which every buy-in, refill, cash-out, entry fee and
// prize goes through.
class StandinWorld
{
public:
    // A letter in an account's mail box.
    struct Mail
    {
        int id = 0;
        QString from;
        QString subject;
        QString text;
        QString sent;            // "yyyy-MM-dd HH:mm"
        bool read = false;
    };

    struct Account
    {
        qint64 id = 0;
        QString userName;
        QString password;
        QString nick;
        int thumbnail = 1;
        int level = 1;
        bool activated = true;
        QList<Mail> mails;       // the newest first
        QByteArray ownAvatar;    // the uploaded picture (JPEG), shown while thumbnail is 0

        int UnreadMails() const;
    };

    // A player of the stand-in's own, who fills seats and plays by itself.
    struct Bot
    {
        qint64 id = 0;
        QString nick;
        QString location;
        qint64 chips = 0;
        int thumbnail = 1;
    };

    struct TableSetup
    {
        int id = 0;
        int category = 1;       // 1 Texas hold'em, 2 Omaha
        QString name;
        qint64 smallBlind = 0;
        qint64 bigBlind = 0;
        int capacityCode = 1;   // 1 nine seats, 2 six, 3 two
        int level = 4;          // 1 expert .. 4 beginner
        int limitType = 2;      // 1 limit, 2 no limit, 3 pot limit
        int chipDepth = 1;      // the buy-in range, in big blinds, below
        int minBuyIn = 20;
        int maxBuyIn = 50;
        QList<Bot> bots;        // seated from seat 1 on
    };

    struct Tournament
    {
        int id = 0;
        bool sng = false;
        QString name;
        QString type;            // MTT: 2 regular; SNG: 1 normal, 2 qualifying
        int capacity = 0;
        int minCapacity = 0;
        int capacityCode = 1;    // seats per table
        QString startTime;       // "MM-dd HH:mm"
        int gameType = 1;
        int gameLimit = 2;
        qint64 entry = 0;        // into the prize pool
        qint64 fee = 0;          // the house's
        qint64 guaranteedPrize = 0;
        int initialChips = 1500;
        QList<qint64> registeredAtStart;
        int satelliteOf = 0;     // its winner is registered there
    };

    // The scheduled tournament that plays when it is told to start.
    static const int DAILY_TOURNAMENT = 301;

    StandinWorld();

    // The address every table and tournament names as its game server.
    void SetGameServer(const QString &host, quint16 port);
    QString Host() const { return m_host; }
    quint16 Port() const { return m_port; }

    const QList<Account> &Accounts() const { return m_accounts; }
    const Account *FindAccount(qint64 id) const;
    const Account *FindAccountByName(const QString &userName) const;
    // A new account from the registration page; false when the name is taken.
    bool AddAccount(const QString &userName, const QString &password, const QString &nick);
    // The money of every account and the chips at every table.
    StandinLedger &Ledger() { return m_ledger; }
    const StandinLedger &Ledger() const { return m_ledger; }
    qint64 Money(qint64 id) const { return m_ledger.Money(id); }
    // Opens a letter of the account: read from then on. Null when the
    // account has no such letter.
    const Mail *ReadMail(qint64 accountId, int mailId);
    // The account's avatar from now on: its own picture instead of a stock one.
    void SetOwnAvatar(qint64 id, const QByteArray &jpeg);

    // The hexadecimal MD5 digest of a password as the client sends it.
    static QString PasswordDigest(const QString &password);

    const QList<TableSetup> &Tables() const { return m_tables; }
    const QList<Tournament> &Tournaments() const { return m_tournaments; }
    const Tournament *FindTournament(int id) const;

    static Bot MakeBot(int index);
    static int SeatCount(int capacityCode);

private:
    Account *FindAccountMutable(qint64 id);

    QString m_host;
    quint16 m_port;
    QList<Account> m_accounts;
    QList<TableSetup> m_tables;
    QList<Tournament> m_tournaments;
    qint64 m_nextAccountId;
    StandinLedger m_ledger;
};

#endif
