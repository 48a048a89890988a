/*
 * Fills a process-wide digest table on a worker thread; callers must wait for finished() before
 * reading it, since no lock guards it.
 */
#include "Md5Thread.h"

#include "Md5Generator.h"

QHash<QString, QString> &LocalMd5Table()
{
    static QHash<QString, QString> table;
    return table;
}

Md5Thread::Md5Thread(const QString &folder)
    : m_folder(folder)
{
}

void Md5Thread::run()
{
    const Md5Generator &generator = Md5Generator::Instance();
    LocalMd5Table() = m_folder.isEmpty() ? generator.ApplicationMd5Table()
                                         : generator.FolderMd5Table(m_folder);
}
