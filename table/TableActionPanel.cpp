/*
 * Drives the betting controls of a table window: it finds them in the form, shows those the turn
 * allows and turns presses into calls on the host. The Enable methods set up a turn, and the flags
 * they leave decide what the shared buttons send. Slider, box and button caption express one
 * value, m_amount, which is kept between m_minimum and m_maximum and is what a bet or raise is
 * made from. Many slots also run when code changes a widget, so signals are blocked where a change
 * must stay silent.
 */
#include "TableActionPanel.h"

#include "BetInputLineEdit.h"
#include "ChipAmount.h"
#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "SoundPlayback.h"
#include "TableWindowHost.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>

namespace
{
// Each name must belong to a widget of type T somewhere below root: findChild returns null
// otherwise, and the constructor uses the results at once.
template <typename T> T *Find(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}
const QString Gap = QStringLiteral("\n\n");
// The slider has at most this many steps; wider ranges move in fractions of
// the range, which keeps every amount, however large, within an int slider.
const int MaxSliderSteps = 10000;
}

// The widgets belong to the form under root and the host is kept by reference, so both must
// outlive the use of this panel.
TableActionPanel::TableActionPanel(QWidget *root, QWidget *dialogParent, TableWindowHost &host, QObject *parent)
    : QObject(parent),
      m_host(host),
      m_dialogParent(dialogParent),
      m_panel(Find<QGroupBox>(root, "groupBox_12")),
      m_counter(Find<QPushButton>(root, "label_counter")),
      m_fold(Find<QPushButton>(root, "pushButton_Fold")),
      m_callCheck(Find<QPushButton>(root, "pushButton_CallCheck")),
      m_betRaise(Find<QPushButton>(root, "pushButton_BetRaise")),
      m_slider(Find<QSlider>(root, "horizontalSlider_bet")),
      m_betValue(Find<BetInputLineEdit>(root, "lineEdit_betValue")),
      m_sliderBackground(Find<QLabel>(root, "label_horizontalSlider_background")),
      m_checkBoxes(Find<QGroupBox>(root, "groupBox_checkboxes")),
      m_autoCheckFold(Find<QCheckBox>(root, "label_checkBox_cf")),
      m_autoCheck(Find<QCheckBox>(root, "label_checkBox_c")),
      m_autoFold(Find<QCheckBox>(root, "label_checkBox_f")),
      m_autoCallBB(Find<QCheckBox>(root, "label_checkBox_cbb")),
      m_autoCallAny(Find<QCheckBox>(root, "label_checkBox_ca")),
      m_autoCheckFoldBacking(Find<QLabel>(root, "label_cf")),
      m_autoCheckBacking(Find<QLabel>(root, "label_c")),
      m_autoFoldBacking(Find<QLabel>(root, "label_f")),
      m_autoCallBBBacking(Find<QLabel>(root, "label_cbb")),
      m_autoCallAnyBacking(Find<QLabel>(root, "label_ca")),
      m_waitBlind(Find<QGroupBox>(root, "groupBox_waitBlind")),
      m_waitForBlind(Find<QCheckBox>(root, "label_checkBox_wb")),
      m_sitOut(Find<QCheckBox>(root, "label_checkBox_Leave")),
      m_sitOutBacking(Find<QLabel>(root, "label_Leave")),
      m_iAmBackGroup(Find<QGroupBox>(root, "groupBox_iamback")),
      m_iAmBack(Find<QPushButton>(root, "label_iamback"))
{
    connect(m_betRaise, &QPushButton::clicked, this, &TableActionPanel::BetRaiseButtonClicked);
    connect(m_callCheck, &QPushButton::clicked, this, &TableActionPanel::CallCheckButtonClicked);
    connect(m_fold, &QPushButton::clicked, this, &TableActionPanel::FoldButtonClicked);
    // stateChanged also fires when code changes a tick, so these slots run for setChecked as well
    // as for the player's click.
    connect(m_autoCheckFold, &QCheckBox::stateChanged, this, &TableActionPanel::OnAutoCheckFoldClicked);
    connect(m_autoCheck, &QCheckBox::stateChanged, this, &TableActionPanel::OnAutoCheckClicked);
    connect(m_autoFold, &QCheckBox::stateChanged, this, &TableActionPanel::OnAutoFoldClicked);
    connect(m_autoCallBB, &QCheckBox::stateChanged, this, &TableActionPanel::OnAutoCallBBClicked);
    connect(m_autoCallAny, &QCheckBox::stateChanged, this, &TableActionPanel::OnAutoCallAnyClicked);
    connect(m_waitForBlind, &QCheckBox::stateChanged, this, &TableActionPanel::OnWaitForBlindClicked);
    // Eighteen digits always fit in 64 bits.
    m_betValue->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,18}")), m_betValue));
    // textEdited, unlike textChanged, is silent for setText. The panel can therefore write amounts
    // into the box without their coming back as typed input.
    connect(m_betValue, &QLineEdit::textEdited, this, &TableActionPanel::OnBetValueLineEditChanged);
    connect(m_betValue, &QLineEdit::editingFinished, this, &TableActionPanel::OnBetValueEditingFinished);
    connect(m_slider, &QSlider::valueChanged, this, &TableActionPanel::OnBetSliderValueChanged);
    connect(m_sitOut, &QCheckBox::stateChanged, this, &TableActionPanel::OnTempAwayButtonClicked);
    connect(m_iAmBack, &QPushButton::clicked, this, &TableActionPanel::OnBackToGameClicked);
    // The counter's click asks for nothing: extra think time is not offered.
    m_slider->installEventFilter(this);

    // The panel starts with no turn running: the controls stay disabled and hidden until the
    // Enable and Show methods bring them up.
    m_betValue->setEnabled(false);
    m_slider->setEnabled(false);
    m_betRaise->setEnabled(false);
    m_callCheck->setEnabled(false);
    m_fold->setEnabled(false);
    ShowActionButtons(false);
    ShowAutoActionBox(false);
    ShowWaitForBlind(false);
    m_sitOutBacking->hide();
    m_sitOut->hide();
    m_iAmBack->hide();
}

TableActionPanel::~TableActionPanel()
{
}

// Starts a new amount at the minimum and fits the slider to the range. A maximum below the minimum
// is lifted to it, which leaves a single amount and a slider of 0 steps. The callers write the box
// and the caption afterwards.
void TableActionPanel::SetAmountRange(qint64 minimum, qint64 maximum)
{
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    m_amount = minimum;
    m_typedOutside = false;
    const qint64 range = ChipAmount::Difference(m_maximum, m_minimum);
    const int steps = int(qMin<qint64>(range, MaxSliderSteps));
    const qint64 bigBlind = m_host.GetBigBlind();
    int pageStep = 1;
    // A page is one big blind, in slider steps. From 100 to 600 each chip has its step, so a big
    // blind of 20 gives a page of 20. A range of 1000000 has 10000 steps of 100 chips, and a big
    // blind of 200 gives a page of 2.
    if (range == steps)
        pageStep = int(qBound<qint64>(1, bigBlind, qMax(1, steps)));
    else
        pageStep = int(qBound<double>(1, double(bigBlind) * steps / range, steps));
    // Unblocked, setRange and setValue could run OnBetSliderValueChanged and rewrite the box and
    // the caption while the slider is only half set up.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, steps);
    m_slider->setPageStep(pageStep);
    m_slider->setValue(0);
}

// The amount a slider position stands for; PositionOf goes the other way. A slider without steps
// stands for the minimum.
qint64 TableActionPanel::AmountAt(int position) const
{
    const int steps = m_slider->maximum();
    if (steps <= 0)
        return m_minimum;
    // With a minimum of 100, a range of 25003 and 10000 steps, position 5000 gives 100 + 2 * 5000
    // + 5003 * 5000 / 10000 = 12601. Position 10000 gives 100 + 20000 + 5003, exactly the maximum.
    const qint64 range = ChipAmount::Difference(m_maximum, m_minimum);
    const qint64 step = qBound(0, position, steps);
    // range / steps * step + the share of the remainder: exact at both ends
    // and free of overflow.
    return m_minimum + range / steps * step + range % steps * step / steps;
}

int TableActionPanel::PositionOf(qint64 amount) const
{
    const int steps = m_slider->maximum();
    const qint64 range = ChipAmount::Difference(m_maximum, m_minimum);
    // An empty range would divide by zero below.
    if (steps <= 0 || range <= 0)
        return 0;
    // An amount outside the range goes to the nearer end. In a wide range several amounts share a
    // position, so the result is the nearest step and AmountAt need not give the same amount back.
    const qint64 offset = qBound<qint64>(0, ChipAmount::Difference(amount, m_minimum), range);
    if (range == steps)
        return int(offset);
    return int(qBound<qint64>(0, qRound64(double(offset) * steps / range), steps));
}

// Sets the amount to be sent together with the caption that names it, so the two agree. The box
// and the slider are left to the caller. m_betMode must already be right, as it picks the word.
void TableActionPanel::ShowAmount(qint64 amount)
{
    m_amount = amount;
    const QString word = m_betMode ? QCoreApplication::translate(m_context, "Bet")
                                   : QCoreApplication::translate(m_context, "Raise to");
    m_betRaise->setText(word + Gap + QString::number(amount));
}

// Qt sends editingFinished on Enter and when the box loses focus. Correcting the box here on the
// way to the bet button would clear m_typedOutside, and the click would then send an amount the
// player had no time to see.
void TableActionPanel::OnBetValueEditingFinished()
{
    // Focus that leaves for the bet button is its press, which shows the
    // player the amount itself.
    if (QApplication::focusWidget() == m_betRaise)
        return;
    ShowSentAmountInBox();
}

// Writes m_amount into the box and returns true when that replaced an amount outside the range,
// which tells BetRaiseButtonClicked to send nothing yet. In a range of 40 to 500 a typed 900 has
// already made m_amount 500: the first call shows 500 with the notice, and the next returns false.
bool TableActionPanel::ShowSentAmountInBox()
{
    // The box has no say when it is disabled or the raise is all-in. m_raiseAllIn keeps its value
    // through a later bet turn, so it counts only outside bet mode.
    if (!m_betValue->isEnabled() || (!m_betMode && m_raiseAllIn))
        return false;
    const bool outside = m_typedOutside;
    m_typedOutside = false;
    m_betValue->setText(QString::number(m_amount));
    if (!outside)
        return false;
    emit SignalNotice(QCoreApplication::translate(m_context, "The amount can be from %1 to %2; it is now %3.")
                          .arg(m_minimum)
                          .arg(m_maximum)
                          .arg(m_amount));
    return true;
}

// At such a table the slider and the box stay hidden, so the amount remains the minimum that
// SetAmountRange chose.
bool TableActionPanel::IsLimitTable() const
{
    return m_host.GetLimitType() == 1;
}

bool TableActionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the event from the slider, whose own wheel handling would move it a
    // second time.
    if (watched == m_slider && event->type() == QEvent::Wheel) {
        OnScrollChipSlider(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TableActionPanel::ShowActionButtons(bool show)
{
    TRACE_FUNCTION("ShowActionButtons");
    m_counter->setVisible(show);
    m_callCheck->setVisible(show);
    m_betRaise->setVisible(show);
    m_fold->setVisible(show);
    m_sliderBackground->setVisible(show);
    // With show false the host is not asked for its limit type, so the constructor's call does not
    // reach it.
    const bool amounts = show && !IsLimitTable();
    m_slider->setVisible(amounts);
    m_betValue->setVisible(amounts);
    // Hiding the buttons ends the turn, and an open fold question goes with it.
    if (!show)
        CloseFoldQuestion();
}

void TableActionPanel::RaiseActionPanel(bool raise)
{
    if (raise)
        m_panel->raise();
    else
        m_panel->lower();
}

void TableActionPanel::ShowCounter(bool show)
{
    m_counter->setVisible(show);
    // A duration of 0 keeps the alert going until the window becomes active.
    if (show)
        QApplication::alert(m_dialogParent ? m_dialogParent->window() : nullptr, 0);
}

void TableActionPanel::SetCounterNumber(int seconds)
{
    m_counter->setText(QCoreApplication::translate(m_context, "Time\n\n") + QString::number(seconds));
    // The alert sounds for each of the numbers 9 down to 1, not at 10 or 0.
    if (seconds > 0 && seconds < 10)
        PlaySoundFile(GetTimeAlertSoundPath());
}

void TableActionPanel::DisableActionButtons()
{
    TRACE_FUNCTION("DisableActionButtons");
    // The casts give the list one element type; the different widget pointers would not form a
    // list by themselves.
    for (QWidget *widget : {static_cast<QWidget *>(m_betValue), static_cast<QWidget *>(m_slider),
                            static_cast<QWidget *>(m_betRaise), static_cast<QWidget *>(m_callCheck),
                            static_cast<QWidget *>(m_fold)})
        widget->setEnabled(false);
    for (QWidget *widget : {static_cast<QWidget *>(m_betValue), static_cast<QWidget *>(m_slider),
                            static_cast<QWidget *>(m_betRaise), static_cast<QWidget *>(m_callCheck),
                            static_cast<QWidget *>(m_fold)})
        widget->hide();
    ShowCounter(false);
    CloseFoldQuestion();
}

void TableActionPanel::EnableBetButton()
{
    TRACE_FUNCTION("EnableBetButton");
    m_betRaise->show();
    m_betRaise->setEnabled(true);
    m_slider->setVisible(!IsLimitTable());
    m_betValue->setVisible(!IsLimitTable());
    m_slider->setEnabled(true);
    m_betValue->setEnabled(true);
    // Set before ShowAmount, which reads it for the caption, and read again on the press to choose
    // BetAction.
    m_betMode = true;
    // This makes m_amount the minimum bet, which the next two lines then show.
    SetAmountRange(m_host.GetMinimumBetAmount(), m_host.GetMaximumBetAmount());
    m_betValue->setText(QString::number(m_amount));
    ShowAmount(m_amount);
}

// Sets up one of three states: all-in, a raise with a range to choose from, or a disabled button
// when no raise is possible.
void TableActionPanel::EnableRaiseButton(bool allIn)
{
    TRACE_FUNCTION("EnableRaiseButton");
    m_betMode = false;
    m_raiseAllIn = allIn;
    m_betRaise->show();
    m_slider->setVisible(!IsLimitTable());
    m_betValue->setVisible(!IsLimitTable());
    // An all-in raise needs no amount: the press calls CallAction(true), so the range and the box
    // are left alone.
    if (allIn) {
        m_betRaise->setEnabled(true);
        m_betRaise->setText(QCoreApplication::translate(m_context, "AllIn") + Gap);
        m_slider->setEnabled(false);
        return;
    }
    const qint64 minimum = m_host.GetMinimumRaiseAmount();
    const qint64 maximum = m_host.GetMaximumRaiseAmount();
    const qint64 mine = m_host.GetMyBetAmount();
    // The box and the slider hold the bet raised to, my bet and the raise
    // together; when even the smallest of those lies beyond 64 bits, none
    // can be shown or sent.
    const qint64 lowest = ChipAmount::Sum(minimum, mine);
    // Taking my bet off again gives back the minimum only if the sum was not cut short.
    const bool expressible = ChipAmount::Difference(lowest, mine) == minimum;
    // With raises of 40 to 500 and 20 already bet, the slider runs from 60 to 520. A press at 100
    // sends RaiseAction(80), because BetRaiseButtonClicked takes my bet off again.
    if (maximum >= minimum && expressible) {
        m_betRaise->setEnabled(true);
        m_slider->setEnabled(true);
        SetAmountRange(lowest, ChipAmount::Sum(maximum, mine));
        m_betValue->setEnabled(true);
        m_betValue->setText(QString::number(m_amount));
        ShowAmount(m_amount);
    } else {
        // Below the minimum, or beyond 64 bits, no raise can be sent: the
        // button says so.
        m_betRaise->setEnabled(false);
        m_betRaise->setText(QCoreApplication::translate(m_context, "Raise to") + Gap);
        m_slider->setEnabled(false);
        // Clears the amount and the slider left from an earlier turn. The disabled box shows the
        // host's largest raise for information only.
        SetAmountRange(0, 0);
        m_betValue->setEnabled(false);
        m_betValue->setText(QString::number(maximum));
    }
}

void TableActionPanel::EnableCallButton(bool allIn)
{
    TRACE_FUNCTION("EnableCallButton");
    // Call and Check share a button. m_checkMode and m_callAllIn record what its press has to
    // send, so they must be set with the caption.
    m_callAllIn = allIn;
    m_callCheck->show();
    m_callCheck->setEnabled(true);
    m_callCheck->setText(QCoreApplication::translate(m_context, "call") + "\n\n(" + (allIn ? QCoreApplication::translate(m_context, "AllIn") : QString::number(m_host.GetMyCallAmount())) + ")");
    m_checkMode = false;
}

void TableActionPanel::EnableCheckButton()
{
    TRACE_FUNCTION("EnableCheckButton");
    m_callCheck->show();
    m_callCheck->setEnabled(true);
    m_callCheck->setText(QCoreApplication::translate(m_context, "Check") + Gap);
    // This also makes FoldButtonClicked ask before folding.
    m_checkMode = true;
}

void TableActionPanel::EnableFoldButton()
{
    TRACE_FUNCTION("EnableFoldButton");
    m_fold->show();
    m_fold->setEnabled(true);
}

// Runs for a drag, a key and the wheel. ShowAmount comes first because it sets the m_amount
// written to the box. An amount from the slider lies within the range, so the mark for a typed one
// outside it is dropped.
void TableActionPanel::OnBetSliderValueChanged(int value)
{
    ShowAmount(AmountAt(value));
    m_betValue->setText(QString::number(m_amount));
    m_typedOutside = false;
}

void TableActionPanel::OnBetValueLineEditChanged(const QString &text)
{
    // A typed amount within the range is taken as it is; one outside counts
    // as its nearest limit, which the box shows once the player confirms or
    // presses the button, before anything is sent.
    bool ok = false;
    const qint64 typed = text.toLongLong(&ok);
    // Empty text does not parse and counts as 0, which becomes the minimum if that is higher. In a
    // range of 40 to 500, 900 becomes 500 and is marked as outside, while 120 stays 120.
    const qint64 amount = qBound(m_minimum, ok ? typed : 0, m_maximum);
    m_typedOutside = !ok || typed != amount;
    // Unblocked, the slider would put its rounded amount over the typed one. In a range of 200 to
    // 1000200 a typed 1234 lies nearest position 10, which stands for 1200.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(PositionOf(amount));
    ShowAmount(amount);
}

void TableActionPanel::OnScrollChipSlider(QWheelEvent *event)
{
    const qint64 range = qint64(m_slider->maximum()) - m_slider->minimum();
    // A usual wheel notch is 120, so it moves the slider by 12 percent of its range: 60 steps out
    // of 500.
    const qint64 step = range * event->angleDelta().y() / 1000;
    const qint64 value = qBound<qint64>(m_slider->minimum(), m_slider->value() + step, m_slider->maximum());
    // Signals are left on here, so OnBetSliderValueChanged updates the caption and the box.
    m_slider->setValue(int(value));
}

void TableActionPanel::BetRaiseButtonClicked()
{
    TRACE_FUNCTION("BetRaiseButtonClicked");
    m_host.NotifyUserActivity();
    CloseFoldQuestion();
    // What is sent is what the box shows: a typed amount outside the range
    // moves to its limit and sends nothing; the next press sends it.
    if (ShowSentAmountInBox())
        return;
    // A bet is sent as the whole amount. A raise is sent without the chips already bet, because
    // m_amount includes them.
    if (m_betMode)
        m_host.BetAction(m_amount);
    else if (m_raiseAllIn)
        m_host.CallAction(true);
    else
        m_host.RaiseAction(ChipAmount::Difference(m_amount, m_host.GetMyBetAmount()));
}

void TableActionPanel::CallCheckButtonClicked()
{
    TRACE_FUNCTION("CallCheckButtonClicked");
    m_host.NotifyUserActivity();
    CloseFoldQuestion();
    // Check mode is tested first, since m_callAllIn may still hold the value of an earlier call.
    if (m_checkMode) {
        m_host.CheckAction();
    } else if (m_callAllIn) {
        m_host.CallAction(true);
    } else {
        m_host.CallAction(false);
        // The call has been sent, so the caption drops its amount.
        m_callCheck->setText(QCoreApplication::translate(m_context, "Call") + Gap);
    }
}

// Folds at once when there is a bet to call. When checking is possible, the fold waits for the
// player's OK in OnFoldSignalOKCancel.
void TableActionPanel::FoldButtonClicked()
{
    TRACE_FUNCTION("FoldButtonClicked");
    m_host.NotifyUserActivity();
    if (!m_checkMode) {
        m_host.FoldAction();
        return;
    }
    // A question left from before is replaced, and its connection ends with it.
    m_foldDialog.reset(new CommonInfoDialog(m_dialogParent));
    connect(m_foldDialog.get(), &CommonInfoDialog::SignalOKCancel, this, &TableActionPanel::OnFoldSignalOKCancel);
    m_foldDialog->ShowInfo(0, QCoreApplication::translate(m_context, "You can check, are you sure to fold?"), true);
}

// The turn is not checked again here. CloseFoldQuestion has to cut the connection when a turn
// ends.
void TableActionPanel::OnFoldSignalOKCancel(bool ok)
{
    if (ok)
        m_host.FoldAction();
}

void TableActionPanel::CloseFoldQuestion()
{
    // A question about a turn that is over must not fold a later one.
    if (!m_foldDialog)
        return;
    // Disconnected before closing, so that an answer sent by the closing dialog does not reach the
    // fold slot.
    disconnect(m_foldDialog.get(), nullptr, this, nullptr);
    m_foldDialog->close();
}

void TableActionPanel::ShowAutoActionBox(bool show)
{
    m_checkBoxes->setVisible(show);
    if (show)
        m_checkBoxes->raise();
    else
        m_checkBoxes->lower();
}

// With applyChecked false the player's tick stays as it is, and only the visibility changes. A
// tick changed here runs the box's slot like a click.
void TableActionPanel::ShowAutoBox(QCheckBox *box, QLabel *backing, bool show, bool checked, bool applyChecked)
{
    box->setVisible(show);
    backing->setVisible(show);
    if (applyChecked)
        box->setChecked(checked);
}

void TableActionPanel::ShowAutoCheckFold(bool show, bool checked, bool applyChecked)
{
    ShowAutoBox(m_autoCheckFold, m_autoCheckFoldBacking, show, checked, applyChecked);
}

void TableActionPanel::ShowAutoCheck(bool show, bool checked, bool applyChecked)
{
    ShowAutoBox(m_autoCheck, m_autoCheckBacking, show, checked, applyChecked);
}

void TableActionPanel::ShowAutoFold(bool show, bool checked, bool applyChecked)
{
    ShowAutoBox(m_autoFold, m_autoFoldBacking, show, checked, applyChecked);
}

void TableActionPanel::ShowAutoCallBB(bool show, qint64 amount, bool checked, bool applyChecked)
{
    ShowAutoBox(m_autoCallBB, m_autoCallBBBacking, show, checked, applyChecked);
    // The caption is renewed even for a hidden box, so it has the right amount when it next
    // appears.
    m_autoCallBB->setText(QCoreApplication::translate(m_context, "Call ") + QString::number(amount));
}

void TableActionPanel::ShowAutoCallAny(bool show, bool checked, bool applyChecked)
{
    ShowAutoBox(m_autoCallAny, m_autoCallAnyBacking, show, checked, applyChecked);
}

// These read the tick alone, so a hidden box that is still ticked counts as chosen.
bool TableActionPanel::IsAutoCheckFoldChecked() const { return m_autoCheckFold->checkState() == Qt::Checked; }
bool TableActionPanel::IsAutoCallBBChecked() const { return m_autoCallBB->checkState() == Qt::Checked; }
bool TableActionPanel::IsAutoCallAnyChecked() const { return m_autoCallAny->checkState() == Qt::Checked; }
bool TableActionPanel::IsAutoCheckChecked() const { return m_autoCheck->checkState() == Qt::Checked; }
bool TableActionPanel::IsAutoFoldChecked() const { return m_autoFold->checkState() == Qt::Checked; }

// Unticks as well as hides, because a tick left on a hidden box would carry over to the next
// decision.
void TableActionPanel::ResetAutoActions()
{
    ShowAutoCheckFold(false, false, true);
    ShowAutoFold(false, false, true);
    ShowAutoCheck(false, false, true);
    ShowAutoCallBB(false, 0, false, true);
    ShowAutoCallAny(false, false, true);
}

// Keeps at most one automatic action chosen. Unticking the others runs their slots too, but with
// an unchecked state that skips the loop, so the chain ends there. Unticking a box leaves the rest
// alone.
void TableActionPanel::UntickOthers(int state, std::initializer_list<QCheckBox *> others)
{
    if (state == Qt::Checked)
        for (QCheckBox *box : others)
            box->setChecked(false);
    m_host.NotifyUserActivity();
}

void TableActionPanel::OnAutoCheckFoldClicked(int state)
{
    UntickOthers(state, {m_autoCallAny, m_autoCheck, m_autoFold, m_autoCallBB});
}

void TableActionPanel::OnAutoCheckClicked(int state)
{
    UntickOthers(state, {m_autoCallAny, m_autoCheckFold, m_autoFold, m_autoCallBB});
}

void TableActionPanel::OnAutoFoldClicked(int state)
{
    UntickOthers(state, {m_autoCallAny, m_autoCheck, m_autoCheckFold, m_autoCallBB});
}

void TableActionPanel::OnAutoCallBBClicked(int state)
{
    UntickOthers(state, {m_autoCallAny, m_autoCheck, m_autoFold, m_autoCheckFold});
}

void TableActionPanel::OnAutoCallAnyClicked(int state)
{
    UntickOthers(state, {m_autoCallBB, m_autoCheck, m_autoFold, m_autoCheckFold});
}

void TableActionPanel::ShowWaitForBlind(bool show)
{
    m_waitBlind->setVisible(show);
    if (show) {
        // Waiting is the choice offered each time the box appears. If it was unticked, this change
        // tells the host through OnWaitForBlindClicked; if it was ticked already, no signal is
        // sent. Hiding leaves the tick alone.
        m_waitForBlind->setChecked(true);
        m_waitBlind->raise();
    } else {
        m_waitBlind->lower();
    }
}

void TableActionPanel::OnWaitForBlindClicked(int state)
{
    m_host.SetWaitForBlind(state == Qt::Checked);
}

// Only the visibility changes; the tick, and what the host was told by it, stay.
void TableActionPanel::ShowSitOutNextHand(bool show)
{
    m_sitOutBacking->setVisible(show);
    m_sitOut->setVisible(show);
}

// A change here counts like the player's click: OnTempAwayButtonClicked passes it to the host.
// ResetSitOutNextHand is the silent way to clear the tick.
void TableActionPanel::SetSitOutNextHand(bool sitOut)
{
    if (m_sitOut->isChecked() != sitOut)
        m_sitOut->setChecked(sitOut);
}

void TableActionPanel::ResetSitOutNextHand()
{
    // Without the blocker, clearing the tick would call BackToGame on the host.
    const QSignalBlocker quiet(m_sitOut);
    m_sitOut->setChecked(false);
}

bool TableActionPanel::IsSitOutNextHandChecked() const
{
    return m_sitOut->isChecked();
}

// The tick asks the host for a break and its removal asks to return, whether the player or code
// changed it.
void TableActionPanel::OnTempAwayButtonClicked(int state)
{
    if (state == Qt::Checked)
        m_host.TempAway();
    else
        m_host.BackToGame();
}

void TableActionPanel::ShowIAmBack(bool show)
{
    m_iAmBack->setVisible(show);
    if (show)
        m_iAmBackGroup->raise();
    else
        m_iAmBackGroup->lower();
}

void TableActionPanel::OnBackToGameClicked()
{
    // The host is told by way of the sit-out box: when its tick goes off, OnTempAwayButtonClicked
    // calls BackToGame.
    m_sitOut->setChecked(false);
}
