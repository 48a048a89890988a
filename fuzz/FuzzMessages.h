#ifndef FUZZMESSAGES_H
#define FUZZMESSAGES_H

// The inputs of the presenters' fuzz target: which presenter (texas, omaha,
// lobby, contest, texas-view, omaha-view), then one
// server message a line, as the server sends it (the envelope with CMD_ID,
// CMD_STATUS and CMD_BODY, in JSON), or the word "tick" where time passes.
//
//   texas
//   {"CMD_ID":8,"CMD_STATUS":1,"CMD_BODY":{"DEALER_POSITION":1}}
//   tick
//
// The mutator keeps the lines well-formed messages: it puts hostile values
// into their bodies (wrong JSON types, seats and amounts out of range,
// unknown cards, long texts, markup, huge arrays), adds messages the
// presenter receives, drops, repeats and reorders lines, and points lines at
// another table. An array too long to write out is {"$repeat":n,"of":x},
// which the target expands into n copies of x; a long text is
// {"$text":n,"breakable":b}, n characters of one word or of many.

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace FuzzMessages
{
// The tables in their windows, or with the tests' recording view
// ("texas-view", "omaha-view"), which is many times quicker.
enum Target { Texas, Omaha, Lobby, ContestLobby, TexasView, OmahaView };

struct Script
{
    Target target = Texas;
    QList<QByteArray> lines;
};

Script Parse(const uint8_t *data, size_t size);
QByteArray Write(const Script &script);

// The table a presenter of the target shows; its messages name it.
int TableId(Target target);

// A server message of one line as the presenter receives it: the envelope
// with repeats expanded and addresses pointed at this machine. Invalid for
// "tick" and for a line that is no message.
QVariantMap Message(const QByteArray &line);

// One mutation of the input in place; the new size, at most maxSize.
size_t Mutate(uint8_t *data, size_t size, size_t maxSize, unsigned seed);
}

#endif
