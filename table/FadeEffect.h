#ifndef FADEEFFECT_H
#define FADEEFFECT_H

#include <QGraphicsOpacityEffect>

class QWidget;

// The opacity of a table widget that fades (cards, chip stacks). It draws
// the widget through itself only while the widget is see-through: at full
// opacity the widget paints as any other. A widget drawn through an effect
// is painted out of place where a sibling above it changes (a bet stack
// leaving a seat left a piece of a hole card lying over the seat's plate).
class FadeEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT
public:
    // Becomes the widget's effect, fully opaque.
    explicit FadeEffect(QWidget *widget);
};

#endif
