#ifndef BETINPUTLINEEDIT_H
#define BETINPUTLINEEDIT_H

#include <QLineEdit>

// The bet amount field: it empties itself whenever it gains the focus, so the
// player always types a fresh amount.
class BetInputLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BetInputLineEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

#endif
