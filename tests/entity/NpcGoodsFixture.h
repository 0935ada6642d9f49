#pragma once
// Set-up of the dropped-goods and NPC tests: the hero's movement fixture (map,
// looks, registry, request capture) with the hero registered at tile (10, 10),
// the NPC looks and effect folders, an item table of a stackable item, a pile
// of money and a glowing ball, the bag, the task state and an injected server
// clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Eneity/Npc.h"
#include "Eneity/SceneItem.h"
#include "Eneity/TempletMgr.h"
#include "HeroMoveFixture.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/CDataParse.h"
#include "anim/FigureWriter.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/TableLayouts.h"

namespace npcgoodstest {

const int kStackItem = 20001;  // item type 2, stack of 20, tiny icon 77
const int kMoney = 20002;      // item type 0
const int kBall = 30076;       // item type 8
const int kZeroStack = 20003;  // a patched row with a stack size of 0

inline unsigned long long& ServerNow() {
    static unsigned long long now = 0;
    return now;
}
inline unsigned long long ReadServerNow() { return ServerNow(); }

class NpcGoodsTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        HeroMoveBase::SetUp();
        // The NPC looks and the effect folders beside the hero's looks.
        std::vector<std::string> looks = Looks();
        for (const char* f : {"animation/npc/7/", "animation/effect/other/55/", "animation/effect/ui/233/",
                              "animation/effect/ui/234/"})
            looks.push_back(f);
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");

        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, kStackItem}, {2, "arrow"}, {3, 2}, {6, 20}, {46, 77}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kMoney}, {2, "money"}, {3, 0}, {6, 1}, {46, 5}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kBall}, {2, "ball"}, {3, 8}, {6, 1}, {46, 6}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kZeroStack}, {2, "patched"}, {3, 2}, {6, 0}, {46, 8}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());

        m_bag.reset(new Dax::CBackPackage());
        m_tasks.reset(new Dax::CRoleTask());
        ServerNow() = 0;
        Dax::CSceneItem::SetServerClock(&ReadServerNow);
        Place(10, 10);
        Register();
    }

    void TearDown() override {
        Dax::CSceneItem::SetServerClock(nullptr);
        m_tasks.reset();
        m_bag.reset();
        m_templates.reset();
        HeroMoveBase::TearDown();
    }

    // A drop read from its record, with the template's icon and type copied first.
    std::unique_ptr<Dax::CSceneItem> Drop(const fixtures::GoodsRecord& record) {
        std::unique_ptr<Dax::CSceneItem> drop(new Dax::CSceneItem());
        drop->Copy(m_templates->GetTempletObj(Dax::ECT_SCENEITEM, static_cast<unsigned int>(record.templateId)));
        const fixtures::Bytes bytes = record.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        drop->InitInstance(&in);
        return drop;
    }

    // The bag with open cells and one cell holding count items of a template.
    void FillBag(int openCells, int templateId, int count) {
        m_bag->_SetOpenedSpace(openCells);
        Dax::SBagItem item;
        item.llInstanceId = 1;
        item.nTemplateId = templateId;
        item.nCount = count;
        item.nCell = 1;
        m_bag->SetCellItem(item);
    }

    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::unique_ptr<Dax::CBackPackage> m_bag;
    std::unique_ptr<Dax::CRoleTask> m_tasks;
};

}  // namespace npcgoodstest
