/*
 * Lets QLineEdit handle the focus first, then clears the text.
 */
#include "BetInputLineEdit.h"

BetInputLineEdit::BetInputLineEdit(QWidget *parent) : QLineEdit(parent)
{
}

void BetInputLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setText(QString());
}
