#ifndef QTTRANSLATION_H
#define QTTRANSLATION_H

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Qt's own texts (the file chooser, the text boxes' menus, the standard
// buttons) in the players' language, beside the program's own translation.
// Header only, so that both programs can use it without linking each
// other's code.
namespace QtTranslation
{
inline QString FileName() { return QStringLiteral("qtbase_zh_CN"); }

// Loads Qt's translation from Qt's translations folder, or else from the
// program's folder, where a release may bring it along, and installs it.
// Returns the file installed, or an empty text when there is none: Qt's
// texts then stay in English.
inline QString Install(QTranslator &translator, const QString &programFolder)
{
    const QStringList folders{QLibraryInfo::location(QLibraryInfo::TranslationsPath), programFolder};
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && translator.load(FileName(), folder)) {
            QCoreApplication::installTranslator(&translator);
            return QDir(folder).filePath(FileName() + QStringLiteral(".qm"));
        }
    }
    return QString();
}
}

#endif
