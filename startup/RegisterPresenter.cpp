/*
 * Keeps the view by weak pointer, so that the presenter, owned by its window, does not keep the
 * window alive.
 */
#include "RegisterPresenter.h"

#include "PresenterFactory.h"

RegisterPresenter::RegisterPresenter(const boost::weak_ptr<IRegisterView> &view) : m_view(view)
{
}

boost::shared_ptr<RegisterPresenter> CreateRegisterPresenter(const boost::weak_ptr<IRegisterView> &view)
{
    return CreatePresenter<RegisterPresenter>(view);
}
