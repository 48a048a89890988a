#ifndef JSONKEYCHECK_H
#define JSONKEYCHECK_H

#include <QByteArray>

// Finds a JSON object that names one member twice. Qt 5.15's JSON reader
// leaks memory on such objects when they are nested, so received messages
// that hold one are refused before they reach it. Text that is not valid JSON
// is left to the reader to refuse.
class JsonKeyCheck
{
public:
    static bool HasDuplicateKeys(const QByteArray &utf8);
};

#endif
