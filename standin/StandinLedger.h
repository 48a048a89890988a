#ifndef STANDINLEDGER_H
#define STANDINLEDGER_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

// Every coin and every chip of the stand-in, and every movement of them.
// The money of each account, the chips of each player at each table (in
// front of him, bet in this betting round, bought to be added when the
// hand is over) and the chips in the middle of each table are kept here and
// changed nowhere else; the tables, the tournaments and the lobby read them
// here. What comes into being or goes out of it (an account's starting
// money, the chips the stand-in's own players sit down with, a tournament's
// chips, an entry fee, a prize) is booked as such, so that the whole is
// known at any moment: what everybody holds is what was made less what was
// taken out. Check holds that against what the tables say of themselves.
class StandinLedger
{
public:
    // Why money or chips came into being or went out of it.
    enum Reason {
        StartingMoney,      // an account's
        StandinChips,       // the stand-in's own players at the cash tables
        TournamentChips,    // a tournament's stacks, made at its start, gone when it plays again
        EntryFee,           // a tournament's entry and the house's fee
        Refund,             // an entry given back
        Prize,              // a tournament's prize, or a qualifier's seat paid out
        TestChange,         // chips set by a test
        ReasonCount
    };

    StandinLedger();

    // Accounts.
    void Open(qint64 account, qint64 money);
    qint64 Money(qint64 account) const { return m_money.value(account); }
    // Out of the account and out of the books; false (nothing taken) when
    // the account has less.
    bool Charge(qint64 account, qint64 amount, Reason reason);
    void Pay(qint64 account, qint64 amount, Reason reason);

    // A player's chips at a table.
    qint64 Stack(int table, qint64 player) const { return m_held.value(Key(table, player)).stack; }
    qint64 Bet(int table, qint64 player) const { return m_held.value(Key(table, player)).bet; }
    qint64 Refill(int table, qint64 player) const { return m_held.value(Key(table, player)).refill; }
    // The chips in the middle of a table: its pots, without this round's bets.
    qint64 Middle(int table) const { return m_middle.value(table); }

    // From an account to a player's chips at a table, now or when his hand
    // is over; false (nothing taken) when the account has less.
    bool BuyIn(qint64 account, int table, qint64 player, qint64 amount, bool afterTheHand);
    // What was bought during the hand joins the player's chips.
    void AddRefill(int table, qint64 player);
    // Everything the player has at the table back to his account (to
    // nobody's account, booked as gone, for the stand-in's own players).
    qint64 CashOut(int table, qint64 player, qint64 account);
    // Chips that come into being at a table, or go out of it.
    void Give(int table, qint64 player, qint64 chips, Reason reason);
    qint64 TakeAway(int table, qint64 player, Reason reason);
    // Chips set by a test.
    void SetStack(int table, qint64 player, qint64 chips);

    // A hand: from a player's chips into his bet, or straight into the
    // middle (an ante); at most what he has. The amount moved.
    qint64 PutIn(int table, qint64 player, qint64 chips);
    qint64 Ante(int table, qint64 player, qint64 chips);
    // What nobody called back to the player, from his bet and, for what
    // his bet does not hold, from the middle.
    void GiveBack(int table, qint64 player, qint64 chips);
    // The end of a betting round: every bet into the middle.
    void Collect(int table);
    // From the middle to a winner; false (nothing moved) when the middle
    // holds less.
    bool Award(int table, qint64 player, qint64 chips);
    // A tournament's player with all his chips to another table, between hands.
    bool Move(int from, qint64 player, int to);

    // What a table says of itself when the whole is checked.
    struct TableFacts
    {
        int table = 0;
        int contest = -1;
        QMap<qint64, int> seated;    // players with a seat there now, and their seats
        bool settled = true;         // no hand's chips may be out: no bets, nothing in the middle
        qint64 shown = -1;           // what its players are shown to hold in all; -1: not told
    };
    // Empty when the whole holds; else what broke it, with the table, the
    // seat and both sums. tournaments: the chips each running tournament's
    // tables must hold in all.
    QString Check(const QList<TableFacts> &tables, const QMap<int, qint64> &tournaments) const;

    // What was made and taken out in all, the starting money included.
    qint64 Made() const;
    qint64 Taken() const;
    // The movements booked lately, oldest first, for a report.
    QStringList Latest() const;

private:
    typedef QPair<int, qint64> Key;   // table, player
    struct Holding
    {
        qint64 stack = 0;
        qint64 bet = 0;
        qint64 refill = 0;
        qint64 All() const { return stack + bet + refill; }
    };
    struct Movement
    {
        const char *what = "";
        int table = 0;
        qint64 player = 0;
        qint64 amount = 0;
    };

    Holding &At(int table, qint64 player) { return m_held[Key(table, player)]; }
    // Takes up to chips from the player's chips in front of him; what it took.
    qint64 FromStack(int table, qint64 player, qint64 chips);
    void Tidy(int table, qint64 player);
    void Book(const char *what, int table, qint64 player, qint64 amount);
    qint64 Whole() const;

    QHash<qint64, qint64> m_money;
    QHash<Key, Holding> m_held;
    QHash<int, qint64> m_middle;
    qint64 m_made[ReasonCount];
    qint64 m_taken[ReasonCount];
    QVector<Movement> m_latest;      // a ring of the last movements
    int m_next;
};

#endif
