#pragma once

namespace Dax {

// Hands the drop dispatcher the rule sets of the bag, the warehouse and the character
// panel, and the bag's rules the trade they put items into. Calling it again changes
// nothing.
void InstallDragRules();

}  // namespace Dax
