#ifndef SYSTEMMESSAGEWINDOW_H
#define SYSTEMMESSAGEWINDOW_H

#include "WebPageDialog.h"

#include <QString>

// A page the server or the lobby points the player to: the welcome page or a
// notice.
class SystemMessageWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit SystemMessageWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The address the window loads when it is shown.
    void SetUrl(QString url);
    QString GetUrl() const { return m_url; }

protected:
    QUrl PageUrl() const override;

private:
    QString m_url;
};

#endif
