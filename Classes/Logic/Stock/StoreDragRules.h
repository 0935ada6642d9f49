#pragma once
// What a warehouse item dragged out of its cell does where it is released: another
// warehouse cell or the bag. Every rule acts only on the item the drag started with.

#include "SDK/gui/DragRecords.h"

namespace Dax {

class CItem;

// The rule set of the "StoreUI" source kind, installed into the drop dispatcher.
void StoreToOther(const DragParam& source, const DragParam& target);

// How many pieces of the item the bag can take: the rest of its last partial stack of
// that template plus a full stack per free cell. A stack limit below 1 counts as 1.
// 0 without a bag.
long long BagRoomFor(CItem& item);

}  // namespace Dax
