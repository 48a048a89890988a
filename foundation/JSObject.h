#ifndef JSOBJECT_H
#define JSOBJECT_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebFrame>
#include <QWidget>

class QWebView;

// The object that the script of an embedded page calls as "myObject": it
// closes the window that shows the page, or reports a clicked avatar picture.
class JSObject : public QObject
{
    Q_OBJECT
public:
    // For a page that reports avatars (the table windows): no window to
    // close. A widget given here is only the object's parent.
    explicit JSObject(QObject *parent);
    // For a page that may close its window (the registration window): the
    // object's CloseWindow closes that window. The object is the window's
    // child.
    static JSObject *ClosingWindow(QWidget *window);

    // Adds this object to the view's main frame as "myObject" every time a
    // page has finished loading, when that page is one of the web host or one
    // of our local pages.
    void AttachTo(QWebView *view);

    // The names an avatar link may carry: a relative file name made of
    // letters, digits, "_", "-" and "." in parts split by "/", none of them
    // "." or "..".
    static bool IsAcceptableAvatarName(const QString &name);

signals:
    void SignalAvatarClicked(QString name);

public slots:
    void CloseWindow();
    void AddAvatar(QString name);

private:
    QPointer<QWidget> m_window;
    QList<QPointer<QWebFrame>> m_frames;
};

#endif
