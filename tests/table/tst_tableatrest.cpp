// A table window at rest runs nothing: once a snapshot is shown or a hand is
// over, no timer of the window or of its parts is running and no animation,
// and the presenter keeps only its minute-long ping and information-page
// timers. The seat of the player to act blinks only while that player
// thinks.

#include "PresentedTableWindows.h"
#include "ResourcePaths.h"
#include "TableTestSupport.h"

#include <QAbstractAnimation>
#include <QTimer>
#include <QtTest>

using namespace TableTest;

namespace
{
const qint64 OTHER = 1005;

// What runs in the window and its presenter, by name; empty when at rest.
QStringList Running(QWidget *window, GameTablePresenter &presenter)
{
    QStringList running;
    for (QTimer *timer : window->findChildren<QTimer *>())
        if (timer->isActive())
            running << QStringLiteral("timer %1 ms of %2").arg(timer->interval()).arg(timer->parent()->metaObject()->className());
    for (QAbstractAnimation *animation : window->findChildren<QAbstractAnimation *>())
        if (animation->state() == QAbstractAnimation::Running)
            running << QStringLiteral("animation %1").arg(animation->metaObject()->className());
    const struct
    {
        GameTablePresenter::TableTimer timer;
        const char *name;
    } turnTimers[] = {{GameTablePresenter::HighlightTimer, "highlight"},
                      {GameTablePresenter::ShowFinalTimer, "show-down"},
                      {GameTablePresenter::ResetTableTimer, "reset"}};
    for (const auto &t : turnTimers)
        if (presenter.IsTimerActive(t.timer))
            running << QString::fromLatin1(t.name);
    return running;
}
}

class TestTableAtRest : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

private slots:
    void initTestCase()
    {
        SetUpWindowProcess(m_web);
    }
    void init() { ResetSession(); }

    void nothingRunsWhenNothingChanges_data() { AddBothGames(); }
    void nothingRunsWhenNothingChanges()
    {
        QFETCH(bool, omaha);
        TestPeer peer;
        QVERIFY(peer.listen());
        boost::shared_ptr<GameTablePresenter> presenter;
        const boost::shared_ptr<GameTableWindow> window = CreatePresentedWindow(omaha, &presenter);
        const int holeCards = omaha ? 4 : 2;
        presenter->SetTimerInterval(GameTablePresenter::ShowFinalTimer, 50);
        presenter->SetTimerInterval(GameTablePresenter::ResetTableTimer, 50);
        window->SetGameTable(MakeTable(peer.port(), -1, omaha ? 2 : 1));
        window->ShowWindow(true);
        QVERIFY(peer.waitForCommand(20));

        // A snapshot with a hand running, cards, bets and the dealer shown.
        peer.send(20, Snapshot({Seat(3, MY_ID, 1000, {{"BET_AMOUNT", 20}, {"PLAYER_CARDS", CardRun(1, 2, holeCards)}}),
                                Seat(5, OTHER, 1000, {{"BET_AMOUNT", 40}, {"PLAYER_ROLE", "Dealer"}})},
                               QStringLiteral("Flop"), {{"CARDS", CardRun(3, 2, 3)}, {"POT_AMOUNT", 60}}));
        QTRY_COMPARE(presenter->GetMyPosition(), 3);
        QTRY_COMPARE(Running(window.get(), *presenter), QStringList());
        QVERIFY(presenter->IsTimerActive(GameTablePresenter::PingTimer));
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::PingTimer), 60000);
        QVERIFY(presenter->IsTimerActive(GameTablePresenter::InfoTabTimer));
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::InfoTabTimer), 60000);

        // The other player thinks: the countdown runs and the seat blinks;
        // the action ends both.
        peer.send(7, {{"PLAYER_ID", OTHER}, {"SEAT_NO", 5}, {"AVAILABLE_ACTIONS", QVariantList{4, 5}}, {"BALANCE", 1000}});
        QTRY_VERIFY(presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        peer.send(14, {{"PLAYER_ID", OTHER}});
        QTRY_VERIFY(!presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        QTRY_COMPARE(Running(window.get(), *presenter), QStringList());

        // The rest of the hand, its animations at their own durations, to
        // the answer to the reset.
        const QVariantList finals{QVariantMap{{"PLAYER_ID", MY_ID}, {"CARDS", CardRun(1, 2, holeCards)}},
                                  QVariantMap{{"PLAYER_ID", OTHER}, {"CARDS", CardRun(4, 8, holeCards)}}};
        const QVariantList winners{QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 3, 4}}}};
        peer.sendRaw(Line(21, {{"POT_AMOUNT", 120}, {"MAIN_POT_AMOUNT", 120}})
                     + Line(11, {{"CARD_TYPE", 2}, {"CARDS", CardRun(3, 5, 1)}})
                     + Line(11, {{"CARD_TYPE", 3}, {"CARDS", CardRun(3, 6, 1)}})
                     + Line(18, {{"FINAL_CARDS", finals}}) + Line(19, {{"WINNERS", winners}})
                     + Line(26, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"WIN_AMOUNT", 120}, {"POT_TYPE", 0}})
                     + Line(33, {}));
        QVERIFY(peer.waitForCommand(46, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(Running(window.get(), *presenter), QStringList(), 10000);
        QVERIFY(!presenter->GetConnection()->IsPipelineBlocked());
        window->CloseGameTable();
    }
};

QTEST_MAIN(TestTableAtRest)
#include "tst_tableatrest.moc"
