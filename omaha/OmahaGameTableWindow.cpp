/*
 * Makes the general table window an Omaha one: the constructor passes the Omaha window variant to
 * the base, and InitializePresenter stores an Omaha presenter.
 */
#include "OmahaGameTableWindow.h"

#include "FunctionTrace.h"
#include "OmahaGameTablePresenter.h"
#include "OmahaTableLayout.h"
#include "WindowFactory.h"

OmahaGameTableWindow::OmahaGameTableWindow(QWidget *parent, Qt::WindowFlags flags)
    : GameTableWindow(parent, flags, OmahaGameTableWindowVariant())
{
    TRACE_FUNCTION("OmahaGameTableWindow");
}

OmahaGameTableWindow::~OmahaGameTableWindow()
{
    TRACE_FUNCTION("~OmahaGameTableWindow");
}

void OmahaGameTableWindow::InitializePresenter()
{
    TRACE_FUNCTION("OmahaGameTableWindow::InitializePresenter");
    // shared_from_this needs a shared pointer that already owns the window, so this cannot run
    // from the constructor. The presenter receives a weak pointer, which does not itself keep the
    // window alive.
    Presenter() = CreateOmahaGameTablePresenter(boost::weak_ptr<IGameTableView>(shared_from_this()));
}

boost::shared_ptr<OmahaGameTableWindow> CreateOmahaGameTableWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<OmahaGameTableWindow>(parent, flags);
}
