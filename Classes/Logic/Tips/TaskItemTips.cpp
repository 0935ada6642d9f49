/*
 * Shows an equipment reward in a freshly loaded window on each call. ShowTips first copies the
 * reward record's extended attributes into the equipment, then _FillContent writes the widgets
 * from both, and only a window filled without failure is placed. The tip's sprite sheet is put
 * into the engine's shared caches at the start and taken out again on failure or in CloseTips. The
 * equipment and the record are borrowed, so their pointers are cleared along with the window.
 */
#include "Logic/Tips/TaskItemTips.h"

#include <algorithm>

#include "Activity/Task/ItemInfo.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Tips/TipsChild.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/task_itemtips.ui";
const char* const kTipsSheet = "ui/tips.plist";
const char* const kTipsTexture = "ui/tips.pvr";
const int kTipsZ = 1000;
const int kBaseRows = 6;

enum {
    kLevelText = 101410126,
    kSexText = 101410127,
    kSexOneText = 101410128,
    kSexTwoText = 101410129,
    kAnySexText = 101410130,  // also the base of the kind names: kind k is this + k
    kExtendHeading = 101410149,
    kExtendBefore = 101410150,
    kExtendAfter = 101410151,
    kPowerText = 101410152,
    kStreng10Text = 101410153,
    kFullStarsText = 101410154,
};

// Frames and texture sit in two separate caches, so both need their own removal; dropping the
// frames alone would leave the texture cached.
void ReleaseSheet() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kTipsSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTipsTexture);
}

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

CTaskItemTips::CTaskItemTips() = default;

CTaskItemTips::~CTaskItemTips() { m_window.Close(); }

bool CTaskItemTips::ShowTips(CItem* item, const ItemInfo& info) {
    // The frames go into the cache before the layout is loaded, so they can already be found by
    // name while the window is built and filled.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTipsSheet);
    m_window.Close();
    if (m_window.Load(kLayout)) {
        // The cast gives null for a null item as well as for one of another class; _FillContent
        // then refuses both.
        m_pEquipment = dynamic_cast<CEquipment*>(item);
        m_pInfo = &info;
        if (m_pEquipment) {
            // Clearing first keeps repeated shows of the same equipment from piling the attributes
            // up.
            m_pEquipment->ClearExpandAttribute();
            // The record states a count and also carries a list, and the smaller of the two wins.
            // With 5 stated and 3 listed, 3 are added and no index runs past the end.
            const size_t count = std::min<size_t>(info.aFlags[2], info.vecAttributes.size());
            for (size_t n = 0; n < count; ++n)
                m_pEquipment->AddExpandAttribute(info.vecAttributes[n].nKind, info.vecAttributes[n].nValue);
        }
        if (_FillContent(item, info)) {
            m_window.GetWindow()->setPosition(PixelToPhysical(375.f), PixelToPhysical(150.f));
            if (m_window.Place(kTipsZ))
                return true;
        }
    }
    // A failed load, fill or placement ends here, so a false result leaves no window, no borrowed
    // pointers and no cached sheet.
    m_window.Close();
    m_pEquipment = nullptr;
    m_pInfo = nullptr;
    ReleaseSheet();
    return false;
}

bool CTaskItemTips::_FillContent(CItem* item, const ItemInfo& info) {
    CStaticText* name = nullptr;
    CIcon* icon = nullptr;
    CStaticText* level = nullptr;
    CStaticText* sex = nullptr;
    CStaticText* priceLabel = nullptr;
    CStaticText* price = nullptr;
    CStaticText* kind = nullptr;
    CStaticText* base[kBaseRows] = {nullptr};
    CStaticText* heading = nullptr;
    CStaticImage* stars[kStars] = {nullptr};
    CStaticText* extendCount = nullptr;
    CStaticText* powerLabel = nullptr;
    CStaticText* power = nullptr;
    CStaticText* streng10 = nullptr;
    CStaticText* difference = nullptr;
    CStaticText* fullStars = nullptr;
    CStaticImage* sign = nullptr;
    CStaticImage* bound = nullptr;
    CNeededChildren need(m_window);
    need("itemname_txt", name);
    need("icon_item", icon);
    need("use_txt", level);
    need("static_txt14", sex);
    need("sellprice_txt", priceLabel);
    need("sellpricenumber_txt", price);
    need("limittime_txt", kind);
    for (int n = 0; n < kBaseRows; ++n)
        need(Numbered("static_txt", n + 1).c_str(), base[n]);
    need("static_txt7", heading);
    for (int n = 0; n < kStars; ++n)
        need(Numbered("currency_icon_attributelempty", n + 1).c_str(), stars[n]);
    need("static_txt8", extendCount);
    need("static_txt10", powerLabel);
    need("static_txt13", power);
    need("static_txt11", streng10);
    need("static_txt12", difference);
    need("static_txt9", fullStars);
    need("currency_icon_plus1", sign);
    need("tips_print_yibangding1", bound);
    CEquipment* equipment = m_pEquipment;
    // All widgets are looked up before the first is written, so the code below can use each
    // pointer without a check.
    if (!need.AllFound() || !equipment || !item)
        return false;

    name->SetText(item->GetItemName());

    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeOffPoint(engine::Vec2(3.f, 2.f));
    icon->SetForeImage(item->GetItemImageName());
    icon->SetForeImageVisible(true);

    level->SetText(UIText(kLevelText) + std::to_string(item->GetLowestLevel()));

    const int needSex = equipment->GetSex();
    const int sexText = needSex == 1 ? kSexOneText : needSex == 2 ? kSexTwoText : kAnySexText;
    sex->SetText(UIText(kSexText) + UIText(sexText));
    CRole* hero = CRole::GetInstance();
    // Only a stated requirement that the hero does not meet changes the colour. With another
    // value, or without a hero, the label keeps the colour it has.
    if ((needSex == 1 || needSex == 2) && hero && hero->GetSex() != needSex)
        sex->SetColor(225, 0, 0);

    price->SetText(std::to_string(item->GetSellPrice()));
    if (info.aFlags[0] == 0)
        bound->setVisible(false);

    const int k = equipment->GetKind();
    // Kinds 1 to 10 map onto ids 101410131 to 101410140. The bounds matter because the
    // neighbouring ids have other uses: 0 would give the any-sex text and 11 the label 101410141
    // of the attack value.
    kind->SetText(k >= 1 && k <= 10 ? UIText(kAnySexText + k) : std::string());

    const int extended = info.aFlags[2];
    // The number of full stars follows the stated count, not the number of attributes added, and
    // stops at kStars when the count is larger.
    for (int n = 0; n < kStars && n < extended; ++n)
        stars[n]->SetImage("currency_icon_attributelfull.png");

    // The order is also the priority: when more values are non-zero than there is room for, the
    // later ones are left out.
    const struct {
        int value;
        int label;
    } attributes[] = {{equipment->GetAttack(), 101410141},      {equipment->GetDefence(), 101410142},
                      {equipment->GetDodge(), 101410143},       {equipment->GetCrit(), 101410144},
                      {equipment->GetAttackspeed(), 101410145}, {equipment->GetMaxHP(), 101410146},
                      {equipment->GetMaxMP(), 101410147},       {equipment->GetMaxSP(), 101410148}};
    int cursor = 0;
    for (const auto& a : attributes) {
        // A label and its value take two neighbouring slots, so the six slots hold three
        // attributes. With attack 0, defence 20 and dodge 5 as the only non-zero values after it,
        // defence takes slots 0 and 1, dodge takes 2 and 3, and the cursor ends at 4; the loop
        // below then hides 4 and 5.
        if (a.value == 0 || cursor + 1 >= kBaseRows)
            continue;
        base[cursor]->SetText(UIText(a.label));
        base[cursor + 1]->SetText(std::to_string(a.value));
        base[cursor]->setVisible(true);
        base[cursor + 1]->setVisible(true);
        cursor += 2;
    }
    for (int n = cursor; n < kBaseRows; ++n)
        base[n]->setVisible(false);

    heading->SetText(UIText(kExtendHeading));
    if (extended != 0)
        extendCount->SetText(UIText(kExtendBefore) + std::to_string(extended) + UIText(kExtendAfter));

    powerLabel->SetText(UIText(kPowerText));
    power->SetText(std::to_string(equipment->GetFightPower(-1, -1)));
    const int mine = equipment->GetStreng10FightPower();
    streng10->SetText(UIText(kStreng10Text) + std::to_string(mine));

    // The equipment's kind serves as the position at which the worn piece is looked up.
    if (CEquipment* worn = hero ? hero->GetEquipByPositon(k) : nullptr) {
        const int theirs = worn->GetStreng10FightPower();
        // Power values are small; the difference is taken in 64 bits all the same.
        const long long gap = static_cast<long long>(theirs) - mine;
        // The gap is the worn piece's power minus the offered one's. Worn 120 against offered 100
        // gives 20 with the minus image; worn 100 against offered 120 gives -20, shown as 20 with
        // the plus image. The image carries the sign, so the number is written without one.
        if (gap > 0) {
            sign->SetImage("currency_icon_minus.png");
            difference->SetText(std::to_string(gap));
        } else if (gap < 0) {
            sign->SetImage("currency_icon_plus.png");
            difference->SetText(std::to_string(-gap));
        } else {
            sign->setVisible(false);
            difference->setVisible(false);
        }
    }

    if (extended == kStars) {
        fullStars->SetText(UIText(kFullStarsText));
        fullStars->SetColor(255, 0, 0);
    } else {
        fullStars->setVisible(false);
    }
    return true;
}

void CTaskItemTips::CloseTips() {
    // Without a window the shared caches are left alone, so a repeated close does not remove
    // frames that were loaded again in the meantime.
    if (!m_window.GetWindow())
        return;
    m_window.Close();
    m_pEquipment = nullptr;
    m_pInfo = nullptr;
    ReleaseSheet();
}

bool CTaskItemTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
