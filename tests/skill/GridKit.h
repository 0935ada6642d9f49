#pragma once
// The battle skill grid and its swap panel in the game world against the loopback
// server: the grid's layouts, sheets, skill rows and selection effect are written before
// the launch; the hero's skills (107101) and shortcut bar (108101) come from the server.
// Frames run on fixed steps, so hold times and masks follow the frame time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/ProgressFromTo.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Skill/SkillChangeUI.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Message/MsgIds.h"
#include "ShowObject/OneAnimationShow.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CIcon.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/SkillGridTables.h"
#include "fixtures/TransferWorld.h"
#include "ui/SkillGridLayouts.h"

namespace skilltest {

// Skill ids of the fixture; groups put 2101 and 2102 together.
const int kSlash = 2101;   // group 7, 3000 ms
const int kThrust = 2102;  // group 7, 3000 ms
const int kFire = 2201;    // group 8, 5000 ms
const int kGuard = 2301;   // passive
const int kWave = 2401;    // group 9, 2000 ms
const int kPlain = 1;      // the fallback skill
const int kRescue = Dax::CSkillGridUI::kCoupleRescue;  // group 40, 30000 ms, level 2
const int kLeap = Dax::CSkillGridUI::kCoupleJump;      // group 41, 9000 ms
const unsigned long long kSpouse = 777;

class GridTest : public hudtest::HudTest {
protected:
    // The skill rows; a test may add more before EnterWorld.
    std::vector<fixtures::SkillGridSkill> m_rows = {
        Row(kPlain, 1, 1, 0, 1),       Row(kSlash, 1, 1, 3000, 7), Row(kThrust, 1, 1, 3000, 7),
        Row(kFire, 1, 1, 5000, 8),     Row(kGuard, 1, 2, 0, 10),   Row(kWave, 1, 1, 2000, 9),
        Row(kRescue, 2, 1, 30000, 40), Row(kRescue, 1, 1, 30000, 40), Row(kLeap, 1, 1, 9000, 41),
    };
    std::vector<int> m_pictures = {kPlain, kSlash, kThrust, kFire, kGuard, kWave, kRescue, kLeap};

    static fixtures::SkillGridSkill Row(int id, int level, int kind, int coolMs, int group)
    {
        fixtures::SkillGridSkill s;
        s.id = id;
        s.level = level;
        s.name = "skill" + std::to_string(id);
        s.kind = kind;
        s.coolMs = coolMs;
        s.group = group;
        return s;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteSkillGridAssets(m_assets, m_pictures));
        ASSERT_TRUE(fixtures::WriteSkillGridTable(m_assets, m_rows));
        // The world's effects again, with the selection effect "ui/5".
        std::vector<std::string> folders = {"animation/effect/ui/5/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord select;
        select.key = "ui/5";
        select.action = 1;
        select.loop = -1;
        select.scale = 1.5;
        records.push_back(select);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }

    static fixtures::SkillRecord Skill(int id, int level = 1)
    {
        fixtures::SkillRecord r;
        r.instanceId = 50000 + static_cast<uint64_t>(id);
        r.skillId = id;
        r.level = level;
        return r;
    }
    static fixtures::ShortCutRecord Slot(int slot, int skillId)
    {
        fixtures::ShortCutRecord r;
        r.shortCutId = 9000 + static_cast<uint64_t>(slot);
        r.kind = 2;
        r.objectInstId = 50000 + static_cast<uint64_t>(skillId);
        r.objectId = skillId;
        r.slot = slot;
        return r;
    }

    // The hero's skills and default skill, then its bar; waits until both are handled.
    void Learn(const std::vector<fixtures::SkillRecord>& skills, int defaultSkill = kPlain)
    {
        const size_t before = HandledCount(107101);
        const fixtures::Bytes list = fixtures::SkillList(defaultSkill, skills);
        ServerSends(107101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(107101, before + 1));
    }
    void Bar(const std::vector<fixtures::ShortCutRecord>& entries)
    {
        const size_t before = HandledCount(108101);
        const fixtures::Bytes bar = fixtures::ShortCutList(entries);
        ServerSends(108101, std::string(bar.begin(), bar.end()));
        ASSERT_TRUE(UntilHandled(108101, before + 1));
        Frames(2);  // the hero's 232 after the bar
    }

    Dax::CSkillGridUI* Button(int index) { return Hub().GetSkillGrid(index); }
    Dax::CIcon* IconOf(int index)
    {
        Dax::CSkillGridUI* b = Button(index);
        return b ? b->GetIcon() : nullptr;
    }
    // The mask runs on the button's icon; -1 when it is not there.
    float MaskPercent(int index)
    {
        Dax::CSkillGridUI* b = Button(index);
        engine::ProgressTimer* mask = b ? b->GetCoolMask() : nullptr;
        if (!mask || mask->getParent() != b->GetIcon())
            return -1.f;
        return mask->getPercentage();
    }
    // A single tap counts once the double-tap wait (0.3 s) has passed.
    void TapIcon(int index)
    {
        Tap(IconOf(index));
        Frames(24);
    }

    // A finger held on a button's icon for `frames` frames of `dt`, then lifted.
    void Press(int index)
    {
        Dax::CIcon* icon = IconOf(index);
        ASSERT_NE(icon, nullptr);
        const engine::Size& size = icon->getContentSize();
        m_pressAt = engine::Director::getInstance()->convertToUI(
            icon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        engine::Director::getInstance()->getTouchDispatcher()->touchesBegan(8, m_pressAt.x, m_pressAt.y);
    }
    void Lift()
    {
        engine::Director::getInstance()->getTouchDispatcher()->touchesEnded(8, m_pressAt.x, m_pressAt.y);
    }

    // The request's fields after its id.
    static Dax::CDataParse Fields(const loopback::ReceivedFrame& frame)
    {
        return Dax::CDataParse(frame.payload.data(), static_cast<unsigned int>(frame.payload.size()));
    }

    engine::Vec2 m_pressAt;
};

} // namespace skilltest
