/*
 * Builds the addresses of the operator's web host from one base and a fixed path, and tells
 * whether a given URL belongs to that host. WebHostAddress is where the setting is read and
 * checked, and the name, base and origin functions all start from it. Nothing is cached: the
 * setting is read again at each call, so a change shows in the next address built.
 */
#include "WebPageUrls.h"

#include "ConfigStore.h"
#include "StringMd5.h"

#include <QDebug>

namespace WebPageUrls
{
const char *const SETTING_KEY = "web-host";
const char *const DEFAULT_WEB_HOST = "www.karvemo.example";

namespace
{
// The setting as a URL with scheme, host and port only; the default host when
// the setting is empty or is not an http or https host.
QUrl WebHostAddress()
{
    QString text = ConfigStore::Instance().Get(SETTING_KEY).trimmed();
    if (text.isEmpty())
        text = DEFAULT_WEB_HOST;
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    // Strict mode makes a malformed setting invalid instead of repairing it, so it ends at the
    // default host below.
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment()
        && (url.path().isEmpty() || url.path() == QLatin1String("/"));
    if (!usable) {
        // The message leaves out the refused text, which may hold a user name and password.
        qDebug().noquote() << "the web host setting is not an http host, using" << DEFAULT_WEB_HOST;
        url = QUrl(QStringLiteral("http://") + QLatin1String(DEFAULT_WEB_HOST));
    }
    // Built up anew to drop a final "/", which would double with the "/" that starts each path.
    // Without a port in the setting, port() is -1, and setting -1 leaves the port out.
    QUrl base;
    base.setScheme(url.scheme().toLower());
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}
}

QString WebHostBase()
{
    // Fully encoded, so that a host name with non-ASCII letters comes out in its ASCII form.
    return WebHostAddress().toString(QUrl::FullyEncoded);
}

QString WebHostName()
{
    return WebHostAddress().host();
}

QString BareDomainName()
{
    const QString name = WebHostName();
    if (name.startsWith(QLatin1String("www.")) && name.size() > 4)
        return name.mid(4);
    return name;
}

QStringList WebHostNames()
{
    return QStringList() << BareDomainName() << WebHostName();
}

bool IsSameOrigin(const QUrl &a, const QUrl &b)
{
    // Testing the scheme of a is enough, because b must have the same one.
    const QString scheme = a.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    // The test for an empty host keeps two addresses without a host from passing as equal.
    return scheme == b.scheme().toLower() && !a.host().isEmpty()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort) == b.port(defaultPort);
}

bool IsWebHostOrigin(const QUrl &url)
{
    // Scheme and port stay those of the setting while the two names take turns as host.
    QUrl operatorOrigin = WebHostAddress();
    for (const QString &name : WebHostNames()) {
        operatorOrigin.setHost(name);
        if (IsSameOrigin(url, operatorOrigin))
            return true;
    }
    return false;
}

QString Url(const QString &path)
{
    // The path has to begin with "/", as the base ends without one.
    return WebHostBase() + path;
}

// These are functions rather than constants because the host is known only when the setting is
// read.
QString LastMessagesUrl() { return Url("/gamec/html/hall/lastmsgs.html"); }
QString GameHallRightUrl() { return Url("/gamec/html/media/gamehallright.html"); }
QString StarUrl() { return Url("/gamec/html/hall/star.html"); }
QString WelcomeUrl() { return Url("/gamec/html/hall/welcome.html"); }
QString NewcomerHelpUrl() { return Url("/help/newcomer_01.html?cid="); }
QString TermsUrl() { return Url("/help/tiaokuan.html?cid="); }
QString ContestRulesUrl() { return Url("/help/guize.html?cid="); }
QString TableHelpUrl() { return Url("/help.html?cid="); }
QString MailCountUrl() { return Url("/gamec/mail/gettotal.do?cid="); }

QString RegisterUrl() { return Url("/gamec/html/register.html"); }
QString ForgetPasswordUrl() { return Url("/user/forgetpw.do"); }
QString LoginMessageUrl() { return Url("/gamec/loginmsg.do"); }

QString TableRightUrl() { return Url("/gamec/html/media/tableright.html?tid=%1&ctid=%2"); }
QString TableInfoRefreshUrl() { return Url("/gamec/getinfo.do"); }

QString StockAvatarUrl() { return Url("/images/thumbnail/%1.jpg"); }
// AvatarUrl fills the first three places from the digest and the fourth with the player id.
QString UploadedAvatarUrl() { return Url("/images/thumbnail/%1/%2/%3/%4.jpg"); }
QString TableBackgroundUrl() { return Url("/images/background/%1/background.jpg"); }

QString PersonalInfoUrl() { return Url("/gamec/user/userinfoshowexe.do?cid="); }
QString MyAnalyticUrl() { return Url("/gamec/user/myanalytic.do?cid="); }
QString MyContestsUrl() { return Url("/gamec/user/mycontests.do?cid="); }
QString MyAchievementsUrl() { return Url("/gamec/html/hall/myachieve.html?cid="); }
QString MyInviteUrl() { return Url("/gamec/user/myinvite.do?cid="); }
QString AccountInfoUrl() { return Url("/gamec/user/userinfochangeexe.do?cid="); }
QString BuyChipsUrl() { return Url("/gamec/account/consumeclient.do?cid="); }
QString DepositUrl() { return Url("/pay/index.do?cid="); }
QString MailBoxUrl() { return Url("/gamec/html/hall/menumail.html?cid="); }
QString ClubUrl() { return Url("/gamec/html/hall/menuclub.html?cid="); }
QString RankingsUrl() { return Url("/gamec/html/hall/menurank.html"); }
QString RankTexasCashUrl() { return Url("/gamec/rank/listtexascashsexe.do?cid="); }
QString RankTexasSngUrl() { return Url("/gamec/rank/listtexassngs.do?cid="); }
QString RankTexasMttUrl() { return Url("/gamec/rank/listtexasmtts.do?cid="); }
QString RankOmahaCashUrl() { return Url("/gamec/rank/listomahacashs.do?cid="); }
QString RankOmahaSngUrl() { return Url("/gamec/rank/listomahasngs.do?cid="); }
QString RankOmahaMttUrl() { return Url("/gamec/rank/listomahamtts.do?cid="); }
QString RankOmahaHeadsUpUrl() { return Url("/gamec/rank/listheadsupomaha.do?cid="); }
QString RankTexasHeadsUpUrl() { return Url("/gamec/rank/listheadsuptexas.do?cid="); }
QString OtherUserUrl() { return Url("/gamec/user/index.do?uid="); }
QString ContactUsUrl() { return Url("/gamec/html/hall/kefu.html"); }

QString ContestHallUrl() { return Url("/gamec/media/contesthall.do?ctid="); }
QString ContestInfoUrl() { return Url("/gamec/media/contestinfo.do?ctid="); }

QString AvatarUploadHost() { return WebHostName(); }
// A path without the host, unlike the addresses above.
QString AvatarUploadPath() { return QStringLiteral("/gamec/user/thumbnail.do"); }

QString AvatarUrl(qint64 playerId, const QString &userName, int stockAvatar)
{
    if (stockAvatar != 0)
        return StockAvatarUrl().arg(stockAvatar);
    // The digest's first six characters name three nested folders: for player 42 and a digest
    // beginning "ab12cd" the path is /images/thumbnail/ab/12/cd/42.jpg. The user name is part of
    // the digest, so another name leads to another folder.
    const QString digest = StringMd5(QString::number(playerId) + QLatin1Char('_') + userName);
    return UploadedAvatarUrl()
        .arg(digest.mid(0, 2), digest.mid(2, 2), digest.mid(4, 2), QString::number(playerId));
}
}
