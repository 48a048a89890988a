#ifndef STANDINTABLE_H
#define STANDINTABLE_H

#include "StandinCards.h"
#include "StandinLedger.h"
#include "StandinPots.h"
#include "StandinTimer.h"
#include "StandinWorld.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <functional>

class StandinRecord;
class StandinWire;

// One table of the stand-in in play, Texas hold'em or Omaha, cash or
// tournament: who watches and who sits where, and the hands dealt there.
// Every message of the table goes to every connection at it, watchers
// included; a player's own hole cards go to that player alone. The
// stand-in players act by themselves on every street; a player at the
// table acts through the table commands.
//
// A hand: the dealer, the small and the big blind (a player is asked for
// them and answers), the antes, the blinds of newcomers, the hole cards,
// then each betting round (an action instruction for the seat whose turn
// it is, that player's action), closed by the pot calculation; the board
// between the rounds; the show-down, the winners and what each wins from
// each pot; the reset. When every seated player has answered the reset
// (or the wait is over), the table's status goes to everybody, which
// clears the last hand from their tables, and the next hand is dealt.
//
// The chips of the players, their bets and the middle of the table are in
// the world's ledger; the table moves them only through it.
class StandinTable : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        int id = 0;
        int contestId = -1;
        int category = 1;        // 1 Texas hold'em, 2 Omaha
        QString name;
        qint64 smallBlind = 0;
        qint64 bigBlind = 0;
        qint64 ante = 0;
        int capacityCode = 1;
        int limitType = 2;       // 1 limit, 2 no limit, 3 pot limit
        // The chips a player may have at a cash table after buying in, in
        // big blinds, as the table's chip depth in the lobby says.
        int minBuyIn = 20;
        int maxBuyIn = 100;
    };

    // Pauses of the table, in milliseconds. Tests shorten them.
    struct Timing
    {
        int botThinkMs = 900;      // a stand-in player before acting
        int boardPauseMs = 700;    // between streets nobody can bet on
        int forcedAnswerMs = 3000; // for a player's dealer or blind answer
        int turnMs = 30000;        // a player's turn before the table acts for him
        int resetWaitMs = 8000;    // for the seated players' reset answers
        int showdownMs = 2000;     // for watchers to see the end of a hand nobody seated answers
        int nextHandMs = 1200;     // from the status to the next hand
    };

    struct SeatView
    {
        int seat = 0;
        qint64 id = 0;
        QString nick;
        QString location;
        qint64 chips = 0;
        bool human = false;
        bool away = false;
        bool inHand = false;
    };

    // What a stand-in player knows when it is to act.
    struct BotTurn
    {
        int seat = 0;
        int street = 0;          // 0 pre-flop .. 3 river
        qint64 chips = 0;
        qint64 toCall = 0;
        qint64 pot = 0;
        qint64 minBet = 0, maxBet = 0;       // when it may bet
        qint64 minRaise = 0, maxRaise = 0;   // chips on top of its bet, when it may raise
        bool canBet = false;
        bool canRaise = false;
        StandinCards hole;
        StandinCards board;
    };
    struct BotChoice
    {
        int action = 0;          // 1 bet, 2 call, 3 raise, 4 check, 5 fold
        qint64 amount = 0;       // bet: the bet; raise: chips on top of its bet
    };
    typedef std::function<BotChoice(const BotTurn &turn)> BotPolicy;

    // The cards of one coming hand, for tests: hole cards by seat and the board.
    struct StackedHand
    {
        QMap<int, StandinCards> hole;
        StandinCards board;
    };

    StandinTable(const Setup &setup, StandinWorld &world, StandinWire &wire, StandinRecord &record,
                 StandinClock &clock, QObject *parent = nullptr);
    ~StandinTable() override;

    const Setup &GetSetup() const { return m_setup; }
    int Id() const { return m_setup.id; }
    QList<int> SeatNumbers() const;

    void SeatBot(const StandinWorld::Bot &bot, int seat);

    // A table command from a connection that speaks for playerId.
    void Handle(int client, qint64 playerId, int id, const QVariantMap &body);
    void ClientGone(int client);
    bool HasClient(int client) const { return m_clients.contains(client); }

    QList<SeatView> Seated() const;
    // The players the lobby's lists show, their chips as StandingOf gives
    // them: at a tournament table a player the last hand left with nothing
    // is out, though his seat is freed only when the table goes on.
    QList<SeatView> Standing() const;
    int SeatOf(qint64 playerId) const;
    qint64 ChipsOf(qint64 playerId) const;
    // What a player is shown to hold in the lobby's lists: his chips as the
    // last hand left them, so that lists taken during a hand agree and add
    // up to what the table holds.
    qint64 StandingOf(qint64 playerId) const;
    // The chips in the middle: the pots and the bets of the round.
    qint64 Pot() const;
    int HandNumber() const { return m_handNo; }
    bool HandRunning() const { return m_stage != Idle && m_stage != Resetting; }
    // No hand and no hand's end under way.
    bool BetweenHands() const { return m_stage == Idle; }
    int DealerSeat() const { return m_dealer; }
    // The seat the table waits for now (0 between turns and hands).
    int ActingSeat() const { return m_acting; }
    StandinCards Board() const { return m_board; }
    StandinCards HoleCards(int seat) const;

    void SetTiming(const Timing &timing) { m_timing = timing; }
    const Timing &GetTiming() const { return m_timing; }
    void SetSeed(quint32 seed) { m_deck.Reseed(seed); }
    void StackNextHand(const StackedHand &hand) { m_stacked.append(hand); }
    void SetBotPolicy(const BotPolicy &policy) { m_botPolicy = policy; }
    // The chips of a seated player, between hands.
    void SetChips(int seat, qint64 chips);
    // New blinds from the next hand on, announced to the table.
    void RaiseBlinds(qint64 smallBlind, qint64 bigBlind, qint64 ante);
    // A message to every open connection of one player at this table; how
    // many it reached.
    int SendToPlayer(qint64 playerId, int id, const QVariantMap &body);
    // Holds the table: no new hand is dealt until it is released.
    void SetHeld(bool held);
    // Holds the first hand until every player seated here has come to the
    // table, or ms have passed.
    void HoldForPlayers(int ms);
    // A message to every connection at the table.
    void SendToAll(int id, const QVariantMap &body) { Broadcast(id, body); }

    // A tournament table between hands: a player taken off to be seated at
    // another table, with his chips. His connections here are told to go
    // to host and port, and hear nothing more of this table.
    struct Entrant
    {
        qint64 id = 0;
        QString userName;
        QString nick;
        int thumbnail = 1;
        qint64 chips = 0;          // given at the start
        int fromTable = 0;         // moved with his chips from that table
        bool human = false;
        bool following = false;    // a connection of his is on its way
    };
    bool TakeEntrant(qint64 playerId, const QString &host, quint16 port, Entrant *taken);
    // A tournament's player, seated with his tournament chips.
    void SeatEntrant(const Entrant &entrant, int seat);
    QList<int> FreeSeats() const;
    // A tournament that plays again takes its chips out of the books.
    void ClearTournamentChips();
    // The last table of a tournament; its snapshots say so.
    void SetFinalTable(bool final) { m_finalTable = final; }
    bool IsFinalTable() const { return m_finalTable; }
    // The chips on the table: in front of the players and in the middle.
    qint64 ChipsInPlay() const;
    // What the table says of itself when the ledger is checked.
    StandinLedger::TableFacts Facts() const;

signals:
    // A tournament table: a player with no chips left after a hand. Two
    // out in one hand are told in the order they go out: the one who began
    // the hand with fewer chips first.
    void PlayerOut(int tableId, qint64 playerId);
    // A hand is over and its players without chips are gone.
    void HandEnded(int tableId, int handNo);

private:
    enum Stage { Idle, AssignDealer, SmallBlind, BigBlind, Preflop, Flop, Turn, River, Showdown, Resetting };

    struct Seat
    {
        int seat = 0;
        qint64 id = 0;
        QString userName;
        QString nick;
        QString location;
        int thumbnail = 1;
        int stars = 1;
        bool human = false;
        int client = -1;           // the connection that took the seat
        bool arriving = false;     // moved here, his connection on its way
        bool away = false;
        bool waitForBigBlind = false;
        bool newcomer = false;     // owes the big blind to be dealt in
        bool leaving = false;      // stood up during the hand
        bool offeredRefill = false;
        // This hand.
        bool inHand = false;
        bool folded = false;
        bool allIn = false;
        bool acted = false;        // since the last full bet or raise
        qint64 stake = 0;          // put in during this hand
        qint64 handStart = 0;      // chips when this hand began
        StandinCards cards;
        bool extraTimeGiven = false;

        void ClearHand()
        {
            inHand = folded = allIn = acted = extraTimeGiven = false;
            stake = 0;
            cards.clear();
        }
    };

    // StandinTable.cpp: seating, commands, the status and the messages.
    void Broadcast(int id, const QVariantMap &body, int status = 1);
    QVariantMap Status(qint64 viewer) const;
    QVariantMap Instruction(const Seat &seat, const QVariantList &actions) const;
    void Record(const QString &kind, QVariantMap fields);
    // A line of the hand's history (the client's hands tab): a player's,
    // or the table's own when seat is null.
    void History(const Seat *seat, const QString &text);
    static QString CardsText(const StandinCards &cards);
    void SendStatusToAll();
    void Join(int client, qint64 playerId, const QVariantMap &body);
    void Prerequisite(int client, qint64 playerId);
    void Quit(int client, qint64 playerId, const QVariantMap &body);
    void Refill(int client, qint64 playerId, const QVariantMap &body);
    void Chat(int client, qint64 playerId, const QVariantMap &body);
    void Away(int client, qint64 playerId, bool away);
    void StandUp(Seat &seat);
    void RemoveSeat(int seat);
    Seat *SeatById(qint64 playerId);
    const Seat *SeatById(qint64 playerId) const;
    // A seat's chips in front of him and his bet in this round, in the ledger.
    qint64 Chips(const Seat &seat) const { return m_ledger.Stack(m_setup.id, seat.id); }
    qint64 BetOf(const Seat &seat) const { return m_ledger.Bet(m_setup.id, seat.id); }
    qint64 Refill(const Seat &seat) const { return m_ledger.Refill(m_setup.id, seat.id); }
    QList<int> OrderFrom(int seat, bool includeSeat) const;
    QString HandText() const;
    bool IsCash() const { return m_setup.contestId == -1; }
    // Dealt into the next hand: at a tournament table everybody with chips,
    // at a cash table whoever is there and not sitting out.
    bool Ready(const Seat &seat) const;

    // StandinTableHand.cpp: the course of a hand.
    void Schedule(int ms, const std::function<void()> &step);
    void MaybeStartHand();
    void StartHand();
    void AskForced(int seat, int code, int answerId, const std::function<void()> &then);
    void Forced(qint64 playerId, int id);
    // The answer came or the wait is over: the hand goes on.
    void GoOnAfterForced();
    void AnnounceDealer();
    qint64 PutIn(Seat &seat, qint64 chips);
    void PostBlind(int seat, bool big);
    void PostBlindsAndDeal();
    void Deal();
    void StartRound(int street);
    void NextTurn();
    int NextToAct() const;
    void GiveTurn(int seat);
    void TurnTimedOut(int seat);
    void Act(qint64 playerId, int id, const QVariantMap &body);
    static QString AmountKey(int id);
    bool Apply(Seat &seat, int id, qint64 amount);
    void EndRound();
    void CollectRound();
    void NextStreet();
    void ShowHands();
    void AwardWithoutShowdown();
    void Pay(const QList<StandinPots::Share> &shares);
    void FinishHand();
    void ResetAnswered(qint64 playerId);
    void AfterReset();
    QList<StandinPots::Stake> Stakes() const;
    int Street() const;
    int ActiveCount() const;       // in the hand and not folded
    int CanActCount() const;       // of those, with chips to bet
    qint64 HighBet() const;
    qint64 RoundUnit() const;

    // StandinTableBets.cpp: what a player may do and the stand-in players.
    struct Options
    {
        QVariantList actions;
        qint64 toCall = 0;
        qint64 minBet = 0, maxBet = 0;
        qint64 minRaise = 0, maxRaise = 0;
        int cannotRaiseReason = 0;
    };
    // The bet a player must have in to stay in this betting round.
    qint64 ToMatch() const;
    Options OptionsFor(const Seat &seat) const;
    // Whether the player may put in all his chips now.
    bool AllInAllowed(const Seat &seat) const;
    void BotActs(int seat);
    BotTurn TurnFor(const Seat &seat, const Options &options) const;
    static BotChoice DefaultBot(const BotTurn &turn, QRandomGenerator &random);

    Setup m_setup;
    StandinWorld &m_world;
    StandinLedger &m_ledger;
    StandinWire &m_wire;
    StandinRecord &m_record;
    Timing m_timing;
    QMap<int, Seat> m_seats;
    QMap<int, qint64> m_clients;      // connections at the table and whom they speak for
    Stage m_stage;
    int m_handNo;
    int m_dealer;
    int m_smallBlindSeat;
    int m_bigBlindSeat;
    int m_acting;
    qint64 m_minRaise;                // the size of the last full raise
    int m_raisesThisRound;
    QList<StandinPots::Pot> m_pots;   // as last announced
    StandinCards m_board;
    StandinDeck m_deck;
    QList<StackedHand> m_stacked;
    StandinCards m_stackedBoard;     // of this hand
    BotPolicy m_botPolicy;
    QSet<qint64> m_awaitingReset;
    int m_awaitedSeat;                // asked for the dealer or a blind
    int m_awaitedAnswer;
    std::function<void()> m_afterAnswer;
    qint64 m_nextSmallBlind, m_nextBigBlind, m_nextAnte;
    bool m_held;
    bool m_holdForPlayers;
    bool m_finalTable;
    StandinTimer m_timer;
    StandinTimer m_holdTimer;
    std::function<void()> m_step;
};

#endif
