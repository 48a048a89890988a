/*
 * Turns received chat, table and lobby text into the HTML lines that TableChatPanel shows. Chat
 * messages and lobby notices pass through SanitizeChatHtml, which rebuilds the markup from the few
 * forms it accepts, while plain table text is simply cut and escaped. FormatChatLine then picks
 * the colour from the sender's id, and lines without a sender share SystemLine with the notices.
 */
#include "TableChatLines.h"

#include "ChatResponse.h"
#include "Player.h"
#include "ServerText.h"
#include "SessionData.h"

#include <QRegularExpression>

const QString ChatSeparator = QStringLiteral(":");
const QString ChatColorMe = QStringLiteral("#006432");
const QString ChatColorSeated = QStringLiteral("#000000");
const QString ChatColorNotSeated = QStringLiteral("#969696");
const QString ChatColorDefault = QStringLiteral("#000000");
const QString ChatColorSystem = QStringLiteral("#ff0000");

namespace
{
QString SystemLine(const QString &html)
{
    return QStringLiteral("<font color='%1'><b>%2</b></font>").arg(ChatColorSystem, html);
}

// Text between tags: entities stay as they are, a bare "&" is escaped.
QString SanitizeText(const QString &text)
{
    // The longest entity accepted is "&", ten letters and ";", which is why twelve characters are
    // handed to the match below.
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6}|[A-Za-z]{1,10});"));
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            // Only the "&" is added here; the rest of an entity is copied by the next turns of the
            // loop. "a & b &lt;" becomes "a &amp; b &lt;".
            const QRegularExpressionMatch match = entity.match(text.mid(i, 12));
            result += match.hasMatch() ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else if (c == QLatin1Char('<')) {
            result += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            result += QStringLiteral("&gt;");
        } else {
            result += c;
        }
    }
    return result;
}
}

QString SanitizeChatHtml(const QString &received)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    // The whole tag must match, so a picture with another attribute, such as a height, is dropped.
    // TableChatPanel::InputParagraph sends pictures with their src alone for this reason.
    static const QRegularExpression emoticon(
        QStringLiteral("^<img\\s+src\\s*=\\s*[\"']?(data/avatar/[A-Za-z0-9_-]{1,64}\\.(gif|png|jpg))[\"']?\\s*/?>$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lineBreak(QStringLiteral("^<br\\s*/?>$"), QRegularExpression::CaseInsensitiveOption);
    // A line's text is cut at the length of a line, an emoticon counting as
    // one character as in the chat input.
    QString html = ServerText::Bounded(received, ServerText::MarkupLength);
    // A tag the cut left open is no tag, and no text either.
    const int open = html.lastIndexOf(QLatin1Char('<'));
    if (html.size() < received.size() && open > html.lastIndexOf(QLatin1Char('>')))
        html = html.left(open) + ServerText::CutMark;
    // Characters left for the line, counted before escaping: an entity in the input costs its full
    // length, a line break nothing.
    int room = ServerText::LineLength;
    const auto addText = [&](QString &result, const QString &text) {
        const QString kept = ServerText::Bounded(text, room);
        room -= kept.size();
        result += SanitizeText(kept);
    };
    QString result;
    int at = 0;
    QRegularExpressionMatchIterator tags = tag.globalMatch(html);
    // Each turn adds the text before a tag, then the tag if it is accepted. Text inside a dropped
    // tag pair stays: "<b>hi</b>" gives "hi".
    while (tags.hasNext() && room > 0) {
        const QRegularExpressionMatch match = tags.next();
        addText(result, html.mid(at, match.capturedStart() - at));
        at = match.capturedEnd();
        if (room <= 0)
            break;
        const QRegularExpressionMatch picture = emoticon.match(match.captured());
        if (picture.hasMatch()) {
            // The tag is written anew from the captured path, so nothing else of the received tag
            // gets through.
            result += QStringLiteral("<img src=\"%1\"/>").arg(picture.captured(1));
            --room;
        } else if (lineBreak.match(match.captured()).hasMatch()) {
            result += QStringLiteral("<br/>");
        }
    }
    // With room used up, the mark shows that something was left out, unless the last text already
    // ends with it.
    if (room > 0)
        addText(result, html.mid(at));
    else if (at < html.size() && !result.endsWith(ServerText::CutMark))
        result += ServerText::CutMark;
    return result;
}

QString FormatSystemChatLine(const QString &text)
{
    // Cutting comes before escaping, so the cut cannot split an entity.
    return SystemLine(ServerText::Bounded(text, ServerText::LineLength).toHtmlEscaped());
}

QString FormatNoticeChatLine(const QString &html)
{
    return SystemLine(SanitizeChatHtml(html));
}

QString FormatChatLine(const boost::shared_ptr<ChatResponse> &message, const QVector<qint64> &seatedPlayerIds)
{
    if (!message)
        return QString();
    const PlayerPtr me = SessionData::Instance().GetCurrentPlayer();
    // Without a current player the id is 0, which matches no sender below because sender 0 has
    // returned by then.
    const qint64 myId = me ? me->GetPlayerId() : 0;
    const QString text = SanitizeChatHtml(message->GetChatMessage());
    const qint64 sender = message->GetPlayerId();
    if (sender == 0)
        return SystemLine(text);
    // The first match wins, so an administrator's own lines are red too. With me as 5 and seats
    // {5, 7}, sender 7 gets the seated colour and 9 the watcher's.
    QString colour;
    if (message->IsAdmin())
        colour = ChatColorSystem;
    else if (sender == myId)
        colour = ChatColorMe;
    else if (seatedPlayerIds.isEmpty())
        colour = ChatColorDefault;
    else
        colour = seatedPlayerIds.contains(sender) ? ChatColorSeated : ChatColorNotSeated;
    // One arg() call fills all four places at once, so a "%1" typed in a nick or a message stays
    // as it is.
    return QStringLiteral("<font color='%1'><b><i>%2</i></b> %3 %4</font>")
        .arg(colour, ServerText::Bounded(message->GetUserNick(), ServerText::NameLength).toHtmlEscaped(),
             ChatSeparator, text);
}
