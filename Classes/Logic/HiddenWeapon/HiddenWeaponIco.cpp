/*
 * Shows an icon and a counter for the current hidden-weapon skill and keeps them in step with
 * change events. Init loads the sprite sheet and subscribes, and the window is built then or on a
 * later event, once the logic names a skill. The event's content is not read: a refresh goes
 * through ChangeData, which asks the logic for its state again. Destroy takes all of this down and
 * also runs from the destructor.
 */
#include "Logic/HiddenWeapon/HiddenWeaponIco.h"

#include <algorithm>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

const char* const CHiddenWeaponIco::kLayout = "ui/main_anqi.ui";

namespace {
const char* const kSheet = "icon/skillicon.plist";
const int kFallbackSkill = 25010;

// A widget of the icon's window; one that is missing or of another kind is reported.
template <class T>
T* Get(CWidgetForm* form, const char* name)
{
    T* widget = dynamic_cast<T*>(form->GetChild(name));
    if (!widget)
        LegendReport("控件获取失败:%s", name);
    return widget;
}
}

CHiddenWeaponIco::CHiddenWeaponIco() {}

CHiddenWeaponIco::~CHiddenWeaponIco() { Destroy(); }

void CHiddenWeaponIco::Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    // Without a HUD skill yet the icon listens from here on and builds at the first
    // change that names one: the hub makes it only once.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CHiddenWeaponIco::UpdateData);
    if (logic && logic->GetHiddenWeaponInfo().skillIco.skillIndex > 0 && _Build())
        ChangeData();
}

bool CHiddenWeaponIco::_Build()
{
    if (m_pForm)
        return true;
    m_pForm = CWidgetForm::Node(kLayout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!m_pForm || !registry) {
        // Dropping the form keeps the rule that a non-null m_pForm has been added to the registry;
        // a later event can then try again.
        m_pForm = nullptr;
        return false;
    }
    m_pForm->setVisible(true);
    registry->addChild(m_pForm.get());
    return true;
}

void CHiddenWeaponIco::Destroy()
{
    // Listeners go first: an event arriving later would reach UpdateData, which could build the
    // window again.
    m_listeners.Clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("icon/skillicon.pvr");
    if (m_pForm) {
        // The local reference keeps the form alive through its removal, while m_pForm is already
        // null for code that the removal calls.
        engine::RefPtr<CWidgetForm> form = m_pForm;
        m_pForm = nullptr;
        if (form->getParent())
            form->removeFromParentAndCleanup(true);
    }
}

void CHiddenWeaponIco::UpdateData(CHiddenWeaponIcoChange&)
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    // The skill index matters only while there is no window. Once built, the icon is refreshed
    // even when the index has gone back to 0, and then shows the fallback.
    if (!m_pForm && !(logic && logic->GetHiddenWeaponInfo().skillIco.skillIndex > 0 && _Build()))
        return;
    ChangeData();
}

void CHiddenWeaponIco::ChangeData()
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (!logic || !m_pForm)
        return;
    const HiddenWeaponInfo info = logic->GetHiddenWeaponInfo();
    int reduce = 0;
    if (CIcon* icon = Get<CIcon>(m_pForm.get(), "icon1")) {
        const int index = info.skillIco.skillIndex;
        // skillIndex counts from 1: 2 reads skills[1], while 0 or an index past the list takes
        // kFallbackSkill.
        const int skill = index >= 1 && index <= static_cast<int>(info.skills.size()) ? info.skills[index - 1].nSkill
                                                                                     : kFallbackSkill;
        CSkillIconSet::SetSkillIcon(skill, icon);
        reduce = logic->GetReduce_Times(skill);
    }
    // The server's count less the table's reduction, which may leave the 32-bit range.
    const long long left = static_cast<long long>(info.skillIco.count) - reduce;
    if (CStaticText* counter = Get<CStaticText>(m_pForm.get(), "static_txt1")) {
        // A count of 5 with a reduction of 8 leaves -3 and shows 0.
        counter->SetText(FormatUIText(UIText(110610045), {std::max(0LL, left)}));
        counter->SetReturnWidth(counter->getContentSize().width);
    }
}

} // namespace Dax
