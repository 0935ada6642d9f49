#ifndef VALTO_SDK_CORE_EVENT_H
#define VALTO_SDK_CORE_EVENT_H

#include <string>

#include "SDK/core/CObjectBase.h"

// A named notification. Listeners are found by `name` (exact bytes); the
// payload lives in the derived classes of Events.h.
class Event : public CObjectBase
{
public:
    Event();
    Event(std::string name, CObjectBase* sender);
    virtual ~Event();

    std::string name;
    CObjectBase* sender; // not owned; may be null
};

#endif
