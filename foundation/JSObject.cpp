/*
 * Links page scripts to the program: AttachTo watches a view's main frame and offers this object
 * after each load, and the script's calls then arrive in the two slots. One closes the window, if
 * there is one, and the other checks a name and passes it on as a signal.
 */
#include "JSObject.h"

#include "FunctionTrace.h"
#include "WebViewPolicy.h"

#include <QDebug>
#include <QRegularExpression>
#include <QWebFrame>
#include <QWebView>

JSObject::JSObject(QObject *parent)
    : QObject(parent)
{
}

JSObject *JSObject::ClosingWindow(QWidget *window)
{
    JSObject *object = new JSObject(window);
    object->m_window = window;
    return object;
}

void JSObject::AttachTo(QWebView *view)
{
    if (!view)
        return;
    // The view's page must be its final one before its frame is watched.
    WebViewPolicy::Apply(view);
    QWebFrame *frame = view->page()->mainFrame();
    // Destroyed frames leave null pointers behind, which are cleared here. The check that follows
    // prevents a second connection for a frame already watched.
    m_frames.removeAll(QPointer<QWebFrame>());
    if (m_frames.contains(frame))
        return;
    m_frames.append(frame);
    QPointer<QWebFrame> guard(frame);
    connect(frame, &QWebFrame::loadFinished, this, [this, guard](bool) {
        if (guard)
            WebViewPolicy::AddBridgeObject(guard, this);
    });
}

bool JSObject::IsAcceptableAvatarName(const QString &name)
{
    static const QRegularExpression part(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (name.isEmpty() || name.size() > 200)
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &p : parts) {
        // Splitting keeps empty parts, and the pattern needs at least one character, so "/a.png"
        // and "a//b.png" fail while "set1/a.png" passes.
        if (p == QLatin1String(".") || p == QLatin1String("..") || !part.match(p).hasMatch())
            return false;
    }
    return true;
}

void JSObject::CloseWindow()
{
    TRACE_FUNCTION("JSObject::CloseWindow");
    // The guarded pointer is null for an object made without a window and once the window is
    // destroyed, so the call then does nothing.
    if (m_window)
        m_window->close();
}

void JSObject::AddAvatar(QString name)
{
    TRACE_FUNCTION("JSObject::AddAvatar");
    if (!IsAcceptableAvatarName(name)) {
        qDebug() << "ignoring an avatar name that is not a plain file name";
        return;
    }
    emit SignalAvatarClicked(name);
}
