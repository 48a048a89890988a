#ifndef TABLECHIPSVIEW_H
#define TABLECHIPSVIEW_H

#include <QList>
#include <QObject>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <boost/shared_ptr.hpp>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class TableWindowHost;
struct TableSeatTables;

// Money on the felt: each seat's bet as chips, the main and side pots, the
// pot total, and the animations that collect the bets into the pots and pay
// the winnings out. Collecting and paying out let the table's connection read
// on when they end.
class TableChipsView : public QObject
{
    Q_OBJECT
public:
    TableChipsView(TableSeatTables &tables, TableWindowHost &host, QObject *parent = nullptr);
    ~TableChipsView() override;

    void UpdateBetAmount(int seat, qint64 amount);
    void PlaceBetChipLabel(int seat);
    void ClearPlayerBetAmount();
    void StartCollectChipAnimation();
    void SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64>> sidePots, bool animate);
    void SetPotAmount(qint64 total);
    void ClearPotChips();
    void DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex);
    void LayoutPotChips(qint64 mainPot, const boost::shared_ptr<QList<qint64>> &sidePots);
    void ResetBetChipLabels();

signals:
    // The collected bets have gone: the seats' action texts go with them.
    void SignalBetsCollected();
    // The winnings reached the seat: its chip count is to show the balance.
    void SignalWinningsArrived(int seat, qint64 balance);

private slots:
    void OnCollectChipAnimationFinished();
    void OnDispatchChipAnimationFinished();
    void OnPotAmountAnimationFinished();

private:
    void InitCollectChipAnimation();
    void InitDispatchChipAnimation();
    void InitPotAmountAnimation();
    void StackPotsUnderBoard();

    TableSeatTables &m_tables;
    TableWindowHost &m_host;
    QParallelAnimationGroup m_collectChipGroup;
    QParallelAnimationGroup m_dispatchChipGroup;
    QPropertyAnimation *m_dispatchChipAnimation = nullptr;
    QSequentialAnimationGroup m_potAmountSequence;
    QParallelAnimationGroup *m_potAmountGroup1 = nullptr;
    QParallelAnimationGroup *m_potAmountGroup2 = nullptr;
    QGraphicsOpacityEffect *m_betChipEffects[10] = {};
    QGraphicsOpacityEffect *m_potChipEffects[10] = {};
    QGraphicsOpacityEffect *m_winChipEffect = nullptr;
    qint64 m_pendingMainPot = 0;
    boost::shared_ptr<QList<qint64>> m_pendingSidePots;
    // Side pots in the row laid out last.
    int m_sidePotCount = 0;
    int m_dispatchSeat = 0;
    qint64 m_dispatchAmount = 0;
    qint64 m_dispatchBalance = 0;
};

#endif
