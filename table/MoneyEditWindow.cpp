/*
 * Shows the buy-in limits, takes an amount and reports the outcome by signal: SignalTakeMoney for
 * an accepted amount, SignalTakenMoneyCancel for Cancel, the close button or an expired
 * count-down. Each showing asks the presenter for fresh limits, and the presenter answers through
 * the setters and then the two Update methods, which derive the offered amounts. OK checks the
 * chosen amount against the same fields. InitializePresenter has to run before the table and the
 * connection are set, since without a presenter they are not passed on.
 */
#include "MoneyEditWindow.h"

#include "ChipAmount.h"
#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "MoneyEditPresenter.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "ui_MoneyEditWindow.h"

#include <QHideEvent>
#include <QIntValidator>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace
{
// The caption of a choice in the largest font, down to the smallest a label
// takes, whose text ends before rightEdge (in the parent's coordinates) and
// whose lines are no taller than the button: the buttons are as low as the
// form draws them, and a desktop's larger font would cut the text's top and
// bottom off.
void FitChoice(QRadioButton *choice, int rightEdge)
{
    // The style says where the caption starts, so the round indicator is left out of the width.
    // The text must end at the nearer of the button's own edge and rightEdge, which is brought
    // into the button's coordinates by taking off its x.
    QStyleOptionButton option;
    option.initFrom(choice);
    option.text = choice->text();
    const QRect room = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
    const int width = qMin(room.right(), rightEdge - choice->x()) - room.left();
    QFont font = choice->font();
    auto fits = [&](const QFont &f) {
        const QFontMetrics metrics(f);
        return metrics.horizontalAdvance(choice->text()) <= width && metrics.height() <= choice->height();
    };
    // The font shrinks by half a point at a time. One sized in pixels reports -1 as its point size
    // and is left as it is.
    while (!fits(font) && font.pointSizeF() > 0 && font.pointSizeF() - 0.5 >= TextFit::MinimumPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    choice->setFont(font);
}
}

MoneyEditWindow::MoneyEditWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(new Ui_MoneyEditWindow)
{
    TRACE_FUNCTION("MoneyEditWindow");
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_ui->editMoney->setValidator(new QIntValidator(m_ui->editMoney));
    m_ui->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                               GetCloseButtonClickImagePath(), QString());
    connect(m_ui->pushButton_ok, &QPushButton::clicked, this, &MoneyEditWindow::OnOKButtonClicked);
    connect(m_ui->pushButton_cancel, &QPushButton::clicked, this, &MoneyEditWindow::OnCancelButtonClicked);
    connect(m_ui->btn_close, &QPushButton::clicked, this, &MoneyEditWindow::OnCancelButtonClicked);
    connect(m_ui->radioButton, &QRadioButton::toggled, this, &MoneyEditWindow::OnRadioButtonChecked);
    m_ui->label_notEnoughMoney->hide();
    // The captions keep their boxes: each text in a font that fits its box.
    TextFit::FitLabels(this);
    // Each caption has to stop where the field to its right begins.
    FitChoice(m_ui->radioButton, m_ui->label_upperLimit2->x());
    FitChoice(m_ui->radioButton_2, m_ui->editMoney->x());
}

MoneyEditWindow::~MoneyEditWindow()
{
    TRACE_FUNCTION("~MoneyEditWindow");
}

void MoneyEditWindow::InitializePresenter()
{
    // shared_from_this works only once a shared_ptr owns the dialog, so this cannot move into the
    // constructor. The presenter gets a weak pointer because the dialog owns the presenter; two
    // shared ones would keep each other alive.
    m_counterTimer = new QTimer(this);
    connect(m_counterTimer, &QTimer::timeout, this, &MoneyEditWindow::OnBackCounter);
    m_presenter = CreateMoneyEditPresenter(boost::weak_ptr<IMoneyEditView>(shared_from_this()));
}

void MoneyEditWindow::ShowWindow(bool show)
{
    ShowWithCounter(show, false);
}

void MoneyEditWindow::ShowWithCounter(bool show, bool countDown)
{
    TRACE_FUNCTION("ShowWithCounter");
    if (!show) {
        hide();
        return;
    }
    if (m_presenter)
        m_presenter->RetrieveJoinGamePrerequisite();
    if (countDown && m_counterTimer) {
        // The count shows from the moment the offer opens: a player who
        // looks at once sees how long it stays.
        m_counter = CountDownSteps;
        ShowCounter();
        // The timer repeats: ten steps of 1000 ms end the offer after about 10 seconds.
        m_counterTimer->start(m_countDownMs);
    }
    // Qt applies a changed modality only when a window is next shown, so it is set before show().
    setWindowModality(Qt::WindowModal);
    this->show();
}

void MoneyEditWindow::SetCountDownInterval(int ms)
{
    m_countDownMs = ms;
    // Starting an active timer again begins the current step anew; the count stays.
    if (m_counterTimer && m_counterTimer->isActive())
        m_counterTimer->start(ms);
}

void MoneyEditWindow::SetGameTable(GameTablePtr table)
{
    // A null table is passed on too, which stops further requests; the labels then keep their
    // text.
    if (m_presenter)
        m_presenter->SetGameTable(table);
    if (!table)
        return;
    switch (table->GetGameLimitType()) {
    case 1:
        TextFit::FitLabel(m_ui->label_limitType, tr("limitted"));
        break;
    case 2:
        TextFit::FitLabel(m_ui->label_limitType, tr("unLimitted"));
        break;
    case 3:
        TextFit::FitLabel(m_ui->label_limitType, tr("potLimitted"));
        break;
    default:
        m_ui->label_limitType->clear();
    }
    TextFit::FitLabel(m_ui->label_tableName, table->GetTableName());
    TextFit::FitLabel(m_ui->label_blind, table->GetTableBetRange());
}

void MoneyEditWindow::SetConnection(boost::shared_ptr<Connection> connection)
{
    if (m_presenter)
        m_presenter->SetConnection(connection);
}

void MoneyEditWindow::SetMaxMoney(qint64 money)
{
    m_maxMoney = money;
    TextFit::FitLabel(m_ui->lbMaxMoney, QString::number(money));
}

void MoneyEditWindow::SetMinMoney(qint64 money)
{
    m_minMoney = money;
    TextFit::FitLabel(m_ui->lbMinMoney, QString::number(money));
}

void MoneyEditWindow::SetUserMoney(qint64 money)
{
    m_userMoney = money;
    TextFit::FitLabel(m_ui->label_myBalance, QString::number(money));
}

void MoneyEditWindow::SetGameType(QString name)
{
    TextFit::FitLabel(m_ui->label_gameType, name);
}

void MoneyEditWindow::SetSeat(int seat)
{
    if (seat >= 1 && seat <= 9)
        m_seat = seat;
}

void MoneyEditWindow::EnableOKButton(bool enable)
{
    m_ui->pushButton_ok->setEnabled(enable);
}

void MoneyEditWindow::UpdateUpperLimit()
{
    // The most that fits under the table's maximum, capped by the player's money and not below 0.
    // With a maximum of 1000, 300 at the table and 500 in hand, 700 would fit and 500 is offered.
    m_upperLimit = ChipAmount::Difference(m_maxMoney, m_balance);
    if (m_upperLimit >= m_userMoney)
        m_upperLimit = m_userMoney;
    if (m_upperLimit < 0)
        m_upperLimit = 0;
    TextFit::FitLabel(m_ui->label_upperLimit2, QString::number(m_upperLimit));
}

void MoneyEditWindow::UpdateLowerLimit()
{
    // What is still missing to the minimum goes into the box, over whatever was typed there. With
    // a minimum of 200 and 50 at the table that is 150, or 100 when the player has only 100, which
    // ValidateAmount then refuses.
    m_lowerLimit = qMax<qint64>(0, ChipAmount::Difference(m_minMoney, m_balance));
    if (m_lowerLimit >= m_userMoney)
        m_lowerLimit = m_userMoney;
    m_ui->editMoney->setText(QString::number(m_lowerLimit));
}

void MoneyEditWindow::ShowNotEnoughMoney(bool show)
{
    m_ui->label_notEnoughMoney->setVisible(show);
}

void MoneyEditWindow::EnableInput(bool enable)
{
    m_ui->radioButton->setEnabled(enable);
    m_ui->radioButton_2->setEnabled(enable);
    m_ui->editMoney->setEnabled(enable);
}

void MoneyEditWindow::OnRadioButtonChecked(bool checked)
{
    // This choice brings the upper limit, so the box is open only while it is off.
    m_ui->editMoney->setEnabled(!checked);
}

int MoneyEditWindow::ValidateAmount()
{
    // With neither choice ticked the text stays empty, fails to parse and is refused.
    QString text;
    // The upper limit as a number: its label may show it shortened.
    if (m_ui->radioButton->isChecked())
        text = QString::number(m_upperLimit);
    else if (m_ui->radioButton_2->isChecked())
        text = m_ui->editMoney->text();
    bool parsed = false;
    const double value = text.toDouble(&parsed);
    // Amounts beyond 64 bits cannot be brought; they count as bad input.
    const bool inRange = parsed && value > -9.2e18 && value < 9.2e18;
    // The range is tested first because converting a double beyond qint64 is undefined. Bad input
    // leaves 0 here, and inRange still refuses it below.
    m_moneyTaken = inRange ? qint64(value) : 0;
    if (m_moneyTaken < 0)
        return 1;
    // The table's limits apply to the chips there after the buy-in. With limits of 200 to 1000 and
    // 50 there already, 150 passes and 951 does not.
    const qint64 atTable = ChipAmount::Sum(m_moneyTaken, m_balance);
    if (inRange && m_minMoney <= atTable && atTable <= m_maxMoney && m_moneyTaken <= m_userMoney)
        return 3;
    return 1;
}

void MoneyEditWindow::OnOKButtonClicked()
{
    TRACE_FUNCTION("OnOKButtonClicked");
    if (ValidateAmount() == 3) {
        // A later tick would report a cancellation after the buy-in was accepted.
        if (m_counterTimer)
            m_counterTimer->stop();
        accept();
        emit SignalTakeMoney(m_seat, m_moneyTaken, m_refill);
        return;
    }
    // The dialog stays open for another try and a running count-down goes on; the new message
    // replaces the last one.
    m_messageDialog.reset(new CommonInfoDialog(this));
    m_messageDialog->ShowInfo(0, RefusalText(), false);
}

QString MoneyEditWindow::RefusalText() const
{
    // The bounds of ValidateAmount, expressed as amounts to bring: limits of 200 to 1000 with 50
    // at the table and 600 in hand give 150 to 600.
    const qint64 lowest = qMax<qint64>(0, ChipAmount::Difference(m_minMoney, m_balance));
    const qint64 highest = qMin(ChipAmount::Difference(m_maxMoney, m_balance), m_userMoney);
    // Before the limits came, or when no amount can be brought, there is no
    // range to name.
    if (m_maxMoney <= 0 || lowest > highest)
        return tr("Bad input.");
    return tr("Bad input. The amount can be from %1 to %2.").arg(lowest).arg(highest);
}

void MoneyEditWindow::OnCancelButtonClicked()
{
    TRACE_FUNCTION("OnCancelButtonClicked");
    // Stopped before closing, so that the count-down cannot report the cancellation a second time.
    if (m_counterTimer)
        m_counterTimer->stop();
    close();
    emit SignalTakenMoneyCancel(m_quitOnCancel);
}

void MoneyEditWindow::ShowCounter()
{
    m_ui->pushButton_ok->setText(tr("OK") + "(" + QString::number(m_counter) + ")");
}

void MoneyEditWindow::OnBackCounter()
{
    // The offer opens at 10, nine ticks bring it to 1, and the tenth cancels instead of showing 0.
    if (--m_counter > 0) {
        ShowCounter();
        return;
    }
    // A timer left running would cancel again at each interval.
    m_counterTimer->stop();
    reject();
    emit SignalTakenMoneyCancel(m_quitOnCancel);
}

void MoneyEditWindow::hideEvent(QHideEvent *event)
{
    // The dialog's own hiding (OK, Cancel, the end of the count-down), not
    // the table window's minimising.
    if (!event->spontaneous() && m_messageDialog)
        m_messageDialog->close();
    QDialog::hideEvent(event);
}

// A frameless window has no title bar to move it by, so the mouse events go to m_drag.
void MoneyEditWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void MoneyEditWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

void MoneyEditWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

boost::shared_ptr<MoneyEditWindow> CreateBuyInDialog(QWidget *parent)
{
    // The shared_ptr has to exist before InitializePresenter calls shared_from_this.
    boost::shared_ptr<MoneyEditWindow> dialog(new MoneyEditWindow(parent));
    static_cast<IMoneyEditView *>(dialog.get())->InitializePresenter();
    return dialog;
}
