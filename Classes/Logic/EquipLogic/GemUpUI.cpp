/*
 * Draws the five holes of one slot, prices the next step for the hole worked on and sends the
 * request when the button is pressed. Init loads and binds the layout and has to succeed before
 * the other methods have a window to work on. UpdataGemUI then redraws from the hero's records and
 * the gem tables and leaves the slot, cost mode, needed count and m_bEnough behind for
 * OnBtnClicked. UpdateItem refreshes m_bEnough when the bag changes. AddEffetc starts floating
 * effects, which the panel owns until Update or the destructor deletes them.
 */
#include "Logic/EquipLogic/GemUpUI.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/GemInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGemUpUI::kLayout = "ui/player_gemlvup.ui";

namespace {

const char* const kLog = "GemUpUI";
const int kMaterial = 1007;
const char* const kSelectKey = "ui/5";
const char* const kFeedKey = "animation/effect/ui/271/";
const char* const kLevelUpFolder = "animation/effect/ui/265/";

std::string Key(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }

// Types 6-10 share the pictures of types 1-5: 7 becomes 2.
int PictureType(int type) { return type > 5 ? type - 5 : type; }

// Type 7 at level 3 gives "item_6203.png".
std::string GemPicture(int type, int level)
{
    return FormatUIValues("item_6%d0%d.png", {PictureType(type), level});
}

int Held()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(kMaterial) : 0;
}

SEffectInfo Effect(const char* key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

// One rule for every fixed label: a missing text keeps the layout's words and is reported.
void SetWord(CStaticText* text, int id) { CStrengthSidePanel::SetWord(text, id); }

const GemInfo* Record(CPlayer::GemMap& map, int slot, int hole)
{
    // The map key packs slot and hole: slot 2, hole 3 is 35. A hole without a record gives null.
    auto it = map.find(slot * 16 + hole);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

CGemUpUI::CGemUpUI() {}

CGemUpUI::~CGemUpUI()
{
    // Listeners go first so that no bag update reaches a panel being taken apart. The shows are
    // owned through the raw pointers in m_lstEffects, so those that Update has not yet removed are
    // deleted here. m_pSelectShow is a child of the form and is not in that list.
    m_listeners.Clear();
    m_window.Close();
    for (COtherShow* show : m_lstEffects)
        delete show;
    m_lstEffects.clear();
}

bool CGemUpUI::Init()
{
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "m_pGemUpUI创建失败...");
        return false;
    }
    m_window.Bind("gem_btn_activate_u1", m_pActionBtn);
    m_window.Bind("pic_gem", m_pGemPic);
    m_window.Bind("currency_frame_load1", m_pExpBar);
    m_window.Bind("static_txt6", m_pNameText);
    m_window.Bind("static_txt7", m_pAttrText);
    m_window.Bind("static_txt8", m_pExpTitle);
    m_window.Bind("static_txt9", m_pExpText);
    m_window.Bind("static_txt10", m_pCostTitle);
    m_window.Bind("static_txt11", m_pCostText);
    m_window.Bind("currency_frame_loadground1", m_pBarBack);
    for (int i = 0; i < kHoles; ++i) {
        // Widget names count from 1: hole 0 binds "icon1" and "static1_txt".
        m_window.Bind(("icon" + std::to_string(i + 1)).c_str(), m_pHoleIcons[i]);
        m_window.Bind(("static" + std::to_string(i + 1) + "_txt").c_str(), m_pHoleTexts[i]);
    }
    // Later code uses most of the bound pointers without a test, so one missing widget closes the
    // window and fails the whole Init.
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "控件空指针");
        m_window.Close();
        return false;
    }
    for (CIcon* icon : m_pHoleIcons)
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGemUpUI::OnIconClicked));
    m_pActionBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGemUpUI::OnBtnClicked));
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* hintLevel = globals ? globals->GetGlobalData(1001) : nullptr;
    // The button hint is for heroes below the level held in global value 1001; without that value
    // or a hero it is left out.
    if (hintLevel && CRole::GetInstance() && CRole::GetInstance()->GetLevel() < hintLevel->value)
        m_pActionBtn->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(1), true);
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!m_window.Place())
        return false;
    CWidgetForm* form = m_window.GetWindow();
    form->setVisible(true);
    // From here on bag changes reach UpdateItem, which ignores them until the first UpdataGemUI
    // because m_nCostMode is still 100.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CGemUpUI::UpdateItem);
    const SEffectInfo select = Effect(kSelectKey);
    // The settings are looked up under "ui/5", while the animation is loaded from
    // "animation/effect/ui/5/".
    m_pSelectShow = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kSelectKey + "/");
    if (m_pSelectShow) {
        m_pSelectShow->setScale(select.Scale);
        m_pSelectShow->SetAnimation(select.ActionID, 0, -1, 0, 0.1f);
        m_pSelectShow->setVisible(true);
        m_pSelectShow->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pSelectShow->setPosition(engine::Vec2(0.f, 0.f));
        form->addChild(m_pSelectShow, 100);
    }
    SetLanguageWord();
    if (close)
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CGemUpUI::OnBtnCloseClicked));
    return true;
}

void CGemUpUI::SetLanguageWord()
{
    // This is a starting caption: UpdataGemUI sets the same text for an activation and text
    // 100620106 for feeding.
    SetWord(m_pActionBtn, 100210034);
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt8", 100210035}, {"static_txt5", 100210036}, {"static_txt4", 100210037},
                  {"static_txt3", 100210038}, {"static_txt2", 100210039}, {"static_txt1", 100210040},
                  {"static_txt0", 100210041}};
    for (const auto& t : kTexts)
        SetWord(m_window.Find<CStaticText>(t.name), t.text);
}

void CGemUpUI::_ShowCostColour()
{
    if (!m_pCostText)
        return;
    if (m_bEnough)
        m_pCostText->SetColor(0, 0, 255);
    else
        m_pCostText->SetColor(255, 0, 0);
}

void CGemUpUI::UpdataGemUI(uint8_t slot, uint8_t hole)
{
    m_nSlot = slot;
    m_nHole = hole;
    m_bEnough = true;
    CRole* hero = CRole::GetInstance();
    CGemDataMgr* tables = CGemDataMgr::GetInstance();
    // hole indexes the five-element widget arrays below, so 5 or more has to stop here.
    if (!m_window.GetWindow() || !m_pActionBtn || !hero || !hero->GetGemInfo() || !tables || hole >= kHoles)
        return;
    CPlayer::GemMap& map = *hero->GetGemInfo();
    if (m_pSelectShow) {
        const engine::Vec2 at = m_pHoleIcons[hole]->getPosition();
        m_pSelectShow->setPosition(engine::Vec2(static_cast<float>(static_cast<int>(at.x + PixelToPhysical(30.f))),
                                                static_cast<float>(static_cast<int>(at.y))));
    }
    const GemInfo* current = Record(map, slot, hole);
    // A hole without a record is drawn from a default-constructed GemInfo, which spares the code
    // below any null test.
    const GemInfo g = current ? *current : GemInfo();
    const GemActiviteData* activation = tables->GetGemActiviteData(Key(slot + 1, hole + 1));
    // Picture, colour and attributes come from the level being worked towards: type 3 at level 2
    // reads "3_3". Without this row or the activation row, the texts, bar and hole icons stay as
    // they were.
    const GemUpData* next = tables->GetGemUpData(Key(g.cValue2, g.cLevel + 1));
    if (!activation || !next)
        return;
    const engine::Color3B colour = next->color;
    m_pGemPic->SetImage(GemPicture(g.cValue2, g.cLevel + 1));
    m_pNameText->SetText(FormatUIValues(UIText(100620101), {UIText(100820019 + g.cValue2),
                                                          g.cActivated == 1 ? g.cLevel + 1 : g.cLevel}));
    m_pNameText->SetColor(colour.r, colour.g, colour.b);
    long long sum = 0;
    for (int v : next->nAttr)
        sum += v;
    // Type 1 gives offset 0 and type 5 offset 4; type 6 gives 0 again, so types 6-10 share the
    // words of 1-5.
    m_pAttrText->SetText(FormatUIValues("+%d%s", {sum, UIText(100820030 + (g.cValue2 + 4) % 5)}));
    m_pAttrText->SetColor(colour.r, colour.g, colour.b);
    const bool barShown = g.cActivated == 1;
    if (!barShown) {
        // Holes 0-2 are opened with the hero's GetZhenQi() amount, cost mode 1; holes 3 and 4 with
        // pieces of the material, cost mode 2. OnBtnClicked and UpdateItem branch on this mode,
        // since only the pieces lie in the bag and can be bought from here.
        if (hole <= 2) {
            m_nCostMode = 1;
            m_bEnough = hero->GetZhenQi() >= activation->nZhenQiCost;
            m_pCostTitle->SetText(UIText(100620102));
            m_pCostText->SetText(std::to_string(activation->nZhenQiCost));
        } else {
            m_nCostMode = 2;
            m_nNeedCount = activation->nMaterialCount;
            m_bEnough = Held() >= m_nNeedCount;
            m_pCostTitle->SetText(UIText(100620103));
            m_pCostText->SetText(FormatUIText(UIText(100620104), {static_cast<long long>(m_nNeedCount)}));
        }
        m_pActionBtn->SetText(UIText(100210034));
    } else {
        // A missing level record or a requirement of 0 leaves the bar empty.
        const GemUpData* level = tables->GetGemUpData(Key(g.cValue2, g.cLevel));
        // Feeding is paid in the material, at the price in the row of the present level: type 3 at
        // level 2 pays by "3_2", not by the "3_3" row that supplies the picture.
        m_nCostMode = 2;
        m_nNeedCount = level ? level->nMaterialCount : 0;
        m_pCostTitle->SetText(UIText(100620105));
        m_pCostText->SetText(FormatUIText(UIText(100620104), {static_cast<long long>(m_nNeedCount)}));
        m_bEnough = Held() >= m_nNeedCount;
        const int need = level ? level->nUpgradeNeed : 0;
        m_pExpText->SetText(level ? FormatUIValues("%d/%d", {g.nValue3, need}) : std::string());
        // The product is taken in long long so that a large experience value does not overflow
        // int. The integer division rounds down: 37 of 120 gives 3700 / 120 = 30.
        m_pExpBar->SetPercentage(need > 0 ? static_cast<float>(static_cast<long long>(g.nValue3) * 100 / need) : 0.f);
        m_pActionBtn->SetText(UIText(100620106));
    }
    m_pExpBar->setVisible(barShown);
    m_pBarBack->setVisible(barShown);
    m_pExpTitle->setVisible(barShown);
    m_pExpText->setVisible(barShown);
    _ShowCostColour();
    for (int i = 0; i < kHoles; ++i) {
        const GemInfo* h = Record(map, slot, i);
        const GemInfo hr = h ? *h : GemInfo();
        CIcon* icon = m_pHoleIcons[i];
        // Each redraw adds a new sprite, so the old one is removed first; otherwise the pictures
        // would pile up.
        icon->removeAllChildrenWithCleanup(true);
        // Slot 0, hole 2 becomes 13, the number OnIconClicked later passes to the gem tip.
        icon->setKey((slot + 1) * 10 + i + 1);
        std::string picture;
        // While the gem worked on is not activated, its hole and those after it count as grey.
        // With cPlace 1, hole 0 stays coloured and 1-4 are marked; the lock branch below then
        // clears the mark for 3 and 4.
        bool grey = g.cActivated != 1 && g.cPlace <= i;
        if (i <= 2) {
            m_pHoleTexts[i]->SetText(hr.cLevel < 7 ? FormatUIText(UIText(100620107), {static_cast<long long>(hr.cLevel % 10)})
                                                   : UIText(100620108));
            picture = grey ? FormatUIValues("gem_icon_6%d01.png", {PictureType(hr.cValue2)})
                           : GemPicture(hr.cValue2, hr.cLevel % 10);
        } else {
            m_pHoleTexts[i]->SetText(FormatUIText(UIText(100620107), {static_cast<long long>(hr.cLevel)}));
            // Holes 3 and 4 show a lock and no level until the hole worked on is one of them.
            // Their pictures then use the type of the gem worked on, not the type in their own
            // records.
            if (hole <= 2) {
                picture = "currency_icon_lock2.png";
                m_pHoleTexts[i]->SetText("");
                grey = false;
            } else {
                picture = grey ? FormatUIValues("gem_icon_6%d01.png", {PictureType(g.cValue2)})
                               : GemPicture(g.cValue2, hr.cLevel);
            }
        }
        if (grey)
            m_pHoleTexts[i]->SetColor(192, 192, 192);
        else
            m_pHoleTexts[i]->SetColor(colour.r, colour.g, colour.b);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
        if (!sprite)
            break;
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        sprite->setPosition(engine::Vec2(0.f, 0.f));
        icon->addChild(sprite);
    }
}

void CGemUpUI::OnBtnClicked(CWidget*)
{
    CDataBuff up;
    up.PushInt(static_cast<int>(MsgId::kGemUpRequest));
    up.PushChar(static_cast<char>(m_nSlot));
    if (m_bEnough) {
        SendMsgToServer(up.GetData(), static_cast<unsigned int>(up.GetLength()));
        return;
    }
    if (m_nCostMode == 1) {
        SendNoticeMsg(1, UIText(100620100).c_str());
        return;
    }
    // Only a shortage of material gets this far. With 20 needed and 14 held, 6 are missing.
    const int missing = m_nNeedCount - Held();
    CBackPackage* bag = CBackPackage::GetInstance();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Gold counts against the missing pieces, as the shop sells them one gold each at least.
    if (!bag || bag->GetGold() < missing || !settings || !settings->getAutoBuyItem(kMaterial)) {
        CDataBuff open;
        open.PushInt(kMaterial);
        open.PushInt(m_nNeedCount);
        SendMsg(MsgId::kQuickBuyOpen, open.GetData(), static_cast<unsigned int>(open.GetLength()));
        return;
    }
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(2, 2) : nullptr;
    const ShopItemInfo* entry = nullptr;
    if (page)
        for (const ShopItemInfo& goods : *page)
            if (goods.nItemId == kMaterial)
                entry = &goods;
    // When the shop page does not offer the material, neither a purchase nor a request is sent.
    if (!entry)
        return;
    // The purchase goes out ahead of the request, because the request spends the pieces being
    // bought.
    SendShopPurchase(CShop::kGoldMall, *entry, missing, CShop::kGoldCurrency);
    SendMsgToServer(up.GetData(), static_cast<unsigned int>(up.GetLength()));
}

void CGemUpUI::OnIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (icon && CTipsMgr::GetInstance())
        CTipsMgr::GetInstance()->ShowGemTips(icon->getKey());
}

// CGemLogic owns this panel and destroys it on this message; the panel does not delete itself.
void CGemUpUI::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kGemUpClose, nullptr, 0); }

void CGemUpUI::UpdateItem(CCBackPackItemUpdate&)
{
    if (m_nCostMode != 2)
        return;
    // With the flag recounted here, a click after the missing pieces arrive sends the request
    // without another UpdataGemUI.
    m_bEnough = Held() >= m_nNeedCount;
    _ShowCostColour();
}

void CGemUpUI::_Track(COtherShow* show)
{
    if (show)
        m_lstEffects.push_back(show);
}

void CGemUpUI::AddEffetc(int gained, uint8_t kind, int exp)
{
    CWidgetForm* form = m_window.GetWindow();
    // A gain of 0 shows nothing at all, the level-up animation included.
    if (!form || gained == 0)
        return;
    const engine::Size size = form->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    const engine::Vec2 rise(0.f, 150.f);
    if (engine::Label* label = engine::Label::create(FormatUIValues("+%d", {gained}), GetFontFormat(),
                                                     PixelToPhysical(20.f))) {
        label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        label->setPosition(centre);
        if (kind == 1)
            label->setColor(engine::Color3B{0, 255, 0});
        else if (kind == 2)
            label->setColor(engine::Color3B{153, 51, 250});
        if (COtherShow* show = COtherShow::create(label)) {
            form->addChild(label);
            show->RunAction(engine::MoveBy::create(1.5f, rise));
            _Track(show);
        }
    }
    // Kind 1 plays folder 271 and kind 2 folder 270; any other kind gets the floating number
    // without an animation.
    const char* folder = kind == 1 ? "animation/effect/ui/271/" : kind == 2 ? "animation/effect/ui/270/" : nullptr;
    if (folder) {
        CNewAnimation* player = CNewAnimation::AnimationWithFile(folder, false, true, false);
        if (player) {
            const SEffectInfo info = Effect(kFeedKey);
            player->setAnchorPoint(engine::Vec2(0.5f, 1.f));
            player->setPosition(engine::Vec2(centre.x, centre.y + PixelToPhysical(20.f)));
            if (CAniOtherShow* show = CAniOtherShow::create(player)) {
                form->addChild(player);
                player->setScale(info.Scale);
                show->RunAction(engine::MoveBy::create(1.5f, rise));
                show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.3f);
                _Track(show);
            }
        }
    }
    // exp is what the gem holds after feeding. 0 is taken as a level just gained, in line with
    // CGemLogic::NextHole, which moves on to another hole at the same value.
    if (exp == 0) {
        CNewAnimation* player = CNewAnimation::AnimationWithFile(kLevelUpFolder, false, true, false);
        if (player) {
            const SEffectInfo info = Effect(kLevelUpFolder);
            player->setAnchorPoint(engine::Vec2(0.5f, 1.f));
            player->setPosition(engine::Vec2(centre.x, centre.y + PixelToPhysical(50.f)));
            if (CAniOtherShow* show = CAniOtherShow::create(player)) {
                form->addChild(player);
                player->setScale(info.Scale);
                show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.2f);
                _Track(show);
            }
        }
    }
}

void CGemUpUI::Update(float)
{
    // erase returns the following element, so the iterator is advanced by hand only past shows
    // still running. The delete has to come before erase, which destroys the list node holding the
    // pointer.
    for (auto it = m_lstEffects.begin(); it != m_lstEffects.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            it = m_lstEffects.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Dax
