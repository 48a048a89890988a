/*
 * Shows bets, pots and winnings as chip stacks and runs three reusable animations over them. The
 * constructor builds the animations once on the labels of the shared seat tables, so those labels
 * must exist before it runs. Collecting fades the bets towards the gather point, a pot change
 * fades the row out, lays it out anew and fades it in, and a payout sends one stack to the
 * winner's seat. The ends of collecting and paying out clean up, emit a signal and then unblock
 * the host's pipeline, in that order.
 */
#include "TableChipsView.h"

#include "ChipLabel.h"
#include "FadeEffect.h"
#include "FunctionTrace.h"
#include "TableAnimationPace.h"
#include "TableLayout.h"
#include "TableSeatTables.h"
#include "TableWindowHost.h"

#include <QDebug>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTime>

namespace
{
const int ChipMs = 1000;
// A nine-seat table has at most eight side pots.
const int MaxSidePots = 8;

// An invalid "from" leaves the start value open, and Qt then takes the property's value at the
// moment the animation starts.
QPropertyAnimation *Animation(QObject *target, const char *property, const QVariant &from, const QVariant &to,
                              bool outQuad)
{
    QPropertyAnimation *animation = new QPropertyAnimation(target, property);
    animation->setDuration(TableAnimationPace::Duration(ChipMs));
    if (from.isValid())
        animation->setStartValue(from);
    animation->setEndValue(to);
    if (outQuad)
        animation->setEasingCurve(QEasingCurve::OutQuad);
    return animation;
}
}

TableChipsView::TableChipsView(TableSeatTables &tables, TableWindowHost &host, QObject *parent)
    : QObject(parent), m_tables(tables), m_host(host)
{
    InitCollectChipAnimation();
    InitDispatchChipAnimation();
    InitPotAmountAnimation();
    StackPotsUnderBoard();
}

void TableChipsView::StackPotsUnderBoard()
{
    // The board cards are siblings of the pot stacks; the lowest of them is
    // the one the pots go under, so that no stack covers a card.
    QWidget *lowestCard = nullptr;
    // A later place in the parent's child list means further in front, so the smallest index is
    // the lowest card: with indexes 12, 9 and 15 it is the card at 9.
    int lowestIndex = -1;
    for (QLabel *card : m_tables.boardCardLabels) {
        if (!card || !card->parentWidget())
            continue;
        const int index = card->parentWidget()->children().indexOf(card);
        if (lowestCard == nullptr || index < lowestIndex) {
            lowestCard = card;
            lowestIndex = index;
        }
    }
    if (!lowestCard)
        return;
    // stackUnder works only between siblings, hence the test of the parent. Each pot goes directly
    // under the card and so lies over the pots placed before it.
    for (int pot = 1; pot <= TableSeatTables::SeatCount; ++pot)
        if (ChipLabel *label = m_tables.potChipLabels[pot])
            if (label->parentWidget() == lowestCard->parentWidget())
                label->stackUnder(lowestCard);
}

TableChipsView::~TableChipsView()
{
    // A group stopped before its end emits no finished signal, so no handler reaches the host from
    // here.
    m_collectChipGroup.stop();
    m_dispatchChipGroup.stop();
    m_potAmountSequence.stop();
}

void TableChipsView::InitCollectChipAnimation()
{
    // Seats and pots count from 1; entry 0 of the effect arrays stays null.
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        ChipLabel *label = m_tables.betChipLabels[seat];
        m_betChipEffects[seat] = new FadeEffect(label);
        // With no start value, each stack sets off from wherever PlaceBetChipLabel last put it.
        m_collectChipGroup.addAnimation(Animation(label, "pos", QVariant(), TableLayout::ChipGatherPoint, true));
        m_collectChipGroup.addAnimation(Animation(m_betChipEffects[seat], "opacity", 1.0, 0.0, true));
    }
    connect(&m_collectChipGroup, &QAbstractAnimation::finished, this, &TableChipsView::OnCollectChipAnimationFinished);
}

void TableChipsView::InitDispatchChipAnimation()
{
    ChipLabel *label = m_tables.winChipLabel;
    // The end point is only a first value; DispatchChipsToWinner sets the winner's place before
    // each start, which is why this animation is kept in a member.
    m_dispatchChipAnimation = Animation(label, "pos", TableLayout::ChipGatherPoint, TableLayout::ChipGatherPoint, true);
    m_winChipEffect = new FadeEffect(label);
    m_dispatchChipGroup.addAnimation(m_dispatchChipAnimation);
    m_dispatchChipGroup.addAnimation(Animation(m_winChipEffect, "opacity", 1.0, 0.0, true));
    connect(&m_dispatchChipGroup, &QAbstractAnimation::finished, this, &TableChipsView::OnDispatchChipAnimationFinished);
}

void TableChipsView::InitPotAmountAnimation()
{
    m_potAmountGroup1 = new QParallelAnimationGroup;
    m_potAmountGroup2 = new QParallelAnimationGroup;
    for (int pot = 1; pot <= TableSeatTables::SeatCount; ++pot) {
        ChipLabel *label = m_tables.potChipLabels[pot];
        m_potChipEffects[pot] = new FadeEffect(label);
        m_potAmountGroup1->addAnimation(Animation(m_potChipEffects[pot], "opacity", 1.0, 0.0, false));
        m_potAmountGroup2->addAnimation(Animation(m_potChipEffects[pot], "opacity", 0.0, 1.0, false));
    }
    // The handler hangs on the fade-out group, not on the sequence, so the amounts change while
    // the row is invisible.
    connect(m_potAmountGroup1, &QAbstractAnimation::finished, this, &TableChipsView::OnPotAmountAnimationFinished);
    // The sequence takes ownership of both groups, which were made without a parent.
    m_potAmountSequence.addAnimation(m_potAmountGroup1);
    m_potAmountSequence.addAnimation(m_potAmountGroup2);
}

void TableChipsView::UpdateBetAmount(int seat, qint64 amount)
{
    TRACE_FUNCTION("UpdateBetAmount");
    if (!TableSeatTables::IsSeat(seat)) {
        qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In UpdateBetAmount 1";
        return;
    }
    // The amount is set first because placing the label reads its width and height.
    m_tables.betChipLabels[seat]->SetAmount(m_host.GetBigBlind(), amount);
    PlaceBetChipLabel(seat);
}

void TableChipsView::PlaceBetChipLabel(int seat)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    ChipLabel *label = m_tables.betChipLabels[seat];
    const QPoint point = m_tables.betChipPoints[seat];
    // The point is the top left corner of a stack up to 40 high; a taller one grows upwards. From
    // seat 6 on, the point marks the right edge instead. For seat 8 at (616, 261), a stack 30 wide
    // and 60 high goes to (586, 241).
    int x = point.x();
    int y = point.y();
    const int w = label->width();
    const int h = label->height();
    if (h > 40)
        y = qMax(0, y - (h - 40));
    if (seat >= 6)
        x = qMax(0, x - w);
    // Seat 5 stands with its bottom on the point, which replaces the height correction above:
    // point y 300 and height 60 give 240, not 280.
    if (seat == 5)
        y = qMax(0, point.y() - h);
    label->move(x, y);
}

void TableChipsView::ClearPlayerBetAmount()
{
    TRACE_FUNCTION("ClearPlayerBetAmount");
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat)
        if (m_host.IsSeatTaken(seat))
            m_tables.betChipLabels[seat]->SetAmount(0, 0);
}

void TableChipsView::StartCollectChipAnimation()
{
    TRACE_FUNCTION("StartCollectChipAnimation");
    // The group is a member used for every round, so it must not be deleted when it stops.
    m_collectChipGroup.start(QAbstractAnimation::KeepWhenStopped);
}

void TableChipsView::OnCollectChipAnimationFinished()
{
    TRACE_FUNCTION("OnCollectChipAnimationFinished");
    // The amounts go before the labels return: reset first, the old bets would stand at the seats
    // again in full opacity. The pipeline is unblocked last, when the table is ready for the next
    // message.
    ClearPlayerBetAmount();
    emit SignalBetsCollected();
    ResetBetChipLabels();
    m_host.UnblockPipeline();
}

void TableChipsView::ResetBetChipLabels()
{
    // The labels return to the bare home points, without the corrections for size; the next
    // UpdateBetAmount makes those again.
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        m_betChipEffects[seat]->setOpacity(1);
        m_tables.betChipLabels[seat]->move(m_tables.betChipPoints[seat]);
    }
}

void TableChipsView::SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64>> sidePots, bool animate)
{
    TRACE_FUNCTION("SetPotAmount");
    if (animate) {
        m_pendingMainPot = mainPot;
        // The list is shared, not copied, so it must stay unchanged until the row is laid out.
        m_pendingSidePots = sidePots;
        // A sequence already running lays out the latest amounts when its
        // fade-out ends; once it fades in, they are laid out at once.
        if (m_potAmountSequence.state() != QAbstractAnimation::Running)
            m_potAmountSequence.start(QAbstractAnimation::KeepWhenStopped);
        else if (m_potAmountSequence.currentAnimation() == m_potAmountGroup2)
            LayoutPotChips(m_pendingMainPot, m_pendingSidePots);
        return;
    }
    // LayoutPotChips writes only the labels it needs. Going from three side pots to one would
    // otherwise leave old amounts in labels 3 and 4.
    ClearPotChips();
    LayoutPotChips(mainPot, sidePots);
}

void TableChipsView::OnPotAmountAnimationFinished()
{
    LayoutPotChips(m_pendingMainPot, m_pendingSidePots);
}

void TableChipsView::LayoutPotChips(qint64 mainPot, const boost::shared_ptr<QList<qint64>> &sidePots)
{
    // Label 1 is the main pot and side pot k is label k + 1. A null list means no side pots.
    const int count = sidePots ? qMin(sidePots->size(), MaxSidePots) : 0;
    if (sidePots && sidePots->size() > MaxSidePots)
        qDebug() << "LayoutPotChips: side pots beyond" << MaxSidePots << "dropped";
    m_sidePotCount = count;
    ChipLabel *const *labels = m_tables.potChipLabels;
    const qint64 bigBlind = m_host.GetBigBlind();
    labels[1]->SetAmount(bigBlind, mainPot);
    for (int k = 1; k <= count; ++k)
        labels[k + 1]->SetAmount(bigBlind, sidePots->at(k - 1));
    // The sizes are read after the amounts are set. Each side pot shifts the start left by half
    // its width and gap: with two side pots and all stacks 40 wide and 30 high, the main pot
    // stands at (328, 265), raised by 10, and the side pots at (374, 275) and (420, 275).
    const int anchorY = TableLayout::PotPoint.y();
    int x = TableLayout::PotPoint.x();
    for (int k = 1; k <= count; ++k)
        x -= (labels[k + 1]->width() + 6) / 2;
    x = qMax(0, x);
    int y = anchorY - labels[1]->height();
    if (count > 0)
        y -= 10;
    labels[1]->move(x, qMax(0, y));
    for (int k = 1; k <= count; ++k) {
        x += labels[k]->width() + 6;
        labels[k + 1]->move(qMax(0, x), qMax(0, anchorY - labels[k + 1]->height()));
    }
}

void TableChipsView::SetPotAmount(qint64 total)
{
    TRACE_FUNCTION("SetPotAmount");
    if (m_tables.potAmountLabel)
        m_tables.potAmountLabel->setText(QString::number(total));
}

void TableChipsView::ClearPotChips()
{
    TRACE_FUNCTION("ClearPotChips");
    for (int pot = 1; pot <= TableSeatTables::SeatCount; ++pot)
        m_tables.potChipLabels[pot]->SetAmount(0, 0);
}

void TableChipsView::DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex)
{
    TRACE_FUNCTION("DispatchChipsToWinner");
    // Seat and balance are kept for OnDispatchChipAnimationFinished, which runs after the flight.
    m_dispatchSeat = seat;
    m_dispatchAmount = winAmount;
    m_dispatchBalance = newBalance;
    ChipLabel *win = m_tables.winChipLabel;
    win->SetAmount(m_host.GetBigBlind(), winAmount);
    win->show();
    // Index 0 is the main pot, 1 to 8 are side pots, and -1 pays out without touching a pot. The
    // subtraction comes first so that the row below shows what is left.
    if (potIndex >= 0 && potIndex <= MaxSidePots) {
        m_host.SubtractPotAmount(potIndex, winAmount);
        // The whole row again, from what the table now holds: a stack given
        // a new amount alone would jump back to its place in the form.
        boost::shared_ptr<QList<qint64>> sidePots(new QList<qint64>);
        // The row keeps its length even when a lower pot pays: with two side pots laid out, paying
        // pot 1 still reads both. A higher index makes it longer.
        for (int k = 1; k <= qMax(m_sidePotCount, potIndex); ++k)
            sidePots->append(m_host.GetPotAmount(k));
        LayoutPotChips(m_host.GetPotAmount(0), sidePots);
    } else if (potIndex != -1) {
        qDebug() << "DispatchChipsToWinner: no pot" << potIndex;
    }
    // The last payout faded this effect to 0.
    m_winChipEffect->setOpacity(1);
    // Without a valid seat, start and end are the same point, so the chips fade out where they
    // are.
    const QPoint end = TableSeatTables::IsSeat(seat) ? m_tables.betChipPoints[seat] : TableLayout::ChipGatherPoint;
    m_dispatchChipAnimation->setEndValue(end);
    m_dispatchChipGroup.start(QAbstractAnimation::KeepWhenStopped);
}

void TableChipsView::OnDispatchChipAnimationFinished()
{
    TRACE_FUNCTION("OnDispatchChipAnimationFinished");
    m_tables.winChipLabel->hide();
    // The seat goes out as it was given, even when it is outside the seat range.
    emit SignalWinningsArrived(m_dispatchSeat, m_dispatchBalance);
    m_host.UnblockPipeline();
}
