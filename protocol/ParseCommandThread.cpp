#include "ParseCommandThread.h"

#include "BaseResponse.h"
#include "Connection.h"
#include "CreateResponse.h"
#include "DropExceptions.h"
#include "FunctionTrace.h"
#include "PoolRelease.h"

#include <QCoreApplication>
#include <QDebug>

ParseCommandThread::ParseCommandThread(const QString &text, const boost::weak_ptr<Connection> &owner)
    : m_text(text)
    , m_owner(owner)
{
    setAutoDelete(true);
}

void ParseCommandThread::run()
{
    qDebug().noquote() << LogTime() + " : In ParseCommandThread::run";
    RunDroppingExceptions(QStringLiteral("dropped a server message"), [this]() {
        const boost::shared_ptr<BaseResponse> response = TypeResponse(ParseResponse(m_text));
        response->SetCanBlockPipeline(false);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        // Locked on the GUI thread only, so that the last reference to the
        // connection is never let go here.
        const boost::weak_ptr<Connection> owner = m_owner;
        QMetaObject::invokeMethod(application, [owner, response = response]() mutable {
            if (const boost::shared_ptr<Connection> connection = owner.lock())
                RunDroppingExceptions(QStringLiteral("a receiver failed on message %1").arg(response->GetCommandId()),
                                      [&]() { connection->DispatchResponse(response); });
            // A large message holds a map of every row it carries: it is
            // freed off the GUI thread once its receivers have had it.
            ReleaseOnPool(std::move(response));
        }, Qt::QueuedConnection);
    });
}
