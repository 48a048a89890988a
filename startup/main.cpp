#include "FunctionTrace.h"
#include "GameException.h"
#include "ILoginView.h"
#include "KarvemoApplication.h"
#include "LoginWindow.h"
#include "MessageAutoDismiss.h"
#include "UpdaterSelfReplacement.h"
#include "platform/QtTranslation.h"
#include "platform/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDebug>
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

    // Qt's own texts first, so that the program's translation, installed
    // after it, has the last word.
    QTranslator qtTranslator;
    qDebug().noquote() << "Qt translation:" << QtTranslation::Install(qtTranslator, QCoreApplication::applicationDirPath());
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
        KarvemoApplication::ReportError(e);
        exitCode = 0;
    }
    return exitCode;
}
