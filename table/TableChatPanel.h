#ifndef TABLECHATPANEL_H
#define TABLECHATPANEL_H

#include <QObject>
#include <QStringList>
#include <QVector>
#include <boost/shared_ptr.hpp>

class AnimatedTextEdit;
class ChatResponse;
class JSObject;
class QGroupBox;
class QPushButton;
class QTextBrowser;
class QTimer;
class QWebView;
class QWidget;

// The table chat with its emoticon picker, the last 50 chat lines in the
// chat view, the blinking chat tab, and the hand history.
class TableChatPanel : public QObject
{
    Q_OBJECT
public:
    static const int MaxChatLines = 50;
    static const int MaxChatLength = 150;
    // Context of the texts this part sets (the window's).
    void SetTranslationContext(const char *context) { m_context = context; }

    explicit TableChatPanel(QWidget *root, QObject *parent = nullptr);
    ~TableChatPanel() override;

    void AppendChatMessage(const QString &text);
    // A lobby notice: our emoticons and line breaks kept, other markup
    // dropped.
    void AppendNoticeMessage(const QString &html);
    void AppendChatMessage(const boost::shared_ptr<ChatResponse> &message, const QVector<qint64> &seatedPlayerIds);
    void AppendHandsMessage(const QString &text);
    void AppendHandsMessage(const boost::shared_ptr<ChatResponse> &message);
    void ShowChatTabBlink(bool on);
    void SetBlinkInterval(int ms) { m_blinkMs = ms; }
    void CopyHands();

    QStringList GetChatHistory() const { return m_chatHistory; }
    QString BuildChatHtml() const;
    QTimer *GetBlinkTimer() const { return m_chatTabBlinkTimer; }

signals:
    // A line to send to the table.
    void SignalSendChat(QString message);
    // A line the player typed cannot be sent.
    void SignalChatRefused(QString reason);

public slots:
    void OnInputChatMessage();
    void OnSignalAvatarClicked(QString name);

private slots:
    void OnChatTabBlinkTimer();
    void OnAvtarButtonClick();

private:
    const char *m_context = "GameTableWindow";
    void AddChatHistory(const QString &line);
    void RenderChat();
    // A formatted line added to the chat, shown, and the chat tab blinks.
    void AppendChatLine(const QString &line);
    QString InputParagraph() const;

    AnimatedTextEdit *m_input;
    QPushButton *m_sendButton;
    QWebView *m_chatView;
    QPushButton *m_chatTab;
    QPushButton *m_avatarButton;
    QGroupBox *m_avatarPanel;
    QWebView *m_avatarPage;
    QTextBrowser *m_hands;
    QStringList m_chatHistory;
    QTimer *m_chatTabBlinkTimer = nullptr;
    int m_blinkMs = 500;
    bool m_chatTabBlinkPhase = true;
    JSObject *m_jsObject;
};

#endif
