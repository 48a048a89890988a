#ifndef WINDOWFACTORY_H
#define WINDOWFACTORY_H

#include <QWidget>
#include <boost/shared_ptr.hpp>

// Creates a window of class W, holds it in a shared pointer at once (which
// also sets the view interface's weak self-reference), then lets it create its
// presenter. The caller keeps the window and shows it.
template <class W>
boost::shared_ptr<W> CreateWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
{
    boost::shared_ptr<W> window(new W(parent, flags));
    window->InitializePresenter();
    return window;
}

#endif
