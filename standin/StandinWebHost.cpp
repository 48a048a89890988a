/*
 * Serves a local poker client over HTTP by registering routes on one TestWebServer, some with a
 * reply built once and some with a handler that runs at each request. The constructor hooks up the
 * record, publishes an empty update list and adds the page routes; Listen then opens the port, and
 * ServeUpdates may be called again to swap the update folder. The mail and avatar handlers find
 * the player by passing the enciphered cid through AccountOf, then read or change the shared
 * StandinWorld. Page escapes the title alone, so handlers escape letter and form text before it
 * goes into a body.
 */
#include "StandinWebHost.h"

#include "PeerCipher.h"
#include "StandinRecord.h"
#include "StandinWorld.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QUrlQuery>

namespace
{
// Only the title is escaped; body and extraStyle go in as markup, so a caller must escape foreign
// text first.
QByteArray Page(const QString &title, const QString &body, const QString &extraStyle = QString())
{
    // All three texts are filled in by one arg call. With chained calls a "%2" inside an earlier
    // text, such as a letter or an encoded link, would be taken for a place to fill.
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
        "body{margin:0;padding:6px;font-family:'WenQuanYi Micro Hei',sans-serif;font-size:12px;"
        "color:#f3e6b3;background:#123524;}a{color:#ffd36b;}h1{font-size:16px;margin:4px 0;}"
        "li{margin:3px 0;}%3</style></head><body>%2</body></html>")
                             .arg(title.toHtmlEscaped(), body, extraStyle);
    return html.toUtf8();
}

// Draws a head and shoulders in one of eight colours. The number must not be negative, because it
// indexes the colours through % 8: 3 gives the fourth colour, and 8 comes round to the first
// again.
QByteArray Avatar(int number)
{
    static const QColor colours[] = {QColor("#c0392b"), QColor("#2980b9"), QColor("#27ae60"), QColor("#8e44ad"),
                                     QColor("#d35400"), QColor("#16a085"), QColor("#7f8c8d"), QColor("#b7950b")};
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(QColor("#1d4a33"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours[number % 8]);
    painter.drawEllipse(QRect(22, 10, 36, 36));
    // The shoulders reach from y 48 to 88 on a picture 80 high, so the lower rounded corners are
    // cut off and the figure runs out of the bottom edge.
    painter.drawRoundedRect(QRect(10, 48, 60, 40), 18, 18);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An upload is a 79 x 79 picture of a few kilobytes; nothing near these
// bounds is an avatar.
const int kMaxUploadBytes = 256 * 1024;
const int kMaxAvatarSide = 512;

// One field of an upload form. What its headers don't give stays empty; the value is the raw bytes
// between the blank line and the next delimiter.
struct FormPart
{
    QByteArray name;
    // Empty for an ordinary field; AvatarUpload compares it with the player's id.
    QByteArray fileName;
    // Kept in lower case by FormParts, so it can be compared directly with a lower-case type.
    QByteArray type;
    QByteArray value;
};

// The quoted parameter of a header line ("name" in ...; name="x"; ...).
QByteArray Parameter(const QByteArray &line, const QByteArray &name)
{
    // The whole word before the equals sign is captured, so a search for name doesn't stop at
    // filename. In form-data; name="thumbnail"; filename="7.jpg" the matches are name with
    // thumbnail and filename with 7.jpg.
    static const QRegularExpression quoted(QStringLiteral("(?:^|[;\\s])([A-Za-z]+)=\"([^\"]*)\""));
    // Latin-1 turns one byte into one character and back again, so a value with bytes outside
    // ASCII comes out as it was sent.
    QRegularExpressionMatchIterator it = quoted.globalMatch(QString::fromLatin1(line));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).toLatin1().compare(name, Qt::CaseInsensitive) == 0)
            return match.captured(2).toLatin1();
    }
    return QByteArray();
}

// The fields of a multipart/form-data body; empty when it is none.
QList<FormPart> FormParts(const QByteArray &contentType, const QByteArray &body)
{
    QList<FormPart> parts;
    // The boundary is cut from the header as sent, since its case matters when the body is
    // searched; only the media type is compared in lower case.
    const int at = contentType.indexOf("boundary=");
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data") || at < 0)
        return parts;
    // Nine is the length of "boundary=". From boundary="abc"; x=y this leaves "abc" with its
    // quotes, which are then removed to give abc.
    QByteArray boundary = contentType.mid(at + 9);
    boundary.truncate(boundary.indexOf(';') < 0 ? boundary.size() : boundary.indexOf(';'));
    boundary = boundary.trimmed();
    if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    // MIME allows a boundary of at most 70 characters. An empty one would make a bare "--" the
    // delimiter, which could match inside a field.
    if (boundary.isEmpty() || boundary.size() > 70)
        return parts;
    const QByteArray delimiter = "--" + boundary;
    // The first delimiter stands at the start of the body or after a line break, and text before
    // it is skipped. With five bytes in front the search gives 5, and stepping over CR LF makes it
    // 7.
    int position = body.startsWith(delimiter) ? 0 : body.indexOf("\r\n" + delimiter);
    if (position > 0)
        position += 2;
    while (position >= 0) {
        int start = position + delimiter.size();
        if (body.mid(start, 2) != "\r\n")
            break;   // "--" after the last field, or not a form
        start += 2;
        // The line break before a delimiter belongs to the delimiter, so end is where the value
        // stops.
        const int end = body.indexOf("\r\n" + delimiter, start);
        const int headerEnd = body.indexOf("\r\n\r\n", start);
        // A field without a closing delimiter or a blank line after its headers voids the form:
        // the fields already read are dropped too, so a cut-off upload is never half accepted. A
        // blank line beyond end belongs to a later field.
        if (end < 0 || headerEnd < 0 || headerEnd > end)
            return QList<FormPart>();
        FormPart part;
        // Splitting at the line feed leaves a carriage return on the line, which trimmed takes
        // off.
        for (const QByteArray &line : body.mid(start, headerEnd - start).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-disposition:")) {
                part.name = Parameter(header, "name");
                part.fileName = Parameter(header, "filename");
            } else if (header.toLower().startsWith("content-type:")) {
                part.type = header.mid(13).trimmed().toLower();
            }
        }
        // Cut by position, so a picture's zero bytes and line breaks survive. With headerEnd 60
        // and end 70 the value is the 6 bytes from 64 on.
        part.value = body.mid(headerEnd + 4, end - headerEnd - 4);
        parts.append(part);
        // Two bytes on from end is the first dash of the next delimiter, where the top of the loop
        // expects position to be.
        position = end + 2;
    }
    return parts;
}

// Gives the first field of exactly that name. A missing field comes back with an empty name, which
// tells it from a field that was sent with an empty value.
FormPart Field(const QList<FormPart> &parts, const QByteArray &name)
{
    for (const FormPart &part : parts) {
        if (part.name == name)
            return part;
    }
    return FormPart();
}

// A JPEG picture of a bounded size, encoded again by us; empty when the
// bytes are anything else.
QByteArray AvatarPicture(const QByteArray &bytes)
{
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    // A buffer has no file name to go by, so the reader finds the format from the bytes: a PNG
    // declared as image/jpeg is turned away below.
    QImageReader reader(&input);
    // The size comes from the picture's header, before decoding, so a small file that declares a
    // huge picture is refused without being unpacked. An unreadable size counts as empty.
    const QSize size = reader.size();
    if (reader.format() != "jpeg" || size.isEmpty() || size.width() > kMaxAvatarSide
        || size.height() > kMaxAvatarSide)
        return QByteArray();
    // A readable header doesn't promise readable picture data; a failed decoding gives a null
    // image.
    const QImage image = reader.read();
    if (image.isNull())
        return QByteArray();
    // What is kept and served later is the encoder's output, not the bytes that were sent.
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    image.save(&output, "JPEG");
    return jpeg;
}

// The value of cid in a query as sent: the enciphered user key.
QByteArray CidOf(const QByteArray &target)
{
    // Works on the raw target because percent-decoding here leaves a plus sign alone, where form
    // rules would make it a space. From ?cid=ab%2B1&id=3 the result is ab+1.
    const int start = target.indexOf("cid=");
    if (start < 0)
        return QByteArray();
    QByteArray value = target.mid(start + 4);
    const int end = value.indexOf('&');
    if (end >= 0)
        value.truncate(end);
    return QByteArray::fromPercentEncoding(value);
}
}

StandinWebHost::StandinWebHost(StandinWorld &world, StandinRecord &record, QObject *parent)
    : QObject(parent)
    , m_world(world)
    , m_record(record)
    , m_port(0)
{
    // Mail addresses carry the user key in cid, so the record gets the target as RedactedTarget
    // returns it, not as it was requested.
    connect(&m_server, &TestWebServer::requestReceived, this, [this](const TestWebServer::Request &request) {
        m_record.Write(QStringLiteral("web"), {{QStringLiteral("method"), QString::fromLatin1(request.method)},
                                               {QStringLiteral("target"), StandinRecord::RedactedTarget(request.target)}});
    });
    // Gives the version list an answer from the start, an empty JSON object, until a folder is
    // named.
    ServeUpdates(QString());
    RoutePages();
}

// On failure m_port keeps its earlier value. On success it is read back from the server, because
// the default argument 0 names no particular port, and BaseUrl and SetRunning depend on the real
// one.
bool StandinWebHost::Listen(quint16 port)
{
    if (!m_server.listen(port))
        return false;
    m_port = m_server.port();
    return true;
}

QString StandinWebHost::BaseUrl() const
{
    // Meaningful after Listen has succeeded; until then the port in it is 0.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Comes back on the port Listen settled on, so addresses already handed out by BaseUrl still fit.
// Listen must have succeeded once before.
void StandinWebHost::SetRunning(bool running)
{
    if (running)
        m_server.listen(m_port);
    else
        m_server.close();
}

void StandinWebHost::ServeUpdates(const QString &folder)
{
    // The keys of m_versions are the only note of which update routes exist, so the routes are
    // withdrawn before it is cleared; otherwise files of the previous folder would still be
    // served.
    for (auto it = m_versions.constBegin(); it != m_versions.constEnd(); ++it)
        m_server.unroute(UpdatePrefix() + it.key());
    m_versions.clear();
    if (!folder.isEmpty()) {
        const QDir root(folder);
        // Goes through subfolders as well but skips symbolic links.
        QDirIterator files(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The relative path is both the key in the list and the end of the address:
            // sounds/deal.wav below the folder is served under UpdatePrefix() as sounds/deal.wav.
            const QString name = root.relativeFilePath(path);
            // Settings of a deployment are never part of the update.
            if (name == QLatin1String("Velmoor.ini") || name == QLatin1String("cipher.conf"))
                continue;
            // A file that can't be opened is left out of the list as well as the routes, so the
            // list doesn't promise it.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QCryptographicHash md5(QCryptographicHash::Md5);
            md5.addData(&file);
            // The digest is taken now, while the route below reads the file at each request. After
            // changing a file, call ServeUpdates again so that the listed digest matches the bytes
            // served.
            m_versions.insert(name, QString::fromLatin1(md5.result().toHex()));
            m_server.route(UpdatePrefix() + name, [path](const TestWebServer::Request &) {
                // A file removed since the folder was given is answered with 404.
                QFile content(path);
                if (!content.open(QIODevice::ReadOnly))
                    return TestWebServer::Reply::withStatus(404, "not found");
                return TestWebServer::Reply::bytes(content.readAll());
            });
        }
    }
    // Copied into a map sorted by name, since the order of a QHash is arbitrary; the same folder
    // thus gives the same text.
    QVariantMap list;
    for (auto it = m_versions.constBegin(); it != m_versions.constEnd(); ++it)
        list.insert(it.key(), it.value());
    QByteArray json = "{";
    for (auto it = list.constBegin(); it != list.constEnd(); ++it) {
        if (it != list.constBegin())
            json += ",\n";
        // Backslashes are doubled before quotes are escaped. The other way round, the backslash
        // put before a quote would itself be doubled and the quote would end the string early.
        json += "\"" + it.key().toUtf8().replace("\\", "\\\\").replace("\"", "\\\"") + "\":\"" +
                it.value().toString().toLatin1() + "\"";
    }
    json += "}\n";
    // The list is served as the picture name the updater asks for.
    m_server.route(VersionListPath(), TestWebServer::Reply::bytes(json, "image/jpeg"));
}

// Called once, by the constructor. The fixed pages are built here a single time; the routes with a
// lambda call back into this object at each request.
void StandinWebHost::RoutePages()
{
    const QString accounts = QString::fromUtf8("测试账号 <b>lin</b> / 密码 <b>lin8888</b>（也可用 chen / chen6666）");
    m_server.route("/gamec/loginmsg.do",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("公告"),
                                                   QString::fromUtf8("本地测试服务器已启动。") + accounts,
                                                   "body{padding:2px 4px;font-size:11px;}")));
    // The lengths in the form bind only a browser. Registration checks the name and password again
    // and cuts the nick to 16 characters.
    m_server.route("/gamec/html/register.html",
                   TestWebServer::Reply::html(Page(
                       QString::fromUtf8("注册"),
                       QString::fromUtf8(
                           "<h1>新用户注册</h1><form method=\"post\" action=\"/gamec/register.do\">"
                           "<p>用户名（3-16 位字母、数字或 _）<br><input name=\"username\" maxlength=\"16\"></p>"
                           "<p>密码（至少 6 位）<br><input name=\"password\" type=\"password\"></p>"
                           "<p>昵称<br><input name=\"nick\" maxlength=\"16\"></p>"
                           "<p><input type=\"submit\" value=\"注册\"> "
                           "<button type=\"button\" onclick=\"myObject.CloseWindow()\">关闭</button></p></form>"))));
    m_server.route("/gamec/register.do", [this](const TestWebServer::Request &r) { return Registration(r); });
    m_server.route("/user/forgetpw.do",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("忘记密码"),
                                                   QString::fromUtf8("<h1>忘记密码</h1><p>") + accounts + "</p>")));
    m_server.route("/gamec/mail/gettotal.do", [this](const TestWebServer::Request &r) { return MailCount(r); });
    m_server.route(MailBoxPath(), [this](const TestWebServer::Request &r) { return MailBox(r); });
    m_server.route(MailReadPath(), [this](const TestWebServer::Request &r) { return MailRead(r); });
    m_server.route(AvatarUploadPath(), [this](const TestWebServer::Request &r) { return AvatarUpload(r); });

    m_server.route("/gamec/html/hall/lastmsgs.html",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("最新消息"),
                                                   QString::fromUtf8("【公告】每日锦标赛今晚开赛，欢迎报名！"),
                                                   "body{padding:2px 6px;}")));
    m_server.route("/gamec/html/media/gamehallright.html",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("推荐"),
                                                   QString::fromUtf8("<h1>本周推荐</h1><ul><li>每日锦标赛 18000 奖池</li>"
                                                                     "<li>九人坐满即玩 随时开赛</li>"
                                                                     "<li>奥马哈底池限注桌 新开</li></ul>"))));
    m_server.route("/gamec/html/hall/star.html",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("明星"),
                                                   QString::fromUtf8("本周明星：阿明 赢得 12000 筹码"),
                                                   "body{padding:2px 6px;}")));
    m_server.route("/gamec/html/hall/welcome.html",
                   TestWebServer::Reply::html(Page(QString::fromUtf8("欢迎"),
                                                   QString::fromUtf8("<h1>欢迎回来！</h1><p>祝您牌运亨通。</p>"))));

    // The pages of the lobby's buttons and the help links: a plain page each.
    const QList<QPair<QString, QString>> pages = {
        {"/gamec/user/userinfoshowexe.do", "个人主页"}, {"/gamec/user/userinfochangeexe.do", "账户信息"},
        {"/gamec/account/consumeclient.do", "充值/兑换"}, {"/pay/index.do", "充值"},
        {"/gamec/html/hall/menuclub.html", "俱乐部"},
        {"/gamec/html/hall/menurank.html", "牌手榜"}, {"/gamec/html/hall/kefu.html", "联系客服"},
        {"/gamec/user/myanalytic.do", "我的分析"}, {"/gamec/user/mycontests.do", "我的比赛"},
        {"/gamec/html/hall/myachieve.html", "我的成就"}, {"/gamec/user/myinvite.do", "我的邀请"},
        {"/gamec/user/index.do", "牌手主页"}, {"/gamec/media/contesthall.do", "比赛大厅"},
        {"/gamec/media/contestinfo.do", "比赛信息"}, {"/gamec/html/media/tableright.html", "牌桌信息"},
        {"/gamec/getinfo.do", "牌桌信息"}, {"/help/newcomer_01.html", "新手帮助"},
        {"/help/tiaokuan.html", "声明"}, {"/help/guize.html", "比赛规则"}, {"/help.html", "帮助"},
        {"/gamec/rank/listtexascashsexe.do", "德州现金桌排行"}, {"/gamec/rank/listtexassngs.do", "德州坐满即玩排行"},
        {"/gamec/rank/listtexasmtts.do", "德州锦标赛排行"}, {"/gamec/rank/listomahacashs.do", "奥马哈现金桌排行"},
        {"/gamec/rank/listomahasngs.do", "奥马哈坐满即玩排行"}, {"/gamec/rank/listomahamtts.do", "奥马哈锦标赛排行"},
        {"/gamec/rank/listheadsupomaha.do", "奥马哈单挑排行"}, {"/gamec/rank/listheadsuptexas.do", "德州单挑排行"},
    };
    for (const auto &page : pages) {
        const QString title = QString::fromUtf8(page.second.toUtf8());
        // The title is escaped here for the heading in the body; Page escapes its own copy for the
        // title element.
        m_server.route(page.first, TestWebServer::Reply::html(Page(
                                       title, QStringLiteral("<h1>%1</h1><p>%2</p>")
                                                  .arg(title.toHtmlEscaped(), QString::fromUtf8("本地测试服务器的页面。")))));
    }
    // Nine pictures from eight colours, so 8 looks like 0. The addresses end in .jpg while the
    // bytes are PNG, which the content type states.
    for (int number = 0; number <= 8; ++number) {
        m_server.route(QStringLiteral("/images/thumbnail/%1.jpg").arg(number),
                       TestWebServer::Reply::bytes(Avatar(number), "image/png"));
    }
}

// Both halves of the key must fit: the id finds the account, and the user name must then equal
// that account's. Null means no such player; the account otherwise belongs to m_world.
const StandinWorld::Account *StandinWebHost::AccountOf(const QByteArray &cid) const
{
    const QString key = QString::fromUtf8(PeerCipher::Decipher(cid));
    // Splits at the first underscore, because a user name may contain more of them and an id has
    // none: 12_ann_b is player 12 with the name ann_b. A key that starts with an underscore has no
    // id and finds no account.
    const int separator = key.indexOf(QLatin1Char('_'));
    const StandinWorld::Account *account =
        separator > 0 ? m_world.FindAccount(key.left(separator).toLongLong()) : nullptr;
    if (!account || account->userName != key.mid(separator + 1))
        return nullptr;
    return account;
}

// Despite its key, totalCount holds the unread letters, not all of them.
TestWebServer::Reply StandinWebHost::MailCount(const TestWebServer::Request &request) const
{
    const StandinWorld::Account *account = AccountOf(CidOf(request.target));
    if (!account)
        return TestWebServer::Reply::withStatus(403, "forbidden");
    return TestWebServer::Reply::json(QStringLiteral("{\"totalCount\":%1}").arg(account->UnreadMails()).toUtf8());
}

// The letters of the account, the unread ones marked; each opens at the
// reading address, which stays in the mail box's own view.
TestWebServer::Reply StandinWebHost::MailBox(const TestWebServer::Request &request) const
{
    const QString title = QString::fromUtf8("收件箱");
    const QByteArray cid = CidOf(request.target);
    const StandinWorld::Account *account = AccountOf(cid);
    // An unknown player gets a page asking him to log in, where MailCount and MailRead answer 403.
    if (!account)
        return TestWebServer::Reply::html(Page(title, QString::fromUtf8("<h1>收件箱</h1><p>请登录后查看收件箱。</p>")));
    QString body = QString::fromUtf8("<h1>收件箱</h1><p>共 %1 封，未读 %2 封。</p>")
                       .arg(account->mails.size())
                       .arg(account->UnreadMails());
    if (account->mails.isEmpty())
        body += QString::fromUtf8("<p>收件箱是空的。</p>");
    else
        body += QStringLiteral("<ul>");
    // CidOf has undone the percent-encoding, so it is applied again for the links; a bare & in the
    // key would end the value early when the link is followed.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(cid)));
    for (const StandinWorld::Mail &mail : account->mails) {
        // The encoded key can hold sequences such as %2B, which a further chained arg call would
        // read as the place %2. That is why this link, and the list item it goes into, are each
        // filled by one call. The &amp; is read by the browser as a plain &.
        const QString link = QStringLiteral("%1?cid=%2&amp;id=%3").arg(MailReadPath(), encoded, QString::number(mail.id));
        const QString subject = mail.subject.toHtmlEscaped();
        body += QStringLiteral("<li class=\"%1\">%2<a href=\"%3\">%4</a> %5 %6</li>")
                    .arg(mail.read ? QStringLiteral("read") : QStringLiteral("unread"),
                         mail.read ? QString() : QString::fromUtf8("<b>【未读】</b>"), link,
                         mail.read ? subject : QStringLiteral("<b>%1</b>").arg(subject), mail.from.toHtmlEscaped(),
                         mail.sent.toHtmlEscaped());
    }
    // Closes the list under the same condition that opened it.
    if (!account->mails.isEmpty())
        body += QStringLiteral("</ul>");
    return TestWebServer::Reply::html(Page(title, body, "li.read{color:#b8b08a;}"));
}

// Looks a letter up by the account's id together with the letter's, so the player comes from the
// cid and not from the id parameter.
TestWebServer::Reply StandinWebHost::MailRead(const TestWebServer::Request &request)
{
    const QString title = QString::fromUtf8("收件箱");
    const QByteArray cid = CidOf(request.target);
    const StandinWorld::Account *account = AccountOf(cid);
    if (!account)
        return TestWebServer::Reply::withStatus(403, "forbidden");
    // A missing or non-numeric id becomes 0 and is looked up like another number.
    const int id = QUrlQuery(request.url).queryItemValue(QStringLiteral("id")).toInt();
    const StandinWorld::Mail *mail = m_world.ReadMail(account->id, id);
    const QString back = QString::fromUtf8("<p><a href=\"%1?cid=%2\">返回收件箱</a></p>")
                             .arg(MailBoxPath(), QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(cid))));
    if (!mail) {
        // Built as an ordinary page first and then given its status, so the reader sees a text and
        // the way back while the client still gets a 404.
        TestWebServer::Reply reply = TestWebServer::Reply::html(
            Page(title, QString::fromUtf8("<h1>收件箱</h1><p>没有这封信。</p>") + back));
        reply.status = 404;
        return reply;
    }
    // Reached only when the letter was found, so failed requests leave no mail-read entry.
    m_record.Write(QStringLiteral("mail-read"), {{QStringLiteral("player"), account->id}, {QStringLiteral("mail"), id}});
    // The link back is appended after arg has run, which keeps the percent signs of its encoded
    // key from being taken for places.
    return TestWebServer::Reply::html(
        Page(title, QString::fromUtf8("<h1>%1</h1><p>发件人：%2　%3</p><p>%4</p>")
                            .arg(mail->subject.toHtmlEscaped(), mail->from.toHtmlEscaped(),
                                 mail->sent.toHtmlEscaped(), mail->text.toHtmlEscaped())
                        + back));
}

// The first six hex digits of the digest make three folder names: a digest starting a1b2c3 for
// player 7 gives a1/b2/c3/7.jpg below the thumbnail folder. The path depends on id and name alone,
// so it stays the same from one upload to the next.
QString StandinWebHost::OwnAvatarPath(qint64 id, const QString &userName)
{
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QStringLiteral("%1_%2").arg(id).arg(userName).toLatin1(), QCryptographicHash::Md5)
            .toHex());
    return QStringLiteral("/images/thumbnail/%1/%2/%3/%4.jpg")
        .arg(digest.mid(0, 2), digest.mid(2, 2), digest.mid(4, 2), QString::number(id));
}

// The avatar clipper's form: the field action ("file_upload"), the picture
// in the field thumbnail named "<player id>.jpg", and the enciphered user
// key in cid, which must name the same player. The answer's "save" says
// whether the picture was taken.
TestWebServer::Reply StandinWebHost::AvatarUpload(const TestWebServer::Request &request)
{
    if (request.method != "POST")
        return TestWebServer::Reply::withStatus(400, "bad request");
    // Checked before the body is split into fields; the bound covers the whole form, not just the
    // picture.
    if (request.body.size() > kMaxUploadBytes)
        return TestWebServer::Reply::withStatus(413, "too large");
    const QList<FormPart> parts = FormParts(request.header("Content-Type"), request.body);
    const FormPart thumbnail = Field(parts, "thumbnail");
    // A body that is no multipart form yields no fields, so it also ends here with 400.
    if (Field(parts, "action").value.trimmed() != "file_upload" || thumbnail.name.isEmpty())
        return TestWebServer::Reply::withStatus(400, "bad request");
    const StandinWorld::Account *account = AccountOf(Field(parts, "cid").value.trimmed());
    // The file name has to carry the id of the player the cid names: player 7 must send 7.jpg.
    if (!account || thumbnail.fileName != QByteArray::number(account->id) + ".jpg")
        return TestWebServer::Reply::withStatus(403, "forbidden");
    // Both the declared type and the bytes must be JPEG. A picture that fails either test is
    // answered with save false in JSON, not with an error reply as above.
    const QByteArray picture = thumbnail.type == "image/jpeg" ? AvatarPicture(thumbnail.value) : QByteArray();
    // Written for refused pictures too; the byte count is that of the picture as sent, before it
    // is encoded again.
    m_record.Write(QStringLiteral("avatar"), {{QStringLiteral("player"), account->id},
                                              {QStringLiteral("bytes"), thumbnail.value.size()},
                                              {QStringLiteral("saved"), !picture.isEmpty()}});
    if (picture.isEmpty())
        return TestWebServer::Reply::json("{\"save\":false}");
    const qint64 id = account->id;
    m_world.SetOwnAvatar(id, picture);
    // The handler keeps the id rather than the picture or the account pointer, and looks the owner
    // up at each request, so it serves whatever picture he has by then.
    m_server.route(OwnAvatarPath(id, account->userName), [this, id](const TestWebServer::Request &) {
        const StandinWorld::Account *owner = m_world.FindAccount(id);
        if (!owner || owner->ownAvatar.isEmpty())
            return TestWebServer::Reply::withStatus(404, "not found");
        return TestWebServer::Reply::bytes(owner->ownAvatar, "image/jpeg");
    });
    return TestWebServer::Reply::json("{\"save\":true}");
}

TestWebServer::Reply StandinWebHost::Registration(const TestWebServer::Request &request)
{
    if (request.method != "POST")
        return TestWebServer::Reply::withStatus(400, "bad request");
    // In a form body a plus sign stands for a space, which QUrlQuery doesn't undo. It must be
    // replaced before percent-decoding: a plus the user typed arrives as %2B and so survives.
    const QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
    const QString name = form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded).trimmed();
    // Not trimmed, unlike name and nick, so spaces at the ends of a password count.
    const QString password = form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    const QString nick = form.queryItemValue(QStringLiteral("nick"), QUrl::FullyDecoded).trimmed().left(16);
    static const QRegularExpression nameRule(QStringLiteral("^[A-Za-z0-9_]{3,16}$"));
    // Stays empty only when the account was added. AddAccount comes last in the chain, so it isn't
    // tried with a name or password that failed its check. Comparing Latin-1 with UTF-8 lets only
    // ASCII passwords through: é is one byte in the first and two in the second.
    QString message;
    if (!nameRule.match(name).hasMatch())
        message = QString::fromUtf8("用户名须为 3-16 位字母、数字或 _。");
    else if (password.size() < 6 || password.toLatin1() != password.toUtf8())
        message = QString::fromUtf8("密码至少 6 位，只用字母、数字和符号。");
    else if (!m_world.AddAccount(name, password, nick))
        message = QString::fromUtf8("这个用户名已经有人用了。");
    const bool ok = message.isEmpty();
    // A refused attempt is recorded with the name as typed; the password isn't written.
    m_record.Write(ok ? QStringLiteral("registered") : QStringLiteral("refused"), {{QStringLiteral("user"), name}});
    const QString body = ok ? QString::fromUtf8("<h1>注册成功</h1><p>现在可以用 %1 登录了。</p>").arg(name.toHtmlEscaped())
                            : QString::fromUtf8("<h1>注册失败</h1><p>%1</p><p><a href=\"/gamec/html/register.html\">重试</a></p>")
                                  .arg(message);
    return TestWebServer::Reply::html(
        Page(QString::fromUtf8("注册"),
             body + QString::fromUtf8("<p><button onclick=\"myObject.CloseWindow()\">关闭</button></p>")));
}
