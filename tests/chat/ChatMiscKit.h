#pragma once
// The debug commands, the mail logic and the bulletin board on the layout fixtures: the
// hub fixture (widget registry, settings, text table "t<id>", login data, main queue,
// recorded server requests) with the stored settings and an item table of two plain
// items (1001, 1002) and one equipment (2002).

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/TableLayouts.h"

namespace chattest {

using hubtest::SPosted;
using hubtest::T;

class MiscTest : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        if (HasFatalFailure())
            return;
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_stored.reset(new CUserDefaultManager());
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip2002"}, {3, 1}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
    }
    void TearDown() override
    {
        m_templates.reset();
        m_stored.reset();
        HubTest::TearDown();
    }

    // The requests of an id sent to the game server since the last call, whole (id first).
    std::vector<std::string> Sent(unsigned int id)
    {
        std::vector<std::string> out;
        for (const std::string& r : m_sent) {
            Dax::CDataParse in(r.data(), static_cast<unsigned int>(r.size()));
            if (static_cast<unsigned int>(in.ReadINT()) == id)
                out.push_back(r);
        }
        return out;
    }
    std::vector<unsigned int> SentIds()
    {
        std::vector<unsigned int> out;
        for (const std::string& r : m_sent) {
            Dax::CDataParse in(r.data(), static_cast<unsigned int>(r.size()));
            out.push_back(static_cast<unsigned int>(in.ReadINT()));
        }
        return out;
    }

    // The lines of a log file under LogFiles, without their time stamps (the loggers are
    // closed first so they flush, then pointed at the root again).
    std::vector<std::string> LogLines(const std::string& file)
    {
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        std::ifstream in(m_root + "/LogFiles/" + file);
        std::vector<std::string> out;
        std::string line;
        while (std::getline(in, line)) {
            // A time stamp and four blanks lead every line.
            const std::string::size_type text = line.find("    ");
            out.push_back(text == std::string::npos ? line : line.substr(text + 4));
        }
        return out;
    }

    static std::string Int32(int v)
    {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i)
            s[i] = static_cast<char>((static_cast<unsigned>(v) >> (24 - 8 * i)) & 0xFF);
        return s;
    }

    std::unique_ptr<CUserDefaultManager> m_stored;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
};

} // namespace chattest
