#ifndef WEBPAGEURLS_H
#define WEBPAGEURLS_H

#include <QString>
#include <QStringList>
#include <QUrl>

// Addresses of the operator's web host: its pages, pictures and the avatar
// upload. Each address is the web host followed by a fixed path. The web host
// is the setting "web-host" of the settings store; it may carry a scheme and a
// port ("https://www.example.com:8443"), without a scheme it is plain http.
//
// Callers append what the page needs: after "cid=" the player's web
// credential (SessionData::GetUserKey(true)), after "uid=" and "ctid=" a
// player or tournament id in decimal; "%1" to "%4" are filled with arg().
namespace WebPageUrls
{
// The settings key and the host used when it is empty or not usable.
extern const char *const SETTING_KEY;
extern const char *const DEFAULT_WEB_HOST;

// Scheme, host and port of the web host, without a final "/":
// "http://www.example.com" or "https://www.example.com:8443".
QString WebHostBase();
// The web host's name alone ("www.example.com").
QString WebHostName();
// The bare domain: the name without a leading "www.".
QString BareDomainName();
// Both names by which links of the operator's pages name the web host.
QStringList WebHostNames();
// True when both addresses are http or https with the same scheme, host (in
// any case) and port.
bool IsSameOrigin(const QUrl &a, const QUrl &b);
// True when the address is of the operator's origin: the web host's scheme
// and port, with either of its names (in any case). Another port or scheme
// of the same name is another program's, not the operator's.
bool IsWebHostOrigin(const QUrl &url);
// WebHostBase() followed by path.
QString Url(const QString &path);

// Lobby panels and pages.
QString LastMessagesUrl();         // /gamec/html/hall/lastmsgs.html
QString GameHallRightUrl();        // /gamec/html/media/gamehallright.html
QString StarUrl();                 // /gamec/html/hall/star.html
QString WelcomeUrl();              // /gamec/html/hall/welcome.html
QString NewcomerHelpUrl();         // /help/newcomer_01.html?cid=
QString TermsUrl();                // /help/tiaokuan.html?cid=
QString ContestRulesUrl();         // /help/guize.html?cid=
QString TableHelpUrl();            // /help.html?cid=
QString MailCountUrl();            // /gamec/mail/gettotal.do?cid=

// Login and registration.
QString RegisterUrl();             // /gamec/html/register.html
QString ForgetPasswordUrl();       // /user/forgetpw.do
QString LoginMessageUrl();         // /gamec/loginmsg.do

// Tables.
QString TableRightUrl();           // /gamec/html/media/tableright.html?tid=%1&ctid=%2
QString TableInfoRefreshUrl();     // /gamec/getinfo.do

// Pictures.
QString StockAvatarUrl();          // /images/thumbnail/%1.jpg
QString UploadedAvatarUrl();       // /images/thumbnail/%1/%2/%3/%4.jpg
QString TableBackgroundUrl();      // /images/background/%1/background.jpg

// Player pages.
QString PersonalInfoUrl();         // /gamec/user/userinfoshowexe.do?cid=
QString MyAnalyticUrl();           // /gamec/user/myanalytic.do?cid=
QString MyContestsUrl();           // /gamec/user/mycontests.do?cid=
QString MyAchievementsUrl();       // /gamec/html/hall/myachieve.html?cid=
QString MyInviteUrl();             // /gamec/user/myinvite.do?cid=
QString AccountInfoUrl();          // /gamec/user/userinfochangeexe.do?cid=
QString BuyChipsUrl();             // /gamec/account/consumeclient.do?cid=
QString DepositUrl();              // /pay/index.do?cid=
QString MailBoxUrl();              // /gamec/html/hall/menumail.html?cid=
QString ClubUrl();                 // /gamec/html/hall/menuclub.html?cid=
QString RankingsUrl();             // /gamec/html/hall/menurank.html
QString RankTexasCashUrl();        // /gamec/rank/listtexascashsexe.do?cid=
QString RankTexasSngUrl();         // /gamec/rank/listtexassngs.do?cid=
QString RankTexasMttUrl();         // /gamec/rank/listtexasmtts.do?cid=
QString RankOmahaCashUrl();        // /gamec/rank/listomahacashs.do?cid=
QString RankOmahaSngUrl();         // /gamec/rank/listomahasngs.do?cid=
QString RankOmahaMttUrl();         // /gamec/rank/listomahamtts.do?cid=
QString RankOmahaHeadsUpUrl();     // /gamec/rank/listheadsupomaha.do?cid=
QString RankTexasHeadsUpUrl();     // /gamec/rank/listheadsuptexas.do?cid=
QString OtherUserUrl();            // /gamec/user/index.do?uid=
QString ContactUsUrl();            // /gamec/html/hall/kefu.html

// Tournaments.
QString ContestHallUrl();          // /gamec/media/contesthall.do?ctid=
QString ContestInfoUrl();          // /gamec/media/contestinfo.do?ctid=

// The avatar upload: the host's name alone and the path. The full address,
// with the scheme and port of the setting, is Url(AvatarUploadPath()).
QString AvatarUploadHost();
QString AvatarUploadPath();        // /gamec/user/thumbnail.do

// A player's avatar picture: the stock picture when stockAvatar is not 0,
// else the uploaded one, found by the digest of "<playerId>_<userName>".
QString AvatarUrl(qint64 playerId, const QString &userName, int stockAvatar);
}

#endif
