#ifndef PRESENTERFACTORY_H
#define PRESENTERFACTORY_H

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

// Creates a presenter of class P for the view V (a window's
// InitializePresenter passes a weak pointer to itself), holds it in a shared
// pointer and runs its Initialize.
template <class P, class V>
boost::shared_ptr<P> CreatePresenter(const boost::weak_ptr<V> &view)
{
    boost::shared_ptr<P> presenter(new P(view));
    presenter->Initialize();
    return presenter;
}

#endif
