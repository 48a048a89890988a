#ifndef CLUBWINDOW_H
#define CLUBWINDOW_H

#include "WebPageDialog.h"

// The player's club.
class ClubWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ClubWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
