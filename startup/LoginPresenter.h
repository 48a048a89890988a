#ifndef LOGINPRESENTER_H
#define LOGINPRESENTER_H

#include "BasePresenter.h"
#include "ILoginView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class BaseResponse;
class Connection;

// Logs in on the login server named in the settings. The one connection of
// all attempts is the one that the lobby keeps after a successful login.
class LoginPresenter : public BasePresenter<LoginPresenter>
{
    Q_OBJECT
public:
    explicit LoginPresenter(const boost::weak_ptr<ILoginView> &view);
    ~LoginPresenter() override;

    // Opens the connection when it is not connected; the login command goes
    // out each time it comes up.
    void StartLogin(bool force);
    boost::shared_ptr<Connection> GetConnection() const;

private slots:
    void OnSignalLogin(boost::shared_ptr<BaseResponse> response);
    void OnConnected();
    void OnSignalConnectionLost(bool retryFollows);

private:
    void StopListening();
    void FailAttempt(const QString &message);

    boost::weak_ptr<ILoginView> m_view;
    boost::shared_ptr<Connection> m_connection;
    bool m_force;
};

boost::shared_ptr<LoginPresenter> CreateLoginPresenter(const boost::weak_ptr<ILoginView> &view);

#endif
