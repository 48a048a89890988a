#ifndef OTHERUSERWINDOW_H
#define OTHERUSERWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class OtherUserWindow;
}

// The public page of another player.
class OtherUserWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit OtherUserWindow(qint64 userId, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OtherUserWindow() override;

    qint64 GetUserId() const { return m_userId; }
    QUrl PageUrl() const override;

private slots:
    // The page has no sub-pages: the button looks like a menu button only.
    void OnInfoClicked();

private:
    Ui::OtherUserWindow *m_form;
    qint64 m_userId;
};

#endif
