#pragma once
// The platform lottery on a bare UI hub (which routes its messages to it): the bulletin settings it reads, a server
// clock of the test's own, the hero and its login names, an item table with the reward
// items, the layouts, the raw HTTP responder for the code request, and frames that let
// the engine's HTTP client deliver its reply.

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../hub/HubRouteFixture.h"
#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/BulletinConfig.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/RawHttpResponder.h"
#include "ui/ImageFixture.h"
#include "ui/LotteryLayouts.h"
#include "ui/HubLayouts.h"

namespace lotterytest {

using hubtest::T;

inline unsigned long long& ServerNow()
{
    static unsigned long long now = 0;
    return now;
}
inline unsigned long long ServerClock() { return ServerNow(); }

// A local time as the activity reads it from its settings.
inline int LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<int>(std::mktime(&t));
}

const char* const kPeriod = "2026/12/1 10:00:00,2026/12/31 22:00:00";

class LotteryTest : public hubtest::HubRouteTest {
protected:
    LotteryTest()
    {
        m_textIds = {111010001, 111010003, 111010004, 111010005, 111010006, 111010007, 111010008,
                     111010009, 111010010, 111010011, 111010012, 111010013, 111010014};
    }
    void SetUp() override
    {
        HubRouteTest::SetUp();
        Dax::CPlatformActivity::SetServerClock(&ServerClock);
        ServerNow() = static_cast<unsigned long long>(LocalSeconds(2026, 12, 15, 12, 0, 0));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        for (int id : {501, 503})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        ASSERT_TRUE(uiw::SaveLotteryAssets(m_root));
        // The items' pictures (every template of the table draws "item_7.png").
        uiw::SheetFrame picture;
        picture.name = "item_7.png";
        picture.w = picture.h = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/items.vimg", uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/items.plist", uiw::SheetPlist("items.vimg", {picture})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/items.plist"));
        m_hero = new Dax::CRole();
        m_hero->_SetEntityID(90000000001ULL);
        m_login->m_nPlatformId = 7;
        m_login->m_strAccountName = "a&b";
        m_login->m_nZoneId = 107;
        m_login->m_nMergeZoneStart = 100;
        m_login->m_strMergeZoneSign = "m";
        m_login->m_strMergeZoneAgent = "agent x";
    }
    void TearDown() override
    {
        m_activity.reset();
        m_bulletin.reset();
        engine::HttpClient::destroyInstance();
        delete m_hero;
        m_hero = nullptr;
        m_templates.reset();
        Dax::CPlatformActivity::SetServerClock(nullptr);
        HubRouteTest::TearDown();
    }

    // The settings of the current platform ("0"), then a new activity reading them.
    void Make(const std::string& key, const std::string& items = "501,502,503", const std::string& times = kPeriod,
              const std::string& rule = "http://rules", const std::string& lottery = "http://lottery")
    {
        m_activity.reset();
        fixtures::BulletinConfigWriter config;
        config.Platform("0")
            .Set("ActivityKey", key)
            .Set("ActivityItem", items)
            .Set("ActivityTime", times)
            .Set("ActivityRule", rule)
            .Set("ActivityLottery", lottery)
            .Set("ActivityLotteryPC", "pc.example/lottery");
        ASSERT_TRUE(config.Write(m_root));
        m_bulletin.reset();
        m_bulletin.reset(new Dax::CBulletin());
        m_activity.reset(new Dax::CPlatformActivity());
    }
    std::string KeyTemplate() const { return m_server.url("/key") + "?u=%s&r=%s&p=%d&a=%s&z=%d"; }

    // Runs frames until n requests were answered and their replies had frames to arrive.
    void Pump(size_t answered)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_server.answeredCount() < answered && std::chrono::steady_clock::now() < end)
            Frame();
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    static void Frame()
    {
        engine::Director::getInstance()->frame(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }

    Dax::CWidgetForm* Panel() const { return m_activity->GetPanel(); }
    template <class W>
    W* In(Dax::CWidgetForm* form, const char* name) const
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    std::string Text(const char* name) const
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(Panel(), name);
        return t ? t->GetText() : "<none>";
    }
    // The item boxes on the panel, by the item they hold.
    std::vector<int> Boxes() const
    {
        std::vector<int> ids;
        if (Panel())
            for (engine::Node* n : Panel()->getChildren())
                if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(n))
                    ids.push_back(box->GetBindingItem() ? static_cast<int>(box->GetBindingItem()->GetTempleteId()) : 0);
        return ids;
    }
    // Notices posted since the last call: (type, text).
    std::vector<std::pair<int, std::string>> Notices()
    {
        std::vector<std::pair<int, std::string>> out;
        for (const hubtest::SPosted& p : PostedWith()) {
            if (p.id != 109101)
                continue;
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            const int type = in.ReadUINT8();
            out.emplace_back(type, in.ReadString());
        }
        return out;
    }

    loopback::RawHttpResponder m_server;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::unique_ptr<Dax::CBulletin> m_bulletin;
    std::unique_ptr<Dax::CPlatformActivity> m_activity;
    Dax::CRole* m_hero = nullptr;
};

} // namespace lotterytest
