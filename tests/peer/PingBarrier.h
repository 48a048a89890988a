#ifndef PINGBARRIER_H
#define PINGBARRIER_H

#include "Connection.h"
#include "PingCommand.h"
#include "TestPeer.h"

#include <boost/shared_ptr.hpp>

// The client's side of a barrier for tests that prove nothing more was sent:
// a ping sent now on the connection reaches the peer behind every command
// the connection wrote before it. False when the ping never arrives (a dead
// connection proves nothing). Header only: tests that use it link the
// client's protocol library, the peer itself does not.
inline bool PingBarrier(TestPeer &peer, Connection &connection, int timeoutMs = 5000)
{
    const int pings = peer.received(40).size();
    connection.SendCommandAsync(boost::shared_ptr<BaseCommand>(new PingCommand));
    return peer.waitForCommand(40, timeoutMs, pings + 1);
}

#endif
