/*
 * Arms a one-shot timer that accepts the dialog; an unset, non-numeric or negative setting, or a
 * null dialog, arms nothing.
 */
#include "MessageAutoDismiss.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

void MessageAutoDismiss::Arm(QDialog *dialog)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KARVEMO_AUTO_DISMISS_MS", &ok);
    if (!ok || ms < 0 || !dialog)
        return;
    QPointer<QDialog> target(dialog);
    QTimer::singleShot(ms, dialog, [target]() {
        if (target)
            target->accept();
    });
}
