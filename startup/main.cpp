#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "GameException.h"
#include "ILoginView.h"
#include "KarvemoApplication.h"
#include "LoginWindow.h"
#include "MessageAutoDismiss.h"
#include "UpdaterSelfReplacement.h"
#include "platform/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QTranslator>

namespace
{
// The two refusals come before the translation is installed, so they always
// show their English texts.
void ShowStartMessage(const QString &text)
{
    qDebug().noquote() << "Start refused:" << text;
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("main", "Error"), text, QMessageBox::Ok);
    MessageAutoDismiss::Arm(&box);
    box.exec();
}

// Shows the error and waits until the user has closed it.
void ReportError(const GameException &e)
{
    const QString message = e.GetErrorMessage();
    qDebug().noquote() << "Error reported:" << message;
    CommonInfoDialog dialog;
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.ShowInfo(2, message, false);
    MessageAutoDismiss::Arm(&dialog);
    if (dialog.isVisible())
        loop.exec();
}
}

int main(int argc, char *argv[])
{
    // Qt finds its plug-ins and libraries in its own folders and in the
    // program's folder; the working folder is never searched.
    KarvemoApplication app(argc, argv);
    qDebug().noquote() << "Library paths:" << QCoreApplication::libraryPaths().join(QLatin1Char(';'));

    SingleInstanceLock instanceLock(SingleInstanceLock::ClientLockName());
    if (!instanceLock.TryLock()) {
        ShowStartMessage(QCoreApplication::translate("main", "Already running."));
        return 0;
    }

    if (argc != 2 || QString::fromLatin1(argv[1]) != QLatin1String("from_updater")) {
        ShowStartMessage(QCoreApplication::translate("main", "Please run updater."));
        return 0;
    }

    // The translation lies beside the program; without it the program shows
    // its English texts.
    QTranslator translator;
    translator.load(QStringLiteral("texaspoker_zh"), QCoreApplication::applicationDirPath());
    app.installTranslator(&translator);

    int exitCode = 0;
    boost::shared_ptr<LoginWindow> loginWindow;
    try {
        UpdaterSelfReplacement::Finish(QCoreApplication::applicationDirPath());
        loginWindow = CreateLoginWindow();
        static_cast<ILoginView *>(loginWindow.get())->ShowWindow(true);
        exitCode = app.exec();
        if (app.HasPendingException())
            throw app.TakePendingException();
        loginWindow.reset();
    } catch (const GameException &e) {
        loginWindow.reset();
        ReportError(e);
        exitCode = 0;
    }
    return exitCode;
}
