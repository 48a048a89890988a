/*
 * Declares a page window that differs from its WebPageDialog base by its form, its start address
 * and an info slot with an empty body.
 */
#ifndef CONTACTUSWINDOW_H
#define CONTACTUSWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class ContactUsWindow;
}

// The customer-service contact page.
class ContactUsWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ContactUsWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContactUsWindow() override;

    QUrl PageUrl() const override;

private slots:
    // Nothing is connected to it.
    void OnInfoClicked();

private:
    Ui::ContactUsWindow *m_form;
};

#endif
