#pragma once
// What the four-beasts tests share on top of the pet-tips kit (tables, hero, text table,
// the four-beasts logic): the to-do list, the bag with its gold, the gold mall, the
// global constants with the White Tiger's prestige table (209), the arena logic's
// prestige, the dialogs' layouts, and ways to feed the logic its messages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../tips/PetTipsKit.h"
#include "Engine/NinePatch.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/FourBeasts/FourBeastsTipsUI.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/Shop.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalData.h"
#include "fixtures/BagRecords.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "loopback/FourBeastsMessages.h"
#include "ui/FourBeastsLayouts.h"

namespace beaststest {

using hubtest::SPosted;
using loopback::BeastState;

// Item templates of the kit.
enum : int { kTigerStone = 18001, kSecondStone = 18002, kNoTemplate = 18999 };

inline std::string Bytes(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }
inline std::string Ints(std::initializer_list<int32_t> values)
{
    fixtures::ByteWriter w;
    for (int32_t v : values) w.I32(v);
    return Bytes(w);
}

class BeastsTest : public pettipstest::PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        for (int id : {110520051, 110520052, 111900037, 111900038, 111900039, 111900040, 109420002, 111900060,
                       111900061, 111900062, 111900063, 100210103, 101120081})
            words[id] = pettipstest::T(id);
        words[110520051] = "进度:+%.2f%";
        words[110520052] = "缺少%s×%d";
        words[111900039] = "获得%s×%d";
        fixtures::TipItem stone;
        stone.id = kTigerStone;
        stone.name = "虎符石";
        tables.items.push_back(stone);
        stone.id = kSecondStone;
        stone.name = "玄龟石";
        tables.items.push_back(stone);
        m_presage.reset(new Dax::CPresageLogic());
        m_bag.reset(new Dax::CBackPackage());
        if (!Dax::CShop::GetInstance()) m_shop.reset(new Dax::CShop());
        m_arena.reset(new Dax::CChallengeLogic());
    }

    void TearDown() override {
        m_tip.reset();
        PetTipsTest::TearDown();
        m_arena.reset();
        m_shop.reset();
        m_bag.reset();
        m_presage.reset();
        m_globals.reset();
    }

    // The prestige table and the dialogs' layouts, then the kit's Start.
    void StartBeasts(const std::string& prestigeTable = "[[4, 300], [5, 500], [4, 999]]") {
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({209, 0, prestigeTable});
        ASSERT_TRUE(globals.WriteFile(m_root + "/res/d_global.res"));
        m_globals.reset(new ::CGlobalData());
        m_globals->Init();
        ASSERT_TRUE(uiw::SaveFourBeastsDialogs(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/silingfuti_tishi.plist"));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NE(m_beasts, nullptr);
        PostedWith();
    }

    Dax::CFourBeastsLogic& Logic() { return *m_beasts; }
    bool Feed(unsigned int id, const std::string& payload) {
        return m_beasts->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    void States(const std::vector<BeastState>& states) {
        ASSERT_TRUE(Feed(MsgId::kFourBeastsStates, loopback::BeastStatesPayload(states)));
    }
    void Prestige(int value) {
        const std::string p = Ints({value});
        m_arena->MessageProc(MsgId::kArenaPrestige, p.data(), static_cast<unsigned int>(p.size()));
    }
    void Gold(int gold) {
        const std::string g = Ints({gold});
        ASSERT_TRUE(m_bag->MessageProc(MsgId::kBagGold, g.data(), static_cast<unsigned int>(g.size())));
    }
    // A mall entry of the second gold-mall page.
    static Dax::ShopItemInfo MallEntry(int entry, int item, int price) {
        Dax::ShopItemInfo e;
        e.nGoodsId = entry;
        e.nItemId = item;
        e.nGoldPrice = price;
        e.nMoneyPrice = 5, e.nBindGoldPrice = 7, e.nFullMoneyPrice = 8, e.nFullGoldPrice = 9, e.nFullBindGoldPrice = 10;
        return e;
    }
    // The bag as its item list sets it: 30 open cells holding count items of each template.
    void Hold(const std::vector<std::pair<int, int>>& items) {
        fixtures::BagItemList list;
        list.openCells = 30;
        int cell = 1;
        for (const auto& i : items) {
            fixtures::BagItemRecord r;
            r.instanceId = 900 + static_cast<uint64_t>(cell);
            r.templateId = i.first;
            r.count = i.second;
            r.cell = cell++;
            list.items.push_back(r);
        }
        const fixtures::Bytes bytes = list.Encode();
        ASSERT_TRUE(m_bag->MessageProc(MsgId::kBagItemList, bytes.data(), static_cast<unsigned int>(bytes.size())));
    }
    // The requests to the game server of one id, payloads without the id.
    std::vector<std::string> Sent(unsigned int id) const {
        std::vector<std::string> out;
        for (const std::string& s : m_sent) {
            if (s.size() < 4) continue;
            const unsigned int got = (static_cast<unsigned char>(s[0]) << 24) | (static_cast<unsigned char>(s[1]) << 16) |
                                     (static_cast<unsigned char>(s[2]) << 8) | static_cast<unsigned char>(s[3]);
            if (got == id) out.push_back(s.substr(4));
        }
        return out;
    }

    // The window's layouts and sheets, then 10142 as the activity hub posts it.
    void OpenWindow() {
        ASSERT_TRUE(uiw::SaveFourBeastsWindow(m_root));
        ASSERT_TRUE(Feed(MsgId::kFourBeastsOpen, ""));
        ASSERT_NE(Logic().GetMainForm(), nullptr);
    }
    void ShowBeast(int type) { ASSERT_TRUE(Feed(MsgId::kFourBeastsPage, Ints({type}))); }
    Dax::CWidgetForm* Page() { return Logic().GetBeastForm(); }
    std::string PageText(const std::string& name) { return TextOf(Page(), name); }
    // The picture a stage icon of the page shows.
    std::string ImageOf(const std::string& name) {
        Dax::CStaticImage* image = Find<Dax::CStaticImage>(Page(), name);
        return image && image->GetImage() ? image->GetImage()->getFrameName() : std::string();
    }
    // A beast's stage in the table with its attribute record.
    void Stage(int type, int level, int attrId, const std::string& items = "[]", int last = 0, int skill1 = 0,
               int skill2 = 0) {
        fixtures::BeastStage b;
        b.type = type, b.level = level, b.attrId = attrId, b.needItems = items, b.isMaxLevel = last;
        b.skill1 = skill1, b.skill2 = skill2;
        b.desc = "stage " + std::to_string(type) + "_" + std::to_string(level);
        tables.beasts.push_back(b);
    }
    // Attribute record: life, attack, defence, crit, dodge, inner force.
    void Attributes(int id, int life, int attack, int defence, int crit, int dodge, int inner) {
        fixtures::CommonAttribute a;
        a.id = id;
        a.values = {{0, life, attack, defence, crit, dodge, inner, 0, 0}};
        tables.attributes.push_back(a);
    }

    std::unique_ptr<Dax::CPresageLogic> m_presage;
    std::unique_ptr<Dax::CBackPackage> m_bag;
    std::unique_ptr<Dax::CShop> m_shop;
    std::unique_ptr<Dax::CChallengeLogic> m_arena;
    std::unique_ptr<::CGlobalData> m_globals;
    std::unique_ptr<Dax::CFourBeastsTipsUI> m_tip;
};

} // namespace beaststest
