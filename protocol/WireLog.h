#ifndef WIRELOG_H
#define WIRELOG_H

#include <QLoggingCategory>

// The text of the lines exchanged with a game server. With the key built into
// every client, an enciphered line is as readable as plain text (chat, names,
// money), so by default the log holds only each line's message id and
// length. Its debug output is off unless asked for, for example with
// QT_LOGGING_RULES="karvemo.protocol.wire.debug=true"; the login line is never
// written out.
Q_DECLARE_LOGGING_CATEGORY(lcWire)

#endif
