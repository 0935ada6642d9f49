#pragma once

namespace Dax {

// Fills what the bag's prompts, goods fly and icon boxes read of the layers above
// the bag (the hero, the HUD's button row, the tasks).
void InstallBagPromptHooks();

}  // namespace Dax
