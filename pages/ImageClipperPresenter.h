#ifndef IMAGECLIPPERPRESENTER_H
#define IMAGECLIPPERPRESENTER_H

#include "BasePresenter.h"
#include "IImageClipperView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

// The avatar clipper's presenter. The clipper needs nothing from it: it keeps
// its view only.
class ImageClipperPresenter : public BasePresenter<ImageClipperPresenter>
{
    Q_OBJECT
public:
    explicit ImageClipperPresenter(const boost::weak_ptr<IImageClipperView> &view);
    ~ImageClipperPresenter() override;

    void Initialize() override;

    boost::weak_ptr<IImageClipperView> GetView() const { return m_view; }

private:
    boost::weak_ptr<IImageClipperView> m_view;
};

boost::shared_ptr<ImageClipperPresenter> CreateImageClipperPresenter(const boost::weak_ptr<IImageClipperView> &view);

#endif
