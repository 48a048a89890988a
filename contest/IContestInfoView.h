#ifndef ICONTESTINFOVIEW_H
#define ICONTESTINFOVIEW_H

#include "Contest.h"
#include "IView.h"

// The tournament information dialog as the tournament lobby sees it.
class IContestInfoView : public IView<IContestInfoView>
{
public:
    // Writes the record into the dialog; an empty record changes nothing.
    virtual void SetContestInfo(ContestPtr contest) = 0;

protected:
    ~IContestInfoView() {}
};

#endif
