#pragma once
// What the fruit-tree tests share on top of the HUD fixture: the window's layout, the texts
// they read, a to-do format for sub type 18, the tree the hub made, and the trees the
// loopback server sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/GodTree/GodTree.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "ShowObject/Guide/GameGuide.h"
#include "fixtures/PresageTable.h"
#include "loopback/GodTreeMessages.h"
#include "ui/GodTreeLayouts.h"

namespace godtreetest {

using hudtest::Handled;

// The to-do format of sub type 18: the ripe-fruit text, "_", the speed-up text.
const char* const kRemindFormat = "神树果实已成熟_今日还可加速%d次";

class GodTreeTest : public hudtest::HudTest {
protected:
    // The texts go into the text table the launch writes.
    void SetUp() override
    {
        HudTest::SetUp();
        Words({103210039, 103210040, 103210042, 103210043, 103210044, 103210045, 103220050, 103220051, 103210049, 103210012, 103210013, 103210014, 103210015, 106120005, 103920027, 103920025, 103920026, 103220016,
               103220017, 103220018, 103220019, 103220020});
    }
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveGodTreeLayouts(m_assets, m_cuts));
        ASSERT_TRUE(uiw::SaveGodTreeQuestionLayout(m_assets, m_cuts));
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == Dax::CGodTree::kPresageSubType)
                r.showInfo = m_remindFormat;
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }
    Dax::CGodTree* Tree() { return static_cast<Dax::CGodTree*>(const_cast<void*>(Hub().FindPanel("m_pGodTree"))); }

    // Opens the window with 497 as any feature does.
    void Open()
    {
        Post(497);
        Frames(2);
        ASSERT_NE(Tree(), nullptr);
        ASSERT_TRUE(Tree()->IsOpened());
    }

    // The own tree from the server; what the main loop handled before is taken first.
    void SendOwn(const loopback::OwnTree& t)
    {
        TakeHandled();
        ServerSends(133101, loopback::OwnTreePayload(t));
        ASSERT_TRUE(UntilHandled(133101));
    }

    // Six ordinary fruits, the silver and the gold fruit; `ripe` and `dry` name slots.
    static loopback::OwnTree Own(std::vector<int> ripe, std::vector<int> dry, int speedUps = 0, int coolDown = 0)
    {
        loopback::OwnTree t;
        for (int slot = 0; slot < 8; ++slot) {
            bool isRipe = false, isDry = false;
            for (int r : ripe)
                isRipe = isRipe || r == slot;
            for (int d : dry)
                isDry = isDry || d == slot;
            t.fruits.push_back(loopback::SampleFruit(100 + slot, slot, isRipe ? 0 : 3600, isDry));
        }
        t.speedUps = speedUps;
        t.coolDown = coolDown;
        return t;
    }

    size_t ServerCount(uint32_t id)
    {
        size_t n = 0;
        for (const loopback::ReceivedFrame& f : m_game.frames())
            n += f.messageId == id ? 1 : 0;
        return n;
    }

    std::string m_remindFormat = kRemindFormat;
    uiw::LayoutCuts m_cuts;
};

}  // namespace godtreetest
