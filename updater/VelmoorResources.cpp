/*
 * Registers the compiled-in velmoor resources once per process, however often Init is called.
 */
#include "VelmoorResources.h"

#include <QtGlobal>

static void InitVelmoorResources()
{
    Q_INIT_RESOURCE(velmoor);
}

void VelmoorResources::Init()
{
    static const bool done = (InitVelmoorResources(), true);
    Q_UNUSED(done);
}
