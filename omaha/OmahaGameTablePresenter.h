#ifndef OMAHAGAMETABLEPRESENTER_H
#define OMAHAGAMETABLEPRESENTER_H

#include "GameTablePresenter.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

// The presenter of one Omaha table: the table presenter played with the
// Omaha variant (four hole cards, pot-limit ceilings, its own texts).
class OmahaGameTablePresenter : public GameTablePresenter
{
    Q_OBJECT
public:
    explicit OmahaGameTablePresenter(const boost::weak_ptr<IGameTableView> &view);
    ~OmahaGameTablePresenter() override;
};

// A new Omaha presenter for the window behind view, initialised.
boost::shared_ptr<OmahaGameTablePresenter> CreateOmahaGameTablePresenter(const boost::weak_ptr<IGameTableView> &view);

#endif
