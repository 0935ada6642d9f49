#pragma once
// What a worn piece dragged off the character panel does where it is released.

#include "SDK/gui/DragRecords.h"

namespace Dax {

// The rule set of the "equipUI" source kind, installed into the drop dispatcher: onto
// the bag it is taken off; anywhere else nothing happens.
void EquipToOther(const DragParam& source, const DragParam& target);

}  // namespace Dax
