/*
 * Declares a widget that plays one movie file in a child label, shown by start() and hidden by
 * stop(); a mouse press on it emits the path of the movie.
 */
#ifndef QANIMATIONLABEL_H
#define QANIMATIONLABEL_H

#include <QPointer>
#include <QSize>
#include <QWidget>

class QLabel;
class QMovie;

// The loading spinner: an animation that is visible only while it runs.
class QAnimationLabel : public QWidget
{
    Q_OBJECT
public:
    explicit QAnimationLabel(QWidget *parent = nullptr);
    QAnimationLabel(const QString &path, QWidget *parent = nullptr);
    QAnimationLabel(const QString &path, const QSize &size, QWidget *parent = nullptr);
    ~QAnimationLabel() override;

    void Init(const QString &path, const QSize &size);

signals:
    void SignalAnimationPressed(QString path);

public slots:
    void start();
    void stop();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_moviePath;
    // Guarded pointers: they turn null when the object is deleted elsewhere, which start(), stop()
    // and the destructor check for.
    QPointer<QMovie> m_movie;
    QPointer<QLabel> m_pictureLabel;
};

#endif
