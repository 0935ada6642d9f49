// The own-tree page of the fruit tree's window: the eight fruit slots, the page's buttons,
// the water and pick animations and the requests that wait for their end.

#include <climits>
#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Eneity/Role/Role.h"
#include "Engine/Label.h"
#include "Logic/GodTree/GodTree.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGodTree::kMyTreeLayout = "ui/mytreeform.ui";
const char* const CGodTree::kQuestionLayout = "ui/updatanews.ui";

namespace {

// ShowManFruitInfo takes these two groups for kinds 1 and 2, SetIconInfo for slots 6 and 7, so the
// picture and name of a silver or gold fruit do not come from its own vecGroupID. Other fruits are
// looked up under vecGroupID[0].
const int kSilverGroup = 10001;
const int kGoldGroup = 20001;
const int kWaterText = 103220039;
// Given in layout units; FruitIconAction passes it through PixelToPhysical before adding it to the
// icon's position.
const float kPickRise = 60.f;
const float kPickSeconds = 1.5f;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

const char* const kHintKey = "ui/yq";
const int kHintZ = 100;

// The one-second step of the own tree's countdown, kept for the whole run.
float s_fSecondTimer = 0.f;

// The hint effect centred on a button; null when its animation cannot be made.
engine::Node* HintOn(CButton* button)
{
    // The lookup's result is not needed to go on: without a manager the effect is still made, with
    // the ActionID of a default-built info.
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHintKey, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kHintKey + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setVisible(true);
    // A child's position is counted from its parent's lower left corner, so half the button's size
    // is its centre wherever the button stands.
    const engine::Size& size = button->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    button->addChild(show, kHintZ);
    return show;
}

// Builds a widget name from a zero-based slot, while the layout counts from one: Slot("static", 0,
// "_txt") gives "static1_txt" and Slot("icon", 7, "") gives "icon8".
std::string Slot(const char* prefix, int slot, const char* suffix)
{
    return prefix + std::to_string(slot + 1) + suffix;
}

}  // namespace

// Builds the page once and returns false when it already exists, when the tab to hold it is
// missing or when a part cannot be built. A failed build closes m_myTree again, because the first
// test here and the other methods take an existing window to mean a usable page.
bool CGodTree::InitMyTree()
{
    if (m_myTree.GetWindow() || !m_pMyTreeTabForm)
        return false;
    if (!m_myTree.Load(kMyTreeLayout))
        return false;
    m_myTree.Bind("radiogroup", m_pMineRadioGroup);
    for (int slot = 0; slot < kSlots; ++slot)
        m_myTree.Bind(Slot("icon", slot, "").c_str(), m_pMineFruitIcon[slot]);
    m_myTree.Bind("tree_btn_vip_u1", m_pVipBtn);
    m_myTree.Bind("tree_btn_silver_u1", m_pSilverFruitBtn);
    m_myTree.Bind("tree_btn_gold_u1", m_pGoldFruitBtn);
    m_myTree.Bind("tree_pot_d1", m_pWaterBtn);
    m_myTree.Bind("tree_hand_d1", m_pPickBtn);
    m_myTree.Bind("currency_btn211", m_pIntroBtn);
    m_myTree.Bind("tree_btn_update_u1", m_pRefreshBtn);
    m_myTree.Bind("nextpick_txt", m_pNextPickText);
    m_myTree.Bind("next_txt", m_pNextText);
    m_myTree.Bind("view_form", m_pMineViewForm);
    m_myTree.Bind("water_txt", m_pWaterText);
    m_myTree.Bind("gather_txt", m_pGatherText);
    m_myTree.Bind("currency_btn212", m_pSingleWaterBtn);
    // The bound pointers are used below without null tests, so one missing widget must end the
    // build here.
    if (!m_myTree.AllBound()) {
        m_myTree.Close();
        return false;
    }
    m_pWaterText->SetText(UIText(103210003));
    m_pGatherText->SetText(UIText(103210004));
    m_pIntroBtn->SetText(UIText(103210005));
    m_pSingleWaterBtn->SetText(UIText(103210006));
    // The gold fruit is selected first; no listener is attached yet.
    m_pMineRadioGroup->ClearSelect();
    // The index is zero-based and follows the slots: 7 is the gold fruit, 6 the silver one.
    m_pMineRadioGroup->SetSelectedButton(7);
    _AddPageEffects();
    // The resting places must be taken before a pick animation can move an icon, since SetIconInfo
    // puts the icons back here. The casts drop the fraction, so 120.75 is kept as 120.
    for (int slot = 0; slot < kSlots; ++slot) {
        m_ptMineIconPos[slot][0] = static_cast<int>(m_pMineFruitIcon[slot]->getPositionX());
        m_ptMineIconPos[slot][1] = static_cast<int>(m_pMineFruitIcon[slot]->getPositionY());
    }
    if (!_InitGoldSilverView()) {
        // Nothing of a half-built page stays for the next opening.
        _ReleaseRewardItems();
        m_goldSilver.Close();
        m_myTree.Close();
        return false;
    }
    // Listeners come after the last step that can fail, so setting up the page raises no click
    // handling and a closed page leaves none of these attached.
    m_pMineRadioGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::OnMineTreeRadioGroupClick));
    m_pVipBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::VipBtnClick));
    m_pSilverFruitBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::SilverFruitBtnClick));
    m_pGoldFruitBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::GoldFruitBtnClick));
    m_pWaterBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::WaterBtnClick));
    m_pPickBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::PickBtnClick));
    m_pIntroBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::LookOverBtnClick));
    m_pRefreshBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::RefurbishClick));
    // The page lives inside the frame's own-tree tab.
    m_pMyTreeTabForm->addChild(m_myTree.GetWindow());
    m_myTree.GetWindow()->setVisible(true);
    return true;
}

// Redraws the slots from the stored record. A fruit's index in vecFruit is its slot, and the
// picture comes in two steps: group and time left give a growth stage, group and stage give a
// picture name. It does nothing unless the own-tree tab is selected, so it has to run again when
// that tab is opened.
void CGodTree::ShowManFruitInfo()
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    if (!m_pTab || _SelectedTab() != "mytree" || !table || !m_myTree.GetWindow())
        return;
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    // Fruits past the eighth stay listed without a slot.
    for (size_t i = 0; i < fruits.size() && i < static_cast<size_t>(kSlots); ++i) {
        const SFruitInfo& fruit = fruits[i];
        // The test for an empty group list must come before vecGroupID[0] is read below. A skipped
        // fruit leaves its slot as it was.
        if (fruit.vecGroupID.empty() || fruit.byKind > 2)
            continue;
        // For example, kind 1 gives 10001 and kind 2 gives 20001, while kind 0 with groups {305,
        // 12} gives 305.
        const int group = fruit.byKind == 1 ? kSilverGroup : fruit.byKind == 2 ? kGoldGroup : fruit.vecGroupID[0];
        const std::string stage = table->GetGrowName(group, fruit.nRipeLeftTime);
        // An unknown stage skips the second lookup; the empty name then leaves the slot unchanged
        // instead of asking for a picture called "tree__up.png".
        const std::string photo = stage.empty() ? std::string() : table->GetPhotoName(group, stage);
        if (photo.empty())
            continue;
        SetIconInfo(static_cast<int>(i), "tree_" + photo + "_up.png", "tree_" + photo + "_over.png", fruit);
    }
    // Slots past the list's end keep what they showed.
    if (!fruits.empty())
        UpdateSelectInfo();
}

// Puts one slot into its full resting state: pictures, place, mark, label and name. It also undoes
// what FruitIconAction and ReleaseAction did to the slot, which hid the icon, its mark and its
// label and moved the icon up.
void CGodTree::SetIconInfo(int slot, const std::string& upPicture, const std::string& overPicture,
                           const SFruitInfo& fruit)
{
    if (slot < 0 || slot >= kSlots || upPicture.empty() || overPicture.empty() || !m_myTree.GetWindow())
        return;
    CCheckbox* icon = m_pMineFruitIcon[slot];
    if (!icon)
        return;
    icon->setVisible(true);
    icon->SetImage(upPicture);
    // The touched state is on just while the touched picture is set, and the icon is left
    // untouched.
    icon->SetIsTouched(true);
    icon->SetTouchImage(overPicture);
    icon->SetIsTouched(false);
    // A pick animation may have moved it.
    icon->setPosition(static_cast<float>(m_ptMineIconPos[slot][0]), static_cast<float>(m_ptMineIconPos[slot][1]));
    CStaticText* mark = m_myTree.Find<CStaticText>(Slot("static", slot, "_txt").c_str());
    CStaticText* label = m_myTree.Find<CStaticText>(Slot("static_txt", slot, "").c_str());
    if (mark && label) {
        // Being ripe goes before needing water: a fruit with no time left and byNeedWater 1 gets
        // the star, not the tear. Time left may be zero or below.
        if (fruit.nRipeLeftTime < 1) {
            mark->setVisible(true);
            label->setVisible(true);
            mark->SetImage("tree_icon_star.png");
            label->SetText(UIText(103220031));
            label->SetColor(255, 153, 18);
        } else if (fruit.byNeedWater == 1) {
            mark->setVisible(true);
            label->setVisible(true);
            mark->SetImage("tree_icon_tear.png");
            label->SetText(UIText(103220032));
            label->SetColor(250, 235, 215);
        } else {
            mark->setVisible(false);
            CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
            if (fruit.vecGroupID.empty() || !table) {
                label->setVisible(false);
            } else {
                // The slot decides here, not byKind, so the name is right only while the list
                // keeps silver at index 6 and gold at index 7.
                const int group = slot == 6 ? kSilverGroup : slot == 7 ? kGoldGroup : fruit.vecGroupID[0];
                label->setVisible(true);
                label->SetText(table->GetFruitName(group));
                label->SetColor(table->GetColorByID(group));
            }
        }
    }
    // The widget's name carries both the fruit and its slot: fruit 5001 in slot 2 is named
    // "5001_2". The slot part is zero-based here, unlike the names built by Slot.
    icon->SetName(std::to_string(static_cast<unsigned long long>(fruit.llFruitID)) + "_" + std::to_string(slot));
}

// ---- the page's buttons ----

void CGodTree::VipBtnClick(CWidget* widget)
{
    if (widget)
        Post(502);
}

// Both ripening buttons post the same id, 504, so m_nRipenKind is what tells them apart. It uses
// the numbering of byKind, 1 for silver and 2 for gold.
void CGodTree::SilverFruitBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    Post(504);
    m_nRipenKind = 1;
}

void CGodTree::GoldFruitBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    Post(504);
    m_nRipenKind = 2;
}

void CGodTree::LookOverBtnClick(CWidget* widget)
{
    if (widget)
        Post(506);
}

void CGodTree::PickBtnClick(CWidget* widget)
{
    if (widget)
        Post(10139);
}

void CGodTree::RefurbishClick(CWidget* widget)
{
    if (!widget)
        return;
    // The packet holds nothing but its number. ReleaseAction sends the same one by itself after
    // the last waiting pick.
    CDataBuff b;
    b.PushInt(133201);
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// Starts the watering but sends nothing itself: AutoWater marks the fruits and plays the text, and
// ReleaseAction sends each request when its text has ended.
void CGodTree::WaterBtnClick(CWidget* widget)
{
    if (!widget || !m_myTree.Find<CButton>("tree_pot_d1"))
        return;
    _RemoveHint(m_pWaterHint);
    AutoWater();
}

// ---- the intro dialog ----

const char* const CGodTree::kIntroLayout = "ui/treeintro.ui";

// Opens the dialog unless it is already there. All widgets are bound before the first is used, and
// an incomplete layout is closed at once so that a later call can try again.
void CGodTree::OnOpenTreeIntro()
{
    if (m_intro.GetWindow() || !m_intro.Load(kIntroLayout))
        return;
    m_intro.Bind("currency_btn_close_u21", m_pIntroClose);
    // The layout counts its lines from one, so m_pIntroText[0] is "static_txt1" and
    // m_pIntroText[12] is "static_txt13".
    for (int i = 0; i < 13; ++i)
        m_intro.Bind(("static_txt" + std::to_string(i + 1)).c_str(), m_pIntroText[i]);
    if (!m_intro.AllBound()) {
        _LogMissing(m_intro);
        m_intro.Close();
        return;
    }
    // Line 3 is the VIP line; line 7 takes 103210038, lines 8-13 103210032-103210037.
    static const int kTexts[13] = {103210027, 103210028, 0,         103210029, 103210030, 103210031, 103210038,
                                   103210032, 103210033, 103210034, 103210035, 103210036, 103210037};
    // The zero entry is skipped because the VIP line is put together below from the role's data.
    // Without a role it keeps the text of the layout.
    for (int i = 0; i < 13; ++i)
        if (kTexts[i] != 0)
            m_pIntroText[i]->SetText(UIText(kTexts[i]));
    if (CRole* hero = CRole::GetInstance()) {
        // The daily speed-up limits of each VIP type, fixed in this dialog.
        CStaticText* vip = m_pIntroText[2];
        vip->SetText("");
        const int type = hero->GetVipType();
        // Types other than 2 and 3, including no VIP at all, get "6". For type 2 the line is text
        // 103220033, then "8", then text 103220041.
        const char* limit = type == 2 ? "8" : type == 3 ? "9" : "6";
        vip->SetText(UIText(103220033) + limit + UIText(103220041));
        if (type == 2)
            vip->SetColor(250, 255, 240);
        else if (type == 3)
            vip->SetColor(153, 51, 250);
        else
            vip->SetColor(237, 145, 33);
    }
    m_pIntroClose->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::TreeIntroClose));
    if (m_intro.Place())
        m_intro.GetWindow()->setVisible(true);
}

void CGodTree::OnCloseTreeIntro() { m_intro.Close(); }

// The click does not close the dialog itself; it posts 507, and the window goes in
// OnCloseTreeIntro.
void CGodTree::TreeIntroClose(CWidget* widget)
{
    if (widget)
        Post(507);
}

// ---- the VIP privilege dialog ----

const char* const CGodTree::kVipLayout = "ui/treeviptips.ui";

// Follows the same order as the intro dialog: load, bind, check, fill and then show, so the texts
// are set only on a complete layout.
void CGodTree::OnOpenVipUI()
{
    if (m_vip.GetWindow() || !m_vip.Load(kVipLayout))
        return;
    // The ids are listed one by one because they do not run through: 103210041 is not among them.
    static const int kTexts[6] = {103210039, 103210040, 103210042, 103210043, 103210044, 103210045};
    m_vip.Bind("currency_btn_close_d21", m_pVipClose);
    for (int i = 0; i < 6; ++i)
        m_vip.Bind(("static" + std::to_string(i + 1) + "_txt").c_str(), m_pVipText[i]);
    if (!m_vip.AllBound()) {
        m_vip.Close();
        return;
    }
    for (int i = 0; i < 6; ++i)
        m_pVipText[i]->SetText(UIText(kTexts[i]));
    m_pVipClose->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::VipCloseBtn));
    if (m_vip.Place())
        m_vip.GetWindow()->setVisible(true);
}

void CGodTree::OnCloseVipUI() { m_vip.Close(); }

void CGodTree::VipCloseBtn(CWidget* widget)
{
    if (widget)
        Post(503);
}

// ---- the pick-all question ----

void CGodTree::OpenSelectForm()
{
    // An open question is left as it is, so its listeners are not attached twice.
    if (m_select.GetWindow() || !m_select.Load(kQuestionLayout))
        return;
    // No pointer is kept here: the widgets are looked up in turn, each only after the one before
    // it was found, and the form is shown in any case.
    if (CButton* yes = m_select.Find<CButton>("currency_btn212")) {
        yes->SetText(UIText(103220050));
        yes->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::SelectBtnYes));
        if (CButton* no = m_select.Find<CButton>("currency_btn211")) {
            no->SetText(UIText(103220051));
            no->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::SelectBtnNo));
            if (CStaticText* question = m_select.Find<CStaticText>("static_txt1"))
                question->SetText(UIText(103210049));
        }
    }
    if (m_select.Place(999))
        m_select.GetWindow()->setVisible(true);
}

void CGodTree::CloseSelectForm() { m_select.Close(); }

void CGodTree::SelectBtnYes(CWidget* widget)
{
    if (widget)
        _PickAll(true);
}

void CGodTree::SelectBtnNo(CWidget* widget)
{
    if (widget)
        _PickAll(false);
}

// Starts the pick of the ripe fruits in the eight slots; with false the silver and gold ones are
// left out. Only the animation starts here. Each fruit is noted as pending in its slot, and
// ReleaseAction sends its request when the icon has finished rising.
void CGodTree::_PickAll(bool goldAndSilver)
{
    if (!m_myTree.GetWindow() || !m_myTree.Find<CButton>("tree_hand_d1"))
        return;
    _RemoveHint(m_pPickHint);
    // The loop works on a copy, so its entries stay valid whatever the calls inside it do to the
    // stored list.
    const std::vector<SFruitInfo> fruits = m_stManFruitInfo.vecFruit;
    if (fruits.empty())
        return;
    bool ripeLeft = false;
    for (size_t i = 0; i < fruits.size() && i < static_cast<size_t>(kSlots); ++i) {
        if (fruits[i].nRipeLeftTime >= 1)
            continue;
        if (!goldAndSilver && fruits[i].byKind != 0) {
            // A fruit left out here must already be ripe, as the test above skipped the others.
            // Answering No with a ripe silver fruit in slot 6 therefore sets ripeLeft, and the
            // slot gets no pending entry.
            ripeLeft = ripeLeft || fruits[i].byKind == 1 || fruits[i].byKind == 2;
            continue;
        }
        const int slot = static_cast<int>(i);
        FruitIconAction(slot);
        m_llLastFruitID = static_cast<unsigned long long>(fruits[i].llFruitID);
        m_stYijianInfo[slot].bPending = true;
        m_stYijianInfo[slot].llPendingFruitID = m_llLastFruitID;
    }
    // Posted even when no fruit was ripe; only an empty list or a missing page returns before
    // this.
    Post(10140);
    // With a ripe gold or silver fruit left the ripe-fruit reminder stays.
    std::string format;
    if (!ripeLeft && _RemindFormat(format))
        _RemindSpeedUps(format);
}

// ---- care and animations ----

void CGodTree::AutoWater()
{
    // Plays the watering text on each of the first eight fruits whose byNeedWater is 1. The
    // requests are held back until ReleaseAction finds the texts finished.
    const std::vector<SFruitInfo> fruits = m_stManFruitInfo.vecFruit;
    for (size_t i = 0; i < fruits.size() && i < static_cast<size_t>(kSlots); ++i) {
        if (fruits[i].byNeedWater != 1)
            continue;
        const int slot = static_cast<int>(i);
        WaterAction(slot);
        m_llLastFruitID = static_cast<unsigned long long>(fruits[i].llFruitID);
        // m_stYijianInfo has two halves: picks use the entries from 0, waterings those from
        // kSlots. Slot 2 is thus entry 2 for a pick and entry 10 for a watering, so both can wait
        // at the same time.
        m_stYijianInfo[kSlots + slot].bPending = true;
        m_stYijianInfo[kSlots + slot].llPendingFruitID = m_llLastFruitID;
    }
}

// Does the ordinary part of _PickAll, but without the message, the reminders or the change to the
// pick hint.
void CGodTree::AutoPick()
{
    const std::vector<SFruitInfo> fruits = m_stManFruitInfo.vecFruit;
    for (size_t i = 0; i < fruits.size() && i < static_cast<size_t>(kSlots); ++i) {
        // The silver and gold fruits are never picked on their own.
        if (fruits[i].byKind != 0 || fruits[i].nRipeLeftTime >= 1)
            continue;
        const int slot = static_cast<int>(i);
        FruitIconAction(slot);
        m_llLastFruitID = static_cast<unsigned long long>(fruits[i].llFruitID);
        m_stYijianInfo[slot].bPending = true;
        m_stYijianInfo[slot].llPendingFruitID = m_llLastFruitID;
    }
}

// Hides the slot's mark and label and lets its icon rise. It only shows the pick: the caller fills
// the pending entry, and ReleaseAction later hides the icon.
void CGodTree::FruitIconAction(int slot)
{
    if (slot < 0 || slot >= kSlots || !m_myTree.GetWindow())
        return;
    CStaticText* mark = m_myTree.Find<CStaticText>(Slot("static", slot, "_txt").c_str());
    CStaticText* label = m_myTree.Find<CStaticText>(Slot("static_txt", slot, "").c_str());
    if (!mark || !label)
        return;
    mark->setVisible(false);
    label->setVisible(false);
    CCheckbox* icon = m_pMineFruitIcon[slot];
    if (!icon)
        return;
    // A running animation goes on.
    if (m_pPickAction[slot] && !m_pPickAction[slot]->isDone())
        return;
    m_pPickAction[slot].reset();
    // MoveTo takes an absolute target, so the rise is added to the icon's present height while x
    // stays the same.
    engine::Action* rise = engine::MoveTo::create(
        kPickSeconds, engine::Vec2(icon->getPositionX(), icon->getPositionY() + PixelToPhysical(kPickRise)));
    if (!rise)
        return;
    // This reference keeps the action alive after the icon has finished with it. ReleaseAction
    // still has to ask isDone then.
    m_pPickAction[slot] = rise;
    icon->runAction(rise);
}

// Lets a green text float up from the middle of the icon. The text is a child of the icon, so its
// positions are counted in the icon's own space.
void CGodTree::WaterAction(int slot)
{
    if (slot < 0 || slot >= kSlots || !m_myTree.GetWindow())
        return;
    CCheckbox* icon = m_pMineFruitIcon[slot];
    if (!icon)
        return;
    // A slot holds one text at a time. An earlier one is taken off first, or it would stay on the
    // icon with no pointer left to remove it.
    if (m_pWaterNode[slot]) {
        m_pWaterNode[slot]->stopAllActions();
        m_pWaterNode[slot]->removeFromParentAndCleanup(true);
        m_pWaterNode[slot].reset();
    }
    const engine::Size& size = icon->getContentSize();
    // The parts run one after another: 1.0 s of rising, 0.2 s of rest and 0.3 s of fading, 1.5 s
    // in all.
    engine::Sequence* rise = engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(size.width / 2, PixelToPhysical(70.f))), engine::Delay::create(0.2f),
        engine::FadeOut::create(0.3f));
    engine::Label* text = engine::Label::create(UIText(kWaterText), GetFontFormat(), PixelToPhysical(20.f));
    if (!rise || !text)
        return;
    // ReleaseAction looks for this tag on the text to learn whether the sequence still runs, so
    // both places must use the slot number.
    rise->setTag(slot);
    text->setColor(engine::Color3B(0, 255, 0));
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    text->setPosition(size.width / 2, size.height / 2);
    m_pWaterNode[slot] = text;
    icon->addChild(text);
    text->runAction(rise);
}

// Collects the animations that have ended and sends the requests waiting for them. The end is
// found by asking, not by a callback, so this has to be called again and again; otherwise finished
// picks and waterings on the own page stay unsent.
void CGodTree::ReleaseAction()
{
    _ReleaseBangHuiPicks();
    // Own picks: the icon goes when its rise ends, and its pick goes out.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_pMineFruitIcon[slot] || !m_pPickAction[slot] || !m_pPickAction[slot]->isDone())
            continue;
        m_pMineFruitIcon[slot]->setVisible(false);
        m_pPickAction[slot].reset();
        // The entry is cleared right after sending, so one pick goes out once. A rise without a
        // pending entry just hides its icon.
        if (m_stYijianInfo[slot].bPending) {
            SendToServer(1, static_cast<long long>(m_stYijianInfo[slot].llPendingFruitID));
            m_stYijianInfo[slot].Clear();
            bool more = false;
            // Only the pick half is searched. With picks waiting in slots 0, 1 and 4, the first
            // two to end still find another one; the third finds none and sends 133201, once for
            // the whole group.
            for (int k = 0; k < kSlots; ++k)
                more = more || m_stYijianInfo[k].bPending;
            if (!more) {
                CDataBuff b;
                b.PushInt(133201);
                SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
            }
        }
    }
    // Own waterings: the text is gone once its sequence (tagged with the slot) no longer runs.
    for (int slot = 0; slot < kSlots; ++slot) {
        SYijianPickInfo& water = m_stYijianInfo[kSlots + slot];
        if (!m_pWaterNode[slot] || m_pWaterNode[slot]->getActionByTag(slot) || !water.bPending)
            continue;
        m_pWaterNode[slot]->removeFromParentAndCleanup(true);
        m_pWaterNode[slot].reset();
        // The first argument tells the requests apart: 1 for a pick, as above, and 2 for a
        // watering.
        SendToServer(2, static_cast<long long>(water.llPendingFruitID));
        water.Clear();
    }
    // The result notice goes once its fade (tag 1) has ended.
    if (m_pSpeedUpTip && !m_pSpeedUpTip->getActionByTag(1)) {
        m_pSpeedUpTip->removeFromParentAndCleanup(true);
        m_pSpeedUpTip.reset();
    }
    _ReleaseBangHuiWaters();
}

// Takes the member by reference and empties it even when nothing was shown. The empty pointer is
// what lets _DealButtonPair make a new hint later.
void CGodTree::_RemoveHint(engine::RefPtr<engine::Node>& hint)
{
    if (hint)
        hint->removeFromParentAndCleanup(true);
    hint.reset();
}

// Brings the buttons and hints in line with the stored fruits, first on the own page and then on
// the guild page. The guild pair is reached from here only while the own page and its two buttons
// exist.
void CGodTree::DealWaterPickBtn()
{
    if (!m_myTree.GetWindow() || !m_pWaterBtn || !m_pPickBtn)
        return;
    _DealButtonPair(m_pWaterBtn, m_pPickBtn, m_pWaterHint, m_pPickHint, IsHaveNeedWater(), IsHaveCanPick());
    _DealBangHuiButtons();
}

void CGodTree::_DealBangHuiButtons()
{
    if (!m_bangHui.GetWindow() || !m_pBangHuiWaterBtn || !m_pBangHuiPickBtn)
        return;
    _DealButtonPair(m_pBangHuiWaterBtn, m_pBangHuiPickBtn, m_pBangHuiWaterHint, m_pBangHuiPickHint,
                    IsBangHuiHaveNeedWater(), IsBangHuiHaveCanPick());
}

// Shared by the own and the guild page. Each button is enabled by its own flag, but a pick hint is
// started only while nothing needs water. With both flags set both buttons work and only the water
// button gets a new hint; once the watering is done, the next call adds the pick hint.
void CGodTree::_DealButtonPair(CButton* water, CButton* pick, engine::RefPtr<engine::Node>& waterHint,
                               engine::RefPtr<engine::Node>& pickHint, bool needWater, bool canPick)
{
    water->SetIsEnable(needWater);
    if (needWater) {
        if (!waterHint && m_bShowHint && !m_bHintMissing) {
            waterHint = HintOn(water);
            // After one failure no further hint is tried on either page, which spares a failing
            // load on each call. _ReleaseAnimations clears the flag.
            m_bHintMissing = !waterHint;
        }
    } else {
        _RemoveHint(waterHint);
    }
    pick->SetIsEnable(canPick);
    if (canPick) {
        // The water hint comes first.
        if (!needWater && m_bShowHint && !pickHint && !m_bHintMissing) {
            pickHint = HintOn(pick);
            m_bHintMissing = !pickHint;
        }
    } else {
        _RemoveHint(pickHint);
    }
}

// Adds up the frame times and takes one step when they pass a second: the two counters drop, the
// texts follow, and then the fruits' times drop.
void CGodTree::UpdateMyTreeTime(float dt)
{
    if (!m_window.GetWindow() || !m_pTab || !m_myTree.GetWindow() || !m_pMyTreeTabForm || _SelectedTab() != "mytree")
        return;
    s_fSecondTimer += dt;
    if (m_stManFruitInfo.vecFruit.empty() || !m_pNextPickText || !m_pNextText) {
        // With nothing to count the timer starts over, so a list that arrives later gets a full
        // first second.
        s_fSecondTimer = 0.f;
        return;
    }
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2, so the third one takes the step. A single frame
    // of 5 s also takes off just one second.
    if (s_fSecondTimer <= 1.0f)
        return;
    SManFruitInfo& own = m_stManFruitInfo;
    // The server's counters may go below zero, but not past the lowest value they hold.
    if (own.nSpeedUpCoolDown > INT_MIN)
        --own.nSpeedUpCoolDown;
    if (own.nNextPickTime > INT_MIN)
        --own.nNextPickTime;
    m_pNextPickText->setVisible(own.nNextPickTime >= 1);
    if (own.nNextPickTime >= 1)
        m_pNextPickText->SetText(GetTimeString(own.nNextPickTime, 0));
    m_pNextText->setVisible(own.nSpeedUpCoolDown >= 1);
    if (own.nSpeedUpCoolDown >= 1) {
        m_pNextText->SetText(GetTimeString(own.nSpeedUpCoolDown, 1));
    } else if (!_TickSpeedButton()) {
        // The counters have already dropped in this step, so leaving early must reset the timer as
        // well. Otherwise the next frame would pass the one-second test at once and count again.
        s_fSecondTimer = 0.f;
        return;
    }
    if (m_nSelectIndex < 0 || static_cast<size_t>(m_nSelectIndex) >= own.vecFruit.size()) {
        s_fSecondTimer = 0.f;
        return;
    }
    // Unlike the two counters above, a fruit's time stops at zero, which the other methods read as
    // ripe.
    for (SFruitInfo& fruit : own.vecFruit)
        if (fruit.nRipeLeftTime > 0)
            --fruit.nRipeLeftTime;
    const SFruitInfo& selected = own.vecFruit[static_cast<size_t>(m_nSelectIndex)];
    if (selected.nRipeLeftTime > 0) {
        // Slots 0 to 5 share the ordinary view and slots 6 and 7 the silver and gold view. There
        // the cost is worked out again with the time left, under group 10001 for slot 6 and 20001
        // for slot 7.
        if (m_nSelectIndex < 6 && m_pViewTimeText) {
            m_pViewTimeText->SetText(GetTimeString(selected.nRipeLeftTime, 2));
        } else if (m_nSelectIndex >= 6 && m_nSelectIndex < kSlots && m_pGoldSilverFruitTime) {
            m_pGoldSilverFruitTime->SetText(GetTimeString(selected.nRipeLeftTime, 2));
            _GoldSilverCost(m_nSelectIndex == 6 ? kSilverGroup : kGoldGroup, selected.nRipeLeftTime);
        }
    }
    // The part above one second is dropped.
    s_fSecondTimer = 0.f;
}

// Returns false only when the button is missing, which makes UpdateMyTreeTime end its step. A
// hidden view or a lost selection counts as handled.
bool CGodTree::_TickSpeedButton()
{
    // Once the cool-down is over the ordinary view's button offers a speed-up again.
    if (!m_pMineViewForm || !(m_pMineViewForm->isVisible() || m_pViewTimeText))
        return true;
    CButton* speed = m_myTree.Find<CButton>("currency_btn213");
    if (!speed)
        return false;
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    if (m_nSelectIndex < 0 || static_cast<size_t>(m_nSelectIndex) >= fruits.size()) {
        // The selection no longer points to a fruit, so the view has nothing to show.
        m_pMineViewForm->setVisible(false);
        return true;
    }
    if (fruits[static_cast<size_t>(m_nSelectIndex)].nRipeLeftTime > 0) {
        speed->SetIsEnable(true);
        // At the limit the button is switched off and the time is hidden, but the count is still
        // written: 6 of 6 gives "(6/6)" after the text.
        if (m_stManFruitInfo.nSpeedUpCount == m_nSpeedUpLimit) {
            speed->SetIsEnable(false);
            if (m_pViewTimeText)
                m_pViewTimeText->setVisible(false);
        } else {
            speed->setVisible(true);
            if (m_pViewTimeText)
                m_pViewTimeText->setVisible(true);
        }
        speed->SetText(UIText(103220012) + "(" + std::to_string(m_stManFruitInfo.nSpeedUpCount) + "/" +
                       std::to_string(m_nSpeedUpLimit) + ")");
    } else {
        // A ripe fruit needs no speed-up, so the button stays usable with another text and no
        // count.
        speed->SetIsEnable(true);
        speed->SetText(UIText(103220011));
    }
    return true;
}

// Ends the own page's animations at once instead of waiting for them as ReleaseAction does. No
// request is sent from here.
void CGodTree::_ReleaseAnimations()
{
    _RemoveHint(m_pWaterHint);
    _RemoveHint(m_pPickHint);
    _RemoveHint(m_pSpeedUpTip);
    // Gives the hint effect another chance after an earlier failure.
    m_bHintMissing = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_pPickAction[slot] && m_pMineFruitIcon[slot])
            m_pMineFruitIcon[slot]->stopAllActions();
        m_pPickAction[slot].reset();
        if (m_pWaterNode[slot]) {
            m_pWaterNode[slot]->stopAllActions();
            m_pWaterNode[slot]->removeFromParentAndCleanup(true);
        }
        m_pWaterNode[slot].reset();
    }
}

}  // namespace Dax
