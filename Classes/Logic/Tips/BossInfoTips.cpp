/*
 * Fills and shows three pop-up tips: the task page's boss information tip, the story-dungeon boss
 * tip and the story-dungeon monster tip. In each, ShowTips loads a layout, registers the window,
 * then writes the monster's template data into widgets found by name. Filling stops with false at
 * the first required widget that is missing, and the window stays open until CloseTips. The
 * monster comes from the template manager by id; the boss information tip also reads the hero's
 * line and the task book's record of that boss. Only the boss information tip announces its
 * opening and closing on the dispatcher.
 */
#include "Logic/Tips/BossInfoTips.h"

#include <ctime>

#include "Activity/Task/RoleTask.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const int kTipsZ = 100;
const int kBossType = 3;
const int kBossOperateId = 1023;
const float kBossWrap = 435.f;
const char* const kStartPrefix = "[*][*][*][*][";

// Boss information texts.
enum {
    kLevelText = 101410119,     // the level
    kStartTimesText = 101410120,  // the start times
    kNotBossText = 101410121,
    kLineText = 101410122,      // the hero's line
    kNoStateText = 101410123,
    kRefreshCaption = 101410124,
    kAppearedText = 101410125,  // the record's line
};
// Story-dungeon texts.
enum { kDefenceText = 100210019, kAttackText = 100210020, kHpText = 100210023 };

// Null both when there is no template manager and when the object found is not a CMonster, so
// callers need a single check. The result is the manager's own object and is not to be freed here.
CMonster* MonsterOf(int id) {
    CTempletMgr* templets = CTempletMgr::GetInstance();
    return templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(id)))
                    : nullptr;
}

// Built and registered at z 100 before anything is filled.
bool Open(CWindowHolder& window, const char* layout) { return window.Load(layout) && window.Place(kTipsZ); }

// Tells listeners that an operation changed state: the tip sends 1 once it is completely filled
// and 2 when it closes. Without a dispatcher the event is dropped and the tip works on.
void Operator(int id, int state) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    COperatorEvent event;
    event.nOperateId = id;
    event.nValue = state;
    bus->DispatchEvent(event);
}

// The UI text of an id; false, reported, when the table has none: the widget then keeps
// its layout's words.
bool TextOf(int id, std::string& text) {
    text = UIText(id);
    if (!text.empty())
        return true;
    ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    return false;
}

// The width is read at the moment of the call, so this fixes the wrap to the size the widget has
// then; a later change of size is not followed.
void WrapAtOwnWidth(CStaticText* text) { text->SetReturnWidth(text->getContentSize().width); }

// The three stat lines of both story-dungeon tips: "<caption>: <value>".
bool FillStats(CWindowHolder& window, const CMonster& monster, bool wrap) {
    // The values are held as long long so that the three getters share one table and one format,
    // whatever integer width each returns.
    const struct {
        const char* widget;
        int caption;
        long long value;
    } stats[] = {{"static_txt_sm", kHpText, monster.GetHP()},
                 {"static_txt_gj", kAttackText, monster.GetAttack()},
                 {"static_txt_fy", kDefenceText, monster.GetDefence()}};
    for (const auto& stat : stats) {
        CStaticText* text = window.Find<CStaticText>(stat.widget);
        // Lines before the missing widget are already written by then; the caller passes the false
        // on as its own result.
        if (!text)
            return false;
        text->SetText(FormatUIValues("%s: %d", {UIText(stat.caption), stat.value}));
        if (wrap)
            WrapAtOwnWidth(text);
    }
    return true;
}

// "month/day hour:minute:second" of seconds since 1970 in local time; empty when the
// calendar cannot hold them.
std::string LocalStamp(int seconds) {
    const time_t when = static_cast<time_t>(seconds);
    struct tm local;
    // localtime_r writes into the local struct, so no shared static buffer is involved. It returns
    // null when the year does not fit.
    if (!localtime_r(&when, &local))
        return std::string();
    // tm_mon counts from 0, hence the + 1: the 5th of March at 9:07:02 has tm_mon 2 and gives
    // "03/05 09:07:02".
    return FormatUIText("%02d/%02d %02d:%02d:%02d",
                        {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

}  // namespace

// ---- the boss information tip ----

CBossInfoTips::CBossInfoTips() {}

CBossInfoTips::~CBossInfoTips() { CloseTips(); }

// Walks the text one entry at a time on a copy. For example
// "[*][*][*][*][19:30-20:00];[*][*][*][*][21:00-22:00]" appends "19:30", then ".", then "21:00",
// giving "19:30.21:00". An empty text appends nothing, and what out already held is kept.
void CBossInfoTips::DealTimeStr(const std::string& refresh, std::string& out) {
    if (refresh.empty())
        return;
    const std::string prefix(kStartPrefix);
    std::string s = refresh;
    for (;;) {
        const std::string::size_type end = s.find(';');
        // Without a further ';' end is npos, and substr then takes the whole remainder as the last
        // entry.
        const std::string entry = s.substr(0, end);
        if (entry.compare(0, prefix.size(), prefix) == 0) {
            // An entry without '-' is kept to its end, again through npos. CutUTF8 bounds the
            // piece by kMaxStartTime.
            const std::string rest = entry.substr(prefix.size());
            out += CutUTF8(rest.substr(0, rest.find('-')), kMaxStartTime);
        }
        if (end == std::string::npos)
            break;
        // The separator is written even when the entry before it had another prefix and added
        // nothing, so "x;y" gives a lone ".".
        s.erase(0, end + 1);
        out += ".";
    }
}

// While the tip is open another boss id changes nothing; the caller has to close it first to show
// a different boss.
bool CBossInfoTips::ShowTips(int bossId) {
    if (IsOpen())
        return true;
    if (!Open(m_window, "ui/task_taofa_lflip_tips.ui"))
        return false;
    if (!_Fill(bossId))
        return false;
    // Reached only after a complete fill, so listeners hear of state 1 only when all required
    // widgets were found.
    Operator(kBossOperateId, 1);
    return true;
}

bool CBossInfoTips::_Fill(int bossId) {
    CRole* hero = CRole::GetInstance();
    const int line = hero ? hero->GetLineNum() : 0;
    CRoleTask* book = CRoleTask::GetInstance();
    const unsigned long long key =
        static_cast<unsigned long long>(static_cast<long long>(bossId) * 1000 + static_cast<long long>(line));
    const TargetMonsterInfo* record = book ? book->GetMonsterInfo(key) : nullptr;
    CMonster* monster = MonsterOf(bossId);
    // The template is required, while hero and task book are optional: without them the line is 0
    // and there is no record.
    if (!monster)
        return false;
    CWidgetForm* window = m_window.GetWindow();

    CIcon* place = m_window.Find<CIcon>("icon1");
    if (!place)
        return false;
    // The icon only marks where the picture goes.
    if (engine::Sprite* head = engine::Sprite::createWithSpriteFrameName(monster->GetHeadImage())) {
        // With the anchor in the sprite's own corner, setPosition puts that corner, not the
        // middle, on the icon's position.
        head->setAnchorPoint(engine::Vec2(0.f, 0.f));
        head->setPosition(place->getPosition());
        window->addChild(head, 0);
    }

    CStaticText* name = m_window.Find<CStaticText>("static_txt1");
    if (!name)
        return false;
    name->SetText(monster->GetName());

    CStaticText* level = m_window.Find<CStaticText>("static_txt2");
    if (!level)
        return false;
    // One buffer serves all the texts below. TextOf overwrites it, so each use has to follow its
    // own successful call.
    std::string words;
    if (TextOf(kLevelText, words))
        level->SetText(FormatUIText(words, {monster->GetLevel()}));

    const bool boss = monster->GetMonsterType() == kBossType;
    CStaticText* refresh = m_window.Find<CStaticText>("static_txt3");
    if (!refresh)
        return false;
    // The start times are only worked out for the boss type; other monsters get a fixed sentence
    // in the same widget.
    if (boss) {
        std::string times;
        DealTimeStr(monster->GetBossRefreshTime(), times);
        if (TextOf(kStartTimesText, words))
            refresh->SetText(FormatUIWords(words, {times}));
    } else if (TextOf(kNotBossText, words)) {
        refresh->SetText(words);
    }
    refresh->SetReturnWidth(PixelToPhysical(kBossWrap));

    CStaticText* lineText = m_window.Find<CStaticText>("static_txt4");
    if (!lineText)
        return false;
    if (TextOf(kLineText, words))
        lineText->SetText(FormatUIText(words, {line}));

    CStaticText* state = m_window.Find<CStaticText>("static_txt5");
    if (!state)
        return false;
    // A record with an empty player name is treated like no record here and shows the general
    // text.
    if (record && !record->playerName.empty())
        state->SetText(record->playerName);
    else if (TextOf(kNoStateText, words))
        state->SetText(words);

    // These two widgets are required only for the boss type; for other monsters they are neither
    // looked up nor changed.
    if (boss) {
        CStaticText* caption = m_window.Find<CStaticText>("static_txt8");
        if (!caption)
            return false;
        if (TextOf(kRefreshCaption, words))
            caption->SetText(words);
        CStaticText* when = m_window.Find<CStaticText>("static_txt10");
        if (!when)
            return false;
        // A living boss shows the line from its record, a dead one the record's time as a local
        // date. With no record the widget keeps its layout's words.
        if (record && record->alive) {
            if (TextOf(kAppearedText, words))
                when->SetText(FormatUIText(words, {record->lineNum}));
        } else if (record) {
            when->SetText(LocalStamp(record->time));
        }
    }

    CStaticText* drops = m_window.Find<CStaticText>("static_txt9");
    if (!drops)
        return false;
    std::string goods;
    // Without the drop table goods stays empty, and the widget is still overwritten with it.
    if (CMonsterDropprobMgr* table = CMonsterDropprobMgr::GetInstance())
        table->GetGoodsStr(bossId, goods);
    drops->SetText(goods);
    drops->SetReturnWidth(PixelToPhysical(kBossWrap));
    return true;
}

void CBossInfoTips::CloseTips() {
    // The guard keeps a second close, such as the destructor's after an explicit one, from sending
    // state 2 again.
    if (!IsOpen())
        return;
    m_window.Close();
    Operator(kBossOperateId, 2);
}

bool CBossInfoTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// ---- the story-dungeon boss tip ----

CJuDaxBossTips::CJuDaxBossTips() {}

CJuDaxBossTips::~CJuDaxBossTips() { CloseTips(); }

// Appends to line without clearing it. The result follows the last id alone: with a known id
// followed by an unknown one, line holds the first name but false comes back, and _Fill then
// leaves the widget's text alone.
bool CJuDaxBossTips::SkillLine(const CMonster& monster, std::string& line) {
    const CMonster::StringList& skills = monster.GetSkillList();
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    if (skills.empty() || !table)
        return false;
    bool lastKnown = false;
    for (const std::string& id : skills) {
        const SkillData_add* skill = table->GetSkillData(StringToInt(id.c_str()));
        lastKnown = skill != nullptr;
        if (skill)
            line += skill->strName + "  ";
    }
    return lastKnown;
}

bool CJuDaxBossTips::ShowTips(int id) {
    if (IsOpen())
        return true;
    if (!Open(m_window, "ui/zone_main_tips_boss.ui"))
        return false;
    // The captions go first because they do not depend on the monster; they are in place even when
    // _Fill fails on an unknown id.
    _Captions();
    return _Fill(id);
}

void CJuDaxBossTips::_Captions() {
    const struct {
        const char* widget;
        int text;
    } captions[] = {{"static_txt_wg", 103610019},
                    {"static_txt_df", 103610020},
                    {"static_txt_dfxx2", 103610021},
                    {"static_txt_dfxx", 103610022}};
    for (const auto& caption : captions) {
        CStaticText* text = m_window.Find<CStaticText>(caption.widget);
        // Captions are optional: a missing widget is passed over and the others are still filled.
        if (!text)
            continue;
        const std::string words = UIText(caption.text);
        if (words.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", caption.text);
        else
            text->SetText(words);
    }
    // A second pass, after all the words are set, so that widgets which kept their layout's words
    // get their wrap width too.
    for (const auto& caption : captions)
        if (CStaticText* text = m_window.Find<CStaticText>(caption.widget))
            WrapAtOwnWidth(text);
}

bool CJuDaxBossTips::_Fill(int id) {
    CMonster* monster = MonsterOf(id);
    if (!monster)
        return false;
    CStaticText* name = m_window.Find<CStaticText>("static_txt_mc");
    if (!name)
        return false;
    // A monster named Wolf at level 30 reads "Wolf[30][BOSS]".
    name->SetText(FormatUIValues("%s[%d][BOSS]", {monster->GetName(), monster->GetLevel()}));
    WrapAtOwnWidth(name);
    if (!FillStats(m_window, *monster, true))
        return false;
    CStaticText* skills = m_window.Find<CStaticText>("static_txt_bossjn");
    if (!skills)
        return false;
    std::string line;
    if (SkillLine(*monster, line))
        skills->SetText(line);
    WrapAtOwnWidth(skills);
    // _Captions tolerates the absence of this widget, but here it is required and its absence
    // makes the show fail.
    CStaticText* last = m_window.Find<CStaticText>("static_txt_dfxx");
    if (!last)
        return false;
    WrapAtOwnWidth(last);
    return true;
}

// No operator event goes out for this tip, so closing needs no check for being open.
void CJuDaxBossTips::CloseTips() { m_window.Close(); }

bool CJuDaxBossTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// ---- the story-dungeon monster tip ----

CJuDaxMonsterTips::CJuDaxMonsterTips() {}

CJuDaxMonsterTips::~CJuDaxMonsterTips() { CloseTips(); }

bool CJuDaxMonsterTips::ShowTips(int id) {
    if (IsOpen())
        return true;
    if (!Open(m_window, "ui/zone_main_tips_xb.ui"))
        return false;
    return _Fill(id);
}

bool CJuDaxMonsterTips::_Fill(int id) {
    CMonster* monster = MonsterOf(id);
    if (!monster)
        return false;
    CStaticText* name = m_window.Find<CStaticText>("static_txt_mc");
    if (!name)
        return false;
    name->SetText(FormatUIValues("%s[%d]", {monster->GetName(), monster->GetLevel()}));
    // The stat lines are shared with the boss tip, but here they keep the layout's own wrapping.
    return FillStats(m_window, *monster, false);
}

void CJuDaxMonsterTips::CloseTips() { m_window.Close(); }

bool CJuDaxMonsterTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
