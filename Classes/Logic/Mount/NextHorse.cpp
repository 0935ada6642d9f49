/*
 * Builds and fills the window that previews the hero's mount one stage ahead. Create runs _Init,
 * which loads the layout, binds the widgets part by part, fills them through _UpdateHorseData and
 * only then places the window and listens to the hero. Figures come from the mount record and two
 * table rows, the current stage's and the next one's; the bubbles show the difference between the
 * rows. Pictures and skills are filled once, at build, while the level, attributes and their
 * bubbles are refreshed by the hero's events. The buttons only send messages, so closing and
 * advancing are decided elsewhere.
 */
#include "Logic/Mount/NextHorse.h"
#include "Logic/Mount/HorseAttrValues.h"

#include <algorithm>
#include <string>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CNextHorse::kLayout = "ui/player_mounts_xiajieyulan.ui";
const char* const CNextHorse::kBubbleLayout = "ui/player_mounts_sxzjl.ui";
const char* const CNextHorse::kCellLayout = "ui/player_mounts_jinengtubiao.ui";

namespace {

const char* const kLog = "NextHorse.log";
const char* const kSkillLog = "CNextHorse.log";
const char* const kSheet = "ui/mounts.plist";
const char* const kTexture = "ui/mounts.pvr";
const int kIconAlign = 40;
// Shown ahead of the learned skills, in this order, once the mount passes the two limits checked
// in _CreateHSkillForm and _UpdateHorseSkillShow.
const int kExtraSkillIds[CNextHorse::kExtraSkills] = {25207, 25208, 40303};

// The rows follow the order of EHorseAttr: the row index also picks the text, the bubble and the
// computed value, so moving a row alone would put figures beside the wrong caption.
const struct {
    const char* text;
    const char* caption;
    int word;
} kAttrWidgets[CNextHorse::kAttrs] = {
    {"static_txt_smsz", "static_txt_zqsm", 100210071}, {"static_txt_nlsz", "static_txt_zqnl", 100210070},
    {"static_txt_tlsz", "static_txt_zqtl", 100210069}, {"static_txt_bjsz", "static_txt_zqbj", 100210066},
    {"static_txt_sbsz", "static_txt_zqsb", 100210065}, {"static_txt_sdsz", "static_txt_zqsd", 100210064},
    {"static_txt_gjsz", "static_txt_zqgj", 100210068}, {"static_txt_fysz", "static_txt_zqfy", 100210067}};

// The record is looked up anew at each use and not kept, so every caller has to handle null, which
// comes back without a hero or when the record is of another type.
SRoleHorseInfo* HeroHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero ? dynamic_cast<SRoleHorseInfo*>(hero->GetHorseInfo()) : nullptr;
}

CHorseDataMgr* Tables() { return CHorseDataMgr::GetInstance(); }

// The table is keyed by char, so the stage must fit one. Null means no such row, which callers use
// to notice that the mount is already at the highest stage.
const SHorseBasic* Stage(int stage)
{
    CHorseDataMgr* t = Tables();
    return t ? t->GetHorseBasic(static_cast<char>(stage)) : nullptr;
}

// The key joins stage and level with an underscore: stage 3 at level 45 reads the row "3_45".
// Callers cap the level by the stage's level cap first.
const SHorseAdd* Addition(int stage, int level)
{
    CHorseDataMgr* t = Tables();
    return t ? t->GetHorseAdd(std::to_string(stage) + "_" + std::to_string(level)) : nullptr;
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Without the effect manager the caller gets a default-built record rather than an error.
SEffectInfo Effect(const std::string& key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

} // namespace

CNextHorse::CNextHorse() {}

CNextHorse::~CNextHorse()
{
    // The listeners go first, so that no hero event can reach the handlers while the widgets they
    // write to are being taken down.
    m_heroListeners.Clear();
    // The digit sprites belong to their parent node; these are plain pointers and are only
    // forgotten here, not released.
    for (engine::Sprite*& digit : m_pDigits)
        digit = nullptr;
    m_vecSlots.clear();
    m_pGrid = nullptr;
    m_pLevelBubble = nullptr;
    m_pPotenBubble = nullptr;
    for (engine::RefPtr<CWidgetForm>& bubble : m_pAttrBubbles)
        bubble = nullptr;
    m_window.Close();
    // The sheet's frames and texture are dropped after the window that draws from them has closed.
    // Another user of the sheet then has to load it again, as _SetHorseShow does when a frame is
    // gone.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    // Also after a build that failed: the tutorial hears the closing whatever the build reached.
    RaiseOperatorEvent(1017, 2);
}

CNextHorse* CNextHorse::Create()
{
    CNextHorse* panel = new CNextHorse();
    // _Init can stop at any step, so the destructor must cope with a window that is only partly
    // built.
    if (!panel->_Init()) {
        delete panel;
        return nullptr;
    }
    return panel;
}

engine::RefPtr<CWidgetForm> CNextHorse::_NewBubble() { return engine::RefPtr<CWidgetForm>(CWidgetForm::Node(kBubbleLayout)); }

bool CNextHorse::_Init()
{
    // Checked before anything is loaded, since without a mount record there is nothing to preview.
    if (!HeroHorse())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "CNextHorse::_Init %s cannot be read", kLayout);
        return false;
    }
    // A caption is optional: a missing widget is passed over, and a missing word is reported and
    // leaves the layout's own text in place. Neither fails the build.
    auto caption = [this](const char* name, int word) {
        CStaticText* text = m_window.Find<CStaticText>(name);
        if (!text)
            return;
        const std::string value = UIText(word);
        if (value.empty()) {
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", word);
            return;
        }
        text->SetText(value);
    };
    for (const auto& a : kAttrWidgets)
        caption(a.caption, a.word);
    caption("mounts_btn_zqjj_u1", 100210072);
    // The same widget is bound as the level text in _InitGrade, so _SetGrade replaces this word
    // with the level and cap when the current stage has a row.
    caption("static_txt_zqdj", 100210073);
    caption("static_txt_biaoti", 100210074);

    CButton* close = m_window.Find<CButton>("currency_btn_close_u1");
    CButton* advance = m_window.Find<CButton>("mounts_btn_zqjj_u1");
    CWidgetForm* holder = m_window.Find<CWidgetForm>("form_neiyong");
    if (!close || !advance || !holder) {
        engine::Log::print(kLog, "CNextHorse::_Init a button or the digit form is missing");
        return false;
    }
    // The buttons take handlers as members of the base class, so the derived members are cast to
    // that type. This holds because the object passed along with them is a CNextHorse.
    typedef void (CObjectBase::*Handler)(CWidget*);
    close->SetEventListener(this, static_cast<Handler>(&CNextHorse::_CloseBtnCallBack));
    advance->SetEventListener(this, static_cast<Handler>(&CNextHorse::_HorseLayerUpCallBack));
    // Digits are drawn from the mount sheet's frames: a plain node holds them, as the
    // advancement window's bless digits.
    m_pDigitBatch = engine::Node::create();
    holder->addChild(m_pDigitBatch);

    // The first part that fails ends the build. All of them must succeed before the filling below,
    // which uses the widgets, bubbles and skill slots they prepare.
    if (!_InitHorseShow() || !_InitGrade() || !_InitPoten() || !_InitAttr() || !_InitHorseEquip() ||
        !_InitHorseSkill())
        return false;
    // Filled before placing, so the window never appears with the layout's placeholder figures.
    _UpdateHorseData();
    if (!m_window.Place())
        return false;
    // Listening starts only after the window is placed; a build that fails earlier leaves no
    // handler registered with the hero.
    if (CRole* hero = CRole::GetInstance()) {
        m_heroListeners.Listen(hero, this, &CNextHorse::_EquipChangeEvent);
        m_heroListeners.Listen(hero, this, &CNextHorse::_PlayerLevelUp);
    }
    // The opening half of a pair: the destructor raises the same event with 2.
    RaiseOperatorEvent(1017, 1);
    return true;
}

bool CNextHorse::_InitHorseShow()
{
    m_window.Bind("icon_zqzs", m_pHorseIcon);
    m_window.Bind("icon_zqmc", m_pNameIcon);
    m_window.Bind("icon_zqjj", m_pStageIcon);
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CNextHorse::_InitHorseShow Init show widget fail");
        return false;
    }
    return true;
}

bool CNextHorse::_InitGrade()
{
    m_window.Bind("mounts_frame_load1", m_pLevelBar);
    m_window.Bind("static_txt_zqdj", m_pLevelText);
    m_pLevelBubble = _NewBubble();
    // AllBound is tested first, which makes it possible to use the level text in the last test.
    // The text's parent is needed because the bubble becomes its sibling and shares its
    // coordinates.
    if (!m_window.AllBound() || !m_pLevelBubble || !m_pLevelText->getParent()) {
        engine::Log::print(kLog, "CNextHorse::_InitGrade Get widget fail");
        return false;
    }
    m_pLevelBubble->setVisible(false);
    const engine::Vec2 at = m_pLevelText->getPosition();
    // The bubble starts where the text's box ends: a text at x 100 with a width of 60 puts it at
    // 160.
    m_pLevelBubble->setPosition(engine::Vec2(at.x + m_pLevelText->getContentSize().width, at.y));
    m_pLevelText->getParent()->addChild(m_pLevelBubble.get());
    return true;
}

bool CNextHorse::_InitPoten()
{
    for (int i = 0; i < kDigits; ++i) {
        // The 1 after the number is part of the name: the first place is "currency_no_2_01" and
        // the tenth "currency_no_2_91".
        const std::string name = FormatUIValues("currency_no_2_%d1", {i});
        m_window.Bind(name.c_str(), m_pDigitPlaces[i]);
    }
    m_pPotenBubble = _NewBubble();
    if (!m_window.AllBound() || !m_pPotenBubble || !m_pDigitPlaces[0]->getParent()) {
        engine::Log::print(kLog, "CNextHorse::_InitPoten a digit place or the bubble is missing");
        return false;
    }
    m_pPotenBubble->setVisible(false);
    // No position is given yet; _SetProten moves the bubble behind the last digit it draws.
    m_pDigitPlaces[0]->getParent()->addChild(m_pPotenBubble.get());
    // From here on the places serve as positions only; the digits themselves are sprites that
    // _SetProten creates.
    for (CStaticImage* place : m_pDigitPlaces)
        place->SetImage(std::string());
    return true;
}

bool CNextHorse::_InitAttr()
{
    // All eight are bound before the single check, so the loop that places the bubbles can use
    // each text without testing it again.
    for (int a = 0; a < kAttrs; ++a)
        m_window.Bind(kAttrWidgets[a].text, m_pAttrTexts[a]);
    if (!m_window.AllBound() || !m_pAttrTexts[0]->getParent()) {
        engine::Log::print(kLog, "CNextHorse::_InitAttr an attribute text is missing");
        return false;
    }
    for (int a = 0; a < kAttrs; ++a) {
        m_pAttrBubbles[a] = _NewBubble();
        if (!m_pAttrBubbles[a]) {
            engine::Log::print(kLog, "CNextHorse::_InitAttr %s cannot be read", kBubbleLayout);
            return false;
        }
        m_pAttrBubbles[a]->setVisible(false);
        const engine::Vec2 at = m_pAttrTexts[a]->getPosition();
        m_pAttrBubbles[a]->setPosition(engine::Vec2(at.x + m_pAttrTexts[a]->getContentSize().width, at.y));
        // Every bubble joins the parent of the first text, yet is placed by its own text's
        // position. The eight texts therefore need to share one parent in the layout.
        m_pAttrTexts[0]->getParent()->addChild(m_pAttrBubbles[a].get());
    }
    return true;
}

// The window names no equipment boxes: the four slots stay empty.
bool CNextHorse::_InitHorseEquip() { return true; }

bool CNextHorse::_InitHorseSkill()
{
    CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area_dqzq");
    if (!scroll || !_CreateHSkillForm()) {
        engine::Log::print(kLog, "CNextHorse::_InitHorseSkill the skill list cannot be built");
        return false;
    }
    scroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left1"),
                             m_window.Find<CStaticImage>("currency_icon_right1"));
    scroll->SetContainer(m_pGrid.get());
    return true;
}

// The cell layout is used as a pattern and then as the container: its cell size, icon place and
// cell picture are read, its children are removed, and the emptied form becomes the grid that
// holds all cells.
bool CNextHorse::_CreateHSkillForm()
{
    engine::RefPtr<CWidgetForm> grid(CWidgetForm::Node(kCellLayout));
    if (!grid)
        return false;
    const engine::Size cell = grid->getContentSize();
    engine::Vec2 iconOffset(0.f, 0.f);
    engine::Size iconSize(0.f, 0.f);
    if (CIcon* icon = dynamic_cast<CIcon*>(grid->GetChild("icon_jineng"))) {
        iconOffset = icon->getPosition();
        iconSize = icon->getContentSize();
    }
    std::string cellPicture;
    if (CStaticImage* picture = dynamic_cast<CStaticImage*>(grid->GetChild("currency_grid_611")))
        cellPicture = picture->GetStrImage();
    // Must come after the readings above, since the icon and picture widgets they use are children
    // removed here.
    grid->removeAllChildrenWithCleanup(true);
    m_pGrid = grid;
    m_pCellBatch = engine::Node::create();
    m_pSkillBatch = engine::Node::create();
    grid->addChild(m_pCellBatch);
    // Three layers in the grid: cell pictures at the bottom, skill pictures at 1, and the icons at
    // 2, so that the level text on an icon is not covered by the skill picture.
    grid->addChild(m_pSkillBatch, 1);

    const SRoleHorseInfo* horse = HeroHorse();
    CHorseDataMgr* tables = Tables();
    unsigned int slots = tables ? tables->GetHorseSkillMaxNum() : 0;
    // From layer 10 and a value of 50 on, room is made for the extra skills. _UpdateHorseSkillShow
    // repeats this test, and the two must stay the same or the extra skills would take slots meant
    // for others.
    if (horse && horse->nHorseLayer > 9 && horse->nHorseduangu > 49)
        slots += kExtraSkills;
    // Rounded up to full pages: 9 slots give (9 + 7) / 8 * 8 = 16 cells on two pages, while 8
    // slots stay on one. The cells left over still get an icon.
    const unsigned int cells = (slots + kCellsPerPage - 1) / kCellsPerPage * kCellsPerPage;
    const unsigned int pages = cells / kCellsPerPage;
    grid->setContentSize(engine::Size(cell.width * static_cast<float>(pages * 4), cell.height * 2.f));
    m_vecSlots.clear();
    for (unsigned int o = 0; o < cells; ++o) {
        const unsigned int page = o / kCellsPerPage;
        const unsigned int t = o % kCellsPerPage;
        // A page has four columns and two rows, and y grows upwards, so the first four cells go on
        // the upper row. Cell 13 is on page 1 with t = 5: column 5 of the grid, lower row.
        const engine::Vec2 origin(cell.width * static_cast<float>(page * 4 + t % 4),
                                  cell.height * static_cast<float>(1 - static_cast<int>(t / 4)));
        if (!cellPicture.empty()) {
            if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(cellPicture)) {
                back->setAnchorPoint(engine::Vec2(0.f, 0.f));
                back->setPosition(origin);
                m_pCellBatch->addChild(back);
            }
        }
        IconParam param;
        CIcon* icon = CIcon::Node(&param);
        if (!icon)
            return false;
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->setPosition(engine::Vec2(origin.x + iconOffset.x, origin.y + iconOffset.y));
        icon->SetAlign(kIconAlign);
        icon->setContentSize(iconSize);
        grid->addChild(icon, 2);
        SHorseSkillShow show;
        show.pIcon = icon;
        // A slot's index is its cell's number, so filling the slots in order runs left to right,
        // upper row first, then on to the next page.
        m_vecSlots.push_back(show);
    }
    return true;
}

// ---- filling ----

void CNextHorse::_UpdateHorseData()
{
    const SRoleHorseInfo* horse = HeroHorse();
    const SHorseBasic* current = horse ? Stage(horse->nHorseLayer) : nullptr;
    if (!current)
        return;
    // Only the pictures are taken from the next stage; level, potential and attributes below show
    // the current stage, with the gain left to the bubbles.
    _SetHorseShow(horse->nHorseLayer + 1);
    // The mount's level is the hero's, held at the stage's cap: a hero of level 57 with a cap of
    // 50 has a mount of level 50.
    const int level = std::min(HeroLevel(), static_cast<int>(current->cLevelCap));
    _SetGrade(level, current->cLevelCap);
    _SetProten(current->nPotential);
    const SHorseAdd* addition = Addition(horse->nHorseLayer, level);
    if (!addition)
        return;
    _UpdateHorseAttr(horse->pHorseEquip, addition);
    _UpdateHorseSkillShow();
    const SHorseBasic* next = Stage(horse->nHorseLayer + 1);
    // At the highest stage there is nothing to gain, so every bubble is hidden.
    if (!next) {
        _ResetIncrDate();
        return;
    }
    _SetGradeIncr(static_cast<short>(next->cLevelCap - current->cLevelCap));
    _SetProtenIncr(static_cast<int>(next->nPotential) - static_cast<int>(current->nPotential));
    // The next stage has its own cap, so its level may differ. For a hero of 57 at stage 3 with
    // caps 50 and 60, row "3_50" is compared with "4_57", and the gain includes the levels the
    // higher cap releases.
    const int nextLevel = std::min(HeroLevel(), static_cast<int>(next->cLevelCap));
    _UpdateHorseAttrIncr(addition, Addition(horse->nHorseLayer + 1, nextLevel));
}

void CNextHorse::_SetHorseShow(int s)
{
    CHorseDataMgr* tables = Tables();
    const int stages = tables ? tables->GetHorseBasicNum() : 0;
    // The stage is held at the number of stages, so a mount at the top shows its own pictures
    // again. Picture numbers run one below it: with 10 stages, 11 becomes 10 and picture 9 is
    // used.
    s = std::min(s, stages);
    const SRoleHorseInfo* horse = HeroHorse();
    const int bonus = horse ? horse->nHorseduangu : 0;
    if (m_pHorseIcon) {
        // Above 49 and above 99 a special picture replaces the stage's own. The name and stage
        // icons below still follow the stage.
        const int n = bonus > 99 ? 24 : bonus > 49 ? 23 : s - 1;
        std::string file = FormatUIValues("mounts/%d.pvr.ccz", {n});
        if (!IsFileExsit(file))
            file = "mounts/0.pvr.ccz";
        if (engine::Sprite* picture = engine::Sprite::create(file))
            m_pHorseIcon->SetForeImage(picture);
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::string name = FormatUIValues("mounts_horsename_%d.png", {s - 1});
    if (!frames->spriteFrameByName(name))
        frames->addSpriteFramesWithFile(kSheet);
    if (m_pNameIcon)
        m_pNameIcon->SetBackImage(name);
    if (m_pStageIcon)
        m_pStageIcon->SetBackImage(FormatUIValues("currency_level_%d.png", {s - 1}));
}

// Both arguments go into the text as they are; the bar shows their share in percent, so level 45
// of 60 fills it to 75.
void CNextHorse::_SetGrade(int level, int cap)
{
    if (m_pLevelText)
        m_pLevelText->SetText(std::to_string(level) + "/" + std::to_string(cap));
    // A stage without a level cap shows an empty bar.
    if (m_pLevelBar)
        m_pLevelBar->SetPercentage(cap == 0 ? 0.f : static_cast<float>(static_cast<double>(level) * 100.0 / cap));
}

// Only zero hides the bubble. A loss is shown with its minus sign.
void CNextHorse::_ShowBubble(CWidgetForm* bubble, int value)
{
    if (!bubble)
        return;
    if (value == 0) {
        bubble->setVisible(false);
        return;
    }
    if (CStaticText* text = dynamic_cast<CStaticText*>(bubble->GetChild("static_txt_zjsz")))
        text->SetText(std::to_string(value));
    bubble->setVisible(true);
}

void CNextHorse::_SetGradeIncr(short v) { _ShowBubble(m_pLevelBubble.get(), v); }

void CNextHorse::_SetProtenIncr(int v) { _ShowBubble(m_pPotenBubble.get(), v); }

void CNextHorse::_SetProten(int v)
{
    if (!m_window.GetWindow() || !m_pDigitBatch)
        return;
    // One character per digit place, filled from the left; the largest int has exactly ten digits,
    // so no positive value is cut. The value should not be negative, as each character becomes
    // part of a frame name. For 305 the places 0, 1 and 2 get the frames of 3, 0 and 5.
    const std::string digits = std::to_string(v).substr(0, kDigits);
    engine::Sprite* last = nullptr;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (m_pDigits[i]) {
            m_pDigits[i]->removeFromParent();
            m_pDigits[i] = nullptr;
        }
        std::string frame = "currency_no_2_";
        frame += digits[i];
        frame += ".png";
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        // A digit without a frame leaves its place empty, and the bubble then follows the last
        // digit that was drawn.
        if (!sprite)
            continue;
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(m_pDigitPlaces[i]->getPosition());
        m_pDigitBatch->addChild(sprite);
        m_pDigits[i] = sprite;
        last = sprite;
    }
    if (m_pPotenBubble && last)
        m_pPotenBubble->setPosition(
            engine::Vec2(last->getPosition().x + last->getContentSize().width, last->getPosition().y));
    // Clears what a longer earlier number left behind: going from 1000 to 305, the sprite in place
    // 3 is removed here.
    for (size_t i = digits.size(); i < static_cast<size_t>(kDigits); ++i) {
        if (m_pDigits[i]) {
            m_pDigits[i]->removeFromParent();
            m_pDigits[i] = nullptr;
        }
    }
}

void CNextHorse::_UpdateHorseAttr(CEquipment* const* equips, const SHorseAdd* addition)
{
    if (!equips || !addition)
        return;
    const SRoleHorseInfo* horse = HeroHorse();
    int values[kHorseAttrValues] = {};
    // Equipment, the table row and the mount's own bonus value are summed up by the shared helper,
    // whose result order must match EHorseAttr for the loop below.
    HorseAttrValues(equips, SPlayHorseInfo::kEquipSlots, *addition, horse ? horse->nHorseduangu : 0, values);
    for (int a = 0; a < kAttrs; ++a)
        _SetAttr(a, values[a]);
}

void CNextHorse::_UpdateHorseAttrIncr(const SHorseAdd* current, const SHorseAdd* next)
{
    if (!current || !next)
        return;
    // Only the two table rows are compared. Equipment does not enter the bubbles, which is why a
    // change of equipment leaves them alone.
    for (int a = 0; a < kAttrs; ++a)
        _SetAttrIncr(a, HorseAddValue(*next, a) - HorseAddValue(*current, a));
}

void CNextHorse::_SetAttr(int attr, int value)
{
    if (attr < 0 || attr >= kAttrs || !m_pAttrTexts[attr])
        return;
    m_pAttrTexts[attr]->SetText("+" + std::to_string(value));
}

void CNextHorse::_SetAttrIncr(int attr, int value)
{
    if (attr < 0 || attr >= kAttrs)
        return;
    _ShowBubble(m_pAttrBubbles[attr].get(), value);
}

void CNextHorse::_ResetIncrDate()
{
    _SetGradeIncr(0);
    _SetProtenIncr(0);
    for (int a = 0; a < kAttrs; ++a)
        _SetAttrIncr(a, 0);
}

// ---- skills ----

void CNextHorse::_UpdateHorseSkillShow()
{
    const SRoleHorseInfo* horse = HeroHorse();
    CHorseDataMgr* tables = Tables();
    if (!horse || !tables)
        return;
    // One running index serves both loops: the extra skills take the first slots and the learned
    // ones continue behind them.
    size_t slot = 0;
    if (horse->nHorseLayer > 9 && horse->nHorseduangu > 49) {
        for (int i = 0; i < kExtraSkills && slot < m_vecSlots.size(); ++i, ++slot) {
            // The id has to be set before the icon is made, because the picture's frame name is
            // built from it.
            m_vecSlots[slot].nSkillId = kExtraSkillIds[i];
            CreateYouMingSkillIcon(slot);
        }
    }
    for (const SHorseSkillInfo& s : horse->vSkillList) {
        if (slot >= m_vecSlots.size())
            break;
        if (const SHorseSkill* row = tables->GetHorseSkill(s.nSkill)) {
            // The list ends at the first skill that the current stage does not show yet. This
            // relies on the record listing skills by rising show grade; any later skill is not
            // looked at.
            if (row->cShowGrade > horse->nHorseLayer)
                break;
            m_vecSlots[slot].nSkillId = s.nSkill;
            _UpdateHorseSkillLev(slot, horse->nHorseLayer, s.nSkillLevel);
            _UpdateHorseSkillIcon(slot, horse->nHorseLayer, row->cOpenGrade);
        }
        // Also counts a skill without a table row, which leaves its cell without a picture or
        // level.
        ++slot;
    }
}

void CNextHorse::_UpdateHorseSkillLev(size_t slot, int stage, int level)
{
    const SHorseBasic* current = Stage(stage);
    CIcon* icon = slot < m_vecSlots.size() ? m_vecSlots[slot].pIcon : nullptr;
    if (!current || !icon)
        return;
    const SHorseBasic* next = Stage(stage + 1);
    // The level is set against what the next stage allows: level 3 with a next cap of 5 reads
    // "3/5". At the highest stage the current cap is used.
    const int highest = (next ? next : current)->cSkillLevelCap;
    icon->SetAlign(kIconAlign);
    icon->SetColor(255, 255, 255);
    icon->SetText(std::to_string(level) + "/" + std::to_string(highest));
}

void CNextHorse::_UpdateHorseSkillIcon(size_t slot, int stage, int unlock)
{
    engine::Sprite* sprite = _CreateSkillIcon(slot);
    if (!sprite)
        return;
    // Dark when even the next stage does not open the skill. At stage 4 a skill that opens at 5 is
    // bright, one that opens at 6 is dark.
    sprite->setColor(stage + 1 < unlock ? engine::Color3B{50, 50, 50} : engine::Color3B{250, 250, 250});
}

engine::Sprite* CNextHorse::_CreateSkillIcon(size_t slot)
{
    if (slot >= m_vecSlots.size())
        return nullptr;
    SHorseSkillShow& show = m_vecSlots[slot];
    // The sprite is made once per slot and returned on later calls, so a new id in a used slot
    // would not change its picture.
    if (!show.pSkillSprite && m_pSkillBatch && show.pIcon) {
        engine::Sprite* sprite =
            engine::Sprite::createWithSpriteFrameName(FormatUIValues("skill_60_%d.png", {show.nSkillId}));
        if (sprite) {
            const engine::Vec2 at = show.pIcon->getPosition();
            const engine::Size icon = show.pIcon->getContentSize();
            const engine::Size size = sprite->getContentSize();
            sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // Centres the picture on its icon: a 60 wide picture on a 64 wide icon is moved by 2.
            // Both are measured in the grid's space, since the sprite's holder sits at the grid's
            // origin.
            sprite->setPosition(
                engine::Vec2(at.x + (icon.width - size.width) / 2, at.y + (icon.height - size.height) / 2));
            m_pSkillBatch->addChild(sprite);
            show.pSkillSprite = sprite;
        }
    }
    return show.pSkillSprite;
}

bool CNextHorse::CreateYouMingSkillIcon(size_t slot)
{
    // This also checks the index: an out-of-range slot gives no sprite, so the slot can be read
    // directly below.
    if (!_CreateSkillIcon(slot)) {
        engine::Log::print(kSkillLog, "CRoleUILogic::CreateYouMingSkillIcon 创建技能Icon失败");
        return false;
    }
    const std::string key = "ui/229";
    const SEffectInfo info = Effect(key);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    CIcon* icon = m_vecSlots[slot].pIcon;
    if (!show || !icon) {
        engine::Log::print(kSkillLog, "CRoleUILogic::CreateYouMingSkillIcon 创建特效失败");
        return false;
    }
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
    show->setVisible(true);
    const engine::Size size = icon->getContentSize();
    show->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The effect becomes a child of the icon, hence the position relative to it. Each call adds
    // one more, so a slot should be given its effect only once.
    icon->addChild(show);
    return true;
}

void CNextHorse::_ShowHorseEquip(char kind)
{
    if (kind < 20 || kind > 23 || !m_pEquipBoxes[kind - 20])
        return;
}

// ---- buttons, scrolling and events ----

void CNextHorse::SetSkillScrollPos(float x, float y)
{
    if (CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area_dqzq"))
        scroll->SetContainerOffset(engine::Vec2(x, y), false);
}

// The panel does not delete itself; it still exists when this handler returns, and whoever handles
// the message has to remove it.
void CNextHorse::_CloseBtnCallBack(CWidget*) { SendMsg(MsgId::kNextHorseClose, nullptr, 0); }

// The request carries nothing but its message number. Nothing in the window changes here, and the
// operator event is raised without waiting for the answer.
void CNextHorse::_HorseLayerUpCallBack(CWidget*)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHorseLayerUpAsk));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    RaiseOperatorEvent(33, 0);
}

void CNextHorse::_EquipChangeEvent(CRoleEquipChanged& event)
{
    const int kind = event.wearPosition;
    _ShowHorseEquip(static_cast<char>(kind));
    // Only positions 20 to 23 count for the mount; changes to other equipment leave the figures as
    // they are.
    if (kind < 20 || kind > 23)
        return;
    const SRoleHorseInfo* horse = HeroHorse();
    const SHorseBasic* current = horse ? Stage(horse->nHorseLayer) : nullptr;
    if (!current)
        return;
    const int level = std::min(HeroLevel(), static_cast<int>(current->cLevelCap));
    if (const SHorseAdd* addition = Addition(horse->nHorseLayer, level))
        _UpdateHorseAttr(horse->pHorseEquip, addition);
}

// Runs on every attribute change of the hero, not just a new level, because the event's content is
// not examined. Potential and skills are left out, as they depend on the stage and not on the
// hero's level.
void CNextHorse::_PlayerLevelUp(CRoleAttrChanged&)
{
    const SRoleHorseInfo* horse = HeroHorse();
    const SHorseBasic* current = horse ? Stage(horse->nHorseLayer) : nullptr;
    if (!current)
        return;
    const int level = std::min(HeroLevel(), static_cast<int>(current->cLevelCap));
    _SetGrade(level, current->cLevelCap);
    const SHorseAdd* addition = Addition(horse->nHorseLayer, level);
    if (!addition)
        return;
    _UpdateHorseAttr(horse->pHorseEquip, addition);
    // The two caps can make the gain move alone: with caps 50 and 60, a hero going from 50 to 51
    // keeps the current row at 50 while the next one advances to 51. At the highest stage the
    // bubbles stay hidden.
    if (const SHorseBasic* next = Stage(horse->nHorseLayer + 1))
        _UpdateHorseAttrIncr(addition,
                             Addition(horse->nHorseLayer + 1, std::min(HeroLevel(), static_cast<int>(next->cLevelCap))));
}

} // namespace Dax
