#ifndef SYSTEMMESSAGEWINDOW_H
#define SYSTEMMESSAGEWINDOW_H

#include "WebPageDialog.h"

#include <QString>

namespace Ui {
class SystemMessageWindow;
}

// A notice page: the welcome page, or the page a lobby notice points to.
class SystemMessageWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit SystemMessageWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SystemMessageWindow() override;

    // The complete address the window loads when it is shown; set it before
    // ShowDialog.
    void SetUrl(QString url);
    QString GetUrl() const { return m_url; }

    QUrl PageUrl() const override;

private:
    Ui::SystemMessageWindow *m_form;
    QString m_url;
};

#endif
