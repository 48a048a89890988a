#ifndef MD5THREAD_H
#define MD5THREAD_H

#include <QHash>
#include <QString>
#include <QThread>

// The fingerprints of the program folder, written once by Md5Thread::run
// and read on the GUI thread only after the thread's finished() arrived.
QHash<QString, QString> &LocalMd5Table();

// Computes LocalMd5Table off the GUI thread.
class Md5Thread : public QThread
{
    Q_OBJECT
public:
    // An empty folder means the folder of the running program.
    explicit Md5Thread(const QString &folder = QString());

protected:
    void run() override;

private:
    QString m_folder;
};

#endif
