/*
 * Keeps money and chips in three maps (accounts, holdings by table and player, the middle of each
 * table) and moves amounts between them. Methods that create or remove value also add to m_made or
 * m_taken, while plain moves leave those totals alone, so the sum of the three maps must equal
 * made less taken. In a hand, PutIn and Ante take chips from the stack, Collect sweeps the bets
 * into the middle and Award pays out from there. Movements are noted through Book in a small ring,
 * which Check quotes when a sum does not hold.
 */
#include "StandinLedger.h"

#include <QStringList>

namespace
{
const int kLatest = 16;

// Movement stores just the pointer, so these texts must live as long as the ledger; string
// literals do.
const char *ReasonName(StandinLedger::Reason reason)
{
    switch (reason) {
    case StandinLedger::StartingMoney: return "starting money";
    case StandinLedger::StandinChips: return "stand-in's chips";
    case StandinLedger::TournamentChips: return "tournament chips";
    case StandinLedger::EntryFee: return "entry fee";
    case StandinLedger::Refund: return "refund";
    case StandinLedger::Prize: return "prize";
    case StandinLedger::TestChange: return "set by a test";
    default: return "?";
    }
}
}

StandinLedger::StandinLedger()
    : m_latest(kLatest)
    , m_next(0)
{
    // Plain arrays of integers have no initial value of their own, and Made and Taken add up each
    // entry.
    for (int i = 0; i < ReasonCount; ++i)
        m_made[i] = m_taken[i] = 0;
}

// Writes to slot m_next % 16, so the 17th movement replaces the first. m_next itself keeps
// counting, which tells Latest where the oldest entry lies.
void StandinLedger::Book(const char *what, int table, qint64 player, qint64 amount)
{
    m_latest[m_next % kLatest] = Movement{what, table, player, amount};
    ++m_next;
}

// Drops a holding once it has no chips left. A caller must not use an iterator or reference to
// that holding afterwards, which is why this comes last in CashOut and SetStack.
void StandinLedger::Tidy(int table, qint64 player)
{
    const auto it = m_held.find(Key(table, player));
    if (it != m_held.end() && it->stack == 0 && it->bet == 0 && it->refill == 0)
        m_held.erase(it);
}

void StandinLedger::Open(qint64 account, qint64 money)
{
    // Added, not set: opening the same account again raises its money. A negative sum counts as 0
    // in both totals.
    m_money[account] += qMax<qint64>(0, money);
    m_made[StartingMoney] += qMax<qint64>(0, money);
    Book("opened", 0, account, money);
}

bool StandinLedger::Charge(qint64 account, qint64 amount, Reason reason)
{
    // Looked up with find, so an unknown account is refused rather than created. A negative amount
    // is refused too, since subtracting it would add money.
    const auto it = m_money.find(account);
    if (amount < 0 || it == m_money.end() || *it < amount)
        return false;
    *it -= amount;
    m_taken[reason] += amount;
    Book(ReasonName(reason), 0, account, -amount);
    return true;
}

void StandinLedger::Pay(qint64 account, qint64 amount, Reason reason)
{
    if (amount <= 0)
        return;
    m_money[account] += amount;
    m_made[reason] += amount;
    Book(ReasonName(reason), 0, account, amount);
}

// Moves money that already exists, so neither m_made nor m_taken changes.
bool StandinLedger::BuyIn(qint64 account, int table, qint64 player, qint64 amount, bool afterTheHand)
{
    const auto it = m_money.find(account);
    if (amount <= 0 || it == m_money.end() || *it < amount)
        return false;
    *it -= amount;
    Holding &held = At(table, player);
    (afterTheHand ? held.refill : held.stack) += amount;
    Book(afterTheHand ? "bought, for after the hand" : "bought in", table, player, amount);
    return true;
}

void StandinLedger::AddRefill(int table, qint64 player)
{
    const auto it = m_held.find(Key(table, player));
    if (it == m_held.end() || it->refill == 0)
        return;
    it->stack += it->refill;
    // Booked before the refill is cleared, because the amount is read from it.
    Book("refill added", table, player, it->refill);
    it->refill = 0;
}

// Pays out stack and refill but leaves a bet where it is, for Collect to sweep. With 300 in the
// stack, 100 in the refill and 50 bet, it returns 400 and the holding lives on with the 50.
qint64 StandinLedger::CashOut(int table, qint64 player, qint64 account)
{
    const auto it = m_held.find(Key(table, player));
    if (it == m_held.end())
        return 0;
    const qint64 amount = it->stack + it->refill;
    it->stack = it->refill = 0;
    if (account != 0)
        m_money[account] += amount;
    else
        m_taken[StandinChips] += amount;
    Book("cashed out", table, player, amount);
    Tidy(table, player);
    return amount;
}

void StandinLedger::Give(int table, qint64 player, qint64 chips, Reason reason)
{
    if (chips <= 0)
        return;
    At(table, player).stack += chips;
    m_made[reason] += chips;
    Book(ReasonName(reason), table, player, chips);
}

// Unlike CashOut this takes the bet as well and removes the whole holding. Chips already in the
// middle stay there.
qint64 StandinLedger::TakeAway(int table, qint64 player, Reason reason)
{
    const auto it = m_held.find(Key(table, player));
    if (it == m_held.end())
        return 0;
    // Summed before the erase, which invalidates the iterator.
    const qint64 chips = it->All();
    m_taken[reason] += chips;
    m_held.erase(it);
    Book(ReasonName(reason), table, player, -chips);
    return chips;
}

void StandinLedger::SetStack(int table, qint64 player, qint64 chips)
{
    Holding &held = At(table, player);
    // Just the difference is booked: going from 1000 to 400 adds 600 to m_taken, going back adds
    // 600 to m_made.
    const qint64 change = qMax<qint64>(0, chips) - held.stack;
    held.stack += change;
    (change > 0 ? m_made : m_taken)[TestChange] += qAbs(change);
    Book(ReasonName(TestChange), table, player, change);
    Tidy(table, player);
}

// Books nothing and puts the chips nowhere; the caller must add the returned amount elsewhere, or
// the whole no longer matches the books.
qint64 StandinLedger::FromStack(int table, qint64 player, qint64 chips)
{
    const auto it = m_held.find(Key(table, player));
    if (it == m_held.end() || chips <= 0)
        return 0;
    const qint64 amount = qMin(it->stack, chips);
    it->stack -= amount;
    return amount;
}

qint64 StandinLedger::PutIn(int table, qint64 player, qint64 chips)
{
    // A player asked for 500 with 300 in front of him puts in 300; callers must go by the returned
    // amount.
    const qint64 amount = FromStack(table, player, chips);
    if (amount > 0) {
        At(table, player).bet += amount;
        Book("bet", table, player, amount);
    }
    return amount;
}

qint64 StandinLedger::Ante(int table, qint64 player, qint64 chips)
{
    const qint64 amount = FromStack(table, player, chips);
    if (amount > 0) {
        // An ante skips the bet, so Bet does not show it and GiveBack can return it from the
        // middle alone.
        m_middle[table] += amount;
        Book("ante", table, player, amount);
    }
    return amount;
}

void StandinLedger::GiveBack(int table, qint64 player, qint64 chips)
{
    if (chips <= 0)
        return;
    Holding &held = At(table, player);
    // With a bet of 100, 120 in the middle and 250 asked for, 100 and 120 go back, 220 in all;
    // neither source drops below zero.
    const qint64 fromBet = qMin(held.bet, chips);
    const qint64 fromMiddle = qMin(Middle(table), chips - fromBet);
    held.bet -= fromBet;
    m_middle[table] -= fromMiddle;
    held.stack += fromBet + fromMiddle;
    Book("given back", table, player, fromBet + fromMiddle);
}

void StandinLedger::Collect(int table)
{
    qint64 collected = 0;
    // Holdings are hashed over all tables, so the whole map is walked and filtered by table.
    // Emptied holdings stay in the map; Check passes over them.
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        if (it.key().first == table) {
            collected += it->bet;
            it->bet = 0;
        }
    }
    if (collected != 0)
        m_middle[table] += collected;
    Book("collected", table, 0, collected);
}

bool StandinLedger::Award(int table, qint64 player, qint64 chips)
{
    if (chips <= 0 || Middle(table) < chips)
        return false;
    m_middle[table] -= chips;
    At(table, player).stack += chips;
    Book("won", table, player, chips);
    return true;
}

bool StandinLedger::Move(int from, qint64 player, int to)
{
    const auto it = m_held.find(Key(from, player));
    // A bet belongs to the hand at the old table, so a player with one out is not moved. A refill
    // joins the stack on the way.
    if (from == to || it == m_held.end() || it->bet != 0)
        return false;
    const qint64 chips = it->stack + it->refill;
    m_held.erase(it);
    At(to, player).stack += chips;
    Book("moved", to, player, chips);
    return true;
}

qint64 StandinLedger::Made() const
{
    qint64 made = 0;
    for (int i = 0; i < ReasonCount; ++i)
        made += m_made[i];
    return made;
}

qint64 StandinLedger::Taken() const
{
    qint64 taken = 0;
    for (int i = 0; i < ReasonCount; ++i)
        taken += m_taken[i];
    return taken;
}

// Adds up the three maps without asking whether a table or seat still exists, unlike the sum Check
// builds.
qint64 StandinLedger::Whole() const
{
    qint64 whole = 0;
    for (const qint64 money : m_money)
        whole += money;
    for (const Holding &held : m_held)
        whole += held.All();
    for (const qint64 chips : m_middle)
        whole += chips;
    return whole;
}

QStringList StandinLedger::Latest() const
{
    QStringList lines;
    // After 20 movements this reads 4 to 19, that is slots 4 to 15 and then 0 to 3, oldest first.
    // Before the ring is full it starts at 0 and leaves out unused slots.
    for (int i = qMax(0, m_next - kLatest); i < m_next; ++i) {
        const Movement &m = m_latest.at(i % kLatest);
        lines.append(QStringLiteral("%1 %2 (table %3, player %4)").arg(QLatin1String(m.what)).arg(m.amount)
                         .arg(m.table).arg(m.player));
    }
    return lines;
}

QString StandinLedger::Check(const QList<TableFacts> &tables, const QMap<int, qint64> &tournaments) const
{
    QHash<int, const TableFacts *> byId;
    for (const TableFacts &facts : tables)
        byId.insert(facts.table, &facts);
    QString broken;
    // Keeps the first fault found, so the order of the tests below decides which one is reported.
    auto first = [&broken](const QString &what) {
        if (broken.isEmpty())
            broken = what;
    };
    // What is held where it may be: in the accounts, with players who sit
    // at their tables, in the middle of a table.
    qint64 held = 0;
    for (auto it = m_money.constBegin(); it != m_money.constEnd(); ++it) {
        if (*it < 0)
            first(QStringLiteral("account %1 holds %2").arg(it.key()).arg(*it));
        held += *it;
    }
    QHash<int, qint64> onTable;
    for (auto it = m_held.constBegin(); it != m_held.constEnd(); ++it) {
        const int table = it.key().first;
        const qint64 player = it.key().second;
        const TableFacts *facts = byId.value(table);
        const int seat = facts ? facts->seated.value(player) : 0;
        const QString where = QStringLiteral("table %1, seat %2, player %3").arg(table).arg(seat).arg(player);
        if (it->stack < 0 || it->bet < 0 || it->refill < 0)
            first(QStringLiteral("%1 holds %2, bets %3, refills %4").arg(where).arg(it->stack).arg(it->bet).arg(it->refill));
        if (it->stack == 0 && it->bet == 0 && it->refill == 0)
            continue;
        // Skipped chips are missing from held, so the sum at the end differs as well, but this
        // more exact message came first.
        if (!facts || !facts->seated.contains(player)) {
            first(QStringLiteral("%1 chips of nobody seated: %2").arg(it->All()).arg(where));
            continue;
        }
        if (facts->settled && it->bet != 0)
            first(QStringLiteral("a bet of %1 out after the hand: %2").arg(it->bet).arg(where));
        held += it->All();
        onTable[table] += it->All();
    }
    for (auto it = m_middle.constBegin(); it != m_middle.constEnd(); ++it) {
        const TableFacts *facts = byId.value(it.key());
        if (*it != 0 && (!facts || facts->settled))
            first(QStringLiteral("%1 chips left in the middle of table %2 after its hand").arg(*it).arg(it.key()));
        if (*it < 0)
            first(QStringLiteral("the middle of table %1 holds %2").arg(it.key()).arg(*it));
        if (facts)
            held += *it;
        onTable[it.key()] += *it;
    }
    QMap<int, qint64> contests;
    for (const TableFacts &facts : tables) {
        if (facts.shown >= 0 && facts.shown != onTable.value(facts.table))
            first(QStringLiteral("table %1 shows its players with %2 chips, it holds %3")
                      .arg(facts.table).arg(facts.shown).arg(onTable.value(facts.table)));
        // A tournament may spread over several tables, so their chips are added up by contest
        // before the comparison.
        if (facts.contest != -1)
            contests[facts.contest] += onTable.value(facts.table);
    }
    for (auto it = tournaments.constBegin(); it != tournaments.constEnd(); ++it) {
        if (contests.value(it.key()) != *it)
            first(QStringLiteral("tournament %1's tables hold %2 chips, its entrants were given %3")
                      .arg(it.key()).arg(contests.value(it.key())).arg(*it));
    }
    const qint64 booked = Made() - Taken();
    // held counts what lies where it may, Whole counts everything; both must equal made less
    // taken.
    if (held != booked || Whole() != booked)
        first(QStringLiteral("the whole changed"));
    if (broken.isEmpty())
        return QString();
    return QStringLiteral("%1; the whole: %2 booked, %3 held; lately: %4")
        .arg(broken).arg(booked).arg(held).arg(Latest().join(QStringLiteral(", ")));
}
