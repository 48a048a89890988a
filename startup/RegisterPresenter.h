#ifndef REGISTERPRESENTER_H
#define REGISTERPRESENTER_H

#include "BasePresenter.h"
#include "IRegisterView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

// Registration happens on the web host's page; the presenter only holds the
// view so that the window has the same shape as every other.
class RegisterPresenter : public BasePresenter<RegisterPresenter>
{
    Q_OBJECT
public:
    explicit RegisterPresenter(const boost::weak_ptr<IRegisterView> &view);

private:
    boost::weak_ptr<IRegisterView> m_view;
};

boost::shared_ptr<RegisterPresenter> CreateRegisterPresenter(const boost::weak_ptr<IRegisterView> &view);

#endif
