#ifndef ACCOUNTINFOWINDOW_H
#define ACCOUNTINFOWINDOW_H

#include "WebPageDialog.h"

// The player's account: changes, recharge and exchange.
class AccountInfoWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit AccountInfoWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
