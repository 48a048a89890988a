#include "ContestRowOrder.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <limits>

const qint64 ContestRowOrder::UnknownStartTime = std::numeric_limits<qint64>::min();

namespace {
const int StatusOpen = 2;
const int StatusTen = 10;
const int StatusEight = 8;
const int MinutesPerDay = 24 * 60;
// Any leap year: the text carries no year.
const int LeapYear = 2000;
}

int ContestRowOrder::CodeRank(int code)
{
    switch (code) {
    case StatusOpen:
        return 3;
    case StatusTen:
        return 2;
    case StatusEight:
        return 1;
    default:
        return 0;
    }
}

bool ContestRowOrder::MttDateLess(int leftCode, const QString &leftStart, int rightCode, const QString &rightStart)
{
    if (leftCode != rightCode) {
        const int leftRank = CodeRank(leftCode);
        const int rightRank = CodeRank(rightCode);
        if (leftRank != rightRank)
            return leftRank < rightRank;
        return leftCode > rightCode;
    }
    return StartTimeKey(leftStart) > StartTimeKey(rightStart);
}

qint64 ContestRowOrder::MttDateKey(int code, qint64 startKey)
{
    // From the top bits down: the code's rank, the code the higher the
    // lesser, then the start the later the lesser (an unknown one the
    // earliest).
    const qint64 start = startKey == UnknownStartTime ? -1 : startKey;
    // Above every start: the days of a year count from 1.
    const qint64 pastLastStart = qint64(367) * MinutesPerDay;
    return (qint64(CodeRank(code)) << 54) + ((qint64(std::numeric_limits<int>::max()) - code) << 20)
        + (pastLastStart - start);
}

qint64 ContestRowOrder::StartTimeKey(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return UnknownStartTime;
    const QDate date(LeapYear, match.captured(1).toInt(), match.captured(2).toInt());
    const QTime time(match.captured(3).toInt(), match.captured(4).toInt());
    if (!date.isValid() || !time.isValid())
        return UnknownStartTime;
    return qint64(date.dayOfYear()) * MinutesPerDay + time.hour() * 60 + time.minute();
}
