#ifndef RESOURCEHELPER_H
#define RESOURCEHELPER_H

#include <QObject>

// Gives the error texts of GameException their translation context
// "ResourceHelper". Never instantiated.
class ResourceHelper : public QObject
{
    Q_OBJECT
};

#endif
