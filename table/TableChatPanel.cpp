#include "TableChatPanel.h"

#include "AnimatedTextEdit.h"
#include "ChatResponse.h"
#include "FunctionTrace.h"
#include "JSObject.h"
#include "ResourcePaths.h"
#include "TableChatLines.h"
#include "WebViewPolicy.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

TableChatPanel::TableChatPanel(QWidget *root, QObject *parent)
    : QObject(parent),
      m_input(root->findChild<AnimatedTextEdit *>("lineEdit_ChatInput")),
      m_sendButton(root->findChild<QPushButton *>("pushButton_sendChat")),
      m_chatView(root->findChild<QWebView *>("textBrowser_Chat")),
      m_chatTab(root->findChild<QPushButton *>("pushButton_topChat")),
      m_avatarButton(root->findChild<QPushButton *>("pushButton_avatar")),
      m_avatarPanel(root->findChild<QGroupBox *>("groupBox_avatar")),
      m_avatarPage(root->findChild<QWebView *>("webView")),
      m_hands(root->findChild<QTextBrowser *>("textBrowser_hands")),
      m_jsObject(new JSObject(this))
{
    connect(m_input, &AnimatedTextEdit::SignalReturnPressed, this, &TableChatPanel::OnInputChatMessage);
    connect(m_sendButton, &QPushButton::clicked, this, &TableChatPanel::OnInputChatMessage);
    connect(m_jsObject, &JSObject::SignalAvatarClicked, this, &TableChatPanel::OnSignalAvatarClicked);
    connect(m_avatarButton, &QPushButton::clicked, this, &TableChatPanel::OnAvtarButtonClick);
    m_avatarPanel->hide();
    // The input is one line high: its line needs the room the margin took.
    m_input->document()->setDocumentMargin(1);

    // Received lines are shown, never run.
    WebViewPolicy::Apply(m_chatView);
    m_chatView->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    RenderChat();
    // A word longer than a line goes on in the next line instead of
    // stretching the view.
    m_hands->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    WebViewPolicy::Apply(m_avatarPage);
    // A reloaded emoticon page gets the object again.
    m_jsObject->AttachTo(m_avatarPage);
    m_avatarPage->load(QUrl::fromLocalFile(QDir(GetBaseDirectory()).absoluteFilePath("data/avatar/avatar.html")));
}

TableChatPanel::~TableChatPanel()
{
}

void TableChatPanel::OnAvtarButtonClick()
{
    m_avatarPanel->setVisible(m_avatarButton->isChecked());
}

QString TableChatPanel::InputParagraph() const
{
    // Each paragraph of the input (text with its emoticons); pasted lines
    // arrive as paragraphs of their own and go out joined by line breaks.
    static const QRegularExpression paragraph(QStringLiteral("<p .+>(.+)</p>"),
                                              QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression emptyParagraph(QStringLiteral("^\\s*<br\\s*/?>\\s*$"));
    const QString html = m_input->toHtml();
    QStringList paragraphs;
    QRegularExpressionMatchIterator matches = paragraph.globalMatch(html);
    while (matches.hasNext()) {
        const QString content = matches.next().captured(1);
        if (!emptyParagraph.match(content).hasMatch())
            paragraphs.append(content);
    }
    if (paragraphs.isEmpty() && !paragraph.match(html).hasMatch())
        return html;
    // Pictures go out as their address alone, whatever size the box gives
    // them.
    static const QRegularExpression picture(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]*)\"[^>]*>"));
    return paragraphs.join(QStringLiteral("<br/>")).replace(picture, QStringLiteral("<img src=\"\\1\"/>"));
}

void TableChatPanel::OnInputChatMessage()
{
    TRACE_FUNCTION("OnInputChatMessage");
    const QString message = InputParagraph();
    const int length = m_input->toPlainText().trimmed().length();
    if (length == 0)
        return;
    if (length > MaxChatLength) {
        emit SignalChatRefused(QCoreApplication::translate(m_context, "Too many words."));
        return;
    }
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty())
        return;
    emit SignalSendChat(trimmed);
    m_input->setText(QString());
    m_input->StopAnimations();
}

void TableChatPanel::OnSignalAvatarClicked(QString name)
{
    m_avatarButton->setChecked(false);
    m_avatarPanel->hide();
    const QString path = "data/avatar/" + name;
    QString content = InputParagraph() + "<img src=\"" + path + "\"/>";
    m_input->AddAnimation(QUrl(path), GetBaseDirectory() + "/" + path);
    // In the one-line box an emoticon stands on the line as tall as the
    // letters, so that the line keeps the height of a line of text.
    const QString height = QString::number(m_input->fontMetrics().ascent());
    content.replace(QRegularExpression(QStringLiteral("<img src=\"([^\"]*)\"/>")),
                    QStringLiteral("<img src=\"\\1\" height=\"%1\"/>").arg(height));
    m_input->setText(content);
    // The picked emoticon had the focus in the panel just hidden: the player
    // types on after the emoticon.
    m_input->moveCursor(QTextCursor::End);
    m_input->setFocus(Qt::OtherFocusReason);
}

void TableChatPanel::AddChatHistory(const QString &line)
{
    while (m_chatHistory.size() >= MaxChatLines)
        m_chatHistory.removeFirst();
    m_chatHistory.append(line);
}

namespace
{
QString ChatLineHtml(const QString &line)
{
    return QStringLiteral("<div>") + line + QStringLiteral("</div>");
}
}

QString TableChatPanel::BuildChatHtml() const
{
    QString lines;
    for (const QString &line : m_chatHistory)
        lines += ChatLineHtml(line);
    // Words longer than the view's width are broken where they reach it.
    return "<html><head><style>body { word-wrap: break-word; }</style></head><body>" + lines
           + "<a name=\"bottom\"></a></body></html>";
}

void TableChatPanel::RenderChat()
{
    m_chatView->setHtml(BuildChatHtml(), QUrl::fromLocalFile(GetBaseDirectory() + "/"));
    m_chatView->page()->mainFrame()->scrollToAnchor("bottom");
}

void TableChatPanel::AppendChatLine(const QString &line)
{
    AddChatHistory(line);
    // The page gets the new line and drops the oldest beyond the last 50:
    // built again for every line, its cost would grow with every line.
    QWebFrame *frame = m_chatView->page()->mainFrame();
    QWebElement bottom = frame->findFirstElement(QStringLiteral("a[name=bottom]"));
    if (bottom.isNull()) {
        RenderChat();
    } else {
        bottom.prependOutside(ChatLineHtml(line));
        const QWebElementCollection shown = frame->findAllElements(QStringLiteral("body > div"));
        for (int i = 0; i < shown.count() - MaxChatLines; ++i)
            shown.at(i).removeFromDocument();
        frame->scrollToAnchor("bottom");
    }
    ShowChatTabBlink(true);
}

void TableChatPanel::AppendChatMessage(const QString &text)
{
    TRACE_FUNCTION("AppendChatMessage");
    AppendChatLine(FormatSystemChatLine(text));
}

void TableChatPanel::AppendNoticeMessage(const QString &html)
{
    TRACE_FUNCTION("AppendNoticeMessage");
    AppendChatLine(FormatNoticeChatLine(html));
}

void TableChatPanel::AppendChatMessage(const boost::shared_ptr<ChatResponse> &message,
                                       const QVector<qint64> &seatedPlayerIds)
{
    TRACE_FUNCTION("AppendChatMessage");
    if (message)
        AppendChatLine(FormatChatLine(message, seatedPlayerIds));
}

void TableChatPanel::AppendHandsMessage(const QString &text)
{
    TRACE_FUNCTION("AppendChatMessage");
    m_hands->append(FormatSystemChatLine(text));
}

void TableChatPanel::AppendHandsMessage(const boost::shared_ptr<ChatResponse> &message)
{
    TRACE_FUNCTION("AppendChatMessage");
    if (message)
        m_hands->append(FormatChatLine(message, QVector<qint64>()));
}

void TableChatPanel::ShowChatTabBlink(bool on)
{
    if (!on) {
        if (m_chatTabBlinkTimer) {
            m_chatTabBlinkTimer->stop();
            m_chatTab->setChecked(true);
        }
        return;
    }
    if (m_chatTab->isChecked() || (m_chatTabBlinkTimer && m_chatTabBlinkTimer->isActive()))
        return;
    delete m_chatTabBlinkTimer;
    m_chatTabBlinkTimer = new QTimer(this);
    m_chatTabBlinkTimer->setObjectName(QStringLiteral("chatTabBlinkTimer"));
    connect(m_chatTabBlinkTimer, &QTimer::timeout, this, &TableChatPanel::OnChatTabBlinkTimer);
    m_chatTabBlinkTimer->start(m_blinkMs);
}

void TableChatPanel::OnChatTabBlinkTimer()
{
    m_chatTab->setChecked(m_chatTabBlinkPhase);
    m_chatTabBlinkPhase = !m_chatTabBlinkPhase;
}

void TableChatPanel::CopyHands()
{
    m_hands->selectAll();
    m_hands->copy();
}
