#ifndef RESPONSEAS_H
#define RESPONSEAS_H

#include "BaseResponse.h"

#include <boost/shared_ptr.hpp>

// The response read through the reader class T: the object itself when the
// connection made it as a T, otherwise a T holding a copy of its message.
// Null for a null response.
template <class T>
boost::shared_ptr<T> ResponseAs(const boost::shared_ptr<BaseResponse> &response)
{
    if (!response)
        return boost::shared_ptr<T>();
    boost::shared_ptr<T> typed = boost::dynamic_pointer_cast<T>(response);
    if (typed)
        return typed;
    typed.reset(new T());
    typed->SetMap(response->GetMap());
    typed->SetCanBlockPipeline(response->CanBlockPipeline());
    return typed;
}

#endif
