#pragma once
// The skill book and the new-skill notice in the game world against the loopback
// server: the skill-book tip kit's table, entry layout and hero, with dragon-origin
// skills and further sword skills the hero can learn, the book's layouts and sheet, and
// the texts the frame sets. The hub makes the book on 207 and the notice on 219.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Skill/AddSkillUI.h"
#include "Logic/Skill/SkillButtonUI.h"
#include "Logic/Skill/SkillUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SkillBookTipsKit.h"
#include "ui/SkillBookLayouts.h"

namespace skillbooktest {

// Skills beside the tip kit's (which are all sword-method skills, category 1).
enum : int {
    kDragonA = 3001,  // dragon origin, active
    kDragonB = 3002,  // dragon origin, passive
    kOdd = 3003,      // category 3: no page lists it
    kNewSword = 1006, // sword method, not owned at the start
    kBookKey = 10002, // closing its notice opens the book
    kBookKey2 = 10003,
};

class BookTest : public SkillBookTipsTest {
protected:
    void SetUp() override
    {
        SkillBookTipsTest::SetUp();
        Words({101110031, 101120017, 103220077, 101120018, 101120019, 101120040, 101120008, 101120009});
        skills.push_back(Category(Skill(kDragonA, 1, "龙吟", 1, 1000, 5), 2));
        skills.push_back(Category(Skill(kDragonB, 1, "龙息", 2, 0, 5), 2));
        skills.push_back(Category(Skill(kOdd, 1, "奇", 1, 1000, 5), 3));
        skills.push_back(Skill(kNewSword, 1, "新剑", 1, 1000, 5));
        skills.push_back(Skill(kNewSword, 2, "新剑", 1, 1000, 5));
        skills.push_back(Skill(kBookKey, 1, "开卷", 1, 1000, 5));
        skills.push_back(Skill(kBookKey2, 1, "再开", 1, 1000, 5));
    }

    void WriteAssets() override
    {
        SkillBookTipsTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteSkillBookAssets(m_assets));
        for (const auto& cut : bookCuts)
            ASSERT_TRUE(uiw::SaveSkillBookLayout(m_assets, cut.first, cut.second));
    }

    static fixtures::SkillBookSkill Category(fixtures::SkillBookSkill s, int category)
    {
        s.category = category;
        return s;
    }

    // ---- the book ----

    Dax::CSkillUI* Book() { return static_cast<Dax::CSkillUI*>(const_cast<void*>(Hub().FindPanel("m_pSkillUI"))); }
    void Open(const std::string& payload = std::string())
    {
        Post(207, payload);
        Frames(2);
    }
    Dax::CWidgetForm* BookWindow()
    {
        Dax::CSkillUI* book = Book();
        return book ? book->GetWindow() : nullptr;
    }
    Dax::CCheckbox* Label(const char* name) { return In<Dax::CCheckbox>(BookWindow(), name); }
    std::string Selected()
    {
        Dax::CSkillUI* book = Book();
        return book && book->GetLabelTab() ? book->GetLabelTab()->GetSelectedButton() : "<no tab>";
    }
    Dax::CScrollWidget* Area(const char* name) { return In<Dax::CScrollWidget>(BookWindow(), name); }
    static std::string Short(short page)
    {
        Dax::CDataBuff b;
        b.PushShort(page);
        return hudtest::Bytes(b);
    }
    static std::string Int(int value)
    {
        Dax::CDataBuff b;
        b.PushInt(value);
        return hudtest::Bytes(b);
    }

    // The skill ids of a list's entries, top to bottom.
    static std::vector<int> ListedTopDown(Dax::CSkillUI& book, Dax::CWidgetForm* list)
    {
        std::vector<std::pair<float, int>> rows;
        for (Dax::CSkillButtonUI* entry : book.GetSkillButtons())
            if (entry->GetShowForm() && entry->GetShowForm()->getParent() == list)
                rows.push_back({entry->GetShowForm()->getPositionY(), entry->GetSkillId()});
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> ids;
        for (const auto& r : rows)
            ids.push_back(r.second);
        return ids;
    }
    // An entry's lower edge in world space.
    static float WorldY(Dax::CWidgetForm* form) { return form->convertToWorldSpace(engine::Vec2(0, 0)).y; }

    // ---- the hero ----

    // The server's new skill (107102): the hero adds it, raises "AddSkill" and posts 219.
    void Learn(int skillId, uint64_t instance)
    {
        fixtures::SkillRecord r;
        r.instanceId = instance;
        r.skillId = skillId;
        r.level = 1;
        const fixtures::Bytes bytes = r.Encode();
        const size_t before = CountHandled(107102);
        ServerSends(107102, std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(UntilHandled(107102, before + 1));
        Frames(2);
    }
    // 158101: realm level, realm skill level, bless.
    void Realm(int bless)
    {
        Dax::CDataBuff b;
        b.PushInt(1);
        b.PushInt(1);
        b.PushInt(bless);
        const size_t before = CountHandled(158101);
        ServerSends(158101, b);
        ASSERT_TRUE(UntilHandled(158101, before + 1));
    }
    size_t CountHandled(unsigned int id) const
    {
        size_t n = 0;
        for (const hudtest::Handled& h : m_handled)
            n += h.id == id ? 1 : 0;
        return n;
    }

    // Layouts of the book written with widgets left out: (file, widgets).
    std::vector<std::pair<std::string, std::vector<std::string>>> bookCuts;
};

}  // namespace skillbooktest
