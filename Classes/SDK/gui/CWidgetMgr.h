#ifndef VALTO_SDK_GUI_CWIDGETMGR_H
#define VALTO_SDK_GUI_CWIDGETMGR_H

#include <string>
#include <vector>

#include "Engine/Node.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}

namespace Dax {

class CWidget;
class CWidgetForm;

// The registry of open windows: its children are the windows. Every touch
// reaches the windows through it, topmost first; it also keeps windows of
// one exclusion group from being open together (event "UIExcludeEvent").
class CWidgetMgr : public engine::Node, public CEventDispatcher, public CSingleton<CWidgetMgr>
{
public:
    CWidgetMgr();
    ~CWidgetMgr() override;

    // Takes every window down, leaves the scene and drops the registry's reference.
    static void ReleaseInstance(CWidgetMgr* instance);

    void LoadConfig();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    using engine::Node::addChild;
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    CWidgetForm* getWidgetForm(const std::string& name);
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeChild(const std::string& name);
    void removeAllChildrenWithCleanup(bool cleanup) override;

    CWidgetForm* GetBeTouchedForm() const { return m_pTouchedForm; }
    void RefreshFont();

    // The widget of that name that a tap could reach: it and every window around it
    // shown and enabled, searched topmost window first; null when there is none.
    CWidget* FindShownWidget(const std::string& name);

    void _DoUIExclude(CWidgetForm* form);
    bool _FindByName(const std::string& name, int group);

    const std::vector<std::vector<std::string> >& GetExcludeGroups() const { return m_excludeGroups; }

private:
    static engine::Vec2 _TouchPoint(engine::Touch* touch);
    std::vector<engine::Node*> _Windows();

    CWidgetForm* m_pTouchedForm;
    std::vector<std::vector<std::string> > m_excludeGroups;
};

} // namespace Dax

#endif
