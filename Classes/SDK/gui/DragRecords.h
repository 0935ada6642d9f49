#ifndef VALTO_SDK_GUI_DRAGRECORDS_H
#define VALTO_SDK_GUI_DRAGRECORDS_H

// The drag records of the windows that start drags or take drops. The drop rules
// read each record as the class of its kind; every added field starts at 0.

#include "SDK/gui/CDrag.h"

namespace Dax {

// A bag cell (from 1; 0 is the bag window outside any cell).
struct PackUIDragParam : public DragParam {
    int nCell = 0;
    unsigned long long ullInstanceId = 0;
};

// A warehouse cell (index from 0; 0 also for the window outside any cell).
struct StoreUIDragParam : public DragParam {
    int nCell = 0;
    unsigned long long ullInstanceId = 0;
    int nNpcId = 0;
};

// A worn piece on the character panel.
struct EquipUIDragParam : public DragParam {
    unsigned long long itemInstanceId = 0;  // 0 for a drop target
};

// A trade slot (the tag of the slot widget).
struct TradeDragParam : public DragParam {
    int nSlot = 0;
};

struct ShopUIDragParam : public DragParam {};
struct SkillUIDragParam : public DragParam {};
struct ShortcutUIDragParam : public DragParam {};

} // namespace Dax

#endif
