#ifndef PRESENTEDTABLEWINDOWS_H
#define PRESENTEDTABLEWINDOWS_H

#include "GameTablePresenter.h"
#include "GameTableWindow.h"
#include "OmahaGameTableWindow.h"
#include "WindowFactory.h"

#include <QTest>
#include <boost/shared_ptr.hpp>

// The real table windows of both games, their presenter in reach where a
// test plays at a window over the test peer (the tests link the omaha
// library).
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

// The rows of a test run at both games' tables: a column "omaha".
inline void AddBothGames()
{
    QTest::addColumn<bool>("omaha");
    QTest::newRow("texas") << false;
    QTest::newRow("omaha") << true;
}

// A new window of either game.
inline boost::shared_ptr<GameTableWindow> CreateTableWindow(bool omaha)
{
    if (omaha)
        return CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
    return CreateGameTableWindow(nullptr, Qt::WindowFlags());
}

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
