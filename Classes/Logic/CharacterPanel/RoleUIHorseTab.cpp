// The mount page: the mount's look, name and stage pictures, the grade bar, the potential
// in digit pictures, the eight bonuses it gives its rider, its four equipment boxes and
// its skill grid. The page keeps no mount data: every refresh reads the hero's mount record
// and the mount tables again.

#include <algorithm>
#include <climits>
#include <string>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/Mount/HorseAttrValues.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/FileExist.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Builds the mount page once, then redraws it from the hero's mount record. _InitHorseTab finds
// the page form, makes the shared digit batch, runs the part builders and ends with
// _UpdateHorseData, the full refresh that bus events run again. The narrower refreshes,
// _UpdateHorseEquip and _HorseLevelUp, redo only what a changed piece or level can alter.
// Level-dependent values use the hero's level clamped to the grade's cap. The skill grid's cells
// are made once in m_vecHorseSkills; refreshes fill them, and taps look up the skill id stored
// there.
const int kMountFunction = 202;
const int kFireSkill = 25027;
const char* const kDigitSheet = "ui/currency1.pvr";
const char* const kGridSheet = "ui/currency2.pvr";
const char* const kItemSheet = "icon/icon_01.pvr.ccz";
const char* const kSkillSheet = "icon/skillicon.pvr";
const char* const kCellLayout = "ui/player_mounts_jinengtubiao.ui";
// The order is the slot index: picture i frames m_pHorseBoxes[i], which shows pHorseEquip[i], the
// piece worn at WEAR_MOUNT_1 + i.
const char* const kSlotPictures[4] = {"mounts_grid_aj1", "mounts_grid_dj1", "mounts_grid_js1", "mounts_grid_tt1"};
// Indexed by EHorseAttr, so the names must keep that enum's order; swapping two would print one
// bonus in another's label.
const char* const kAttrTexts[HORSE_ATTR_COUNT] = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz",
                                                  "static_txt_bjsz", "static_txt_sbsz", "static_txt_sdsz",
                                                  "static_txt_gjsz", "static_txt_fysz"};
// The order matters twice: entry k goes into grid cell k, and a tap opens a skill tip for the
// first two but a buff tip for the third.
const int kSpecialSkills[3] = {25207, 25208, 40303};
const char* const kSpecialEffect = "ui/229";
// Set as an icon's tag once its effect is attached, so that later refreshes do not attach a second
// one.
const int kEffectTag = 100;
const int kCellsPerPage = 8;

// Null without a hero or without a mount; callers must treat both as "no mount". The pointer is
// fetched anew for each use, since the record can be replaced.
SPlayHorseInfo* HeroHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetHorseInfo() : nullptr;
}

CHorseDataMgr* Tables() { return CHorseDataMgr::GetInstance(); }

// The basic record of a grade or stage: its low 8 bits are the key.
const SHorseBasic* Basic(int number)
{
    // The cast to char makes the key one byte wide, so numbers that differ by 256 find the same
    // record.
    CHorseDataMgr* tables = Tables();
    return tables ? tables->GetHorseBasic(static_cast<char>(number & 0xff)) : nullptr;
}

// The key is the stage and level joined by an underscore: stage 3 at level 45 reads "3_45".
// Callers clamp the level to the grade's cap first; a pair that is not in the table gives null.
const SHorseAdd* Addition(int stage, int level)
{
    CHorseDataMgr* tables = Tables();
    return tables ? tables->GetHorseAdd(std::to_string(stage) + "_" + std::to_string(level)) : nullptr;
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// The special skills stand in the first cells from stage 10 with a forging above 49.
bool ShowsSpecialSkills(const SPlayHorseInfo* horse)
{
    return horse && horse->nHorseLayer > 9 && horse->nHorseduangu > 49;
}

// Gives null when the sheet cannot be loaded, so each caller has to check. A batch draws from its
// one texture only, which is why sprites added later must come from the same sheet.
engine::SpriteBatch* NewBatch(const char* sheet)
{
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture* texture = textures ? textures->addImage(sheet) : nullptr;
    return texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
}

} // namespace

// Null for an absent name and also for a widget of another type, so one check covers both. It
// finds nothing until _InitHorseTab has set m_pHorseForm.
template <class T>
T* CRoleUILogic::_InPage(const char* name) const
{
    return m_pHorseForm ? dynamic_cast<T*>(m_pHorseForm->GetChild(name)) : nullptr;
}

// ---- build ----

bool CRoleUILogic::_InitHorseTab()
{
    if (!m_pWindow)
        return false;
    m_pHorseBox = _Find<CCheckbox>("mounts_btn_bqzq_u1");
    if (!m_pHorseBox)
        return RoleUIMissing("mounts_btn_bqzq_u1");
    m_pHorseBox->SetColor(245, 222, 179);
    m_pHorseBox->SetText(UIText(100210025));
    m_pHorseForm = _Find<CWidgetForm>("form_zq");
    if (!m_pHorseForm)
        return RoleUIMissing("form_zq");
    m_pHorseForm->SetEventListener(this, &CRoleUILogic::_OnRoleTabTouchUp);
    m_pHorseSkillBtn = _InPage<CButton>("mounts_btn_jnsj_u1");
    if (m_pHorseSkillBtn) {
        m_pHorseSkillBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::_HSkillLevelUp));
        m_pHorseSkillBtn->SetText(UIText(100210015));
    }
    // Has to exist before the builders run: _InitHorseEquip fails without it and _SetProten draws
    // nothing. It hangs directly on the page form, so its sprites use the same coordinates as the
    // page's widgets.
    m_pDigitBatch = NewBatch(kDigitSheet);
    if (m_pDigitBatch)
        m_pHorseForm->addChild(m_pDigitBatch, 1);

    // The chain stops at the first part that fails. _UpdateHorseData must stay last because it
    // fills the labels, boxes and cells that the others have found or made.
    auto built = [this]() {
        return _InitHorseShow() && _InitGrade() && _InitPoten() && _InitHorseAttr() && _InitHorseEquip() &&
               _InitHorseSkill() && _UpdateHorseData();
    };
    if (!built())
        return false;
    CGameGuide* guide = CGameGuide::GetInstance();
    // The page is built even while the mount function is closed; only its tab button is hidden, so
    // _OpenFunCallBack has nothing to build when the function opens.
    if (!guide || !guide->GetFunIsOpen(kMountFunction)) {
        m_pHorseBox->setVisible(false);
        _ListenOpenFun();
    }
    // Registered after the build has succeeded, so a mount update cannot reach this handler while
    // the page is half built.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_busListeners.Listen(bus, this, &CRoleUILogic::_UpdateHorseInfo);
    return true;
}

// All five icons are required, and they are checked together before any is touched, so a layout
// lacking one fails the page instead of leaving a null for the lines below.
bool CRoleUILogic::_InitHorseShow()
{
    if (!m_pHorseForm) {
        RoleUILog("CNextHorse::_InitHorseShow must be not NULL");
        return false;
    }
    m_pHorseNameIcon = _InPage<CIcon>("icon_zqmc");
    m_pHorseStageIcon = _InPage<CIcon>("icon_zqjj");
    m_pHorseLookIcon = _InPage<CIcon>("icon_zqzs");
    m_pDuanGuIcon = _InPage<CIcon>("icon1_duangu");
    m_pFireSkillIcon = _InPage<CIcon>("icon2_liehuo");
    if (!m_pHorseNameIcon || !m_pHorseStageIcon || !m_pHorseLookIcon || !m_pDuanGuIcon || !m_pFireSkillIcon) {
        RoleUILog("CNextHorse::_InitHorseShow Init show widget fail");
        return false;
    }
    const SPlayHorseInfo* horse = HeroHorse();
    if (horse && horse->nHorseduangu > 49) {
        m_pFireSkillIcon->setVisible(true);
        CSkillIconSet::SetSkillIcon(kFireSkill, m_pFireSkillIcon);
        m_pFireSkillIcon->SetBackImage(std::string("currency_grid_min.png"));
    } else {
        m_pFireSkillIcon->setVisible(false);
    }
    m_pDuanGuIcon->SetForeImage(std::string("item_1011.png"));
    m_pDuanGuIcon->SetBackImage(std::string("currency_grid_min.png"));
    m_pHorseLookIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OpenNextHorse));
    m_pDuanGuIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnDuanGuClicked));
    m_pFireSkillIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnSkillClicked));
    return true;
}

bool CRoleUILogic::_InitGrade()
{
    if (!m_pHorseForm) {
        RoleUILog("CNextHorse::_InitGrade must be not NULL");
        return false;
    }
    m_pGradeBar = _InPage<CProgressUI>("mounts_frame_load1");
    m_pGradeText = _InPage<CStaticText>("static_txt_zqdj");
    if (!m_pGradeBar || !m_pGradeText) {
        RoleUILog("CNextHorse::_InitGrade Get widget fail");
        return false;
    }
    return true;
}

// Finds the widgets that mark where the potential's digits go, named "currency_no_2_01",
// "currency_no_2_11" and so on. The loop runs to the end even after a miss, so that every missing
// name is logged before the build fails.
bool CRoleUILogic::_InitPoten()
{
    bool all = true;
    for (int i = 0; i < kReelCount; ++i) {
        const std::string name = "currency_no_2_" + std::to_string(i) + "1";
        m_pPotenPlaces[i] = _InPage<CStaticImage>(name.c_str());
        if (!m_pPotenPlaces[i]) {
            RoleUIMissing(name.c_str());
            all = false;
        }
    }
    if (!all)
        return false;
    // The places serve only as positions: their own pictures are emptied because _SetProten draws
    // the digits as sprites in the digit batch.
    for (CStaticImage* place : m_pPotenPlaces)
        place->SetImage(std::string());
    return true;
}

bool CRoleUILogic::_InitHorseAttr()
{
    if (!m_pHorseForm)
        return false;
    for (int a = 0; a < HORSE_ATTR_COUNT; ++a) {
        m_pHorseAttrTexts[a] = _InPage<CStaticText>(kAttrTexts[a]);
        if (!m_pHorseAttrTexts[a])
            return RoleUIMissing(kAttrTexts[a]);
    }
    return true;
}

bool CRoleUILogic::_InitHorseEquip()
{
    if (!m_pHorseForm || !m_pDigitBatch)
        return false;
    // All four pictures are looked up before anything is created, so a missing one fails the build
    // without leaving some boxes on the page.
    CStaticImage* slots[4] = {};
    for (int i = 0; i < 4; ++i) {
        slots[i] = _InPage<CStaticImage>(kSlotPictures[i]);
        if (!slots[i])
            return RoleUIMissing(kSlotPictures[i]);
    }
    engine::SpriteBatch* items = NewBatch(kItemSheet);
    engine::SpriteBatch* grounds = NewBatch(kGridSheet);
    if (!items || !grounds) {
        RoleUILog("CRoleUILogic::_InitHorseEquip the box sheets cannot be made");
        return false;
    }
    // The batches become children of the last slot picture but are moved back by its position, so
    // their origin falls on the page's. With the slot at (300, 80) the batch sits at (-300, -80),
    // and a sprite placed in page coordinates lands where the page expects it. The grounds are
    // added first and so lie under the items.
    const engine::Vec2 at = slots[3]->getPosition();
    for (engine::SpriteBatch* batch : {grounds, items}) {
        batch->setPosition(engine::Vec2(-at.x, -at.y));
        slots[3]->addChild(batch, 5);
    }
    for (int i = 0; i < 4; ++i) {
        SItemIconBoxParam param(grounds, items, m_pDigitBatch, 0.f, 0.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        m_pHorseBoxes[i] = box;
        // A box that cannot be made leaves a null entry and does not fail the page; later users of
        // m_pHorseBoxes have to check for it.
        if (!box)
            continue;
        box->SetDefaultColor("currency_grid_mask.png");
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnEquipClicked));
        box->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnEquipDoubleClicked));
        box->SetIconListener(this, nullptr, nullptr, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnRoleTabTouchUp));
        box->SetClickDragListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnHorseEquipDrag));
        // The box is placed by its centre, the slot picture by its lower left corner: a 60 by 60
        // slot at (100, 40) puts the box at (130, 70).
        const engine::Vec2 p = slots[i]->getPosition();
        const engine::Size s = slots[i]->getContentSize();
        box->setPosition(engine::Vec2(p.x + s.width / 2, p.y + s.height / 2));
        m_pHorseForm->addChild(box);
    }
    // The slot pictures are the only frames: the boxes' own grounds go.
    grounds->removeAllChildrenWithCleanup(true);
    if (SPlayHorseInfo* horse = HeroHorse())
        for (int i = 0; i < 4; ++i)
            if (m_pHorseBoxes[i] && horse->pHorseEquip[i])
                m_pHorseBoxes[i]->Binding(horse->pHorseEquip[i]);
    return true;
}

// ---- refreshes ----

bool CRoleUILogic::_UpdateHorseData()
{
    if (!m_pHorseForm)
        return false;
    SPlayHorseInfo* horse = HeroHorse();
    // A new mount record frees the pieces the boxes showed: each box takes its piece
    // from the record now standing.
    for (char position = WEAR_MOUNT_1; position <= WEAR_MOUNT_4; ++position)
        _ShowHorseEquip(position);
    // Having no mount is a valid state, not an error: the page and its button are hidden and true
    // is returned, so a hero without a mount does not make _InitHorseTab fail. The boxes were
    // already emptied by the loop above.
    if (!horse) {
        if (m_pHorseBox)
            m_pHorseBox->setVisible(false);
        m_pHorseForm->setVisible(false);
        return true;
    }
    // A grade without a basic record stops the refresh here, with the boxes already updated and
    // the rest as it was. During the build this false also fails the page.
    const SHorseBasic* basic = Basic(horse->nHorseGrade);
    if (!basic) {
        RoleUILog("CRoleUILogic::_UpdateHorseData no basic mount record %d", horse->nHorseGrade);
        return false;
    }
    _SetHorseShow(static_cast<unsigned char>(horse->nHorseLayer & 0xff));
    // The mount's level follows the hero's up to the grade's cap: hero level 62 with a cap of 50
    // counts as 50, so the bar reads 50/50 and the addition is looked up for level 50.
    const int level = std::min(HeroLevel(), static_cast<int>(basic->cLevelCap));
    _SetGrade(level, basic->cLevelCap);
    _SetProten(basic->nPotential);
    const SHorseAdd* addition = Addition(horse->nHorseLayer, level);
    if (!addition) {
        RoleUILog("CRoleUILogic::_UpdateHorseData no mount addition %d_%d", horse->nHorseLayer, level);
        return false;
    }
    _UpdateHorseAttr(horse->pHorseEquip, addition);
    _UpdateHorseSkillShow();
    // The stage-up button works from stage 5 on.
    if (m_pHorseSkillBtn)
        m_pHorseSkillBtn->SetIsEnable(horse->nHorseLayer > 4);
    return true;
}

// The event's content is not used: it only says that the record changed, and the refresh reads the
// record itself.
void CRoleUILogic::_UpdateHorseInfo(CHorseInfoUpdate&)
{
    _UpdateHorseData();
}

// Makes one box agree with the mount record, both ways: it binds the piece standing in the entry
// or unbinds the box when the entry is empty or there is no mount.
void CRoleUILogic::_ShowHorseEquip(char position)
{
    if (position < WEAR_MOUNT_1 || position > WEAR_MOUNT_4)
        return;
    CItemIconBox* box = m_pHorseBoxes[position - WEAR_MOUNT_1];
    if (!box)
        return;
    if (CEquipment* piece = _GetHorseEquip(position - WEAR_MOUNT_1))
        box->Binding(piece);
    else
        box->UnBinding();
}

// Redraws after one piece has changed: its box, then all bonuses, since they are computed from the
// four pieces together. Look, grade and potential do not depend on the pieces and are left alone.
void CRoleUILogic::_UpdateHorseEquip(int wearPosition)
{
    // Checked while still an int: narrowed to char first, a number such as 256 + WEAR_MOUNT_1
    // could pass for a mount position.
    if (wearPosition < WEAR_MOUNT_1 || wearPosition > WEAR_MOUNT_4)
        return;
    _ShowHorseEquip(static_cast<char>(wearPosition));
    const SPlayHorseInfo* horse = HeroHorse();
    const SHorseBasic* basic = horse ? Basic(horse->nHorseGrade) : nullptr;
    if (!basic)
        return;
    const int level = std::min(HeroLevel(), static_cast<int>(basic->cLevelCap));
    if (const SHorseAdd* addition = Addition(horse->nHorseLayer, level))
        _UpdateHorseAttr(horse->pHorseEquip, addition);
}

// Redoes the two displays that depend on the hero's level, the grade bar and the bonuses. Without
// a mount or its basic record it leaves the page as it is.
void CRoleUILogic::_HorseLevelUp()
{
    const SPlayHorseInfo* horse = HeroHorse();
    const SHorseBasic* basic = horse ? Basic(horse->nHorseGrade) : nullptr;
    if (!basic)
        return;
    const int level = std::min(HeroLevel(), static_cast<int>(basic->cLevelCap));
    _SetGrade(level, basic->cLevelCap);
    if (const SHorseAdd* addition = Addition(horse->nHorseLayer, level))
        _UpdateHorseAttr(horse->pHorseEquip, addition);
}

int CRoleUILogic::_GetHorseEquipPos(CItemIconBox* box) const
{
    for (int i = 0; i < 4; ++i)
        if (box && m_pHorseBoxes[i] == box)
            return i;
    // One past the last box means "not one of ours". _OnHorseEquipDrag passes the result on
    // unchecked and relies on the range test in _GetHorseEquip.
    return 4;
}

CEquipment* CRoleUILogic::_GetHorseEquip(int entry) const
{
    const SPlayHorseInfo* horse = HeroHorse();
    if (!horse || entry < 0 || entry >= SPlayHorseInfo::kEquipSlots)
        return nullptr;
    return horse->pHorseEquip[entry];
}

// Sets the three pictures that depend on the stage. They are numbered from 0 while stages count
// from 1, so stage 3 uses picture 2.
void CRoleUILogic::_SetHorseShow(unsigned char stage)
{
    if (!m_pHorseForm)
        return;
    const SPlayHorseInfo* horse = HeroHorse();
    const int forging = horse ? horse->nHorseduangu : 0;
    // Forging outranks the stage for the look alone: from 100 it is picture 24, from 50 picture
    // 23, otherwise the stage's own. Stage 3 with forging 60 shows look 23 but keeps the name and
    // stage pictures numbered 2.
    const int look = forging > 99 ? 24 : forging > 49 ? 23 : stage - 1;
    std::string file = FormatUIValues("mounts/%d.pvr.ccz", {look});
    // A look without a file falls back to look 0.
    if (!IsFileExsit(file))
        file = FormatUIValues("mounts/%d.pvr.ccz", {0});
    // A look that cannot be made leaves the icon empty, not showing the mount before.
    if (m_pHorseLookIcon)
        m_pHorseLookIcon->SetForeImage(engine::Sprite::create(file));
    if (m_pHorseNameIcon) {
        const std::string name = FormatUIValues("mounts_horsename_%d.png", {stage - 1});
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // The sheet is loaded on first need only: once its frames are in the cache the lookup
        // succeeds and the file is not read again.
        if (frames && !frames->spriteFrameByName(name) && SheetExists("ui/mounts.plist"))
            frames->addSpriteFramesWithFile("ui/mounts.plist");
        m_pHorseNameIcon->SetBackImage(name);
    }
    if (m_pHorseStageIcon)
        m_pHorseStageIcon->SetBackImage(FormatUIValues("currency_level_%d.png", {stage - 1}));
}

void CRoleUILogic::_SetGrade(int level, int cap)
{
    if (m_pGradeText)
        m_pGradeText->SetText(std::to_string(level) + "/" + std::to_string(cap));
    // A grade without a level cap shows an empty bar.
    if (m_pGradeBar)
        m_pGradeBar->SetPercentage(cap == 0 ? 0.f : static_cast<float>(level) * 100.f / static_cast<float>(cap));
}

// Draws the potential as one sprite per digit, filling the places from the first: 305 puts 3, 0
// and 5 on places 0, 1 and 2. A number with more than kReelCount digits keeps its leading ones.
void CRoleUILogic::_SetProten(int potential)
{
    if (!m_pHorseForm || !m_pDigitBatch)
        return;
    const std::string digits = std::to_string(potential).substr(0, kReelCount);
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // The old digit goes before the new one is made, so a frame that cannot be found leaves
        // the place blank and not showing an outdated digit.
        if (m_pPotenDigits[i]) {
            m_pPotenDigits[i]->removeFromParentAndCleanup(true);
            m_pPotenDigits[i] = nullptr;
        }
        std::string frame = "currency_no_2_";
        frame += digits[i];
        frame += ".png";
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (!sprite || !m_pPotenPlaces[i])
            continue;
        // Anchored at its lower left corner, the sprite can take the place's position unchanged,
        // as the batch shares the page's coordinates.
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(m_pPotenPlaces[i]->getPosition());
        m_pDigitBatch->addChild(sprite);
        // A frame of another sheet is refused by the batch: no digit then.
        if (sprite->getParent() == m_pDigitBatch)
            m_pPotenDigits[i] = sprite;
    }
    // Places beyond the new number's length may still hold digits of a longer one: going from 1200
    // to 980 must remove the last 0.
    for (size_t i = n; i < static_cast<size_t>(kReelCount); ++i) {
        if (m_pPotenDigits[i]) {
            m_pPotenDigits[i]->removeFromParentAndCleanup(true);
            m_pPotenDigits[i] = nullptr;
        }
    }
}

// Computes the bonuses from the pieces, the stage and level addition and the forging, then writes
// them to the labels. The array passed in must hold kEquipSlots entries; forging counts as 0
// without a mount.
void CRoleUILogic::_UpdateHorseAttr(CEquipment* const* pieces, const SHorseAdd* addition)
{
    if (!pieces || !addition)
        return;
    int forging = 0;
    if (const SPlayHorseInfo* horse = HeroHorse()) {
        forging = horse->nHorseduangu;
        if (horse->nHorseduangu > 49 && m_pFireSkillIcon)
            m_pFireSkillIcon->setVisible(true);
    }
    // Sized by kHorseAttrValues, the length HorseAttrValues works with; only the first
    // HORSE_ATTR_COUNT entries have a label, in the enum's order.
    int values[kHorseAttrValues] = {};
    HorseAttrValues(pieces, SPlayHorseInfo::kEquipSlots, *addition, forging, values);
    for (int a = 0; a < HORSE_ATTR_COUNT; ++a)
        _SetHorseAttr(static_cast<EHorseAttr>(a), values[a]);
}

void CRoleUILogic::_SetHorseAttr(EHorseAttr attr, int value)
{
    if (attr < 0 || attr >= HORSE_ATTR_COUNT || !m_pHorseAttrTexts[attr])
        return;
    m_pHorseAttrTexts[attr]->SetText("+" + std::to_string(value));
}

// ---- taps and drags ----

void CRoleUILogic::_OpenNextHorse(CWidget*)
{
    _Post(MsgId::kNextHorseOpen);
}

void CRoleUILogic::OnDuanGuClicked(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowDuanGuTips();
}

void CRoleUILogic::OnSkillClicked(CWidget*)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips)
        return;
    CDataBuff key;
    // The tip takes its key as a serialised string made of the skill id, an underscore and 1, here
    // "25027_1".
    key.PushString(std::to_string(kFireSkill) + "_1");
    tips->ShowPassSkillTips(key.GetData(), static_cast<unsigned int>(key.GetLength()));
}

// Starts a drag with the piece standing in the mount record at the box's index. The box only tells
// which entry is meant, so an empty box starts nothing.
void CRoleUILogic::_OnHorseEquipDrag(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CEquipment* piece = box ? _GetHorseEquip(_GetHorseEquipPos(box)) : nullptr;
    CDrag* drag = CDrag::GetInstance();
    // Tested before the parameter is allocated, so that leaving early cannot leak it.
    if (!piece || !drag)
        return;
    EquipUIDragParam* source = new EquipUIDragParam();
    source->kind = "equipUI";
    source->image = piece->GetItemImageName();
    source->itemInstanceId = piece->GetItemInstanceID();
    drag->Start(source);
}

// Only sends the request, which carries nothing but its message id. Nothing on the page changes
// here; that is left to the refreshes once the mount record has changed.
void CRoleUILogic::_HSkillLevelUp(CWidget*)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kMountStageAsk));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    RaiseOperatorEvent(32, 0);
}

// ---- skill grid ----

bool CRoleUILogic::_InitHorseSkill()
{
    if (!m_pHorseForm)
        return false;
    CScrollWidget* scroll = _InPage<CScrollWidget>("flip_area_dqzq");
    if (!scroll)
        return RoleUIMissing("flip_area_dqzq");
    CWidgetForm* grid = _CreateHSkillForm();
    if (!grid)
        return false;
    scroll->SetContainerMark(_InPage<CStaticImage>("currency_icon_left1"), _InPage<CStaticImage>("currency_icon_right1"));
    scroll->SetContainer(grid);
    scroll->SetScrollEndCallBack(this, static_cast<ScrollEndHandler>(&CRoleUILogic::CallBackSkillScrollEnd));
    return true;
}

// Uses the one-cell layout as a template: its size, icon box and frame picture are read, its
// children are removed, and the emptied form becomes the container for the whole grid. Null when
// the layout or one of the sheets is not available.
CWidgetForm* CRoleUILogic::_CreateHSkillForm()
{
    CWidgetForm* form = CWidgetForm::Node(kCellLayout);
    if (!form) {
        RoleUILog("CRoleUILogic::_CreateHSkillForm %s cannot be loaded", kCellLayout);
        return nullptr;
    }
    const engine::Size cell = form->getContentSize();
    // Without the icon in the layout, the whole cell serves as the icon box.
    engine::Vec2 iconAt(0.f, 0.f);
    engine::Size iconSize = cell;
    if (CIcon* icon = dynamic_cast<CIcon*>(form->GetChild("icon_jineng"))) {
        iconAt = icon->getPosition();
        iconSize = icon->getContentSize();
    }
    std::string frameName;
    if (CStaticImage* frame = dynamic_cast<CStaticImage*>(form->GetChild("currency_grid_611")))
        frameName = frame->GetStrImage();
    // Position, size and frame name were copied above because the template's widgets are gone
    // after this.
    form->removeAllChildrenWithCleanup(true);
    engine::SpriteBatch* frames = NewBatch(kGridSheet);
    engine::SpriteBatch* pictures = NewBatch(kSkillSheet);
    if (!frames || !pictures) {
        RoleUILog("CRoleUILogic::_CreateHSkillForm the grid's sheets cannot be made");
        return nullptr;
    }
    // Order of drawing: the frames lie under the skill pictures, and the icons added later lie
    // over both, so their text stays readable.
    form->addChild(frames);
    form->addChild(pictures);
    m_pHSkillBatch = pictures;
    m_pHSkillForm = form;

    CHorseDataMgr* tables = Tables();
    long long n = tables ? tables->GetHorseSkillMaxNum() : 0;
    if (ShowsSpecialSkills(HeroHorse()))
        n += 3;
    // Rounded up to whole pages so that the last page is filled with empty cells: 11 skills give
    // (11 + 7) / 8 * 8 = 16 cells on 2 pages, and no skills give none.
    const long long cells = (n + kCellsPerPage - 1) / kCellsPerPage * kCellsPerPage;
    const long long pages = cells / kCellsPerPage;
    // A page is four cells wide and two high. Two pages of 80 by 90 cells make a form of 640 by
    // 180.
    form->setContentSize(engine::Size(cell.width * static_cast<float>(pages * 4), cell.height + cell.height));
    m_vecHorseSkills.clear();
    for (long long c = 0; c < cells; ++c) {
        const long long page = c / kCellsPerPage;
        const long long k = c % kCellsPerPage;
        // Pages run to the right, and y grows upwards, so the first four cells of a page take the
        // upper row. Cell 13 is on page 1 with k = 5: column 5, lower row.
        const engine::Vec2 origin(cell.width * static_cast<float>(page * 4 + k % 4),
                                  cell.height * static_cast<float>(1 - k / 4));
        if (!frameName.empty())
            if (engine::Sprite* ground = engine::Sprite::createWithSpriteFrameName(frameName)) {
                ground->setAnchorPoint(engine::Vec2(0.f, 0.f));
                ground->setPosition(origin);
                frames->addChild(ground);
            }
        SHorseSkillShow entry;
        IconParam param;
        if (CIcon* icon = CIcon::Node(&param)) {
            icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
            icon->setPosition(engine::Vec2(origin.x + iconAt.x, origin.y + iconAt.y));
            icon->SetAlign(40);
            icon->setContentSize(iconSize);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_HorseSkillClicked));
            form->addChild(icon);
            entry.pIcon = icon;
        }
        // Pushed even when the icon could not be made, so that an entry's index remains its cell
        // number.
        m_vecHorseSkills.push_back(entry);
    }
    return form;
}

// Fills the cells from the mount's skill list, after the three special skills when these are
// shown. The grid does not grow here: both loops stop at the number of cells made with the form.
bool CRoleUILogic::_UpdateHorseSkillShow()
{
    const SPlayHorseInfo* horse = HeroHorse();
    if (!horse)
        return true;
    CHorseDataMgr* tables = Tables();
    size_t cell = 0;
    if (ShowsSpecialSkills(horse)) {
        for (int k = 0; k < 3 && static_cast<size_t>(k) < m_vecHorseSkills.size(); ++k) {
            m_vecHorseSkills[static_cast<size_t>(k)].nSkillId = kSpecialSkills[k];
            CreateYouMingSkillIcon(k);
        }
        cell = 3;
    }
    for (size_t s = 0; s < horse->vSkillList.size() && cell < m_vecHorseSkills.size(); ++s, ++cell) {
        const SHorseSkillInfo& skill = horse->vSkillList[s];
        const SHorseSkill* row = tables ? tables->GetHorseSkill(skill.nSkill) : nullptr;
        // A skill without a table row still uses up its cell, which gets no picture from this
        // pass.
        if (!row)
            continue;
        // Ends the whole pass, not just this skill: the list is taken to be in order of
        // cShowGrade, so everything after the first skill that may not be shown yet is left out
        // too.
        if (row->cShowGrade > horse->nHorseGrade)
            break;
        SHorseSkillShow& entry = m_vecHorseSkills[cell];
        // Must be set before the picture is made, because _CreateSkillIcon builds the frame name
        // from it; taps read it as well.
        entry.nSkillId = skill.nSkill;
        const int c = static_cast<int>(cell);
        // A skill that opens at the very next stage gets a green hint in place of its level: at
        // stage 4 that is one with cOpenGrade 5.
        if (horse->nHorseLayer + 1 == row->cOpenGrade && entry.pIcon) {
            entry.pIcon->SetColor(0, 255, 0);
            entry.pIcon->SetAlign(34);
            entry.pIcon->SetText(UIText(100220022));
        } else {
            _UpdateHorseSkillLev(c, horse->nHorseLayer, skill.nSkillLevel);
        }
        _UpdateHorseSkillIcon(c, horse->nHorseGrade, row->cOpenGrade);
    }
    return true;
}

void CRoleUILogic::_UpdateHorseSkillLev(int cell, int stage, int level)
{
    if (cell < 0 || static_cast<size_t>(cell) >= m_vecHorseSkills.size())
        return;
    CIcon* icon = m_vecHorseSkills[static_cast<size_t>(cell)].pIcon;
    const SHorseBasic* basic = Basic(stage);
    if (!icon || !basic)
        return;
    icon->SetText(std::to_string(level) + "/" + std::to_string(basic->cSkillLevelCap));
    // Alignment and colour are set back because the cell may have carried the green hint until the
    // last stage-up.
    icon->SetAlign(40);
    icon->SetColor(255, 255, 255);
}

// Shows whether the skill is open through the picture's tint: with grade 3 and an opening at 5 it
// is darkened, from 5 on it is nearly full colour. Repeated calls only tint the picture again.
void CRoleUILogic::_UpdateHorseSkillIcon(int cell, int grade, int openStage)
{
    engine::Sprite* picture = _CreateSkillIcon(cell);
    if (picture)
        picture->setColor(grade < openStage ? engine::Color3B{50, 50, 50} : engine::Color3B{250, 250, 250});
}

// Gives the cell's picture, making it on the first call and returning the same sprite afterwards.
// Null for a cell outside the grid or when no picture can be made.
engine::Sprite* CRoleUILogic::_CreateSkillIcon(int cell)
{
    if (cell < 0 || static_cast<size_t>(cell) >= m_vecHorseSkills.size())
        return nullptr;
    SHorseSkillShow& entry = m_vecHorseSkills[static_cast<size_t>(cell)];
    if (entry.pSkillSprite || !m_pHSkillBatch)
        return entry.pSkillSprite;
    const engine::Vec2 at = entry.pIcon ? entry.pIcon->getPosition() : engine::Vec2(0.f, 0.f);
    const engine::Size size = entry.pIcon ? entry.pIcon->getContentSize() : engine::Size(0.f, 0.f);
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrameName(FormatUIValues("skill_60_%d.png", {entry.nSkillId}));
    if (!sprite)
        return nullptr;
    const engine::Size own = sprite->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Centres the picture on the icon: a 60 wide picture on a 70 wide icon at x = 10 starts at 15.
    // It belongs to the batch, not the icon, hence the icon's position is added.
    sprite->setPosition(engine::Vec2(at.x + (size.width - own.width) / 2, at.y + (size.height - own.height) / 2));
    m_pHSkillBatch->addChild(sprite);
    // A picture of another sheet is refused by the batch: the cell stays without one.
    if (sprite->getParent() == m_pHSkillBatch)
        entry.pSkillSprite = sprite;
    return entry.pSkillSprite;
}

// Draws one special skill as locked or unlocked. The cells are reserved from forging 50, but
// unlocking takes 100: at stage 10, forging 60 gives a dark picture with a green hint, forging 100
// the effect. False is returned only when the picture or the effect of an unlocked skill cannot be
// made.
bool CRoleUILogic::CreateYouMingSkillIcon(const int& cell)
{
    if (cell < 0 || static_cast<size_t>(cell) >= m_vecHorseSkills.size())
        return true;
    engine::Sprite* picture = _CreateSkillIcon(cell);
    const SPlayHorseInfo* horse = HeroHorse();
    CIcon* icon = m_vecHorseSkills[static_cast<size_t>(cell)].pIcon;
    const bool unlocked = horse && horse->nHorseLayer > 9 && horse->nHorseduangu > 99;
    if (horse && !unlocked && picture) {
        if (icon) {
            icon->SetColor(0, 255, 0);
            icon->SetAlign(34);
            icon->SetText(UIText(100420046));
        }
        picture->setColor(engine::Color3B{50, 50, 50});
        return true;
    }
    if (!unlocked)
        return true;
    // The tag says that the effect is already running on this icon; without this exit every
    // refresh would add another animation on top.
    if (icon && icon->getTag() == kEffectTag) {
        icon->SetText(std::string());
        return true;
    }
    if (!picture) {
        RoleUILog("CRoleUILogic::CreateYouMingSkillIcon 创建技能Icon失败");
        return false;
    }
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kSpecialEffect, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kSpecialEffect + "/");
    if (!show || !icon) {
        RoleUILog("CRoleUILogic::CreateYouMingSkillIcon 创建特效失败");
        return false;
    }
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
    show->setVisible(true);
    const engine::Size size = icon->getContentSize();
    // The effect is a child of the icon, so half the icon's size is its centre in local
    // coordinates.
    show->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    icon->addChild(show);
    // Set only after the effect has been attached, so that a failed attempt is tried again at the
    // next refresh.
    icon->setTag(kEffectTag);
    picture->setColor(engine::Color3B{250, 250, 250});
    return true;
}

// Passes the offset on as two floats, x before y; a receiver has to read them in that order.
void CRoleUILogic::CallBackSkillScrollEnd(float x, float y)
{
    CDataBuff offset;
    offset.PushFloat(x);
    offset.PushFloat(y);
    SendMsg(MsgId::kNextHorseSkillScroll, offset.GetData(), static_cast<unsigned int>(offset.GetLength()));
}

// Finds the tapped cell by its icon and opens the kind of tip its skill needs. Cells with skill id
// 0 are empty and do not react.
void CRoleUILogic::_HorseSkillClicked(CWidget* widget)
{
    const SHorseSkillShow* hit = nullptr;
    for (const SHorseSkillShow& entry : m_vecHorseSkills)
        if (entry.pIcon && entry.pIcon == widget && entry.nSkillId != 0) {
            hit = &entry;
            break;
        }
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!hit || !tips)
        return;
    const int id = hit->nSkillId;
    if (id == kSpecialSkills[0] || id == kSpecialSkills[1]) {
        CDataBuff key;
        key.PushString(std::to_string(id) + "_1");
        tips->ShowPassSkillTips(key.GetData(), static_cast<unsigned int>(key.GetLength()));
    } else if (id == kSpecialSkills[2]) {
        // The third special skill is explained by a buff tip, so a buff record is filled in
        // locally just to feed it; it is not taken from the hero's buffs.
        SBuffInfo buff;
        buff.llInstanceId = 1;
        buff.nBuffId = id;
        buff.nValue = 0;
        buff.dTime = -1.0;
        buff.nValue2 = 1;
        buff.nValue3 = 0;
        buff.nValue4 = 0;
        tips->ShowTips(buff);
    } else {
        tips->ShowHorseSkillTips(id);
    }
}

} // namespace Dax
