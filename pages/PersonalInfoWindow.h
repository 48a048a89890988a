/*
 * Declares the page window that, besides its start address, has one slot for each menu button; the
 * slots change the page inside the same web view and open no further window.
 */
#ifndef PERSONALINFOWINDOW_H
#define PERSONALINFOWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class PersonalInfoWindow;
}

// The player's own page, with the menu of its sub-pages.
class PersonalInfoWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit PersonalInfoWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PersonalInfoWindow() override;

    QUrl PageUrl() const override;

private slots:
    void OnInfoClicked();
    void OnStaticsClicked();
    void OnScoreClicked();
    void OnAchieveClicked();
    void OnFriendClicked();

private:
    Ui::PersonalInfoWindow *m_form;
};

#endif
