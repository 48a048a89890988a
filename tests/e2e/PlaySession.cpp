#include "PlaySession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace
{
void Pause(int ms)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    QThread::msleep(ms);
}

// QFile::copy refuses to overwrite, so an existing target has to go first. The copy keeps the
// permissions of the source, which leaves a copied program executable.
bool CopyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}
}

PlaySession::PlaySession(const QString &buildPrograms, const QString &standinProgram)
    : m_buildPrograms(buildPrograms)
    , m_standinProgram(standinProgram)
    , m_gamePort(0)
    , m_webPort(0)
{
    // The updater starts the client detached; as the sub-reaper this process
    // inherits it, so that an ended client is collected here at once instead
    // of lingering as a zombie that still seems to hold the single-instance
    // lock.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Being set is enough, whatever the value: the folder with its logs and records then stays
    // after the run.
    if (qEnvironmentVariableIsSet("KARVEMO_E2E_KEEP"))
        m_root.setAutoRemove(false);
}

PlaySession::~PlaySession()
{
    for (qint64 pid : m_clients)
        StopClient(pid);
    if (m_client.state() != QProcess::NotRunning) {
        m_client.kill();
        m_client.waitForFinished(3000);
    }
    if (m_standin.state() != QProcess::NotRunning) {
        m_standin.closeWriteChannel();
        if (!m_standin.waitForFinished(3000)) {
            m_standin.kill();
            m_standin.waitForFinished(3000);
        }
    }
}

QString PlaySession::ProgramFolder() const
{
    return m_root.filePath(QStringLiteral("program"));
}

// Must stay below the folder that Environment gives as XDG_DATA_HOME, and its parent folder must
// be among those made by Start.
QString PlaySession::ConfigPath() const
{
    return m_root.filePath(QStringLiteral("data/Karvemo/Config.txt"));
}

// Starts from the caller's environment, so DISPLAY and PATH carry over, and moves the four XDG
// folders into the temporary one. The user's own settings and data are thus neither read nor
// changed by programs that keep to these variables.
QProcessEnvironment PlaySession::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
    // The programs draw on the X display the test runs on.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Start refusals and the updater's messages answer themselves.
    env.insert(QStringLiteral("KARVEMO_AUTO_DISMISS_MS"), QStringLiteral("3000"));
    env.insert(QStringLiteral("VELMOOR_AUTO_ANSWER"), QStringLiteral("ok"));
    return env;
}

bool PlaySession::Start(QString *reason, const QStringList &standinOptions)
{
    if (!m_root.isValid()) {
        *reason = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir root(m_root.path());
    for (const char *folder : {"program", "data/Karvemo", "config", "cache", "runtime"})
        root.mkpath(QString::fromLatin1(folder));
    // Access for the owner alone, as the XDG rules demand of the runtime folder; mkpath by itself
    // would leave the mode to the umask.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")), owner);
    QFile::setPermissions(m_root.filePath(QStringLiteral("data/Karvemo")), owner);
    // The program folder starts with the updater alone.
    if (!CopyFile(QDir(m_buildPrograms).filePath(QStringLiteral("Velmoor")), QDir(ProgramFolder()).filePath(QStringLiteral("Velmoor")))) {
        *reason = QStringLiteral("cannot copy Velmoor from ") + m_buildPrograms;
        return false;
    }
    // The result is not looked at: without the translation the start goes on.
    CopyFile(QDir(m_buildPrograms).filePath(QStringLiteral("velmoor_zh.qm")),
             QDir(ProgramFolder()).filePath(QStringLiteral("velmoor_zh.qm")));

    const QString ready = m_root.filePath(QStringLiteral("ready"));
    // Order looks for its answers on standard output, so the error output is kept apart and goes
    // to a log file.
    m_standin.setProcessChannelMode(QProcess::SeparateChannels);
    m_standin.setStandardErrorFile(m_root.filePath(QStringLiteral("standin.log")));
    m_standin.start(m_standinProgram, QStringList{QStringLiteral("--orders"), QStringLiteral("--updates"), m_buildPrograms,
                                                  QStringLiteral("--record"), m_root.filePath(QStringLiteral("record.jsonl")),
                                                  QStringLiteral("--ready-file"), ready, QStringLiteral("--check-ledger")}
                                          + standinOptions);
    if (!m_standin.waitForStarted(5000)) {
        *reason = QStringLiteral("cannot start ") + m_standinProgram;
        return false;
    }
    QDeadlineTimer deadline(10000);
    while (!QFileInfo(ready).size() && !deadline.hasExpired() && m_standin.state() == QProcess::Running)
        Pause(20);
    QFile file(ready);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("the stand-in did not start");
        return false;
    }
    // A line "game=4001" gives 4001 from the sixth character on, and "web=8080" gives 8080 from
    // the fifth. Other lines are skipped; a port that is missing or not a number stays 0 and fails
    // the check below.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("game="))
            m_gamePort = quint16(line.mid(5).toUInt());
        else if (line.startsWith("web="))
            m_webPort = quint16(line.mid(4).toUInt());
    }
    if (!m_gamePort || !m_webPort || !WriteSettings()) {
        *reason = QStringLiteral("no ports from the stand-in, or settings not written");
        return false;
    }
    return true;
}

bool PlaySession::WriteSettings()
{
    const QString web = QStringLiteral("http://127.0.0.1:%1").arg(m_webPort);
    QSaveFile ini(QDir(ProgramFolder()).filePath(QStringLiteral("Velmoor.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[General]\nUpdateHost=" + web.toLatin1() + "\n");
    if (!ini.commit())
        return false;
    QSaveFile config(ConfigPath());
    if (!config.open(QIODevice::WriteOnly))
        return false;
    const QString port = QString::number(m_gamePort);
    const QStringList lines = {QStringLiteral("lobby-hostname=127.0.0.1"), "lobby-port=" + port,
                               QStringLiteral("login-hostname=127.0.0.1"), "login-port=" + port,
                               QStringLiteral("SkinIndex=0"), "web-host=" + web};
    for (const QString &line : lines)
        config.write(line.toLatin1() + "\r\n");
    return config.commit();
}

bool PlaySession::Order(const QString &order)
{
    // Drops output left from before, so that the "done:" of an earlier, equal order is not taken
    // for the answer to this one.
    m_standin.readAllStandardOutput();
    m_standin.write(order.toLatin1() + "\n");
    QByteArray answer;
    QDeadlineTimer deadline(5000);
    // The pieces are gathered before the search, since an answer may arrive split over several
    // reads.
    while (!answer.contains("done: " + order.toLatin1()) && !deadline.hasExpired()) {
        m_standin.waitForReadyRead(100);
        answer += m_standin.readAllStandardOutput();
    }
    return answer.contains("done: " + order.toLatin1());
}

// Reads the whole file afresh at each call. Blank lines take no place in the list, so as the file
// grows an index keeps meaning the same record. A line that does not parse, such as one still
// being written, becomes an empty map but holds its place.
QList<QVariantMap> PlaySession::Records() const
{
    QList<QVariantMap> records;
    QFile file(m_root.filePath(QStringLiteral("record.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            records.append(QJsonDocument::fromJson(line).toVariant().toMap());
    }
    return records;
}

// Returns the index of the first match at or after from, or -1. After a match at 4, passing 5
// finds the next one; passing the size of the list taken before an action finds only what follows
// it. Each round scans again from the start index, so a record first seen half written is met
// again when complete. Even a time-out of 0 looks once.
int PlaySession::WaitForRecord(const std::function<bool(const QVariantMap &)> &match, int timeoutMs, int from) const
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QList<QVariantMap> records = Records();
        for (int i = from; i < records.size(); ++i) {
            if (match(records.at(i)))
                return i;
        }
        if (deadline.hasExpired())
            return -1;
        Pause(50);
    }
}

// Returns the updater's exit code, which is 0 to 255, or a negative number that cannot be mistaken
// for one: -1 after a crash, -2 when the time ran out and it was killed, -3 when it did not start.
int PlaySession::RunUpdater(const QString &logName, int timeoutMs)
{
    QProcess updater;
    updater.setProcessEnvironment(Environment());
    updater.setWorkingDirectory(ProgramFolder());
    // A file, not a pipe: the client inherits it and outlives the updater.
    updater.setProcessChannelMode(QProcess::MergedChannels);
    updater.setStandardOutputFile(m_root.filePath(logName), QIODevice::Append);
    updater.setStandardInputFile(QProcess::nullDevice());
    updater.start(QDir(ProgramFolder()).filePath(QStringLiteral("Velmoor")), QStringList());
    if (!updater.waitForStarted(5000))
        return -3;
    if (!updater.waitForFinished(timeoutMs)) {
        updater.kill();
        updater.waitForFinished(3000);
        return -2;
    }
    return updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1;
}

// Starts the client directly, without the updater. Start puts no client into the program folder,
// so one must have got there before. A single QProcess serves all calls: the client of an earlier
// call has to end before the next one.
bool PlaySession::StartClient(const QString &logName)
{
    m_client.setProcessEnvironment(Environment());
    m_client.setWorkingDirectory(ProgramFolder());
    m_client.setProcessChannelMode(QProcess::MergedChannels);
    m_client.setStandardOutputFile(m_root.filePath(logName), QIODevice::Append);
    m_client.setStandardInputFile(QProcess::nullDevice());
    m_client.start(QDir(ProgramFolder()).filePath(QStringLiteral("karvemo")), {QStringLiteral("from_updater")});
    return m_client.waitForStarted(5000);
}

// Finds the client by the file it runs, since one started detached by the updater gives no process
// id here. Returns 0 when none appears in time, and at once when the program folder holds no
// client yet.
qint64 PlaySession::ClientProcess(int timeoutMs) const
{
    // The links under /proc name the resolved path, so the path compared with them must have its
    // symbolic links resolved too.
    const QString client = QFileInfo(QDir(ProgramFolder()).filePath(QStringLiteral("karvemo"))).canonicalFilePath();
    if (client.isEmpty())
        return 0;
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // The entries are sorted as text: with clients 900 and 1200 both running, 1200 is found
        // first.
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || !IsRunning(pid))
                continue;
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == client) {
                // Noting the id changes the object although the method is const. The id stays in
                // m_clients until StopClient removes it.
                auto *self = const_cast<PlaySession *>(this);
                if (!self->m_clients.contains(pid))
                    self->m_clients.append(pid);
                return pid;
            }
        }
        if (deadline.hasExpired())
            return 0;
        Pause(50);
    }
}

bool PlaySession::IsRunning(qint64 pid) const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The state letter follows the program name, which stands in brackets and may itself contain
    // brackets or spaces; hence the search for the last one. In "812 (a) b) S 1" the last bracket
    // is at index 9 and the state S at 11.
    const int end = text.lastIndexOf(')');
    // A zombie has ended; only its parent has not collected it yet.
    return end > 0 && text.size() > end + 2 && text.at(end + 2) != 'Z' && text.at(end + 2) != 'X';
}

// Asks with SIGTERM, forces with SIGKILL after three seconds, then collects the ended process. An
// id that has already ended goes straight to the collecting.
void PlaySession::StopClient(qint64 pid)
{
    if (IsRunning(pid)) {
        ::kill(pid_t(pid), SIGTERM);
        QDeadlineTimer deadline(3000);
        while (IsRunning(pid) && !deadline.hasExpired())
            Pause(20);
        if (IsRunning(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
    // A client from StartClient has to be collected by its QProcess, which would otherwise lose
    // its exit status to waitpid.
    if (m_client.processId() == pid) {
        m_client.waitForFinished(3000);
    } else {
        // waitpid gives 0 only while the child still runs. An error, as for a process that is no
        // child of this one, also ends the loop.
        QDeadlineTimer reaped(3000);
        while (!reaped.hasExpired() && ::waitpid(pid_t(pid), nullptr, WNOHANG) == 0)
            Pause(20);
    }
    QDeadlineTimer gone(3000);
    while (IsRunning(pid) && !gone.hasExpired())
        Pause(20);
    m_clients.removeAll(pid);
}

QString PlaySession::Log(const QString &logName) const
{
    QFile file(m_root.filePath(logName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns the standard output alone. A program that is missing or too slow gives an empty string,
// and the exit code is not examined, so callers judge by the text they get.
QString PlaySession::Run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lists the visible windows of the process, with ids in decimal and places in screen coordinates.
// A window that closes between the search and the geometry query stays in the list with a size of
// 0 by 0, which matches no real window size.
QList<PlaySession::Window> PlaySession::Windows(qint64 pid) const
{
    QList<Window> windows;
    const QStringList ids = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        Window window;
        window.id = id.trimmed();
        int x = 0, y = 0, width = 0, height = 0;
        const QStringList lines = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                  QStringLiteral("--shell"), window.id})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QString value = line.section(QLatin1Char('='), 1);
            if (line.startsWith(QLatin1String("X=")))
                x = value.toInt();
            else if (line.startsWith(QLatin1String("Y=")))
                y = value.toInt();
            else if (line.startsWith(QLatin1String("WIDTH=")))
                width = value.toInt();
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                height = value.toInt();
        }
        window.geometry = QRect(x, y, width, height);
        windows.append(window);
    }
    return windows;
}

// The size must match exactly: for 501 by 326, a window of 501 by 327 is passed over. The id in
// other is skipped, which finds a second window of the same size. Looks at least once, stops early
// when the client has ended, and returns a default Window if nothing was found.
PlaySession::Window PlaySession::WaitForWindow(qint64 pid, const QSize &size, int timeoutMs, const QString &other) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        for (const Window &window : Windows(pid)) {
            if (window.geometry.size() == size && window.id != other)
                return window;
        }
        Pause(100);
    } while (!deadline.hasExpired() && IsRunning(pid));
    return Window();
}

// A client that has ended has no windows, so its window counts as gone.
bool PlaySession::WaitForWindowGone(qint64 pid, const QString &id, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool present = false;
        for (const Window &window : Windows(pid))
            present = present || window.id == id;
        if (!present)
            return true;
        if (deadline.hasExpired())
            return false;
        Pause(100);
    }
}

// Moves the real pointer to the window's centre and asks which window lies under it. That must be
// the window itself, one of mayCover, or a window that contains one of these. A window partly off
// the screen gives false.
bool PlaySession::IsOnTop(const Window &window, const QStringList &mayCover) const
{
    const QStringList display = Run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    if (display.size() != 2)
        return false;
    const QRect screen(0, 0, display.at(0).toInt(), display.at(1).trimmed().toInt());
    if (!screen.contains(window.geometry))
        return false;
    const QPoint middle = window.geometry.center();
    Run(QStringLiteral("xdotool"), PointerTo(QString(), middle));
    QString found;
    for (const QString &line : Run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")})
                                   .split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WINDOW=")))
            found = line.mid(7).trimmed();
    }
    if (found.isEmpty())
        return false;
    const QStringList allowed = QStringList(window.id) + mayCover;
    if (allowed.contains(found))
        return true;
    // With a window manager the window found may be the frame around the client's window, so the
    // allowed ids are also looked for in its tree.
    const QString tree = Run(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), found});
    for (const QString &id : allowed) {
        // xdotool gives ids in decimal, xwininfo in hexadecimal: 4194311 becomes 0x400007. The
        // white space required on both sides keeps it from matching inside a longer id such as
        // 0x4000071.
        const QString hex = QStringLiteral("0x") + QString::number(id.toULongLong(), 16);
        if (tree.contains(QRegularExpression(QStringLiteral("\\s") + hex + QStringLiteral("\\s"))))
            return true;
    }
    return false;
}

// Gives the start of an xdotool command line, to which the callers add clicks or button presses,
// so that one run does the whole gesture. With an empty windowId the place is in screen
// coordinates, otherwise relative to that window.
QStringList PlaySession::PointerTo(const QString &windowId, const QPoint &place)
{
    // xdotool's --sync waits until the pointer has moved, in vain (up to
    // Run's time-out) when it is at the place already: a step aside first.
    QStringList arguments{QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("1"),
                          QStringLiteral("mousemove"), QStringLiteral("--sync")};
    if (!windowId.isEmpty())
        arguments << QStringLiteral("--window") << windowId;
    return arguments << QString::number(place.x()) << QString::number(place.y());
}

void PlaySession::Click(const Window &window, int x, int y) const
{
    Run(QStringLiteral("xdotool"), PointerTo(window.id, QPoint(x, y)) << QStringLiteral("click") << QStringLiteral("1"));
}

void PlaySession::DoubleClick(const Window &window, int x, int y) const
{
    // The clicks come 80 milliseconds apart, well within Qt's default double-click time of 400.
    Run(QStringLiteral("xdotool"), PointerTo(window.id, QPoint(x, y))
                                       << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                                       << QStringLiteral("--delay") << QStringLiteral("80") << QStringLiteral("1"));
}

void PlaySession::Drag(const Window &window, const QPoint &from, const QPoint &offset) const
{
    // The target is worked out in screen coordinates beforehand, because the window may move along
    // with the pointer. A window at (100, 50), grabbed at (200, 10) and dragged by (30, 40), gives
    // (330, 100). The offset must not be zero, or --sync waits for a movement that never comes.
    const QPoint to = window.geometry.topLeft() + from + offset;
    Run(QStringLiteral("xdotool"), PointerTo(window.id, from)
                                       << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("mousemove")
                                       << QStringLiteral("--sync") << QString::number(to.x()) << QString::number(to.y())
                                       << QStringLiteral("mouseup") << QStringLiteral("1"));
}

bool PlaySession::HasWindowManager() const
{
    // A window manager that follows the EWMH standard sets this property on the root window; xprop
    // prints "window id" only when it is there.
    return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

// The id is in decimal like Window::id, so the two can be compared. Empty when xdotool finds no
// active window, as without a window manager.
QString PlaySession::ActiveWindow() const
{
    return Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
}

bool PlaySession::DemandsAttention(const Window &window) const
{
    return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION"));
}

// The keys go to whatever has the focus, so the field has to be clicked first.
void PlaySession::Type(const QString &text) const
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Modifiers still held down are lifted for the key press, so that they do not turn it into another
// shortcut.
void PlaySession::Key(const QString &key) const
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

// Does not go through Run, whose conversion to text would spoil the bytes of the picture. Empty on
// failure.
QByteArray PlaySession::Capture() const
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(15000)) {
        import.kill();
        import.waitForFinished(1000);
        return QByteArray();
    }
    return import.readAllStandardOutput();
}

QByteArray PlaySession::SettledScreen(int timeoutMs) const
{
    // Two captures in a row that are the same: nothing moves any more (a
    // turning spinner never settles; then the last capture is taken).
    QByteArray last = Capture();
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        Pause(100);
        const QByteArray next = Capture();
        // Two failed captures are equal as well, but empty, and must not pass for a still screen.
        if (!next.isEmpty() && next == last)
            return next;
        last = next;
    }
    return last;
}

// Returns the path of the picture, or an empty string. A folder named by the environment variable
// lies outside the temporary one, so its pictures can outlast the run.
QString PlaySession::Screenshot(const QString &name, int settleMs) const
{
    const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR", m_root.filePath(QStringLiteral("screenshots")));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QSaveFile file(path);
    const QByteArray png = SettledScreen(settleMs);
    // Only commit puts the file in place, so a failure at any step before it leaves an earlier
    // picture of the same name as it was.
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return QString();
    return path;
}
