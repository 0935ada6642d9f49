// The mount-weapon page: its tab button, gated by the mount-weapon function, and the
// page's content, which the mount-weapon logic makes each time the tab is chosen; and the
// one handler of function unlocks that reveals the gated tab buttons.

#include "Config/LanguageWordsMgr.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"

namespace Dax {

namespace {

// Tags of the two forms the tab switch keeps in the page.
const int kUnActTag = 121;
const int kWindowTag = 111;

// These ids must equal the ones the tabs test when they hide their buttons, such as 202 in the
// mount page; with a different number the unlock event would not reveal the button.
const int kMountFunction = 202;
const int kStrengthenFunction = 203;
const int kGemFunction = 204;
const int kRealmFunction = 504;

// Without a guide a function counts as closed, so its button stays hidden.
bool FunctionOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

} // namespace

void CRoleUILogic::_ListenOpenFun()
{
    // Every gated tab shares the one handler; a second registration would run it twice.
    if (m_bOpenFunListened)
        return;
    // The flag is raised only once a bus was there to listen on, so a later gated tab can still
    // register if this call came too early.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_busListeners.Listen(bus, this, &CRoleUILogic::_OpenFunCallBack);
        m_bOpenFunListened = true;
    }
}

// Finds the button and the empty page form only; the content waits for _SwitchToHorseWeapon. A
// missing widget gives false, a closed function merely hides the button.
bool CRoleUILogic::InitHorseWeaponTab()
{
    if (!CLanguageWords::GetInstance() || !CHorseWeaponLogic::GetInstance() || !m_pWindow)
        return false;
    m_pHorseWeaponBox = _Find<CCheckbox>("horseweapon");
    m_pHorseWeaponForm = _Find<CWidgetForm>("horseweapon_form");
    if (!m_pHorseWeaponBox || !m_pHorseWeaponForm)
        return RoleUIMissing(!m_pHorseWeaponBox ? "horseweapon" : "horseweapon_form");
    m_pHorseWeaponBox->SetColor(245, 222, 179);
    m_pHorseWeaponBox->SetText(UIText(108210034));
    if (!FunctionOpen(CHorseWeaponLogic::kFunction)) {
        m_pHorseWeaponBox->setVisible(false);
        _ListenOpenFun();
    }
    return true;
}

// Selects the tab and rebuilds its content. True also when the page is absent and there is nothing
// to switch; false only when one of the two forms cannot be made.
bool CRoleUILogic::_SwitchToHorseWeapon()
{
    CHorseWeaponLogic* weapon = CHorseWeaponLogic::GetInstance();
    if (!m_pHorseWeaponForm || !m_pHorseWeaponBox || !weapon)
        return true;
    if (m_pTab)
        m_pTab->SetSelCheckBox(m_pHorseWeaponBox);
    engine::Node* unAct = m_pHorseWeaponForm->getChildByTag(kUnActTag);
    // Made on the first switch, then kept and found again by its tag; it starts hidden until the
    // stage is known.
    if (!unAct) {
        CWidgetForm* made = weapon->InitUnActHorseWeaponForm();
        if (!made)
            return false;
        made->setTag(kUnActTag);
        m_pHorseWeaponForm->addChild(made);
        made->setVisible(false);
        unAct = made;
    }
    // The old window leaves the page before the weapon logic is reset, and both happen before a
    // new one is requested, so two windows never stand in the page together.
    if (m_pHorseWeaponForm->getChildByTag(kWindowTag)) {
        m_pHorseWeaponForm->removeChildByTag(kWindowTag, true);
        weapon->Destroy();
    }
    CWidgetForm* window = weapon->InitHorseWeaponChildForm();
    if (!window) {
        weapon->Destroy();
        return false;
    }
    window->setTag(kWindowTag);
    m_pHorseWeaponForm->addChild(window);
    window->setVisible(true);
    m_pHorseWeaponBox->setVisible(true);

    const SRoleHorseWeaponInfo record = weapon->GetRoleHorseWeaponInfo();
    const short stage = record.info.stage;
    // Stage 0 shows the form made by InitUnActHorseWeaponForm, stages 1 to 7 the window. The
    // message is posted only for the latter, when the window is already in the page and visible.
    if (stage == 0) {
        unAct->setVisible(true);
        window->setVisible(false);
    } else if (stage >= 1 && stage <= 7) {
        unAct->setVisible(false);
        window->setVisible(true);
        _Post(MsgId::kStageUpShowOpen);
    }
    return true;
}

// Reveals the button of the function just opened and selects it in the tab group. The realm
// function goes its own way through _ShowRealm, and unknown ids are ignored.
void CRoleUILogic::_OpenFunCallBack(COpenFunEvent& event)
{
    CCheckbox* box = nullptr;
    switch (event.nFunId) {
        case kMountFunction: box = m_pHorseBox; break;
        case kGemFunction: box = m_pGemBox; break;
        case kStrengthenFunction: box = m_pStrengBox; break;
        case CHorseWeaponLogic::kFunction: box = m_pHorseWeaponBox; break;
        case kRealmFunction: _ShowRealm(); return;
        default: return;
    }
    // A box is null when its tab was not built; the event then has nothing to reveal.
    if (!m_pWindow || !box)
        return;
    box->setVisible(true);
    if (CTab* tab = _Find<CTab>("lable"))
        tab->SetSelCheckBox(box);
}

} // namespace Dax
