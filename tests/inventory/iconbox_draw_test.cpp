// The item icon box: the stack count, the quality glow, the corner marks and the
// compare arrow, freezing, redraws, visibility and the three-batch drawing.

#include <set>

#include "IconBoxKit.h"
#include "Logic/ItemShow/ItemColorEffect.h"

using namespace iconbox;

namespace {

std::string DigitFrame(char d) { return std::string("currency_num_") + d + ".png"; }

} // namespace

TEST_F(IconBoxTest, CountShowsAsDigitsRightToLeftWithTheTenThousandSign)
{
    struct Case {
        int count;
        int templateId; // 0: the potion's own
        std::string shown;  // the digits read left to right, "万" for the sign
    } cases[] = {
        {1, 0, ""},          {2, 0, "2"},        {10000, 0, "10000"}, {10001, 0, "1万"},
        {19999, 0, "1万"},   {123456, 0, "12万"}, {1, -1, "1"},        {1, -2, "1"},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        Dax::CItem* item = NewItem(kPotion, c.count);
        ASSERT_NE(item, nullptr);
        if (c.templateId)
            item->SetTempleteId(static_cast<unsigned>(c.templateId));
        Dax::CItemIconBox* box = MakeBox(200, 150);
        box->Binding(item);

        // Drawing order is right to left: the sign first, then the last digit first.
        std::vector<std::string> expected;
        std::string digits = c.shown;
        const std::string wan = "万";
        const bool divided = digits.size() >= wan.size() && digits.compare(digits.size() - wan.size(), wan.size(), wan) == 0;
        if (divided) {
            expected.push_back("currency_num_wan.png");
            digits.resize(digits.size() - wan.size());
        }
        for (auto it = digits.rbegin(); it != digits.rend(); ++it)
            expected.push_back(DigitFrame(*it));
        EXPECT_EQ(Digits(box), expected) << "count " << c.count << " template " << c.templateId;

        // Each sprite stands with its bottom-right corner where the previous one's
        // half-width step left the pen, starting at the box's bottom-right corner.
        float x = box->getPositionX() + Half();
        for (const engine::Sprite* s : box->GetCountDigits()) {
            EXPECT_FLOAT_EQ(s->getPositionX(), x) << c.count;
            EXPECT_FLOAT_EQ(s->getPositionY(), box->getPositionY() - Half()) << c.count;
            EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(1, 0));
            EXPECT_EQ(s->getParent(), Layer(2));
            x -= s->getContentSize().width / 2;
        }
    }
}

TEST_F(IconBoxTest, QualityGlowFollowsAppendLevelOrTheItemsDefaultColour)
{
    struct Case {
        int append;
        const char* key;
    } cases[] = {{0, ""},       {1, ""},       {2, "ui/226"}, {3, "ui/226"},
                 {4, "ui/227"}, {5, "ui/228"}, {6, "ui/229"}, {7, "ui/226"}, {9, "ui/226"}};
    for (const Case& c : cases) {
        Dax::CItemIconBox* box = MakeBox();
        box->Binding(NewEquip(kSword, 0, c.append));
        const int colour = Dax::GetItemColorEff(box);
        EXPECT_EQ(std::string(colour < 0 ? "" : Dax::ItemColorEffectKey(colour)), c.key) << "append " << c.append;
    }
    // A plain item takes its table colour (3 for the potion); unbinding takes the glow off.
    Dax::CItemIconBox* box = MakeBox();
    box->Binding(NewItem(kPotion));
    EXPECT_EQ(Dax::GetItemColorEff(box), 3);
    box->UnBinding();
    EXPECT_EQ(box->getChildByTag(Dax::kItemColorTag), nullptr);
}

TEST_F(IconBoxTest, ColourAboveFiveLeavesTheGlowAndZeroRemovesIt)
{
    Dax::CItemIconBox* box = MakeBox();
    box->SetItemColorEff(4);
    ASSERT_EQ(Dax::GetItemColorEff(box), 4);
    box->SetItemColorEff(6);
    EXPECT_EQ(Dax::GetItemColorEff(box), 4);
    box->SetItemColorEff(2);
    EXPECT_EQ(Dax::GetItemColorEff(box), 2);
    // One glow per box, replaced rather than stacked.
    int glows = 0;
    for (const engine::Node* child : box->getChildren())
        glows += child->getTag() == Dax::kItemColorTag ? 1 : 0;
    EXPECT_EQ(glows, 1);
    box->SetItemColorEff(0);
    EXPECT_EQ(box->getChildByTag(Dax::kItemColorTag), nullptr);
}

TEST_F(IconBoxTest, BindingTheSamePointerDoesNotRedrawUntilFlash)
{
    Dax::CItem* item = NewItem(kPotion, 2);
    Dax::CItemIconBox* box = MakeBox();
    box->Binding(item);
    ASSERT_EQ(Digits(box), std::vector<std::string>{DigitFrame('2')});
    item->SetItemCurrentNum(7);
    box->Binding(item);
    EXPECT_EQ(Digits(box), std::vector<std::string>{DigitFrame('2')}) << "the same item is no redraw";
    box->FlashUI();
    EXPECT_EQ(Digits(box), std::vector<std::string>{DigitFrame('7')});

    // Another item redraws at once; null is refused and keeps the item.
    Dax::CItem* other = NewItem(kPotion, 3);
    box->Binding(other);
    EXPECT_EQ(Digits(box), std::vector<std::string>{DigitFrame('3')});
    const size_t asserts = AssertBoxes();
    box->Binding(nullptr);
    EXPECT_EQ(box->GetBindingItem(), other);
    EXPECT_EQ(AssertBoxes(), asserts + 1);
    box->UnBinding();
    EXPECT_EQ(box->GetBindingItem(), nullptr);
    EXPECT_TRUE(box->GetCountDigits().empty());
    EXPECT_EQ(box->GetIconSprite(), nullptr);
}

TEST_F(IconBoxTest, CornerMarksSitBesideEachOtherOnePointApart)
{
    const float x = PixelToPhysical(100), y = PixelToPhysical(100), h = Half();

    // Unusable (level 30 above the hero's 20) and bound: the lock right of the cross.
    Dax::CItemIconBox* both = MakeBox();
    both->Binding(NewItem(kHighPotion, 1, true));
    ASSERT_NE(both->GetUnusableMark(), nullptr);
    ASSERT_NE(both->GetBindMark(), nullptr);
    EXPECT_EQ(Frame(both->GetUnusableMark()), "currency_item_wron.png");
    EXPECT_EQ(both->GetUnusableMark()->getPosition(), engine::Vec2(x - h, y - h));
    EXPECT_EQ(both->GetBindMark()->getPosition(), engine::Vec2(x - h + kUnusableWidth + 1, y - h));
    EXPECT_EQ(both->GetBindMark()->getAnchorPoint(), engine::Vec2(0, 0));

    // Bound alone: the lock takes the corner.
    Dax::CItemIconBox* bound = MakeBox();
    bound->Binding(NewItem(kPotion, 1, true));
    EXPECT_EQ(bound->GetUnusableMark(), nullptr);
    ASSERT_NE(bound->GetBindMark(), nullptr);
    EXPECT_EQ(bound->GetBindMark()->getPosition(), engine::Vec2(x - h, y - h));

    // Strengthened to the cap and fully appended: the blue mark right of the yellow one.
    Dax::CItemIconBox* top = MakeBox();
    top->Binding(NewEquip(kSword, 10, 0, true));
    ASSERT_NE(top->GetMaxStrengthenMark(), nullptr);
    ASSERT_NE(top->GetFullAppendMark(), nullptr);
    EXPECT_EQ(top->GetMaxStrengthenMark()->getPosition(), engine::Vec2(x - h, y + h));
    EXPECT_EQ(top->GetMaxStrengthenMark()->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(top->GetFullAppendMark()->getPosition(), engine::Vec2(x - h + kYellowWidth + 1, y + h));

    // Below the cap, fully appended: the blue mark takes the corner.
    Dax::CItemIconBox* blue = MakeBox();
    blue->Binding(NewEquip(kSword, 9, 0, true));
    EXPECT_EQ(blue->GetMaxStrengthenMark(), nullptr);
    ASSERT_NE(blue->GetFullAppendMark(), nullptr);
    EXPECT_EQ(blue->GetFullAppendMark()->getPosition(), engine::Vec2(x - h, y + h));

    // Every mark is drawn in the top layer.
    for (const engine::Sprite* mark : {both->GetUnusableMark(), both->GetBindMark(), top->GetMaxStrengthenMark(),
                                       top->GetFullAppendMark()})
        EXPECT_EQ(mark->getParent(), Layer(2));
}

TEST_F(IconBoxTest, EquipmentOfTheOtherSexOrAboveTheHerosLevelIsMarkedUnusable)
{
    struct Case {
        int templateId;
        int heroLevel;
        int heroSex;
        bool unusable;
    } cases[] = {
        {kMaleSword, 20, 1, false}, {kMaleSword, 20, 2, true}, {kSword, 20, 2, false},
        {kHighPotion, 29, 1, true}, {kHighPotion, 30, 1, false},
    };
    for (const Case& c : cases) {
        Hero().level = c.heroLevel;
        Hero().sex = c.heroSex;
        Dax::CItemIconBox* box = MakeBox();
        box->Binding(NewItem(c.templateId));
        EXPECT_EQ(box->GetUnusableMark() != nullptr, c.unusable)
            << c.templateId << " level " << c.heroLevel << " sex " << c.heroSex;
    }
}

TEST_F(IconBoxTest, CompareArrowWeighsFightPowerAgainstThePieceWornThere)
{
    struct Case {
        int worn; // 0: nothing worn at the kind
        const char* arrow;
    } cases[] = {{0, "currency_icon_plus.png"},
                 {kOldSword, "currency_icon_plus.png"},
                 {kBigSword, "currency_icon_minus.png"},
                 {kSword, "(none)"}};
    for (const Case& c : cases) {
        Hero().worn.clear();
        if (c.worn)
            Hero().worn[kSwordKind] = NewEquip(c.worn);
        Dax::CItemIconBox* box = MakeBox();
        box->Binding(NewEquip(kSword));
        EXPECT_EQ(Frame(box->GetCompareArrow()), c.arrow) << "worn " << c.worn;
        if (box->GetCompareArrow()) {
            EXPECT_EQ(box->GetCompareArrow()->getPosition(),
                      engine::Vec2(box->getPositionX() + Half(), box->getPositionY() - Half()));
            EXPECT_EQ(box->GetCompareArrow()->getAnchorPoint(), engine::Vec2(1, 0));
        }
    }
    // A plain item has no arrow, nor does any piece without a hero to compare with.
    Dax::CItemIconBox* plain = MakeBox();
    plain->Binding(NewItem(kPotion));
    EXPECT_EQ(plain->GetCompareArrow(), nullptr);
    Hero().present = false;
    Dax::CItemIconBox* alone = MakeBox();
    alone->Binding(NewEquip(kSword));
    EXPECT_EQ(alone->GetCompareArrow(), nullptr);
}

TEST_F(IconBoxTest, FrozenBoxShowsTheLockAndRefusesItems)
{
    // Made frozen in a form: grid and lock stand in the form at the given points.
    Dax::CWidgetForm* form = new Dax::CWidgetForm();
    form->autorelease();
    m_root->addChild(form);
    Dax::CItemIconBox* box = Dax::CItemIconBox::Node(form, true, 40, 50);
    ASSERT_NE(box, nullptr);
    form->addChild(box);
    EXPECT_TRUE(box->GetIsFreeze());
    EXPECT_EQ(box->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(Frame(box->GetIconSprite()), "currency_icon_lock2.png");
    EXPECT_EQ(box->GetIconSprite()->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(box->GetIconSprite()->getParent(), form);
    EXPECT_EQ(box->GetGridSprite()->getParent(), form);

    // Binding a frozen box: an assertion, nothing bound; a redraw changes nothing.
    size_t asserts = AssertBoxes();
    Dax::CItem* item = NewItem(kPotion, 5);
    box->Binding(item);
    EXPECT_EQ(AssertBoxes(), asserts + 1);
    EXPECT_EQ(box->GetBindingItem(), nullptr);
    box->FlashUI();
    EXPECT_EQ(Frame(box->GetIconSprite()), "currency_icon_lock2.png");
    EXPECT_TRUE(box->GetCountDigits().empty());

    // Freezing twice changes nothing and reports nothing.
    asserts = AssertBoxes();
    box->Freeze(true);
    EXPECT_EQ(AssertBoxes(), asserts);
    EXPECT_EQ(Frame(box->GetIconSprite()), "currency_icon_lock2.png");

    // Thawed: the lock goes and items bind again.
    box->Freeze(false);
    EXPECT_FALSE(box->GetIsFreeze());
    EXPECT_EQ(box->GetIconSprite(), nullptr);
    box->Binding(item);
    EXPECT_EQ(Frame(box->GetIconSprite()), "item_6001.png");

    // Freezing a box that shows an item: an assertion, the lock replaces the picture.
    asserts = AssertBoxes();
    Dax::CItemIconBox* shown = MakeBox();
    shown->Binding(NewItem(kPotion));
    shown->Freeze(true);
    EXPECT_EQ(AssertBoxes(), asserts + 1);
    EXPECT_EQ(Frame(shown->GetIconSprite()), "currency_icon_lock2.png");
    EXPECT_EQ(shown->GetIconSprite()->getParent(), Layer(2));
}

TEST_F(IconBoxTest, MaskIsMadeOnceAndStaysThroughRedrawsAndUnbinding)
{
    Dax::CItemIconBox* box = MakeBox();
    box->SetDefaultColor(kMaskFrame);
    EXPECT_EQ(box->GetMaskSprite(), nullptr) << "no mask before an item";
    box->Binding(NewItem(kPotion));
    ASSERT_NE(box->GetMaskSprite(), nullptr);
    const engine::Sprite* mask = box->GetMaskSprite();
    EXPECT_EQ(mask->getParent(), Layer(0));
    box->FlashUI();
    box->UnBinding();
    EXPECT_EQ(box->GetMaskSprite(), mask);
    EXPECT_EQ(Layer(0)->getChildrenCount(), 2u) << "grid and mask";
}

TEST_F(IconBoxTest, ThirtyBoxesDrawInThreeBatchesAndLeaveNothingBehind)
{
    std::vector<Dax::CItemIconBox*> boxes;
    for (int i = 0; i < 30; ++i) {
        Dax::CItemIconBox* box = MakeBox(static_cast<float>(40 + (i % 6) * 64), static_cast<float>(40 + (i / 6) * 64));
        box->Binding(NewItem(i % 2 ? kPotion : kHighPotion, 12, i % 3 == 0));
        boxes.push_back(box);
    }
    engine::DrawRecorder::getInstance().clear();
    m_root->visit();
    std::set<const engine::Node*> batches;
    size_t sprites = 0;
    for (const engine::DrawOp& op : engine::DrawRecorder::getInstance().ops()) {
        if (op.kind == "batch")
            batches.insert(op.node);
        if (op.kind == "sprite") {
            ++sprites;
            const engine::Node* parent = op.node->getParent();
            EXPECT_TRUE(parent == Layer(0) || parent == Layer(1) || parent == Layer(2)) << op.detail;
        }
    }
    EXPECT_EQ(batches, (std::set<const engine::Node*>{Layer(0), Layer(1), Layer(2)}));
    // Every box drew its grid, its picture and two digits, and some a mark or two.
    EXPECT_GE(sprites, 30u * 4);

    // Hidden boxes hide every sprite they own.
    for (Dax::CItemIconBox* box : boxes)
        box->SetVisible(false);
    engine::DrawRecorder::getInstance().clear();
    m_root->visit();
    for (const engine::DrawOp& op : engine::DrawRecorder::getInstance().ops())
        EXPECT_NE(op.kind, "sprite") << op.detail;

    // Destroyed boxes take their sprites out of the layers.
    for (Dax::CItemIconBox* box : boxes)
        m_root->removeChild(box, true);
    engine::PoolManager::getInstance()->drain();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Layer(i)->getChildrenCount(), 0u) << "layer " << i;
}

TEST_F(IconBoxTest, EmptyBoxHoldsOnlyItsGrid)
{
    Dax::CItemIconBox* box = MakeBox(120, 80);
    ASSERT_NE(box->GetGridSprite(), nullptr);
    EXPECT_EQ(Frame(box->GetGridSprite()), "currency_grid_min.png");
    EXPECT_EQ(box->GetGridSprite()->getPosition(), box->getPosition());
    EXPECT_EQ(box->GetGridSprite()->getParent(), Layer(0));
    EXPECT_EQ(box->getContentSize(), engine::Size(PixelToPhysical(60), PixelToPhysical(60)));
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(Layer(1)->getChildrenCount(), 0u);
    EXPECT_EQ(Layer(2)->getChildrenCount(), 0u);

    // Moved and redrawn, the grid follows the box.
    box->setPosition(engine::Vec2(10, 20));
    box->FlashUI();
    EXPECT_EQ(box->GetGridSprite()->getPosition(), engine::Vec2(10, 20));
}
