#pragma once
// The tutorial hook's operator events as the panels raise them on the public bus.

#include <utility>
#include <vector>

#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"

namespace skillbooktest {

class OperatorLog : public CObjectBase {
public:
    OperatorLog() { m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &OperatorLog::On); }
    void On(COperatorEvent& event) { seen.push_back({event.nOperateId, event.nValue}); }
    // What came since the last call.
    std::vector<std::pair<int, int>> Take()
    {
        std::vector<std::pair<int, int>> out;
        out.swap(seen);
        return out;
    }

    std::vector<std::pair<int, int>> seen;

private:
    CListenerSet m_listeners;
};

}  // namespace skillbooktest
