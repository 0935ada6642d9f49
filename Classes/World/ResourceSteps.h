#ifndef VALTO_WORLD_RESOURCESTEPS_H
#define VALTO_WORLD_RESOURCESTEPS_H

#include <vector>

namespace Dax {

// What the main logic does itself between the manager steps of its tables.
enum class EHostStep {
    kNone,
    kClearResFlag,        // the resources-initialised flag
    kStatisticsWorker,    // stops the HTTP worker that calls the main logic back
    kConnection,          // joins the send and parse threads
    kWorld,               // Destroy, delete and forget the current world
    kSceneMgr,            // delete the scene manager and forget it
    kFonts,               // the main logic's font manager lets its fonts go
    kServerListRequest,   // releases a pending server-list request
    kLogo,
    kTouchDelegate,
    kFrameUpdate,         // the per-frame update and the director's release callback
};

class IResourceHost {
public:
    virtual void RunHostStep(EHostStep step) = 0;

protected:
    ~IResourceHost() {}
};

enum class EStepKind {
    kCreate,   // makes the manager when it has no instance
    kDelete,   // takes the instance down; nothing when there is none
    kInit,     // runs an existing manager's set-up again
    kAction,   // an engine or network call
    kHost,     // a step of the main logic (host)
};

// One row of an ordered table. A manager row carries the probe of its instance,
// so what a table makes or deletes can be read from the table itself.
struct SResourceStep {
    const char* name;
    EStepKind kind;
    // false stops the table (only the creations that the login road cannot do without).
    bool (*run)(const char* name);
    // The manager's instance, or null; null for actions and host steps.
    const void* (*probe)();
    EHostStep host;
};

namespace ResourceSteps {

// InitRes: the configuration tables, the question box, the team lists, the texture
// table, the zone manager and the rest, then the widget registry's configuration.
const std::vector<SResourceStep>& InitRes();
// UnInitRes (repair update): what InitRes made, except what start-up made, and the
// mount-weapon logic the game world made.
const std::vector<SResourceStep>& UnInitRes();
// UnInit (exit): everything, in shutdown order.
const std::vector<SResourceStep>& UnInit();

// Runs the rows in order, host rows through host; false at the first row that fails.
bool Run(const std::vector<SResourceStep>& steps, IResourceHost& host);

} // namespace ResourceSteps

} // namespace Dax

#endif
