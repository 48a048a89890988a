/*
 * Translates texts in the variant's own context and builds the Texas variant.
 */
#include "GameTableWindowVariant.h"

#include "ResourcePaths.h"

#include <QCoreApplication>

QString GameTableWindowVariant::Translate(const char *sourceText) const
{
    return QCoreApplication::translate(translationContext, sourceText);
}

GameTableWindowVariant GameTableWindowVariant::Texas()
{
    GameTableWindowVariant variant;
    // Only this default is replaced; setupForm is still null on return.
    variant.foldImagePath = &GetTexasFoldImagePath;
    return variant;
}
