#ifndef ACCOUNTINFOWINDOW_H
#define ACCOUNTINFOWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class AccountInfoWindow;
}

// The player's account: its details and the chips to buy; the deposit page opens in the system browser.
class AccountInfoWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit AccountInfoWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AccountInfoWindow() override;

    QUrl PageUrl() const override;

private slots:
    void OnInfoClicked();
    void OnBuyChipClicked();
    void OnDepositeClicked();

private:
    Ui::AccountInfoWindow *m_form;
};

#endif
