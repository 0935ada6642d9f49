#pragma once
// Automatic selling in the hero's concurrent list: every item that arrives in the
// bag while it runs and passes the auto-play rules' sell filter is sold at once
// (105202). Items already in the bag, or that only change, are left alone.

#include "Activity/Activity.h"
#include "SDK/core/CEventDispatcher.h"

class CCBackPackItemUpdate;

namespace Dax {

class CRoleAutoSell : public CActivity {
public:
    bool InitActivity() override;
    bool DoActivity(float dt) override {
        (void)dt;
        return true;
    }
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_AutoSell; }

    void _OnItemUpdate(CCBackPackItemUpdate& event);

private:
    CListenerSet m_listeners;
};

}  // namespace Dax
