#pragma once
// One skill attack of a fighter. PlayEffect is the one routine that puts an
// effect animation on (or at) an entity; buffs and fight results use it too.

#include <string>

#include "Activity/Activity.h"
#include "Config/EffectInfoMgr.h"

namespace Dax {

class CFightActivity : public CActivity {
public:
    // Nothing for an empty folder or an entity that is not registered.
    static void PlayEffect(std::string& folder, unsigned long long entityId, SEffectInfo& info);

    Activity_Type GetActivityType() override { return EActivity_Fight; }
};

}  // namespace Dax
