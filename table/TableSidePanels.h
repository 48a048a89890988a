#ifndef TABLESIDEPANELS_H
#define TABLESIDEPANELS_H

#include "TableStatistics.h"

#include <QObject>
#include <boost/shared_ptr.hpp>

class ChangeSkinWindow;
class QAnimationLabel;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;
class QWebView;
class QWidget;

// What lies around the felt without belonging to a hand: the four tabs below
// the table, the table's information page, the notice line on the felt, the
// table's name, serial and hand number, the sound switch, the skin chooser and
// the rules page.
class TableSidePanels : public QObject
{
    Q_OBJECT
public:
    // root holds the form's widgets; dialogs open over it.
    explicit TableSidePanels(QWidget *root, QObject *parent = nullptr);
    ~TableSidePanels() override;
    // Context of the texts this part sets (the window's).
    void SetTranslationContext(const char *context) { m_context = context; }

    void ShowInformation(const QString &text, int ms);
    void SetTableSN(const QString &serial);
    void SetTableName(const QString &name);
    void SetHandNumber(const QString &number);
    void SetStatistics(const TableStatistics &statistics);
    void SetInfoHtml(const QString &html);
    void LoadTableInfoPage(long tableId, long contestId);

    QTimer *GetInformationTimer() const { return m_informationTimer; }

signals:
    // The chat tab has been brought to the front.
    void SignalChatTabShown();
    void SignalCopyHands();
    // A new table skin was chosen.
    void SignalSkinChanged();

public slots:
    void OnChatTabClicked();
    void OnHandsTabClicked();
    void OnStatisticsTabClicked();
    void OnInfoTabClicked();
    void OnSignalSoundConfigChanged(bool oldValue, bool newValue);

private slots:
    void OnClearInformationTimer();
    void OnSoundBtnClick();
    void OnRuleButtonClicked();
    void OnSettingsButtonClicked();
    void OnInfoPageLoaded();

private:
    const char *m_context = "GameTableWindow";
    void ShowTab(int index);

    QWidget *m_root;
    QLabel *m_information;
    QLabel *m_serial;
    QLabel *m_tableName;
    QLabel *m_handName;
    QLabel *m_handNumber;
    QTextBrowser *m_statistics;
    QTextBrowser *m_info;
    QWebView *m_infoPage;
    QAnimationLabel *m_spinner;
    QPushButton *m_soundButton;
    QPushButton *m_tabButtons[4];
    QGroupBox *m_tabPages[4];
    QTimer *m_informationTimer = nullptr;
    boost::shared_ptr<ChangeSkinWindow> m_skinDialog;
};

#endif
