/*
 * Shows a movie in a child label and ties the widget's visibility to playback. The constructors
 * hand their path and size to Init, which loads the movie, fixes the size and leaves the widget
 * hidden until start().
 */
#include "QAnimationLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QVBoxLayout>

#include "FunctionTrace.h"
#include "ResourcePaths.h"

QAnimationLabel::QAnimationLabel(QWidget *parent) : QWidget(parent)
{
    Init(GetSpinnerImagePath(), QSize());
}

QAnimationLabel::QAnimationLabel(const QString &path, QWidget *parent) : QWidget(parent)
{
    Init(path, QSize());
}

QAnimationLabel::QAnimationLabel(const QString &path, const QSize &size, QWidget *parent)
    : QWidget(parent)
{
    Init(path, size);
}

QAnimationLabel::~QAnimationLabel()
{
    if (m_pictureLabel)
        m_pictureLabel->deleteLater();
    // The movie has no parent, so nothing else would delete it.
    if (m_movie)
        m_movie->deleteLater();
}

void QAnimationLabel::Init(const QString &path, const QSize &size)
{
    TRACE_FUNCTION("QAnimationLabel::Init");
    m_moviePath = path;
    m_movie = new QMovie(path, QByteArray());

    QSize movieSize = size;
    // Without a usable size, the first frame is loaded to measure the picture, then the movie is
    // set back to frame 0. A given size fixes only the widget and the label; the frames are not
    // scaled to it.
    if (movieSize.isEmpty()) {
        m_movie->jumpToNextFrame();
        movieSize = m_movie->currentPixmap().size();
        m_movie->jumpToFrame(0);
    }

    // An explicit hide keeps the widget hidden when its parent is shown later.
    hide();

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(movieSize);
    m_pictureLabel->setMovie(m_movie);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pictureLabel);
    setFixedSize(movieSize);
}

void QAnimationLabel::start()
{
    TRACE_FUNCTION("QAnimationLabel::start");
    if (!m_movie || m_movie->state() == QMovie::Running)
        return;
    m_movie->start();
    show();
}

void QAnimationLabel::stop()
{
    TRACE_FUNCTION("QAnimationLabel::stop");
    if (!m_movie || m_movie->state() != QMovie::Running)
        return;
    m_movie->stop();
    hide();
}

void QAnimationLabel::mousePressEvent(QMouseEvent *event)
{
    emit SignalAnimationPressed(m_moviePath);
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
}
