#ifndef CONTACTUSWINDOW_H
#define CONTACTUSWINDOW_H

#include "WebPageDialog.h"

// The customer-service page.
class ContactUsWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ContactUsWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
