#include "ParseCommandThread.h"

#include "BaseResponse.h"
#include "Connection.h"
#include "CreateResponse.h"
#include "GameException.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTime>
#include <exception>

ParseCommandThread::ParseCommandThread(const QString &text, const boost::weak_ptr<Connection> &owner)
    : m_text(text)
    , m_owner(owner)
{
    setAutoDelete(true);
}

void ParseCommandThread::run()
{
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ParseCommandThread::run";
    try {
        const boost::shared_ptr<BaseResponse> response = TypeResponse(ParseResponse(m_text));
        response->SetCanBlockPipeline(false);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        // Locked on the GUI thread only, so that the last reference to the
        // connection is never let go here.
        const boost::weak_ptr<Connection> owner = m_owner;
        QMetaObject::invokeMethod(application, [owner, response]() {
            const boost::shared_ptr<Connection> connection = owner.lock();
            if (!connection)
                return;
            try {
                connection->DispatchResponse(response);
            } catch (const GameException &e) {
                qWarning().noquote() << "A receiver failed on message" << response->GetCommandId() << ":"
                                     << e.GetErrorMessage();
            } catch (const std::exception &e) {
                qWarning().noquote() << "A receiver failed on message" << response->GetCommandId() << ":" << e.what();
            } catch (...) {
                qWarning().noquote() << "A receiver failed on message" << response->GetCommandId();
            }
        }, Qt::QueuedConnection);
    } catch (const GameException &e) {
        qWarning().noquote() << "Dropped a malformed server message:" << e.GetErrorMessage();
    } catch (const std::exception &e) {
        qWarning().noquote() << "Dropped a server message:" << e.what();
    } catch (...) {
        qWarning().noquote() << "Dropped a server message after an unknown error";
    }
}
