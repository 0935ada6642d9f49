/*
 * Builds the surroundings of a download-reward test: an item table written to disk, the template
 * manager loaded after it, a hero and the reward table itself. A test makes rows with Stage,
 * writes and loads them with Load, and reads back the order of the resulting list with Indices.
 * The reward table learns the installed version through a callback that answers from m_hasUpdater
 * and m_installed, so a test changes the answer by setting these two members.
 */
#pragma once
// The download-reward table over an item table of five templates: 1001 and 1002
// items, 2002 equipment, copper (-1) and gold (-2); a hero of a chosen level and a
// chosen installed base version.

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"

#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "fixtures/DownloadRewardRecords.h"
#include "fixtures/TableLayouts.h"

namespace hubtest {

class RewardTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip2002"}, {3, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "copper"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "gold"}, {3, 2}}));
        // The file has to be on disk before CTempletMgr::Init runs below.
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        m_hero = new Dax::CRole();
        m_table.reset(new Dax::CLoadResRewardDataMgr());
        // The callback holds this, so TearDown unsets it first. While m_hasUpdater is false it
        // returns false and leaves v untouched.
        Dax::CLoadResRewardDataMgr::SetBaseVersionSource([this](std::string& v) {
            if (!m_hasUpdater)
                return false;
            v = m_installed;
            return true;
        });
    }
    void TearDown() override
    {
        Dax::CLoadResRewardDataMgr::SetBaseVersionSource(nullptr);
        // Taken down in the reverse of SetUp: reward table, hero, templates.
        m_table.reset();
        delete m_hero;
        m_templates.reset();
        HubTest::TearDown();
    }

public:
    static fixtures::SPhoneUpdateRow Stage(int index, const std::string& version, int level, int size = 1000000,
                                           const std::string& rewards = "")
    {
        fixtures::SPhoneUpdateRow r;
        r.index = index;
        r.version = version;
        r.level = level;
        r.size = size;
        r.description = "stage" + std::to_string(index);
        r.rewards = rewards;
        return r;
    }

protected:
    // A failed write returns from Load before Init; a test that must stop there wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Load(const std::vector<fixtures::SPhoneUpdateRow>& rows)
    {
        ASSERT_TRUE(fixtures::WritePhoneUpdateTable(m_root, rows));
        m_table->Init();
    }

    std::vector<int> Indices()
    {
        std::vector<int> out;
        for (const Dax::LoadRewardData* row : m_table->GetRewardList())
            out.push_back(row->index);
        return out;
    }

    std::unique_ptr<Dax::CTempletMgr> m_templates;
    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CLoadResRewardDataMgr> m_table;
    bool m_hasUpdater = true;
    std::string m_installed = "1.0.0";
};

} // namespace hubtest
