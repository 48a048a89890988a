#ifndef CHANGESKINPRESENTER_H
#define CHANGESKINPRESENTER_H

#include "BasePresenter.h"
#include "IChangeSkinView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

// The skin chooser's presenter. The chooser writes the setting itself, so
// the presenter only keeps its view.
class ChangeSkinPresenter : public BasePresenter<ChangeSkinPresenter>
{
    Q_OBJECT
public:
    explicit ChangeSkinPresenter(const boost::weak_ptr<IChangeSkinView> &view);
    ~ChangeSkinPresenter() override;

    void Initialize() override;

    boost::weak_ptr<IChangeSkinView> GetView() const { return m_view; }

private:
    boost::weak_ptr<IChangeSkinView> m_view;
};

boost::shared_ptr<ChangeSkinPresenter> CreateChangeSkinPresenter(const boost::weak_ptr<IChangeSkinView> &view);

#endif
