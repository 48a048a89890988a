// The stand-in's poker rules on their own: ranking hands (Texas hold'em
// in any mix, Omaha with exactly two hole cards), the pots of a hand and
// how they are split.
#include "StandinCards.h"
#include "StandinHandRank.h"
#include "StandinPots.h"

#include <QtTest>

namespace
{
// Cards are written rank first and suit second, with T for ten, so "Ts" is the ten of spades. The
// order of the text matters to tests that look at positions or at a stacked deck.
StandinCards Cards(const QString &text) { return StandinCardText::ParseList(text); }
}

// Qt Test runs a slot once per row of the slot with the same name plus _data, and QFETCH reads the
// columns by name and type, so the two must change together. award and deckIsSeeded have no rows
// and run once. The tests share no state.
class TestStandinRules : public QObject
{
    Q_OBJECT

private slots:
    void categories_data()
    {
        QTest::addColumn<QString>("five");
        QTest::addColumn<int>("category");
        QTest::newRow("high card") << "As Kd 9c 7h 2s" << int(StandinHandRank::HighCard);
        QTest::newRow("pair") << "As Ad 9c 7h 2s" << int(StandinHandRank::OnePair);
        QTest::newRow("two pairs") << "As Ad 9c 9h 2s" << int(StandinHandRank::TwoPairs);
        QTest::newRow("trips") << "As Ad Ac 9h 2s" << int(StandinHandRank::ThreeOfAKind);
        QTest::newRow("straight") << "9s Td Jc Qh Ks" << int(StandinHandRank::Straight);
        QTest::newRow("wheel") << "As 2d 3c 4h 5s" << int(StandinHandRank::Straight);
        // The ace ends a straight at the top or starts one at the bottom, but does not join king
        // and two, so Q K A 2 3 is worth no more than its high card.
        QTest::newRow("no round the corner") << "Qs Kd Ac 2h 3s" << int(StandinHandRank::HighCard);
        QTest::newRow("flush") << "As Ks 9s 7s 2s" << int(StandinHandRank::Flush);
        QTest::newRow("full house") << "As Ad Ac 9h 9s" << int(StandinHandRank::FullHouse);
        QTest::newRow("quads") << "As Ad Ac Ah 9s" << int(StandinHandRank::FourOfAKind);
        QTest::newRow("straight flush") << "5h 6h 7h 8h 9h" << int(StandinHandRank::StraightFlush);
    }
    void categories()
    {
        QFETCH(QString, five);
        QFETCH(int, category);
        // Value gives a single number that ranks the whole hand, and CategoryOf reads the category
        // back out of it.
        QCOMPARE(int(StandinHandRank::CategoryOf(StandinHandRank::Value(Cards(five)))), category);
    }

    void order_data()
    {
        QTest::addColumn<QString>("better");
        QTest::addColumn<QString>("worse");
        QTest::newRow("kicker") << "As Ad Kc 7h 2s" << "Ah Ac Qd 7s 2d";
        QTest::newRow("second kicker") << "As Ad Kc 8h 2s" << "Ah Ac Kd 7s 2d";
        QTest::newRow("higher pair") << "Ks Kd 3c 4h 2s" << "Qh Qc Ad Js 9d";
        // The top pair decides before the kicker is looked at: kings and twos win although the
        // other hand holds an ace beside queens and jacks.
        QTest::newRow("two pairs by top pair") << "Ks Kd 2c 2h 3s" << "Qh Qc Jd Js Ad";
        QTest::newRow("two pairs by kicker") << "Ks Kd 2c 2h 4s" << "Kh Kc 2d 2s 3d";
        // In A 2 3 4 5 the ace counts as one, so that straight is five high and loses to the six
        // high one.
        QTest::newRow("six high straight over the wheel") << "2s 3d 4c 5h 6s" << "As 2h 3c 4d 5d";
        QTest::newRow("flush over straight") << "2s 4s 6s 8s Ts" << "Ts Jd Qc Kh As";
        // The three of a kind is compared before the pair, so threes over twos beat twos over
        // aces.
        QTest::newRow("full house by trips") << "3s 3d 3c 2h 2s" << "2h 2c 2d As Ad";
        QTest::newRow("flush by second card") << "As Ks 9s 7s 2s" << "Ah Qh Jh 9h 8h";
    }
    void order()
    {
        QFETCH(QString, better);
        QFETCH(QString, worse);
        // The comparison is strict, so two hands that come out equal fail the row as well.
        QVERIFY(StandinHandRank::Value(Cards(better)) > StandinHandRank::Value(Cards(worse)));
    }

    void texasBest_data()
    {
        QTest::addColumn<QString>("hole");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("category");
        // Positions count the board first, 0 to 4, then the hole cards as 5 and 6. In the first
        // row 0, 1 and 2 are Ad, Ac and Ks, and 5 and 6 are the two aces in hand.
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("quads with the hole pair") << "As Ah" << "Ad Ac Ks 9h 4s" << int(StandinHandRank::FourOfAKind)
                                                  << QList<int>({0, 1, 2, 5, 6});
        QTest::newRow("the board plays") << "2c 3d" << "Ts Js Qs Ks As" << int(StandinHandRank::StraightFlush)
                                         << QList<int>({0, 1, 2, 3, 4});
        QTest::newRow("one hole card") << "As 2d" << "Ks Qs Js 3s 8h" << int(StandinHandRank::Flush)
                                       << QList<int>({0, 1, 2, 3, 5});
    }
    void texasBest()
    {
        QFETCH(QString, hole);
        QFETCH(QString, board);
        QFETCH(int, category);
        QFETCH(QList<int>, positions);
        const StandinHandRank::Best best = StandinHandRank::BestTexas(Cards(hole), Cards(board));
        QCOMPARE(int(StandinHandRank::CategoryOf(best.value)), category);
        // Sorted on a copy, because the row says which cards are used and not in what order they
        // are reported.
        QList<int> got = best.positions;
        std::sort(got.begin(), got.end());
        QCOMPARE(got, positions);
    }

    // Omaha: two of the four hole cards and three of the board, never the
    // board alone and never one hole card.
    void omahaBest_data()
    {
        QTest::addColumn<QString>("hole");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("category");
        // With only three board cards allowed, the ace of spades makes four spades at most, and
        // the 2 3 4 5 of the board cannot all be used for a straight.
        QTest::newRow("four spades on the board, one in hand") << "As Kd Qd Jd" << "2s 3s 4s 5s 9h"
                                                              << int(StandinHandRank::HighCard);
        QTest::newRow("two in hand make the straight flush") << "6s 7s 8h 8c" << "2s 3s 4s 5s 9h"
                                                            << int(StandinHandRank::StraightFlush);
        // Three of the nines are the most the board may give, and the king and queen in hand fill
        // up the five.
        QTest::newRow("quads on the board count as trips") << "Kc Qd 2h 3h" << "9s 9d 9c 9h As"
                                                          << int(StandinHandRank::ThreeOfAKind);
        QTest::newRow("a pocket pair and two on the board") << "Js Jd 2c 3h" << "Jc Jh 5s 7d 9s"
                                                           << int(StandinHandRank::FourOfAKind);
    }
    void omahaBest()
    {
        QFETCH(QString, hole);
        QFETCH(QString, board);
        QFETCH(int, category);
        const StandinHandRank::Best best = StandinHandRank::BestOmaha(Cards(hole), Cards(board));
        QCOMPARE(int(StandinHandRank::CategoryOf(best.value)), category);
        int holeCards = 0;
        // Here positions below 4 are counted as hole cards, so the hand comes before the board,
        // the reverse of the order in texasBest.
        for (const int p : best.positions)
            holeCards += p < 4 ? 1 : 0;
        QCOMPARE(holeCards, 2);
        QCOMPARE(best.positions.size(), 5);
    }

    void pots_data()
    {
        QTest::addColumn<QList<qint64>>("chips");     // by seats 1, 2, 3, ...
        QTest::addColumn<QList<bool>>("folded");
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<qint64>("uncalled");
        QTest::newRow("one pot") << QList<qint64>{100, 100, 100} << QList<bool>{false, false, false}
                                 << QList<qint64>{300} << qint64(0);
        // The folded 40 makes no level of its own: 100 + 100 + 40 go into one pot of 240.
        QTest::newRow("folded chips stay in") << QList<qint64>{100, 100, 40} << QList<bool>{false, false, true}
                                              << QList<qint64>{240} << qint64(0);
        // The first 300 of three players make 900, and the 300 above it from two players make 600.
        QTest::newRow("side pot above the short stack") << QList<qint64>{300, 600, 600}
                                                        << QList<bool>{false, false, false}
                                                        << QList<qint64>{900, 600} << qint64(0);
        // The levels are 100 from four players, 150 more from three and 150 more from two: 400,
        // 450 and 300.
        QTest::newRow("two side pots") << QList<qint64>{100, 250, 400, 400} << QList<bool>{false, false, false, false}
                                       << QList<qint64>{400, 450, 300} << qint64(0);
        // The highest stake is matched only up to the second highest, so 2000 - 600 = 1400 is
        // uncalled.
        QTest::newRow("the bet nobody called") << QList<qint64>{300, 600, 2000} << QList<bool>{false, false, false}
                                               << QList<qint64>{900, 600} << qint64(1400);
    }
    void pots()
    {
        QFETCH(QList<qint64>, chips);
        QFETCH(QList<bool>, folded);
        QFETCH(QList<qint64>, amounts);
        QFETCH(qint64, uncalled);
        QList<StandinPots::Stake> stakes;
        for (int i = 0; i < chips.size(); ++i)
            stakes.append({i + 1, chips.at(i), folded.at(i)});
        int back = 0;
        // back receives the seat that the uncalled chips belong to, and is used only when there
        // are some.
        QCOMPARE(StandinPots::Uncalled(stakes, &back), uncalled);
        if (uncalled) {
            // Seats start at 1 and the list at 0. The chips come off before Build, since the
            // expected pots do not contain them: 2000 becomes 600, which leaves 900 and 600.
            stakes[back - 1].chips -= uncalled;
        }
        const QList<StandinPots::Pot> pots = StandinPots::Build(stakes);
        QList<qint64> got;
        qint64 total = 0;
        for (const StandinPots::Pot &pot : pots) {
            got.append(pot.amount);
            total += pot.amount;
        }
        QCOMPARE(got, amounts);
        qint64 in = 0;
        for (const StandinPots::Stake &stake : stakes)
            in += stake.chips;
        // The stakes are summed after the uncalled chips are gone, so the pots must hold exactly
        // what is left, folded chips included.
        QCOMPARE(total, in);
    }

    // Every pot goes to the best hand that can win it; ties split it with
    // the odd chip to the first winner in order; nothing more is paid than
    // there is.
    void award()
    {
        // Each pot has its amount and the seats that can win it. Seat 3 has the worst hand but is
        // alone in the last pot.
        const QList<StandinPots::Pot> pots = {{901, {1, 2, 3}}, {600, {2, 3}}, {5, {3}}};
        const QMap<int, int> values{{1, 50}, {2, 50}, {3, 10}};
        // The last argument is the order for odd chips. Seats 2 and 1 tie for 901, and seat 2
        // comes first, so it gets 451 and seat 1 gets 450.
        const QList<StandinPots::Share> shares = StandinPots::Award(pots, values, {2, 3, 1});
        // Two shares come from the split pot and one from each of the others, listed pot by pot.
        QCOMPARE(shares.size(), 4);
        QCOMPARE(shares.at(0).seat, 2);
        QCOMPARE(shares.at(0).amount, qint64(451));
        QCOMPARE(shares.at(1).seat, 1);
        QCOMPARE(shares.at(1).amount, qint64(450));
        QCOMPARE(shares.at(2).seat, 2);
        QCOMPARE(shares.at(2).pot, 1);
        QCOMPARE(shares.at(2).amount, qint64(600));
        QCOMPARE(shares.at(3).seat, 3);
        QCOMPARE(shares.at(3).pot, 2);
        qint64 paid = 0;
        for (const StandinPots::Share &share : shares)
            paid += share.amount;
        // The amount of the last share is not compared by itself; with the other three fixed, this
        // sum holds it to 5.
        QCOMPARE(paid, qint64(901 + 600 + 5));
    }

    void deckIsSeeded()
    {
        // Equal seeds must deal equal decks, which lets a hand be replayed; the third deck shows
        // that the seed makes a difference.
        StandinDeck a(7), b(7), c(8);
        a.Shuffle();
        b.Shuffle();
        c.Shuffle();
        StandinCards first, second, third;
        QSet<QString> all;
        for (int i = 0; i < 52; ++i) {
            first.append(a.Draw());
            second.append(b.Draw());
            third.append(c.Draw());
            all.insert(StandinCardText::Name(first.last()));
        }
        QCOMPARE(first, second);
        QVERIFY(first != third);
        // A set drops duplicates, so 52 names mean that no card was dealt twice.
        QCOMPARE(all.size(), 52);
        // The 53rd draw from an empty deck gives an invalid card that the caller can test for.
        QVERIFY(!a.Draw().IsValid());
        StandinDeck stacked(1);
        // The cards handed to Shuffle are drawn first, in the order given.
        stacked.Shuffle(Cards("As Kd"));
        QCOMPARE(stacked.Draw(), StandinCardText::Parse("As"));
        QCOMPARE(stacked.Draw(), StandinCardText::Parse("Kd"));
    }
};

// Runs the slots under a core application without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStandinRules)
#include "tst_standinrules.moc"
