/*
 * Turns an "hours:minutes" text into four digit pictures and blinks the colon by a timer.
 * SetServerTime parses first and touches no label if that fails; the first valid time also creates
 * the timer. The clock does not advance by itself, so each new minute needs another call.
 */
#include "ServerClock.h"

#include "FunctionTrace.h"
#include "ResourcePaths.h"

#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

ServerClock::ServerClock(QLabel *const digits[4], QLabel *colon, QObject *parent)
    : QObject(parent), m_colon(colon), m_colonTimer(nullptr), m_colonShown(true)
{
    for (int i = 0; i < 4; ++i)
        m_digits[i] = digits[i];
}

bool ServerClock::ParseServerTime(const QString &time, int digits[4])
{
    if (time.isEmpty())
        return false;
    const QStringList parts = time.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    const int hours = parts.at(0).toInt();
    const int minutes = parts.at(1).toInt();
    // "21:05" gives 2, 1, 0, 5. For "123:00" the first value is 12, which the clamp below turns
    // into 9.
    const int values[4] = {hours / 10, hours % 10, minutes / 10, minutes % 10};
    // Only the pictures 0 to 9 exist; the server's text is not trusted to
    // stay within them.
    for (int i = 0; i < 4; ++i)
        digits[i] = qBound(0, values[i], 9);
    return true;
}

void ServerClock::SetServerTime(const QString &time)
{
    TRACE_FUNCTION("SetServerTime");
    int digits[4];
    if (!ParseServerTime(time, digits))
        return;
    for (int i = 0; i < 4; ++i)
        m_digits[i]->setPixmap(QPixmap(GetSystemTimeDigitImagePath(digits[i])));
    // Later times find the timer already there, so the blinking keeps its rhythm.
    if (!m_colonTimer) {
        m_colonTimer = new QTimer(this);
        connect(m_colonTimer, &QTimer::timeout, this, &ServerClock::OnServerTimeTimeout);
        m_colonTimer->start(COLON_INTERVAL);
    }
}

void ServerClock::Clear()
{
    for (QLabel *digit : m_digits)
        digit->setPixmap(QPixmap());
    m_colon->hide();
}

void ServerClock::OnServerTimeTimeout()
{
    // The flag holds what the next tick will do; it starts as true, so the first tick shows the
    // colon and the second hides it.
    m_colon->setVisible(m_colonShown);
    m_colonShown = !m_colonShown;
}
