#ifndef MESSAGEAUTODISMISS_H
#define MESSAGEAUTODISMISS_H

class QDialog;

// For unattended runs of the program (its tests): when the environment
// variable KARVEMO_AUTO_DISMISS_MS holds a number of milliseconds, the
// start-up's message boxes close themselves after that long.
class MessageAutoDismiss
{
public:
    static void Arm(QDialog *dialog);
};

#endif
