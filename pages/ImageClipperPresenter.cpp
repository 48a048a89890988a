/*
 * Keeps a weak link from presenter to clipper window. The window owns its presenter through a
 * shared pointer, so a shared pointer back would keep both alive.
 */
#include "ImageClipperPresenter.h"

#include "FunctionTrace.h"
#include "PresenterFactory.h"

ImageClipperPresenter::ImageClipperPresenter(const boost::weak_ptr<IImageClipperView> &view)
    : m_view(view)
{
}

ImageClipperPresenter::~ImageClipperPresenter()
{
    m_view.reset();
}

void ImageClipperPresenter::Initialize()
{
    TRACE_FUNCTION("ImageClipperPresenter::Initialize");
}

boost::shared_ptr<ImageClipperPresenter> CreateImageClipperPresenter(const boost::weak_ptr<IImageClipperView> &view)
{
    return CreatePresenter<ImageClipperPresenter>(view);
}
