#ifndef IMONEYEDITVIEW_H
#define IMONEYEDITVIEW_H

#include "GameTable.h"
#include "IView.h"

#include <QString>
#include <boost/shared_ptr.hpp>

class Connection;

// The buy-in dialog as its presenter and the table window see it.
class IMoneyEditView : public IView<IMoneyEditView>
{
public:
    // ShowWindow and InitializePresenter come from IView.
    virtual qint64 GetMoney() = 0;
    virtual void SetGameTable(GameTablePtr table) = 0;
    virtual void SetMaxMoney(qint64 money) = 0;
    virtual void SetMinMoney(qint64 money) = 0;
    virtual void SetQuitOnCancel(int quit) = 0;
    virtual void EnableOKButton(bool enable) = 0;
    virtual void SetConnection(boost::shared_ptr<Connection> connection) = 0;
    virtual void SetGameType(QString name) = 0;
    virtual void SetUserMoney(qint64 money) = 0;
    // 1 to 9; other values are ignored.
    virtual void SetSeat(int seat) = 0;
    virtual void SetBalance(qint64 chips) = 0;
    virtual void SetRefill(bool refill) = 0;
    virtual void UpdateUpperLimit() = 0;
    virtual void UpdateLowerLimit() = 0;
    virtual void ShowNotEnoughMoney(bool show) = 0;
    virtual void EnableInput(bool enable) = 0;

protected:
    ~IMoneyEditView() {}
};

#endif
