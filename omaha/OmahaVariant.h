#ifndef OMAHAVARIANT_H
#define OMAHAVARIANT_H

#include "TableVariant.h"

// Omaha hold'em: four hole cards, and at pot-limit tables a bet reaches at
// most the pot and a raise the pot plus twice the call.
class OmahaVariant : public TableVariant
{
public:
    static const OmahaVariant &Instance();

    int GetGameCategory() const override { return 2; }
    QString GetGameName() const override { return QStringLiteral("omaha"); }
    int GetHoleCardCount() const override { return 4; }
    const char *GetTranslationContext() const override { return "OmahaGameTablePresenter"; }
    QString GetBackgroundFolder() const override { return QStringLiteral("omaha"); }
    qint64 GetMaximumBet(const BetFigures &figures) const override;
    qint64 GetMaximumRaise(const BetFigures &figures) const override;
};

#endif
