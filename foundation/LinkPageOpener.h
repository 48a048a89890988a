#ifndef LINKPAGEOPENER_H
#define LINKPAGEOPENER_H

#include <QtGlobal>

// The player-page windows that links of the operator's pages open, from the
// login window on: another player's page and the contact dialog. The
// program registers its implementation with LinkOpener::SetPageOpener when
// it starts.
class LinkPageOpener
{
public:
    virtual ~LinkPageOpener() = default;

    // A new window, without parent, with the page of another player, shown.
    virtual void OpenOtherUser(qint64 userId) = 0;

    // A new contact window, without parent, shown.
    virtual void OpenContactUs() = 0;
};

#endif
