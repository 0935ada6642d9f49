/*
 * Shows a dialog for learning a skill from a book item and sends the request to use that book.
 * Init reads the item's template and instance ids from a message, fills the texts and six skill
 * slots, and then subscribes to skill changes. OnLearn checks the level and sends the request
 * without changing the dialog; the result arrives as an event at SkillChange, which redraws the
 * slots, updates the result text and turns the learn button into a close button. The buttons close
 * by posting a message, and Destroy releases the window, the listeners and the images.
 */
#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/StarArray/LegendPageParts.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHiddenWeaponSkillLearnUI::kLayout = "ui/anqi_bookxuexi.ui";

namespace {

const char* const kSheet = "ui/hufu.plist";

// A widget of a name and kind; one that is missing or of another kind is reported and skipped.
template <class T>
T* Get(CWidgetForm* form, const std::string& name)
{
    return LegendNeed<T>(form, name);
}

void SetLabel(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* label = Get<CStaticText>(form, name)) {
        label->SetText(text);
        label->SetReturnWidth(label->getContentSize().width);
    }
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Null when the manager is missing or the object found is not a CItem, so callers need one
    // test for both.
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

std::string NameOf(int itemId)
{
    CItem* item = ItemTemplate(itemId);
    return item ? item->GetItemName() : std::string();
}

} // namespace

CHiddenWeaponSkillLearnUI::CHiddenWeaponSkillLearnUI()
    : m_nItemInstanceID(0), m_nItemTempletID(0), m_bLearned(false), m_bPlaced(false)
{
}

CHiddenWeaponSkillLearnUI::~CHiddenWeaponSkillLearnUI() { Destroy(); }

void CHiddenWeaponSkillLearnUI::Init(CDataParse& parser)
{
    // The ids are read in message order into locals, so a message that fails to parse leaves the
    // members unchanged and loads nothing.
    const int templateId = parser.ReadINT();
    const unsigned long long instance = parser.ReadINT_64();
    if (parser.Failed())
        return;
    m_nItemTempletID = templateId;
    m_nItemInstanceID = instance;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm)
        return;
    CItem* book = ItemTemplate(m_nItemTempletID);
    // Without a book template the form exists but is not placed and no listener is set; Destroy
    // copes because it tests getParent before removing.
    if (!book)
        return;
    CWidgetForm* form = m_pForm.get();
    if (CButton* close = Get<CButton>(form, "currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CHiddenWeaponSkillLearnUI::OnExit));
    if (CButton* learn = Get<CButton>(form, "currency_btn411")) {
        learn->SetText(UIText(110610030));
        learn->SetEventListener(this, static_cast<WidgetCallBack>(&CHiddenWeaponSkillLearnUI::OnLearn));
    }
    SetLabel(form, "static_txt6", UIText(110610019));
    SetLabel(form, "static_txt4", FormatUIText(UIText(110610020), {book->GetItemName()}, 1024));
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (CIcon* place = Get<CIcon>(form, "form1")) {
        CWidgetForm* grid = CWidgetForm::Node("ui/zone_pass_grid.ui");
        if (CIcon* icon = Get<CIcon>(grid, "icon_tb")) {
            icon->SetForeImageVisible(true);
            icon->SetForeOffPoint(engine::Vec2(0, 0));
            icon->SetForeImage(book->GetItemImageName());
            icon->setKey(m_nItemTempletID);
            SetItemColorEff(icon, book->GetDefaultColor());
        }
        if (grid) {
            grid->setPosition(place->getPosition());
            form->addChild(grid);
        }
        CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
        // The item id leads to the skill id and that to the description; when no skill data is
        // found the label keeps its layout text.
        const SkillData_add* skill =
            logic && skills ? skills->GetSkillData(logic->GetSkillID(m_nItemTempletID)) : nullptr;
        if (skill)
            SetLabel(form, "static_txt5", skill->strDescribe);
    }
    SetLabel(form, "static_txt3", FormatUIText(UIText(110610021), {book->GetItemName()}, 1024));
    SetLabel(form, "static_txt2", FormatUIText(UIText(110610022), {book->GetItemName()}, 1024));
    const HiddenWeaponInfo info = logic ? logic->GetHiddenWeaponInfo() : HiddenWeaponInfo();
    // Slot visibility is settled in three passes: all six shown, those below info.level hidden,
    // then as many as there are learned skills shown again. With level 4 and skills in slots 1 and
    // 2, slots 1 to 3 are hidden and 1 and 2 return, so 3 stays hidden and 4 to 6 remain visible
    // with the lock picture from CreateSkills.
    for (int k = 1; k <= 6; ++k)
        if (CIcon* icon = Get<CIcon>(form, "icon" + std::to_string(k)))
            icon->setVisible(true);
    for (int k = 1; k <= info.level - 1 && k <= 6; ++k)
        if (CIcon* icon = Get<CIcon>(form, "icon" + std::to_string(k)))
            icon->setVisible(false);
    for (int k = 1; k <= static_cast<int>(info.skills.size()) && k <= 6; ++k)
        if (CIcon* icon = Get<CIcon>(form, "icon" + std::to_string(k)))
            icon->setVisible(true);
    CreateSkills();
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) {
        registry->addChild(form);
        m_bPlaced = true;
    }
    // Subscribed last and cleared first in Destroy, so SkillChange runs while m_pForm is set and
    // can use it without a test.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CHiddenWeaponSkillLearnUI::SkillChange);
}

void CHiddenWeaponSkillLearnUI::Destroy()
{
    m_listeners.Clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/hufu.pvr");
    if (m_pForm) {
        engine::RefPtr<CWidgetForm> form = m_pForm;
        m_pForm = nullptr;
        if (form->getParent())
            form->removeFromParentAndCleanup(true);
    }
    m_bPlaced = false;
}

void CHiddenWeaponSkillLearnUI::CreateSkills()
{
    CWidgetForm* form = m_pForm.get();
    if (!form)
        return;
    // Every slot gets the lock first and the learned skills then overwrite theirs, so a slot whose
    // skill has gone falls back to the lock on a redraw.
    for (int k = 1; k <= 6; ++k)
        if (CIcon* icon = Get<CIcon>(form, "icon" + std::to_string(k))) {
            icon->SetForeImageVisible(true);
            icon->SetForeOffPoint(engine::Vec2(0, 0));
            icon->SetForeImage("hufu_lock.png");
        }
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    if (!logic)
        return;
    for (const HiddenWeaponSkillInfo& s : logic->GetHiddenWeaponInfo().skills) {
        // cIndex is the slot's own number, counted from 1 as in the widget names: a skill with
        // cIndex 2 goes to "icon2" whatever its place in the list.
        CIcon* icon = Get<CIcon>(form, "icon" + std::to_string(static_cast<int>(s.cIndex)));
        if (!icon)
            continue;
        CSkillIconSet::SetSkillIcon(s.nSkill, icon);
        engine::Sprite* fore = icon->GetForeImage();
        // The icon is scaled by its own size over the picture's: 90 wide with a 60 wide picture
        // gives 1.5. A picture with a zero side is skipped, as that side would be the divisor.
        if (fore && fore->getContentSize().width > 0 && fore->getContentSize().height > 0) {
            icon->setScaleX(icon->getContentSize().width / fore->getContentSize().width);
            icon->setScaleY(icon->getContentSize().height / fore->getContentSize().height);
        }
    }
}

void CHiddenWeaponSkillLearnUI::OnExit(CWidget*) { SendMsg(MsgId::kHiddenSkillLearnClose, nullptr, 0); }

void CHiddenWeaponSkillLearnUI::OnLearn(CWidget*)
{
    // m_bLearned is set by SkillChange, and from then on this button closes the dialog.
    if (m_bLearned) {
        SendMsg(MsgId::kHiddenSkillLearnClose, nullptr, 0);
        return;
    }
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    const int need = logic ? logic->GetNeed_Level(m_nItemTempletID) : 0;
    // A zero also covers a missing logic, which is why logic is used unchecked below. A book whose
    // required level reads as 0 is not sent either.
    if (need == 0)
        return;
    // With need 5, level 4 gets the report and level 5 goes on to the request.
    if (logic->GetHiddenWeaponInfo().level < need) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = FormatUIText(UIText(110610042), {need});
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(report);
        return;
    }
    CDataBuff use;
    use.PushInt(static_cast<int>(MsgId::kUseItemRequest));
    // The request carries the 64-bit instance id from Init, not the template id. The pushes lay
    // out the message, so their order and widths must stay.
    use.PushUInt64(m_nItemInstanceID);
    use.PushInt(1);
    SendMsgToServer(use.GetData(), static_cast<unsigned int>(use.GetLength()));
}

void CHiddenWeaponSkillLearnUI::SkillChange(CHiddenWeaponSkillChange& event)
{
    CreateSkills();
    m_bLearned = true;
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    // This counts the logic's own list, so the logic must hold the new skill before the event goes
    // out.
    const int learned = logic ? static_cast<int>(logic->GetHiddenWeaponInfo().skills.size()) : 0;
    const std::string newBook = logic ? NameOf(logic->GetItemID(event.newSkill)) : std::string();
    const std::string oldBook = logic ? NameOf(logic->GetItemID(event.oldSkill)) : std::string();
    // An old skill of 0 means none was replaced. With a nonzero new skill, old 0 and one skill
    // held takes the first text, old 0 and two or more the third, and a nonzero old skill the
    // second, which names both books. A combination that fits no branch leaves the label as it
    // was.
    if (event.oldSkill == 0 && learned == 1)
        SetLabel(m_pForm.get(), "static_txt2", FormatUIText(UIText(110610041), {newBook}, 1024));
    else if (learned >= 1 && event.oldSkill != 0 && event.newSkill != 0)
        SetLabel(m_pForm.get(), "static_txt2", FormatUIText(UIText(110610024), {newBook, oldBook}, 1024));
    else if (learned >= 2 && event.oldSkill == 0 && event.newSkill != 0)
        SetLabel(m_pForm.get(), "static_txt2", FormatUIText(UIText(110610025), {newBook}, 1024));
    if (CButton* learn = Get<CButton>(m_pForm.get(), "currency_btn411"))
        learn->SetText(UIText(110610031));
}

} // namespace Dax
