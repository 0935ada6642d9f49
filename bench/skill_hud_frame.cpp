// Times the UI hub's per-frame share of the skill and buff HUD: the ten skill grid
// buttons (cool-downs started on the hero's "SkillCD"), the buff bar with its panel open
// over 60 buffs, the debuff row over 30 debuffs and the buff tip open, through
// CGameUILogic::update and the tip manager's per-frame call, over frames of 1/60 s. The
// baseline in the same run is a plain loop doing the same countdowns with whole-second
// change checks and formatting the same 30 texts with snprintf into one buffer.
//
// The two run in turn, a block of one second of frames each (hub, baseline, hub, ...),
// both blocks over the same frames and clock steps; a block's ratio is the hub's time over
// the baseline's. One ratio over the whole run took in whatever else the machine did at
// that moment; the median of the blocks' ratios leaves a cut block out.
//
// Prints ns per frame of both (the medians of their blocks), the median of the blocks'
// ratios (target <= 4) with their range, heap allocations per frame (the frame thread's
// own, counted over the timed frames: other threads allocate while a frame runs), and the
// frames in which a text was laid out again although no whole second changed (expected 0).
//   bench_skill_hud_frame [--quick]
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Buff/BuffTips.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Engine/ProgressTimer.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "World/LayerHooks.h"
#include "Utility/SkillBuffInfo.h"
#include "Config/SkillDataMgr.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/SkillGridTables.h"
#include "fixtures/ResWriter.h"
#include "ui/BuffLayouts.h"
#include "ui/SkillGridLayouts.h"
#include "ui/ImageFixture.h"
#include "alloc/AllocationCounter.h"

namespace {

typedef std::chrono::steady_clock Clock;

const float kFrame = 1.f / 60.f;
const int kBuffs = 60;
const int kDebuffs = 30;
const int kBuffBase = 5000;
const int kGridSkillBase = 3000;
const int kDebuffBase = 6000;
// One second of frames: each countdown passes a whole second once in a block.
const int kBlock = 60;

int64_t g_wallMillis = 1700000000000LL;

// Remaining seconds of debuff i: from a few seconds (blinking, then hidden) to hours.
double DebuffSeconds(int i) { return i % 3 == 0 ? 8.5 + i : i % 3 == 1 ? 95.25 + 31 * i : 4000.75 + 997 * i; }

struct PlainDebuff {
    float remaining;
    long long shown;
    bool blink;
    unsigned char opacity;
    bool visible;
};

// The same countdowns over flat data, texts formatted into one buffer.
class PlainHud {
public:
    PlainHud()
    {
        for (int i = 0; i < kDebuffs; ++i)
            m_debuffs.push_back({static_cast<float>(DebuffSeconds(i)), -1, false, 255, true});
    }

    void Frame(float dt, int64_t nowSeconds)
    {
        for (PlainDebuff& d : m_debuffs) {
            const long long s = static_cast<long long>(std::trunc(d.remaining));
            if (s != d.shown) {
                if (s < 0)
                    m_text[0] = '\0';
                else if (s < 60)
                    std::snprintf(m_text, sizeof m_text, "%lld%s", s, m_sec);
                else if (s < 3600)
                    std::snprintf(m_text, sizeof m_text, "%lld%s", s / 60 + 1, m_min);
                else
                    std::snprintf(m_text, sizeof m_text, "%lld%s", s / 3600 + 1, m_hour);
                d.shown = s;
                m_sum += static_cast<unsigned char>(m_text[0]);
            }
            d.remaining -= dt;
            const long long s2 = static_cast<long long>(std::trunc(d.remaining));
            if (s2 == s)
                continue;
            if (s2 <= 10) {
                d.opacity = d.blink ? 130 : 255;
                d.blink = !d.blink;
            }
            if (s2 < 0)
                d.visible = false;
        }
        if (nowSeconds != m_tipLast) {
            m_tipRemaining -= static_cast<double>(nowSeconds - m_tipLast);
            m_tipLast = nowSeconds;
            const long long t = m_tipRemaining > 0 ? static_cast<long long>(m_tipRemaining) : 0;
            std::snprintf(m_text, sizeof m_text, "%lld%s%lld%s%lld%s", (t / 3600) % 24, m_hour, (t / 60) % 60, m_min,
                          t % 60, m_sec);
            m_sum += static_cast<unsigned char>(m_text[0]);
        }
    }
    void StartTip(double remaining, int64_t nowSeconds)
    {
        m_tipRemaining = remaining;
        m_tipLast = nowSeconds;
    }
    unsigned long Sum() const { return m_sum; }

private:
    std::vector<PlainDebuff> m_debuffs;
    double m_tipRemaining = 0;
    int64_t m_tipLast = 0;
    char m_text[64] = {0};
    const char* m_sec = "秒";
    const char* m_min = "分钟";
    const char* m_hour = "小时";
    unsigned long m_sum = 0;
};

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    const double upper = values[mid];
    if (values.size() % 2 != 0)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid)) + upper) / 2;
}

// The texts whose layout a frame may redo, with their laid-out nodes.
struct TextWatch {
    std::vector<Dax::CStaticText*> texts;
    std::vector<const void*> nodes;

    void Take()
    {
        nodes.resize(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            nodes[i] = texts[i]->GetFontNode();
    }
    bool Changed() const
    {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i]->GetFontNode() != nodes[i])
                return true;
        return false;
    }
};

bool Fail(const char* what)
{
    std::fprintf(stderr, "bench_skill_hud_frame: %s\n", what);
    return false;
}

bool WriteAssets(const std::string& root)
{
    using fixtures::BuffRow;
    std::vector<std::pair<int, std::string>> words = {
        {106120001, "永久"}, {106120002, "秒"},  {106120003, "分"},    {106120004, "时"},
        {106120005, "天"},   {100210051, "秒"}, {100210052, "分钟"}, {100210053, "小时"}};
    std::vector<BuffRow> rows;
    std::vector<std::string> icons;
    for (int i = 0; i < kBuffs + kDebuffs; ++i) {
        BuffRow row;
        row.id = i < kBuffs ? kBuffBase + i : kDebuffBase + i - kBuffs;
        row.name = "效果" + std::to_string(row.id);
        row.kind = i < kBuffs ? 1 : 2;
        row.barFlag = 1;
        row.duration = 3600;
        row.icon = "b" + std::to_string(row.id);
        row.description = "叠加{overlay}层，每层提升{value}点攻击";
        rows.push_back(row);
        icons.push_back(row.icon);
    }
    // The ten grid buttons: one skill of its own cool-down group on each slot.
    std::vector<fixtures::SkillGridSkill> skills;
    std::vector<int> skillIds;
    for (int slot = 1; slot <= 10; ++slot) {
        fixtures::SkillGridSkill skill;
        skill.id = kGridSkillBase + slot;
        skill.coolMs = 1500;
        skill.group = slot;
        skills.push_back(skill);
        skillIds.push_back(skill.id);
    }
    std::vector<std::string> sheet = uiw::SkillGridCurrencyFrames();
    for (const std::string& icon : icons)
        sheet.push_back("skill_60_" + icon + ".png");
    bool grid = fixtures::WriteSkillGridTable(root, skills) && uiw::WriteSkillIconSheet(root, skillIds, sheet);
    for (int n = 1; n <= 5 && grid; ++n)
        grid = uiw::WriteSkillGridLayout(root + "/ui/960X640/main_skillgrid" + std::to_string(n) + ".ui", n);
    return grid && uiw::SaveText(root + "/Config/database/Language.csv", fixtures::LanguageCsv(words)) &&
           fixtures::WriteBytes(root + "/res/d_buff.res", fixtures::BuffTable(rows).Compressed()) &&
           uiw::SaveBuffLayouts(root) && uiw::SaveBuffSheet(root, icons);
}

// The hero's skills and its shortcut bar, as the server's 107101 and 108101 give them.
void FillGrid(Dax::CRole* hero)
{
    std::vector<fixtures::SkillRecord> skills;
    std::vector<fixtures::ShortCutRecord> bar;
    for (int slot = 1; slot <= 10; ++slot) {
        fixtures::SkillRecord skill;
        skill.instanceId = 70000 + static_cast<uint64_t>(slot);
        skill.skillId = kGridSkillBase + slot;
        skill.level = 1;
        skills.push_back(skill);
        fixtures::ShortCutRecord entry;
        entry.shortCutId = 80000 + static_cast<uint64_t>(slot);
        entry.kind = 2;
        entry.objectInstId = skill.instanceId;
        entry.objectId = skill.skillId;
        entry.slot = slot;
        bar.push_back(entry);
    }
    const fixtures::Bytes list = fixtures::SkillList(kGridSkillBase + 1, skills);
    const fixtures::Bytes entries = fixtures::ShortCutList(bar);
    hero->MessageProc(107101, list.data(), static_cast<unsigned int>(list.size()));
    hero->MessageProc(108101, entries.data(), static_cast<unsigned int>(entries.size()));
}

bool Run(bool quick)
{
    const int frames = quick ? 600 : 10000;
    char pattern[] = "/tmp/bench_skill_hud_XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp)
        return Fail("no temporary folder");
    const std::string root = tmp;
    if (!WriteAssets(root))
        return Fail("the assets cannot be written");

    // The layers' hooks, as the game world installs them (layout paths, texts, the bus).
    Dax::InstallLayerHooks();
    os::SetWallClockForTest([] { return g_wallMillis; });
    engine::Files::getInstance()->setAssetRoot(root);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(960.f, 640.f);
    director->setDesignResolutionSize(960.f, 640.f);
    director->runWithScene(engine::Scene::create());
    bool ok = true;
    {
        Dax::CSystemSetting settings;
        settings.setResolutionSize(engine::Size(960, 640));
        CFontManager fonts;
        const bool laidOut = fonts.RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true);
        Dax::CPublicDispatcher bus;
        Dax::CLanguageWords words;
        Dax::CBuffDataMgr buffTable;
        Dax::CSkillDataMgr skillTable;
        Dax::CWidgetMgr* registry = new Dax::CWidgetMgr();
        Dax::CSceneMgr scenes;
        if (buffTable.Init() <= 0 || skillTable.Init() <= 0 || !scenes.Init() ||
            !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("icon/skillicon.plist"))
            return Fail("the tables or sheets cannot be read");
        Dax::CRole* hero = new Dax::CRole();
        Dax::CTipsMgr* tips = new Dax::CTipsMgr();
        uint64_t instance = 1;
        for (int i = 0; i < kBuffs + kDebuffs; ++i) {
            Dax::SBuffInfo buff;
            buff.llInstanceId = instance++;
            buff.nBuffId = i < kBuffs ? kBuffBase + i : kDebuffBase + i - kBuffs;
            buff.dTime = i < kBuffs ? 600 + 37 * i : DebuffSeconds(i - kBuffs);
            buff.nValue2 = 1 + i % 4;
            buff.nValue3 = 10 * i;
            hero->AddBuff(buff);
        }

        Dax::CGameUILogic* hub = new Dax::CGameUILogic();
        hub->_CreateBuffLogic();
        hub->_CreateDeBuffLogic();
        hub->_CreateSkillGridUI();
        // The bar arrives after the grid stands, as at the hero's entry.
        FillGrid(hero);
        Dax::CBuffLogic* bar = static_cast<Dax::CBuffLogic*>(const_cast<void*>(hub->FindPanel("m_pBuffLogic")));
        Dax::CDeBuffLogic* row = static_cast<Dax::CDeBuffLogic*>(const_cast<void*>(hub->FindPanel("m_pDeBuffLogic")));
        if (!bar || !row || row->GetList().size() != static_cast<size_t>(kDebuffs))
            return Fail("the buff bar or the debuff row was not made");
        bar->_OpenBuffPanel(nullptr);
        const Dax::SBuffInfo* shown = hero->GetBuff(static_cast<unsigned long long>(7));
        if (!bar->GetPanelForm() || !shown || !tips->ShowTips(*shown))
            return Fail("the panel or the tip did not open");

        PlainHud plain;
        plain.StartTip(shown->dTime, g_wallMillis / 1000);
        TextWatch watch;
        for (const Dax::SDeBuffInfo& d : row->GetList())
            watch.texts.push_back(d.m_pBuffTimeText);
        if (Dax::CWidgetForm* tip = tips->GetBuffTips().GetWindow())
            watch.texts.push_back(dynamic_cast<Dax::CStaticText*>(tip->GetChild("static_txt2")));

        // One frame first: every countdown text gets its formatted form.
        hub->update(kFrame);
        tips->OnUpdate(kFrame);

        // The grid's cool-downs: a group starts every half second.
        auto coolDown = [hero](int frame) {
            if (frame % 30 != 0)
                return;
            CSkillCD cd;
            cd.nSkillId = 0;
            cd.nCoolGroup = 1 + (frame / 30) % 10;
            cd.fInterval = 1.5f;
            hero->DispatchEvent(cd);
        };

        // A frame shows a new whole second when the tip's clock passes one during the
        // frame's step, or a countdown starts the frame in another whole second than the
        // frame before it (the row shows the seconds a frame starts with).
        long long relayoutsWithoutSecond = 0;
        std::vector<long long> started(kDebuffs);
        for (int i = 0; i < kDebuffs; ++i)
            started[i] = static_cast<long long>(std::trunc(row->GetList()[static_cast<size_t>(i)].fRemaining));
        Clock::duration ours{};
        Clock::duration quiet{};
        long long quietFrames = 0;
        long long news = 0;
        // The grid must hold the bar's skills, or its masks would never run.
        int filled = 0;
        for (int i = 0; i < Dax::CGameUILogic::kSkillGridCount; ++i) {
            const Dax::CSkillGridUI* button = hub->GetSkillGrid(i);
            filled += button && button->GetForm() && button->GetCurrentSkillID() != 0 ? 1 : 0;
        }
        if (filled != Dax::CGameUILogic::kSkillGridCount) {
            for (int i = 0; i < Dax::CGameUILogic::kSkillGridCount; ++i) {
                const Dax::CSkillGridUI* button = hub->GetSkillGrid(i);
                std::fprintf(stderr, "button %d: %s, skill %d\n", i, button && button->GetForm() ? "form" : "no form",
                             button ? button->GetCurrentSkillID() : -1);
            }
            std::fprintf(stderr, "shortcuts %zu, skill 3001 %s\n", hero->GetShortCutList().size(),
                         hero->GetSkill(kGridSkillBase + 1) ? "owned" : "missing");
            return Fail("the grid buttons do not hold the bar's skills");
        }
        int mostMasks = 0;
        // The baseline's clock: it runs each block's frames after the hub ran them.
        int64_t wall = 1700000000000LL;
        plain.StartTip(shown->dTime, wall / 1000);
        Clock::duration base{};
        std::vector<double> hubBlocks, baseBlocks, ratios;
        for (int first = 0; first < frames; first += kBlock) {
            const int end = std::min(frames, first + kBlock);
            Clock::duration hubSpent{};
            for (int f = first; f < end; ++f) {
                coolDown(f);
                const int64_t before = g_wallMillis / 1000;
                bool second = false;
                for (int i = 0; i < kDebuffs; ++i) {
                    const long long now =
                        static_cast<long long>(std::trunc(row->GetList()[static_cast<size_t>(i)].fRemaining));
                    second = second || now != started[i];
                    started[i] = now;
                }
                g_wallMillis += 16 + (f % 3 == 0 ? 1 : 0);  // 1/60 s on average
                second = second || g_wallMillis / 1000 != before;
                watch.Take();
                const long allocationsBefore = t_allocations;
                const Clock::time_point t0 = Clock::now();
                hub->update(kFrame);
                tips->OnUpdate(kFrame);
                const Clock::duration spent = Clock::now() - t0;
                news += t_allocations - allocationsBefore;
                hubSpent += spent;
                int masks = 0;
                for (int i = 0; i < Dax::CGameUILogic::kSkillGridCount; ++i) {
                    const Dax::CSkillGridUI* button = hub->GetSkillGrid(i);
                    const engine::ProgressTimer* mask = button ? button->GetCoolMask() : nullptr;
                    masks += mask && mask->getParent() && mask->numberOfRunningActions() > 0 ? 1 : 0;
                }
                mostMasks = std::max(mostMasks, masks);
                if (!second) {
                    quiet += spent;
                    ++quietFrames;
                    if (watch.Changed())
                        ++relayoutsWithoutSecond;
                }
            }
            Clock::duration baseSpent{};
            for (int f = first; f < end; ++f) {
                wall += 16 + (f % 3 == 0 ? 1 : 0);
                const Clock::time_point t0 = Clock::now();
                plain.Frame(kFrame, wall / 1000);
                baseSpent += Clock::now() - t0;
            }
            ours += hubSpent;
            base += baseSpent;
            const int n = end - first;
            hubBlocks.push_back(Nanos(hubSpent) / n);
            baseBlocks.push_back(Nanos(baseSpent) / n);
            if (baseSpent.count() > 0)
                ratios.push_back(Nanos(hubSpent) / Nanos(baseSpent));
        }

        const double oursNs = Median(hubBlocks);
        const double baseNs = Median(baseBlocks);
        const double ratio = Median(ratios);
        const auto range = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("frames %d, buffs %d (panel open), debuffs %d, tip open, text layout %s\n", frames, kBuffs,
                    kDebuffs, laidOut ? "with a font" : "without a font");
        std::printf("blocks of %d frames, hub and baseline in turn: %zu each\n", kBlock, hubBlocks.size());
        std::printf("hub frame:      %10.1f ns/frame (median of the blocks; %.1f over the run)\n", oursNs,
                    Nanos(ours) / frames);
        std::printf("plain baseline: %10.1f ns/frame (median of the blocks; %.1f over the run; checksum %lu)\n", baseNs,
                    Nanos(base) / frames, plain.Sum());
        std::printf("ratio:          %10.2f (median of the blocks' ratios, %.2f to %.2f; target <= 4)\n", ratio,
                    ratios.empty() ? 0.0 : *range.first, ratios.empty() ? 0.0 : *range.second);
        std::printf("heap allocations per frame: %.2f (the frame thread's: %lld in the run)\n",
                    static_cast<double>(news) / frames, news);
        std::printf("grid masks running at once: at most %d of 10\n", mostMasks);
        if (mostMasks == 0)
            ok = Fail("no cool-down mask ran");
        std::printf("frames without a whole-second change: %lld, %.1f ns/frame\n", quietFrames,
                    quietFrames ? Nanos(quiet) / quietFrames : 0.0);
        std::printf("frames laying a text out again without a whole-second change: %lld\n", relayoutsWithoutSecond);
        ok = ok && relayoutsWithoutSecond == 0;

        delete hub;
        delete tips;
        delete hero;
        registry->removeAllChildrenWithCleanup(true);
        registry->release();
        fonts.Uninitialize();
    }
    engine::Director::destroyInstance();
    os::SetWallClockForTest(nullptr);
    if (std::system(("rm -rf '" + root + "'").c_str()) != 0)
        std::fprintf(stderr, "bench_skill_hud_frame: %s stays\n", root.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    return Run(quick) ? 0 : 1;
}
