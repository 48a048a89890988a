#ifndef OPTIONCONFIG_H
#define OPTIONCONFIG_H

#include <QObject>

// The sound switch shared by every table window. Sound is on at every start;
// the switch is never stored.
class OptionConfig : public QObject
{
    Q_OBJECT

public:
    static OptionConfig *Instance();

    bool IsSoundEnabled() const { return m_soundEnabled; }
    // Emits SignalSoundConfigChanged before the new value is stored, so a slot
    // must read the signal's newValue rather than IsSoundEnabled().
    void SetSoundEnabled(bool enabled);

signals:
    void SignalSoundConfigChanged(bool oldValue, bool newValue);

private:
    OptionConfig() = default;

    bool m_soundEnabled = true;
};

#endif
