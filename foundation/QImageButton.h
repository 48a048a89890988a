#ifndef QIMAGEBUTTON_H
#define QIMAGEBUTTON_H

#include <QPixmap>
#include <QPushButton>

// A push button drawn only from pictures: normal, mouse over, held down and,
// optionally, checked. Neither text, frame nor focus mark is ever drawn.
class QImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QImageButton(QWidget *parent = nullptr);
    QImageButton(const QString &normal, const QString &hover, const QString &pressed, const QString &checked);

    void SetImages(const QString &normal, const QString &hover, const QString &pressed, const QString &checked);
    void SetPixmaps(const QPixmap &normal, const QPixmap &hover, const QPixmap &pressed, const QString &checked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const QPixmap &CurrentPixmap() const;
    void SetMouseOver(bool over);

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_checked;
    QPixmap m_pressed;
    // Whether the mouse was over the button at the last paint: 1 yes, 0 no,
    // -1 not painted yet.
    int m_lastUnderMouse = -1;
    bool m_mouseOver = false;
};

#endif
