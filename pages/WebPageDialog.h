#ifndef WEBPAGEDIALOG_H
#define WEBPAGEDIALOG_H

#include <QDialog>
#include <QUrl>

class QAnimationLabel;
class QImageButton;
class QWebView;

// A frameless dialog that shows one page of the operator's web host. The page
// stays hidden behind a turning spinner until it has loaded; links in it are
// routed by the link opener; the close button rejects the dialog.
class WebPageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WebPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WebPageDialog() override;

    // Shows the dialog without waiting and loads its page.
    virtual void ShowDialog();

    QWebView *GetWebView() const { return m_webView; }
    QAnimationLabel *GetSpinner() const { return m_spinner; }

protected:
    // The address the dialog loads when it is shown.
    virtual QUrl PageUrl() const = 0;
    // The web host's address for path, followed by the player's web
    // credential when withCredential is true.
    static QUrl HostUrl(const QString &address, bool withCredential);
    void SetDialogSize(int width, int height);

private slots:
    void OnLoadFinished(bool ok);

private:
    QWebView *m_webView;
    QAnimationLabel *m_spinner;
    QImageButton *m_closeButton;
};

#endif
