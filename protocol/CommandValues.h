#ifndef COMMANDVALUES_H
#define COMMANDVALUES_H

#include <QVariant>

// Values that many commands put into their bodies.
class CommandValues
{
public:
    // The logged-in player's id, 0 before the login.
    static qint64 CurrentPlayerId();
    // The protocol's flags are the integers 1 and 0, never JSON booleans.
    static QVariant Flag(bool on) { return QVariant(on ? 1 : 0); }
};

#endif
