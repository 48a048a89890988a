#ifndef CONTESTSTATUS_H
#define CONTESTSTATUS_H

#include <QString>

// A tournament's status text "code:wording" taken apart.
struct ContestStatus
{
    QString code;
    QString wording;
    // False for a text without ":", which then is all code.
    bool hasWording = false;

    static ContestStatus Parse(const QString &text);
};

#endif
