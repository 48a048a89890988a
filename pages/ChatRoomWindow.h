#ifndef CHATROOMWINDOW_H
#define CHATROOMWINDOW_H

#include "WebPageDialog.h"

// The rankings of the players.
class ChatRoomWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ChatRoomWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
