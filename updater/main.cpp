/*
 * Starts the updater: the translators are set up before the window exists, so that text it looks
 * up while being built is already translated, and the event loop's result becomes the exit status.
 */
#include "Velmoor.h"

#include "QtTranslation.h"

#include <QApplication>
#include <QDebug>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    qDebug().noquote() << "Qt translation:" << QtTranslation::Install(qtTranslator, QCoreApplication::applicationDirPath());
    QTranslator translator;
    // Beside the program, which is also the folder it updates.
    translator.load(QStringLiteral("velmoor_zh"), QCoreApplication::applicationDirPath());
    app.installTranslator(&translator);

    Velmoor window;
    window.Start();
    return app.exec();
}
