#pragma once
// What a bag item dragged out of its cell does where it is released: another bag cell,
// the character panel, the shop, a trade slot or the warehouse. Every rule acts only on
// the item the drag started with.

#include "SDK/gui/DragRecords.h"

namespace Dax {

class CItem;

// The rule set of the "packUI" source kind, installed into the drop dispatcher.
void PackToOther(const DragParam& source, const DragParam& target);

// The item of the record's cell while it still is the dragged one; null (logged) when
// the cell is empty or a sort or swap during the drag put another item there.
CItem* PackDragItem(const PackUIDragParam& record, const char* where);

// The trade stands above the bag: it fills in how a bag item goes into a trade slot
// (instance id, slot, bag cell). Null: drops on a trade slot do nothing.
typedef void (*PackTradeSink)(unsigned long long instanceId, int slot, int cell);
void SetPackTradeSink(PackTradeSink sink);

}  // namespace Dax
