#ifndef SHOWFINALRESPONSE_H
#define SHOWFINALRESPONSE_H

#include "BaseResponse.h"
#include "Card.h"

#include <QMap>

typedef QMap<qint64, CardListPtr> PlayerCardsMap;
typedef boost::shared_ptr<PlayerCardsMap> PlayerCardsMapPtr;

// The cards shown down, by player id.
class ShowFinalResponse : public BaseResponse
{
public:
    ShowFinalResponse();

    // Each entry's cards under its player id (a later entry replaces an
    // earlier one); an entry without cards gets an empty list.
    PlayerCardsMapPtr GetFinalCards() const;
};

#endif
