#ifndef ICHANGESKINVIEW_H
#define ICHANGESKINVIEW_H

#include "IView.h"

// The table-skin chooser as its presenter sees it: nothing beyond showing
// and making the presenter.
class IChangeSkinView : public IView<IChangeSkinView>
{
protected:
    ~IChangeSkinView() {}
};

#endif
