/*
 * Deals, turns, folds and raises the cards of a table window by moving and repainting the labels
 * held in TableSeatTables. The board and fold animations are built once in the constructor and
 * replayed, while SetPrivateCard builds the deal anew. A deal, flop, turn or river call stores its
 * cards and shows backs; the matching finished handler then paints the faces and calls
 * UnblockPipeline on the host. Folds and the direct show calls do not touch the pipeline. Folds
 * and raised winners leave opacities and positions changed until the Reset methods run.
 */
#include "TableCardsView.h"

#include "FadeEffect.h"
#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "SoundPlayback.h"
#include "TableAnimationPace.h"
#include "TableLayout.h"
#include "TableSeatTables.h"
#include "TableWindowHost.h"

#include <QDebug>
#include "QImageButton.h"
#include <QLabel>
#include <QPropertyAnimation>
#include <QTime>

namespace
{
// The deal runs card after card, so 5 players with 2 cards each take 1000 ms at divisor 1. The
// three flop cards fly together and share one BoardCardMs.
const int DealCardMs = 100;
const int BoardCardMs = 500;
const int FoldMs = 300;

void TraceRefused(const char *name)
{
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In " + name + " 1";
}
}

// The label lists in tables must be filled before this runs: the board and fold animations bind to
// the labels found now. Both references are kept, so tables and host must outlive this object.
TableCardsView::TableCardsView(TableSeatTables &tables, TableWindowHost &host, QObject *parent)
    : QObject(parent), m_tables(tables), m_host(host)
{
    InitFlopCardsAnimation();
    InitCardFadeAnimation();
    InitShowCardAnimation();
    // Clearing and refilling the sequence for each deal keeps this connection, so it is made only
    // once.
    connect(&m_dealCardSequence, &QAbstractAnimation::finished, this, &TableCardsView::OnDispatchCardAnimationFinished);
}

TableCardsView::~TableCardsView()
{
    // The groups are members; stop them before the widgets they move go.
    m_dealCardSequence.stop();
    m_flopCardsGroup.stop();
}

void TableCardsView::InitFlopCardsAnimation()
{
    for (int i = 0; i < 5; ++i) {
        QLabel *card = m_tables.boardCardLabels[i];
        QPropertyAnimation *animation = new QPropertyAnimation(card, "geometry");
        animation->setDuration(TableAnimationPace::Duration(BoardCardMs));
        animation->setStartValue(QRect(TableLayout::DeckPoint, QSize(0, 0)));
        animation->setEndValue(TableLayout::BoardCardRects[i]);
        animation->setEasingCurve(QEasingCurve::OutQuad);
        m_boardCardAnimations[i] = animation;
        // The first three cards share a group, which owns them and gives one finished signal for
        // the whole flop. Turn and river run alone, so they need this object as parent and signals
        // of their own.
        if (i < 3)
            m_flopCardsGroup.addAnimation(animation);
        else
            animation->setParent(this);
    }
    connect(&m_flopCardsGroup, &QAbstractAnimation::finished, this, &TableCardsView::OnFlopCardsAnimationFinished);
    connect(m_boardCardAnimations[3], &QAbstractAnimation::finished, this, &TableCardsView::OnTurnCardAnimationFinished);
    connect(m_boardCardAnimations[4], &QAbstractAnimation::finished, this, &TableCardsView::OnRiverCardAnimationFinished);
}

// Fades a seat's face-up cards to the variant's folded opacity, for my own fold. The effects are
// also kept by seat so that ResetThumbnailOpacity can undo the fade.
void TableCardsView::InitCardFadeAnimation()
{
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        for (QLabel *face : m_tables.cardFaceLabels[seat]) {
            QGraphicsOpacityEffect *effect = new FadeEffect(face);
            m_cardFaceEffects[seat].append(effect);
            QPropertyAnimation *fade = new QPropertyAnimation(effect, "opacity");
            fade->setDuration(TableAnimationPace::Duration(FoldMs));
            fade->setStartValue(1.0);
            fade->setEndValue(m_tables.variant.foldedFaceOpacity);
            m_cardFadeGroups[seat].addAnimation(fade);
        }
    }
}

void TableCardsView::InitShowCardAnimation()
{
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        for (QLabel *back : m_tables.cardBackLabels[seat]) {
            QGraphicsOpacityEffect *effect = new FadeEffect(back);
            m_cardBackEffects[seat].append(effect);
            QPropertyAnimation *fade = new QPropertyAnimation(effect, "opacity");
            fade->setDuration(TableAnimationPace::Duration(FoldMs));
            fade->setStartValue(1.0);
            fade->setEndValue(0.0);
            m_showCardGroups[seat].addAnimation(fade);
        }
        // The slides go in after all the fades, and StartFoldAnimation finds them by that order:
        // with two backs, 0 and 1 are fades, 2 and 3 are slides. They get no start value here
        // because it is set at each fold.
        for (QLabel *back : m_tables.cardBackLabels[seat]) {
            QPropertyAnimation *slide = new QPropertyAnimation(back, "geometry");
            slide->setDuration(TableAnimationPace::Duration(FoldMs));
            slide->setEndValue(TableLayout::DealCardRect);
            m_showCardGroups[seat].addAnimation(slide);
        }
    }
}

// A null list, an index past its end or a null card blanks the label instead of leaving the
// previous picture on it.
void TableCardsView::SetFace(QLabel *label, const CardListPtr &cards, int index)
{
    if (!label)
        return;
    if (!cards || index >= cards->size() || !cards->at(index)) {
        label->setPixmap(QPixmap());
        return;
    }
    const CardPtr card = cards->at(index);
    label->setPixmap(QPixmap(GetCardImagePath(card->GetCardColor(), card->GetCardNumber())));
}

// Builds and starts the deal for every seat in the hand, not just mine. The faces of my cards wait
// in m_privateCards until the sequence ends.
void TableCardsView::SetPrivateCard(int mySeat, CardListPtr cards)
{
    TRACE_FUNCTION("SetPrivateCard");
    const QPixmap back(GetCardBackSmallImagePath());
    // This deletes the previous deal's animations, which the sequence owns.
    m_dealCardSequence.clear();
    const int dealer = m_host.GetDealerPosition();
    // The deal starts one seat number below the dealer and wraps from 1 to 9, as 0 is no seat:
    // dealer 5 gives 14 % 10 = 4, dealer 1 gives 10 % 10 = 0 and so 9.
    int start = (dealer + 9) % 10;
    if (start == 0)
        start = 9;
    const int cardCount = m_tables.variant.holeCardCount;
    // One list per round, so that each player gets a first card before anyone gets a second. With
    // seats 4 and 2 in the hand, the order is 4, 2, 4, 2.
    QList<QList<QAbstractAnimation *>> rounds;
    for (int card = 0; card < cardCount; ++card)
        rounds.append(QList<QAbstractAnimation *>());
    int seat = start;
    do {
        if (TableSeatTables::IsSeat(seat) && m_host.IsSeatTaken(seat) && m_host.IsPlayerInGame(seat)) {
            for (int card = 0; card < cardCount; ++card) {
                QLabel *backLabel = m_tables.cardBackLabels[seat].value(card);
                if (QLabel *face = m_tables.cardFaceLabels[seat].value(card))
                    face->hide();
                if (!backLabel)
                    continue;
                backLabel->show();
                backLabel->setPixmap(back);
                QPropertyAnimation *animation = new QPropertyAnimation(backLabel, "geometry");
                // The length is read at each deal, so a new divisor takes effect here even in an
                // open window, unlike in the animations built by the constructor.
                animation->setDuration(TableAnimationPace::Duration(DealCardMs));
                animation->setStartValue(TableLayout::DealCardRect);
                animation->setEndValue(m_tables.cardBackRects[seat].value(card));
                rounds[card].append(animation);
            }
        }
        // Adding 9 modulo 10 steps down one seat, and 0 again becomes 9; the walk ends when it is
        // back at the start.
        seat = (seat + 9) % 10;
        if (seat == 0)
            seat = 9;
    } while (seat != start);
    for (const QList<QAbstractAnimation *> &round : rounds)
        for (QAbstractAnimation *animation : round)
            m_dealCardSequence.addAnimation(animation);
    // Both are stored before the sequence starts, because its finished handler reads them.
    m_privateCardSeat = mySeat;
    m_privateCards = cards;
    const int dealt = m_dealCardSequence.animationCount();
    m_dealCardSequence.start(QAbstractAnimation::KeepWhenStopped);
    PlaySoundFileRepeated(GetDispatchCardSoundPath(), dealt);
}

void TableCardsView::ShowFaces(int seat, const CardListPtr &cards)
{
    const QVector<QLabel *> &faces = m_tables.cardFaceLabels[seat];
    // The button goes below the first face, the lowest of them, so that it covers none of the
    // cards. RestackSeatCards reverses this.
    if (m_tables.variant.facesOverSitButton && !faces.isEmpty() && faces[0] && m_tables.sitButtons[seat])
        m_tables.sitButtons[seat]->stackUnder(faces[0]);
    for (int card = 0; card < faces.size(); ++card) {
        if (!faces[card])
            continue;
        faces[card]->show();
        SetFace(faces[card], cards, card);
        KeepInsideTheTable(faces[card]);
    }
}

void TableCardsView::KeepInsideTheTable(QLabel *face)
{
    // A seat at the table's edge keeps its shown cards within the table
    // area, which its panel may overhang.
    QWidget *panel = face->parentWidget();
    QWidget *area = panel ? panel->parentWidget() : nullptr;
    if (!area)
        return;
    // The face's position is relative to its panel, so it is mapped to the table area before
    // comparing. In an area 800 wide, a face at x 770 and 50 wide has its right edge at 819
    // against 799, so dx is -20.
    const QRect onTable(panel->mapToParent(face->pos()), face->size());
    int dx = 0;
    int dy = 0;
    if (onTable.right() > area->rect().right())
        dx = area->rect().right() - onTable.right();
    // The left edge is tested with the shift already applied, so a face wider than the area ends
    // up flush left. The top edge gets the same preference below.
    if (onTable.left() + dx < 0)
        dx = -onTable.left();
    if (onTable.bottom() > area->rect().bottom())
        dy = area->rect().bottom() - onTable.bottom();
    if (onTable.top() + dy < 0)
        dy = -onTable.top();
    if (dx != 0 || dy != 0)
        face->move(face->pos() + QPoint(dx, dy));
}

void TableCardsView::OnDispatchCardAnimationFinished()
{
    TRACE_FUNCTION("OnDispatchCardAnimationFinished");
    // My faces go on before the held lines are read, so that a fold or a
    // reset among them is what stays on the table.
    const int seat = m_privateCardSeat;
    if (TableSeatTables::IsSeat(seat) && m_host.IsPlayerInGame(seat)) {
        for (QLabel *back : m_tables.cardBackLabels[seat])
            if (back)
                back->hide();
        ShowFaces(seat, m_privateCards);
    }
    m_host.UnblockPipeline();
}

void TableCardsView::RestackSeatCards(int seat)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    QWidget *fold = m_tables.foldLabels[seat];
    if (m_tables.variant.facesOverSitButton && fold && m_tables.sitButtons[seat])
        fold->stackUnder(m_tables.sitButtons[seat]);
    // Faces lie first card lowest, right under the fold mark.
    const QVector<QLabel *> &faces = m_tables.cardFaceLabels[seat];
    // Working down from the last card, each face goes under the one before it. Without a fold mark
    // the last face keeps its place and the others are stacked below it.
    QWidget *above = fold;
    for (int card = faces.size() - 1; card >= 0; --card) {
        if (!faces[card])
            continue;
        if (above)
            faces[card]->stackUnder(above);
        above = faces[card];
    }
}

// Puts the backs in their dealt places at once, without animation. It does not touch opacity, so
// after a fold ResetCardBackOpacity is needed for them to be seen.
void TableCardsView::ShowPlayerSmallCards(int seat)
{
    TRACE_FUNCTION("ShowPlayerSmallCards");
    if (!TableSeatTables::IsSeat(seat)) {
        TraceRefused("ShowPlayerSmallCards");
        return;
    }
    const QPixmap back(GetCardBackSmallImagePath());
    for (int card = 0; card < m_tables.cardBackLabels[seat].size(); ++card) {
        QLabel *label = m_tables.cardBackLabels[seat][card];
        if (!label)
            continue;
        label->move(m_tables.cardBackRects[seat].value(card).topLeft());
        label->show();
        label->setPixmap(back);
    }
}

// The backs stay as they are; ShowFinalPrivateCard is the one that also hides them.
void TableCardsView::ShowPlayerCards(int seat, CardListPtr cards)
{
    TRACE_FUNCTION("ShowPlayerCards");
    if (!TableSeatTables::IsSeat(seat)) {
        TraceRefused("ShowPlayerCards");
        return;
    }
    ShowFaces(seat, cards);
}

// Paints the board at once, with no flight and no pipeline call. A list shorter than five leaves
// the remaining labels unchanged.
void TableCardsView::SetPublicCards(CardListPtr cards)
{
    TRACE_FUNCTION("SetPublicCards");
    if (!cards)
        return;
    for (int i = 0; i < cards->size() && i < 5; ++i)
        SetFace(m_tables.boardCardLabels[i], cards, i);
}

// Callers store their pending cards first, since the backs set here stay until the finished
// handler reads those cards. The animation is kept when it stops because the next hand replays it.
void TableCardsView::StartBoardCard(int first, int count, QAbstractAnimation *animation)
{
    const QPixmap back(GetCardBackSmallImagePath());
    for (int i = first; i < first + count; ++i) {
        m_tables.boardCardLabels[i]->move(TableLayout::DeckPoint);
        m_tables.boardCardLabels[i]->setPixmap(back);
    }
    animation->start(QAbstractAnimation::KeepWhenStopped);
    PlaySoundFile(GetPublicCardSoundPath());
}

void TableCardsView::SetFlopCards(CardListPtr cards)
{
    TRACE_FUNCTION("SetFlopCards");
    m_pendingFlopCards = cards;
    StartBoardCard(0, 3, &m_flopCardsGroup);
}

void TableCardsView::SetTurnCards(CardListPtr cards)
{
    TRACE_FUNCTION("SetTurnCards");
    m_pendingTurnCards = cards;
    StartBoardCard(3, 1, m_boardCardAnimations[3]);
}

void TableCardsView::SetRiverCards(CardListPtr cards)
{
    TRACE_FUNCTION("SetRiverCards");
    m_pendingRiverCards = cards;
    StartBoardCard(4, 1, m_boardCardAnimations[4]);
}

void TableCardsView::OnFlopCardsAnimationFinished()
{
    TRACE_FUNCTION("OnFlopCardsAnimationFinished");
    for (int i = 0; i < 3; ++i)
        SetFace(m_tables.boardCardLabels[i], m_pendingFlopCards, i);
    m_host.UnblockPipeline();
}

void TableCardsView::OnTurnCardAnimationFinished()
{
    TRACE_FUNCTION("OnTurnCardAnimationFinished");
    // The turn list is read from index 0 although it fills board label 3, so it must hold the turn
    // card first, not the whole board. The river works the same way.
    SetFace(m_tables.boardCardLabels[3], m_pendingTurnCards, 0);
    m_host.UnblockPipeline();
}

void TableCardsView::OnRiverCardAnimationFinished()
{
    TRACE_FUNCTION("OnRiverCardAnimationFinished");
    SetFace(m_tables.boardCardLabels[4], m_pendingRiverCards, 0);
    m_host.UnblockPipeline();
}

void TableCardsView::ShowFinalPrivateCard(int seat, CardListPtr cards)
{
    TRACE_FUNCTION("ShowFinalPrivateCard");
    if (!TableSeatTables::IsSeat(seat)) {
        TraceRefused("ShowFinalPrivateCard");
        return;
    }
    ShowFaces(seat, cards);
    for (QLabel *back : m_tables.cardBackLabels[seat])
        if (back)
            back->hide();
}

// Lifts the winning five by 10 pixels. Any other number of positions is ignored, and so is a
// position outside both ranges.
void TableCardsView::HighlightWinningCards(int seat, boost::shared_ptr<QList<int>> positions)
{
    TRACE_FUNCTION("HighlightWinningCards");
    if (!TableSeatTables::IsSeat(seat) || !positions || positions->size() != 5)
        return;
    const int holeCards = m_tables.cardFaceLabels[seat].size();
    // With two hole cards numbered first, the board starts at 2, so position 4 is board card 2 and
    // position 1 is hole card 1. Otherwise the hole cards start at 5, and position 6 is hole card
    // 1.
    const int firstBoard = m_tables.variant.holeCardsFirst ? holeCards : 0;
    const int firstHole = m_tables.variant.holeCardsFirst ? 0 : 5;
    for (int position : *positions) {
        QLabel *card = nullptr;
        if (position >= firstBoard && position < firstBoard + 5) {
            // Board cards are lifted by the first accepted call only, so several winners do not
            // push them up repeatedly. Later calls lift just hole cards until
            // ResetPublicCardPositions clears the flag.
            if (m_boardCardsRaised)
                continue;
            card = m_tables.boardCardLabels[position - firstBoard];
        } else if (position >= firstHole && position < firstHole + holeCards) {
            card = m_tables.cardFaceLabels[seat][position - firstHole];
        }
        if (card)
            card->move(card->x(), card->y() - 10);
    }
    m_boardCardsRaised = true;
}

void TableCardsView::ResetPublicCardPositions()
{
    TRACE_FUNCTION("ResetPublicCardPositions");
    m_boardCardsRaised = false;
    for (int i = 0; i < 5; ++i)
        m_tables.boardCardLabels[i]->move(TableLayout::BoardCardRects[i].topLeft());
}

// Only the height is reset, to 10; a sideways shift made by KeepInsideTheTable remains.
void TableCardsView::ResetPlayerCardPositions()
{
    TRACE_FUNCTION("ResetPlayerCardPositions");
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat)
        for (QLabel *face : m_tables.cardFaceLabels[seat])
            if (face)
                face->move(face->x(), 10);
}

// Removes the pictures only. Positions, opacities and visibility stay, so those need their own
// resets.
void TableCardsView::ClearCards()
{
    TRACE_FUNCTION("ClearCards");
    for (QLabel *card : m_tables.boardCardLabels)
        card->setPixmap(QPixmap());
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        for (QLabel *back : m_tables.cardBackLabels[seat])
            if (back)
                back->setPixmap(QPixmap());
        for (QLabel *face : m_tables.cardFaceLabels[seat])
            if (face)
                face->setPixmap(QPixmap());
        if (m_tables.foldLabels[seat])
            m_tables.foldLabels[seat]->setPixmap(QPixmap());
    }
}

void TableCardsView::ResetCardBackPositions()
{
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat)
        for (QLabel *back : m_tables.cardBackLabels[seat])
            if (back)
                back->move(TableLayout::DealCardRect.topLeft());
}

// A finished fold leaves the backs at opacity 0, and a new deal does not restore it, so this must
// run before the seat's backs are shown again.
void TableCardsView::ResetCardBackOpacity(int seat)
{
    if (TableSeatTables::IsSeat(seat))
        for (QGraphicsOpacityEffect *effect : m_cardBackEffects[seat])
            effect->setOpacity(1);
}

void TableCardsView::ResetThumbnailOpacity(int seat)
{
    if (TableSeatTables::IsSeat(seat))
        for (QGraphicsOpacityEffect *effect : m_cardFaceEffects[seat])
            effect->setOpacity(1);
}

void TableCardsView::StartFoldAnimation(int seat, bool mySeat)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    // My backs were hidden when the deal ended, so my fold dims the faces instead.
    if (mySeat) {
        m_cardFadeGroups[seat].start(QAbstractAnimation::KeepWhenStopped);
        return;
    }
    // The backs return from wherever the seat's layout put them.
    QParallelAnimationGroup &group = m_showCardGroups[seat];
    const int cards = m_tables.cardBackLabels[seat].size();
    // Slides follow the fades in the group, hence the offset by the number of backs. Starting from
    // the current rectangles keeps the flight right if the seat's layout has changed since
    // construction.
    for (int card = 0; card < cards; ++card)
        if (QPropertyAnimation *slide = qobject_cast<QPropertyAnimation *>(group.animationAt(cards + card)))
            slide->setStartValue(m_tables.cardBackRects[seat].value(card));
    // The group is a member and is replayed at later folds, so it must not be deleted when it
    // stops.
    group.start(QAbstractAnimation::KeepWhenStopped);
}
