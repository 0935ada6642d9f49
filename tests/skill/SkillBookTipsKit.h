#pragma once
// The skill book's tips and entry in the game world against the loopback server: the
// skill table of the test's skills, the tip layouts, the skill pictures, the result
// effects of the level-up tip, and a hero who owns some of the skills; the server
// sends the hero's skill list and shortcut bar once the hero stands. Requests are read
// at the server, in the order they arrived.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/SkillDataMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/SkillBookTables.h"
#include "ui/SkillBookTipLayouts.h"
#include "ui/SkillTipLayouts.h"
#include "ui/TipsLayouts.h"

namespace skillbooktest {

// Skills of the table.
enum : int {
    kSlash = 1001,    // active, levels 1 to 3 (maximum 3), cool-down 500 ms
    kWhirl = 1002,    // active, level 1, cool-down 3000 ms
    kGuard = 1003,    // active, level 1
    kUnowned = 1004,  // active, level 1; the hero does not have it
    kTriple = 25005,  // active, levels 1 to 3, cool-down 30000 ms; a third with each level
    kCalm = 25027,    // passive, levels 1 and 2
};
// The hero's skill instances: instance id = 500 + the skill's position in the list.
const unsigned long long kSlashInst = 501, kWhirlInst = 502, kGuardInst = 503, kTripleInst = 505;
const int kHeroLevel = 30;
const int kHeroZhenQi = 800;
const int kHeroMoney = 5000;
const char* const kSuccessFolder = "animation/effect/ui/265/";
const char* const kFailureFolder = "animation/effect/ui/284/";

inline fixtures::SkillBookSkill Skill(int id, int level, const char* name, int kind, int coolMs, int maxLevel)
{
    fixtures::SkillBookSkill s;
    s.id = id;
    s.level = level;
    s.name = name;
    s.describe = std::string(name) + "的描述";
    s.brief = std::string(name) + "简介";
    s.kind = kind;
    s.coolMs = coolMs;
    s.maxLevel = maxLevel;
    s.mpCost = 10 * level;
    s.addAttack = 100 + level;
    s.superAttack = 200 + level;
    return s;
}

class SkillBookTipsTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        for (int id : {101120001, 101120002, 101120003, 101120004, 101120005, 101120006, 101120007, 101120010,
                       101120033, 101120034, 101110001, 101110002, 101110004, 101110006, 101110008, 101110009,
                       101110010, 101110011, 101110012, 101110013, 101110014, 101110015, 101110016, 101110046, 1})
            Word(id, "t" + std::to_string(id));
        for (int id = 101110048; id <= 101110053; ++id)
            Word(id, "t" + std::to_string(id));
        skills = {Skill(kSlash, 1, "斩", 1, 500, 3),     Skill(kSlash, 2, "斩", 1, 500, 3),
                  Skill(kSlash, 3, "斩", 1, 500, 3),     Skill(kWhirl, 1, "旋风", 1, 3000, 5),
                  Skill(kGuard, 1, "守", 1, 800, 5),     Skill(kUnowned, 1, "无", 1, 800, 5),
                  Skill(kTriple, 1, "三叠", 1, 30000, 3), Skill(kTriple, 2, "三叠", 1, 30000, 3),
                  Skill(kTriple, 3, "三叠", 1, 30000, 3), Skill(kCalm, 1, "静心", 2, 0, 2),
                  Skill(kCalm, 2, "静心", 2, 0, 2)};
        owned = {{kSlashInst, kSlash, 2, {}, -1},  {kWhirlInst, kWhirl, 1, {}, -1},
                 {kGuardInst, kGuard, 1, {}, -1},  {504, kCalm, 1, {}, -1},
                 {kTripleInst, kTriple, 2, {}, -1}};
        HudTest::SetUp();
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = kHeroLevel;
        record.zhenqi = kHeroZhenQi;
        record.money = kHeroMoney;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(fixtures::WriteSkillBookTable(m_assets, skills));
        ASSERT_TRUE(uiw::SaveSkillBookTipLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveTipsSheet(m_assets));
        ASSERT_TRUE(uiw::SaveSkillIconSheet(m_assets, {kSlash, kWhirl, kGuard, kUnowned, kTriple, kCalm}));
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {kSuccessFolder, kFailureFolder}));
        fixtures::EffectRecord success;
        success.key = kSuccessFolder;
        success.action = 3;
        success.scale = 1.5;
        fixtures::EffectRecord failure;
        failure.key = kFailureFolder;
        failure.action = 5;
        failure.scale = 0.5;
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, {success, failure}));
        for (const auto& cut : cuts)
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, cut.first, cut.second));
    }

    // The world, the hero's skills and bar (each (shortcut id, skill, slot); the
    // instance is the hero's instance of the skill).
    void Enter(const std::vector<fixtures::ShortCutRecord>& bar = {})
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/skillicon.plist"));
        const fixtures::Bytes list = fixtures::SkillList(kSlash, owned);
        ServerSends(107101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(107101));
        const fixtures::Bytes shortcuts = fixtures::ShortCutList(bar);
        ServerSends(108101, std::string(shortcuts.begin(), shortcuts.end()));
        ASSERT_TRUE(UntilHandled(108101));
        Frames(2);
        // Requests the bar's arrival may cause are not the test's.
        m_seen = m_game.frames().size();
        TakeHandled();
    }

    // The instance is the one of the hero's list for the skills of this kit (500 + id % 100).
    static fixtures::ShortCutRecord Bar(uint64_t shortCutId, int skillId, int slot)
    {
        fixtures::ShortCutRecord r;
        r.shortCutId = shortCutId;
        r.kind = 2;
        r.objectInstId = 500 + static_cast<uint64_t>(skillId % 100);
        r.objectId = skillId;
        r.slot = slot;
        return r;
    }

    static Dax::CTipsMgr& Tips()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }

    // One string: the tip payload of a level key.
    static std::string KeyPayload(const std::string& key)
    {
        Dax::CDataBuff b;
        b.PushString(key);
        return hudtest::Bytes(b);
    }

    // A tap, then the wait after which a single tap is told.
    void TapAndSettle(Dax::CWidget* widget)
    {
        Tap(widget);
        Pass(0.5f);
        Frames(1);
    }

    // Every request among `ids` the server got since the bar arrived, in order, after
    // waiting for `n` of them (0: a short settle only).
    std::vector<std::pair<uint32_t, std::string>> Requests(std::initializer_list<uint32_t> ids, size_t n = 0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(n ? 10000 : 100);
        std::vector<std::pair<uint32_t, std::string>> out;
        for (;;) {
            out.clear();
            std::vector<loopback::ReceivedFrame> all = m_game.frames();
            for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
                for (uint32_t id : ids)
                    if (all[i].messageId == id)
                        out.push_back({id, all[i].payload});
            if ((n && out.size() >= n) || std::chrono::steady_clock::now() > until)
                return out;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Expected request bodies.
    static std::pair<uint32_t, std::string> Put(uint64_t instance, int skillId, int slot)
    {
        Dax::CDataBuff b;
        b.PushInt(2);
        b.PushUInt64(instance);
        b.PushInt(skillId);
        b.PushInt(slot);
        return {108201, hudtest::Bytes(b)};
    }
    static std::pair<uint32_t, std::string> Remove(uint64_t shortCutId)
    {
        Dax::CDataBuff b;
        b.PushUInt64(shortCutId);
        return {108202, hudtest::Bytes(b)};
    }
    static std::pair<uint32_t, std::string> Move(uint64_t shortCutId, int slot)
    {
        Dax::CDataBuff b;
        b.PushUInt64(shortCutId);
        b.PushInt(slot);
        return {108203, hudtest::Bytes(b)};
    }
    static std::pair<uint32_t, std::string> IntRequest(uint32_t id, int value)
    {
        Dax::CDataBuff b;
        b.PushInt(value);
        return {id, hudtest::Bytes(b)};
    }

    template <class W>
    static W* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(form, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static std::string Colour(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(form, name);
        if (!text)
            return "<missing " + name + ">";
        const engine::Color3B c = text->GetColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // Whether the report log names this UI text id as one that came back empty.
    bool ReportedEmpty(int id) const
    {
        return LogText("Report.zip")
                   .find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(id) + ")返回空字符串") !=
               std::string::npos;
    }
    static bool Registered(Dax::CWidgetForm* form)
    {
        return form && Windows() && form->getParent() == Windows();
    }
    // The middle of a window in the engine's touch coordinates.
    static engine::Vec2 Middle(Dax::CWidgetForm* form)
    {
        const engine::Size& size = form->getContentSize();
        return form->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // The text the table holds for an id.
    static std::string T(int id) { return "t" + std::to_string(id); }

    std::vector<fixtures::SkillBookSkill> skills;
    std::vector<fixtures::SkillRecord> owned;
    // Layouts written with widgets left out: (file, widgets).
    std::vector<std::pair<std::string, std::vector<std::string>>> cuts;
};

}  // namespace skillbooktest
