// Stands in for the client in the updater's tests: writes its working folder
// and its arguments to "client_args.txt" beside itself, then ends.
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray text = "cwd=" + QDir::currentPath().toUtf8() + "\n";
    for (int i = 1; i < argc; ++i)
        text += "arg=" + QByteArray(argv[i]) + "\n";
    QSaveFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/client_args.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(text);
    return file.commit() ? 0 : 1;
}
