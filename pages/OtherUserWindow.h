#ifndef OTHERUSERWINDOW_H
#define OTHERUSERWINDOW_H

#include "WebPageDialog.h"

// The page of another player.
class OtherUserWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit OtherUserWindow(qint64 userId, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    qint64 GetUserId() const { return m_userId; }

protected:
    QUrl PageUrl() const override;

private:
    qint64 m_userId;
};

#endif
