/*
 * Builds everything the map panel reads and gives tests helpers to drive it and look at the
 * result. SetUp makes the managers and the default rows for the hero's map; a test then edits the
 * table members, and Start() turns them into files under the asset root, loads the objects that
 * read them and creates the panel last. From there a test sends payloads through Message() or
 * events through the bus, and checks widgets, picture children and posted messages. Changes to the
 * table members after Start() reach the panel only through another Start().
 */
#pragma once
// The map panel on its fixtures: the hero on map 1001 (80 x 40 tiles) with the
// movement fixture's registry, queue and send hook, plus the widget registry, font 0,
// the tip manager, the text table (every id reads "t<id>" unless a test gives it a
// text), the panel's four tables, the map table rows the panel reads, the picture
// sizes and reduced pictures, the monster templates and their drops. A test fills
// the table members and calls Start(), which writes everything and makes the panel
// as the HUD does (new, then Initialize).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../entity/HeroMoveFixture.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/TableFile.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/MapLayouts.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/MapPanelLayouts.h"

namespace mappaneltest {

using movetest::kHeroId;
using movetest::kMapId;

inline std::string T(int id) { return "t" + std::to_string(id); }

// A client payload as CDataBuff writes it.
struct Payload {
    // Each call appends here and returns the payload itself, so fields land in the order they are
    // chained. data() is this buffer's own pointer, so the payload has to outlive its use.
    Dax::CDataBuff buff;
    Payload& Int(int v) { buff.PushInt(v); return *this; }
    Payload& Text(const std::string& s) { buff.PushString(s); return *this; }
    Payload& U64(unsigned long long v) { buff.PushUInt64(v); return *this; }
    // The buffer takes signed types; the casts here and below keep the bits, so 65535 is pushed as
    // -1.
    Payload& U16(unsigned short v) { buff.PushShort(static_cast<short>(v)); return *this; }
    Payload& U8(unsigned char v) { buff.PushChar(static_cast<char>(v)); return *this; }
    const void* data() const { return buff.GetData(); }
    unsigned int size() const { return static_cast<unsigned int>(buff.GetLength()); }
};

class MapPanelTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        // The base goes first: the settings and the hero used below are its members.
        HeroMoveBase::SetUp();
        // An existing font manager is left in place and m_fonts stays null, which is how TearDown
        // knows whether there is one of its own to shut down.
        if (!CFontManager::GetInstance()) {
            m_fonts.reset(new CFontManager());
            ASSERT_TRUE(m_fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true));
        }
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_mgr = new Dax::CWidgetMgr();
        m_tips.reset(new Dax::CTipsMgr());
        m_team.reset(new Dax::CRoleTeam());
        m_guilds.reset(new Dax::CGuildManager());
        m_zones.reset(new Dax::CZoneManager());
        m_world.reset(new Dax::CGlobalInstanceMsg());
        // The observer captures this fixture, so TearDown has to unset it before the fixture goes.
        // Entries read "file:text".
        Dax::SetConfigLogObserver([this](const std::string& file, const std::string& text) {
            m_configLog.push_back(file + ":" + text);
        });
        // This adds to the level the hero already has; SetHeroLevel() is the way to reach an exact
        // one.
        m_hero->_AddLevel(50);
        Place(10, 20);
        // Map 1001 shows its own 600 x 400 picture by default.
        maps.push_back(Map(kMapId));
        // The size listed in minimap.xml and the picture file are separate inputs that agree here.
        // To change map 1001 a test edits the existing entries: a push_back to maps or sizes would
        // add a second row, while pictures is keyed by id and is overwritten.
        sizes.push_back({kMapId, 600, 400});
        pictures[kMapId] = {600, 400};
    }

    void TearDown() override {
        // The panel goes before the managers it was made among, and the widget manager follows
        // once they are gone.
        m_panel.reset();
        Dax::SetConfigLogObserver(nullptr);
        m_tips.reset();
        m_drops.reset();
        m_templets.reset();
        m_world.reset();
        m_zones.reset();
        m_guilds.reset();
        m_team.reset();
        if (m_mgr) {
            // Children are detached and cleaned up before the fixture gives up its reference; the
            // manager is released, not deleted.
            m_mgr->removeAllChildrenWithCleanup(true);
            m_mgr->release();
            m_mgr = nullptr;
        }
        // The result is dropped: messages still queued by now are emptied out before the base is
        // torn down.
        Drain();
        if (m_fonts) m_fonts->Uninitialize();
        m_fonts.reset();
        HeroMoveBase::TearDown();
    }

    static fixtures::MapPanelMapSpec Map(int id) {
        fixtures::MapPanelMapSpec spec;
        spec.mapId = id;
        return spec;
    }

    // Writes the assets and makes the panel; false when the panel's tables did not load.
    bool Start() {
        WriteAssets();
        // Emptied first because reset(new ...) alone would construct the new panel while the old
        // one still lived. The words, templates and drops below are replaced the same way.
        m_panel.reset();
        m_panel.reset(new Dax::CMaplogic());
        return m_panel->Initialize();
    }

    // The order matters: each file is written before the object that loads it is made. It returns
    // void because ASSERT_TRUE needs that.
    void WriteAssets() {
        std::vector<std::pair<int, std::string>> rows;
        // Ranges are inclusive at both ends, so 107010001 to 107010005 gives five rows. An entry
        // in words whose id lies outside them is never written.
        const std::pair<int, int> ranges[] = {{101520007, 101520007}, {101720124, 101720124}, {107010001, 107010005},
                                              {107020001, 107020037}, {110810001, 110810001}};
        for (const auto& r : ranges)
            for (int id = r.first; id <= r.second; ++id)
                rows.emplace_back(id, words.count(id) ? words[id] : T(id));
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(rows)));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());

        // Each table takes its columns from a layout and one row per entry of its member; an empty
        // member gives a table with columns but no rows.
        fixtures::TableWriter mini(fixtures::MiniMapShowTableColumns());
        for (const auto& m : minimap) mini.AddRow(fixtures::MiniMapShowRow(m));
        ASSERT_TRUE(mini.WriteFile(m_root + "/res/d_minimapshow.res"));
        fixtures::TableWriter transfer(fixtures::TransferTableColumns());
        for (const auto& t : transfers) transfer.AddRow(fixtures::TransferRow(t));
        ASSERT_TRUE(transfer.WriteFile(m_root + "/res/d_transfer.res"));
        fixtures::TableWriter npc(fixtures::NpcTableColumns());
        for (const auto& n : npcs) npc.AddRow(fixtures::NpcPanelRow(n));
        ASSERT_TRUE(npc.WriteFile(m_root + "/res/d_npc.res"));
        fixtures::TableWriter monster(fixtures::MonsterTableColumns());
        for (const auto& m : monsters) monster.AddRow(fixtures::MonsterPanelRow(m));
        ASSERT_TRUE(monster.WriteFile(m_root + "/res/d_monster.res"));
        fixtures::TableWriter drop(fixtures::MonsterDropprobTableColumns());
        for (const auto& d : drops) {
            // A row has 52 cells: the id, a fixed text and 50 slots. With two texts given, slots 1
            // and 2 hold them and 3 to 50 are empty; texts past the fiftieth are left out.
            fixtures::Row row = {d.first, "kept"};
            for (int slot = 1; slot <= 50; ++slot)
                row.push_back(slot <= static_cast<int>(d.second.size()) ? d.second[slot - 1] : std::string());
            drop.AddRow(row);
        }
        ASSERT_TRUE(drop.WriteFile(m_root + "/res/d_monster_dropprob.res"));

        fixtures::TableWriter table(fixtures::DMapTableColumns());
        for (const auto& m : maps) table.AddRow(fixtures::MapPanelMapRow(m));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_map.res"));
        // A newer map object deletes the older one itself.
        m_map.release();
        // release() gave up the old pointer without deleting it, so this reset() does not delete
        // it a second time.
        m_map.reset(new Dax::GameMap());
        m_map->LoadDMapRes();
        m_map->LoadMap(kMapId);

        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/minimap.xml", fixtures::MiniMapXml(sizes)));
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/qizhi.xml", fixtures::QizhiXml(banners)));
        ASSERT_TRUE(uiw::SaveMapPanelAssets(m_root, layout));
        for (const auto& p : pictures) ASSERT_TRUE(uiw::SaveBreviaryPicture(m_root, p.first, p.second.first, p.second.second));

        m_templets.reset();
        m_templets.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templets->Init());
        m_drops.reset();
        m_drops.reset(new Dax::CMonsterDropprobMgr());
    }

    // The panel's widget of that name and kind, or null.
    template <class W>
    W* Find(const std::string& name) const {
        // No panel, no form, no such child and a child of another kind all end in null.
        Dax::CWidgetForm* form = m_panel ? m_panel->GetForm() : nullptr;
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    std::string TextOf(const std::string& name) const {
        Dax::CStaticText* text = Find<Dax::CStaticText>(name);
        // A missing widget yields a text naming it, so a comparison fails readably instead of
        // dereferencing null.
        return text ? text->GetText() : "<missing " + name + ">";
    }

    int Message(unsigned int id, const Payload& p = Payload()) { return m_panel->MessageProc(id, p.data(), p.size()); }

    // The picture's children that are sprites of a frame, by tag.
    int ChildrenTagged(int tag) const {
        Dax::CTouchImage* picture = m_panel->GetVisibleImage();
        if (!picture) return 0;
        int n = 0;
        // Counts direct children only, not their descendants.
        for (engine::Node* child : picture->getChildren()) n += child->getTag() == tag ? 1 : 0;
        return n;
    }

    // The hero's level (the level byte only grows: it wraps round to get lower).
    void SetHeroLevel(int level) {
        // The distance upwards modulo 256: from 50 to 30 it is (30 - 50 + 256) % 256 = 236, and 50
        // + 236 = 286 wraps to 30. An equal level gives 0 and adds nothing.
        const int step = (level - m_hero->GetLevel() + 256) % 256;
        if (step) m_hero->_AddLevel(step);
    }

    // A player standing on a tile, registered on the map.
    Dax::CPlayer* AddPlayer(unsigned long long id, int x, int y) {
        Dax::CPlayer* player = new Dax::CPlayer();
        player->_SetEntityID(id);
        player->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        EXPECT_TRUE(m_registry->AddEntity(player));
        return player;
    }
    // A monster of a template standing on a tile, made as the world makes it.
    Dax::CMonster* AddMonster(unsigned long long id, int templateId, int x, int y) {
        // Needs Start() to have run, since m_templets is null until then, and templateId needs a
        // row in monsters.
        fixtures::MonsterAppearRecord appear;
        appear.id = id;
        appear.templateId = templateId;
        // The record carries pixels, at 25 to a tile: tile 10 spans 250 to 274 and becomes 263,
        // its middle. The 16-bit field holds tiles up to 1310.
        appear.x = static_cast<int16_t>(x * 25 + 13);
        appear.y = static_cast<int16_t>(y * 25 + 13);
        appear.mapId = kMapId;
        // Kept in a local so that the bytes outlive the parser that is given their address.
        const fixtures::Bytes record = appear.Encode();
        Dax::CDataParse parse(record.data(), static_cast<unsigned int>(record.size()));
        Dax::CMonster* monster =
            dynamic_cast<Dax::CMonster*>(m_templets->CreateObject(Dax::ECT_MONSTER, templateId, &parse));
        // ASSERT_NE cannot be used in a function that returns a value, hence the expectation
        // followed by an explicit return.
        EXPECT_NE(monster, nullptr);
        if (!monster) return nullptr;
        monster->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        EXPECT_TRUE(m_registry->AddEntity(monster));
        return monster;
    }
    // Only raises the event, of the monster or the general kind; the entity itself has to be
    // registered beforehand with AddMonster() or AddPlayer(). The code is cut to eight bits.
    void Entered(unsigned long long id, bool monster, int code = 1) {
        if (monster) {
            CCMonsChange e;
            e.llEntityId = id;
            e.cCode = static_cast<uint8_t>(code);
            m_bus->DispatchEvent(e);
        } else {
            CCEntityChange e;
            e.llEntityId = id;
            e.cCode = static_cast<uint8_t>(code);
            m_bus->DispatchEvent(e);
        }
    }
    // Announces a move without making one: the test calls SetTile() on the entity itself.
    void TileChanged(unsigned long long id) {
        CCMapTileChanged e;
        e.nEntityID = id;
        m_bus->DispatchEvent(e);
    }

    // Ids of the posted client messages since the last call.
    std::vector<unsigned int> PostedIds() { return Ids(Drain()); }

    // White reads "255,255,255", so a failed comparison shows the channels.
    static std::string Colour(const engine::Color3B& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    // Tables and assets, written by Start().
    std::vector<fixtures::MiniMapShowSpec> minimap;
    std::vector<fixtures::TransferRowSpec> transfers;
    std::vector<fixtures::NpcPanelSpec> npcs;
    std::vector<fixtures::MonsterPanelSpec> monsters;
    // Template id, then its slot texts from slot 1 on.
    std::vector<std::pair<int, std::vector<std::string>>> drops;
    std::vector<fixtures::MapPanelMapSpec> maps;
    std::vector<fixtures::PictureSize> sizes;
    std::vector<fixtures::BannerLevel> banners;
    // Map id to the width and height of the picture file made for it.
    std::map<int, std::pair<int, int>> pictures;
    // Texts by id that replace the "t<id>" default.
    std::map<int, std::string> words;
    uiw::MapPanelOptions layout;

    std::unique_ptr<CFontManager> m_fonts;
    // A raw pointer because its lifetime ends by release() in TearDown.
    Dax::CWidgetMgr* m_mgr = nullptr;
    std::unique_ptr<Dax::CTipsMgr> m_tips;
    std::unique_ptr<Dax::CRoleTeam> m_team;
    std::unique_ptr<Dax::CGuildManager> m_guilds;
    std::unique_ptr<Dax::CZoneManager> m_zones;
    std::unique_ptr<Dax::CGlobalInstanceMsg> m_world;
    std::unique_ptr<Dax::CTempletMgr> m_templets;
    std::unique_ptr<Dax::CMonsterDropprobMgr> m_drops;
    std::unique_ptr<Dax::CMaplogic> m_panel;
    std::vector<std::string> m_configLog;
};

}  // namespace mappaneltest
