#ifndef IVIEW_H
#define IVIEW_H

#include <boost/enable_shared_from_this.hpp>

// Root of every view interface T (CRTP): a window can hand out shared and weak
// pointers to itself as T. The first two operations of every view interface.
// Views are destroyed through their window class, never through the interface,
// hence the protected, non-virtual destructor.
template <class T>
class IView : public boost::enable_shared_from_this<T>
{
public:
    virtual void ShowWindow(bool show) = 0;
    virtual void InitializePresenter() = 0;

protected:
    IView() {}
    IView(const IView &) {}
    IView &operator=(const IView &) { return *this; }
    ~IView() {}
};

#endif
