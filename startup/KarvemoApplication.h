#ifndef KARVEMOAPPLICATION_H
#define KARVEMOAPPLICATION_H

#include "GameException.h"

#include <QApplication>
#include <boost/shared_ptr.hpp>
#include <memory>

class LinkPageOpener;

// The client's application object. An exception must not cross Qt's event
// loop, so a GameException thrown by a slot or an event handler is caught
// here: the event loop is left and the entry reports the error. From the
// start it lets links of the operator's pages open the player pages.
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
    boost::shared_ptr<LinkPageOpener> m_pageOpener;
};

#endif
