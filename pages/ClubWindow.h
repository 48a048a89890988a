/*
 * Declares a page window that adds only its own form and start address; loading, spinner and
 * closing come from WebPageDialog.
 */
#ifndef CLUBWINDOW_H
#define CLUBWINDOW_H

#include "WebPageDialog.h"

namespace Ui {
class ClubInfoWindow;
}

// The club page.
class ClubWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ClubWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ClubWindow() override;

    QUrl PageUrl() const override;

private:
    Ui::ClubInfoWindow *m_form;
};

#endif
