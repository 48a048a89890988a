#ifndef IGAMETABLEVIEW_H
#define IGAMETABLEVIEW_H

#include "IView.h"

#include <QString>

// What a table presenter asks of its table window; both the Texas hold'em and
// the Omaha windows implement it.
class IGameTableView : public IView<IGameTableView>
{
public:
    // Slots 0 and 1 (ShowWindow, InitializePresenter) come from IView.

    // Shows text in the table's information line. Unless ms is -1 the line
    // is cleared after ms milliseconds; with -1 the text stays until the next.
    virtual void ShowInformation(QString text, int ms) = 0;

protected:
    ~IGameTableView() {}
};

#endif
