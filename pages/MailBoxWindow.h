#ifndef MAILBOXWINDOW_H
#define MAILBOXWINDOW_H

#include "WebPageDialog.h"

// The player's mail box.
class MailBoxWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit MailBoxWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
