/*
 * Plays the operator towards the client with a lobby server, a table server and a web host. Start
 * makes them listen, lets Route install the answers, and then writes the addresses into
 * ConfigStore, so it must succeed before a client window connects. Most answers are built once in
 * Route and copied out per request; increments and table snapshots are built when asked for. The
 * handlers also count requests, and the figures wait on those counts to learn how far the client
 * has come.
 */
#include "BenchOperator.h"

#include "BenchApplication.h"
#include "BenchMeasures.h"
#include "ConfigStore.h"
#include "ServerLines.h"
#include "WebPageUrls.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace
{
// The web host answers as one across the network would, not at once.
const int WEB_LATENCY_MS = 30;

// A stock avatar: the seat's number on a colour of its own.
QByteArray Avatar(int seat)
{
    QImage image(80, 80, QImage::Format_RGB32);
    // Nine different hues: seat 1 gets 40, seat 8 gets 320, and seat 9 wraps from 360 to 0, as a
    // hue must stay below 360.
    image.fill(QColor::fromHsv((seat * 40) % 360, 120, 180));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Sans"), 36, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(seat));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A page of the operator's, a few kilobytes of text and markup.
QByteArray Page(const QString &title)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title>"
                                  "<style>body{font:12px sans-serif;color:#ddd;background:#123}"
                                  "td{padding:2px 6px}</style></head><body><h3>%1</h3><table>")
                       .arg(title);
    // The last column falls by 3117 a row, from 96883 in row 1 to 37660 in row 20.
    for (int i = 1; i <= 20; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(i)
                    .arg(QString::fromUtf8("玩家%1").arg(i))
                    .arg(100000 - 3117 * i);
    html += QStringLiteral("</table></body></html>");
    return html.toUtf8();
}
}

BenchOperator::BenchOperator(int texasTables, int omahaTables) : m_texasTables(texasTables), m_omahaTables(omahaTables)
{
    // The servers are members, not QObject children of this object, so the walk up the parents
    // would not find it from them; each is marked by itself. The application object must exist by
    // now.
    BenchApplication::Instance()->AddServerSide(this);
    BenchApplication::Instance()->AddServerSide(&m_lobby);
    BenchApplication::Instance()->AddServerSide(&m_tables);
    BenchApplication::Instance()->AddServerSide(&m_web);
}

bool BenchOperator::Start()
{
    // Stops at the first server that cannot listen, before the client's settings are touched.
    if (!m_lobby.listen() || !m_tables.listen() || !m_web.listen())
        return false;
    // Has to follow the listening, because the table lists carry the table server's port.
    Route();
    ConfigStore &config = ConfigStore::Instance();
    config.Set("login-hostname", m_lobby.host());
    config.Set("login-port", QString::number(m_lobby.port()));
    config.Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
    return true;
}

void BenchOperator::Route()
{
    using namespace ServerLines;
    // What the server sends is written once; answering costs only the write.
    m_loginLine = Line(1, LoginReply());
    // A local copy that the handler captures by value; QByteArray shares the bytes, so this costs
    // no second buffer.
    const QByteArray login = m_loginLine;
    const QByteArray texas = Line(2, TableList(1, TableRows(m_texasTables, 1, m_tables.port())));
    const QByteArray omaha = Line(2, TableList(2, TableRows(m_omahaTables, 2, m_tables.port())));
    const QByteArray figures = Line(43, PlayerFigures());
    m_lobby.onCommandRaw(1, [login](const TestPeer::Command &) { return login; });
    m_lobby.onCommandRaw(2, [this, texas, omaha](const TestPeer::Command &c) {
        ++m_listRequests;
        // Negative means no list was asked for yet, so only the first request sets the time;
        // increments do not.
        if (m_firstListAt < 0)
            m_firstListAt = WallSeconds();
        // A type other than 2, or a missing one, which toInt turns into 0, gets the Texas list.
        return c.body.value("GAME_TYPE").toInt() == 2 ? omaha : texas;
    });
    // The increments change the player counts a little every time.
    m_lobby.onCommandRaw(47, [this](const TestPeer::Command &c) {
        ++m_listRequests;
        const int type = c.body.value("GAME_TYPE").toInt() == 2 ? 2 : 1;
        const int count = type == 2 ? m_omahaTables : m_texasTables;
        // Built anew each time, since the round goes into the rows. Both game types share the one
        // round counter, whose first value here is 1.
        return Line(47, TableList(type, IncrementRows(count, type, ++m_incrementRound)));
    });
    m_lobby.onCommandRaw(43, [figures](const TestPeer::Command &) { return figures; });

    m_tables.onCommandRaw(20, [this](const TestPeer::Command &c) {
        // Counted before the reply is returned, so whoever waits on StatusRequests may go on
        // before the client has handled the answer.
        ++m_statusRequests;
        const int tableId = c.body.value("TABLE_ID").toInt();
        // The game is told from the id alone: ids from FIRST_OMAHA_ID up get four hole cards,
        // those below get two, so Texas ids must stay below that bound.
        const int holeCards = tableId >= FIRST_OMAHA_ID ? 4 : 2;
        return Line(20, MidHandSnapshot(tableId, 0, false, holeCards));
    });

    for (int seat = 1; seat <= 9; ++seat) {
        TestWebServer::Reply reply = TestWebServer::Reply::bytes(Avatar(seat), "image/jpeg");
        // The delay makes a picture arrive in a later event than its request, so the client has to
        // cope with a seat whose avatar is still on its way.
        reply.delayMs = WEB_LATENCY_MS;
        m_web.route(QStringLiteral("/images/thumbnail/%1.jpg").arg(seat), reply);
    }
    const struct
    {
        const char *path;
        const char *title;
    } pages[] = {{"/gamec/loginmsg.do", "Notice"},
                 {"/gamec/html/hall/lastmsgs.html", "Latest news"},
                 {"/gamec/html/media/gamehallright.html", "Hall"},
                 {"/gamec/html/hall/star.html", "Stars"},
                 {"/gamec/html/hall/welcome.html", "Welcome"},
                 {"/gamec/html/media/tableright.html", "Table"},
                 {"/gamec/getinfo.do", "News"}};
    // The pages differ only in path and title; each gets the same twenty-row body and the same
    // delay as the avatars.
    for (const auto &page : pages) {
        TestWebServer::Reply reply = TestWebServer::Reply::html(Page(QString::fromLatin1(page.title)));
        reply.delayMs = WEB_LATENCY_MS;
        m_web.route(QString::fromLatin1(page.path), reply);
    }
}
