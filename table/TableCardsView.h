#ifndef TABLECARDSVIEW_H
#define TABLECARDSVIEW_H

#include "Card.h"

#include <QList>
#include <QObject>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <boost/shared_ptr.hpp>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class TableWindowHost;
struct TableSeatTables;

// The cards of a table window: card backs before the players in the hand,
// my own hole cards face up, the board, the show-down and the raised winning
// cards, with the deal, flop, turn, river and fold animations. The deal and
// the board animations let the table's connection read on when they end.
class TableCardsView : public QObject
{
    Q_OBJECT
public:
    TableCardsView(TableSeatTables &tables, TableWindowHost &host, QObject *parent = nullptr);
    ~TableCardsView() override;

    void SetPrivateCard(int mySeat, CardListPtr cards);
    void ShowPlayerSmallCards(int seat);
    void ShowPlayerCards(int seat, CardListPtr cards);
    void SetPublicCards(CardListPtr cards);
    void SetFlopCards(CardListPtr cards);
    void SetTurnCards(CardListPtr cards);
    void SetRiverCards(CardListPtr cards);
    void ShowFinalPrivateCard(int seat, CardListPtr cards);
    // Positions 0 to 4 are the board, 5 on the seat's own cards; the other
    // way round when the variant numbers the hole cards first.
    void HighlightWinningCards(int seat, boost::shared_ptr<QList<int>> positions);
    void ResetPublicCardPositions();
    void ResetPlayerCardPositions();
    void ClearCards();
    void ResetCardBackPositions();
    void ResetCardBackOpacity(int seat);
    void ResetThumbnailOpacity(int seat);
    // My folded cards dim; another player's backs return to the deck.
    void StartFoldAnimation(int seat, bool mySeat);
    // The seat's face-up cards and fold mark stacked back as an empty seat
    // has them, by the variant's rule.
    void RestackSeatCards(int seat);

    const QSequentialAnimationGroup &DealSequence() const { return m_dealCardSequence; }

private slots:
    void OnDispatchCardAnimationFinished();
    void OnFlopCardsAnimationFinished();
    void OnTurnCardAnimationFinished();
    void OnRiverCardAnimationFinished();

private:
    void InitFlopCardsAnimation();
    void InitCardFadeAnimation();
    void InitShowCardAnimation();
    void SetFace(QLabel *label, const CardListPtr &cards, int index);
    void StartBoardCard(int first, int count, QAbstractAnimation *animation);
    void ShowFaces(int seat, const CardListPtr &cards);
    void KeepInsideTheTable(QLabel *face);

    TableSeatTables &m_tables;
    TableWindowHost &m_host;
    QPropertyAnimation *m_boardCardAnimations[5] = {};
    QParallelAnimationGroup m_flopCardsGroup;
    QParallelAnimationGroup m_cardFadeGroups[10];
    QParallelAnimationGroup m_showCardGroups[10];
    QSequentialAnimationGroup m_dealCardSequence;
    QList<QGraphicsOpacityEffect *> m_cardBackEffects[10];
    QList<QGraphicsOpacityEffect *> m_cardFaceEffects[10];
    CardListPtr m_pendingFlopCards;
    CardListPtr m_pendingTurnCards;
    CardListPtr m_pendingRiverCards;
    int m_privateCardSeat = 0;
    CardListPtr m_privateCards;
    bool m_boardCardsRaised = false;
};

#endif
