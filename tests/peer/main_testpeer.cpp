// The fake game server, by hand: testpeer_server [port]
// Prints every command a client sends; reads orders from standard input:
//   send <id> <status> <JSON body>      a plain line to every client
//   zsend <id> <status> <JSON body>     the same, compressed
//   reply <id> <status> <JSON body>     answer every later command <id> so
//   raw <text>                          the text and "\n", unchanged
//   close | refuse on | refuse off | quit
#include "TestPeer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    TestPeer peer;
    const quint16 port = argc > 1 ? quint16(QString(argv[1]).toUInt()) : 0;
    if (!peer.listen(port)) {
        std::fprintf(stderr, "cannot listen on port %u\n", port);
        return 1;
    }
    QTextStream out(stdout);
    out << "listening on " << peer.host() << ":" << peer.port() << Qt::endl;

    QObject::connect(&peer, &TestPeer::clientConnected, [&out]() { out << "client connected" << Qt::endl; });
    QObject::connect(&peer, &TestPeer::commandReceived, [&out, &peer](int id, const QVariantMap &) {
        out << "<- " << id << " " << QString::fromUtf8(peer.received().last().json) << Qt::endl;
    });

    QSocketNotifier input(0, QSocketNotifier::Read);
    QTextStream in(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        const QString line = in.readLine();
        if (line.isNull() || line == "quit") {
            application.quit();
            return;
        }
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString order = words.at(0);
        if (order == "close") {
            peer.closeAll();
        } else if (order == "refuse" && words.size() == 2) {
            peer.refuse(words.at(1) == "on");
        } else if (order == "raw") {
            peer.sendRaw(line.mid(4).toUtf8() + "\n");
        } else if ((order == "send" || order == "zsend" || order == "reply") && words.size() >= 3) {
            const QString json = line.section(' ', 3);
            const QVariantMap body = QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
            const int id = words.at(1).toInt();
            const int status = words.at(2).toInt();
            if (order == "reply")
                peer.reply(id, status, body);
            else
                peer.send(id, body, status, order == "send" ? TestPeer::Form::Plain : TestPeer::Form::Compressed);
        } else {
            out << "unknown order: " << line << Qt::endl;
        }
    });
    return application.exec();
}
