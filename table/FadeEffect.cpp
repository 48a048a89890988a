/*
 * Turns itself on below full opacity and off again at 1, so an unfaded widget is painted directly.
 */
#include "FadeEffect.h"

#include <QWidget>

FadeEffect::FadeEffect(QWidget *widget)
    : QGraphicsOpacityEffect(widget)
{
    setOpacity(1);
    setEnabled(false);
    connect(this, &QGraphicsOpacityEffect::opacityChanged, this, [this](qreal opacity) { setEnabled(opacity < 1); });
    widget->setGraphicsEffect(this);
}
