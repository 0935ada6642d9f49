#pragma once
// The bag model. Only what the current map needs stands here so far: discarding
// a dragged cell over the map and the new-item prompts of a map change; the
// inventory subsystem fills in the cells, money and their messages.

#include <string>

#include "SDK/core/Singleton.h"
#include "SDK/gui/CDrag.h"

namespace Dax {

// The drag record of a bag cell ("packUI").
struct SPackDragParam : public DragParam {
    int nCell = -1;
};

class CBackPackage : public CSingleton<CBackPackage> {
public:
    enum { kDiscardItemRequest = 104209 };

    CBackPackage();
    virtual ~CBackPackage();

    // Asks the server to discard the item in a bag cell; negative cells are refused.
    bool ReqDiscardItem(int cell);
    // The new-item prompts that the server's notice rules name for the map entered.
    void _ChangeMapItemPrompt(int mapId);
    // Map of the last _ChangeMapItemPrompt, -1 before any.
    int GetPromptedMapId() const { return m_nPromptedMap; }

private:
    CBackPackage(const CBackPackage&) = delete;
    CBackPackage& operator=(const CBackPackage&) = delete;

    int m_nPromptedMap = -1;
};

}  // namespace Dax
