#ifndef PRESENTEDTABLEWINDOWS_H
#define PRESENTEDTABLEWINDOWS_H

#include "GameTablePresenter.h"
#include "GameTableWindow.h"
#include "OmahaGameTableWindow.h"
#include "WindowFactory.h"

#include <boost/shared_ptr.hpp>

// The real table windows with their presenter in reach, for tests that play
// at a window over the test peer (they link the omaha library).
namespace TableTest
{
class TexasWindow : public GameTableWindow
{
public:
    using GameTableWindow::GameTableWindow;
    using GameTableWindow::Presenter;
};

class OmahaWindow : public OmahaGameTableWindow
{
public:
    using OmahaGameTableWindow::OmahaGameTableWindow;
    using GameTableWindow::Presenter;
};

// A new window of the game, with its presenter.
inline boost::shared_ptr<GameTableWindow> CreatePresentedWindow(bool omaha,
                                                                boost::shared_ptr<GameTablePresenter> *presenter)
{
    if (omaha) {
        const boost::shared_ptr<OmahaWindow> window = CreateWindow<OmahaWindow>();
        *presenter = window->Presenter();
        return window;
    }
    const boost::shared_ptr<TexasWindow> window = CreateWindow<TexasWindow>();
    *presenter = window->Presenter();
    return window;
}
}

#endif
