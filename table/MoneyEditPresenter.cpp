/*
 * Fetches a table's buy-in limits from the server and turns the reply into the state of the
 * dialog. The table and the connection must both be set before RetrieveJoinGamePrerequisite, which
 * otherwise returns without sending. The reply comes back as a signal of the connection, and its
 * slot passes the figures to the view and decides whether OK may be pressed. The view is held
 * weakly, so a reply that arrives after the dialog is gone is dropped.
 */
#include "MoneyEditPresenter.h"

#include "ChipAmount.h"
#include "Connection.h"
#include "FunctionTrace.h"
#include "IMoneyEditView.h"
#include "JoinGameTablePrerequisiteCommand.h"
#include "JoinGameTablePrerequisiteResponse.h"
#include "PresenterFactory.h"
#include "ResponseAs.h"

MoneyEditPresenter::MoneyEditPresenter(const boost::weak_ptr<IMoneyEditView> &view)
    : m_view(view)
{
}

void MoneyEditPresenter::SetGameTable(const GameTablePtr &table)
{
    m_table = table;
}

void MoneyEditPresenter::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    // A reply on the old connection would otherwise still fill the dialog.
    if (m_connection)
        disconnect(m_connection.get(), nullptr, this, nullptr);
    m_connection = connection;
    if (m_connection)
        connect(m_connection.get(), &Connection::SignalGetJoinGamePrerequisite, this,
                &MoneyEditPresenter::OnSignalGetJoinGamePrerequisite);
}

void MoneyEditPresenter::RetrieveJoinGamePrerequisite()
{
    TRACE_FUNCTION("RetrieveJoinGamePrerequisite");
    if (!m_connection || !m_table)
        return;
    m_connection->SendCommandAsync(
        boost::shared_ptr<BaseCommand>(new JoinGameTablePrerequisiteCommand(m_table->GetTableId())));
}

void MoneyEditPresenter::OnSignalGetJoinGamePrerequisite(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGetJoinGamePrerequisite");
    const boost::shared_ptr<IMoneyEditView> view = m_view.lock();
    const boost::shared_ptr<JoinGameTablePrerequisiteResponse> reply =
        ResponseAs<JoinGameTablePrerequisiteResponse>(response);
    if (!view || !reply)
        return;
    const qint64 minimum = reply->GetMinMoney();
    const qint64 maximum = reply->GetMaxMoney();
    const qint64 userMoney = reply->GetUserMoney();
    const qint64 balance = reply->GetBalance();
    // A zero figure leaves the view's earlier value standing.
    if (minimum != 0)
        view->SetMinMoney(minimum);
    if (maximum != 0)
        view->SetMaxMoney(maximum);
    if (userMoney != 0)
        view->SetUserMoney(userMoney);
    if (balance != 0)
        view->SetBalance(balance);
    // Both limits are computed from the figures set above, so they come after the setters.
    view->UpdateUpperLimit();
    view->UpdateLowerLimit();
    // The chips already at the table count towards the lower limit: a refill
    // needs only what is missing (nothing for a first buy-in, whose balance
    // is 0).
    const qint64 needed = qMax<qint64>(0, ChipAmount::Difference(minimum, balance));
    // With a minimum of 200 and 50 at the table, 150 is needed: 150 in hand enables OK, 149 shows
    // the notice and locks the input.
    if (userMoney >= needed) {
        view->EnableOKButton(true);
    } else {
        view->ShowNotEnoughMoney(true);
        view->EnableInput(false);
        view->EnableOKButton(false);
    }
}

boost::shared_ptr<MoneyEditPresenter> CreateMoneyEditPresenter(const boost::weak_ptr<IMoneyEditView> &view)
{
    return CreatePresenter<MoneyEditPresenter>(view);
}
