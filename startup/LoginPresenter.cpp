/*
 * Drives a login attempt between the view and the login server. StartLogin opens the connection,
 * OnConnected builds and sends the command from the view's fields, and OnSignalLogin either hands
 * over to the lobby or closes the connection and tells the player why. The view is held weakly and
 * locked for each use, since the window owns the presenter.
 */
#include "LoginPresenter.h"

#include "ConfigStore.h"
#include "Connection.h"
#include "FunctionTrace.h"
#include "GameException.h"
#include "LoginCommand.h"
#include "LoginResponse.h"
#include "PresenterFactory.h"
#include "SessionData.h"

LoginPresenter::LoginPresenter(const boost::weak_ptr<ILoginView> &view) : m_view(view), m_force(false)
{
}

LoginPresenter::~LoginPresenter()
{
}

boost::shared_ptr<LoginPresenter> CreateLoginPresenter(const boost::weak_ptr<ILoginView> &view)
{
    return CreatePresenter<LoginPresenter>(view);
}

void LoginPresenter::StartLogin(bool force)
{
    TRACE_FUNCTION("LoginPresenter::StartLogin");
    // Made on the first attempt and reused. Connecting the slots again on a second attempt would
    // run each of them twice per signal.
    if (!m_connection) {
        ConfigStore &config = ConfigStore::Instance();
        m_connection = Connection::CreateConnection(config.Get("login-hostname"), config.GetInt("login-port"));
        connect(m_connection.get(), &Connection::SignalLogin, this, &LoginPresenter::OnSignalLogin);
        connect(m_connection.get(), &Connection::SignalConnected, this, &LoginPresenter::OnConnected);
        connect(m_connection.get(), &Connection::SignalConnectionLost, this,
                &LoginPresenter::OnSignalConnectionLost);
    }
    // Stored before Open, because OnConnected reads it when it builds the command.
    m_force = force;
    if (!m_connection->IsConnected())
        m_connection->Open();
}

boost::shared_ptr<Connection> LoginPresenter::GetConnection() const
{
    return m_connection;
}

void LoginPresenter::OnConnected()
{
    TRACE_FUNCTION("LoginPresenter::OnConnected");
    boost::shared_ptr<ILoginView> view = m_view.lock();
    if (!view)
        return;
    // The fields are read now, so an edit made while connecting is what goes
    // out; the user may also have emptied the name meanwhile.
    const QString userName = view->GetUserName();
    if (userName.isEmpty()) {
        FailAttempt(tr("Cannot get user name."));
        return;
    }
    boost::shared_ptr<BaseCommand> command;
    // An exception thrown while the command is built ends the attempt with its own message, and
    // nothing is sent.
    try {
        command.reset(new LoginCommand(userName, view->GetPassword(), m_force));
    } catch (const GameException &e) {
        FailAttempt(e.GetErrorMessage());
        return;
    }
    m_connection->SendCommandAsync(command);
}

void LoginPresenter::OnSignalConnectionLost(bool retryFollows)
{
    TRACE_FUNCTION("LoginPresenter::OnSignalConnectionLost");
    // While the connection tries again the attempt is still running; once it
    // gives up (the retries used up, an unknown host, a time-out, no port)
    // the player hears of it.
    if (retryFollows)
        return;
    if (boost::shared_ptr<ILoginView> view = m_view.lock()) {
        view->ShowErrorMessage(tr("Cannot connect to server, please check your network connection!"));
        view->EnableLogin(true);
    }
}

void LoginPresenter::OnSignalLogin(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("LoginPresenter::OnSignalLogin");
    // The button comes back before the reply is looked at, so even an empty reply leaves the
    // player able to try again.
    boost::shared_ptr<ILoginView> view = m_view.lock();
    if (view)
        view->EnableLogin(true);
    if (!response)
        return;
    boost::shared_ptr<LoginResponse> login = boost::dynamic_pointer_cast<LoginResponse>(response);
    // A reply of another type is not dropped: its map goes into a new LoginResponse, so status and
    // error code are read the same way below.
    if (!login) {
        login.reset(new LoginResponse());
        login->SetMap(response->GetMap());
    }
    if (login->GetCommandStatus() == 1) {
        SessionData::Instance().SetCurrentPlayer(login->GetPlayer());
        // The lobby goes on with this connection. If the slots stayed connected, a later reconnect
        // would send the login command again through OnConnected.
        StopListening();
        if (view) {
            view->ShowWindow(false);
            view->ShowGameLobby();
        }
        return;
    }
    // A refused login closes the connection, so that the next StartLogin opens it again and
    // OnConnected sends a new command.
    m_connection->Close();
    if (!view)
        return;
    switch (login->GetErrorCode()) {
    case 1:
        view->ShowErrorMessage(tr("User or password not match!"));
        view->SelectPassword();
        break;
    case 2:
        view->ShowErrorMessage(tr("User hasn't been activated!"));
        break;
    // If the player agrees, the window calls StartLogin again with force set to true.
    case 3:
        view->ConfirmForceLogin();
        break;
    default:
        view->ShowErrorMessage(tr("Cannot login."));
        break;
    }
}

void LoginPresenter::StopListening()
{
    disconnect(m_connection.get(), &Connection::SignalLogin, this, &LoginPresenter::OnSignalLogin);
    disconnect(m_connection.get(), &Connection::SignalConnected, this, &LoginPresenter::OnConnected);
    disconnect(m_connection.get(), &Connection::SignalConnectionLost, this,
               &LoginPresenter::OnSignalConnectionLost);
}

// Ends an attempt that cannot send its command. Closing lets the next StartLogin open the
// connection afresh, and the button is enabled again for it.
void LoginPresenter::FailAttempt(const QString &message)
{
    m_connection->Close();
    if (boost::shared_ptr<ILoginView> view = m_view.lock()) {
        view->ShowErrorMessage(message);
        view->EnableLogin(true);
    }
}
