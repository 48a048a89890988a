#ifndef IVELMOORVIEW_H
#define IVELMOORVIEW_H

#include <QString>

// What the version check needs of the updater window.
class IVelmoorView
{
public:
    virtual ~IVelmoorView() = default;
    // Replaces the one-line status message.
    virtual void SetMessage(const QString &text) = 0;
    // Shows a fatal message and returns once the user closed it.
    virtual void ShowMessage(const QString &text) = 0;
    // Ends the run with the given exit status.
    virtual void Exit(int status) = 0;
};

#endif
