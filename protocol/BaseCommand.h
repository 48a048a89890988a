#ifndef BASECOMMAND_H
#define BASECOMMAND_H

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A message from the client to the game server: its command id and its body.
// Command classes derive from it; their constructors fix the id and fill the
// body. Commands are held by boost::shared_ptr and sent with
// Connection::SendCommandAsync, which only sets MAC_ADDRESS in the body.
class BaseCommand
{
public:
    // The body starts with CASINO_ID = 0.
    explicit BaseCommand(int commandId);

    // Inserts or replaces one member of the body. The value's type decides its
    // JSON form: integers (32- or 64-bit) are numbers, bool is true/false,
    // text a string, QVariantMap an object, QVariantList an array.
    void SetValue(const QString &key, const QVariant &value);
    void SetCommandId(int commandId);
    // PLAYER_ID, always as a 64-bit integer.
    void SetPlayerId(qint64 playerId);

    int GetCommandId() const { return m_commandId; }
    const QVariantMap &GetBody() const { return m_body; }

    // The envelope as JSON text: CMD_BODY, CMD_ID, CMD_STATUS (1), CMD_TYPE (1).
    QString ToJson() const;
    // The enciphered envelope: the line to send, without its line end.
    QString ToString() const;

private:
    int m_commandId;
    QVariantMap m_body;
};

#endif
