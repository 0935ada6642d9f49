#pragma once
// What the icon box tests share: a temporary asset root with an item table, the frames
// the box draws on three textures (bottom: grid and mask, middle: item pictures, top:
// lock, marks, arrows and digits), one sprite batch per texture under a root node, and
// a stand-in hero whose level, sex and worn pieces the test sets.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Alert.h"
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BagHero.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CWidgetForm.h"
#include "TempDir.h"
#include "Utility/Utility.h"
#include "World/BagPromptHooks.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace iconbox {

// These ids are also the numbers in the picture frame names: kSword draws "item_5001.png". A new
// template needs a row in WriteItems and an entry in the id list of AddFrames.
enum : int {
    kPotion = 6001,     // plain item, default colour 3
    kHighPotion = 6002, // plain item, lowest level 30
    kSword = 5001,      // equipment type 1, kind 2, attack 100, strengthen cap 10
    kMaleSword = 5002,  // as kSword, for sex 1 only
    kOldSword = 5003,   // equipment kind 2, attack 50
    kBigSword = 5004,   // equipment kind 2, attack 200
};
const int kSwordKind = 2;
const char* const kMaskFrame = "mask_blue.png";

// Frame widths: the marks differ so that an offset by the wrong mark shows.
const float kUnusableWidth = 16, kBindWidth = 14, kYellowWidth = 18, kBlueWidth = 12;
const float kDigitWidth = 12, kWanWidth = 20;

// The worn pieces, keyed by position, are borrowed pointers. Pieces made with NewEquip stay owned
// by the fixture.
struct SHero {
    bool present = false;
    int level = 1;
    int sex = 1;
    std::map<int, Dax::CEquipment*> worn;
};
// One shared instance, because the callbacks below are plain functions that get no fixture
// pointer. SetUp and TearDown both reset it so that no test sees another's hero.
inline SHero& Hero()
{
    static SHero hero;
    return hero;
}
// Without a hero this returns false and leaves both outputs untouched.
inline bool HeroLevelSex(int& level, int& sex)
{
    if (!Hero().present)
        return false;
    level = Hero().level;
    sex = Hero().sex;
    return true;
}
// Null means either no hero or nothing worn at that position.
inline Dax::CEquipment* HeroWorn(int position)
{
    auto it = Hero().worn.find(position);
    return Hero().present && it != Hero().worn.end() ? it->second : nullptr;
}

class IconBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The director goes before the count is taken, so one left by an earlier test does not
        // raise the baseline.
        engine::Director::destroyInstance();
        m_liveBefore = engine::Object::liveCount();
        m_tmp.reset(new TempDir("iconbox"));
        ASSERT_FALSE(m_tmp->path().empty());
        engine::Files::getInstance()->setAssetRoot(m_tmp->path());
        SetRetina(false);
        // The table has to be on disk, and the asset root set, before the templates initialise.
        WriteItems();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        // Must come before the batches are made, since it creates the textures they draw from.
        AddFrames();
        m_root = engine::Node::create();
        // Keeps the root alive for the whole test; TearDown holds the matching release.
        m_root->retain();
        for (int i = 0; i < 3; ++i) {
            m_layers[i] = engine::SpriteBatch::createWithTexture(m_textures[i]);
            m_root->addChild(m_layers[i]);
        }
        Hero() = SHero();
        Hero().present = true;
        // Level 20 lies between the table's lowest levels: it meets the 1 of most templates but
        // not the 30 of kHighPotion.
        Hero().level = 20;
        Dax::CBagHero::SetSources(&HeroLevelSex, &HeroWorn);
        // Cleared last, so that alerts and draws recorded from here on come from the test.
        engine::Alert::clearHistory();
        engine::DrawRecorder::getInstance().clear();
    }

    void TearDown() override
    {
        Dax::InstallBagPromptHooks();
        // Drops the borrowed worn pointers before m_items deletes the pieces they point to.
        Hero() = SHero();
        m_root->removeAllChildrenWithCleanup(true);
        m_root->release();
        // Objects still waiting in the autorelease pool would otherwise count as leaks below.
        engine::PoolManager::getInstance()->drain();
        // Items go before the templates they were created from.
        m_items.clear();
        m_templates.reset();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::destroyInstance();
        engine::Files::destroyInstance();
        engine::DrawRecorder::getInstance().clear();
        m_tmp.reset();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    // A box at (x, y) design pixels drawing into the three batches, added to the root.
    Dax::CItemIconBox* MakeBox(float x = 100, float y = 100)
    {
        Dax::SItemIconBoxParam param(m_layers[0], m_layers[1], m_layers[2], x, y);
        Dax::CItemIconBox* box = Dax::CItemIconBox::Node(&param);
        EXPECT_NE(box, nullptr);
        if (box)
            m_root->addChild(box);
        return box;
    }

    // An item of a template, owned by the test.
    Dax::CItem* NewItem(int templateId, int count = 1, bool bound = false)
    {
        Dax::ITemplet* tpl = m_templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned>(templateId));
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        // The lookup above uses the general item type for both sorts; the template then decides
        // the class, so kSword becomes a CEquipment and kPotion a plain CItem.
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            m_templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        // From here the fixture owns the item until TearDown; a test must not delete it.
        m_items.emplace_back(item);
        return item;
    }
    // A plain template such as kPotion records a failure and gives null, though the item made for
    // it stays in m_items.
    Dax::CEquipment* NewEquip(int templateId, int strengthen = 0, int append = 0, bool full = false)
    {
        Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(NewItem(templateId));
        EXPECT_NE(piece, nullptr) << templateId;
        if (piece) {
            piece->SetIntensifyLV(static_cast<unsigned char>(strengthen));
            piece->SetAttributs(static_cast<unsigned char>(append));
            piece->SetFullAppend(full ? 1 : 0);
        }
        return piece;
    }

    // The frame names of the box's count sprites, in drawing order (right to left).
    static std::vector<std::string> Digits(const Dax::CItemIconBox* box)
    {
        std::vector<std::string> out;
        for (const engine::Sprite* s : box->GetCountDigits())
            out.push_back(s->getFrameName());
        return out;
    }
    static std::string Frame(const engine::Sprite* s) { return s ? s->getFrameName() : std::string("(none)"); }
    // Half the 60 pixel side of the grid frame, in the engine's units.
    static float Half() { return PixelToPhysical(30); }

    engine::Node* Layer(int i) const { return m_layers[i]; }
    // Assertion boxes the icon box raised (the glow's missing animation raises its own).
    static size_t AssertBoxes()
    {
        // Counts over the whole alert history, which SetUp empties, and keeps just the assertions
        // whose text names the icon box source.
        size_t n = 0;
        for (const engine::Alert::Box& box : engine::Alert::history())
            n += box.title == "Assert error" && box.text.find("Package/ItemIconBox") != std::string::npos ? 1 : 0;
        return n;
    }

private:
    void WriteItems()
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Each pair is a column number and its value. Rows differ only in id, sex (column 4) and
        // attack (column 18); the remaining attributes stay 0, so attack alone makes one piece
        // stronger than another.
        auto equip = [&](int id, int sex, int attack) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "剑"}, {3, 1}, {4, sex}, {14, kSwordKind},
                                                       {15, 1}, {16, 10}, {18, attack}, {19, 0}, {20, 0}, {21, 0},
                                                       {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0},
                                                       {43, 0}, {46, id}, {47, "301"}}));
        };
        equip(kSword, 0, 100);
        equip(kMaleSword, 1, 100);
        equip(kOldSword, 0, 50);
        equip(kBigSword, 0, 200);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kPotion}, {2, "药水"}, {3, 2}, {6, 99}, {15, 1}, {43, 3},
                                                   {46, kPotion}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kHighPotion}, {2, "大药水"}, {3, 2}, {6, 99}, {15, 30},
                                                   {43, 0}, {46, kHighPotion}}));
        ASSERT_TRUE(items.WriteFile(m_tmp->path() + "/res/d_item.res"));
    }

    void AddFrames()
    {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (int i = 0; i < 3; ++i) {
            m_textures[i] = engine::Texture::create(256, 256, engine::PixelFormat::RGBA4444);
            // Held only while the frames are being made; the loop at the end gives this reference
            // back.
            m_textures[i]->retain();
        }
        // Frames of a sheet all start at its corner and overlap. The textures are blank, so only a
        // frame's name, size and sheet tell it apart.
        auto add = [&](int sheet, const std::string& name, float w, float h) {
            cache->addSpriteFrame(engine::SpriteFrame::create(m_textures[sheet], engine::Rect(0, 0, w, h)), name);
        };
        add(0, "currency_grid_min.png", 60, 60);
        add(0, kMaskFrame, 60, 60);
        for (int id : {kPotion, kHighPotion, kSword, kMaleSword, kOldSword, kBigSword})
            add(1, "item_" + std::to_string(id) + ".png", 50, 50);
        add(2, "currency_icon_lock2.png", 40, 40);
        add(2, "currency_item_wron.png", kUnusableWidth, 16);
        add(2, "currency_item_lock.png", kBindWidth, 16);
        add(2, "currency_item_yellow.png", kYellowWidth, 16);
        add(2, "currency_item_blue.png", kBlueWidth, 16);
        add(2, "currency_icon_plus.png", 16, 16);
        add(2, "currency_icon_minus.png", 16, 16);
        add(2, "currency_num_wan.png", kWanWidth, 16);
        for (int d = 0; d <= 9; ++d)
            add(2, "currency_num_" + std::to_string(d) + ".png", kDigitWidth, 16);
        // The cache holds the textures through its frames now.
        for (int i = 0; i < 3; ++i)
            m_textures[i]->release();
    }

    long m_liveBefore = 0;
    std::unique_ptr<TempDir> m_tmp;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::vector<std::unique_ptr<Dax::CItem>> m_items;
    // Borrowed once AddFrames returns: valid as long as the frame cache keeps the frames.
    engine::Texture* m_textures[3] = {nullptr, nullptr, nullptr};
    // Indexed like the textures: 0 bottom, 1 middle, 2 top.
    engine::SpriteBatch* m_layers[3] = {nullptr, nullptr, nullptr};

protected:
    engine::Node* m_root = nullptr;
};

} // namespace iconbox
