// The couple-skill panel: the spouse's heart-method star map lit to the next star with the
// totals of the stars lit so far, and the spouse's martial skills as skill entries.

#include <string>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Logic/Skill/SkillButtonUI.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// The three tables and kStarCount run in parallel and are indexed by map number minus one: map 3
// is "chaofeng" with its own sheet and layout. CloseSheLYAndWuXuePanel also builds the texture
// name from the first table, so a new or moved entry must change in all of them.
const char* const pMapNameArr[9] = {"qiuniu", "yazi", "chaofeng", "pulao", "suanni", "baxia", "bian", "fuxi", "chiwen"};
const char* const pPlistNameArr[9] = {"ui/skill_qiuniu.plist", "ui/skill_yazi.plist",  "ui/skill_chaofeng.plist",
                                      "ui/skill_pulao.plist",  "ui/skill_suanni.plist", "ui/skill_baxia.plist",
                                      "ui/skill_bian.plist",   "ui/skill_fuxi.plist",   "ui/skill_chiwen.plist"};
const char* const pStarMapNameArr[9] = {"ui/qiuniu.ui", "ui/yazi.ui", "ui/chaofeng.ui", "ui/pulao.ui", "ui/suanni.ui",
                                        "ui/baxia.ui",  "ui/bian.ui", "ui/fuxi.ui",     "ui/chiwen.ui"};

namespace {

const char* const kPanelLayout = "ui/mate_skill.ui";
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kSkillSheet = "ui/skill.plist";
const char* const kSkillTexture = "ui/skill.pvr";
const char* const kActivateKey = "ui/activate";
// Stars per map, 180 in all. The last count must agree with the 25 written out in Clamp,
// ReadSheLongYuan and SetStarMapIcon.
const int kStarCount[9] = {15, 15, 15, 20, 20, 20, 25, 25, 25};

void Log(const char* line) { Sarnik::CLog::Log(CMarriageLogic::kLogFile, "%s", line); }

// Records are keyed "map_star", such as "4_20". The result is null when the table is missing, so
// callers must test it.
SLYXinFaData* Star(int map, int star)
{
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    return table ? table->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(star)) : nullptr;
}

// Both of the panel's requests share one message number and differ only in the kind that follows
// it.
void Request(int kind)
{
    CDataBuff request;
    request.PushInt(163217);
    request.PushInt(kind);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Maps outside 1-9 as the panel shows them: none lit is map 1, beyond the last is all lit.
void Clamp(int& map, int& star)
{
    // Only the map number is tested, so a star beyond the count of maps 1-9 passes unchanged. Map
    // 10 star 1 becomes map 9 star 25; map 0 star 0 becomes map 1 star 0.
    if (map == 0)
        map = 1;
    if (map > 9) {
        map = 9;
        star = 25;
    }
}

void ShowStar(CIcon* icon, const std::string& picture)
{
    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeImage(picture);
    icon->SetForeImageVisible(true);
}

}  // namespace

// Does nothing while the panel is open, so a second call neither reloads it nor changes the tab.
// Tab 1 selects the star map page and 2 the skill page; another value leaves the layout's own
// choice.
void CMarriageLogic::OpenSheLYAndWuXuePanel(unsigned char tab)
{
    if (m_sheLY.GetWindow())
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSkillSheet);
    if (!m_sheLY.Load(kPanelLayout)) {
        Log("CMarriageLogic::OpenSheLYAndWuXuePanel node the mate skill ui file failed!!!");
        return;
    }
    if (CButton* close = m_sheLY.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnSheLYSkillCloseBtnClicked));
    CCheckbox* starPage = m_sheLY.Find<CCheckbox>("skill_btn_jineng_u2");
    CCheckbox* skillPage = m_sheLY.Find<CCheckbox>("skill_btn_jineng_u3");
    if (starPage)
        starPage->SetText(marriage::Word(109420019));
    if (skillPage)
        skillPage->SetText(marriage::Word(109420020));
    marriage::SetText(m_sheLY.GetWindow(), "static_txt", marriage::Word(101110031));
    if (CTab* tabs = m_sheLY.Find<CTab>("lable")) {
        if (tab == 1 && starPage)
            tabs->SetSelCheckBox(starPage);
        else if (tab == 2 && skillPage)
            tabs->SetSelCheckBox(skillPage);
    }
    if (!m_sheLY.Place())
        return;
    // Sent only once the window is placed, because ReadSheLongYuan and ReadSheWuGong both drop
    // their data when there is no window.
    Request(1);
    Request(2);
}

// May be called with no window open: the lists and fields are still reset. What hangs inside the
// window is taken down first, then the window, then the sheets its pictures came from.
void CMarriageLogic::CloseSheLYAndWuXuePanel()
{
    m_vecWuGongSkill.clear();
    // m_vecSkillButton owns its entries, including those that never made it into the list.
    for (CSkillButtonUI* entry : m_vecSkillButton)
        delete entry;
    m_vecSkillButton.clear();
    // The marker is a child of the star map form, which goes with the window, so it is detached
    // and its pointer cleared beforehand.
    if (m_pStarMapIcon) {
        m_pStarMapIcon->removeFromParentAndCleanup(true);
        m_pStarMapIcon = nullptr;
    }
    if (m_sheLY.GetWindow()) {
        m_sheLY.Close();
        // m_byStarMap tells which map's sheet to drop, so it must be read before the reset below.
        // The range test skips 255, the value for no map read yet.
        if (m_byStarMap >= 1 && m_byStarMap <= 9) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(pPlistNameArr[m_byStarMap - 1]);
            if (engine::TextureCache* textures = engine::TextureCache::getInstance())
                textures->removeTextureForKey(std::string("ui/skill_") + pMapNameArr[m_byStarMap - 1] + ".pvr");
        }
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSkillSheet);
        if (engine::TextureCache* textures = engine::TextureCache::getInstance())
            textures->removeTextureForKey(kSkillTexture);
    }
    // These two are only cleared, not released: the scroll that took each form as its container
    // owns it.
    m_pStarMapForm = nullptr;
    m_pWuGongForm = nullptr;
    m_byStarMap = 255;
    m_byStar = 255;
}

void CMarriageLogic::OnSheLYSkillCloseBtnClicked(CWidget*) { ::SendMsg(353, nullptr, 0); }

// Turns the reported map and last lit star into the next star to light, then builds the map form
// around it. The form is built once for each opening; while it stands, a further reply only stores
// its values.
void CMarriageLogic::ReadSheLongYuan(const SMateStarMapInfo& info)
{
    if (!m_sheLY.GetWindow())
        return;
    m_byStarMap = info.byMap;
    m_byStar = info.byStar;
    m_MateStrengthInfo = info.strength;
    // Map 0 means nothing is lit yet. It becomes map 1 star 0, so the totals are zero and the next
    // star is the first.
    if (m_byStarMap == 0) {
        m_byStarMap = 1;
        m_byStar = 0;
    }
    if (m_pStarMapForm)
        return;
    // The totals must be taken before the step to the next star, which is not lit yet and would be
    // counted in.
    MapAttributeSum(m_byStarMap, m_byStar);
    int map = m_byStarMap;
    int star = m_byStar;
    // A full map leads to the first star of the following one: map 3 star 15 becomes map 4 star 1,
    // while map 3 star 7 becomes star 8. Map 9 star 25 runs on to map 10 and is brought back to 9
    // and 25 below.
    if (map >= 1 && map <= 9 && star == kStarCount[map - 1]) {
        ++map;
        star = 1;
    } else {
        ++star;
    }
    if (map > 9) {
        map = 9;
        star = 25;
    }
    m_byStarMap = static_cast<unsigned char>(map);
    m_byStar = static_cast<unsigned char>(star);
    // Loaded before the layout that uses its pictures. CloseSheLYAndWuXuePanel drops it again by
    // m_byStarMap, which is why the advanced values are stored first.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(pPlistNameArr[map - 1]);
    CWidgetForm* starMap = CWidgetForm::Node(pStarMapNameArr[map - 1]);
    if (!starMap) {
        Log("CMarriageLogic::ReadSheLongYuan Node the star map ui file failed!!!");
        return;
    }
    // Must be set before SetStarMapIcon, which looks up its icons in this form and gives up
    // without it.
    m_pStarMapForm = starMap;
    SetStarMapIcon(m_byStarMap, m_byStar);
    if (CScrollWidget* scroll = m_sheLY.Find<CScrollWidget>("xinfa_flip_area")) {
        scroll->SetContainer(starMap);
        scroll->SetContainerSize(starMap->getContentSize());
        scroll->SetDirection(0);
    } else {
        // Without its scroll the map has no owner: it goes at once.
        m_pStarMapIcon = nullptr;
        m_pStarMapForm = nullptr;
        Log("CMarriageLogic::ReadSheLongYuan get the star map scroll failed!!!");
    }
}

// Adds up the table records of all full maps before this one and of the lit stars on it, then
// writes the sums into the totals form. The totals are built anew from the table on each call, not
// kept.
void CMarriageLogic::MapAttributeSum(unsigned char mapIndex, unsigned char starIndex)
{
    int map = mapIndex;
    int star = starIndex;
    Clamp(map, star);
    long long attack = 0, defence = 0, life = 0, inner = 0, stamina = 0, crit = 0, dodge = 0;
    auto add = [&](int m, int s) {
        // A missing record is logged and adds nothing; the other stars still count.
        const SLYXinFaData* r = Star(m, s);
        if (!r) {
            Sarnik::CLog::Log(kLogFile, "CMarriageLogic::MapAttributeSum no star %d_%d", m, s);
            return;
        }
        attack += r->nAttack;
        defence += r->nDefence;
        dodge += r->nDodge;
        crit += r->nCrit;
        life += r->nMaxHP;
        inner += r->nMaxMP;
        stamina += r->nMaxSP;
    };
    // For map 3 star 2 this takes 15 + 15 stars here and 2 in the next loop, 32 records in all.
    // With star 0 the next loop does not run.
    for (int k = 1; k < map; ++k)
        for (int j = 1; j <= kStarCount[k - 1]; ++j)
            add(k, j);
    for (int j = 1; j <= star; ++j)
        add(map, j);
    CWidgetForm* totals = m_sheLY.Find<CWidgetForm>("xinfa_form");
    if (!totals)
        return;
    struct Row {
        const char* label;
        int text;
        const char* value;
        long long total;
    };
    // The first row is a heading: it has a label but no value widget, and the value loops skip it
    // by its null pointer.
    const Row rows[] = {{"allability_txt", 101110025, nullptr, 0}, {"att_txt", 101110024, "attnum_txt", attack},
                        {"def_txt", 101110023, "defnum_txt", defence}, {"life_txt", 101110022, "lifenum_txt", life},
                        {"neili_txt", 101110021, "neilinum_txt", inner}, {"tili_txt", 101110020, "tilinum_txt", stamina},
                        {"crit_txt", 101110019, "critnum_txt", crit},   {"doge_txt", 101110018, "dogenum_txt", dodge}};
    for (const Row& r : rows)
        if (!marriage::SetText(totals, r.label, marriage::Word(r.text))) {
            ReportNoFileInfo("%s", kReportLine);
            return;
        }
    // Every value widget is checked before the first is written, so the form never shows a mix of
    // new and old numbers.
    for (const Row& r : rows)
        if (r.value && !dynamic_cast<CStaticText*>(totals->GetChild(r.value))) {
            Log("CMarriageLogic::MapAttributeSum the attribute child is null!!!");
            return;
        }
    // The plus sign is always put in front, so an empty map reads "+0".
    for (const Row& r : rows)
        if (r.value)
            marriage::SetText(totals, r.value, "+" + std::to_string(r.total));
}

void CMarriageLogic::SetStarMapIcon(unsigned char mapIndex, unsigned char starIndex)
{
    if (!m_sheLY.GetWindow() || !m_pStarMapForm) {
        Log("CMarriageLogic::SetStarMapIcon there have some null pointer!!!");
        return;
    }
    int map = mapIndex;
    int star = starIndex;
    Clamp(map, star);
    // The next star is drawn here like the lit ones and given its own picture further down, where
    // the later ShowStar replaces this one. A star without icon or record is logged and skipped.
    for (int i = 1; i <= star; ++i) {
        CIcon* icon = dynamic_cast<CIcon*>(m_pStarMapForm->GetChild("icon" + std::to_string(i)));
        const SLYXinFaData* r = Star(map, i);
        if (!icon || !r) {
            Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetStarMapIcon no star %d_%d", map, i);
            continue;
        }
        ShowStar(icon, r->strText6 + ".png");
    }
    CIcon* centre = dynamic_cast<CIcon*>(m_pStarMapForm->GetChild("icon"));
    if (!centre) {
        Log("CMarriageLogic::SetStarMapIcon get the centre icon failed!!!");
        return;
    }
    const std::string name = pMapNameArr[map - 1];
    ShowStar(centre, "skill_btn_" + name + "_d.png");
    centre->setKey(mapIndex);
    centre->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::StarMapIconClicked));
    if (map == 9 && star == 25) {
        centre->SetForeImage("skill_btn_" + name + "_u.png");
        return;
    }
    CIcon* next = dynamic_cast<CIcon*>(m_pStarMapForm->GetChild("icon" + std::to_string(star)));
    const SLYXinFaData* r = Star(map, star);
    if (!next || !r) {
        Log("CMarriageLogic::SetStarMapIcon get the next star failed!!!");
        return;
    }
    // A next star whose record has strText21 filled or nValue18 other than 0 gets the lianzhu3
    // picture, any other lianzhu1. For star 8, icons 1 to 7 keep their table pictures and only
    // icon 8 changes.
    ShowStar(next, !r->strText21.empty() || r->nValue18 != 0 ? "skill_btn_lianzhu3.png" : "skill_btn_lianzhu1.png");
    const float x = next->getPositionX() + m_pStarMapForm->getPositionX();
    const float y = next->getPositionY();
    // One marker at a time: if it already stands, it is kept where it is.
    if (m_pStarMapIcon)
        return;
    SEffectInfo effect;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kActivateKey, effect);
    ::COneAnimationShow* marker =
        ::COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kActivateKey + "/");
    if (!marker)
        return;
    // The -1 loops the animation until the marker is removed.
    marker->SetAnimation(effect.ActionID, 0, -1, 0, 0.1f);
    marker->setScale(effect.Scale);
    marker->setPosition(x + PixelToPhysical(15.f), y + PixelToPhysical(17.f));
    m_pStarMapForm->addChild(marker, 2);
    marker->setVisible(true);
    // A plain pointer to a child of the form, which holds the marker alive. It has to be cleared
    // whenever the form goes.
    m_pStarMapIcon = marker;
}

void CMarriageLogic::StarMapIconClicked(CWidget*) {}

// Builds the list of the spouse's martial skills, one entry for each record with a category. The
// skills are moved out of the caller's vector, which keeps its size but not its contents.
void CMarriageLogic::ReadSheWuGong(std::vector<SSkillInfo>& skills)
{
    if (!m_sheLY.GetWindow())
        return;
    for (SSkillInfo& s : skills)
        m_vecWuGongSkill.push_back(std::move(s));
    // The list is built once for each opening. Later skills are still added to m_vecWuGongSkill
    // but get no entry.
    if (m_pWuGongForm) {
        Log("CMarriageLogic::ReadSheWuGong there is some problem !!!");
        return;
    }
    // Looked up before the list is created, because the scroll is what takes ownership of it.
    CScrollWidget* scroll = m_sheLY.Find<CScrollWidget>("xinfaskill_flip_area");
    if (!scroll) {
        Log("CMarriageLogic::ReadSheWuGong get the skill scroll failed!!!");
        return;
    }
    scroll->SetContainerMark(m_sheLY.Find<CStaticImage>("currency_icon_up1"), m_sheLY.Find<CStaticImage>("currency_icon_d1"));
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list) {
        Log("CMarriageLogic::ReadSheWuGong node the list ui file failed!!!");
        return;
    }
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    for (const SSkillInfo& s : m_vecWuGongSkill) {
        // The same "skill_level" key makes the entry and finds its level record: skill 1203 at
        // level 4 is "1203_4". The second lookup below goes by skill id alone.
        const std::string key = std::to_string(s.nSkillId) + "_" + std::to_string(s.nLevel);
        CSkillButtonUI* entry = CSkillButtonUI::Create(key, false);
        if (!entry) {
            Sarnik::CLog::Log(kLogFile, "CMarriageLogic::ReadSheWuGong create skill:%d item fail!", s.nSkillId);
            continue;
        }
        // Stored before the records are checked, so that an entry skipped below is still deleted
        // on close.
        m_vecSkillButton.push_back(entry);
        const SkillData* level = table ? table->GetSkillData(key) : nullptr;
        const SkillData_add* model = table ? table->GetSkillData(s.nSkillId) : nullptr;
        if (!level || !model) {
            Sarnik::CLog::Log(kLogFile, "CMarriageLogic::ReadSheWuGong no record of %s", key.c_str());
            continue;
        }
        // Category 0 is left out of the list, though its entry stays owned.
        if (model->cCategory != 0 && entry->GetShowForm())
            list->addChild(entry->GetShowForm());
    }
    // The first entry on top.
    const size_t n = list->getChildren().size();
    float rowHeight = 0.f;
    size_t i = 0;
    // y grows upward, so the first child gets the highest place. Three rows of 80 land at 160, 80
    // and 0. The height of the last child is used for the whole list below, so rows must be
    // equally high.
    for (engine::Node* child : list->getChildren()) {
        rowHeight = child->getContentSize().height;
        child->setPosition(engine::Vec2(0.f, static_cast<float>(n - 1 - i) * rowHeight));
        ++i;
    }
    list->setContentSize(
        engine::Size(list->getContentSize().width, static_cast<float>(static_cast<int>(static_cast<float>(n) * rowHeight))));
    m_pWuGongForm = list;
    scroll->SetContainer(list);
    scroll->SetContainerSize(list->getContentSize());
    scroll->SetDirection(1);
    // Lines up the top of the list with the top of the view. A view of 200 and a list of 240 give
    // -40; a shorter list of 160 gives 40.
    scroll->SetContainerOffset(
        engine::Vec2(0.f, scroll->getContentSize().height - list->getContentSize().height), false);
    // The distance is one row, 240 / 3 = 80 in the case above. The test keeps an empty list from
    // dividing by zero.
    if (n > 0)
        scroll->SetMinDistance(engine::Size(1.f, list->getContentSize().height / static_cast<float>(n)));
    scroll->SetStandEdge(1);
}

}  // namespace Dax
