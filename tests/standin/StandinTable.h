#ifndef STANDINTABLE_H
#define STANDINTABLE_H

#include "TestPeer.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

class StandinWorld;

// The stand-in's cash tables in play: the status snapshot, the buy-in limits,
// taking a seat and simple hands against the seated stand-in players. Every
// hand is dealt for the one client that sits down; the stand-in players
// call or check whatever happens and always act before that player, so the
// hand moves on only when the player answers. Cards come from a fixed deck
// turned by one card per hand: the same lines every run.
class StandinTable
{
public:
    explicit StandinTable(StandinWorld &world);

    // The lines that answer one table command of a client (empty: none).
    QByteArray Handle(const TestPeer::Command &command);

    // The table command ids handled here.
    static QList<int> CommandIds();

private:
    struct Seat
    {
        int seat = 0;
        qint64 id = 0;
        QString nick;
        qint64 chips = 0;
        qint64 bet = 0;        // in this betting round
        bool inHand = false;
        QVariantList cards;
    };

    struct Game
    {
        int tableId = 0;
        qint64 bigBlind = 0;
        qint64 smallBlind = 0;
        int mySeat = 0;
        qint64 myId = 0;
        QList<Seat> seats;     // the player's seat among them
        int dealerIndex = 0;
        int handNo = 0;
        int street = 0;        // 0 preflop, 1 flop, 2 turn, 3 river
        qint64 pot = 0;
        qint64 level = 0;      // the highest bet of the round
        QVariantList board;
        bool running = false;
    };

    QByteArray Status(const QVariantMap &body) const;
    QByteArray Prerequisite(const QVariantMap &body) const;
    QByteArray Join(int client, const QVariantMap &body);
    QByteArray Act(int client, int id, const QVariantMap &body);
    QByteArray Quit(int client, const QVariantMap &body);

    QByteArray StartHand(Game &game);
    QByteArray StandinsAct(Game &game);
    QByteArray Instruction(const Game &game) const;
    QByteArray NextStreet(Game &game);
    QByteArray Finish(Game &game, qint64 winnerId);
    QByteArray Pot(const Game &game) const;

    static QVariantMap CardOf(int index);
    Seat *Me(Game &game);
    static qint64 Take(Seat &seat, qint64 amount);

    StandinWorld &m_world;
    QHash<qint64, Game> m_games;   // by client << 32 | table id
};

#endif
