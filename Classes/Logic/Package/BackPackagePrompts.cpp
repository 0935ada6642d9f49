// The bag's prompts (the HUD's new-item and new-equipment popups, the bag window's
// rare-item notice) and the got-goods icon that flies from the hero to the bag button.
// Each prompt is decided at its trigger from the bag, the hero and the notice tables;
// nothing of it is kept.

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BagHero.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kPromptLog = "BackPackage.log";

// Level the rare-item rule is asked with when there is no hero.
const int kNoHeroLevel = 120;
// An item of type 5 gets its popup only while the accepted count from the link is below this cap:
// 9 still prompts, 10 does not.
const int kConquerTaskCap = 10;
const float kFlySeconds = 0.5f;
const float kOpenRowDelay = 0.5f;
const char* const kFlyKey = "daochufei";
// Goods with this picture have nothing to fly.
const char* const kNoFlyImage = "item_14000.png";

enum : int {
    kTypeEquip = 1,
    kTypeConquer = 5,
    kTypeBox = 7,
    kTypeEquipLike = 13,
    kTaskRewardTemplate = 9005,
    kAlwaysPromptTemplate = 9121,
    kFirstBoxTemplate = 8001,
    kLastBoxTemplate = 8020,
};

// The attributes the new-equipment popup names, in the order they are tested.
struct SAttrCode {
    int (CEquipment::*value)() const;
    int code;
};
// At most three rows are named in one popup and the first three that pass win, so moving a row
// changes which attributes the player sees.
const SAttrCode kAttrCodes[] = {
    {&CEquipment::GetAttack, 11},       {&CEquipment::GetCrit, 14},  {&CEquipment::GetDefence, 12},
    {&CEquipment::GetDodge, 13},        {&CEquipment::GetMaxHP, 8},  {&CEquipment::GetMaxMP, 9},
    {&CEquipment::GetMaxSP, 10},        {&CEquipment::GetAttackspeed, 16}, {&CEquipment::GetSpeed, 17},
};

// A link may be left unset. Each use tests the pointer first and falls back to zeros, or to asking
// for the button row.
CBackPackage::SPromptLinks s_links;

int TemplateOf(const CItem* item) { return static_cast<int>(item->GetTempleteId()); }

void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

int RareLevel() {
    int level = 0;
    int sex = 0;
    return CBagHero::GetLevelSex(level, sex) ? level : kNoHeroLevel;
}

}  // namespace

void CBackPackage::SetPromptLinks(const SPromptLinks& links) { s_links = links; }

// False for an empty cell and when there is no hero, so the bag walks can pass GetItem's result
// straight in without a null test of their own.
bool CBackPackage::_UsableNow(CItem* item) {
    int level = 0;
    int sex = 0;
    return item && CBagHero::GetLevelSex(level, sex) && level >= item->GetLowestLevel();
}

void CBackPackage::_AddNewItemPrompt(CItem* item) {
    if (!_UsableNow(item)) return;
    CDataBuff payload;
    payload.PushUInt64(item->GetItemInstanceID());
    Post(MsgId::kNewItemPrompt, payload);
}

// Posts instance id, power gain and three attribute codes. Goods that are not equipment go out
// with gain and codes all zero, so the payload has the same layout either way.
void CBackPackage::_AddNewEquipPrompt(CItem* item) {
    if (!_UsableNow(item)) return;
    int gain = 0;
    int codes[3] = {0, 0, 0};
    if (item->ClassType() == ECT_EQUIPMENT || item->GetItemType() == kTypeEquipLike) {
        // Type 13 also takes this branch, so an item of that type that is not a CEquipment ends
        // here without a popup.
        CEquipment* piece = dynamic_cast<CEquipment*>(item);
        if (!piece) return;
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->getClientValue(CLIENT_NO_EQUIP_PROMPT)) return;
        int level = 0;
        int sex = 0;
        if (!CBagHero::GetLevelSex(level, sex)) return;
        // Sex 0 on the piece fits every hero; another value has to match the hero's own.
        if (piece->GetSex() != 0 && piece->GetSex() != sex) return;
        const int power = piece->GetFightPower(-1, -1);
        CEquipment* worn = CBagHero::GetWorn(piece->GetKind());
        int taken = 0;
        for (const SAttrCode& attr : kAttrCodes) {
            if (taken == 3) break;
            const int mine = (piece->*attr.value)();
            // Against a worn piece the attribute must be strictly higher, with an empty slot it
            // only has to be positive. With attack 40 against 50 and crit 12 against 10, attack is
            // passed over and code 14 becomes the first one named.
            if (worn ? mine > (worn->*attr.value)() : mine > 0) codes[taken++] = attr.code;
        }
        const int old = worn ? worn->GetFightPower(-1, -1) : 0;
        // Total power decides last: a piece of equal or lower power is not offered, even if single
        // attributes were better and their codes are already collected.
        if (old >= power) return;
        // Powers come from table and appended values: the difference may not fit an int.
        gain = ClampToInt(static_cast<long long>(power) - old);
    } else {
        const int type = item->GetItemType();
        const int templateId = TemplateOf(item);
        // Without the link the count is 0, so the cap does not hold back type 5.
        const int conquered = s_links.pConquerAccepted ? s_links.pConquerAccepted() : 0;
        const bool listed = (type == kTypeConquer && conquered < kConquerTaskCap) || type == kTypeBox ||
                            templateId == 1015 || templateId == 1016 || templateId == kAlwaysPromptTemplate;
        if (!listed) return;
    }
    CDataBuff payload;
    payload.PushUInt64(item->GetItemInstanceID());
    payload.PushInt(gain);
    for (int code : codes) payload.PushInt(code);
    Post(MsgId::kNewEquipPrompt, payload);
}

// The cell travels with the notice because the bag window scrolls to it; the window drops a cell
// outside its own 1 to 140.
void CBackPackage::_RareItemNotice(CItem* item, int cell) {
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    if (!notices || !notices->NoticeRareItem(TemplateOf(item), RareLevel())) return;
    CDataBuff payload;
    payload.PushInt(cell);
    Post(MsgId::kBagRareItemNotice, payload);
}

// For a newly gained item. The three prompts are decided independently, so one item can raise more
// than one, and each callee still applies its own level or table test.
void CBackPackage::_GainPrompts(CItem* item, int cell) {
    if (!item) return;
    const int templateId = TemplateOf(item);
    if (item->ClassType() == ECT_EQUIPMENT || item->GetItemType() == kTypeConquer ||
        templateId == kAlwaysPromptTemplate)
        _AddNewEquipPrompt(item);
    // NoticeAdd wants a string to write to, but only its result is used here.
    std::string text;
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    if (notices && notices->NoticeAdd(templateId, text)) _AddNewItemPrompt(item);
    _RareItemNotice(item, cell);
}

// For a stack whose count changed. A shrinking stack can only prompt the always-prompted template;
// the other prompts need growth.
void CBackPackage::_ChangePrompts(CItem* item, int cell, bool grew) {
    if (!item) return;
    const int templateId = TemplateOf(item);
    if ((grew && item->GetItemType() == kTypeConquer) || templateId == kAlwaysPromptTemplate)
        _AddNewEquipPrompt(item);
    if (!grew) return;
    std::string text;
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    if (notices && notices->NoticeAdd(templateId, text)) _AddNewItemPrompt(item);
    _RareItemNotice(item, cell);
}

void CBackPackage::_AddNewItemPrompt() {
    // Counted before the hero test, so a scan that ends early for want of a hero is counted too.
    ++m_nPromptScans;
    int level = 0;
    int sex = 0;
    if (!CBagHero::GetLevelSex(level, sex)) return;
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    int boxCell = -1;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (!_UsableNow(item)) continue;
        const int type = item->GetItemType();
        const int templateId = TemplateOf(item);
        if (type == kTypeEquip || type == kTypeEquipLike) _AddNewEquipPrompt(item);
        // Only the last of the level boxes is prompted, after the walk.
        if (type == kTypeBox && templateId >= kFirstBoxTemplate && templateId <= kLastBoxTemplate) boxCell = cell;
        std::string text;
        // Kind 1 leads to the item popup and kind 2 to the equipment popup. Without the notice
        // tables the kind is 0 and neither follows.
        const int kind = notices ? notices->NoticeLevel(level, templateId, text) : 0;
        if (kind == 1) _AddNewItemPrompt(item);
        if (kind == 2) _AddNewEquipPrompt(item);
    }
    // Cells count from 1, so -1 means no box was met. With boxes in cells 3 and 9 only the one in
    // cell 9 is prompted.
    if (boxCell > 0) {
        CItem* box = m_package.GetItem(boxCell);
        if (_UsableNow(box)) _AddNewEquipPrompt(box);
    }
}

void CBackPackage::_ChangeMapItemPrompt(int mapId) {
    // The map is noted even when the notice tables are absent and nothing gets prompted.
    m_nPromptedMap = mapId;
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    if (!notices) return;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (!_UsableNow(item)) continue;
        std::string text;
        const int kind = notices->NoticeMap(mapId, TemplateOf(item), text);
        if (kind == 1) _AddNewItemPrompt(item);
        if (kind == 2) _AddNewEquipPrompt(item);
    }
}

void CBackPackage::_TaskOverItemPrompt() {
    CItem* chosen = nullptr;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (!_UsableNow(item)) continue;
        // The reward template ends the search at once and beats a type 5 item found earlier.
        // Without it the last usable type 5 item in cell order is taken.
        if (TemplateOf(item) == kTaskRewardTemplate) {
            chosen = item;
            break;
        }
        if (item->GetItemType() == kTypeConquer) chosen = item;
    }
    if (chosen) _AddNewEquipPrompt(chosen);
}

// ---- goods fly ----

void CBackPackage::_StartGoodsFly() {
    float x = 0;
    float y = 0;
    // Only the link's answer matters here; the position is asked for again for each icon in
    // GetGoodsEndPoint.
    if (s_links.pBagButton && s_links.pBagButton(x, y))
        PlayGoodsFlyEffect();
    else
        OpenMainBtn();
}

// Asks for the main buttons to be opened and sets the fly delay. The got goods stay in the list,
// since nothing is popped here.
void CBackPackage::OpenMainBtn() {
    CDataBuff payload;
    payload.PushInt(0);
    payload.PushBool(true);
    payload.PushShort(0);
    Post(MsgId::kMainButtonsAsk, payload);
    m_fFlyDelay = kOpenRowDelay;
}

void CBackPackage::GetGoodsEndPoint(float& x, float& y) {
    x = 0;
    y = 0;
    // The link may have written something before it failed, so both values are set back to zero.
    if (!s_links.pBagButton || !s_links.pBagButton(x, y)) {
        x = 0;
        y = 0;
    }
}

void CBackPackage::PlayGoodsFlyEffect() {
    while (!m_lstGotGoods.empty()) {
        const int templateId = m_lstGotGoods.front();
        // Popped before the template is looked up, so an entry that cannot be shown is not met
        // again by the next call.
        m_lstGotGoods.pop_front();
        CItem* tpl = CItem::FindTemplate(static_cast<unsigned int>(templateId));
        if (!tpl) {
            Sarnik::CLog::Log(kPromptLog, "CBackPackage::PlayGoodsFlyEffect template %d unknown, dropped", templateId);
            return;
        }
        const std::string image = tpl->GetItemImageName();
        if (image == kNoFlyImage) continue;

        float heroX = 0, heroY = 0, mapHeight = 0;
        if (!s_links.pHeroPixel || !s_links.pHeroPixel(heroX, heroY, mapHeight)) heroX = heroY = mapHeight = 0;
        CSceneMgr* scene = CSceneMgr::GetInstance();
        engine::Vec2 origin;
        if (engine::Node* mover = scene ? scene->GetMoveNode() : nullptr) origin = mover->getPosition();
        // The hero's y is turned over against the map height, then moved by the scroll of the move
        // node: height 1000 and y 300 give 700 before the offset.
        const engine::Vec2 start(PixelToPhysical(heroX) + origin.x, PixelToPhysical(mapHeight - heroY) + origin.y);
        engine::Vec2 end;
        GetGoodsEndPoint(end.x, end.y);

        // Each step runs only if the one before it succeeded, so the single test of show below
        // covers sprite, move and wrapper.
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(image);
        engine::MoveTo* move = sprite ? engine::MoveTo::create(kFlySeconds, end) : nullptr;
        COtherShow* show = move ? COtherShow::create(sprite) : nullptr;
        if (!show || !scene) {
            Sarnik::CLog::Log(kPromptLog, "CBackPackage::PlayGoodsFlyEffect no sprite for %s", image.c_str());
            delete show;
            return;
        }
        sprite->setPosition(start);
        show->RunAction(move);
        scene->AddOtherShow(kFlyKey, show, false, true);
    }
}

}  // namespace Dax
