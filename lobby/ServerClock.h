#ifndef SERVERCLOCK_H
#define SERVERCLOCK_H

#include <QObject>
#include <QString>

class QLabel;
class QTimer;

// The lobby's server clock: four picture digits (hours and minutes) and a
// colon that blinks every 500 ms from the first valid server time on.
class ServerClock : public QObject
{
    Q_OBJECT
public:
    static const int COLON_INTERVAL = 500;

    // digits: the two hour and the two minute labels, left to right.
    ServerClock(QLabel *const digits[4], QLabel *colon, QObject *parent = nullptr);

    // Reads "hours:minutes" into the four digits 0 to 9 (a part that is not
    // a number counts as 0, a digit outside 0-9 is clamped); false, and the
    // digits untouched, when the text is empty or has not exactly two parts.
    static bool ParseServerTime(const QString &time, int digits[4]);

    // Shows the time and starts the colon; an unusable text changes nothing.
    void SetServerTime(const QString &time);
    // Empty pictures and no colon, as before the first server time.
    void Clear();

    bool IsColonRunning() const { return m_colonTimer != nullptr; }
    QTimer *ColonTimer() const { return m_colonTimer; }

public slots:
    void OnServerTimeTimeout();

private:
    QLabel *m_digits[4];
    QLabel *m_colon;
    QTimer *m_colonTimer;
    bool m_colonShown;
};

#endif
