#ifndef WEBPAGEDIALOG_H
#define WEBPAGEDIALOG_H

#include "WindowDrag.h"

#include <QDialog>
#include <QUrl>

class QAbstractButton;
class QAnimationLabel;
class QWebView;

// What the player's page windows share: a frameless dialog around one web
// view of the operator's pages. The page stays hidden behind the spinner
// until it has loaded; links in it are routed by the link opener; the close
// button only hides the window. Every show of the window loads its start
// page again.
class WebPageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WebPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WebPageDialog() override;

    // Shows the window without waiting; the show loads the start page.
    virtual void ShowDialog();

    QWebView *GetWebView() const { return m_webView; }
    QAnimationLabel *GetSpinner() const { return m_spinner; }
    QAbstractButton *GetCloseButton() const { return m_closeButton; }

    // The address the window loads when it is shown.
    virtual QUrl PageUrl() const = 0;

    // The web host's address text followed by the player's web credential
    // when withCredential is true.
    static QUrl HostUrl(const QString &address, bool withCredential);

protected:
    // Takes the form's widgets once the form is built: the window becomes a
    // frameless dialog, the view is hidden and attached to the link opener,
    // the spinner runs.
    void SetUpPage(QWebView *view, QAnimationLabel *spinner, QAbstractButton *closeButton);
    // A menu button's page: the view is hidden behind the spinner until it
    // has loaded.
    void LoadMenuPage(const QUrl &url);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    // Connected by name when the form is built. A page that failed to load
    // is shown all the same.
    void on_webView_loadFinished();

private:
    void Load(const QUrl &url);

    QWebView *m_webView;
    QAnimationLabel *m_spinner;
    QAbstractButton *m_closeButton;
    WindowDrag m_drag;
};

#endif
