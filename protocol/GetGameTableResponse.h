#ifndef GETGAMETABLERESPONSE_H
#define GETGAMETABLERESPONSE_H

#include "BaseResponse.h"
#include "GameTable.h"

#include <QVariant>

// The full list of cash tables of one game type. Reading it replaces the
// cached list of the kind its last row names.
class GetGameTableResponse : public BaseResponse
{
public:
    GetGameTableResponse();

    // 1 Texas hold'em, 2 Omaha, 16 for the list's GAME_TYPE 5, else 0.
    int GetGameType() const;
    GameTableListPtr GetGameTableList() const;

    static int GameTypeOf(const QVariant &body);
};

#endif
