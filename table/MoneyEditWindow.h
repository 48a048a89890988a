#ifndef MONEYEDITWINDOW_H
#define MONEYEDITWINDOW_H

#include "BaseWindow.h"
#include "IMoneyEditView.h"
#include "WindowDrag.h"

#include <QDialog>
#include <QScopedPointer>
#include <boost/shared_ptr.hpp>

class CommonInfoDialog;
class MoneyEditPresenter;
class QTimer;
class Ui_MoneyEditWindow;

// The buy-in dialog: how many chips the player brings to the table, within
// the limits the table's server gives. Opened for a renewal it counts down
// and cancels itself.
class MoneyEditWindow : public QDialog, public BaseWindow<MoneyEditWindow>, public IMoneyEditView
{
    Q_OBJECT
public:
    static const int CountDownSteps = 10;

    explicit MoneyEditWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MoneyEditWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    qint64 GetMoney() override { return m_moneyTaken; }
    void SetGameTable(GameTablePtr table) override;
    void SetMaxMoney(qint64 money) override;
    void SetMinMoney(qint64 money) override;
    void SetQuitOnCancel(int quit) override { m_quitOnCancel = quit; }
    void EnableOKButton(bool enable) override;
    void SetConnection(boost::shared_ptr<Connection> connection) override;
    void SetGameType(QString name) override;
    void SetUserMoney(qint64 money) override;
    void SetSeat(int seat) override;
    void SetBalance(qint64 chips) override { m_balance = chips; }
    void SetRefill(bool refill) override { m_refill = refill; }
    void UpdateUpperLimit() override;
    void UpdateLowerLimit() override;
    void ShowNotEnoughMoney(bool show) override;
    void EnableInput(bool enable) override;

    void ShowWithCounter(bool show, bool countDown);
    // 3 when the chosen amount may be brought, 1 otherwise.
    int ValidateAmount();
    // Shortens the count-down step (1000 ms) for tests, a running count-down's
    // too.
    void SetCountDownInterval(int ms);
    CommonInfoDialog *GetMessageDialog() const { return m_messageDialog.get(); }

signals:
    void SignalTakeMoney(int seat, qint64 money, bool refill);
    void SignalTakenMoneyCancel(int quit);

protected:
    // Its message goes with the dialog.
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void OnOKButtonClicked();
    void OnCancelButtonClicked();
    void OnRadioButtonChecked(bool checked);
    void OnBackCounter();

private:
    // The OK button with the seconds still to go.
    void ShowCounter();
    // The message for an amount that cannot be brought: the amounts that
    // can, when there are any.
    QString RefusalText() const;

    QScopedPointer<Ui_MoneyEditWindow> m_ui;
    boost::shared_ptr<MoneyEditPresenter> m_presenter;
    qint64 m_moneyTaken = 0;
    qint64 m_maxMoney = 0;
    qint64 m_minMoney = 0;
    qint64 m_userMoney = 0;
    qint64 m_balance = 0;
    WindowDrag m_drag;
    QTimer *m_counterTimer = nullptr;
    int m_counter = 0;
    int m_countDownMs = 1000;
    int m_seat = 0;
    bool m_refill = false;
    qint64 m_upperLimit = 0;
    qint64 m_lowerLimit = 0;
    int m_quitOnCancel = 0;
    boost::shared_ptr<CommonInfoDialog> m_messageDialog;
};

// A new buy-in dialog over parent, with its presenter made.
boost::shared_ptr<MoneyEditWindow> CreateBuyInDialog(QWidget *parent);

#endif
