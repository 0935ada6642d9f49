#pragma once
// What the item-use dispatcher and the batch-use dialog reach of the features above the
// bag: the function gate, the star array's and the cloak's stone use, the hidden
// weapon's stage and skill books, the collection album's progress and the item tip.
// The game world fills them; an empty link reads as "absent" (a function closed, no
// stage, no album record, no tip).

namespace Dax {

class CItem;

struct SItemUseLinks {
    bool (*pFunIsOpen)(int function) = nullptr;
    void (*pStarStoneUse)(int templateId, unsigned long long instanceId) = nullptr;
    void (*pCloakStoneUse)(int templateId, unsigned long long instanceId) = nullptr;
    // The stage a hidden-weapon skill book needs, 0 when it is none.
    int (*pHiddenWeaponNeedLevel)(int bookTemplateId) = nullptr;
    // The first field of the hero's hidden-weapon record.
    int (*pHiddenWeaponStage)() = nullptr;
    // The album's record of a collection item: collected and required counts, as the
    // server sent them (an unsigned and a signed 32-bit count).
    void (*pCollectProgress)(int templateId, long long& collected, long long& required) = nullptr;
    // The item's tip with the read-only origin.
    void (*pShowReadOnlyTip)(CItem* item) = nullptr;
};

void SetItemUseLinks(const SItemUseLinks& links);
const SItemUseLinks& GetItemUseLinks();

}  // namespace Dax
