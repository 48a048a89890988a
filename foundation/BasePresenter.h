#ifndef BASEPRESENTER_H
#define BASEPRESENTER_H

#include <QObject>
#include <boost/enable_shared_from_this.hpp>

// Base of every presenter class P (CRTP). A presenter keeps a boost::weak_ptr
// to its view interface, given to its constructor, and locks it for each call:
// the window owns the presenter, so the view may already be on its way out
// when a late signal reaches the presenter.
template <class P>
class BasePresenter : public QObject, public boost::enable_shared_from_this<P>
{
public:
    BasePresenter() : QObject(nullptr) {}

    // Work to do once the presenter is held by its shared pointer (timers,
    // meta-type registration); run by CreatePresenter.
    virtual void Initialize() {}
};

#endif
