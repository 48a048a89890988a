#ifndef MONEYEDITPRESENTER_H
#define MONEYEDITPRESENTER_H

#include "BasePresenter.h"
#include "GameTable.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class BaseResponse;
class Connection;
class IMoneyEditView;

// Asks the table's server what the player may bring to the table and fills
// the buy-in dialog with the answer.
class MoneyEditPresenter : public BasePresenter<MoneyEditPresenter>
{
    Q_OBJECT
public:
    explicit MoneyEditPresenter(const boost::weak_ptr<IMoneyEditView> &view);

    void SetGameTable(const GameTablePtr &table);
    void SetConnection(const boost::shared_ptr<Connection> &connection);
    void RetrieveJoinGamePrerequisite();

private slots:
    void OnSignalGetJoinGamePrerequisite(boost::shared_ptr<BaseResponse> response);

private:
    boost::weak_ptr<IMoneyEditView> m_view;
    GameTablePtr m_table;
    boost::shared_ptr<Connection> m_connection;
};

boost::shared_ptr<MoneyEditPresenter> CreateMoneyEditPresenter(const boost::weak_ptr<IMoneyEditView> &view);

#endif
