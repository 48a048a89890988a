#ifndef IMAGESELECTOR_H
#define IMAGESELECTOR_H

#include <QLabel>
#include <QRect>

// The avatar clipper's selection frame: a square outline with a move handle
// at its top-left and a resize handle at its bottom-right corner, kept over
// the picture. It reports every new selection in picture-label coordinates.
class ImageSelector : public QLabel
{
    Q_OBJECT
public:
    explicit ImageSelector(QWidget *parent = nullptr);

    // A new picture lies at rect (label coordinates): the frame goes back to
    // its starting size and place, and the first selection is reported.
    void SetImageRect(const QRect &rect);
    QRect GetImageRect() const { return m_imageRect; }

signals:
    void SignalRectanglePos(QRect &rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool OnMoveHandle(const QPoint &pos) const;
    bool OnResizeHandle(const QPoint &pos) const;
    void Report();

    bool m_moving;
    bool m_resizing;
    QRect m_imageRect;
};

#endif
