/*
 * Collects a command's body members in a map and turns them, wrapped in an envelope, into the
 * enciphered text to send.
 */
#include "BaseCommand.h"

#include "JsonWriter.h"
#include "MessageCipher.h"
#include "ProtocolKeys.h"

BaseCommand::BaseCommand(int commandId)
    : m_commandId(commandId)
{
    // Derived constructors run after this one, so they can still replace the value.
    m_body.insert(ProtocolKeys::CASINO_ID, QVariant(int(0)));
}

void BaseCommand::SetValue(const QString &key, const QVariant &value)
{
    m_body.insert(key, value);
}

void BaseCommand::SetCommandId(int commandId)
{
    m_commandId = commandId;
}

void BaseCommand::SetPlayerId(qint64 playerId)
{
    m_body.insert(ProtocolKeys::PLAYER_ID, QVariant(playerId));
}

QString BaseCommand::ToJson() const
{
    // The envelope is built anew on each call, so body changes made after an earlier call are
    // included.
    QVariantMap envelope;
    envelope.insert(ProtocolKeys::CMD_ID, QVariant(m_commandId));
    envelope.insert(ProtocolKeys::CMD_TYPE, QVariant(int(1)));
    envelope.insert(ProtocolKeys::CMD_STATUS, QVariant(int(1)));
    envelope.insert(ProtocolKeys::CMD_BODY, m_body);
    return JsonWriter::Write(envelope);
}

QString BaseCommand::ToString() const
{
    return GetMessageCipher().EncryptMessage(ToJson());
}
