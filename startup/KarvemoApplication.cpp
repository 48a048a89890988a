#include "KarvemoApplication.h"

#include <QDebug>

KarvemoApplication::KarvemoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

KarvemoApplication::~KarvemoApplication()
{
}

bool KarvemoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const GameException &e) {
        qDebug() << "GameException" << e.GetErrorCode() << "left the event loop";
        // The first error is the one reported; later ones come from the
        // same failure on the way out.
        if (!m_pending)
            m_pending.reset(new GameException(e));
        exit(0);
        return false;
    }
}

GameException KarvemoApplication::TakePendingException()
{
    GameException e = m_pending ? *m_pending : GameException(GameException::UNKNOWN_ERROR);
    m_pending.reset();
    return e;
}
