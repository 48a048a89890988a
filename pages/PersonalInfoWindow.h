#ifndef PERSONALINFOWINDOW_H
#define PERSONALINFOWINDOW_H

#include "WebPageDialog.h"

// The player's own page.
class PersonalInfoWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit PersonalInfoWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    QUrl PageUrl() const override;
};

#endif
