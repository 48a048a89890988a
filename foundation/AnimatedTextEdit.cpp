#include "AnimatedTextEdit.h"

#include <QKeyEvent>
#include <QMovie>
#include <QTextDocument>

#include "FunctionTrace.h"

AnimatedTextEdit::AnimatedTextEdit(QWidget *parent) : QTextEdit(parent)
{
}

void AnimatedTextEdit::AddAnimation(const QUrl &url, const QString &fileName)
{
    TRACE_FUNCTION("AnimatedTextEdit::AddAnimation");
    QMovie *movie = new QMovie(this);
    movie->setFileName(fileName);
    m_animations.insert(movie, url);
    connect(movie, SIGNAL(frameChanged(int)), this, SLOT(animate()));
    movie->start();
}

void AnimatedTextEdit::StopAnimations()
{
    TRACE_FUNCTION("AnimatedTextEdit::StopAnimations");
    for (auto it = m_animations.constBegin(); it != m_animations.constEnd(); ++it)
        it.key()->stop();
    m_animations.clear();
}

void AnimatedTextEdit::animate()
{
    QMovie *movie = qobject_cast<QMovie *>(sender());
    if (!movie)
        return;
    const QUrl url = m_animations.value(movie);
    document()->addResource(QTextDocument::ImageResource, url, movie->currentPixmap());
    // Setting the wrap width anew makes the document lay itself out again and
    // repaint the picture.
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
}

void AnimatedTextEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        setHtml(QString());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit SignalReturnPressed();
        break;
    default:
        QTextEdit::keyPressEvent(event);
        break;
    }
}
