#ifndef SERVERLINES_H
#define SERVERLINES_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The messages the benchmark's game server sends, as the operator's server
// writes them: login, table lists, table snapshots and one whole hand.
namespace ServerLines
{
// The logged-in player of every figure.
const qint64 MY_ID = 900005;
const int MY_SEAT = 5;
// Table ids of the lists: Texas hold'em from 10000, Omaha from 20000.
const int FIRST_TEXAS_ID = 10000;
const int FIRST_OMAHA_ID = 20000;

// One line as the server writes it: compressed when its text is long.
QByteArray Line(int id, const QVariantMap &body, int status = 1);
// Lines this long or longer (in characters of their JSON text) go compressed.
const int COMPRESS_FROM = 3000;

QVariantMap LoginReply();
QVariantMap PlayerFigures();
// Full table list rows (category 1 Texas hold'em, 2 Omaha), their servers on
// the given port; about one table in six passes the lobby's default filter.
QVariantList TableRows(int count, int category, quint16 port);
// The same tables as an increment (id, category, players).
QVariantList IncrementRows(int count, int category, int round);
QVariantMap TableList(int gameType, const QVariantList &rows);

// A table in the middle of a hand, on the flop: nine seated players with
// chips, bets and the dealer button, eight of them in the hand; my hole cards
// face up when I sit at seat 5 (holeCards of them), the others' backs, three
// board cards and a side pot. Each variant changes chips and bets.
QVariantMap MidHandSnapshot(int tableId, int variant, bool meSeated, int holeCards);
// The snapshot that opens a new hand: nine players, no hand running.
QVariantMap NewHandSnapshot(int tableId, bool meSeated);

// One step of a hand: lines the server writes at once, then how long it
// waits before the next step (a player's think time), and the stage.
struct Step
{
    QString stage;
    QList<QPair<int, QVariantMap>> messages;
    int waitMs = 0;
};
// A whole hand of nine players, me at seat 5: dealer, blinds, antes, hole
// cards, four betting rounds, show-down, winners, winnings, reset.
QList<Step> WholeHand(int tableId, int thinkMs);
}

#endif
