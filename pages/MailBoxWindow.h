/*
 * Declares a page window on the WebPageDialog base; its form class is spelled MailboxWindow,
 * unlike the window class itself.
 */
#ifndef MAILBOXWINDOW_H
#define MAILBOXWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class MailboxWindow;
}

// The player's mail box.
class MailBoxWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit MailBoxWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MailBoxWindow() override;

    QUrl PageUrl() const override;

private:
    Ui::MailboxWindow *m_form;
};

#endif
