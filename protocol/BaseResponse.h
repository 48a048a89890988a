#ifndef BASERESPONSE_H
#define BASERESPONSE_H

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

class Connection;

// A message from the game server: the parsed envelope of one received line.
// Response classes derive from it and add readers of the body. The virtual
// destructor is its only virtual operation: it lets receivers and tests ask
// which class a response is (boost::dynamic_pointer_cast). Responses travel as
// boost::shared_ptr<BaseResponse>.
//
// A received line is either plain (the enciphered envelope) or compressed:
//   "!" uncompressedBytes "!" compressedBytes "!" keptCharacters "!" payload
// where payload is the enciphered zlib stream of the envelope.
class BaseResponse : public boost::enable_shared_from_this<BaseResponse>
{
public:
    // Compressed lines whose text has at least this many characters once
    // inflated are parsed on the global thread pool, when the caller allows.
    static const int THREAD_POOL_MIN_CHARACTERS = 3000;
    // Plain lines of at least this many characters (a large record, such as
    // a big tournament's) are parsed on the pool too, when the caller allows.
    static const int THREAD_POOL_MIN_PLAIN_CHARACTERS = 64 * 1024;
    // Received lines and compressed sizes above this are refused.
    static const int MAX_MESSAGE_BYTES = 16 * 1024 * 1024;

    BaseResponse();
    virtual ~BaseResponse();

    // Parses one received line (its line end may be included). Returns true
    // when the line was handed to the thread pool (allowThread, a compressed
    // line of THREAD_POOL_MIN_CHARACTERS or more, or a plain line of
    // THREAD_POOL_MIN_PLAIN_CHARACTERS or more); this object then stays
    // empty and the pool delivers the response to the owner's connection.
    // Throws GameException(BAD_RESPONSE_FORMAT) for a malformed line.
    bool Parse(const QString &text, bool allowThread);

    // True for a compressed line whose header declares a size above
    // MAX_MESSAGE_BYTES: such a line is malformed, and the connection that
    // received it is no longer trusted.
    static bool HasOversizedHeader(const QString &text);

    // CMD_ID and CMD_STATUS as integers, 0 when missing.
    int GetCommandId() const;
    int GetCommandStatus() const;
    // CMD_BODY; a missing body is an empty map.
    QVariant GetBody() const;

    QVariantMap GetMap() const { return m_message; }
    void SetMap(const QVariantMap &map) { m_message = map; }

    // The line as received; empty in typed responses.
    QString GetText() const { return m_text; }

    void SetConnection(const boost::shared_ptr<Connection> &owner) { m_owner = owner; }
    boost::shared_ptr<Connection> GetConnection() const { return m_owner; }

    // False for a response parsed on a pool thread: it arrives out of line
    // order, so its receivers must not hold back the connection's reading.
    void SetCanBlockPipeline(bool canBlock) { m_canBlockPipeline = canBlock; }
    bool CanBlockPipeline() const { return m_canBlockPipeline; }

private:
    QVariantMap m_message;
    QString m_text;
    boost::shared_ptr<Connection> m_owner;
    bool m_canBlockPipeline;
};

Q_DECLARE_METATYPE(boost::shared_ptr<BaseResponse>)

// A new response on which Parse(text, false) has run: no owner, no hand-off.
// Throws like Parse.
boost::shared_ptr<BaseResponse> ParseResponse(const QString &text);

#endif
