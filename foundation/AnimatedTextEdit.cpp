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
    // A movie that plays once and ends has nothing more to show: the picture
    // keeps its last frame.
    connect(movie, &QMovie::finished, this, [this, movie]() {
        m_animations.remove(movie);
        movie->deleteLater();
    });
    movie->start();
}

void AnimatedTextEdit::StopAnimations()
{
    TRACE_FUNCTION("AnimatedTextEdit::StopAnimations");
    // Every chat line sent would otherwise leave its movies behind until the
    // window closes.
    const QList<QMovie *> movies = m_animations.keys();
    m_animations.clear();
    for (QMovie *movie : movies) {
        movie->disconnect(this);
        movie->stop();
        delete movie;
    }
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
