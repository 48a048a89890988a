#ifndef BASEWINDOW_H
#define BASEWINDOW_H

// Mark of a window class W. A window derives, in this order, from its Qt
// widget class, from BaseWindow<W> and from its view interface, and holds its
// presenter in a shared-pointer member.
template <class W>
class BaseWindow
{
};

#endif
