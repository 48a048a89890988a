#ifndef IREGISTERVIEW_H
#define IREGISTERVIEW_H

#include "IView.h"

// The registration window's view: nothing beyond showing it.
class IRegisterView : public IView<IRegisterView>
{
protected:
    ~IRegisterView() {}
};

#endif
