/*
 * Sends the request for a tournament's entry conditions over the connection and passes the reply
 * on to the view. The request is asynchronous: RetrieveJoinContestPrerequisite returns at once,
 * and the reply comes in later through the connection's signal. The connection and the contest id
 * must therefore be set first; without a connection nothing is sent.
 */
#include "JoinContestPresenter.h"

#include "Connection.h"
#include "FunctionTrace.h"
#include "JoinContestPrerequisiteCommand.h"
#include "JoinContestPrerequisiteResponse.h"
#include "PresenterFactory.h"

JoinContestPresenter::JoinContestPresenter(const boost::weak_ptr<IJoinContestView> &view)
    : m_view(view),
      m_contestId(0)
{
    TRACE_FUNCTION("JoinContestPresenter");
}

JoinContestPresenter::~JoinContestPresenter()
{
    TRACE_FUNCTION("~JoinContestPresenter");
    if (m_connection)
        disconnect(m_connection.get(), nullptr, this, nullptr);
}

void JoinContestPresenter::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("JoinContestPresenter::SetConnection");
    // The former connection is cut off before the new one is joined, so its late replies no longer
    // arrive here, and setting the same connection twice does not deliver each reply twice.
    if (m_connection)
        disconnect(m_connection.get(), nullptr, this, nullptr);
    m_connection = connection;
    if (m_connection)
        connect(m_connection.get(), &Connection::SignalJoinContestPrerequisite, this,
                &JoinContestPresenter::OnSignalGetJoinContestPrerequisite);
}

void JoinContestPresenter::RetrieveJoinContestPrerequisite()
{
    TRACE_FUNCTION("JoinContestPresenter::RetrieveJoinContestPrerequisite");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new JoinContestPrerequisiteCommand(m_contestId)));
}

void JoinContestPresenter::OnSignalGetJoinContestPrerequisite(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("JoinContestPresenter::OnSignalGetJoinContestPrerequisite");
    // The lock keeps the view alive while it is filled; a reply that comes after the view is gone
    // is dropped.
    boost::shared_ptr<IJoinContestView> view = m_view.lock();
    if (!view || !response)
        return;
    const JoinContestPrerequisiteResponse reply(*response);
    view->SetJoinContestPrerequisite(reply.GetContestTitle(), reply.GetJoinContestPrerequisite(),
                                     reply.GetRegisterResult());
}

boost::shared_ptr<JoinContestPresenter> CreateJoinContestPresenter(const boost::weak_ptr<IJoinContestView> &view)
{
    return CreatePresenter<JoinContestPresenter>(view);
}
