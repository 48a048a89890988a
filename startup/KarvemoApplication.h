#ifndef KARVEMOAPPLICATION_H
#define KARVEMOAPPLICATION_H

#include "GameException.h"

#include <QApplication>
#include <memory>

// The client's application object. An exception must not cross Qt's event
// loop, so a GameException thrown by a slot or an event handler is caught
// here: the event loop is left and the entry reports the error.
class KarvemoApplication : public QApplication
{
    Q_OBJECT
public:
    KarvemoApplication(int &argc, char **argv);
    ~KarvemoApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    bool HasPendingException() const { return m_pending != nullptr; }
    // The exception that ended the event loop; only valid while one is pending.
    GameException TakePendingException();

    // Shows the error's message in the error dialog and returns once the
    // user has closed it.
    static void ReportError(const GameException &e);

private:
    std::unique_ptr<GameException> m_pending;
};

#endif
