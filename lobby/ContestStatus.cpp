/*
 * Splits at every colon and keeps the first two pieces: "2:Open" gives code "2", wording "Open".
 */
#include "ContestStatus.h"

#include <QStringList>

ContestStatus ContestStatus::Parse(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    ContestStatus status;
    status.code = pieces.value(0);
    if (pieces.size() >= 2) {
        status.wording = pieces.at(1);
        status.hasWording = true;
    }
    return status;
}
