#ifndef PLAYSESSION_H
#define PLAYSESSION_H

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>

// One unattended play of the programs on the local stand-in of the operator,
// in a temporary folder: the program folder the updater fills, the settings
// folder, caches and the runtime folder. It starts the stand-in, the updater
// and the client, finds the client's windows on the X display and works them
// with xdotool, and takes screenshots. Every process it starts is ended by
// its id when the session goes.
class PlaySession
{
public:
    struct Window
    {
        QString id;
        QRect geometry;
    };

    PlaySession(const QString &buildPrograms, const QString &standinProgram);
    ~PlaySession();

    // Makes the folders and starts the stand-in, with further options of
    // its own ("--think-ms", "0"); false with a reason.
    bool Start(QString *reason, const QStringList &standinOptions = QStringList());

    QString ProgramFolder() const;
    QString ConfigPath() const;
    QString Root() const { return m_root.path(); }
    quint16 GamePort() const { return m_gamePort; }
    quint16 WebPort() const { return m_webPort; }

    // An order to the stand-in ("game off", "web on", ...), answered by it.
    bool Order(const QString &order);
    // Everything the stand-in recorded so far, in order.
    QList<QVariantMap> Records() const;
    // Waits until a record matches; returns its index or -1.
    int WaitForRecord(const std::function<bool(const QVariantMap &)> &match, int timeoutMs, int from = 0) const;

    // Runs the updater in the program folder until it ends; its exit status,
    // or -2 when it did not end in time. Its log (and that of the client it
    // starts, which inherits it) goes to logName in the root folder.
    int RunUpdater(const QString &logName, int timeoutMs);
    // Starts the client as the updater does, owned by the session.
    bool StartClient(const QString &logName);
    // The id of the running client started from the program folder (by the
    // updater or by StartClient), or 0.
    qint64 ClientProcess(int timeoutMs) const;
    bool IsRunning(qint64 pid) const;
    // Ends a client by its id: asked first, then killed.
    void StopClient(qint64 pid);
    QString Log(const QString &logName) const;

    // Visible top-level windows of a process.
    QList<Window> Windows(qint64 pid) const;
    // Waits for a visible window of the process with this size (other than
    // the one named).
    Window WaitForWindow(qint64 pid, const QSize &size, int timeoutMs, const QString &other = QString()) const;
    bool WaitForWindowGone(qint64 pid, const QString &id, int timeoutMs) const;
    // Whether the window lies wholly on the screen and nothing covers it
    // but the windows named: the window the pointer finds in its middle is
    // the window itself or one of those (with a window manager, the frame
    // around it).
    bool IsOnTop(const Window &window, const QStringList &mayCover = QStringList()) const;
    void Click(const Window &window, int x, int y) const;
    void DoubleClick(const Window &window, int x, int y) const;
    // Presses the left button at from inside the window, moves the pointer
    // by offset and lets go: a frameless window dragged by its top strip.
    void Drag(const Window &window, const QPoint &from, const QPoint &offset) const;
    // Whether a window manager runs on the display.
    bool HasWindowManager() const;
    // The window the window manager made active; empty without one.
    QString ActiveWindow() const;
    // Whether the window asks the window manager for the player's attention
    // (its task-bar entry flashes).
    bool DemandsAttention(const Window &window) const;
    void Type(const QString &text) const;
    void Key(const QString &key) const;
    // Saves the whole screen as <KARVEMO_SCREENSHOT_DIR>/<name>.png once it
    // has stopped changing (or settleMs have passed).
    QString Screenshot(const QString &name, int settleMs = 3000) const;
    // The screen as it is once it has stopped changing, as PNG.
    QByteArray SettledScreen(int timeoutMs) const;

    QProcessEnvironment Environment() const;

private:
    // xdotool's arguments that put the pointer at the place, inside the
    // window named (on the screen without one), once it is there.
    static QStringList PointerTo(const QString &windowId, const QPoint &place);
    bool WriteSettings();
    QByteArray Capture() const;
    QString Run(const QString &program, const QStringList &arguments, int timeoutMs = 5000) const;

    QString m_buildPrograms;
    QString m_standinProgram;
    QTemporaryDir m_root;
    QProcess m_standin;
    QProcess m_client;
    QList<qint64> m_clients;
    quint16 m_gamePort;
    quint16 m_webPort;
};

#endif
