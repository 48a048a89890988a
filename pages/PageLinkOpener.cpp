/*
 * Opens page windows without a parent, so they do not depend on the window whose link was
 * followed.
 */
#include "PageLinkOpener.h"

#include "ContactUsWindow.h"
#include "FunctionTrace.h"
#include "OtherUserWindow.h"

void PageLinkOpener::OpenOtherUser(qint64 userId)
{
    TRACE_FUNCTION("PageLinkOpener::OpenOtherUser");
    OtherUserWindow *window = new OtherUserWindow(userId);
    // Nobody keeps it: it goes when the player closes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The close button ends in QDialog::done(), which honours WA_DeleteOnClose as well.
    window->ShowDialog();
}

void PageLinkOpener::OpenContactUs()
{
    TRACE_FUNCTION("PageLinkOpener::OpenContactUs");
    ContactUsWindow *window = new ContactUsWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowDialog();
}
