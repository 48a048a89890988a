#ifndef PAGELINKOPENER_H
#define PAGELINKOPENER_H

#include "LinkPageOpener.h"

// Opens another player's page and the contact dialog for links of the
// operator's pages, as windows of their own that go when they close.
class PageLinkOpener : public LinkPageOpener
{
public:
    void OpenOtherUser(qint64 userId) override;
    void OpenContactUs() override;
};

#endif
