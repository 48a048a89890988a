#ifndef IIMAGECLIPPERVIEW_H
#define IIMAGECLIPPERVIEW_H

#include "IView.h"

// What the avatar clipper's presenter asks of the clipper window.
class IImageClipperView : public IView<IImageClipperView>
{
public:
    // Slots 0 and 1 (ShowWindow, InitializePresenter) come from IView.

protected:
    ~IImageClipperView() {}
};

#endif
