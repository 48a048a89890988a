#include "ClientWebPage.h"

#include "LogSafeUrl.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWebFrame>
#include <QWidget>

ClientWebPage::ClientWebPage(QObject *parent)
    : QWebPage(parent)
{
    connect(mainFrame(), &QWebFrame::loadStarted, this, [this]() { m_failedUrl.clear(); });
}

bool ClientWebPage::supportsExtension(Extension extension) const
{
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool ClientWebPage::extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output)
{
    if (extension != ErrorPageExtension || !option || !output)
        return QWebPage::extension(extension, option, output);
    const ErrorPageExtensionOption *failure = static_cast<const ErrorPageExtensionOption *>(option);
    ErrorPageExtensionReturn *page = static_cast<ErrorPageExtensionReturn *>(output);
    qDebug().noquote() << "the page" << LogSafeUrl(failure->url) << "could not be loaded:" << failure->errorString;
    page->contentType = QStringLiteral("text/html");
    page->encoding = QStringLiteral("utf-8");
    page->content = NoticeHtml().toUtf8();
    if (failure->frame == mainFrame()) {
        m_failedUrl = failure->url;
        WatchWindow();
    }
    return true;
}

QString ClientWebPage::NoticeHtml()
{
    const QString first = tr("This page cannot be shown at the moment.").toHtmlEscaped();
    const QString second = tr("It is loaded again the next time this window is shown.").toHtmlEscaped();
    return QStringLiteral(
               "<html style=\"height:100%;overflow:hidden;\"><head><meta charset=\"utf-8\"></head>"
               "<body style=\"margin:0;height:100%;overflow:hidden;background:#26333d;\">"
               "<table style=\"width:100%;height:100%;border-collapse:collapse;\"><tr>"
               "<td style=\"text-align:center;vertical-align:middle;padding:2px 6px;"
               "font-family:'WenQuanYi Micro Hei',sans-serif;font-size:12px;line-height:17px;color:#e3d7b0;\">"
               "%1<br>%2</td></tr></table></body></html>")
        .arg(first, second);
}

void ClientWebPage::WatchWindow()
{
    QWidget *window = view() ? view()->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ClientWebPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_failedUrl.isEmpty()) {
        // The window's own show handling may load a page of its own; only
        // when it has not does the failed page come again.
        QTimer::singleShot(0, this, [this]() {
            if (m_failedUrl.isEmpty())
                return;
            const QUrl url = m_failedUrl;
            qDebug().noquote() << "loading again" << LogSafeUrl(url);
            mainFrame()->load(url);
        });
    }
    return QWebPage::eventFilter(watched, event);
}
