/*
 * Reads a contest's entry conditions from the body of message 42. The message table leaves that
 * message plain, so the converting constructor wraps it before the getters look up one text each.
 */
#include "JoinContestPrerequisiteResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

JoinContestPrerequisiteResponse::JoinContestPrerequisiteResponse()
{
}

JoinContestPrerequisiteResponse::JoinContestPrerequisiteResponse(const BaseResponse &response)
{
    // The base is default-built, so the map is the one thing carried over.
    SetMap(response.GetMap());
}

QString JoinContestPrerequisiteResponse::GetJoinContestPrerequisite() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::JOIN_CONTEST_PREREQUISITE);
}

QString JoinContestPrerequisiteResponse::GetRegisterResult() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::CONTEST_REGISTER_RESULT);
}

QString JoinContestPrerequisiteResponse::GetContestTitle() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::CONTEST_TITLE);
}
