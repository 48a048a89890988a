#ifndef PROGRAMNAMES_H
#define PROGRAMNAMES_H

#include <QString>

// The file names the client and the updater use for each other. Header only:
// the updater includes it without linking any client code.
namespace ProgramNames
{
// The poker client.
inline QString Client() { return QStringLiteral("karvemo"); }
// The updater.
inline QString Updater() { return QStringLiteral("Velmoor"); }
// The new copy of the updater that the updater writes next to itself; the
// client moves it over Updater() at its next start.
inline QString NewUpdater() { return QStringLiteral("Velmoor1"); }
}

#endif
