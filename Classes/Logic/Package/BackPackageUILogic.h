#pragma once
// The bag window logic. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the window, cells and data link come with the feature.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class Event;

namespace Dax {

class CBackPackageUILogic : public CObjectBase
{
public:
    // The public bus and where the window draws a cell (from 1); the bus stands above
    // this folder, so the game world installs both. Without a cell position the answer
    // carries (0, 0).
    struct SCellLinks {
        CEventDispatcher* (*pBus)() = nullptr;
        bool (*pCellPosition)(int cell, float& x, float& y) = nullptr;
    };
    static void SetCellLinks(const SCellLinks& links);

    CBackPackageUILogic();
    ~CBackPackageUILogic() override;

    // Opens the bag data link; false leaves the hub without a bag window.
    bool Initialize();
    // 143-145, 281, 10036-10040, 10069, 10085.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnCancel();
    void OnUpdate(float dt);
    // "CBackpacket_CellRequest_Event": answers at once with "CBackpacketCell_Back_Event",
    // the first cell from 1 holding the item template (found 0 and zeros when none).
    void OnCellRequest(Event& event);

private:
    CBackPackageUILogic(const CBackPackageUILogic&) = delete;
    CBackPackageUILogic& operator=(const CBackPackageUILogic&) = delete;

    CListenerSet m_listeners;
};

} // namespace Dax
