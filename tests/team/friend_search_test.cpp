// The friend search panel through the hub: 10050 opens it with a default search, the
// world search's reply of panel type 1 fills at most seven rows with the first result at
// the top and selected, a tap selects another, and the buttons add or view the selected.

#include "FriendKit.h"

#include "Engine/Layer.h"
#include "Logic/Friend/AddFriendsLogic.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "fixtures/SearchRecords.h"

namespace friendtest {
namespace {

// The tests open the panel by posting its message, answer its search with encoded replies, and
// read back the rows, the selection and the frames sent. Results are laid out in reverse: of n
// results, result i sits at display index n - 1 - i, and the highest index is the top row. Rows
// are forms tagged with that index inside the scroll area's container, and only a window of them
// is built, so a lookup by index can come back null. Open and Reply keep the marks and counts that
// tie later checks to their own frames and messages.
const char* const kPanel = "form_haoyou_chazhao";

class FriendSearch : public FriendTest {
protected:
    // The result is null while no panel is open, which the helpers below allow for and the close
    // test relies on.
    Dax::CAddFriendsLogic* Panel()
    {
        return static_cast<Dax::CAddFriendsLogic*>(const_cast<void*>(Hub().FindPanel("m_pAddFriendsLogic")));
    }
    Dax::CWidgetForm* Open()
    {
        // AtServer counts from this mark, so frames sent before the opening stay out of the checks
        // that follow it.
        m_seen = m_game.frames().size();
        Post(MsgId::kFriendSearchOpen);
        Frames(2);
        return Window(kPanel);
    }
    // A reply of n players "p0" ... with ids 1000 + i, for a panel byte.
    void Reply(int n, uint8_t panelByte = 2)
    {
        fixtures::WorldSearchList list;
        list.panelByte = panelByte;
        for (int i = 0; i < n; ++i) {
            fixtures::FoundPlayer p;
            // Ids, levels and names all follow i, so p5 is player 1005 at level 15 and each of the
            // three identifies the result.
            p.id = 1000 + i;
            p.level = static_cast<int16_t>(10 + i);
            p.name = "p" + std::to_string(i);
            list.players.push_back(p);
        }
        const fixtures::Bytes bytes = list.Encode();
        // The string is built from iterators because the encoded bytes can hold zeros, at which a
        // C string would end.
        ServerSends(MsgId::kWorldSearchList, std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(UntilHandled(MsgId::kWorldSearchList, ++m_replies));
        Frames(1);
    }
    std::map<int, std::string> BuiltRows()
    {
        // The map sorts by tag, so its first entry is the lowest index built. Children that are
        // not forms are skipped, and a missing panel or area gives an empty map.
        std::map<int, std::string> out;
        Dax::CScrollWidget* area = Panel() ? Panel()->GetListArea() : nullptr;
        Dax::CWidgetForm* rows = area ? area->GetContainer() : nullptr;
        if (rows)
            for (engine::Node* child : rows->getChildren())
                if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child))
                    out[row->getTag()] = Text(row, "static_txt");
        return out;
    }
    Dax::CWidgetForm* RowAt(int index)
    {
        Dax::CScrollWidget* area = Panel() ? Panel()->GetListArea() : nullptr;
        Dax::CWidgetForm* rows = area ? area->GetContainer() : nullptr;
        return rows ? dynamic_cast<Dax::CWidgetForm*>(rows->getChildByTag(index)) : nullptr;
    }
    size_t m_replies = 0;
};

TEST_F(FriendSearch, OpeningSearchesAndTheReplyFillsSevenRowsWithTheFirstOnTop)
{
    Dax::CWidgetForm* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kWorldSearchAsk, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, Str(fixtures::WorldSearchAskPayload(1, 2, "")));
    // The payload is also spelled out byte by byte, so the check does not rest on the fixture's
    // encoder alone. The length 11 must be given because the literal contains zeros.
    EXPECT_EQ(asked[0].payload, std::string("\x01\x02\x00\x00\x00\x00\x00\x00\x00\x00\x01", 11));
    EXPECT_EQ(Text(panel, "currency_btn213"), T(101610001));
    EXPECT_EQ(Text(panel, "currency_btn212"), T(101610002));
    EXPECT_EQ(Text(panel, "currency_btn412"), T(101610003));
    EXPECT_EQ(Text(panel, "currency_btn411"), T(101610004));
    EXPECT_TRUE(Drawn(panel, "static_txt2", T(101610005)));
    EXPECT_TRUE(Drawn(panel, "static_txt1", T(101610006)));
    EXPECT_EQ(Text(panel, "currency_btn211"), T(101610007));
    EXPECT_TRUE(Drawn(panel, "static_txt", T(101610008)));
    EXPECT_TRUE(BuiltRows().empty()) << "empty until a reply";
    EXPECT_EQ(Panel()->GetSelPlayerId(), 0u);

    ASSERT_NO_FATAL_FAILURE(Reply(20));
    // With 20 results the rows built are 13 to 19: index 19 holds result 19 - 19 = 0 and index 13
    // holds result 19 - 13 = 6.
    const std::map<int, std::string> built = BuiltRows();
    ASSERT_EQ(built.size(), 7u);
    EXPECT_EQ(built.begin()->first, 13);
    EXPECT_EQ(built.at(19), "p0") << "the first result at the top row";
    EXPECT_EQ(built.at(13), "p6");
    EXPECT_TRUE(Drawn(RowAt(19), "static_txt2", "10" + T(101520007)));
    EXPECT_EQ(Panel()->GetSelPlayerId(), 1000u);
    ASSERT_NE(Panel()->GetSelColorLayer(), nullptr);
    EXPECT_FLOAT_EQ(Panel()->GetSelColorLayer()->getPosition().y, RowAt(19)->getPosition().y);

    // A one-row scroll recycles a row.
    Panel()->CallBackFriendsAreaScroll(19, 12);
    // Index 19 has left and 12 has entered, which holds result 19 - 12 = 7.
    EXPECT_EQ(BuiltRows().count(19), 0u);
    EXPECT_EQ(BuiltRows().at(12), "p7");

    // A tap selects; the buttons act on the selected.
    Panel()->OnItemClick(RowAt(14));
    // Index 14 holds result 19 - 14 = 5, hence player 1005.
    EXPECT_EQ(Panel()->GetSelPlayerId(), 1005u);
    // The list bytes run 1, 2, 4; they are not consecutive, so they cannot be derived from a
    // button's position.
    const struct {
        const char* button;
        uint8_t listByte;
    } adds[] = {{"currency_btn411", 1}, {"currency_btn412", 2}, {"currency_btn212", 4}};
    for (const auto& a : adds) {
        SCOPED_TRACE(a.button);
        // Without a new mark the frames of earlier rounds would be counted too, and the size would
        // no longer be 1.
        m_seen = m_game.frames().size();
        Tap(Child<Dax::CButton>(Window(kPanel), a.button));
        const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kFriendAdd, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, Str(fixtures::ByteWriter().U8(a.listByte).U64(1005).bytes()));
    }
    m_seen = m_game.frames().size();
    Tap(Child<Dax::CButton>(Window(kPanel), "currency_btn213"));
    const std::vector<loopback::ReceivedFrame> views = AtServer(MsgId::kPlayerRecordRequest, 2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].payload, Str(fixtures::ByteWriter().U64(1005).U8(0).bytes()));
    EXPECT_EQ(views[1].payload, Str(fixtures::ByteWriter().U64(1005).U8(1).bytes()));
}

TEST_F(FriendSearch, EmptyRepliesAndOtherPanelsLeaveTheRowsAndTheSelection)
{
    ASSERT_NE(Open(), nullptr);
    // Before any result the add buttons send player 0.
    Tap(Child<Dax::CButton>(Window(kPanel), "currency_btn411"));
    const std::vector<loopback::ReceivedFrame> zero = AtServer(MsgId::kFriendAdd, 1);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].payload, Str(fixtures::ByteWriter().U8(1).U64(0).bytes()));

    ASSERT_NO_FATAL_FAILURE(Reply(3));
    // With three results index 0 holds the last one, player 1002. The selection is moved off the
    // default first result on purpose: a reply that reset it to 1000 would otherwise go unnoticed.
    Panel()->OnItemClick(RowAt(0));
    ASSERT_EQ(Panel()->GetSelPlayerId(), 1002u);
    const std::map<int, std::string> before = BuiltRows();
    ASSERT_NO_FATAL_FAILURE(Reply(0));
    EXPECT_EQ(BuiltRows(), before) << "an empty reply keeps the rows";
    EXPECT_EQ(Panel()->GetSelPlayerId(), 1002u);
    // Five results would give other rows than the three shown, so an accepted reply could not be
    // mistaken for an ignored one.
    ASSERT_NO_FATAL_FAILURE(Reply(5, 3));
    EXPECT_EQ(BuiltRows(), before) << "the guild's search is not this panel's";
    EXPECT_EQ(Panel()->GetSelPlayerId(), 1002u);
}

TEST_F(FriendSearch, TheSearchButtonSendsTheTypedNameAndCloseGoes)
{
    Dax::CWidgetForm* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The default search has to arrive before the mark is moved. Arriving later, it would be taken
    // for the search of the typed name.
    AtServer(MsgId::kWorldSearchAsk, 1);
    m_seen = m_game.frames().size();
    Child<Dax::CEditbox>(panel, "edit_box")->SetText("宋江");
    Tap(Child<Dax::CButton>(panel, "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kWorldSearchAsk, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, Str(fixtures::WorldSearchAskPayload(1, 2, "宋江")));

    // A second 10050 keeps the one panel.
    Dax::CAddFriendsLogic* first = Panel();
    Post(MsgId::kFriendSearchOpen);
    Frames(2);
    EXPECT_EQ(Panel(), first);
    Tap(Child<Dax::CButton>(Window(kPanel), "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kFriendSearchClose));
    Frames(1);
    EXPECT_EQ(Window(kPanel), nullptr);
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace friendtest
