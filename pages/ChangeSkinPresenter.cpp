/*
 * Holds the skin chooser's view weakly, so the presenter does not keep the window alive; creation
 * goes through the shared CreatePresenter template, and Initialize() only writes a trace.
 */
#include "ChangeSkinPresenter.h"

#include "FunctionTrace.h"
#include "PresenterFactory.h"

ChangeSkinPresenter::ChangeSkinPresenter(const boost::weak_ptr<IChangeSkinView> &view)
    : m_view(view)
{
}

ChangeSkinPresenter::~ChangeSkinPresenter()
{
    m_view.reset();
}

void ChangeSkinPresenter::Initialize()
{
    TRACE_FUNCTION("ChangeSkinPresenter::Initialize");
}

boost::shared_ptr<ChangeSkinPresenter> CreateChangeSkinPresenter(const boost::weak_ptr<IChangeSkinView> &view)
{
    return CreatePresenter<ChangeSkinPresenter>(view);
}
