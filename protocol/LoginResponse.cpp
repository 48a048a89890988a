/*
 * Reads the login reply as a player profile and an error code. GetPlayer does not look at the
 * code, so it builds a Player from a refusal too.
 */
#include "LoginResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

LoginResponse::LoginResponse()
{
}

PlayerPtr LoginResponse::GetPlayer() const
{
    const BodyReader body(GetBody());
    PlayerPtr player(new Player);
    player->SetPlayerId(body.Int64(ProtocolKeys::PLAYER_ID));
    player->SetUserName(body.Text(ProtocolKeys::USERNAME));
    player->SetUserNick(body.Text(ProtocolKeys::USERNICK));
    player->SetUserMoney(body.Int64(ProtocolKeys::USER_MONEY));
    player->SetUserAccPoints(body.Int(ProtocolKeys::USER_ACC_POINTS));
    player->SetUserRank(body.Int(ProtocolKeys::USER_RANK));
    player->SetUserLevel(body.Int(ProtocolKeys::USER_LEVEL));
    player->SetUserContribution(body.Int(ProtocolKeys::USER_CONTRIBUTION));
    player->SetUserExperience(body.Int(ProtocolKeys::USER_EXPERIENCE));
    player->SetUserThumbnail(body.Int(ProtocolKeys::USER_THUMBNAIL));
    player->SetStarCount(body.Int(ProtocolKeys::STAR_COUNT));
    player->SetExperiencePercent(body.Int(ProtocolKeys::EXPERIENCE_PERCENT));
    return player;
}

bool LoginResponse::HasErrorCode() const
{
    // A missing key gives an invalid QVariant, which differs from 0. Numbers are compared by
    // value, so a 0 held as a double or a 64-bit integer also matches.
    return BodyReader(GetBody()).Map().value(ProtocolKeys::ERROR_CODE) != QVariant(0);
}

int LoginResponse::GetErrorCode() const
{
    // A missing code still counts as an error here and gives whatever Int returns for it.
    return HasErrorCode() ? BodyReader(GetBody()).Int(ProtocolKeys::ERROR_CODE) : 0;
}
