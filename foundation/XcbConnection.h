#ifndef XCBCONNECTION_H
#define XCBCONNECTION_H

#include <QtGlobal>

struct xcb_connection_t;

// A connection of the program's own to the X server its windows are on, and
// that screen's root window in root: Qt does not hand out its own connection
// through any public interface. Null when there is no X server to reach.
xcb_connection_t *OpenXcbConnection(quint32 *root);

#endif
