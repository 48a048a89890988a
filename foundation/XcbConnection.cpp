/*
 * Connects to the display named by DISPLAY and steps along the server's screens to the preferred
 * one's root window.
 */
#include "XcbConnection.h"

#include <xcb/xcb.h>

xcb_connection_t *OpenXcbConnection(quint32 *root)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; screen.rem > 0 && screenNumber > 0; --screenNumber)
            xcb_screen_next(&screen);
        if (screen.rem > 0) {
            *root = screen.data->root;
            return connection;
        }
    }
    // xcb_connect returns an object even on failure, which must be disconnected too.
    xcb_disconnect(connection);
    return nullptr;
}
