/*
 * Shows the formation's progress, hits, experience, best combo, boss damage and countdown. Init
 * fills the window from the zone's stored text, and each later text event goes through the same
 * UpdateInfo. That text also sets the two times which Update then counts down locally, frame by
 * frame. Monster events are handled apart from this and only stop an auto-fight.
 */
#include "Logic/zone/MeihuaUI.h"

#include <json/json.h>

#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CMeihuaUI::kLayout = "ui/meihuaxuanwuzhen_xinxi.ui";

// Time not yet counted as a full second. Both countdowns and all instances share it, so a fraction
// survives the change from one countdown to the other.
float CMeihuaUI::s_fCarry = 0.f;

namespace {

const int kProgressText = 111200001;
const int kValueText = 111200005;
const int kBossText = 111200008;
const int kZoneTimeText = 111200009;
const int kRemainText = 111200011;
const int kFirstBoss = 15001;
const int kLastBoss = 15041;
// What the HUD's 256-byte buffer held.
const std::size_t kTextBytes = 255;

// A key that is absent, null or not an integer reads as missing.
bool IntOf(const Json::Value& root, const char* key, int& out)
{
    if (!root.isMember(key))
        return false;
    const Json::Value& v = root[key];
    if (!v.isInt())
        return false;
    out = v.asInt();
    return true;
}

// Suits values where missing and zero mean the same; where a missing key must hide a line, IntOf
// is used directly.
int IntOr0(const Json::Value& root, const char* key)
{
    int v = 0;
    return IntOf(root, key, v) ? v : 0;
}

CMeiHuaXuanWu* Formation()
{
    CZoneManager* zones = CZoneManager::GetInstance();
    return zones ? dynamic_cast<CMeiHuaXuanWu*>(zones->GetCurZoneObj()) : nullptr;
}

void Shown(CStaticText* text, bool shown)
{
    if (text)
        text->setVisible(shown);
}

} // namespace

// Levels 60 to 100 map one to one onto the boss ids 15001 to 15041, so 75 gives 15016. Higher
// levels share the last id.
int CMeihuaUI::GetMonsterID(int level)
{
    if (level < 60)
        return level;
    if (level > 100)
        return kLastBoss;
    return level + 14941;
}

CMeihuaUI::CMeihuaUI() {}

CMeihuaUI::~CMeihuaUI()
{
    m_listeners.Clear();
    m_window.Close();
}

void CMeihuaUI::Init()
{
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    const struct {
        const char* name;
        int text;
    } labels[] = {{"StaticText2", 111200002}, {"StaticText4", 111200004}, {"StaticText6", 111200006}};
    for (const auto& l : labels)
        if (CStaticText* t = m_window.Find<CStaticText>(l.name))
            t->SetText(UIText(l.text));
    // The zone may have received its text before this window existed, and the listener is
    // registered only further down, so the stored copy is shown first.
    if (CMeiHuaXuanWu* formation = Formation())
        UpdateInfo(formation->GetShowInfo());
    if (!m_window.Place()) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CMeihuaUI::ShowInfo);
    m_listeners.Listen(bus, this, &CMeihuaUI::CancelAttack);
}

void CMeihuaUI::Destroy()
{
    m_listeners.Clear();
    m_window.Close();
}

void CMeihuaUI::ShowInfo(CMeihuaZoneInfo& event)
{
    const std::string text = event.strText;
    UpdateInfo(text);
}

void CMeihuaUI::UpdateInfo(const std::string& text)
{
    Json::Value root;
    // Text that does not parse to an object leaves the display and both times as they were.
    if (!ParseJsonText(text, root) || !root.isObject())
        return;
    // A message without one of these keys sets that time to 0 and so ends its countdown.
    m_nRemainTime = IntOr0(root, "remaintime");
    m_nZoneTime = IntOr0(root, "zonetime");
    const int hits = IntOr0(root, "hitnum");
    // Integer division counts only full hundreds: 250 hits give 2 * 9 = 18.
    if (CStaticText* progress = m_window.Find<CStaticText>("StaticText1"))
        progress->SetText(FormatUIValues(UIText(kProgressText), {hits / 100 * 9}, kTextBytes));
    const struct {
        const char* value;
        const char* label;
        const char* key;
    } lines[] = {{"StaticText3", "StaticText2", "hitnum"}, {"StaticText5", "StaticText4", "exp"}};
    for (const auto& line : lines) {
        CStaticText* value = m_window.Find<CStaticText>(line.value);
        if (!value)
            continue;
        int v = 0;
        // A key holding 0 is still shown; only a missing or non-integer one hides the value,
        // together with its label.
        const bool present = IntOf(root, line.key, v);
        if (present)
            value->SetText(FormatUIValues(UIText(kValueText), {v}, kTextBytes));
        Shown(value, present);
        Shown(m_window.Find<CStaticText>(line.label), present);
    }
    if (CStaticText* combo = m_window.Find<CStaticText>("StaticText7")) {
        int current = 0;
        const bool present = IntOf(root, "curcombo", current);
        if (present) {
            // The line shows the best combo so far, not the current one: 5 followed by 3 still
            // shows 5.
            if (current > m_nMaxCombo)
                m_nMaxCombo = current;
            // The full formation's 24 is never shown.
            if (m_nMaxCombo == 24)
                m_nMaxCombo = 0;
            combo->SetText(FormatUIValues(UIText(kValueText), {m_nMaxCombo}, kTextBytes));
        }
        Shown(combo, present);
        Shown(m_window.Find<CStaticText>("StaticText6"), present);
    }
    if (CStaticText* boss = m_window.Find<CStaticText>("StaticText8")) {
        int left = 0;
        const bool present = IntOf(root, "bosshp", left);
        // "bosshp" runs down from 10000 and the text shows the part lost, so 2500 left gives 75.
        if (present) {
            // In doubles: 4200 gives 57.99..., shown as 57.
            const int lost = static_cast<int>((10000.0 - left) / 10000.0 * 100.0);
            boss->SetText(FormatUIValues(UIText(kBossText), {lost}, kTextBytes));
        }
        Shown(boss, present);
    }
}

bool CMeihuaUI::_Tick(int& seconds, int text, float dt)
{
    if (s_fCarry < 1.f) {
        s_fCarry += dt;
        return false;
    }
    s_fCarry -= 1.f;
    --seconds;
    if (CStaticText* countdown = m_window.Find<CStaticText>("StaticText10")) {
        const int t = seconds;
        // Hours, minutes and seconds: 3725 gives 1, 2 and 5.
        countdown->SetText(FormatUIValues(UIText(text), {t / 3600, t % 3600 / 60, t % 60}, kTextBytes));
        countdown->setVisible(true);
    }
    return true;
}

// Sets the progress to 100 once the boss is dead, without waiting for a server text. The ids are
// tried in ascending order and the first one present decides, dead or alive.
void CMeihuaUI::_SearchBoss()
{
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry)
        return;
    for (int id = kFirstBoss; id <= kLastBoss; ++id) {
        const unsigned long long entityId = registry->GetEntityOnlyID(ECT_MONSTER, id);
        if (entityId == CEntityManager::kNoEntity)
            continue;
        CMonster* boss = dynamic_cast<CMonster*>(registry->GetEntity(entityId));
        if (boss && boss->GetHP() <= 0)
            if (CStaticText* progress = m_window.Find<CStaticText>("StaticText1"))
                progress->SetText(FormatUIValues(UIText(kProgressText), {100}, kTextBytes));
        return;
    }
}

void CMeihuaUI::Update(float dt)
{
    if (!m_window.GetWindow())
        return;
    // The remaining time runs out before the zone time starts to move: with 30 and 600, the 600
    // stays untouched until the 30 has reached 0.
    if (m_nRemainTime > 0) {
        _Tick(m_nRemainTime, kRemainText, dt);
    } else if (m_nZoneTime > 0) {
        // The boss is looked up on the frames between two ticks, and only while the zone time is
        // running.
        if (!_Tick(m_nZoneTime, kZoneTimeText, dt))
            _SearchBoss();
    } else if (CStaticText* countdown = m_window.Find<CStaticText>("StaticText10")) {
        countdown->setVisible(false);
    }
}

// Runs on every monster event and ends a fight started from the map, while mode 1, started by the
// HUD button, is left alone.
void CMeihuaUI::CancelAttack(CMeihuaMonsterInfo& event)
{
    (void)event;
    CMeiHuaXuanWu* formation = Formation();
    if (!formation || formation->GetIsGuaJI() == 1)
        return;
    formation->SetGuaJi(0);
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsOpenAutoFight())
        hero->EnableAutoFight(false, 0);
}

} // namespace Dax
