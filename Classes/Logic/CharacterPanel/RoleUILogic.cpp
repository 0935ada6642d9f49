/*
 * Builds the character panel's window, routes tab changes and outside messages to its pages, and
 * takes everything down again. Init loads the sheets and layout, sets up the pages in a fixed
 * order, and only then attaches listeners and draws the hero's current values. Tab clicks and page
 * messages meet in one switch routine, which remembers the current tab by its checkbox name.
 * Update drives what needs time: the rolling reel, the flying piece, the automatic strengthening
 * run and a postponed redraw. The destructor closes the window before dropping the picture sheets.
 */
#include "Logic/CharacterPanel/RoleUILogic.h"

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CRollImage.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CRoleUILogic::kLayout = "ui/player.ui";

namespace {

const char* const kSheets[] = {"ui/player_1.plist", "ui/mounts.plist", "ui/shenqi48.plist", "ui/gem.plist",
                               "ui/qh.plist"};
const char* const kTextures[] = {"ui/player_1.pvr", "ui/mounts.pvr", "ui/shenqi48.pvr", "ui/gem.pvr", "ui/qh.pvr"};
// Serves both as the effect table's key and as the folder below "animation/effect/".
const char* const kSlotEffectKey = "ui/5";

// Checkbox names double as tab identities: the switch compares them with m_strCurTab, so they must
// match the layout's names exactly.
const char* const kRoleBox = "player_btn_juese_u1";
const char* const kAttrBox = "ability_btn_shuxing_u1";
const char* const kHorseBox = "mounts_btn_bqzq_u1";
const char* const kGemBox = "gem";
const char* const kStrengBox = "qh";
const char* const kHorseWeaponBox = "horseweapon";

// Labels the frame names once the pages stand; 0: the widget must exist, its page writes it.
const struct {
    const char* name;
    int text;
} kFixedLabels[] = {
    {"qh", 100210008},
    {"gem7_txt1", 100210009},
    {"gem6_txt1", 100210010},
    {"gem_txt1", 100210011},
    {"gem", 100210012},
    {"static_txt_ts02", 100210013},
    {"static_txt_ts01", 100210014},
    {"static_txt_zqsd", 100210016},
    {"static_txt_zqsb", 100210017},
    {"static_txt_zqbj", 100210018},
    {"static_txt_zqfy", 100210019},
    {"static_txt_zqgj", 100210020},
    {"static_txt_zqtl", 100210021},
    {"static_txt_zqnl", 100210022},
    {"static_txt_zqsm", 100210023},
    {"static_txt_zqdj", 0},
    {"static_txt35", 100210026},
    {"static_txt33", 100210027},
    {"static_txt31", 100210028},
    {"static_txt29", 100210029},
    {"static_txt27", 100210030},
    {"static_txt", 0},
    {"mounts_btn_jnsj_u1", 0},
    {"mounts_btn_bqzq_u1", 0},
    {"ability_btn_shuxing_u1", 0},
    {"player_btn_juese_u1", 0},
};

} // namespace

// ---- readers ----

bool ReadEquipFlyOverRequest(const void* payload, unsigned int length, SEquipFlyOverRequest& out)
{
    // A null payload is read as empty whatever length came with it.
    CDataParse in(payload, payload ? length : 0);
    SEquipFlyOverRequest read;
    read.nItemType = in.ReadINT();
    read.ullInstanceId = in.ReadINT_64();
    read.nPosition = in.ReadINT();
    read.nStartX = in.ReadINT();
    read.nStartY = in.ReadINT();
    read.strFrame = in.ReadString();
    if (in.Failed())
        return false;
    out = read;
    return true;
}

// The request is filled in a local copy, so a payload too short for the tab number leaves `out` as
// it was.
bool ReadTabRequest(const void* payload, unsigned int length, STabRequest& out)
{
    CDataParse in(payload, payload ? length : 0);
    STabRequest read;
    read.nTab = in.ReadINT16();
    if (in.Failed())
        return false;
    // The tab number takes two bytes, so a third means a keep byte follows: length 2 leaves
    // bHasKeep false, length 3 sets it and fills cKeep.
    if (length > 2) {
        read.bHasKeep = true;
        read.cKeep = in.ReadUINT8();
    }
    out = read;
    return true;
}

// ---- frame ----

CRoleUILogic::CRoleUILogic()
    : m_pWindow(nullptr),
      m_pTitle(nullptr),
      m_pCloseBtn(nullptr),
      m_pHelpBtn(nullptr),
      m_pRealmIcon(nullptr),
      m_pTab(nullptr),
      m_pSlotEffect(nullptr),
      m_pRealmEffect(nullptr),
      m_cQuietSwitch(0),
      m_cGemUnusable(0),
      m_cStrengUnusable(0),
      m_pHorseBox(nullptr),
      m_pGemBox(nullptr),
      m_pStrengBox(nullptr),
      m_pHorseWeaponBox(nullptr),
      m_pHorseWeaponForm(nullptr),
      m_pRoleForm(nullptr),
      m_pChapterIcon(nullptr),
      m_pRingIcon(nullptr),
      m_pBodyIcon(nullptr),
      m_pWeaponMaleIcon(nullptr),
      m_pWeaponFemaleIcon(nullptr),
      m_pFlagIcon(nullptr),
      m_pGuildName(nullptr),
      m_nRollingReel(-1),
      m_pFlySprite(nullptr),
      m_pFlyAction(nullptr),
      m_ullFlyInstanceId(0),
      m_pHorseForm(nullptr),
      m_pHorseSkillBtn(nullptr),
      m_pHorseLookIcon(nullptr),
      m_pHorseNameIcon(nullptr),
      m_pHorseStageIcon(nullptr),
      m_pDuanGuIcon(nullptr),
      m_pFireSkillIcon(nullptr),
      m_pGradeBar(nullptr),
      m_pGradeText(nullptr),
      m_pDigitBatch(nullptr),
      m_pHSkillForm(nullptr),
      m_pHSkillBatch(nullptr),
      m_window(m_pWindow),
      m_bOpenFunListened(false)
{
    for (int i = 0; i < kReelCount; ++i) {
        m_pPotenPlaces[i] = nullptr;
        m_pPotenDigits[i] = nullptr;
    }
    for (CStaticText*& text : m_pHorseAttrTexts)
        text = nullptr;
    for (CItemIconBox*& box : m_pHorseBoxes)
        box = nullptr;
    // The gem and strengthen fields are absent from the initialiser list; giving them their
    // starting values is left to these two calls.
    ReSetGemTab();
    ReSetStrengTab();
}

CRoleUILogic::~CRoleUILogic()
{
    _ReleaseReels();
    if (CHorseWeaponLogic* weapon = CHorseWeaponLogic::GetInstance())
        weapon->Destroy();
    m_window.Close();
    DropRolePanelSheets();
    // Without a dispatcher there is nobody to tell, so the closing events are skipped. The 2 here
    // answers the 1 that Init raises for both 501 and 1000.
    if (CPublicDispatcher::GetInstance()) {
        m_busListeners.Clear();
        RaiseOperatorEvent(501, 2);
        RaiseOperatorEvent(1000, 2);
    }
    // A piece still in flight is worn all the same.
    if (m_pFlyAction)
        _OnEquipFlyOver();
    m_heroListeners.Clear();
    // These popups live outside the window, so closing it does not reach them; each gets its close
    // message whether or not it was opened.
    for (unsigned int id : {MsgId::kFirstGemClose, MsgId::kGemUpClose, MsgId::kStrengthLogicClose,
                            MsgId::kHorseWeaponWarningClose, MsgId::kHorseWeaponGroupClose,
                            MsgId::kHorseSkillPanelClose, MsgId::kNextHorseClose, MsgId::kStageUpShowClose,
                            MsgId::kRoleAttrItemClose})
        _Post(id);
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

// A sheet that does not exist is passed over, so its absence alone does not stop the build.
void LoadRolePanelSheets()
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets)
        if (frames && SheetExists(sheet))
            frames->addSpriteFramesWithFile(sheet);
}

// Counterpart of LoadRolePanelSheets. Frames are removed before the textures they are cut from,
// and both tables must be kept in step when a sheet is added.
void DropRolePanelSheets()
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* sheet : kSheets)
        if (frames)
            frames->removeSpriteFramesFromFile(sheet);
    for (const char* texture : kTextures)
        if (textures)
            textures->removeTextureForKey(texture);
}

void CRoleUILogic::_Post(unsigned int id)
{
    SendMsg(id, nullptr, 0);
}

// Returns false at the first part that is missing. Whatever was built by then stays in place until
// the destructor, and the listeners, first drawing and opening events further down are not
// reached.
bool CRoleUILogic::Init()
{
    // A standing window makes a repeated call do nothing, which keeps listeners and effects from
    // being added twice.
    if (m_pWindow)
        return true;
    LoadRolePanelSheets();
    _Post(MsgId::kStrengthLogicOpen);
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        RoleUILog("CRoleUILogic::Init %s cannot be loaded", kLayout);
        return false;
    }
    m_pRoleForm = _Find<CWidgetForm>("form1");
    if (!m_pRoleForm)
        return RoleUIMissing("form1");
    m_pRoleForm->SetEventListener(this, &CRoleUILogic::_OnRoleTabTouchUp);

    // The same text id as the role tab's title in the tab switch, so the panel opens with that
    // page's heading.
    if (CStaticText* title = _Find<CStaticText>("static_txt"))
        title->SetText(UIText(100220017));
    m_pTitle = _Find<CStaticText>("static_txt");
    m_pCloseBtn = _Find<CButton>("currency_btn_close_u1");
    m_pRealmIcon = _Find<CIcon>("icon1_wuxuejingjie");
    m_pHelpBtn = _Find<CButton>("currency_btn_bangzhu_d1");
    // The chain names the first missing widget in this order: with both the realm icon and the
    // help button absent, the log gets "icon1_wuxuejingjie".
    if (!m_pTitle || !m_pCloseBtn || !m_pRealmIcon || !m_pHelpBtn)
        return RoleUIMissing(!m_pTitle ? "static_txt"
                             : !m_pCloseBtn ? "currency_btn_close_u1"
                             : !m_pRealmIcon ? "icon1_wuxuejingjie"
                                             : "currency_btn_bangzhu_d1");
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::_OnBtnCloseClicked));
    m_pTitle->SetColor(255, 153, 18);
    m_pRealmIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnRealmIconClick));
    SetRealmIconVisible();
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        m_pHelpBtn->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    // One button and one listener serve all tabs; the tab switch changes just this tag and the
    // visibility.
    m_pHelpBtn->setTag(103220052);
    m_pHelpBtn->setVisible(false);

    SEffectInfo effect;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kSlotEffectKey, effect);
    // The path comes out as "animation/effect/ui/5/". A failed creation leaves the pointer null,
    // which the tab switch checks before hiding the effect.
    m_pSlotEffect = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kSlotEffectKey + "/");
    if (m_pSlotEffect) {
        m_pSlotEffect->setScale(effect.Scale);
        m_pSlotEffect->SetAnimation(effect.ActionID, 0, -1, 0, 0.1f);
        m_pSlotEffect->setVisible(false);
        m_pSlotEffect->setPosition(engine::Vec2(0.f, 0.f));
        m_pSlotEffect->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pWindow->addChild(m_pSlotEffect, 100);
    }

    if (!_InitRoleTab() || !_InitAttrTab() || !_InitHorseTab())
        return false;
    // The page flags are set just when that page's own setup fails. After an earlier stop they
    // remain 0, which is why _StrengDrawable also tests the form pointer.
    if (!InitGemTab()) {
        m_cGemUnusable = 1;
        return false;
    }
    if (!InitStrengTab()) {
        m_cStrengUnusable = 1;
        return false;
    }
    if (!InitHorseWeaponTab())
        return false;

    // Every name is checked before any text is written, so a missing widget ends the build with no
    // label changed. The second pass skips entries with text 0.
    for (const auto& label : kFixedLabels)
        if (!_Find<CWidget>(label.name))
            return RoleUIMissing(label.name);
    for (const auto& label : kFixedLabels) {
        if (!label.text)
            continue;
        if (CStaticText* text = _Find<CStaticText>(label.name))
            text->SetText(UIText(label.text));
    }

    // Listening starts once the pages stand, so no callback can arrive while their widgets are
    // still being looked up.
    if (CRole* hero = CRole::GetInstance()) {
        m_heroListeners.Listen(hero, this, &CRoleUILogic::EventCallBack);
        m_heroListeners.Listen(hero, this, &CRoleUILogic::EquipChangedCallBack);
        m_heroListeners.Listen(hero, this, &CRoleUILogic::_OnRoleFightPowerChanged);
    }
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_busListeners.Listen(bus, this, &CRoleUILogic::OnGuildChanged);

    // Listeners report later changes only, so the present state is drawn once by hand. The loop
    // covers the worn positions 1 to 10; the mount's 20 to 23 are not among them.
    _ShowFightPower();
    for (int p = 1; p <= 10; ++p)
        _ShowEquip(p);
    _ShowPlayer();

    m_pTab = _Find<CTab>("lable");
    if (m_pTab)
        m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::_OnTabButtonClicked));
    RaiseOperatorEvent(1000, 1);
    RaiseOperatorEvent(501, 1);
    return true;
}

// Leaves the window and the bus listener to the destructor. That also releases the reels, so
// _ReleaseReels has to bear being called twice.
void CRoleUILogic::UnInit()
{
    m_heroListeners.Clear();
    _ReleaseReels();
}

int CRoleUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
        case MsgId::kRowCharacterTap: {
            // An empty message is ignored silently, while one that is too short is logged and
            // dropped.
            if (length == 0)
                return 0;
            SEquipFlyOverRequest request;
            if (!ReadEquipFlyOverRequest(payload, length, request)) {
                RoleUILog("48 dropped: %u bytes", length);
                return 0;
            }
            _StartEquipFlyOver(request);
            return 0;
        }
        case MsgId::kCharacterPanelPage: {
            STabRequest request;
            if (!ReadTabRequest(payload, length, request)) {
                RoleUILog("50 dropped: %u bytes", length);
                return 0;
            }
            // A build that stopped early never kept the tab control, which still turns pages.
            CTab* tab = m_pTab ? m_pTab : _Find<CTab>("lable");
            if (!m_pWindow || !tab)
                return 0;
            CCheckbox* box = nullptr;
            // Numbers 2 and 3 both lead to the mount page; they differ in that 3 may carry the
            // keep byte. A number without a case leaves the box null and the message has no
            // effect.
            switch (request.nTab) {
                case 2:
                case 3: box = m_pHorseBox; break;
                case 4: box = m_pStrengBox; break;
                case 5: box = m_pGemBox; break;
                case 6: box = m_pHorseWeaponBox; break;
                default: break;
            }
            if (!box)
                return 0;
            // Must be set before the selection below, because _OnTabButtonClicked reads it during
            // that call, and cleared right after so that later clicks act normally. Tab 3 with
            // keep 1 leaves the mount popups and the bag as they are.
            if (request.nTab == 3 && request.bHasKeep)
                m_cQuietSwitch = request.cKeep;
            tab->SetSelCheckBox(box);
            m_cQuietSwitch = 0;
            // This tab is gated and its button may still be hidden, so a request for the page also
            // shows the button.
            if (request.nTab == 6)
                box->setVisible(true);
            return 0;
        }
        case MsgId::kAutoStrengthConfirmed:
            // The piece's state picks the kind of run: 0 strengthens, 1 stages up, and any other,
            // say 3, gives 2, which is manual, so Update takes no steps.
            m_nAutoMode = m_nStrengState == 0 ? 0 : m_nStrengState == 1 ? 1 : 2;
            OnEquipIconClicked(nullptr);
            return 0;
        case MsgId::kStrengthenError: {
            CDataParse in(payload, payload ? length : 0);
            ErrorInfo(in);
            return 0;
        }
        default: return 0;
    }
}

void CRoleUILogic::EventCallBack(CRoleAttrChanged& event)
{
    _ShowAttrValue(event.nAttr);
    // Attribute 1 also governs the realm icon and the mount's level display, so both are refreshed
    // with it.
    if (event.nAttr == 1) {
        SetRealmIconVisible();
        _HorseLevelUp();
    }
}

// On the strengthen tab a pending bless tip takes the place of closing, and the panel stays open.
// Otherwise closing is only requested by message; the panel does not destroy itself here.
void CRoleUILogic::_OnBtnCloseClicked(CWidget*)
{
    CGlobalInstanceMsg* cache = CGlobalInstanceMsg::GetInstance();
    if (m_strCurTab == kStrengBox && cache && cache->DoesShowBlessTips()) {
        _Post(MsgId::kStrengthBlessOpen);
        return;
    }
    _Post(MsgId::kCharacterPanelClose);
}

// Id 0 empties the title, as happens on the mount-weapon tab, whose branch sets no id.
void CRoleUILogic::_SetTitle(int textId)
{
    if (m_pWindow && m_pTitle)
        m_pTitle->SetText(textId ? UIText(textId) : std::string());
}

void CRoleUILogic::_OnTabButtonClicked(CWidget* widget)
{
    // Comes before the same-tab check, so clicking the current tab again still hides the slot
    // highlight.
    if (m_pSlotEffect)
        m_pSlotEffect->setVisible(false);
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box)
        return;
    const std::string name = box->GetName();
    if (name == m_strCurTab)
        return;
    const bool quiet = m_cQuietSwitch == 1;
    if (!quiet)
        for (unsigned int id : {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose, MsgId::kStageUpShowClose,
                                MsgId::kStageUpClose})
            _Post(id);
    // Posted on every switch, quiet ones included, and ahead of the branches, since the attribute
    // branch opens the same popup again.
    _Post(MsgId::kRoleAttrItemClose);
    int title = 0;
    m_strCurTab = name;
    // Tag 0 keeps the button's previous tag, which is enough for tabs that hide it.
    auto help = [this](int tag, bool shown) {
        if (!m_pHelpBtn)
            return;
        if (tag)
            m_pHelpBtn->setTag(tag);
        m_pHelpBtn->setVisible(shown);
    };
    if (name == kRoleBox) {
        title = 100220017;
        RaiseOperatorEvent(501, 0);
        help(0, false);
        _Post(MsgId::kHorseSkillPanelClose);
    } else if (name == kAttrBox) {
        title = 100220018;
        RaiseOperatorEvent(502, 0);
        help(0, false);
        _Post(MsgId::kHorseSkillPanelClose);
        _Post(MsgId::kRoleAttrItemOpen);
    } else if (name == kHorseBox) {
        title = 100220019;
        if (!quiet) {
            _Post(MsgId::kNextHorseOpen);
            _Post(MsgId::kBagWinClose);
        }
        RaiseOperatorEvent(510, 0);
        help(103220052, true);
    } else if (name == kGemBox) {
        title = 100220020;
        // A position chosen earlier survives leaving the tab and is requested again on return; -1
        // means none has been chosen yet.
        if (m_nGemPos < 0) {
            _Post(MsgId::kFirstGemOpen);
        } else {
            _Post(MsgId::kFirstGemClose);
            OnGemIconClicked(m_pGemIcons[m_nGemPos]);
        }
        _Post(MsgId::kNextHorseClose);
        _Post(MsgId::kBagWinClose);
        // A fresh page opens on the weakest position.
        if (m_nWeakestGem >= 0 && m_nWeakestGem <= 9 && m_pGemIcons[m_nWeakestGem] && m_nGemPos < 0)
            OnGemIconClicked(m_pGemIcons[m_nWeakestGem]);
        help(0, false);
    } else if (name == kStrengBox) {
        title = 100220021;
        UpdateStrengPage();
        // Positions count from 1 and chosen pieces from 0, so lowest position 3 selects index 2.
        // The value 100 means none and falls through to the stage-up search.
        if (m_cLowestPos >= 1 && m_cLowestPos <= 10) {
            m_cChosenEquip = static_cast<uint8_t>(m_cLowestPos - 1);
            OnEquipIconClicked(nullptr);
            // The piece has just been drawn, so the pending redraw is dropped; otherwise Update
            // would repeat it on the next frame.
            m_bStrengRedraw = false;
        } else {
            // The map runs in ascending order and the last match is kept, so the highest ready
            // position wins: with 2 and 7 ready and 9 not, position 7 is taken as index 6.
            int ready = 100;
            for (const auto& position : m_stageUpReady)
                if (position.second)
                    ready = position.first;
            // With no piece to work on, the recommendation is shown and the null row hides the
            // forging bar.
            if (ready == 100) {
                ShowRecommend();
                UpdateForgingNum(0, nullptr, 1);
            } else {
                m_cChosenEquip = static_cast<uint8_t>(ready - 1);
                OnEquipIconClicked(nullptr);
                m_bStrengRedraw = false;
            }
        }
        _Post(MsgId::kNextHorseClose);
        _Post(MsgId::kBagWinClose);
        help(103220079, true);
    } else if (name == kHorseWeaponBox) {
        if (!_SwitchToHorseWeapon())
            return;
        help(103220057, true);
    }
    if (name != kGemBox) {
        _Post(MsgId::kFirstGemClose);
        _Post(MsgId::kGemUpClose);
    }
    if (name != kStrengBox) {
        // Leaving the strengthen page ends an automatic run; without this Update would go on
        // taking steps behind another page.
        m_nAutoMode = 2;
        _Post(MsgId::kStrengthPreviewClose);
        _Post(MsgId::kStrengthRecommendClose);
    }
    _SetTitle(title);
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

void CRoleUILogic::Update(float dt)
{
    // At most one reel rolls at a time. The upper bound also covers reels already released by
    // UnInit.
    if (m_nRollingReel >= 0 && m_nRollingReel < static_cast<int>(m_reels.size()))
        m_reels[static_cast<size_t>(m_nRollingReel)]->Update(dt);
    // The flight's end is found by polling here, so the piece is put on only while Update keeps
    // being called.
    if (m_pFlyAction && m_pFlyAction->isDone())
        _OnEquipFlyOver();
    if (m_nAutoMode == 0 || m_nAutoMode == 1) {
        // A step needs both more than 1.0 on the timer and the ready flag. Time goes on adding up
        // while the flag is down, so a late answer is followed by a step at once. From 0.98 with
        // dt 0.05 this frame reaches 1.03 and the next one steps.
        if (GetAutoStepTimer() > 1.0f && m_bReadyForNext) {
            OnStartStrengClicked(nullptr);
            ResetAutoStepTimer();
        }
        _AddAutoStepTime(dt);
    }
    // The chosen piece's redraw opens the strengthen preview or recommendation and shows
    // the highlight, which belong to the strengthen page: it waits until that page shows.
    if (m_bStrengRedraw && m_strCurTab == kStrengBox) {
        OnEquipIconClicked(nullptr);
        m_bStrengRedraw = false;
    }
}

} // namespace Dax
