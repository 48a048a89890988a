/*
 * Plays each sound through a QSoundEffect of its own, so sounds can overlap. Start creates the
 * effect as a child of the player, and Release removes it when playback ends, loading fails or the
 * time limit runs out, whichever comes first. The children are thus the list of sounds still
 * playing.
 */
#include "QtSoundPlayer.h"

#include "FunctionTrace.h"

#include <QAudioDeviceInfo>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace
{
// A sound that never reports its end (no audio device, a stalled backend) is
// dropped after this long per repetition.
const int kLongestSoundMs = 3000;
}

// The output device is looked up once, here; one plugged in later does not change HasOutput.
QtSoundPlayer::QtSoundPlayer(QObject *parent)
    : QObject(parent), m_hasOutput(!QAudioDeviceInfo::defaultOutputDevice().isNull())
{
}

bool QtSoundPlayer::HasOutput() const
{
    return m_hasOutput;
}

void QtSoundPlayer::Play(const QString &path)
{
    Start(path, 1);
}

void QtSoundPlayer::PlayRepeated(const QString &path, int times)
{
    Start(path, times);
}

int QtSoundPlayer::PlayingCount() const
{
    return findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly).size();
}

void QtSoundPlayer::Start(const QString &path, int times)
{
    TRACE_FUNCTION("QtSoundPlayer::Start");
    if (!m_hasOutput || times < 1 || !QFileInfo(path).isFile())
        return;

    QSoundEffect *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::playingChanged, this, [this, effect]() {
        // Not playing while the file is still loading is no end, so the effect is kept then.
        if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading)
            Release(effect);
    });
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect]() {
        if (effect->status() == QSoundEffect::Error)
            Release(effect);
    });
    // The effect may be gone when the timer fires; the guard is null then. Three repetitions allow
    // 9000 ms.
    QPointer<QSoundEffect> guard(effect);
    QTimer::singleShot(kLongestSoundMs * times, this, [this, guard]() {
        if (guard)
            Release(guard);
    });
    // The source is set after the signals are connected, so an early load error is not missed.
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setLoopCount(times);
    effect->play();
}

void QtSoundPlayer::Release(QSoundEffect *effect)
{
    // A released effect has no parent any more, so a second end signal does nothing.
    if (effect->parent() != this)
        return;
    // Detach at once so that PlayingCount no longer counts it.
    effect->setParent(nullptr);
    effect->deleteLater();
}
