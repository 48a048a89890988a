/*
 * Declares the presenter that stands between the connection and the sign-up view, holding the
 * contest id that goes into the request.
 */
#ifndef JOINCONTESTPRESENTER_H
#define JOINCONTESTPRESENTER_H

#include "BasePresenter.h"
#include "BaseResponse.h"
#include "IJoinContestView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class Connection;

// Asks the tournament server for a tournament's entry conditions and hands
// them to the sign-up dialog.
class JoinContestPresenter : public BasePresenter<JoinContestPresenter>
{
    Q_OBJECT
public:
    explicit JoinContestPresenter(const boost::weak_ptr<IJoinContestView> &view);
    ~JoinContestPresenter() override;

    // There is nothing to prepare here: the signal is joined in SetConnection, once there is a
    // connection.
    void Initialize() override {}
    void SetContestId(int contestId) { m_contestId = contestId; }
    int GetContestId() const { return m_contestId; }
    void SetConnection(const boost::shared_ptr<Connection> &connection);
    boost::shared_ptr<Connection> GetConnection() const { return m_connection; }
    void RetrieveJoinContestPrerequisite();

public slots:
    void OnSignalGetJoinContestPrerequisite(boost::shared_ptr<BaseResponse> response);

private:
    // Weak because the window holds this presenter by a shared pointer; a shared pointer back
    // would keep both alive for ever.
    boost::weak_ptr<IJoinContestView> m_view;
    // Read when the request is sent, so a later SetContestId does not alter a request already
    // under way; 0 until set.
    int m_contestId;
    boost::shared_ptr<Connection> m_connection;
};

boost::shared_ptr<JoinContestPresenter> CreateJoinContestPresenter(const boost::weak_ptr<IJoinContestView> &view);

#endif
