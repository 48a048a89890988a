/*
 * Holds the one sound switch of the process; setting the value it already has emits nothing, so
 * slots run only on a real change.
 */
#include "OptionConfig.h"

#include "FunctionTrace.h"

OptionConfig *OptionConfig::Instance()
{
    static OptionConfig instance;
    return &instance;
}

void OptionConfig::SetSoundEnabled(bool enabled)
{
    TRACE_FUNCTION("OptionConfig::SetSoundEnabled");
    if (enabled == m_soundEnabled)
        return;
    emit SignalSoundConfigChanged(m_soundEnabled, enabled);
    m_soundEnabled = enabled;
}
