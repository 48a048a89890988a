#ifndef TABLECHATLINES_H
#define TABLECHATLINES_H

#include <QString>
#include <QVector>
#include <boost/shared_ptr.hpp>

class ChatResponse;

// The colours of chat lines by sender.
extern const QString ChatSeparator;
extern const QString ChatColorMe;
extern const QString ChatColorSeated;
extern const QString ChatColorNotSeated;
extern const QString ChatColorDefault;
extern const QString ChatColorSystem;

// One received chat or hand-history line as HTML, coloured by its sender:
// me, a player seated at the table (seatedPlayerIds; none known: all alike),
// a watcher, an administrator, or the system (no sender).
QString FormatChatLine(const boost::shared_ptr<ChatResponse> &message, const QVector<qint64> &seatedPlayerIds);
// A line of the table or the lobby, red and bold; the text is plain text.
QString FormatSystemChatLine(const QString &text);
// A lobby notice, red and bold; its markup goes through SanitizeChatHtml.
QString FormatNoticeChatLine(const QString &html);
// What players send is HTML made by their chat input: text, line breaks and
// the pictures of our emoticon page. Only those are kept; every other tag is
// dropped and the text stays text.
QString SanitizeChatHtml(const QString &html);

#endif
