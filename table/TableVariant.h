#ifndef TABLEVARIANT_H
#define TABLEVARIANT_H

#include <QString>
#include <QtGlobal>

// What sets one poker variant's table apart from another's, for the table
// presenter, which is otherwise the same for every variant: the game category
// of the lobby's rows, the number of hole cards, the ceilings of bets and
// raises, and the translation context of the presenter's texts.
class TableVariant
{
public:
    // GAME_LIMIT_TYPE codes.
    enum LimitType
    {
        LIMIT = 1,
        NO_LIMIT = 2,
        POT_LIMIT = 3
    };

    // What the ceilings are computed from; all amounts in chips.
    struct BetFigures
    {
        int limitType = 0;
        qint64 chips = 0;         // the user's chips at the table
        qint64 roundBetUnit = 0;  // the big blind, doubled on the turn and river at a limit table
        qint64 minimumRaise = 0;  // RAISE_AMOUNT of the user's last instruction
        qint64 callAmount = 0;    // what the user has to call
        qint64 tablePot = 0;      // the pot of the hand as the table keeps it
    };

    virtual ~TableVariant();

    // GAME_CATEGORY of the tables this variant plays.
    virtual int GetGameCategory() const = 0;
    // Name in log lines ("texas holdem").
    virtual QString GetGameName() const = 0;
    virtual int GetHoleCardCount() const = 0;
    virtual const char *GetTranslationContext() const = 0;
    // The web host's folder of the cash tables' background picture.
    virtual QString GetBackgroundFolder() const { return QStringLiteral("texas"); }

    // The smallest bet: the round unit, or all the chips when they are fewer.
    qint64 GetMinimumBet(const BetFigures &figures) const;
    virtual qint64 GetMaximumBet(const BetFigures &figures) const = 0;
    virtual qint64 GetMaximumRaise(const BetFigures &figures) const = 0;

    // The board has five cards: card positions 0 to 4 are the board, the
    // hole cards follow.
    int GetCardPositionCount() const { return 5 + GetHoleCardCount(); }
    QString Translate(const char *sourceText) const;
};

// Texas hold'em: two hole cards; limit tables bet the round unit, no-limit
// and pot-limit tables up to all the chips.
class TexasHoldemVariant : public TableVariant
{
public:
    static const TexasHoldemVariant &Instance();

    int GetGameCategory() const override { return 1; }
    QString GetGameName() const override { return QStringLiteral("texas holdem"); }
    int GetHoleCardCount() const override { return 2; }
    const char *GetTranslationContext() const override { return "GameTablePresenter"; }
    qint64 GetMaximumBet(const BetFigures &figures) const override;
    qint64 GetMaximumRaise(const BetFigures &figures) const override;
};

#endif
