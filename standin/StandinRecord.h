#ifndef STANDINRECORD_H
#define STANDINRECORD_H

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QVariantMap>

// The stand-in's record: one JSON object per line, written at once, so that
// a test can read what reached the stand-in while it runs.
//   {"ms":12,"kind":"game","client":0,"id":1,"body":{...}}   a received line
//   {"ms":13,"kind":"answer","client":0,"id":1,"status":0}   what it answered
//   {"ms":20,"kind":"web","method":"GET","target":"/gamec/loginmsg.do"}
//   {"ms":30,"kind":"registered","user":"zhou_8"}   (or "refused")
//   {"ms":40,"kind":"mail-read","player":10001,"mail":2}
//   {"ms":50,"kind":"avatar","player":10001,"bytes":2874,"saved":true}
// and what happens at the tables ("table" is the table's id):
//   "seated", "left"         player, seat, chips
//   "hand-start"             hand, dealer, players
//   "turn"                   hand, seat, player: a player's turn
//   "hand"                   hand, pot, board, paid: [{player, seat, amount, pot}]
//   "refused"                id, player, reason: a command not taken
//   "refilled", "chat"; and the tournaments' "contest-start", "contest-table",
//   "contest-place", "contest-result-told" (a place told later),
//   "registered-contest"; "ledger-broken" (event, what) when the ledger is
//   checked and an event breaks it.
// Passwords and their digests are never written; a "cid" credential in an
// address is written as "***".
class StandinRecord
{
public:
    StandinRecord() = default;

    // An empty path records nothing.
    bool Open(const QString &path);
    void Write(const QString &kind, QVariantMap fields);

    static QVariantMap Redacted(QVariantMap body);
    static QString RedactedTarget(const QByteArray &target);

private:
    QFile m_file;
    QElapsedTimer m_clock;
};

#endif
