/*
 * Turns a refresh answer into a new Player and gives the server clock as text.
 */
#include "RefreshPlayerInfoResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

RefreshPlayerInfoResponse::RefreshPlayerInfoResponse()
{
}

RefreshPlayerInfoResponse::RefreshPlayerInfoResponse(const BaseResponse &response)
{
    // The incoming object is not of this class, so its map is taken over instead of casting it.
    SetMap(response.GetMap());
}

PlayerPtr RefreshPlayerInfoResponse::GetPlayer() const
{
    const BodyReader body(GetBody());
    // Each call makes a separate object. Just the figures below are set, so copy them into an
    // existing player instead of replacing it.
    PlayerPtr player(new Player);
    player->SetPlayerId(body.Int64(ProtocolKeys::PLAYER_ID));
    player->SetUserMoney(body.Number(ProtocolKeys::USER_MONEY));
    player->SetUserAccPoints(body.Int(ProtocolKeys::USER_ACC_POINTS));
    player->SetUserRank(body.Int(ProtocolKeys::USER_RANK));
    player->SetUserLevel(body.Int(ProtocolKeys::USER_LEVEL));
    player->SetUserContribution(body.Int(ProtocolKeys::USER_CONTRIBUTION));
    player->SetUserExperience(body.Int64(ProtocolKeys::USER_EXPERIENCE));
    player->SetStarCount(body.Int(ProtocolKeys::STAR_COUNT));
    player->SetExperiencePercent(body.Int(ProtocolKeys::EXPERIENCE_PERCENT));
    return player;
}

QString RefreshPlayerInfoResponse::GetServerTime() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::SERVER_TIME);
}
