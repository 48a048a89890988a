/*
 * Runs the panels beside the table: four tabs, the notice line, the table and hand labels, the
 * statistics, the info page, the sound button and the skin dialog. The constructor finds the
 * widgets by name, wires them up and opens the chat tab; the setters then fill them as the table
 * reports news. The sound state lives in OptionConfig: a click on the button writes it there, and
 * the change signal brings it back to the button. Notices share one label and at most one timer,
 * so a newer notice has to stop the older one's countdown.
 */
#include "TableSidePanels.h"

#include "ChangeSkinWindow.h"
#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "OptionConfig.h"
#include "QAnimationLabel.h"
#include "ServerText.h"
#include "SessionData.h"
#include "WebPageUrls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QWebView>

namespace
{
// A whole percentage, rounded down: 2 of 3 gives 66. Multiplying comes first, since 2 / 3 alone
// would already be 0. An empty whole gives 0 instead of dividing by zero.
int Rate(int part, int whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}
}

// The form under root must contain the widgets named here, because many of them are used straight
// away without a null check.
TableSidePanels::TableSidePanels(QWidget *root, QObject *parent)
    : QObject(parent),
      m_root(root),
      m_information(root->findChild<QLabel *>("label_information")),
      m_serial(root->findChild<QLabel *>("label_sn")),
      m_tableName(root->findChild<QLabel *>("label_tableName")),
      m_handName(root->findChild<QLabel *>("label_handName")),
      m_handNumber(root->findChild<QLabel *>("label_handNum")),
      m_statistics(root->findChild<QTextBrowser *>("textBrowser_statistics")),
      m_info(root->findChild<QTextBrowser *>("textBrowser_info")),
      m_infoPage(root->findChild<QWebView *>("webView_2")),
      m_spinner(root->findChild<QAnimationLabel *>("spinWidget")),
      m_soundButton(root->findChild<QPushButton *>("label_mute_button"))
{
    // Both lists share one order, and the position is the tab index passed to ShowTab: 0 chat, 1
    // hands, 2 statistics, 3 info. Changing the order means changing the click slots as well.
    const char *buttons[4] = {"pushButton_topChat", "pushButton_topHands", "pushButton_topStatistic", "pushButton_topInfo"};
    const char *pages[4] = {"groupBox_chat", "groupBox_hands", "groupBox_statistics", "groupBox_info"};
    for (int i = 0; i < 4; ++i) {
        m_tabButtons[i] = root->findChild<QPushButton *>(buttons[i]);
        m_tabPages[i] = root->findChild<QGroupBox *>(pages[i]);
    }
    connect(m_tabButtons[0], &QPushButton::clicked, this, &TableSidePanels::OnChatTabClicked);
    connect(m_tabButtons[1], &QPushButton::clicked, this, &TableSidePanels::OnHandsTabClicked);
    connect(m_tabButtons[2], &QPushButton::clicked, this, &TableSidePanels::OnStatisticsTabClicked);
    connect(m_tabButtons[3], &QPushButton::clicked, this, &TableSidePanels::OnInfoTabClicked);
    connect(root->findChild<QPushButton *>("pushButton_copy"), &QPushButton::clicked, this,
            &TableSidePanels::SignalCopyHands);
    connect(root->findChild<QPushButton *>("pushButton_instruction"), &QPushButton::clicked, this,
            &TableSidePanels::OnRuleButtonClicked);
    connect(root->findChild<QPushButton *>("pushButton_settings"), &QPushButton::clicked, this,
            &TableSidePanels::OnSettingsButtonClicked);
    connect(m_soundButton, &QPushButton::clicked, this, &TableSidePanels::OnSoundBtnClick);
    connect(OptionConfig::Instance(), &OptionConfig::SignalSoundConfigChanged, this,
            &TableSidePanels::OnSignalSoundConfigChanged);
    // The button is checked when the sound is off, the reverse of the setting.
    m_soundButton->setChecked(!OptionConfig::Instance()->IsSoundEnabled());

    // Links in the table's information go where the link opener sends them,
    // which opens nothing but web pages.
    m_info->setOpenExternalLinks(false);
    // Without this the text browser would follow a clicked link itself and replace the information
    // shown. anchorClicked is still emitted.
    m_info->setOpenLinks(false);
    connect(m_info, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { LinkOpener::Instance().OpenInBrowser(url); });

    // The page stays hidden behind the running spinner until its first load has finished.
    m_infoPage->hide();
    LinkOpener::Instance().Attach(m_infoPage);
    connect(m_infoPage, &QWebView::loadFinished, this, &TableSidePanels::OnInfoPageLoaded);
    m_spinner->start();
    m_handName->hide();
    ShowTab(0);
}

TableSidePanels::~TableSidePanels()
{
}

// Exactly one tab is open afterwards. Setting every button also keeps the open tab checked when it
// is clicked again, which would otherwise toggle a checkable button off.
void TableSidePanels::ShowTab(int index)
{
    for (int i = 0; i < 4; ++i) {
        m_tabButtons[i]->setChecked(i == index);
        m_tabPages[i]->setVisible(i == index);
    }
}

void TableSidePanels::OnChatTabClicked()
{
    ShowTab(0);
    // Sent for a click only; the constructor opens the chat tab through ShowTab without this
    // signal.
    emit SignalChatTabShown();
}

void TableSidePanels::OnHandsTabClicked() { ShowTab(1); }
void TableSidePanels::OnStatisticsTabClicked() { ShowTab(2); }
void TableSidePanels::OnInfoTabClicked() { ShowTab(3); }

// Shows a notice for ms milliseconds, or until the next change when ms is -1. A new text replaces
// a timed one at once, whereas an empty text clears the line only if no countdown is running.
void TableSidePanels::ShowInformation(const QString &text, int ms)
{
    TRACE_FUNCTION("ShowInformation");
    if (text.isEmpty()) {
        // An empty text never cuts a timed notice short.
        if (!m_informationTimer || !m_informationTimer->isActive())
            m_information->clear();
        return;
    }
    m_information->setText(ServerText::Bounded(text, ServerText::LineLength));
    // Otherwise the old countdown would wipe the new text: a lasting notice set one second into a
    // 3000 ms one would vanish two seconds later.
    if (m_informationTimer)
        m_informationTimer->stop();
    if (ms == -1)
        return;
    delete m_informationTimer;
    m_informationTimer = new QTimer(this);
    m_informationTimer->setObjectName(QStringLiteral("informationTimer"));
    m_informationTimer->setSingleShot(true);
    connect(m_informationTimer, &QTimer::timeout, this, &TableSidePanels::OnClearInformationTimer);
    // Negative times other than -1 count as 0, so the text goes as soon as the event loop runs the
    // timer.
    m_informationTimer->start(qMax(0, ms));
}

void TableSidePanels::OnClearInformationTimer()
{
    m_information->clear();
}

void TableSidePanels::SetTableSN(const QString &serial)
{
    m_serial->setText(ServerText::Bounded(serial, ServerText::NameLength));
}

void TableSidePanels::SetTableName(const QString &name)
{
    m_tableName->setText(name);
}

void TableSidePanels::SetHandNumber(const QString &number)
{
    m_handNumber->setText(ServerText::Bounded(number, ServerText::NameLength));
    // The caption in front of the number is shown only while there is a number to go with it.
    m_handName->setVisible(!number.isEmpty());
}

// What is left after both blinds counts as other positions. With 20 hands, 3 in each blind, and 9
// flops of which 2 and 3 came from the blinds, that is 4 flops in 14 hands, or 28 percent.
void TableSidePanels::SetStatistics(const TableStatistics &s)
{
    const int otherFlops = s.flopsSeen - s.smallBlindFlops - s.bigBlindFlops;
    const int otherHands = s.handsPlayed - s.smallBlindHands - s.bigBlindHands;
    QStringList lines;
    lines.append(QCoreApplication::translate(m_context, "In this table, you have played %1 round and enter flop.").arg(s.handsPlayed));
    // In (%%3) the first percent sign is plain text and %3 the marker, so 2 flops in 3 hands read
    // "2/3 (%66)". Translations must keep all three markers.
    lines.append(QCoreApplication::translate(m_context, "From small blind %1/%2 (%%3).")
                     .arg(s.smallBlindFlops)
                     .arg(s.smallBlindHands)
                     .arg(Rate(s.smallBlindFlops, s.smallBlindHands)));
    lines.append(QCoreApplication::translate(m_context, "From big blind %1/%2 (%%3),")
                     .arg(s.bigBlindFlops)
                     .arg(s.bigBlindHands)
                     .arg(Rate(s.bigBlindFlops, s.bigBlindHands)));
    lines.append(
        QCoreApplication::translate(m_context, "From other position %1/%2 (%%3).").arg(otherFlops).arg(otherHands).arg(Rate(otherFlops, otherHands)));
    lines.append(QCoreApplication::translate(m_context, "Total: %1/%2.").arg(s.flopsSeen).arg(s.handsPlayed));
    lines.append(QCoreApplication::translate(m_context, "Win show: %1/%2.").arg(s.showdownWins).arg(s.showdowns));
    lines.append(QCoreApplication::translate(m_context, "Win: %1.").arg(s.winsWithoutShowdown));
    // Set at once rather than line by line: an appended line scrolls the box
    // to its end, and the first lines would stand out of sight.
    m_statistics->setPlainText(lines.join(QLatin1Char('\n')));
}

void TableSidePanels::SetInfoHtml(const QString &html)
{
    m_info->clear();
    m_info->setHtml(html);
}

// Returns before the page has arrived; OnInfoPageLoaded shows it later.
void TableSidePanels::LoadTableInfoPage(long tableId, long contestId)
{
    m_infoPage->load(QUrl(WebPageUrls::TableRightUrl().arg(tableId).arg(contestId)));
}

// Also runs when loading failed, as the signal's success flag is not taken, so the spinner stops
// in either case.
void TableSidePanels::OnInfoPageLoaded()
{
    m_spinner->stop();
    m_infoPage->show();
    LinkOpener::Instance().Attach(m_infoPage);
}

void TableSidePanels::OnSoundBtnClick()
{
    // A checkable button has already toggled when clicked is emitted, so checked here means that
    // the user has just muted the sound.
    OptionConfig::Instance()->SetSoundEnabled(!m_soundButton->isChecked());
}

void TableSidePanels::OnSignalSoundConfigChanged(bool, bool newValue)
{
    // Changes made elsewhere reach the button this way too. setChecked does not emit clicked, so
    // this cannot loop back into OnSoundBtnClick.
    m_soundButton->setChecked(!newValue);
}

void TableSidePanels::OnRuleButtonClicked()
{
    LinkOpener::Instance().OpenInBrowser(
        QUrl(WebPageUrls::ContestRulesUrl() + SessionData::Instance().GetUserKey(true), QUrl::TolerantMode));
}

void TableSidePanels::OnSettingsButtonClicked()
{
    // Each click makes a new dialog. It is held in a member so that it lives on after this method
    // returns, and the next click replaces it.
    m_skinDialog = CreateSkinDialog(m_root);
    connect(m_skinDialog.get(), &ChangeSkinWindow::SignalSkinChanged, this, &TableSidePanels::SignalSkinChanged);
    m_skinDialog->ShowWindow(true);
}
