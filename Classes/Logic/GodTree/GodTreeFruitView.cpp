// The views of the selected own fruit: the ordinary fruit view and the silver or gold
// fruit view with its ten reward places, the reward roulette that runs while such a fruit
// is picked, and the item tip of a reward.

#include <cmath>
#include <cstdlib>
#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "OS/Random.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGodTree::kGoldSilverLayout = "ui/viewform2.ui";

namespace {

const char* const kLog = "CGodTree";
// Table keys of the two special fruits: UpdateSelectInfo takes the silver group for slot 6 and the
// gold one for the slot after it, and uses the key for name, colour, growth stage and price.
const int kSilverGroup = 10001;
const int kGoldGroup = 20001;
const int kPickCaption = 103220011;
const int kSpeedCaption = 103220012;
const int kGoldSilverSpeedCaption = 103220013;
const char* const kMarker = "currency_icon_choose.png";
// Edge length, in pixels, to which the marker sprite is stretched on both axes, whatever size its
// frame has.
const float kMarkerPixels = 60.f;
// How long the marker rests on one reward place before the roulette moves it.
const float kRollSeconds = 0.4f;
// How long the won reward stays marked, counted from the move to state 3, before the view goes
// back to plain rewards.
const float kResultSeconds = 2.0f;
const std::size_t kRewardNoticeBytes = 511;  // the notice's buffer less its terminator
// The order matters: each sheet becomes the layer of the same index, and the three layers are
// handed to the item boxes by position.
const char* const kBatchSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};

// A looping effect of the effect table's key; null when its animation cannot be made.
COneAnimationShow* Effect(const char* key, SEffectInfo& info)
{
    // Without the effect manager the record keeps what the caller passed in, and the animation is
    // still made from the key's folder.
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + key + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setVisible(true);
    return show;
}

// The fruit id and the number after the first "_" of an icon's name; false without a "_".
bool SplitIconName(const std::string& name, unsigned long long& id, int& number)
{
    // Takes the first "_" as the separator, so "9001_4" gives id 9001 and number 4. A name
    // starting with "_" is refused because it has no id.
    const std::string::size_type at = name.find('_');
    if (at == std::string::npos || at == 0)
        return false;
    id = std::strtoull(name.substr(0, at).c_str(), nullptr, 10);
    const std::string rest = name.substr(at + 1);
    // Demanding a digit keeps out signs, blanks and an empty tail, so the number can't come out
    // negative. The id part has no such check: text without leading digits reads as 0.
    if (rest.empty() || rest[0] < '0' || rest[0] > '9')
        return false;
    const long n = std::strtol(rest.c_str(), nullptr, 10);
    // The cap makes the narrowing to int safe for a very long digit string. A capped number is
    // still a number, so callers must check it against their own list before indexing with it.
    number = n > 1000000 ? 1000000 : static_cast<int>(n);
    return true;
}

// An item object of a reward's template, equipment with its level and extra attributes;
// null when the template table does not hold the item. Copper (-1) and gold (-2) are
// templates of the table like any other id. The caller owns it.
CItem* RewardItem(const SFruitRewardinfo& reward, bool fullAppendBySix)
{
    // Copper (-1) and gold (-2) are item templates too.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates)
        return nullptr;
    // The cast wraps negative ids to the top of the unsigned range, so -1 looks up 4294967295; the
    // table has to be keyed the same way.
    const unsigned int id = static_cast<unsigned int>(reward.nItemId);
    ITemplet* tpl = templates->GetTempletObj(ECT_ITEM, id);
    if (!tpl)
        return nullptr;
    // The table's own object serves just to learn the class; a separate object is created, so
    // strength, attributes and count can be set without changing the shared template.
    ITemplet* made = templates->CreateObjectBySpcTP(tpl->ClassType(), id, ECT_ITEM, nullptr);
    CItem* item = dynamic_cast<CItem*>(made);
    // A template of another class still yields an object here, so it is deleted before giving up.
    // When nothing was made, deleting null does nothing.
    if (!item) {
        delete made;
        return nullptr;
    }
    if (CEquipment* equipment = dynamic_cast<CEquipment*>(item)) {
        const int level = reward.nStrengthLevel;
        // The level is held to 0..255 before the narrowing, so 300 becomes 255 instead of wrapping
        // to 44, and -1 becomes 0 instead of 255.
        equipment->SetIntensifyLV(static_cast<unsigned char>(level < 0 ? 0 : level > 255 ? 255 : level));
        // Just the item tip asks for this flag, set to 1 when the reward lists exactly six
        // attributes; the reward boxes leave it as created.
        if (fullAppendBySix)
            equipment->SetFullAppend(reward.attributes.size() == 6 ? 1 : 0);
        const std::size_t count = reward.attributes.size();
        equipment->SetAttributs(static_cast<unsigned char>(count > 255 ? 255 : count));
        // Attributes the new object may already carry are dropped first, so the list ends up
        // holding the reward's own and nothing else.
        equipment->ClearExpandAttribute();
        for (const STempAttributes* attribute : reward.attributes)
            if (attribute)
                equipment->AddExpandAttribute(attribute->cKind, attribute->nValue);
    }
    item->SetItemCurrentNum(reward.nCount);
    return item;
}

}  // namespace

// ---- building the silver or gold view (part of the own-tree page) ----

void CGodTree::_AddPageEffects()
{
    // The page, both fruit buttons and the icons of slots 6 and 7 are used below without a null
    // check, so they must be in place before this runs.
    CWidgetForm* page = m_myTree.GetWindow();
    SEffectInfo info;
    // Over the silver and the gold button; only the first takes the record's scale.
    if (COneAnimationShow* show = Effect("ui/5", info)) {
        show->setScale(info.Scale);
        const engine::Size& size = m_pSilverFruitBtn->getContentSize();
        // The effect is a child of the page, not of the button, so the button's position is added
        // to half its size to reach the centre.
        show->setPosition(m_pSilverFruitBtn->getPositionX() + size.width / 2,
                          m_pSilverFruitBtn->getPositionY() + size.height / 2);
        page->addChild(show, 100);
        m_pSilverBtnEffect = show;
    }
    if (COneAnimationShow* show = Effect("ui/5", info)) {
        const engine::Size& size = m_pGoldFruitBtn->getContentSize();
        show->setPosition(m_pGoldFruitBtn->getPositionX() + size.width / 2,
                          m_pGoldFruitBtn->getPositionY() + size.height / 2);
        page->addChild(show, 100);
        m_pGoldBtnEffect = show;
    }
    // Behind the silver and the gold fruit.
    const struct {
        const char* key;
        int slot;
        // Address of the member that remembers the effect; it stays as it was when the effect
        // cannot be made.
        engine::Node** member;
    } behind[] = {{"ui/yg", 6, &m_pSilverFruitEffect}, {"ui/jg", 7, &m_pGoldFruitEffect}};
    for (const auto& b : behind) {
        SEffectInfo fruitInfo;
        COneAnimationShow* show = Effect(b.key, fruitInfo);
        if (!show)
            continue;
        CCheckbox* icon = m_pMineFruitIcon[b.slot];
        const engine::Size& size = icon->getContentSize();
        // Here the effect is a child of the icon, so half the icon's size alone is its centre. The
        // negative order at addChild puts it behind the icon's own picture.
        show->setPosition(size.width / 2, size.height / 2);
        icon->addChild(show, -1);
        *b.member = show;
    }
}

// Loads the silver or gold view into the own-tree page, builds its reward places and wires its
// button. It returns false when the view is already loaded or any required part fails. A failure
// after the load leaves the window in place, so calling again returns false until that window is
// gone.
bool CGodTree::_InitGoldSilverView()
{
    if (m_goldSilver.GetWindow() || !m_goldSilver.Load(kGoldSilverLayout))
        return false;
    CWidgetForm* view = m_goldSilver.GetWindow();
    // Both views start hidden; UpdateSelectInfo shows the one that fits the selected slot.
    m_pMineViewForm->setVisible(false);
    view->setVisible(false);
    m_myTree.GetWindow()->addChild(view);
    m_goldSilver.Bind("name_txt", m_pGoldSilverName);
    m_goldSilver.Bind("nexttime_txt", m_pGoldSilverStage);
    m_goldSilver.Bind("status_txt", m_pGoldSilverFruitTime);
    m_goldSilver.Bind("currency_btn711", m_pGoldSilverBtn);
    m_goldSilver.Bind("ad_txt", m_pGoldSilverAd);
    m_goldSilver.Bind("static_txt11", m_pGoldSilverCost);
    // The three layers every reward box draws into.
    engine::SpriteBatch* layers[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        engine::Texture* texture = textures ? textures->addImage(kBatchSheets[i]) : nullptr;
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        // Every reward box needs all three layers, so one missing sheet ends the whole build.
        if (!layers[i]) {
            engine::Log::print(kLog, "the reward layer %s cannot be made", kBatchSheets[i]);
            return false;
        }
        layers[i]->setAnchorPoint(engine::Vec2(0.f, 0.f));
        view->addChild(layers[i], -10);
    }
    for (int k = 0; k < kRewardPlaces; ++k) {
        CIcon* place = m_goldSilver.Find<CIcon>(("icon" + std::to_string(k + 1)).c_str());
        m_pRewardIcon[k] = place;
        // A layout without this icon just loses the place: it gets no box and no marker, which is
        // why the other methods test each pointer before use.
        if (!place)
            continue;
        // Tags are kept apart: the texts and the button take 1 to 4, the ten icons 5 to 14 and
        // their boxes 15 to 24.
        place->setTag(k + 5);
        place->SetIsEnable(false);
        const engine::Size& size = place->getContentSize();
        // The box is placed by the centre of the layout's icon, converted from layout units to
        // pixels.
        SItemIconBoxParam param(layers[0], layers[1], layers[2], PhysicalToPixel(place->getPositionX() + size.width / 2),
                                PhysicalToPixel(place->getPositionY() + size.height / 2));
        CItemIconBox* box = CItemIconBox::Node(&param);
        engine::Sprite* marker = box ? engine::Sprite::createWithSpriteFrameName(kMarker) : nullptr;
        if (!box || !marker) {
            engine::Log::print(kLog, "reward place %d: %s cannot be made", k + 1, box ? kMarker : "its item box");
            return false;
        }
        box->setTag(k + 15);
        view->addChild(box);
        m_pRewardBox[k] = box;
        // A marker left from an earlier build is detached from its parent before the reference to
        // it is replaced.
        if (m_pRewardMark[k])
            m_pRewardMark[k]->removeFromParentAndCleanup(true);
        m_pRewardMark[k] = marker;
        marker->setVisible(false);
        const engine::Size& boxSize = box->getContentSize();
        marker->setPosition(boxSize.width / 2, boxSize.height / 2);
        const engine::Size& markerSize = marker->getContentSize();
        // Guards the divisions below. If 60 pixels convert to 30 units and the frame is 40 wide,
        // the x scale is 0.75.
        if (markerSize.width > 0 && markerSize.height > 0) {
            marker->setScaleX(PixelToPhysical(kMarkerPixels) / markerSize.width);
            marker->setScaleY(PixelToPhysical(kMarkerPixels) / markerSize.height);
        }
        box->addChild(marker);
    }
    // Checked before the first use of the bound widgets, since the lines below call them without a
    // test of their own.
    if (!m_goldSilver.AllBound())
        return false;
    m_pGoldSilverStage->SetText(UIText(103210046));
    m_pGoldSilverAd->SetText(UIText(103210047));
    m_pGoldSilverCost->SetText(UIText(103210048));
    m_pGoldSilverName->setTag(1);
    m_pGoldSilverStage->setTag(2);
    m_pGoldSilverFruitTime->setTag(3);
    m_pGoldSilverBtn->setTag(4);
    if (m_bShowHint)
        m_pGoldSilverBtn->AddHintEffect(E_HINT_EFFECT_YQ, true);
    m_pGoldSilverBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::GoldSilverFruitPickSpeedBtnClick));
    return true;
}

// Lets go of the rewards and forgets the page's widgets. It calls into the boxes through stored
// pointers, so it must run while they still exist, before the page is destroyed.
void CGodTree::_ReleaseRewardItems()
{
    for (int k = 0; k < kRewardPlaces; ++k) {
        // The box is unbound before its item is deleted, otherwise it would be left bound to freed
        // memory. The items belong to this class, not to the boxes.
        if (m_pRewardBox[k])
            m_pRewardBox[k]->UnBinding();
        delete m_pRewardItem[k];
        m_pRewardItem[k] = nullptr;
        if (m_pRewardMark[k])
            m_pRewardMark[k]->removeFromParentAndCleanup(true);
        m_pRewardMark[k].reset();
        m_pRewardBox[k] = nullptr;
        m_pRewardIcon[k] = nullptr;
    }
    // These effects are children of the page or its icons, so the pointers are just cleared, not
    // deleted.
    m_pSilverBtnEffect = m_pGoldBtnEffect = m_pSilverFruitEffect = m_pGoldFruitEffect = nullptr;
    m_pViewTimeText = nullptr;
}

// Null for an index out of range as well as for a place that has no marker.
engine::Node* CGodTree::GetRewardMark(int k) const
{
    return k >= 0 && k < kRewardPlaces ? m_pRewardMark[k].get() : nullptr;
}

CItemIconBox* CGodTree::GetRewardBox(int k) const { return k >= 0 && k < kRewardPlaces ? m_pRewardBox[k] : nullptr; }

// ---- the selected fruit ----

void CGodTree::OnMineTreeRadioGroupClick(CWidget* widget)
{
    (void)widget;
    if (!m_pMineRadioGroup || !CSpriteTreePacket::GetInstance())
        return;
    unsigned long long id = 0;
    int slot = 0;
    // The button's name carries the fruit id and its slot. An unreadable name leaves the earlier
    // selection untouched.
    if (!SplitIconName(m_pMineRadioGroup->GetSelectedButton(), id, slot))
        return;
    // Id and slot are set together and must keep describing the same fruit: the slot finds the
    // data, while the id goes into requests and reward names.
    m_llSelectFruitID = id;
    m_nSelectIndex = slot;
    UpdateSelectInfo();
}

// Works out the price of ripening at once: the group's full price times the share of growing time
// still left, rounded up. With 1800 of 7200 seconds left and a price of 50, 12.5 becomes 13. It
// returns false, leaving m_nSpeedUpCost as it was, when the fruit is ripe or the group has no
// total time.
bool CGodTree::_GoldSilverCost(int group, int remaining)
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    const int total = table ? table->GetTotalTimeByGroupID(group) : 0;
    if (remaining < 1 || total < 1)
        return false;
    const float cost = static_cast<float>(remaining) / static_cast<float>(total) *
                       static_cast<float>(table->GetYuanBaoByGroupID(group));
    // Rounded up; a whole number stays as it is. A table price or a server time far out of
    // range is held inside what the cost can hold.
    const float whole = std::floor(cost);
    // Converting a float beyond the int range is undefined, so the value is capped before the
    // cast. At the upper cap the rounding step is skipped too, so the sum cannot overflow.
    const float capped = whole > 2147483000.f ? 2147483000.f : whole < -2147483000.f ? -2147483000.f : whole;
    m_nSpeedUpCost = static_cast<int>(capped) + (cost > whole && capped < 2147483000.f ? 1 : 0);
    return true;
}

// Redraws the panel of the selected slot: slots 0 to 5 use the ordinary view, the rest the silver
// or gold one. It returns without a change when the table, the fruit or the page is not there, so
// it may be called before the data has arrived.
void CGodTree::UpdateSelectInfo()
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    if (!table || fruits.empty() || m_nSelectIndex < 0 || static_cast<size_t>(m_nSelectIndex) >= fruits.size() ||
        !m_myTree.GetWindow() || !m_pMineViewForm)
        return;
    const SFruitInfo& fruit = fruits[static_cast<size_t>(m_nSelectIndex)];
    // Guarantees that element 0 exists for the ordinary view below.
    if (fruit.vecGroupID.empty())
        return;
    const int remaining = fruit.nRipeLeftTime;
    const int coolDown = m_stManFruitInfo.nSpeedUpCoolDown;
    const bool ripe = remaining < 1;
    if (m_nSelectIndex < 6) {
        int group = fruit.vecGroupID[0];
        m_pMineViewForm->setVisible(true);
        if (m_goldSilver.GetWindow())
            m_goldSilver.GetWindow()->setVisible(false);
        CStaticText* name = m_myTree.Find<CStaticText>("intro_txt1");
        CStaticText* stage = m_myTree.Find<CStaticText>("intro_txt2");
        CStaticText* time = m_myTree.Find<CStaticText>("intro_txt3");
        CStaticText* desc = m_myTree.Find<CStaticText>("intro_txt4");
        CButton* water = m_myTree.Find<CButton>("currency_btn212");
        CButton* speed = m_myTree.Find<CButton>("currency_btn213");
        // The countdown writes the time line even when another line is missing.
        m_pViewTimeText = time;
        if (!name || !stage || !time || !desc || !water || !speed)
            return;
        // One button serves both for speeding up and for picking, so the listener stays the same
        // and just the caption and enabled state change with ripeness.
        water->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::SingleWaterBtnClick));
        speed->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::SinglePickSpeedBtnClick));
        const std::string fruitName = table->GetFruitName(group);
        if (!fruitName.empty()) {
            name->SetText(fruitName);
            name->SetColor(table->GetColorByID(group));
        }
        stage->SetText(table->GetGrowName(group, remaining));
        if (ripe) {
            time->SetText("");
            water->setVisible(false);
            speed->SetIsEnable(true);
            speed->SetText(UIText(kPickCaption));
        } else {
            water->setVisible(fruit.byNeedWater == 1);
            // A running cool-down disables the button; having used up the day's or period's count,
            // tested next, disables it regardless.
            speed->SetIsEnable(coolDown < 1);
            const bool allUsed = m_stManFruitInfo.nSpeedUpCount == m_nSpeedUpLimit;
            if (allUsed) {
                speed->SetIsEnable(false);
                time->setVisible(false);
            } else {
                speed->setVisible(true);
                time->setVisible(true);
            }
            // Shows used over allowed, for example "(2/5)" after the caption.
            speed->SetText(UIText(kSpeedCaption) + "(" + std::to_string(m_stManFruitInfo.nSpeedUpCount) + "/" +
                           std::to_string(m_nSpeedUpLimit) + ")");
        }
        const std::string describe = table->GetDescribByID(group);
        if (!describe.empty())
            desc->SetText(describe);
        return;
    }
    // The silver or gold fruit: its group is the slot's, whatever the fruit lists.
    m_pMineViewForm->setVisible(false);
    if (!m_goldSilver.GetWindow())
        return;
    m_goldSilver.GetWindow()->setVisible(true);
    if (!m_pGoldSilverName || !m_pGoldSilverStage || !m_pGoldSilverBtn || !m_pGoldSilverCost || !m_pGoldSilverFruitTime)
        return;
    m_pGoldSilverBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::GoldSilverFruitPickSpeedBtnClick));
    const int group = m_nSelectIndex == 6 ? kSilverGroup : kGoldGroup;
    // 1 stands for silver and 2 for gold.
    m_nRipenKind = m_nSelectIndex == 6 ? 1 : 2;
    const std::string fruitName = table->GetFruitName(group);
    if (!fruitName.empty()) {
        m_pGoldSilverName->SetText(fruitName);
        m_pGoldSilverName->SetColor(table->GetColorByID(group));
    }
    m_pGoldSilverStage->SetText(table->GetGrowName(group, remaining));
    if (ripe) {
        m_pGoldSilverFruitTime->SetText("");
        m_pGoldSilverBtn->SetText(UIText(kPickCaption));
    } else {
        m_pGoldSilverBtn->SetText(UIText(kGoldSilverSpeedCaption));
    }
    // The reward state runs 0 plain, 1 rolling, 2 won and marked, 3 holding the result. Rewards
    // are redrawn in state 0 alone, because a redraw hides the markers and would swap the items
    // during a roll. The first refresh after a win moves 2 to 3, which starts the wait counted in
    // ShowSelectRewardItem.
    if (m_nRewardState == 0)
        UpdateGoldSliverRewardItem();
    else if (m_nRewardState == 2)
        m_nRewardState = 3;
    // No price can be worked out for a ripe fruit, so the cost line disappears once it can be
    // picked.
    if (!_GoldSilverCost(group, remaining)) {
        m_pGoldSilverCost->setVisible(false);
        return;
    }
    // A group priced at zero passes the calculation, and its line is hidden rather than showing a
    // cost of 0.
    if (m_nSpeedUpCost == 0) {
        m_pGoldSilverCost->setVisible(false);
        return;
    }
    m_pGoldSilverCost->setVisible(true);
    m_pGoldSilverCost->SetText(UIText(103220014) + std::to_string(m_nSpeedUpCost) + UIText(103220015));
}

// Sends the watering of the selected fruit and notes it as pending. The slot is checked against
// kSlots because it indexes the pending records.
void CGodTree::SingleWaterBtnClick(CWidget* widget)
{
    if (!widget || m_llSelectFruitID == 0 || m_nSelectIndex < 0 || m_nSelectIndex >= kSlots ||
        !m_myTree.Find<CButton>("currency_btn212"))
        return;
    WaterAction(m_nSelectIndex);
    m_llLastFruitID = m_llSelectFruitID;
    // Watering uses the records from kSlots upward, so slot 3 is noted at kSlots + 3; the array
    // must hold at least twice kSlots entries.
    m_stYijianInfo[kSlots + m_nSelectIndex].bPending = true;
    m_stYijianInfo[kSlots + m_nSelectIndex].llPendingFruitID = m_llSelectFruitID;
}

// ---- the rewards and the roulette ----

void CGodTree::UpdateGoldSliverRewardItem()
{
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    if (!m_goldSilver.GetWindow() || m_nSelectIndex < 0 || static_cast<size_t>(m_nSelectIndex) >= fruits.size())
        return;
    const std::vector<SFruitRewardinfo*>& rewards = fruits[static_cast<size_t>(m_nSelectIndex)].vecReward;
    // Rewards past the tenth have no place.
    for (size_t n = 0; n < rewards.size() && n < static_cast<size_t>(kRewardPlaces); ++n) {
        const int k = static_cast<int>(n);
        if (m_pRewardMark[k])
            m_pRewardMark[k]->setVisible(false);
        CItemIconBox* box = m_pRewardBox[k];
        if (!m_pRewardIcon[k] || !box || !rewards[n])
            continue;
        // The new item is made before the old one is released, so when this fails the box stays
        // bound to an item that still exists.
        CItem* item = RewardItem(*rewards[n], false);
        if (!item)
            continue;
        // Unbind, delete, store, bind: in this order the box is at no point bound to a deleted
        // item.
        box->UnBinding();
        delete m_pRewardItem[k];
        m_pRewardItem[k] = item;
        box->Binding(item);
        // IconClick takes this name apart again, so "9001_4" means the fifth reward of fruit 9001.
        // Changing the form here means changing SplitIconName as well.
        box->SetName(std::to_string(m_llSelectFruitID) + "_" + std::to_string(k));
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGodTree::IconClick));
    }
}

// Timer step, fed with the seconds since the last call. It ends the display of a won reward and,
// in state 1, moves the marker to a random place.
void CGodTree::ShowSelectRewardItem(float dt)
{
    if (m_nRewardState == 3) {
        m_fRewardWaitTime += dt;
        if (m_fRewardWaitTime > kResultSeconds) {
            m_fRewardWaitTime = 0.f;
            // State 0 has to be in force before normal refreshes may redraw the rewards again; the
            // call below does the first redraw and hides the winning marker.
            m_nRewardState = 0;
            UpdateGoldSliverRewardItem();
        }
    }
    m_fRewardRollTime += dt;
    if (m_fRewardRollTime <= kRollSeconds)
        return;
    // Reset to zero instead of reduced by the interval, so one long frame causes a single move,
    // not several in a row. The clock also runs outside state 1, so the first move of a roll can
    // come sooner than a full interval.
    m_fRewardRollTime = 0.f;
    if (!m_goldSilver.GetWindow() || m_nRewardState != 1)
        return;
    for (engine::RefPtr<engine::Node>& mark : m_pRewardMark)
        if (mark)
            mark->setVisible(false);
    const long r = os::lrand48() % kRewardPlaces;
    // The remainder keeps the sign of the number, so a negative one is turned round: -3 becomes
    // place 3. The same place may come up twice running.
    const int at = static_cast<int>(r < 0 ? -r : r);
    if (m_pRewardMark[at])
        m_pRewardMark[at]->setVisible(true);
}

// Handles the server's answer to a pick: stops the roulette on the won place and announces the
// item. The fruit id is recorded even when the page is not on show.
void CGodTree::DoFruitReward(const void* payload, unsigned int length)
{
    SFruitRewardResult result;
    if (!ReadFruitRewardResult(payload, length, result)) {
        engine::Log::print(kLog, "133104 of %u bytes is short: dropped", length);
        return;
    }
    m_llRewardFruitID = result.llFruitID;
    if (!m_pTab)
        return;
    // On another tab there is no roulette to stop, so the state goes straight back to 0, with no
    // marker and no notice.
    if (_SelectedTab() != "mytree") {
        m_nRewardState = 0;
        return;
    }
    for (engine::RefPtr<engine::Node>& mark : m_pRewardMark)
        if (mark)
            mark->setVisible(false);
    const int index = result.nIndex;
    // The index comes from the message, so it is checked before use. Going back to 0 here ends the
    // roll instead of leaving it running without a result.
    if (index < 0 || index >= kRewardPlaces || !m_pRewardMark[index]) {
        m_nRewardState = 0;
        return;
    }
    m_pRewardMark[index]->setVisible(true);
    // Leaving state 1 stops the random moves, so the marker stays put. This comes before the item
    // lookup, so a missing template costs just the notice.
    m_nRewardState = 2;
    const int itemId = GetFruitRewardItemID(static_cast<long long>(result.llFruitID), index);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Copper (-1) and gold (-2) are templates like the others.
    CItem* item =
        templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(itemId))) : nullptr;
    if (!item)
        return;
    // The item's name is an argument, never part of the format.
    const std::string notice = FormatUIText(UIText(103220049), std::vector<std::string>{item->GetItemName()}, kRewardNoticeBytes);
    SendNoticeMsg(3, notice.c_str());
}

// Shows the tip of the clicked reward, finding fruit and reward from the name that
// UpdateGoldSliverRewardItem gave the box.
void CGodTree::IconClick(CWidget* widget)
{
    if (!widget)
        return;
    unsigned long long id = 0;
    int index = 0;
    if (!SplitIconName(widget->GetName(), id, index))
        return;
    // The fruit is looked up by id, not by the selected slot, so the click still finds its own
    // fruit if the list has been reordered. A fruit no longer listed gives a negative slot and no
    // tip.
    const int slot = GetIndexByID(static_cast<long long>(id));
    if (slot < 0)
        return;
    const std::vector<SFruitRewardinfo*>& rewards = m_stManFruitInfo.vecFruit[static_cast<size_t>(slot)].vecReward;
    // The index comes from a name: checked against the fruit's rewards.
    if (rewards.empty() || index < 0 || static_cast<size_t>(index) >= rewards.size() || !rewards[static_cast<size_t>(index)])
        return;
    // A fresh item is built for the tip, with the six-attribute flag, leaving the one bound to the
    // box alone.
    CItem* item = RewardItem(*rewards[static_cast<size_t>(index)], true);
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, 0);
    // The item lives for this call alone, with or without a tip manager, because RewardItem hands
    // ownership to its caller.
    delete item;
}

}  // namespace Dax
