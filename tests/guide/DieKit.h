#pragma once
// What the death dialog's tests share on top of the tutorial's kit: the dialog's
// layouts and digit sheet, the rose (item 1100) in the item table and a wolf in the
// monster table, the dialog's texts, the death message 103115 as the game server
// sends it, the message-box events the dialog raises, and the requests it sends.

#include <cstdlib>
#include <ctime>

#include "GuideKit.h"
#include "Engine/SpriteFrameCache.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/TableLayouts.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/PlayerDieUI.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "ui/ReviveLayouts.h"

namespace dietest {

using Dax::CPlayerDieUI;

const int kRose = 1100;
const int kWolf = 7001;
const char* const kWolfName = "山狼";
const unsigned int kDeathTime = 1700000000;  // 11-14 22:13:20 UTC
const char* const kDeathTimeShown = "11-14 22:13:20";

// The death message after its leading hero id, as the server writes it.
struct Death {
    bool autoRevive = false;
    int killerTemplate = 0;
    unsigned long long killerId = 77;
    std::string killerName = "恶人";
    unsigned int time = kDeathTime;
    uint8_t hide = 0;

    std::string Payload(size_t keep = std::string::npos) const
    {
        const fixtures::Bytes b = fixtures::ByteWriter()
                                      .U64(hudtest::kHeroId)
                                      .U8(autoRevive ? 1 : 0)
                                      .I32(killerTemplate)
                                      .U64(killerId)
                                      .String32(killerName)
                                      .I16(0)
                                      .I16(0)
                                      .U32(time)
                                      .U8(hide)
                                      .bytes();
        std::string s(b.begin(), b.end());
        return keep == std::string::npos ? s : s.substr(0, keep);
    }
    // Bytes up to and including the killer template (the hero id first).
    static size_t ThroughTemplate() { return 8 + 1 + 4; }
    size_t ThroughName() const { return ThroughTemplate() + 8 + 4 + killerName.size(); }
};

// The message-box events the dialog raises: (text, key) opened, keys closed.
class BoxLog : public CObjectBase {
public:
    void Attach()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_set.Listen(bus, this, &BoxLog::Opened);
        m_set.Listen(bus, this, &BoxLog::Closed);
    }
    void Opened(CMessageBoxEvent& e) { opened.push_back({e.strText, e.nTag}); }
    void Closed(CMessageBoxCloseEvent& e) { closed.push_back(e.nTag); }
    std::vector<std::pair<std::string, int>> opened;
    std::vector<int> closed;

private:
    CListenerSet m_set;
};

class DieTest : public guidetest::GuideTest {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        m_zone = zone ? zone : "";
        setenv("TZ", "UTC", 1);
        tzset();
        GuideTest::SetUp();
        Word(106620014, "你已死亡");
        Word(106620013, "请选择复活方式");
        Word(106620012, "购买玫瑰");
        Word(106620066, "玫瑰复活");
        Word(106620010, "玫瑰复活(和平)");
        Word(106620011, "本地图不可原地复活");
        Word(106620009, "回城复活");
        Word(106620007, "你被玩家%s击败");
        Word(106620006, "你被%s击杀");
        Word(106620008, "死亡时间：");
        Word(106620005, "玫瑰不足");
    }
    void TearDown() override
    {
        GuideTest::TearDown();
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void GuideAssets() override
    {
        ASSERT_TRUE(uiw::WriteReviveAssets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kRose}, {2, "玫瑰"}, {3, 2}, {6, 99}, {15, 1}, {46, kRose}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        fixtures::MonsterPanelSpec wolf;
        wolf.id = kWolf;
        wolf.name = kWolfName;
        monsters.AddRow(fixtures::MonsterPanelRow(wolf));
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        DieAssets();
    }
    virtual void DieAssets() {}
    // Roses in the bag from the hero's record.
    void Roses(int count)
    {
        fixtures::BagItemRecord rose;
        rose.instanceId = 5001;
        rose.templateId = kRose;
        rose.count = count;
        rose.cell = 1;
        m_bag = {rose};
    }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(GuideTest::Enter());
        // The digits' pictures, as the game's sheets carry them.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/revive.plist");
        ASSERT_NE(CPlayerDieUI::GetInstance(), nullptr) << "the hub makes the dialog";
        m_boxes.Attach();
    }

    static CPlayerDieUI& D() { return *CPlayerDieUI::GetInstance(); }
    static Dax::CWidgetForm* Dialog() { return D().GetDialog(); }

    // The server kills the hero; handled when this returns.
    void Dies(const Death& death, size_t keep = std::string::npos)
    {
        const size_t before = HandledCount(103115);
        ServerSends(103115, death.Payload(keep));
        ASSERT_TRUE(UntilHandled(103115, before + 1));
    }
    // The hero lives again (103102 for the hero).
    void Revives()
    {
        const size_t before = HandledCount(103102);
        const fixtures::Bytes b = fixtures::ByteWriter().U64(hudtest::kHeroId).bytes();
        ServerSends(103102, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilHandled(103102, before + 1));
    }
    static std::string TextOf(const char* name)
    {
        Dax::CStaticText* text = Dialog() ? dynamic_cast<Dax::CStaticText*>(Dialog()->GetChild(name)) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void TapButton(const char* name)
    {
        ASSERT_NE(Dialog(), nullptr);
        Dax::CButton* button = dynamic_cast<Dax::CButton*>(Dialog()->GetChild(name));
        ASSERT_NE(button, nullptr) << name;
        Tap(button);
    }
    static std::string RoseCount()
    {
        Dax::CIcon* rose = D().GetRoseIcon();
        return rose ? rose->GetText() : "<none>";
    }
    // The payloads the server got of an id since entry, waiting for n of them.
    std::vector<std::string> Payloads(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(f.payload);
        return out;
    }
    static std::string BE32(uint32_t v) { return loopback::BE32(v); }

    BoxLog m_boxes;
    bool m_hadZone = false;
    std::string m_zone;
};

} // namespace dietest
