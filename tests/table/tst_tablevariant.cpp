// The presenter's variant: another game (four hole cards, pot-limit
// ceilings of its own) takes the same presenter through a TableVariant.

#include "TableTestSupport.h"

#include <QtTest>

using namespace TableTest;

namespace {
// Overrides the category, the name, the hole-card count, the translation context and the two bet
// ceilings; the rest comes from TableVariant. The category must agree with the table's: the
// presenter refuses a table made with 1 and takes one made with 2.
class FourCardVariant : public TableVariant
{
public:
    int GetGameCategory() const override { return 2; }
    QString GetGameName() const override { return QStringLiteral("four cards"); }
    int GetHoleCardCount() const override { return 4; }
    const char *GetTranslationContext() const override { return "FourCardPresenter"; }
    // In pot limit the smaller of chips and pot counts: chips 1000 and pot 300 give 300. On other
    // limit types the chips alone are the ceiling.
    qint64 GetMaximumBet(const BetFigures &f) const override
    {
        return f.limitType == POT_LIMIT ? qMin(f.chips, f.tablePot) : f.chips;
    }
    // Calling 50 into a pot of 300 makes it 350; raising by that much on top of the call gives 2 *
    // 50 + 300 = 400, still capped by the chips.
    qint64 GetMaximumRaise(const BetFigures &f) const override
    {
        return f.limitType == POT_LIMIT ? qMin(f.chips, 2 * f.callAmount + f.tablePot) : f.chips;
    }
};

// Kept at file level because Qt takes the message handler as a plain function pointer, which
// cannot carry state of its own.
QStringList g_log;
QtMessageHandler g_previous = nullptr;
// Passes each message on after storing it, so the test's usual output is not lost while the
// capture is installed.
void Capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}
}

class TestTableVariant : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;
    // A member, so it outlives the presenters that the test functions hold as locals.
    FourCardVariant m_variant;

    boost::shared_ptr<GameTablePresenter> Make(const boost::shared_ptr<RecordingTableView> &view)
    {
        boost::shared_ptr<GameTablePresenter> presenter(new GameTablePresenter(view, m_variant));
        presenter->Initialize();
        view->presenter = presenter;
        return presenter;
    }

private slots:
    void initTestCase() { SetUpProcess(m_web); }

    void texasHoldem()
    {
        const TexasHoldemVariant &texas = TexasHoldemVariant::Instance();
        QCOMPARE(texas.GetGameCategory(), 1);
        QCOMPARE(texas.GetHoleCardCount(), 2);
        QCOMPARE(texas.GetCardPositionCount(), 7);
        QCOMPARE(QString(texas.GetTranslationContext()), QString("GameTablePresenter"));
    }

    void variantDecidesTheTablesAndTheCards()
    {
        TestPeer peer;
        QVERIFY(peer.listen());
        boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
        boost::shared_ptr<GameTablePresenter> presenter = Make(view);
        // The capture spans this one refused table: the log is emptied before it and the old
        // handler put back right after, so the count of exactly 1 belongs to this call.
        g_log.clear();
        g_previous = qInstallMessageHandler(Capture);
        presenter->SetGameTable(MakeTable(peer.port(), -1, 1));
        qInstallMessageHandler(g_previous);
        QCOMPARE(g_log.filter(" : Out SetGameTable not four cards").size(), 1);
        QVERIFY(!presenter->GetGameTable());

        const boost::shared_ptr<TexasPokerGameTable> table = MakeTable(peer.port(), -1, 2);
        // Both ceilings below depend on pot limit; on another type they would be my 1000 chips.
        table->SetGameLimitType(3);
        presenter->SetGameTable(table);
        QVERIFY(peer.waitForCommand(20));
        QVariantMap snapshot = Snapshot({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000, {{"BET_AMOUNT", 50}})}, "Flop",
                                        {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 300}});
        presenter->OnSignalGetGameStatusInfo(Message(20, snapshot));
        view->Clear();
        // Five cards are sent for a variant of four: the last, 1:2, must not reach the view.
        QVariantList four{CardEntry(1, 14), CardEntry(2, 14), CardEntry(3, 14), CardEntry(4, 14), CardEntry(1, 2)};
        presenter->OnSignalGameDispatchCards(Message(11, {{"CARD_TYPE", 0}, {"CARDS", four}}));
        QCOMPARE(view->calls, QStringList{"SetPrivateCard(3,[1:14,2:14,3:14,4:14])"});
        presenter->UnblockPipeline();

        // Pot-limit ceilings of the variant: pot 300, call 50, chips 1000.
        QCOMPARE(presenter->GetMyCallAmount(), 50LL);
        QCOMPARE(presenter->GetMaximumBetAmount(), 300LL);
        QCOMPARE(presenter->GetMaximumRaiseAmount(), 400LL);
        QCOMPARE(presenter->GetMinimumBetAmount(), 20LL);

        // Winning card positions reach the fourth hole card, as sent.
        QVariantList winners{QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 8, 9}}}};
        presenter->OnSignalGameSetWinner(Message(19, {{"WINNERS", winners}}));
        // Calls made for the winners message are dropped here, so the highlight has to come from
        // the win-money message.
        view->Clear();
        presenter->OnSignalWinMoney(Message(26, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"WIN_AMOUNT", 300}}));
        QVERIFY(view->calls.contains("HighlightWinningCards(3,[0,1,2,8,9])"));
    }
};

QTEST_MAIN(TestTableVariant)
#include "tst_tablevariant.moc"
