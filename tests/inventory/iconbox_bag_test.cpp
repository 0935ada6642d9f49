// Icon boxes holding the bag's items while the server's messages free them: a box
// never keeps an item the bag deleted (run under ASan, a dangling pointer shows).

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "Logic/Package/CItemIconBox.h"
#include "PromptKit.h"
#include "SDK/gui/CWidgetForm.h"

using namespace prompttest;

class IconBoxBagTest : public PromptTest {
protected:
    void TearDown() override
    {
        if (m_form) {
            m_form->removeAllChildrenWithCleanup(true);
            m_form->release();
        }
        PromptTest::TearDown();
    }
    void MakeForm()
    {
        engine::Texture* texture = engine::Texture::create(64, 64, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 60, 60)), "currency_grid_min.png");
        m_form = new Dax::CWidgetForm();
    }
    Dax::CItemIconBox* Box(float x)
    {
        Dax::CItemIconBox* box = Dax::CItemIconBox::Node(m_form, false, x, 10);
        EXPECT_NE(box, nullptr);
        if (box)
            m_form->addChild(box);
        return box;
    }
    Dax::CItem* Cell(int cell) { return Bag().GetPackage().GetItem(cell); }

    Dax::CWidgetForm* m_form = nullptr;
};

TEST_F(IconBoxBagTest, BoxesDropItemsTheBagFreesAndKeepMovedOnes)
{
    m_startItems = {Record(901, kPotion, 1, 5), Record(902, kPlain, 2, 3), Record(903, kHerb, 3, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(MakeForm());
    ASSERT_NE(Cell(1), nullptr);
    ASSERT_NE(Cell(2), nullptr);
    ASSERT_NE(Cell(3), nullptr);
    Dax::CItemIconBox* removed = Box(10);
    Dax::CItemIconBox* moved = Box(80);
    Dax::CItemIconBox* reloaded = Box(150);
    removed->Binding(Cell(1));
    moved->Binding(Cell(2));
    reloaded->Binding(Cell(3));
    // An item the bag does not hold is the panel's own business.
    std::unique_ptr<Dax::CItem> own(Dax::CBackPackage::CreateItem(kPotion, nullptr));
    ASSERT_NE(own, nullptr);
    Dax::CItemIconBox* owned = Box(220);
    owned->Binding(own.get());

    // 104104: the removed stack's box empties as the item goes.
    ServerSends(MsgId::kBagItemRemoved, fixtures::AsString(fixtures::BagItemRemoved(901)));
    ASSERT_TRUE(UntilHandled(MsgId::kBagItemRemoved));
    EXPECT_EQ(removed->GetBindingItem(), nullptr);
    EXPECT_TRUE(removed->GetCountDigits().empty());
    removed->FlashUI();

    // 104103 moving a stack: the object stays in the bag, so the box keeps it.
    ASSERT_NO_FATAL_FAILURE(ServerChanges(902, kPlain, 7, 4));
    ASSERT_EQ(Cell(7)->GetItemInstanceID(), 902u);
    EXPECT_EQ(moved->GetBindingItem(), Cell(7));
    moved->FlashUI();

    // 104101 replaces every item without removal events: every bag item's box empties.
    fixtures::BagItemList list;
    list.openCells = 40;
    list.items = {Record(911, kHerb, 3, 2), Record(912, kPlain, 7, 4)};
    ServerSends(MsgId::kBagItemList, fixtures::AsString(list.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kBagItemList));
    ASSERT_NE(Cell(3), nullptr);
    EXPECT_EQ(Cell(3)->GetItemInstanceID(), 911u);
    EXPECT_EQ(reloaded->GetBindingItem(), nullptr);
    EXPECT_EQ(moved->GetBindingItem(), nullptr);
    EXPECT_EQ(owned->GetBindingItem(), own.get());
    for (Dax::CItemIconBox* box : {removed, moved, reloaded, owned})
        box->FlashUI();

    // The emptied boxes take the new items.
    reloaded->Binding(Cell(3));
    EXPECT_EQ(reloaded->GetBindingItem(), Cell(3));
    ServerSends(MsgId::kBagItemRemoved, fixtures::AsString(fixtures::BagItemRemoved(911)));
    ASSERT_TRUE(UntilHandled(MsgId::kBagItemRemoved, 2));
    EXPECT_EQ(reloaded->GetBindingItem(), nullptr);
}

TEST_F(IconBoxBagTest, ASecondEnterRecordThatReplacesTheBagEmptiesTheBoxesOfItsOldItems)
{
    m_startItems = {Record(901, kPotion, 1, 5), Record(902, kPlain, 2, 3)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(MakeForm());
    ASSERT_NE(Cell(1), nullptr);
    Dax::CItemIconBox* gone = Box(10);
    Dax::CItemIconBox* kept = Box(80);
    gone->Binding(Cell(1));
    kept->Binding(Cell(2));

    // The server sends the hero's record again: its item list replaces every item of
    // the bag, and the old objects are freed.
    fixtures::HeroEnterRecord again;
    again.heroId = hudtest::kHeroId;
    HeroRecord(again);
    again.items = {Record(921, kHerb, 1, 2), Record(902, kPlain, 2, 3)};
    const fixtures::Bytes record = again.Encode();
    ServerSends(103107, std::string(record.begin(), record.end()));
    ASSERT_TRUE(UntilHandled(103107));
    ASSERT_NE(Cell(1), nullptr);
    ASSERT_EQ(Cell(1)->GetItemInstanceID(), 921u) << "the record took";
    EXPECT_EQ(gone->GetBindingItem(), nullptr);
    // The same stack is a new object: the box lets go, or holds the bag's new one if it
    // took the old one's place.
    EXPECT_TRUE(kept->GetBindingItem() == nullptr || kept->GetBindingItem() == Cell(2));
    for (Dax::CItemIconBox* box : {gone, kept})
        box->FlashUI();
}
