#include "KarvemoApplication.h"

#include "CommonInfoDialog.h"
#include "DialogStacking.h"
#include "LinkOpener.h"
#include "MessageAutoDismiss.h"
#include "PageLinkOpener.h"
#include "WindowPositionSync.h"
#include "platform/LocalTimeZone.h"

#include <QDebug>
#include <QEventLoop>

KarvemoApplication::KarvemoApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_pageOpener(new PageLinkOpener)
{
    LocalTimeZone::Pin();
    DialogStacking::Install();
    WindowPositionSync::Install();
    // Pages shown before the lobby (the login window's) may link to the
    // player pages and the contact dialog too; the lobby adds its own part.
    LinkOpener::Instance().SetPageOpener(m_pageOpener);
}

KarvemoApplication::~KarvemoApplication()
{
    if (LinkOpener::Instance().GetPageOpener() == m_pageOpener)
        LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>());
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

void KarvemoApplication::ReportError(const GameException &e)
{
    const QString message = e.GetErrorMessage();
    qDebug().noquote() << "Error reported:" << message;
    CommonInfoDialog dialog;
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.ShowInfo(2, message, false);
    MessageAutoDismiss::Arm(&dialog);
    if (dialog.isVisible())
        loop.exec();
}
