/*
 * Carries a hand from the choice of dealer to the reset as a chain of steps on one timer.
 * MaybeStartHand schedules StartHand; the forced answers lead to the blinds, the deal and
 * StartRound; NextTurn gives turns until EndRound collects the bets and goes on to the next
 * street, the show-down or a sole winner. FinishHand waits for the reset answers and AfterReset
 * leads back to MaybeStartHand. m_stage and m_acting decide which steps and commands still count.
 * The ledger holds the chips while each seat's stake keeps his total for the hand, from which the
 * pots are built, so the two must change together.
 */
#include "StandinTable.h"

#include "StandinHandRank.h"
#include "StandinRecord.h"
#include "StandinWire.h"

#include <algorithm>

// The table has one m_step and one timer, so a new step takes the place of a pending one. A wait
// of 0 still goes through the timer; the step is not called from here.
void StandinTable::Schedule(int ms, const std::function<void()> &step)
{
    m_step = step;
    m_timer.Start(ms);
}

// Stages outside the flop, turn and river give 0, the forced actions and the show-down included.
int StandinTable::Street() const
{
    switch (m_stage) {
    case Flop: return 1;
    case Turn: return 2;
    case River: return 3;
    default: return 0;
    }
}

// All-in players count, since they can still win. So does a player marked as leaving, until he is
// folded.
int StandinTable::ActiveCount() const
{
    int count = 0;
    for (const Seat &s : m_seats)
        count += s.inHand && !s.folded ? 1 : 0;
    return count;
}

// Below two no betting is possible: NextStreet then deals the board without rounds, and ToMatch no
// longer holds the bet up to the big blind.
int StandinTable::CanActCount() const
{
    int count = 0;
    for (const Seat &s : m_seats)
        count += s.inHand && !s.folded && !s.allIn && !s.leaving ? 1 : 0;
    return count;
}

// A folded player's bet still counts: what he raised to remains the price for the others.
qint64 StandinTable::HighBet() const
{
    qint64 high = 0;
    for (const Seat &s : m_seats) {
        if (s.inHand)
            high = qMax(high, BetOf(s));
    }
    return high;
}

qint64 StandinTable::RoundUnit() const
{
    // Limit games bet twice the big blind on the turn and the river.
    if (m_setup.limitType == 1 && Street() >= 2)
        return m_setup.bigBlind * 2;
    return m_setup.bigBlind;
}

// Folded stakes go in with their flag, because those chips belong to the pots although their owner
// cannot win them.
QList<StandinPots::Stake> StandinTable::Stakes() const
{
    QList<StandinPots::Stake> stakes;
    for (const Seat &s : m_seats) {
        if (s.inHand)
            stakes.append({s.seat, s.stake, s.folded});
    }
    return stakes;
}

void StandinTable::MaybeStartHand()
{
    // A hand already due keeps its time: a status asked for, a watcher or a
    // player back between hands does not put it off.
    if (m_stage != Idle || m_held || m_timer.IsActive())
        return;
    // Nobody at a cash table: the stand-in players wait for somebody to come.
    bool present = !m_clients.isEmpty() || !IsCash();
    int ready = 0;
    for (const Seat &s : m_seats)
        ready += Ready(s) ? 1 : 0;
    if (!present || ready < 2)
        return;
    // StartHand counts the ready players again, as some may leave or sit out during this pause.
    Schedule(m_timing.nextHandMs, [this]() { StartHand(); });
}

void StandinTable::StartHand()
{
    // Held since the hand was due (a break): it waits for the release.
    if (m_stage != Idle || m_held)
        return;
    // New blinds take effect here and nowhere else in the hand, so its blinds, antes and raise
    // sizes all come from one level.
    m_setup.smallBlind = m_nextSmallBlind;
    m_setup.bigBlind = m_nextBigBlind;
    m_setup.ante = m_nextAnte;

    // The seats after the last dealer first, so that the button moves on.
    QList<int> ready;
    for (const int number : OrderFrom(m_dealer, true)) {
        const auto it = m_seats.constFind(number);
        if (it != m_seats.constEnd() && Ready(*it))
            ready.append(number);
    }
    // The button skips a player who waits for the big blind; he has to come in on that blind
    // first.
    int dealer = 0;
    for (const int number : ready) {
        if (!m_seats.value(number).waitForBigBlind) {
            dealer = number;
            break;
        }
    }
    if (ready.size() < 2 || dealer == 0)
        return;
    // The small blind is the first after the dealer who does not wait; the
    // big blind the next one, who comes in if he was waiting for it.
    QList<int> ring;
    for (const int number : OrderFrom(dealer, false)) {
        if (ready.contains(number))
            ring.append(number);
    }
    int small = 0;
    int big = 0;
    // With the dealer in seat 1, seats 2 to 5 ready and seat 2 waiting, seat 3 gets the small
    // blind and seat 4 the big one, even if seat 4 was waiting too. Seat 2 stays out of this hand.
    for (int i = 0; i < ring.size() && !big; ++i) {
        if (!small && !m_seats.value(ring.at(i)).waitForBigBlind)
            small = ring.at(i);
        else if (small)
            big = ring.at(i);
    }
    QList<int> players;
    for (const int number : ring) {
        if (!m_seats.value(number).waitForBigBlind || number == big)
            players.append(number);
    }
    // The dealer goes last, so players.first() is the first player after the button.
    players.append(dealer);
    // Dealer in seat 1 and only seat 2 besides him, waiting: the ring gives no blinds and players
    // is just seat 1. Seat 2 is put in front, and the heads-up case below makes seat 1 the small
    // and seat 2 the big blind.
    if (players.size() < 2) {
        // Two at the table: one waiting for the big blind gets it now.
        for (const int number : ring) {
            if (!players.contains(number)) {
                players.prepend(number);
                break;
            }
        }
    }
    // Up to here the table is still Idle and no hand number is used up, so giving up leaves no
    // half-begun hand.
    if (players.size() < 2)
        return;
    if (players.size() == 2) {
        // Heads-up the dealer posts the small blind.
        small = dealer;
        big = players.first();
    } else if (!big) {
        big = players.first() == small ? players.at(1) : players.first();
    }

    ++m_handNo;
    m_dealer = dealer;
    m_smallBlindSeat = small;
    m_bigBlindSeat = big;
    m_board.clear();
    m_pots.clear();
    m_acting = 0;
    m_minRaise = m_setup.bigBlind;
    m_raisesThisRound = 0;
    // handStart is read before any blind or ante is paid; AfterReset orders the players who go out
    // by it. Those still waiting for the big blind keep that mark unless they post it now.
    for (Seat &s : m_seats) {
        s.ClearHand();
        s.handStart = Chips(s);
        s.inHand = players.contains(s.seat);
        if (s.inHand && s.seat == big)
            s.waitForBigBlind = false;
    }
    Record(QStringLiteral("hand-start"), {{QStringLiteral("hand"), m_handNo}, {QStringLiteral("dealer"), dealer},
                                          {QStringLiteral("players"), players.size()}});

    // Set before asking: AskForced may run the next step at once, and that step moves the stage
    // on.
    m_stage = AssignDealer;
    // Each instruction code has its own answer message: 9 is answered by 8 for the dealer, 7 by 9
    // for the small blind, 8 by 10 for the big blind.
    AskForced(dealer, 9, 8, [this]() { AnnounceDealer(); });
}

// A player at the table is asked for a forced action; his answer (or the
// end of the wait) carries the hand on. Nobody else is asked.
void StandinTable::AskForced(int seat, int code, int answerId, const std::function<void()> &then)
{
    const auto asked = m_seats.constFind(seat);
    if (asked == m_seats.constEnd() || !asked->human || asked->client < 0) {
        then();
        return;
    }
    m_awaitedSeat = seat;
    m_awaitedAnswer = answerId;
    m_afterAnswer = then;
    Broadcast(7, Instruction(*asked, QVariantList{code}));
    Schedule(m_timing.forcedAnswerMs, [this]() { GoOnAfterForced(); });
}

void StandinTable::Forced(qint64 playerId, int id)
{
    // An answer counts only from the seat asked and with the message asked for. One that arrives
    // after the wait finds m_awaitedSeat at 0 and is refused, so it cannot carry the hand on
    // twice.
    const Seat *seat = SeatById(playerId);
    if (!seat || m_awaitedSeat == 0 || seat->seat != m_awaitedSeat || id != m_awaitedAnswer) {
        Record(QStringLiteral("refused"), {{QStringLiteral("id"), id}, {QStringLiteral("player"), playerId}});
        return;
    }
    GoOnAfterForced();
}

void StandinTable::GoOnAfterForced()
{
    m_awaitedSeat = 0;
    m_timer.Stop();
    m_step = nullptr;
    // The step is taken out and cleared before it runs, because it may ask the next player and
    // store a new one; clearing afterwards would lose that and stop the hand.
    const std::function<void()> then = m_afterAnswer;
    m_afterAnswer = nullptr;
    if (then)
        then();
}

void StandinTable::AnnounceDealer()
{
    Broadcast(8, {{QStringLiteral("DEALER_POSITION"), m_dealer}});
    m_stage = SmallBlind;
    // An answer merely shortens the wait: the same step posts the blind when the time runs out.
    // Each stage is set before its question, for the reason given in StartHand.
    AskForced(m_smallBlindSeat, 7, 9, [this]() {
        PostBlind(m_smallBlindSeat, false);
        m_stage = BigBlind;
        AskForced(m_bigBlindSeat, 8, 10, [this]() {
            PostBlind(m_bigBlindSeat, true);
            PostBlindsAndDeal();
        });
    });
}

// Moves the chips, or all the player has when that is less, into his bet.
qint64 StandinTable::PutIn(Seat &seat, qint64 chips)
{
    const qint64 amount = m_ledger.PutIn(m_setup.id, seat.id, chips);
    // The stake grows by what the ledger really moved: a player with 40 chips asked for 100 adds
    // 40 and is all in.
    seat.stake += amount;
    seat.allIn = Chips(seat) == 0;
    return amount;
}

void StandinTable::PostBlind(int number, bool big)
{
    Seat &seat = m_seats[number];
    // The message names the amount paid, so a short blind shows as the smaller sum, while ToMatch
    // can still hold the others to the full one.
    const qint64 amount = PutIn(seat, big ? m_setup.bigBlind : m_setup.smallBlind);
    if (big)
        Broadcast(10, {{QStringLiteral("SEAT_NO"), number}, {QStringLiteral("BIG_BLIND_AMOUNT"), amount}});
    else
        Broadcast(9, {{QStringLiteral("SEAT_NO"), number}, {QStringLiteral("SMALL_BLIND_AMOUNT"), amount}});
    History(&seat, QStringLiteral("%1 %2").arg(big ? QString::fromUtf8("下大盲注") : QString::fromUtf8("下小盲注"))
                       .arg(amount));
}

void StandinTable::PostBlindsAndDeal()
{
    // Every player dealt in is named with the ante (0 at a cash table).
    QVariantList antes;
    QVariantList blinds;
    for (const int number : OrderFrom(m_dealer, true)) {
        if (!m_seats.contains(number) || !m_seats.value(number).inHand)
            continue;
        Seat &seat = m_seats[number];
        // The ante comes after the blinds and through a ledger call of its own. It counts in the
        // stake, hence in the pots, and may take the last chips, so allIn is worked out again.
        const qint64 ante = m_ledger.Ante(m_setup.id, seat.id, m_setup.ante);
        seat.stake += ante;
        seat.allIn = Chips(seat) == 0;
        antes.append(QVariantMap{{QStringLiteral("PLAYER_ID"), seat.id},
                                 {QStringLiteral("ANTE"), ante},
                                 {QStringLiteral("ANTE_STATUS"), seat.allIn}});
        // A newcomer who did not wait pays a big blind to come in.
        if (seat.newcomer && number != m_smallBlindSeat && number != m_bigBlindSeat && Chips(seat) > 0) {
            // Paid through PutIn like a blind, it counts toward the first round: unless somebody
            // raises he owes nothing more, but he still gets his turn because he has not acted.
            const qint64 amount = PutIn(seat, m_setup.bigBlind);
            blinds.append(QVariantMap{{QStringLiteral("PLAYER_ID"), seat.id},
                                      {QStringLiteral("BIG_BLIND_AMOUNT"), amount}});
        }
        // Also cleared for a newcomer who posted one of the blinds; that was his price for coming
        // in.
        seat.newcomer = false;
    }
    Broadcast(34, {{QStringLiteral("PLAYER_ANTE"), antes}});
    if (!blinds.isEmpty())
        Broadcast(45, {{QStringLiteral("BLIND_LIST"), blinds}});
    Deal();
    StartRound(0);
}

void StandinTable::Deal()
{
    const int count = m_setup.category == 2 ? 4 : 2;
    StackedHand stacked;
    // A stacked hand is used for one deal and then gone; without one, fixed stays empty and no
    // card is skipped.
    if (!m_stacked.isEmpty())
        stacked = m_stacked.takeFirst();
    StandinCards fixed = stacked.board;
    for (const StandinCards &cards : qAsConst(stacked.hole))
        fixed += cards;
    // The stacked cards are handed to the shuffle and as many are drawn off, so that the deck does
    // not deal them a second time. A full board and two Texas hands make nine draws.
    m_deck.Shuffle(fixed);
    for (int i = 0; i < fixed.size(); ++i)
        m_deck.Draw();
    QList<int> order;
    // One card each per round, beginning after the dealer, who is dealt last.
    for (const int number : OrderFrom(m_dealer, true)) {
        if (m_seats.contains(number) && m_seats.value(number).inHand)
            order.append(number);
    }
    for (int round = 0; round < count; ++round) {
        for (const int number : order) {
            Seat &seat = m_seats[number];
            // A seat without stacked cards gets an empty list and draws from the deck; a list that
            // is too short is filled up from it.
            const StandinCards given = stacked.hole.value(number);
            seat.cards.append(round < given.size() ? given.at(round) : m_deck.Draw());
        }
    }
    m_stackedBoard = stacked.board;
    // The players' own cards; everybody else sees the deal from outside.
    const QMap<int, qint64> clients = m_clients;
    for (auto it = clients.constBegin(); it != clients.constEnd(); ++it) {
        const Seat *seat = SeatById(it.value());
        // The cards go to the connection that took the seat. Another connection of the same player
        // gets type 4 and no cards, like a watcher.
        const bool dealt = seat && seat->inHand && seat->client == it.key();
        m_wire.Send(it.key(), 11,
                    {{QStringLiteral("CARD_TYPE"), dealt ? 0 : 4},
                     {QStringLiteral("CARDS"), dealt ? StandinCardText::ToWire(seat->cards) : QVariantList()}});
    }
}

void StandinTable::StartRound(int street)
{
    static const Stage stages[] = {Preflop, Flop, Turn, River};
    m_stage = stages[qBound(0, street, 3)];
    m_minRaise = m_setup.bigBlind;
    // The big blind counts as the first bet before the flop, which matters for the limit on
    // raises.
    m_raisesThisRound = street == 0 ? 1 : 0;
    // Posting a blind is not acting, so the big blind still gets a turn when everybody just calls.
    for (Seat &s : m_seats)
        s.acted = false;
    // Before the flop the player after the big blind begins, afterwards the
    // player after the dealer.
    m_acting = street == 0 ? m_bigBlindSeat : m_dealer;
    // m_acting is for the moment just the seat to count from. With the button in seat 1 and blinds
    // in 2 and 3 of four seats, seat 4 begins before the flop and seat 2 after it. Heads-up the
    // dealer begins before the flop and the other player afterwards.
    NextTurn();
}

int StandinTable::NextToAct() const
{
    const qint64 high = ToMatch();
    // One player with chips against all-in opponents is asked only while he owes something; a bet
    // of his could not be called.
    const bool alone = CanActCount() <= 1;
    for (const int number : OrderFrom(m_acting, false)) {
        const auto it = m_seats.constFind(number);
        if (it == m_seats.constEnd() || !it->inHand || it->folded || it->allIn || it->leaving)
            continue;
        // With blinds of 50 and 100 and calls all round, the big blind has matched 100 but not
        // acted, so he is next. Once he checks, nobody qualifies and 0 ends the round.
        if (BetOf(*it) < high || (!it->acted && !alone))
            return number;
    }
    return 0;
}

void StandinTable::NextTurn()
{
    if (m_stage < Preflop || m_stage > River)
        return;
    // Checked first, or the last player left would be asked for an action because he has not acted
    // yet.
    if (ActiveCount() <= 1) {
        EndRound();
        return;
    }
    const int seat = NextToAct();
    if (seat == 0)
        EndRound();
    else
        GiveTurn(seat);
}

void StandinTable::GiveTurn(int number)
{
    // Nobody is left to play against: the hand is over, whatever was
    // pending before.
    if (ActiveCount() <= 1) {
        EndRound();
        return;
    }
    // Set before the instruction and the timer, because BotActs, TurnTimedOut and Act accept a
    // move for this seat alone.
    m_acting = number;
    const Seat &seat = m_seats[number];
    Broadcast(7, Instruction(seat, OptionsFor(seat).actions));
    if (seat.human)
        Record(QStringLiteral("turn"), {{QStringLiteral("hand"), m_handNo}, {QStringLiteral("seat"), number},
                                        {QStringLiteral("player"), seat.id}});
    // A player on his way from another table has his time like anybody.
    if (!seat.human)
        Schedule(m_timing.botThinkMs, [this, number]() { BotActs(number); });
    else if (seat.client < 0 && !seat.arriving)
        Schedule(0, [this, number]() { TurnTimedOut(number); });
    else
        Schedule(m_timing.turnMs, [this, number]() { TurnTimedOut(number); });
}

// Runs when turnMs is over, or after a wait of 0 for a player who has no connection and is not
// arriving.
void StandinTable::TurnTimedOut(int number)
{
    if (m_acting != number || !m_seats.contains(number))
        return;
    // Alone in the hand he owes no action: it is over, and his.
    if (ActiveCount() <= 1) {
        EndRound();
        return;
    }
    Seat &seat = m_seats[number];
    // The table checks or folds for a player who does not act, and sits him out.
    seat.away = seat.human;
    seat.arriving = false;
    // One of the two is bound to be accepted: a check when nothing is owed, a fold because more
    // than one player is left. So the turn always passes on.
    Apply(seat, OptionsFor(seat).toCall > 0 ? 15 : 14, 0);
    NextTurn();
}

// The field of a bet (12), a call (13) or a raise (16) that holds its chips.
QString StandinTable::AmountKey(int id)
{
    // Other ids get the raise field too, which makes no difference to a check or a fold, as Apply
    // does not read their amount.
    return id == 12 ? QStringLiteral("BET_AMOUNT") : id == 13 ? QStringLiteral("CALL_AMOUNT")
                                                              : QStringLiteral("RAISE_AMOUNT");
}

void StandinTable::Act(qint64 playerId, int id, const QVariantMap &body)
{
    Seat *seat = SeatById(playerId);
    const bool turn = seat && m_stage >= Preflop && m_stage <= River && seat->seat == m_acting;
    // A missing amount reads as 0. That is enough for a call, where Apply works out the price
    // itself, but refuses a bet or a raise.
    const qint64 amount = body.value(AmountKey(id)).toLongLong();
    if (!turn) {
        Record(QStringLiteral("refused"), {{QStringLiteral("id"), id}, {QStringLiteral("player"), playerId},
                                           {QStringLiteral("reason"), QStringLiteral("not this player's turn")}});
        return;
    }
    if (!Apply(*seat, id, amount)) {
        // Refused as the rules stand: the player is asked again, in what is
        // left of his time, so that refusals cannot hold the table up.
        Record(QStringLiteral("refused"), {{QStringLiteral("id"), id}, {QStringLiteral("player"), playerId},
                                           {QStringLiteral("amount"), amount}});
        // A refused Apply leaves the timer alone, so asking again does not give a fresh turn.
        Broadcast(7, Instruction(*seat, OptionsFor(*seat).actions));
        return;
    }
    NextTurn();
}

// Refusals come before anything is changed, so a caller may try another action after false. After
// true the caller must call NextTurn, since the turn's timer has been stopped.
bool StandinTable::Apply(Seat &seat, int id, qint64 amount)
{
    const Options options = OptionsFor(seat);
    // Read before the chips move: afterwards the player's own bet would be the high one and no
    // raise would show.
    const qint64 high = ToMatch();
    auto allInFlag = [&seat]() { return seat.allIn ? 1 : 0; };
    switch (id) {
    case 15:
        // The last player in the hand does not fold: the pot is his.
        if (ActiveCount() <= 1)
            return false;
        seat.folded = true;
        seat.acted = true;
        Broadcast(15, {{QStringLiteral("PLAYER_ID"), seat.id}});
        History(&seat, QString::fromUtf8("弃牌"));
        break;
    case 14:
        if (options.toCall > 0)
            return false;
        seat.acted = true;
        Broadcast(14, {{QStringLiteral("PLAYER_ID"), seat.id}});
        History(&seat, QString::fromUtf8("看牌"));
        break;
    case 12:
    case 13:
    case 16: {
        // All the player's chips are his to put in when the limits allow
        // it; the client sends that as a call when its raise button has
        // gone all in.
        const qint64 chips = Chips(seat);
        const bool allIn = amount == chips && chips > 0 && AllInAllowed(seat);
        qint64 paid = 0;
        // A call pays what is owed whatever smaller amount was sent: owing 100 and sending 70 pays
        // 100. Sending a whole stack of 800 puts in 800 at no limit, but is refused at a limit
        // table with a unit of 100.
        if (id == 13) {
            // All his chips for more than he owes and more than the limits
            // let him put in: refused, not taken as a smaller call.
            const bool tooMuch = amount == chips && amount > options.toCall && !allIn;
            if (allIn)
                paid = chips;
            else if (options.toCall > 0 && !tooMuch)
                paid = options.toCall;
        } else if (id == 12) {
            const bool inLimits = options.actions.contains(1) && amount >= options.minBet && amount <= options.maxBet;
            paid = inLimits || (allIn && high == 0) ? amount : 0;
        } else {
            // The amount is what he adds: with 100 already in against a bet of 300, adding 500
            // makes his bet 600, a raise of 300.
            const bool inLimits = options.actions.contains(3) && amount >= options.minRaise
                                  && amount <= options.maxRaise;
            paid = inLimits || (allIn && high > 0) ? amount : 0;
        }
        // A paid of 0 stands for a refusal from the branches above.
        if (paid <= 0 || paid > chips)
            return false;
        PutIn(seat, paid);
        const qint64 raised = BetOf(seat) - high;
        if (raised > 0) {
            // A full bet or raise opens the betting again for everybody
            // else; a short all-in only asks them to match it.
            if (raised >= m_minRaise || high == 0) {
                // A raise from 100 to 300 sets the next least raise to 200, so it must reach 500.
                // An all-in to 350 is then only 50 more and leaves both the size and the acted
                // marks alone. An opening all-in of 40 at a big blind of 100 keeps the size at
                // 100.
                m_minRaise = qMax(m_setup.bigBlind, raised);
                for (Seat &other : m_seats) {
                    if (other.seat != seat.seat)
                        other.acted = false;
                }
            }
            // Short all-ins above the bet count here as well, and so use up the raises of a limit
            // round.
            ++m_raisesThisRound;
        }
        seat.acted = true;
        // The message carries the chips just put in, the history line of a raise the whole bet:
        // 500 and 600 for a player who had 100 in.
        Broadcast(id, {{QStringLiteral("PLAYER_ID"), seat.id}, {AmountKey(id), paid},
                       {QStringLiteral("IS_ALL_IN"), allInFlag()}});
        const QString verb = id == 12 ? QString::fromUtf8("下注") : id == 13 ? QString::fromUtf8("跟注")
                                                                                : QString::fromUtf8("加注到");
        History(&seat, QStringLiteral("%1 %2%3").arg(verb).arg(id == 16 ? BetOf(seat) : paid)
                           .arg(seat.allIn ? QString::fromUtf8("（全下）") : QString()));
        break;
    }
    default:
        return false;
    }
    m_timer.Stop();
    m_step = nullptr;
    return true;
}

void StandinTable::CollectRound()
{
    QList<StandinPots::Stake> stakes = Stakes();
    int back = 0;
    // With stakes of 1000 and 300 nobody has called the upper 700; it goes back and 600 is left to
    // play for.
    const qint64 uncalled = StandinPots::Uncalled(stakes, &back);
    if (uncalled > 0) {
        Seat &seat = m_seats[back];
        // Has to happen before Build and Collect, which would otherwise put these chips into a
        // pot.
        m_ledger.GiveBack(m_setup.id, seat.id, uncalled);
        seat.stake -= uncalled;
        // With chips in front of him again he is no longer all in, and CanActCount counts him once
        // more.
        if (Chips(seat) > 0)
            seat.allIn = false;
        stakes = Stakes();
    }
    // Built anew from the stakes of the whole hand, not of this round, so the list replaces the
    // earlier one instead of adding to it.
    m_pots = StandinPots::Build(stakes);
    m_ledger.Collect(m_setup.id);
    QVariantList sides;
    for (int i = 1; i < m_pots.size(); ++i)
        sides.append(QVariantMap{{QStringLiteral("SIDE_AMOUNT"), m_pots.at(i).amount}});
    // The first pot is the main one and the rest are side pots; Pay uses the same positions as its
    // pot numbers.
    Broadcast(21, {{QStringLiteral("POT_AMOUNT"), m_ledger.Middle(m_setup.id)},
                   {QStringLiteral("MAIN_POT_AMOUNT"), m_pots.isEmpty() ? 0 : m_pots.first().amount},
                   {QStringLiteral("SIDE_POOL_LIST"), sides}});
    // What nobody called goes back, from no pot.
    if (uncalled > 0) {
        Broadcast(26, {{QStringLiteral("PLAYER_ID"), m_seats.value(back).id}, {QStringLiteral("SEAT_NO"), back},
                       {QStringLiteral("WIN_AMOUNT"), uncalled}, {QStringLiteral("POT_TYPE"), -1}});
        History(&m_seats[back], QString::fromUtf8("收回没有人跟的 %1").arg(uncalled));
    }
}

void StandinTable::EndRound()
{
    // With no seat in turn, a late step or command for the round just closed is turned away.
    m_acting = 0;
    m_timer.Stop();
    m_step = nullptr;
    // Comes before any award, because the winners are paid from the m_pots it builds.
    CollectRound();
    if (ActiveCount() <= 1)
        AwardWithoutShowdown();
    else if (m_board.size() >= 5)
        ShowHands();
    else
        NextStreet();
}

void StandinTable::NextStreet()
{
    // The number of cards on the board decides, not m_stage: 0 leads to the flop, 3 to the turn, 4
    // to the river.
    const int street = m_board.size() >= 4 ? 3 : m_board.size() == 3 ? 2 : 1;
    const int count = street == 1 ? 3 : 1;
    StandinCards dealt;
    for (int i = 0; i < count; ++i) {
        const int index = m_board.size();
        // A stacked board may be shorter than five cards; the missing ones come from the deck.
        m_board.append(index < m_stackedBoard.size() ? m_stackedBoard.at(index) : m_deck.Draw());
        dealt.append(m_board.last());
    }
    Broadcast(11, {{QStringLiteral("CARD_TYPE"), street}, {QStringLiteral("CARDS"), StandinCardText::ToWire(dealt)}});
    static const char *const streets[] = {"", "翻牌", "转牌", "河牌"};
    History(nullptr, QStringLiteral("%1：%2").arg(QString::fromUtf8(streets[street]), CardsText(m_board)));
    if (CanActCount() >= 2) {
        StartRound(street);
        return;
    }
    // Nobody can bet any more: the board is dealt out to the show-down.
    static const Stage stages[] = {Preflop, Flop, Turn, River};
    m_stage = stages[street];
    // Repeats with a pause until five cards lie, then shows the hands. m_acting is still 0, so a
    // move sent meanwhile is refused.
    Schedule(m_timing.boardPauseMs, [this]() {
        if (m_board.size() < 5)
            NextStreet();
        else
            ShowHands();
    });
}

void StandinTable::ShowHands()
{
    m_stage = Showdown;
    QList<int> order;
    for (const int number : OrderFrom(m_dealer, true)) {
        if (m_seats.contains(number) && m_seats.value(number).inHand && !m_seats.value(number).folded)
            order.append(number);
    }
    QVariantList shown;
    // Holds the hands shown, not the folded ones; a higher value is a better hand.
    QMap<int, int> values;
    QMap<int, QList<int>> positions;
    for (const int number : order) {
        const Seat &seat = m_seats[number];
        shown.append(QVariantMap{{QStringLiteral("PLAYER_ID"), seat.id},
                                 {QStringLiteral("CARDS"), StandinCardText::ToWire(seat.cards)}});
        const StandinHandRank::Best best = m_setup.category == 2 ? StandinHandRank::BestOmaha(seat.cards, m_board)
                                                                  : StandinHandRank::BestTexas(seat.cards, m_board);
        values.insert(number, best.value);
        positions.insert(number, best.positions);
    }
    Broadcast(18, {{QStringLiteral("FINAL_CARDS"), shown}});
    for (const int number : order) {
        const Seat &seat = m_seats[number];
        History(&seat, QString::fromUtf8("亮牌 %1（%2）")
                           .arg(CardsText(seat.cards), StandinHandRank::CategoryName(values.value(number))));
    }
    // Everybody in the pots, every side pot included.
    QList<int> allOrder;
    for (const int number : OrderFrom(m_dealer, true)) {
        if (m_seats.contains(number))
            allOrder.append(number);
    }
    const QList<StandinPots::Share> shares = StandinPots::Award(m_pots, values, allOrder);
    // Equal hands share a rank. If the best hand takes the main pot and two equal hands split a
    // side pot, the values have two distinct entries and the ranks sent are 1, 2 and 2.
    QList<int> distinct = values.values();
    std::sort(distinct.begin(), distinct.end(), std::greater<int>());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QVariantList winners;
    // A player may have shares in several pots but is to be named once.
    QList<int> named;
    for (const int value : qAsConst(distinct)) {
        for (const StandinPots::Share &share : shares) {
            if (values.value(share.seat) != value || named.contains(share.seat))
                continue;
            named.append(share.seat);
            QVariantList cardPositions;
            for (const int p : positions.value(share.seat))
                cardPositions.append(p);
            winners.append(QVariantMap{{QStringLiteral("PLAYER_ID"), m_seats.value(share.seat).id},
                                       {QStringLiteral("RANK"), distinct.indexOf(value) + 1},
                                       {QStringLiteral("CARD_POSITION"), cardPositions}});
        }
    }
    Broadcast(19, {{QStringLiteral("WINNERS"), winners}});
    Pay(shares);
    FinishHand();
}

// Leads past the show-down: the winner is announced without his cards.
void StandinTable::AwardWithoutShowdown()
{
    int winner = 0;
    for (const Seat &s : m_seats) {
        if (s.inHand && !s.folded)
            winner = s.seat;
    }
    if (!winner) {
        FinishHand();
        return;
    }
    Broadcast(19, {{QStringLiteral("WINNERS"), QVariantList{QVariantMap{{QStringLiteral("PLAYER_ID"),
                                                                          m_seats.value(winner).id},
                                                                         {QStringLiteral("RANK"), 1}}}}});
    // The one player left takes each pot whole, side pots included.
    QList<StandinPots::Share> shares;
    for (int i = 0; i < m_pots.size(); ++i)
        shares.append({i, winner, m_pots.at(i).amount});
    Pay(shares);
    FinishHand();
}

void StandinTable::Pay(const QList<StandinPots::Share> &shares)
{
    // Read before the awards empty the middle; the record needs the full pot.
    const qint64 pot = m_ledger.Middle(m_setup.id);
    QVariantList paid;
    for (const StandinPots::Share &share : shares) {
        if (share.amount <= 0 || !m_seats.contains(share.seat))
            continue;
        Seat &seat = m_seats[share.seat];
        // A share the ledger turns down is neither announced nor recorded, so messages and books
        // agree.
        if (!m_ledger.Award(m_setup.id, seat.id, share.amount))
            continue;
        Broadcast(26, {{QStringLiteral("PLAYER_ID"), seat.id}, {QStringLiteral("SEAT_NO"), share.seat},
                       {QStringLiteral("WIN_AMOUNT"), share.amount}, {QStringLiteral("POT_TYPE"), share.pot}});
        paid.append(QVariantMap{{QStringLiteral("player"), seat.id}, {QStringLiteral("seat"), share.seat},
                                {QStringLiteral("amount"), share.amount}, {QStringLiteral("pot"), share.pot}});
        History(&seat, share.pot == 0 ? QString::fromUtf8("赢得主池 %1").arg(share.amount)
                                      : QString::fromUtf8("赢得边池%1 %2").arg(share.pot).arg(share.amount));
    }
    QStringList board;
    for (const StandinCard &card : qAsConst(m_board))
        board.append(StandinCardText::Name(card));
    Record(QStringLiteral("hand"), {{QStringLiteral("hand"), m_handNo}, {QStringLiteral("pot"), pot},
                                    {QStringLiteral("board"), board.join(QLatin1Char(' '))},
                                    {QStringLiteral("paid"), paid}});
}

void StandinTable::FinishHand()
{
    // Set first, as ResetAnswered and AfterReset do nothing in another stage. m_board is kept
    // until AfterReset.
    m_stage = Resetting;
    m_acting = 0;
    m_pots.clear();
    Broadcast(33, {});
    m_awaitingReset.clear();
    for (const Seat &s : m_seats) {
        // A player who has stood up or has no connection is not waited for; he would hold the
        // table for the whole wait.
        if (s.human && s.client >= 0 && !s.leaving)
            m_awaitingReset.insert(s.id);
    }
    // Only the seated players answer the reset. Those who only watch are
    // given the time to see the show-down; a table nobody is at goes on.
    const int wait = !m_awaitingReset.isEmpty() ? m_timing.resetWaitMs : m_clients.isEmpty() ? 0 : m_timing.showdownMs;
    Schedule(wait, [this]() { AfterReset(); });
}

void StandinTable::ResetAnswered(qint64 playerId)
{
    // A second answer, or one from somebody not waited for, finds nothing to remove and changes
    // nothing.
    if (m_stage != Resetting || !m_awaitingReset.remove(playerId))
        return;
    // Replaces the long wait with one of 0. AfterReset can remove seats, so it is left to the
    // timer and not run inside the player's command.
    if (m_awaitingReset.isEmpty())
        Schedule(0, [this]() { AfterReset(); });
}

void StandinTable::AfterReset()
{
    if (m_stage != Resetting)
        return;
    // MaybeStartHand at the end starts nothing in another stage.
    m_stage = Idle;
    m_board.clear();
    m_stackedBoard.clear();
    QList<int> gone;
    QList<QPair<qint64, qint64>> out;   // chips at the hand's start, player
    QList<qint64> refills;
    for (Seat &s : m_seats) {
        // Chips bought during the hand arrive before the count below, so a player who lost
        // everything but has bought in again is not treated as empty. ClearHand leaves handStart
        // alone, which is still needed here.
        m_ledger.AddRefill(m_setup.id, s.id);
        s.ClearHand();
        const qint64 chips = Chips(s);
        // A cash seat is lost with the connection; a tournament player without one keeps his seat
        // while he has chips.
        if (s.leaving || (IsCash() && s.human && s.client < 0)) {
            gone.append(s.seat);
        } else if (chips <= 0 && !IsCash()) {
            out.append({s.handStart, s.id});
            gone.append(s.seat);
        } else if (chips <= 0 && !s.human) {
            // A stand-in player buys in again.
            m_ledger.Give(m_setup.id, s.id, m_setup.bigBlind * ((m_setup.minBuyIn + m_setup.maxBuyIn) / 2),
                          StandinLedger::StandinChips);
        } else if (chips <= 0 && !s.offeredRefill) {
            // ClearHand does not reset this mark, so the offer is not repeated after each hand he
            // sits there without chips.
            s.offeredRefill = true;
            refills.append(s.id);
        }
    }
    // One who began with 500 goes out before one who began with 2000. Equal stacks keep the order
    // of their seats.
    std::stable_sort(out.begin(), out.end(), [](const QPair<qint64, qint64> &a, const QPair<qint64, qint64> &b) {
        return a.first < b.first;
    });
    // Sent while the seats are still there, so a receiver can still find the player at the table.
    for (const auto &player : qAsConst(out))
        emit PlayerOut(m_setup.id, player.second);
    // Removal waits for this second loop, since taking seats out of m_seats while going through it
    // would break the first. A receiver of PlayerOut may have freed a seat already, hence the
    // check.
    for (const int number : qAsConst(gone)) {
        if (!m_seats.contains(number))
            continue;
        // Read before the seat is gone. Message 30 is sent here just for those who did not stand
        // up themselves.
        const bool left = m_seats.value(number).leaving;
        RemoveSeat(number);
        if (!left)
            Broadcast(30, {{QStringLiteral("SEAT_NO"), number}});
    }
    // Follows the removals and the new chips, so the status shows the table as the next hand will
    // find it.
    SendStatusToAll();
    // A player without chips is offered to buy in again.
    for (const qint64 id : qAsConst(refills))
        SendToPlayer(id, 35, {});
    // This only sets the timer. A receiver of HandEnded can still hold the table, because
    // StartHand looks at m_held again.
    MaybeStartHand();
    emit HandEnded(m_setup.id, m_handNo);
}
