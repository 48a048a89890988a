#ifndef VELMOORRESOURCES_H
#define VELMOORRESOURCES_H

// The pictures under ":/Velmoor/data/" live in this static library and are
// registered on first use.
class VelmoorResources
{
public:
    static void Init();
};

#endif
