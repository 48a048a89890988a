#ifndef ANIMATEDTEXTEDIT_H
#define ANIMATEDTEXTEDIT_H

#include <QHash>
#include <QTextEdit>
#include <QUrl>

class QMovie;

// The table's chat input: Return sends the line, Escape clears it, and
// inserted emoticons (animated pictures) move.
class AnimatedTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit AnimatedTextEdit(QWidget *parent = nullptr);

    // Starts the animation of fileName and keeps the document's image resource
    // url showing its current frame. The caller puts an image element with
    // that url into the edit's HTML.
    void AddAnimation(const QUrl &url, const QString &fileName);
    // Stops and releases every movie; the pictures keep their last frames.
    void StopAnimations();

    int AnimationCount() const { return m_animations.size(); }

signals:
    void SignalReturnPressed();

public slots:
    void animate();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QHash<QMovie *, QUrl> m_animations;
};

#endif
