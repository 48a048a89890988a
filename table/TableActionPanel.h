#ifndef TABLEACTIONPANEL_H
#define TABLEACTIONPANEL_H

#include <QObject>
#include <boost/shared_ptr.hpp>

class BetInputLineEdit;
class CommonInfoDialog;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWheelEvent;
class QWidget;
class TableWindowHost;

// The window side of acting at the table: the fold, call/check and bet/raise
// buttons, the bet slider and its amount input, the think-time counter, the
// automatic-action boxes, the wait-for-big-blind box and the sit-out box with
// its back-to-game button. Clicks go straight to the table.
class TableActionPanel : public QObject
{
    Q_OBJECT
public:
    // root holds the form's widgets; dialogs open over dialogParent.
    TableActionPanel(QWidget *root, QWidget *dialogParent, TableWindowHost &host, QObject *parent = nullptr);
    ~TableActionPanel() override;
    // Context of the texts this part sets (the window's).
    void SetTranslationContext(const char *context) { m_context = context; }

    void ShowActionButtons(bool show);
    void RaiseActionPanel(bool raise);
    void ShowCounter(bool show);
    void SetCounterNumber(int seconds);
    void DisableActionButtons();
    void EnableBetButton();
    void EnableRaiseButton(bool allIn);
    void EnableCallButton(bool allIn);
    void EnableCheckButton();
    void EnableFoldButton();
    void ShowAutoActionBox(bool show);
    void ShowAutoCheckFold(bool show, bool checked, bool applyChecked);
    void ShowAutoCheck(bool show, bool checked, bool applyChecked);
    void ShowAutoFold(bool show, bool checked, bool applyChecked);
    void ShowAutoCallBB(bool show, qint64 amount, bool checked, bool applyChecked);
    void ShowAutoCallAny(bool show, bool checked, bool applyChecked);
    bool IsAutoCheckFoldChecked() const;
    bool IsAutoCallBBChecked() const;
    bool IsAutoCallAnyChecked() const;
    bool IsAutoCheckChecked() const;
    bool IsAutoFoldChecked() const;
    void ResetAutoActions();
    void ShowWaitForBlind(bool show);
    void ShowSitOutNextHand(bool show);
    void SetSitOutNextHand(bool sitOut);
    // Unticked, and nothing sent.
    void ResetSitOutNextHand();
    bool IsSitOutNextHandChecked() const;
    void ShowIAmBack(bool show);

    // The fold question, when open, goes: the turn it asked about is over.
    void CloseFoldQuestion();

    bool IsBetMode() const { return m_betMode; }
    // What the bet/raise button sends now (for a raise, the total).
    qint64 GetAmount() const { return m_amount; }
    bool IsCheckMode() const { return m_checkMode; }
    CommonInfoDialog *GetFoldDialog() const { return m_foldDialog.get(); }

signals:
    // A line for the table's chat: why the panel did not do what was asked.
    void SignalNotice(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void BetRaiseButtonClicked();
    void CallCheckButtonClicked();
    void FoldButtonClicked();
    void OnFoldSignalOKCancel(bool ok);
    void OnBetSliderValueChanged(int value);
    void OnBetValueLineEditChanged(const QString &text);
    void OnAutoCheckFoldClicked(int state);
    void OnAutoCallBBClicked(int state);
    void OnAutoCallAnyClicked(int state);
    void OnAutoCheckClicked(int state);
    void OnAutoFoldClicked(int state);
    void OnWaitForBlindClicked(int state);
    void OnTempAwayButtonClicked(int state);
    void OnBackToGameClicked();

private:
    const char *m_context = "GameTableWindow";
    void OnScrollChipSlider(QWheelEvent *event);
    void ShowAutoBox(QCheckBox *box, QLabel *backing, bool show, bool checked, bool applyChecked);
    void UntickOthers(int state, std::initializer_list<QCheckBox *> others);
    bool IsLimitTable() const;
    // The amounts the slider spans; the slider goes back to the minimum.
    void SetAmountRange(qint64 minimum, qint64 maximum);
    qint64 AmountAt(int position) const;
    int PositionOf(qint64 amount) const;
    // The amount on the button's caption, which is what it sends.
    void ShowAmount(qint64 amount);
    // The player confirmed the box: focus left it, or Enter.
    void OnBetValueEditingFinished();
    // The box shows the amount the button sends; when it held a typed
    // amount outside the range, a notice names the range and the result is
    // true.
    bool ShowSentAmountInBox();

    TableWindowHost &m_host;
    QWidget *m_dialogParent;
    QGroupBox *m_panel;
    QPushButton *m_counter;
    QPushButton *m_fold;
    QPushButton *m_callCheck;
    QPushButton *m_betRaise;
    QSlider *m_slider;
    BetInputLineEdit *m_betValue;
    QLabel *m_sliderBackground;
    QGroupBox *m_checkBoxes;
    QCheckBox *m_autoCheckFold;
    QCheckBox *m_autoCheck;
    QCheckBox *m_autoFold;
    QCheckBox *m_autoCallBB;
    QCheckBox *m_autoCallAny;
    QLabel *m_autoCheckFoldBacking;
    QLabel *m_autoCheckBacking;
    QLabel *m_autoFoldBacking;
    QLabel *m_autoCallBBBacking;
    QLabel *m_autoCallAnyBacking;
    QGroupBox *m_waitBlind;
    QCheckBox *m_waitForBlind;
    QCheckBox *m_sitOut;
    QLabel *m_sitOutBacking;
    QGroupBox *m_iAmBackGroup;
    QPushButton *m_iAmBack;
    bool m_betMode = false;
    bool m_checkMode = true;
    bool m_callAllIn = false;
    bool m_raiseAllIn = false;
    qint64 m_minimum = 0;
    qint64 m_maximum = 0;
    qint64 m_amount = 0;
    // The box holds a typed amount outside the range, not yet corrected.
    bool m_typedOutside = false;
    boost::shared_ptr<CommonInfoDialog> m_foldDialog;
};

#endif
