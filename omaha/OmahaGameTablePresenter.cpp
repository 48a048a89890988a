/*
 * Joins the general table presenter to the Omaha variant by handing the variant's shared instance
 * to the base constructor. Construction goes through CreatePresenter, and no behaviour is
 * overridden here.
 */
#include "OmahaGameTablePresenter.h"

#include "FunctionTrace.h"
#include "OmahaVariant.h"
#include "PresenterFactory.h"

OmahaGameTablePresenter::OmahaGameTablePresenter(const boost::weak_ptr<IGameTableView> &view)
    : GameTablePresenter(view, OmahaVariant::Instance())
{
    TRACE_FUNCTION("OmahaGameTablePresenter");
}

OmahaGameTablePresenter::~OmahaGameTablePresenter()
{
    TRACE_FUNCTION("~OmahaGameTablePresenter");
}

boost::shared_ptr<OmahaGameTablePresenter> CreateOmahaGameTablePresenter(const boost::weak_ptr<IGameTableView> &view)
{
    return CreatePresenter<OmahaGameTablePresenter>(view);
}
