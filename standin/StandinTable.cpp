/*
 * Keeps the state of one card table and answers its clients' commands. Handle ties a connection to
 * a player, then passes the command to the method for it, which checks it, changes the seats or
 * the ledger, and tells the clients and the record. Seats hold the people and their flags, while
 * chips change hands through the ledger, so a seat and its ledger entry have to be added and
 * removed together. A player who leaves during a hand keeps his seat entry until the hand is done,
 * so code that walks the seats has to decide whether leaving players count. Steps of a hand that
 * follow from a command are scheduled instead of being run inside it.
 */
#include "StandinTable.h"

#include "StandinRecord.h"
#include "StandinWire.h"

namespace
{
// Counted in QString characters, after the blanks at both ends are gone.
const int kMaxChat = 200;

// Seats by capacity, as the tables lay them out: nine seats, or six or two
// of the nine.
QList<int> SeatsOf(int capacityCode)
{
    // Code 2 is six seats and code 3 is two; other codes give nine. The lists must stay in rising
    // order, because OrderFrom walks them backwards to get the playing order.
    switch (capacityCode) {
    case 2: return {1, 2, 4, 6, 8, 9};
    case 3: return {2, 8};
    default: return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
}
}

// Sets up state and the two timers' functions but starts no hand; that waits for a call that
// reaches MaybeStartHand. The deck's argument comes from the table id alone, 7936 for table 1, so
// it is the same in each run. The next blinds begin equal to the current ones until RaiseBlinds
// changes them.
StandinTable::StandinTable(const Setup &setup, StandinWorld &world, StandinWire &wire, StandinRecord &record,
                           StandinClock &clock, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_world(world)
    , m_ledger(world.Ledger())
    , m_wire(wire)
    , m_record(record)
    , m_stage(Idle)
    , m_handNo(0)
    , m_dealer(0)
    , m_smallBlindSeat(0)
    , m_bigBlindSeat(0)
    , m_acting(0)
    , m_minRaise(0)
    , m_raisesThisRound(0)
    , m_deck(quint32(setup.id) * 7919u + 17u)
    , m_awaitedSeat(0)
    , m_awaitedAnswer(0)
    , m_nextSmallBlind(setup.smallBlind)
    , m_nextBigBlind(setup.bigBlind)
    , m_nextAnte(setup.ante)
    , m_held(false)
    , m_holdForPlayers(false)
    , m_finalTable(setup.contestId != -1)
    , m_timer(clock, QStringLiteral("table %1").arg(setup.id))
    , m_holdTimer(clock, QStringLiteral("table %1 waits for its players").arg(setup.id))
{
    // The step is taken out of m_step before it runs, because it may itself store a following
    // step. Clearing m_step afterwards would wipe that one out and the table would stop.
    m_timer.SetFunction([this]() {
        const std::function<void()> step = m_step;
        m_step = nullptr;
        if (step)
            step();
    });
    // When the last awaited player arrives in time, Handle has already cleared the flag, and this
    // expiry then does nothing.
    m_holdTimer.SetFunction([this]() {
        if (m_holdForPlayers) {
            m_holdForPlayers = false;
            SetHeld(false);
        }
    });
}

StandinTable::~StandinTable() = default;

QList<int> StandinTable::SeatNumbers() const
{
    return SeatsOf(m_setup.capacityCode);
}

// The seat number should be free, since insert replaces an entry that is there. Unlike
// SeatEntrant, this neither writes a record nor tries to start a hand, so several seats can be
// filled before play begins.
void StandinTable::SeatBot(const StandinWorld::Bot &bot, int seat)
{
    Seat s;
    s.seat = seat;
    s.id = bot.id;
    s.userName = QStringLiteral("standin_%1").arg(bot.id);
    s.nick = bot.nick;
    s.location = bot.location;
    s.thumbnail = bot.thumbnail;
    m_seats.insert(seat, s);
    m_ledger.Give(m_setup.id, s.id, bot.chips, StandinLedger::StandinChips);
}

void StandinTable::SeatEntrant(const Entrant &entrant, int seat)
{
    Seat s;
    s.seat = seat;
    s.id = entrant.id;
    s.userName = entrant.userName;
    s.nick = entrant.nick;
    s.thumbnail = entrant.thumbnail;
    s.human = entrant.human;
    // A player counts as on his way only when he had a connection at the table he came from;
    // TakeEntrant sets following from that.
    s.arriving = entrant.human && entrant.following;
    m_seats.insert(seat, s);
    // An entrant from another table still has his chips in the ledger under that table, so they
    // are moved. Giving them here as well would create them twice. In that case entrant.chips is
    // not used for the ledger.
    if (entrant.fromTable != 0)
        m_ledger.Move(entrant.fromTable, entrant.id, m_setup.id);
    else
        m_ledger.Give(m_setup.id, entrant.id, entrant.chips, StandinLedger::TournamentChips);
    Record(QStringLiteral("seated"), {{QStringLiteral("player"), entrant.id}, {QStringLiteral("seat"), seat},
                                      {QStringLiteral("chips"), Chips(s)}});
    // Comes after both the seat and its chips are in place, since a hand may start inside this
    // call.
    MaybeStartHand();
}

// First half of moving a tournament player to another table; SeatEntrant on the new table is the
// second. The ledger is left alone here, so his chips stay booked to this table until then. A
// refusal returns before anything is written to taken.
bool StandinTable::TakeEntrant(qint64 playerId, const QString &host, quint16 port, Entrant *taken)
{
    Seat *seat = SeatById(playerId);
    if (IsCash() || !BetweenHands() || !seat || seat->leaving)
        return false;
    taken->id = seat->id;
    taken->userName = seat->userName;
    taken->nick = seat->nick;
    taken->thumbnail = seat->thumbnail;
    taken->chips = Chips(*seat) + Refill(*seat);
    taken->fromTable = m_setup.id;
    taken->human = seat->human;
    // The number is copied because seat points into m_seats and is dangling once the entry is
    // removed. All the fields above are read before that for the same reason.
    const int number = seat->seat;
    m_seats.remove(number);
    // Sent while his own connections are still listed, so they hear that the seat is empty before
    // they are told where to go.
    Broadcast(30, {{QStringLiteral("SEAT_NO"), number}});
    // His connections are gathered first because the loop that follows removes entries from
    // m_clients, which must not happen while iterating over it.
    QList<int> his;
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it) {
        if (it.value() == playerId)
            his.append(it.key());
    }
    for (const int client : qAsConst(his)) {
        m_wire.Send(client, 80, {{QStringLiteral("HOST"), host}, {QStringLiteral("PORT"), int(port)}});
        m_clients.remove(client);
    }
    taken->following = !his.isEmpty();
    Record(QStringLiteral("moved-off"), {{QStringLiteral("player"), playerId}, {QStringLiteral("seat"), number},
                                         {QStringLiteral("chips"), taken->chips}});
    return true;
}

// Takes the chips out of the ledger but leaves the seats occupied. Cash tables are passed over, as
// their chips stand for players' money.
void StandinTable::ClearTournamentChips()
{
    if (IsCash())
        return;
    for (const Seat &s : qAsConst(m_seats))
        m_ledger.TakeAway(m_setup.id, s.id, StandinLedger::TournamentChips);
}

QList<int> StandinTable::FreeSeats() const
{
    QList<int> free;
    for (const int number : SeatNumbers()) {
        // A player who stood up during a hand still has an entry, so his seat does not count as
        // free until the hand has ended.
        if (!m_seats.contains(number))
            free.append(number);
    }
    return free;
}

// Counts the middle, the bets in front of the players, their stacks and the refills that wait.
// With 40 in the middle, bets of 10 and 20 and stacks of 300 and 430, the result is 800.
qint64 StandinTable::ChipsInPlay() const
{
    qint64 chips = Pot();
    for (const Seat &s : m_seats)
        chips += Chips(s) + Refill(s);
    return chips;
}

// Gathers what the table itself believes, for comparison with the ledger. It walks m_seats
// directly, so a player who is leaving is still reported as seated, unlike in Seated.
StandinLedger::TableFacts StandinTable::Facts() const
{
    StandinLedger::TableFacts facts;
    facts.table = m_setup.id;
    facts.contest = m_setup.contestId;
    for (const Seat &s : m_seats)
        facts.seated.insert(s.id, s.seat);
    // Between hands and while resetting no chips are on their way through a hand, so the table
    // calls itself settled in those two stages.
    facts.settled = m_stage == Idle || m_stage == Resetting;
    // A tournament's lists show every chip there is; a cash table's leave
    // out a player who stood up during the hand.
    if (!IsCash()) {
        facts.shown = 0;
        for (const SeatView &s : Standing())
            facts.shown += s.chips;
    }
    return facts;
}

StandinTable::Seat *StandinTable::SeatById(qint64 playerId)
{
    // The id 0 finds nobody, even if a seat were to hold it. The pointer leads into m_seats and is
    // good only until that entry is removed.
    for (Seat &seat : m_seats) {
        if (seat.id == playerId && playerId != 0)
            return &seat;
    }
    return nullptr;
}

const StandinTable::Seat *StandinTable::SeatById(qint64 playerId) const
{
    // The cast only shares the search; the other overload changes no seat.
    return const_cast<StandinTable *>(this)->SeatById(playerId);
}

// Gives 0 for a player who is leaving as well as for one who is not here, although ChipsOf still
// finds the leaving player's chips.
int StandinTable::SeatOf(qint64 playerId) const
{
    const Seat *seat = SeatById(playerId);
    return seat && !seat->leaving ? seat->seat : 0;
}

qint64 StandinTable::ChipsOf(qint64 playerId) const
{
    const Seat *seat = SeatById(playerId);
    return seat ? Chips(*seat) : 0;
}

qint64 StandinTable::StandingOf(qint64 playerId) const
{
    const Seat *seat = SeatById(playerId);
    if (!seat)
        return 0;
    // While he is in a running hand, the stack he began it with is used, so the figure does not
    // move with his bets. With 1000 at the start, 700 now and a waiting refill of 200, the result
    // is 1200 during the hand and would be 900 without it.
    return (HandRunning() && seat->inHand ? seat->handStart : Chips(*seat)) + Refill(*seat);
}

StandinCards StandinTable::HoleCards(int seat) const
{
    return m_seats.contains(seat) ? m_seats.value(seat).cards : StandinCards();
}

QList<StandinTable::SeatView> StandinTable::Seated() const
{
    QList<SeatView> seated;
    for (const Seat &s : m_seats) {
        if (s.leaving)
            continue;
        SeatView view;
        view.seat = s.seat;
        view.id = s.id;
        view.nick = s.nick;
        view.location = s.location;
        view.chips = Chips(s);
        view.human = s.human;
        view.away = s.away;
        // The seat's own flag counts only together with a running hand, so a value left from an
        // earlier hand is not shown.
        view.inHand = s.inHand && HandRunning();
        seated.append(view);
    }
    return seated;
}

QList<StandinTable::SeatView> StandinTable::Standing() const
{
    QList<SeatView> standing;
    for (SeatView view : Seated()) {
        view.chips = StandingOf(view.id);
        // In a tournament a player with nothing left drops out of the list, while at a cash table
        // he stays in it with 0.
        if (view.chips > 0 || IsCash())
            standing.append(view);
    }
    return standing;
}

// The ledger's middle lacks the bets still in front of the players, so these are added. Leaving
// players are included, because their bets remain part of the hand.
qint64 StandinTable::Pot() const
{
    qint64 pot = m_ledger.Middle(m_setup.id);
    for (const Seat &s : m_seats)
        pot += BetOf(s);
    return pot;
}

// The seats in playing order: from the one after the given seat downwards
// (the direction the cards go round), the given seat last when included.
QList<int> StandinTable::OrderFrom(int seat, bool includeSeat) const
{
    // With nine seats and seat 3 the order is 2, 1, 9, 8, 7, 6, 5, 4, and then 3 if it is
    // included. Empty seats are in the list too, so callers have to skip them.
    QList<int> numbers = SeatNumbers();
    QList<int> order;
    int start = numbers.indexOf(seat);
    if (start < 0) {
        // Not a seat: begin with the next lower number there is.
        start = 0;
        // At seats 1, 2, 4, 6, 8, 9 a start of 5 settles on 4, giving 4, 2, 1, 9, 8, 6. If no
        // number is lower, as for 0, start stays at the lowest seat. The chosen seat is put in
        // first, and includeSeat is cleared so that it does not come again at the end.
        for (int i = 0; i < numbers.size(); ++i) {
            if (numbers.at(i) < seat)
                start = i;
        }
        seat = numbers.at(start);
        order.append(seat);
        includeSeat = false;
    }
    for (int step = 1; step <= numbers.size(); ++step) {
        // Adding twice the size keeps the left side positive, as the remainder of a negative
        // number would be negative in C++ and no valid index. At step 1 from index 0 of nine this
        // gives 17 % 9, which is index 8.
        const int n = numbers.at((start - step + numbers.size() * 2) % numbers.size());
        if (n == seat && !includeSeat)
            continue;
        if (!order.contains(n))
            order.append(n);
    }
    return order;
}

void StandinTable::Broadcast(int id, const QVariantMap &body, int status)
{
    // To a list taken first: whatever a write sets off may change who is at the table.
    m_wire.SendToMany(m_clients.keys(), id, body, status);
}

int StandinTable::SendToPlayer(qint64 playerId, int id, const QVariantMap &body)
{
    // A connection already closed is not counted, though the table has not
    // heard of it yet.
    QList<int> his;
    // One player can have several connections, and all the open ones get the message. A result of
    // 0 tells the caller that nobody was reached.
    for (const int client : m_clients.keys(playerId)) {
        if (m_wire.IsConnected(client))
            his.append(client);
    }
    m_wire.SendToMany(his, id, body);
    return his.size();
}

void StandinTable::History(const Seat *seat, const QString &text)
{
    // Shares message 29 with the players' chat, where type 1 marks what a player wrote. Without a
    // seat the line goes out with player id 0 and no nick.
    Broadcast(29, {{QStringLiteral("CHAT_MSG_TYPE"), 2},
                   {QStringLiteral("CHAT_MSG"), text},
                   {QStringLiteral("PLAYER_ID"), seat ? seat->id : 0},
                   {QStringLiteral("USERNICK"), seat ? seat->nick : QString()},
                   {QStringLiteral("IS_ADMIN"), 0}});
}

QString StandinTable::CardsText(const StandinCards &cards)
{
    // The suits as the client's card pictures have them: colours 1 to 4.
    static const QString suits = QString::fromUtf8("?♥♦♣♠");
    // Indexed directly by the card's number, so the two leading marks fill the places 0 and 1.
    // Number 14 with colour 4 gives A♠. Ten is handled apart because it is written with two
    // characters.
    static const char ranks[] = "??23456789TJQKA";
    QStringList names;
    for (const StandinCard &card : cards) {
        if (!card.IsValid())
            continue;
        const QString rank = card.number == 10 ? QStringLiteral("10") : QString(QLatin1Char(ranks[card.number]));
        names.append(rank + suits.at(card.color));
    }
    return names.join(QLatin1Char(' '));
}

void StandinTable::Record(const QString &kind, QVariantMap fields)
{
    // Added last, so it replaces a "table" field that a caller might have passed.
    fields.insert(QStringLiteral("table"), m_setup.id);
    m_record.Write(kind, fields);
}

QString StandinTable::HandText() const
{
    // A stage without a name of its own here, such as Idle or Resetting, is reported as Finished.
    switch (m_stage) {
    case AssignDealer: return QStringLiteral("AssignDealer");
    case SmallBlind: return QStringLiteral("SmallBlind");
    case BigBlind: return QStringLiteral("BigBlind");
    case Preflop: return QStringLiteral("Preflop");
    case Flop: return QStringLiteral("Flop");
    case Turn: return QStringLiteral("Turn");
    case River: return QStringLiteral("River");
    default: return QStringLiteral("Finished");
    }
}

// Builds the whole state of the table for one viewer, so the result must not be sent to another
// player: it holds the viewer's own hole cards. Id 0 or a watcher's id simply matches no player in
// the hand.
QVariantMap StandinTable::Status(qint64 viewer) const
{
    // Everything that belongs to a hand hangs on this: bets, dealer, pots and board are sent empty
    // between hands, even if the members still hold values from the last one.
    const bool running = HandRunning();
    QVariantList players;
    for (const Seat &s : m_seats) {
        if (s.leaving)
            continue;
        const bool inHand = running && s.inHand;
        // A player's avatar as his account has it now: he may have uploaded one.
        const StandinWorld::Account *account = s.human ? m_world.FindAccount(s.id) : nullptr;
        QVariantMap p{{QStringLiteral("SEAT_NO"), s.seat},
                      {QStringLiteral("PLAYER_ID"), s.id},
                      {QStringLiteral("USERNAME"), s.userName},
                      {QStringLiteral("USERNICK"), s.nick},
                      {QStringLiteral("BALANCE"), Chips(s)},
                      {QStringLiteral("BET_AMOUNT"), running ? BetOf(s) : 0},
                      {QStringLiteral("USER_THUMBNAIL"), account ? account->thumbnail : s.thumbnail},
                      {QStringLiteral("PLAYER_IN_GAME"), inHand},
                      {QStringLiteral("STAR_COUNT"), s.stars},
                      {QStringLiteral("USER_ROLES"), 0},
                      {QStringLiteral("USER_STATUS"), s.away ? 2 : 1},
                      {QStringLiteral("PLAYER_ROLE"),
                       running && s.seat == m_dealer ? QStringLiteral("Dealer") : QString()},
                      {QStringLiteral("ACTION"), inHand && s.folded ? 5 : 0}};
        // Nobody sees another player's hole cards.
        p.insert(QStringLiteral("PLAYER_CARDS"),
                 inHand && s.id == viewer ? StandinCardText::ToWire(s.cards) : QVariantList());
        players.append(p);
    }
    QVariantList sides;
    qint64 pot = 0;
    if (running) {
        pot = Pot();
        // Starts at 1 because index 0 is the main pot. POT_AMOUNT is the whole sum, side pots and
        // current bets included, so the side amounts are not to be added to it.
        for (int i = 1; i < m_pots.size(); ++i)
            sides.append(QVariantMap{{QStringLiteral("SIDE_AMOUNT"), m_pots.at(i).amount}});
    }
    // Between hands the number is that of the hand to come.
    const int handNo = running ? m_handNo : m_handNo + 1;
    return {{QStringLiteral("TABLE_ID"), m_setup.id},
            {QStringLiteral("CONTEST_ID"), m_setup.contestId},
            {QStringLiteral("GAME_LIMIT_TYPE"), m_setup.limitType},
            {QStringLiteral("GAME_TABLE_BET_LOW"), m_setup.smallBlind},
            {QStringLiteral("GAME_TABLE_BET_HIGH"), m_setup.bigBlind},
            {QStringLiteral("POT_AMOUNT"), pot},
            {QStringLiteral("SIDE_POOL_LIST"), sides},
            {QStringLiteral("CARDS"), running ? StandinCardText::ToWire(m_board) : QVariantList()},
            {QStringLiteral("HAND"), HandText()},
            {QStringLiteral("TABLE_SN"), QString::number(m_setup.id)},
            {QStringLiteral("HAND_NO"), QString::number(handNo)},
            {QStringLiteral("CONTEST_FINAL_TABLE"), !IsCash() && m_finalTable ? 1 : 0},
            {QStringLiteral("PLAYERS_STATUS"), players}};
}

void StandinTable::SendStatusToAll()
{
    // Works on a copy because sending may change m_clients. The status depends on the viewer,
    // which is why it is built anew for each connection and not broadcast.
    const QMap<int, qint64> clients = m_clients;
    for (auto it = clients.constBegin(); it != clients.constEnd(); ++it)
        m_wire.Send(it.key(), 20, Status(it.value()));
}

QVariantMap StandinTable::Instruction(const Seat &seat, const QVariantList &actions) const
{
    // The amounts are worked out from the table's state at this moment, while the list of actions
    // is the caller's. A repeated instruction therefore carries current figures.
    const Options options = OptionsFor(seat);
    return {{QStringLiteral("SEAT_NO"), seat.seat},
            {QStringLiteral("PLAYER_ID"), seat.id},
            {QStringLiteral("AVAILABLE_ACTIONS"), actions},
            {QStringLiteral("CALL_AMOUNT"), options.toCall},
            {QStringLiteral("RAISE_AMOUNT"), options.minRaise},
            {QStringLiteral("BET_AMOUNT"), BetOf(seat)},
            {QStringLiteral("MINI_RAISE_AMOUNT"), m_minRaise},
            {QStringLiteral("BALANCE"), Chips(seat)},
            {QStringLiteral("CANNOT_RAISE_REASON"), options.cannotRaiseReason}};
}

// Entry point for the commands of the clients. The connection is registered before the command is
// looked at, so even an unknown command makes its sender a watcher who receives the broadcasts
// from then on. Most commands then look the player up by id and check for themselves whether he
// may do this.
void StandinTable::Handle(int client, qint64 playerId, int id, const QVariantMap &body)
{
    m_clients.insert(client, playerId);
    // A seated player back on a new connection is reached there.
    if (Seat *seat = SeatById(playerId)) {
        // A seat takes a connection only when it has none, so a second window of the same player
        // does not take the seat over from the first.
        if (seat->human && seat->client < 0) {
            seat->client = client;
            seat->arriving = false;
            bool everybody = true;
            for (const Seat &s : qAsConst(m_seats))
                everybody = everybody && (!s.human || s.client >= 0);
            if (m_holdForPlayers && everybody) {
                m_holdForPlayers = false;
                SetHeld(false);
            }
        }
    }
    switch (id) {
    case 20:
        // The status goes out before a possible instruction, so the client knows the table and the
        // hand by the time it is told to act.
        m_wire.Send(client, 20, Status(playerId));
        // A player who comes (back) while it is his turn is told so again.
        if (const Seat *seat = SeatById(playerId)) {
            if (seat->human && seat->seat == m_acting && HandRunning() && m_awaitedSeat == 0)
                m_wire.Send(client, 7, Instruction(*seat, OptionsFor(*seat).actions));
        }
        // Somebody watches: the stand-in players play for him.
        MaybeStartHand();
        break;
    case 5:
        Prerequisite(client, playerId);
        break;
    case 4:
        Join(client, playerId, body);
        break;
    case 30:
        Quit(client, playerId, body);
        break;
    case 36:
        Refill(client, playerId, body);
        break;
    case 29:
        Chat(client, playerId, body);
        break;
    case 83:
        Away(client, playerId, true);
        break;
    case 82:
        Away(client, playerId, false);
        break;
    case 44:
        // A missing field converts to 0 and so means not waiting.
        if (Seat *seat = SeatById(playerId))
            seat->waitForBigBlind = body.value(QStringLiteral("WAIT_FOR_BLIND")).toInt() != 0;
        break;
    case 8:
    case 9:
    case 10:
        Forced(playerId, id);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        Act(playerId, id, body);
        break;
    case 46:
        ResetAnswered(playerId);
        break;
    case 84: {
        Seat *seat = SeatById(playerId);
        // Only the player whose turn it is can have more time, once until extraTimeGiven is
        // cleared, and only while the timer still runs.
        const bool granted = seat && seat->seat == m_acting && !seat->extraTimeGiven && m_timer.IsActive();
        if (granted) {
            seat->extraTimeGiven = true;
            // The 15 seconds come on top of what is left: with 4000 ms remaining the timer is
            // started with 19000. m_step is not touched, so the same step follows, only later.
            m_timer.Start(m_timer.RemainingMs() + 15000);
        }
        m_wire.Send(client, 84, {}, granted ? 1 : 2);
        break;
    }
    // An unknown command gets no answer.
    default:
        break;
    }
}

// The player keeps his seat and his chips; only the link to the connection is cut. With client at
// -1, the next message he sends on a new connection lets Handle attach him again.
void StandinTable::ClientGone(int client)
{
    m_clients.remove(client);
    // The timeout is scheduled after the loop and not from within it. Its step carries the seat
    // number as it is now, because m_acting may have moved on by the time it runs.
    bool actingGone = false;
    for (Seat &seat : m_seats) {
        if (seat.human && seat.client == client) {
            seat.client = -1;
            // One who left on his turn is passed over already.
            actingGone = actingGone || (seat.seat == m_acting && !seat.leaving);
        }
    }
    // A player whose connection is gone is not waited for.
    if (actingGone)
        Schedule(0, [this, seat = m_acting]() { TurnTimedOut(seat); });
}

void StandinTable::Prerequisite(int client, qint64 playerId)
{
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    const Seat *seat = SeatById(playerId);
    const bool cash = IsCash();
    // Buy-in limits are set in big blinds: a big blind of 10 with 20 and 100 as limits gives 200
    // and 1000. A tournament reports zeros for the money, and a player without a seat has a
    // balance of 0.
    QVariantMap limits{{QStringLiteral("MIN_MONEY"), cash ? m_setup.bigBlind * m_setup.minBuyIn : 0},
                       {QStringLiteral("MAX_MONEY"), cash ? m_setup.bigBlind * m_setup.maxBuyIn : 0},
                       {QStringLiteral("USER_MONEY"), account && cash ? m_ledger.Money(playerId) : 0},
                       {QStringLiteral("BALANCE"), seat ? Chips(*seat) + Refill(*seat) : 0}};
    m_wire.Send(client, 5, {{QStringLiteral("PREREQUISITES"), limits}});
}

void StandinTable::Join(int client, qint64 playerId, const QVariantMap &body)
{
    const int seatNo = body.value(QStringLiteral("SEAT_NO")).toInt();
    const qint64 money = body.value(QStringLiteral("MONEY_TAKEN")).toLongLong();
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    // The first reason that applies is kept. BuyIn has to be the last test because it books the
    // chips when it succeeds: a check placed after it could refuse a player who has already paid.
    // The account is tested early in the chain, so it can be used without a check further down.
    QString refusal;
    if (!IsCash())
        refusal = QStringLiteral("tournament table");
    else if (!account)
        refusal = QStringLiteral("unknown player");
    else if (SeatById(playerId))
        refusal = QStringLiteral("already seated");
    else if (!SeatNumbers().contains(seatNo) || m_seats.contains(seatNo))
        refusal = QStringLiteral("seat not free");
    else if (money < m_setup.bigBlind * m_setup.minBuyIn || money > m_setup.bigBlind * m_setup.maxBuyIn)
        refusal = QStringLiteral("outside the buy-in");
    else if (!m_ledger.BuyIn(playerId, m_setup.id, playerId, money, false))
        refusal = QStringLiteral("not enough money");
    if (!refusal.isEmpty()) {
        Record(QStringLiteral("refused"), {{QStringLiteral("id"), 4}, {QStringLiteral("player"), playerId},
                                           {QStringLiteral("reason"), refusal}});
        // A refusal goes to the asking connection alone with status 2, while a successful join is
        // broadcast. The new player hears that too, since Handle has already listed his
        // connection.
        m_wire.Send(client, 4, {}, 2);
        return;
    }
    Seat seat;
    seat.seat = seatNo;
    seat.id = playerId;
    seat.userName = account->userName;
    seat.nick = account->nick;
    seat.thumbnail = account->thumbnail;
    seat.stars = account->level;
    seat.human = true;
    seat.client = client;
    const bool running = HandRunning();
    // Joining a table in play costs a big blind. Joining during a hand the
    // player waits for the big blind to come round unless he says he will
    // not (the client's wait-for-the-big-blind box is ticked to begin with).
    seat.newcomer = running || m_handNo > 0;
    seat.waitForBigBlind = running;
    m_seats.insert(seatNo, seat);
    Broadcast(4, {{QStringLiteral("PLAYER_ID"), playerId},
                  {QStringLiteral("USERNAME"), account->userName},
                  {QStringLiteral("USERNICK"), account->nick},
                  {QStringLiteral("USER_THUMBNAIL"), account->thumbnail},
                  {QStringLiteral("STAR_COUNT"), account->level},
                  {QStringLiteral("USER_ROLES"), 0},
                  {QStringLiteral("SEAT_NO"), seatNo},
                  {QStringLiteral("GAME_RUNNING"), running ? 1 : 0},
                  {QStringLiteral("MONEY_TAKEN"), money}});
    Record(QStringLiteral("seated"), {{QStringLiteral("player"), playerId}, {QStringLiteral("seat"), seatNo},
                                      {QStringLiteral("chips"), money}});
    MaybeStartHand();
}

void StandinTable::Quit(int client, qint64 playerId, const QVariantMap &body)
{
    // A missing reason reads as 0 and is handled like a closing window.
    const int reason = body.value(QStringLiteral("QUIT_REASON")).toInt();
    Seat *seat = SeatById(playerId);
    // Done before the connection is dropped, so the player who leaves still receives the messages
    // about his own seat.
    if (seat && !seat->leaving) {
        if (!IsCash())
            seat->away = true;   // a tournament goes on without the player
        else
            StandUp(*seat);
    }
    // Reason 0: the table window closes; the connection watches no more.
    if (reason == 0)
        m_clients.remove(client);
}

void StandinTable::StandUp(Seat &seat)
{
    // Number and id are copied because the seat can be removed further down, after which the
    // reference no longer leads anywhere.
    const int number = seat.seat;
    const qint64 id = seat.id;
    const bool inHand = HandRunning() && seat.inHand;
    // The last player in the hand does not fold: the pot is his, and goes
    // with him when the hand is over.
    if (inHand && !seat.folded && !seat.allIn && ActiveCount() > 1) {
        seat.folded = true;
        Broadcast(15, {{QStringLiteral("PLAYER_ID"), id}});
    }
    Broadcast(30, {{QStringLiteral("SEAT_NO"), number}});
    if (inHand) {
        // Its chips stay in this hand's pots; the seat is freed at the end.
        m_seats[number].leaving = true;
        // If it was his turn, play passes on. If it was not, but at most one active player is left
        // during the betting, the round ends without asking that player. The range test depends on
        // the stages from Preflop to River standing in playing order in the enum. Both steps are
        // scheduled, so the current command finishes first.
        if (m_acting == number)
            Schedule(0, [this]() { NextTurn(); });
        else if (ActiveCount() <= 1 && m_stage >= Preflop && m_stage <= River)
            Schedule(0, [this]() { EndRound(); });
    } else {
        RemoveSeat(number);
    }
}

void StandinTable::RemoveSeat(int number)
{
    if (!m_seats.contains(number))
        return;
    const Seat seat = m_seats.take(number);
    // A tournament's chips are no money: a player leaves such a table only
    // without them.
    const qint64 chips = IsCash() ? m_ledger.CashOut(m_setup.id, seat.id, seat.human ? seat.id : 0) : 0;
    Record(QStringLiteral("left"), {{QStringLiteral("player"), seat.id}, {QStringLiteral("seat"), number},
                                    {QStringLiteral("chips"), chips}});
}

void StandinTable::Refill(int client, qint64 playerId, const QVariantMap &body)
{
    const qint64 money = body.value(QStringLiteral("USER_MONEY")).toLongLong();
    Seat *seat = SeatById(playerId);
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    // Waiting refills count as held, so several refills during one hand cannot together pass the
    // table's most. With a most of 1000 and 850 held the room is 150, and a request for 200 is
    // refused. BuyIn again stands last among the conditions, so no chips are booked unless the
    // others hold. Its final argument says whether he is in a running hand.
    const qint64 held = seat ? Chips(*seat) + Refill(*seat) : 0;
    // Compared with the room left under the table's most, so that no amount
    // a client sends can overflow the sum.
    const qint64 room = m_setup.bigBlind * m_setup.maxBuyIn - held;
    // Chips in the hand stay as they are until the hand is over.
    const bool ok = seat && seat->human && !seat->leaving && account && IsCash() && money > 0 && money <= room
                    && held + money >= m_setup.bigBlind * m_setup.minBuyIn
                    && m_ledger.BuyIn(playerId, m_setup.id, playerId, money, HandRunning() && seat->inHand);
    if (ok)
        seat->offeredRefill = false;
    Record(ok ? QStringLiteral("refilled") : QStringLiteral("refused"),
           {{QStringLiteral("id"), 36}, {QStringLiteral("player"), playerId}, {QStringLiteral("money"), money}});
    // The sum is worked out again after the purchase and so contains the new chips; after a
    // refusal it is the old amount.
    m_wire.Send(client, 36, {{QStringLiteral("MONEY_TAKEN"), seat ? Chips(*seat) + Refill(*seat) : 0}}, ok ? 1 : 2);
}

void StandinTable::Chat(int client, qint64 playerId, const QVariantMap &body)
{
    // Trimming comes before the cut, so leading blanks do not use up the allowed length. A text of
    // nothing but blanks is dropped without an answer.
    const QString text = body.value(QStringLiteral("CHAT_MSG")).toString().trimmed().left(kMaxChat);
    if (text.isEmpty())
        return;
    const Seat *seat = SeatById(playerId);
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    // A watcher without a seat can chat under his account's nick. If neither a seat nor an account
    // gives a nick, the message is dropped.
    const QString nick = seat ? seat->nick : account ? account->nick : QString();
    if (nick.isEmpty())
        return;
    Broadcast(29, {{QStringLiteral("CHAT_MSG_TYPE"), 1},
                   {QStringLiteral("CHAT_MSG"), text},
                   {QStringLiteral("PLAYER_ID"), playerId},
                   {QStringLiteral("USERNICK"), nick},
                   {QStringLiteral("IS_ADMIN"), 0}});
    // The record notes who wrote, but not what.
    Record(QStringLiteral("chat"), {{QStringLiteral("player"), playerId}, {QStringLiteral("client"), client}});
}

void StandinTable::Away(int client, qint64 playerId, bool away)
{
    // At a tournament away is a flag and nothing more, as Ready lets such a player be dealt in all
    // the same.
    Seat *seat = SeatById(playerId);
    const bool ok = seat && seat->human && !seat->leaving;
    if (ok) {
        // Back at a cash table between his hands, the player comes in like
        // a newcomer and, as the client shows him, waits for the big blind.
        if (!away && seat->away && IsCash() && !(HandRunning() && seat->inHand)) {
            seat->newcomer = true;
            seat->waitForBigBlind = true;
        }
        // Must follow the test above, which needs the old value to tell a real return from a
        // repeated message. Someone who was not away keeps his newcomer flags as they are.
        seat->away = away;
    }
    m_wire.Send(client, away ? 83 : 82, {}, ok ? 1 : 2);
    if (ok && !away)
        MaybeStartHand();
}

// Only the next values are stored, so the blinds of a hand in progress are not changed here. The
// clients are told at once, though the message leaves the ante out.
void StandinTable::RaiseBlinds(qint64 smallBlind, qint64 bigBlind, qint64 ante)
{
    m_nextSmallBlind = smallBlind;
    m_nextBigBlind = bigBlind;
    m_nextAnte = ante;
    Broadcast(50, {{QStringLiteral("ADD_BLIND"), QStringLiteral("%1/%2").arg(smallBlind).arg(bigBlind)}});
}

void StandinTable::SetChips(int seat, qint64 chips)
{
    // Ignored for an empty seat and during a hand, when changing a stack would upset the bets
    // already made from it.
    if (m_seats.contains(seat) && !HandRunning())
        m_ledger.SetStack(m_setup.id, m_seats.value(seat).id, chips);
}

bool StandinTable::Ready(const Seat &seat) const
{
    if (seat.leaving || Chips(seat) <= 0)
        return false;
    // A tournament deals in everyone with chips, even those away or disconnected. A cash table
    // needs the player present, and a human must also have a connection.
    return !IsCash() || (!seat.away && (!seat.human || seat.client >= 0));
}

// The hold ends when the last awaited player connects or after ms at the latest, whichever comes
// first. The flag tells this hold apart from one set through SetHeld alone, which the timer does
// not lift.
void StandinTable::HoldForPlayers(int ms)
{
    m_holdForPlayers = true;
    SetHeld(true);
    m_holdTimer.Start(ms);
}

void StandinTable::SetHeld(bool held)
{
    m_held = held;
    // Letting go tries to start a hand straight away, as calls made during the hold may have been
    // the only ones to ask for it.
    if (!held)
        MaybeStartHand();
}
