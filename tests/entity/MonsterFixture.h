#pragma once
// Set-up of the monster tests: the hero fixture (map 1001, looks, registry,
// main queue, the hero before its enter data) plus a monster look, the two
// foot-circle folders, the skill table whose column 28 sets the knock-back
// rate, the global constants of the removal delays, the UI texts of the
// turn-to labels and the banner notice, and a scripted generator.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Monster.h"
#include "HeroFixture.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CGlobalData.h"
#include "fixtures/Layouts.h"
#include "fixtures/MonsterRecords.h"
#include "ui/ImageFixture.h"

namespace monstertest {

const unsigned long long kMonsterId = 5001;
const unsigned long long kOtherMonsterId = 5002;
const unsigned long long kPlayerId = 700;
const int kTemplateId = 7001;
// Default skills of killers, by their column 28 value.
const int kSkillRate1 = 201, kSkillRate3 = 203, kSkillRate5 = 205, kSkillRate6 = 206;
// Hit effects "other/10" (written) and "nosuch" (not), and the sound "roar".
const int kSkillTwoHits = 210;

// A monster that keeps the way handed to StartMove.
class TestMonster : public Dax::CMonster {
public:
    void StartMove(const PathSeek::PathwayList& way) override {
        ways.push_back(way);
        CMonster::StartMove(way);
    }
    std::vector<PathSeek::PathwayList> ways;
    using CMonster::_ReadRecord;
};

// An action of a given type that runs until cancelled.
class TypedActivity : public Dax::CActivity {
public:
    explicit TypedActivity(Dax::Activity_Type type) : m_type(type) {}
    bool DoActivity(float) override { return true; }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
};

class AttrEvents : public CObjectBase {
public:
    struct Attr {
        int kind, value, max;
        bool operator==(const Attr& o) const { return kind == o.kind && value == o.value && max == o.max; }
    };
    void Watch(Dax::CMonster& monster) {
        monster.AddEventListener(CDeffenderAttrChanged::EventName, this, &AttrEvents::OnEvent);
    }
    void OnEvent(Event& e) {
        CDeffenderAttrChanged& d = static_cast<CDeffenderAttrChanged&>(e);
        values.push_back({d.nKind, d.nValue, d.nMax});
    }
    std::vector<Attr> values;
};

inline std::ostream& operator<<(std::ostream& os, const AttrEvents::Attr& a) {
    return os << "(" << a.kind << ", " << a.value << ", " << a.max << ")";
}

class MonsterTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        std::vector<std::string> looks = Looks();
        looks.push_back("animation/monster/wolf/");
        looks.push_back("animation/effect/other/10/");
        looks.push_back("animation/effect/other/11/");
        looks.push_back("animation/effect/hit/9/");
        looks.push_back("animation/effect/hit/10/");
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader->InitWithVersion("7");

        WriteSkills();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_globals.reset(new CGlobalData());

        m_words.reset();
        std::vector<std::pair<int, std::string>> texts = {{110810001, "资源缺失"}, {102420108, "不能攻击本帮旗帜"}};
        for (int bit = 0; bit <= 9; ++bit) texts.push_back({108020001 + bit, "turn" + std::to_string(bit)});
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(texts)));
        m_words.reset(new Dax::CLanguageWords());

        m_hero->SetMapID(1001);
        m_draws.clear();
        Dax::CMonster::SetRandomSource(ScriptedDraw());
    }

    // Hands out m_draws in order; a draw nobody scripted fails the test.
    std::function<long()> ScriptedDraw() {
        return [this]() -> long {
            if (m_draws.empty()) {
                ADD_FAILURE() << "a draw nobody scripted";
                return 0;
            }
            const long v = m_draws.front();
            m_draws.pop_front();
            return v;
        };
    }

    void TearDown() override {
        Dax::CMonster::SetRandomSource(nullptr);
        Dax::CMonster::SetGuildLinks(Dax::CMonster::SGuildLinks());
        m_globals.reset();
        m_skills.reset();
        HeroTest::TearDown();
    }

    // "ui/textimage.pvr" with the countdown and red digits, the crit picture and, when asked, the speech bubble frame.
    void LoadTextImage(bool withBubble) {
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/textimage.pvr", uiw::TinyImage(1024, 256)));
        std::vector<uiw::SheetFrame> frames;
        int x = 0;
        auto add = [&](const std::string& name, int w, int h) {
            uiw::SheetFrame f;
            f.name = name;
            f.x = x, f.y = 100, f.w = w, f.h = h;
            x += w;
            frames.push_back(f);
        };
        for (const char* prefix : {"Countdown_", "rednum_"})
            for (int d = 0; d < 10; ++d) add(prefix + std::to_string(d) + ".png", 10, 14);
        add("4_crit.png", 40, 20);
        if (withBubble) add("chat_frame_bubble.png", 320, 65);
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/textimage.plist", uiw::SheetPlist("textimage.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist"));
    }

    void WriteSkills() {
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        const struct {
            int id, column28;
            const char* hit;
            const char* sound;
        } rows[] = {{kSkillRate1, 1, "", ""}, {kSkillRate3, 3, "", ""}, {kSkillRate5, 5, "", ""}, {kSkillRate6, 6, "", ""},
                    {kSkillTwoHits, 1, "other/10,nosuch", "roar"}};
        for (const auto& r : rows)
            table.AddRow(fixtures::LayoutRow(
                columns, {{1, std::to_string(r.id) + "_1"}, {2, r.id}, {28, r.column28}, {62, r.hit}, {66, r.sound}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    }

    void WriteGlobals(const std::vector<std::pair<int, int>>& rows) {
        fixtures::TableWriter table(fixtures::layouts::GlobalData());
        for (const auto& r : rows) table.AddRow({r.first, r.second, ""});
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_global.res"));
        m_globals->Init();
    }

    // One row of the monster table as the template manager hands it over.
    static fixtures::Bytes RowBytes(const fixtures::Row& row) {
        const std::vector<fixtures::Column> columns = fixtures::MonsterTableColumns();
        fixtures::ByteWriter w;
        for (size_t i = 0; i < columns.size(); ++i) fixtures::TableWriter::EncodeCell(w, columns[i].type, row[i]);
        return w.bytes();
    }
    static fixtures::Row Row(std::initializer_list<std::pair<int, fixtures::Cell>> cells) {
        return fixtures::LayoutRow(fixtures::MonsterTableColumns(), cells);
    }

    // A monster of a type read from its record, not registered.
    static std::unique_ptr<TestMonster> Build(const fixtures::MonsterAppearRecord& record, int type = 1) {
        std::unique_ptr<TestMonster> monster(new TestMonster());
        const fixtures::Bytes row = RowBytes(Row({{1, record.templateId}, {2, ""}, {5, type}, {7, "wolf"}, {14, 0}}));
        Dax::CDataParse rowParse(row.data(), static_cast<unsigned int>(row.size()));
        EXPECT_TRUE(monster->InitTemplate(rowParse));
        const fixtures::Bytes bytes = record.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(monster->InitInstance(&parse));
        return monster;
    }

    // A registered monster (on the map) of a type on a tile.
    TestMonster* Add(unsigned long long id, int type, int tileX = 20, int tileY = 20, const std::string& name = "") {
        fixtures::MonsterAppearRecord record;
        record.id = id;
        record.name = name;
        record.x = static_cast<int16_t>(tileX * 25 + 13);
        record.y = static_cast<int16_t>(tileY * 25 + 13);
        TestMonster* monster = Build(record, type).release();
        EXPECT_TRUE(m_registry->AddEntity(monster));
        return monster;
    }

    static bool Deliver(Dax::CMonster& monster, unsigned int id, const fixtures::Bytes& payload) {
        return monster.MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // Ids of the 494 requests posted so far.
    std::vector<unsigned long long> DeleteRequests() {
        std::vector<unsigned long long> ids;
        for (const playertest::Posted& m : Drain()) {
            if (m.id != MsgId::kMonsterDelete) continue;
            EXPECT_EQ(m.payload.size(), 12u);
            if (m.payload.size() != 12) continue;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(m.payload.data());
            unsigned type = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
            EXPECT_EQ(type, 11u);
            unsigned long long id = 0;
            for (int i = 4; i < 12; ++i) id = (id << 8) | p[i];
            ids.push_back(id);
        }
        return ids;
    }

    // Steps the registry by whole frames of dt for the given time.
    void Run(float seconds, float dt = 0.1f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) m_registry->Update(dt);
    }

    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<CGlobalData> m_globals;
    std::deque<long> m_draws;
};

}  // namespace monstertest
