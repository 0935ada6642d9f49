#ifndef VALTO_WORLD_RESOURCESTEPS_H
#define VALTO_WORLD_RESOURCESTEPS_H

#include <vector>

namespace Dax {

// The managers the main logic creates when the login world is entered and
// deletes for the repair update and at exit, as ordered step lists. A step
// that deletes tolerates an absent instance; a step that creates leaves an
// existing instance alone, so a list may run again.
struct SResourceStep {
    const char* name;
    // false stops the list (only the creations that the login road cannot do without).
    bool (*run)(const char* name);
};

namespace ResourceSteps {

// Configuration tables, the question box and the team lists, in creation order.
const std::vector<SResourceStep>& CreateTables();
// After the texture table: the zone manager, the chat texts, the fruit tree and the album.
const std::vector<SResourceStep>& CreateLate();
// Repair update: the tables (and the mount-weapon logic the game world made).
const std::vector<SResourceStep>& DeleteTables();
// Repair update, after the resources flag is cleared: the rest of what InitRes made.
const std::vector<SResourceStep>& DeleteLate();
// Exit: the tables that go right after the scene manager.
const std::vector<SResourceStep>& DeleteTablesAtExit();
// Exit, after the per-class logger: the remaining tables and singletons.
const std::vector<SResourceStep>& DeleteRestAtExit();

// Runs the steps in order; false at the first step that fails.
bool Run(const std::vector<SResourceStep>& steps);

} // namespace ResourceSteps

} // namespace Dax

#endif
