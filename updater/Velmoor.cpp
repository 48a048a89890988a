/*
 * Drives an update run from the main window: digest the local files on a thread, let the presenter
 * compare them with the version list, download what differs one file at a time, then start the
 * client. Each stage is started by the signal that ends the one before, so the window stays
 * responsive. The list of pending files is the state of the download stage, and an ended flag
 * makes signals that arrive after Exit do nothing.
 */
#include "Velmoor.h"

#include "CommonInfoDialog.h"
#include "FileDownloader.h"
#include "Md5Thread.h"
#include "ProgramNames.h"
#include "VelmoorPresenter.h"
#include "VelmoorResources.h"
#include "ui_Updator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QProcess>
#include <cstdio>
#include <limits>

namespace
{
// Runs without a user (see CommonInfoDialog) also echo the status line and
// the progress bar.
void Echo(const char *what, const QString &text)
{
    // An empty variable counts as unset, the same test the dialog uses before answering itself.
    if (qEnvironmentVariableIsEmpty(CommonInfoDialog::AutoAnswerVariable().constData()))
        return;
    std::fprintf(stderr, "Velmoor %s: %s\n", what, text.toUtf8().constData());
    std::fflush(stderr);
}

// The bar counts in int; a file of more than 2 GiB is counted in steps of
// as many bytes as it takes to stay within that range.
const qint64 UnknownSizeRange = 65536;
}

Velmoor::Velmoor(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_total(0)
    , m_ui(new Ui::Updator)
    , m_dragging(false)
    , m_ended(false)
{
    VelmoorResources::Init();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_ui->progressBar->hide();
    // Must exist before SetSettings below, which hands it the address and timeout.
    m_presenter.reset(new VelmoorPresenter(this));
    connect(m_presenter.get(), &VelmoorPresenter::SignalVersion, this, &Velmoor::OnSignalVersion);
    SetSettings(UpdateSettings::Load(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()));
}

Velmoor::~Velmoor() = default;

void Velmoor::SetSettings(const UpdateSettings &settings)
{
    m_settings = settings;
    m_presenter->SetVersionListUrl(settings.VersionListUrl());
    m_presenter->SetTransferTimeout(settings.TransferTimeout());
}

void Velmoor::Start()
{
    show();
    SetMessage(tr("generating update files"));
    Md5Thread *thread = new Md5Thread(m_settings.ProgramFolder());
    // Connected before the start so the end cannot be missed. The signal comes from the worker
    // thread and is queued to this window's thread, where ProcessMd5 may touch widgets.
    connect(thread, &QThread::finished, this, &Velmoor::ProcessMd5);
    thread->start(QThread::InheritPriority);
}

void Velmoor::ProcessMd5()
{
    if (m_ended)
        return;
    m_localTable = LocalMd5Table();
    // Unreadable files still have entries, so an empty table means that the walk found no file at
    // all.
    if (m_localTable.isEmpty()) {
        ShowMessage(tr("Fatal error! Cannot generate version string."));
        Exit(-1);
        return;
    }
    m_presenter->CheckVersion(m_localTable);
}

void Velmoor::SetMessage(const QString &text)
{
    m_ui->label_message->setText(text);
    Echo("status", text);
}

void Velmoor::ShowMessage(const QString &text)
{
    CommonInfoDialog *dialog = new CommonInfoDialog(this);
    // Blocks until the dialog closes, but its event loop keeps delivering other signals to this
    // window meanwhile.
    dialog->ShowInfo(CommonInfoDialog::Error, text, false);
}

void Velmoor::Exit(int status)
{
    // Set before the handler runs, so that signals it lets through are already ignored. An
    // installed handler takes the place of ending the application.
    m_ended = true;
    if (m_exitHandler)
        m_exitHandler(status);
    else
        QCoreApplication::exit(status);
}

void Velmoor::OnSignalVersion(QList<QString> updateFiles)
{
    if (m_ended)
        return;
    m_updateList = updateFiles;
    if (m_updateList.isEmpty()) {
        StartClient();
        return;
    }
    // Kept as the fixed total for the status line while the list itself shrinks.
    m_total = m_updateList.size();
    SetProgressText(m_total, m_total);
    m_ui->progressBar->show();

    FileDownloader *downloader = FileDownloader::Instance();
    downloader->SetBaseFolder(m_settings.ProgramFolder());
    downloader->SetUpdateBaseUrl(m_settings.UpdateBaseUrl());
    downloader->SetTransferTimeout(m_settings.TransferTimeout());
    // The downloader is shared by the whole process. Unique connections keep a second version
    // signal from attaching the slots twice, which would handle each finished file twice.
    connect(downloader, &FileDownloader::DownloadProgress, this, &Velmoor::UpdateDataReadProgress,
            Qt::UniqueConnection);
    connect(downloader, &FileDownloader::DownloadCompleted, this, &Velmoor::HttpFinished, Qt::UniqueConnection);
    connect(downloader, &FileDownloader::ConnectError, this, &Velmoor::HttpError, Qt::UniqueConnection);
    connect(downloader, &FileDownloader::WriteFileError, this, &Velmoor::HttpError, Qt::UniqueConnection);
    DownloadNext();
}

void Velmoor::DownloadNext()
{
    if (m_updateList.isEmpty()) {
        StartClient();
        return;
    }
    SetProgressText(m_updateList.size(), m_total);
    const QString next = m_updateList.first();
    // The name stays at the head of the list until HttpFinished removes it. A name the downloader
    // refuses reports its error inside this call, so HttpError may have ended the run by the time
    // it returns.
    FileDownloader::Instance()->Download(next, m_presenter->RemoteMd5(next));
}

void Velmoor::SetProgressText(qint64 remaining, qint64 total)
{
    // Counts finished files: 3 remaining of 5 shows "2 / 5".
    SetMessage(tr("files need downloaded: %1 / %2").arg(total - remaining).arg(total));
}

void Velmoor::HttpReadyRead(QString)
{
}

void Velmoor::UpdateDataReadProgress(QString, qint64 bytesRead, qint64 totalBytes)
{
    const qint64 maximum = totalBytes < 0 ? UnknownSizeRange : totalBytes;
    // The smallest whole step that fits the total into an int. A total of 2147483647 gives step 1;
    // 4 GiB (4294967296) gives 4294967295 / 2147483647 + 1 = 3 and a bar maximum of 1431655765.
    const qint64 step = qMax(qint64(0), maximum - 1) / std::numeric_limits<int>::max() + 1;
    // With an unknown size, reported as a negative total, the bar fills at 65536 bytes and stays
    // full.
    const qint64 value = qBound(qint64(0), bytesRead, maximum);
    m_ui->progressBar->setMaximum(int(maximum / step));
    m_ui->progressBar->setValue(int(value / step));
    Echo("progress", QStringLiteral("%1 / %2").arg(m_ui->progressBar->value()).arg(m_ui->progressBar->maximum()));
}

void Velmoor::HttpFinished(QString url)
{
    if (m_ended)
        return;
    // The signal carries the name given to Download, not a full address, so it matches the list
    // entry.
    m_updateList.removeOne(url);
    if (m_updateList.isEmpty())
        StartClient();
    else
        DownloadNext();
}

void Velmoor::HttpError(QString)
{
    if (m_ended)
        return;
    // One failed file ends the run, since the downloader has already used up its own repeats for
    // failed requests. Files completed earlier stay in place, and the client is not started.
    ShowMessage(tr("download failed, please try again"));
    Exit(FailureStatus);
}

void Velmoor::StartClient()
{
    // By its full path from the program folder, never looked up on PATH or
    // in the working folder.
    const QString folder = m_settings.ProgramFolder();
    const QString client = QDir(folder).absoluteFilePath(ProgramNames::Client());
    // Detached, so the client outlives this process. The program folder also becomes its working
    // folder.
    if (!QProcess::startDetached(client, {QStringLiteral("from_updater")}, folder)) {
        ShowMessage(tr("Cannot start the game client. Please reinstall it."));
        Exit(FailureStatus);
        return;
    }
    close();
    Exit(0);
}

void Velmoor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragAnchor = event->globalPos();
    }
    QMainWindow::mousePressEvent(event);
}

void Velmoor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}

void Velmoor::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only while a left press that began on this window is held; the anchor advances with
    // each event so that steps are not added twice.
    if ((event->buttons() & Qt::LeftButton) && m_dragging) {
        move(pos() + (event->globalPos() - m_dragAnchor));
        m_dragAnchor = event->globalPos();
    }
    QMainWindow::mouseMoveEvent(event);
}
