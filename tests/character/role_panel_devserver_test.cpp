// The dev server's answers to the hero panel: the piece asked comes off, and the first
// take-off raises the demo's hero to the level of the activity hub's ranking entry; a bag
// piece dropped on a slot is worn; a step of a piece the server does not keep fails, and
// every other step and the gem tab's position are the growth play's. Each request gets one
// answer among the plays, and the client's readers take it whole.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CharacterKit.h"
#include "Eneity/GemInfo.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/DragRecords.h"
#include "devserver/BagPlay.h"
#include "devserver/GrowthPlay.h"
#include "devserver/RolePanelPlay.h"
#include "fixtures/BagRecords.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

// Builds the number from the most significant byte down: each step shifts what is already there by
// eight bits and adds the next byte, so the bytes 01 02 give 0x0102. The cast to unsigned char
// keeps a byte of 0x80 or more from being sign-extended over the higher bits. The range must lie
// inside the string, so the tests check a payload's size before reading fields from it.
uint64_t Be(const std::string& s, size_t at, size_t bytes)
{
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The frames of a reply as (id, payload), in order (4-byte length, 4-byte id, payload).
std::vector<std::pair<uint32_t, std::string>> Frames(const std::string& reply)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    size_t at = 0;
    // A frame needs at least its eight leading bytes. An empty reply therefore gives an empty
    // list, and a shorter tail ends the loop and fails the size check below.
    while (at + 8 <= reply.size()) {
        const size_t length = static_cast<size_t>(Be(reply, at, 4));
        // The length counts the id but not itself. A 12-byte payload travels with length 16: the
        // payload is 16 - 4 bytes long, and the next frame starts 4 + 16 bytes further on.
        out.emplace_back(static_cast<uint32_t>(Be(reply, at + 4, 4)), reply.substr(at + 8, length - 4));
        at += 4 + length;
    }
    EXPECT_EQ(at, reply.size()) << "whole frames";
    return out;
}

loopback::ReceivedFrame Asked(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

TEST(RolePanelDevServer, ATakeOffComesBackAndTheFirstRaisesTheHero)
{
    // Built without a bag or growth play, so only what the panel play does by itself is tested
    // here. The 900 must come back in the level message.
    devserver::RolePanelResponder play(900);
    // Every byte of the id differs, so a swapped or dropped byte shows in the echoed id.
    const fixtures::Bytes sword = fixtures::ByteWriter().U64(0x0102030405060708ULL).bytes();
    std::vector<std::pair<uint32_t, std::string>> frames = Frames(play.answer(Asked(106202, sword)));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, 106102u);
    ASSERT_EQ(frames[0].second.size(), 12u) << "the piece's id and a 32-bit field";
    EXPECT_EQ(Be(frames[0].second, 0, 8), 0x0102030405060708ULL);
    EXPECT_EQ(frames[1].first, 103119u);
    const std::string level = frames[1].second;
    // 18 bytes: the 8-byte id, a 2-byte count, then one pair of 4-byte numbers.
    ASSERT_EQ(level.size(), 18u);
    EXPECT_EQ(Be(level, 0, 8), 900u) << "the hero";
    EXPECT_EQ(Be(level, 8, 2), 1u) << "one attribute";
    EXPECT_EQ(Be(level, 10, 4), 1u) << "the level";
    EXPECT_EQ(Be(level, 14, 4), static_cast<uint64_t>(devserver::RolePanelResponder::kLevelAfterTakeOff));

    // Later take-offs only take the piece off; a cut request and other ids get nothing.
    frames = Frames(play.answer(Asked(106202, fixtures::ByteWriter().U64(77).bytes())));
    // The same responder is asked again, because the raise depends on what it has already
    // answered.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 106102u);
    EXPECT_EQ(Be(frames[0].second, 0, 8), 77u);
    // Four bytes where the request carries an eight-byte id: the answer is empty, not a frame with
    // a half-read id.
    EXPECT_TRUE(play.answer(Asked(106202, fixtures::ByteWriter().U32(77).bytes())).empty());
    EXPECT_TRUE(play.answer(Asked(104203, sword)).empty());
}

fixtures::BagItemRecord BagPiece(uint64_t id, int32_t templateId, int32_t cell, int32_t count = 1)
{
    fixtures::BagItemRecord r;
    r.instanceId = id;
    r.templateId = templateId;
    r.cell = cell;
    r.count = count;
    return r;
}

// The payload shared by the strengthen (130201) and stage-up (130202) requests: the piece's id and
// one more byte, nine bytes in all.
fixtures::Bytes Step(uint64_t piece)
{
    return fixtures::ByteWriter().U64(piece).U8(0).bytes();
}

// The plays that take the panel's requests, asked as the dev server asks them; each is
// asked, so that a second answer to one request shows.
struct Plays {
    // Declared first because members are initialised in declaration order and the bag's
    // initialiser reads both templates.
    const int32_t kPotion = 6100, kRobe = 8003;
    devserver::BagResponder bag{10,
                                {BagPiece(41, kPotion, 1, 5), BagPiece(43, kRobe, 2), BagPiece(44, kRobe, 3)},
                                0,
                                0,
                                {kRobe}};
    devserver::GrowthResponder growth;
    // Takes the addresses of the two plays above, so a wear can change the bag and the growth play
    // that the later requests are put to. Keep it declared after them.
    devserver::RolePanelResponder panel{900, &bag, &growth};

    // The names of the plays that answered, and the first answer.
    std::pair<std::vector<std::string>, std::string> Ask(uint32_t id, const fixtures::Bytes& payload)
    {
        std::vector<std::string> by;
        std::string first;
        const std::pair<const char*, std::function<std::string(const loopback::ReceivedFrame&)>> plays[] = {
            {"bag", [&](const loopback::ReceivedFrame& f) { return bag.answer(f); }},
            {"growth", [&](const loopback::ReceivedFrame& f) { return growth.answer(f); }},
            {"panel", [&](const loopback::ReceivedFrame& f) { return panel.answer(f); }},
        };
        // The loop does not stop at the first answer. The order also counts: the panel play is
        // asked last, after the other two have handled the same request.
        for (const auto& play : plays) {
            const std::string reply = play.second(Asked(id, payload));
            // An empty string means that the play does not take the request, so its name is not
            // listed.
            if (reply.empty())
                continue;
            by.push_back(play.first);
            if (first.empty())
                first = reply;
        }
        return {by, first};
    }
};

// Runs a client reader over a payload and returns how many bytes it left, as the payload's size
// minus the parser's GetLength() afterwards. Callers expect 0. A reader that wants more than the
// payload holds is caught by Failed() instead.
unsigned int Whole(const std::string& payload, const std::function<void(Dax::CDataParse&)>& read)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    read(in);
    EXPECT_FALSE(in.Failed());
    return static_cast<unsigned int>(payload.size()) - in.GetLength();
}

TEST(RolePanelDevServer, EachPanelRequestGetsOneAnswerThatTheClientReadsWhole)
{
    Plays plays;
    plays.growth.Wear(7001, 8001, 3);
    using Check = std::function<void(const std::vector<std::pair<uint32_t, std::string>>&)>;
    // For cases where the list of ids says enough, and for those without an answer, where there is
    // no first frame to look at.
    const Check none = [](const std::vector<std::pair<uint32_t, std::string>>&) {};
    const Check strengthened = [](const std::vector<std::pair<uint32_t, std::string>>& f) {
        Dax::SStrengthResult result;
        ASSERT_TRUE(Dax::CStrengthLogic::ReadResult(f[0].second.data(), static_cast<unsigned int>(f[0].second.size()),
                                                    result));
        EXPECT_EQ(result.cOutcome, 1);
    };
    // Makes the check for a refused step; the kind is 1 for a strengthening and 2 for a stage-up.
    // It is captured by value because the returned check is called after this function has ended.
    const auto failed = [](int kind) {
        return Check([kind](const std::vector<std::pair<uint32_t, std::string>>& f) {
            // The fields the panel's failure reader takes, and nothing behind them.
            int read = -1;
            // The reads follow the order of the fields: an 8-bit kind, the error code, then a
            // string. The string's text is not compared, but it must be read for the remainder to
            // be 0.
            EXPECT_EQ(Whole(f[0].second, [&](Dax::CDataParse& in) {
                          read = in.ReadUINT8();
                          EXPECT_EQ(in.ReadINT(), devserver::RolePanelResponder::kNoSuchPiece);
                          in.ReadString();
                      }),
                      0u);
            EXPECT_EQ(read, kind);
        });
    };
    // The cases share one set of plays and run in order, so each sees what the earlier ones
    // changed. Piece 43 is worn in the second case, which is why the same request is refused in
    // the third and why the growth play later answers its step. An empty list of plays means that
    // nobody may answer.
    const struct Case {
        const char* what;
        uint32_t id;
        fixtures::Bytes payload;
        std::vector<std::string> by;
        std::vector<uint32_t> answers;
        Check check;
    } cases[] = {
        {"a use of part of the potions", 104203, fixtures::BagUseRequest(41, 2), {"bag"}, {104103, 104107}, none},
        {"the robe dropped on a slot", 104203, fixtures::BagUseRequest(43, 1), {"panel"}, {104104, 106101},
         [](const std::vector<std::pair<uint32_t, std::string>>& f) {
             EXPECT_EQ(Be(f[0].second, 0, 8), 43u) << "out of the bag";
             fixtures::EquipmentRecord worn;
             worn.instanceId = 43;
             worn.templateId = 8003;
             const fixtures::Bytes record = worn.Encode();
             // Compares the whole record byte for byte, so fields not set above must arrive with
             // the fixture's defaults.
             EXPECT_EQ(f[1].second, std::string(record.begin(), record.end()));
         }},
        {"the robe again, no longer in the bag", 104203, fixtures::BagUseRequest(43, 1), {}, {}, none},
        {"two of a piece", 104203, fixtures::BagUseRequest(44, 2), {}, {}, none},
        {"a wear without its count", 104203, fixtures::ByteWriter().U64(44).bytes(), {}, {}, none},
        {"a step of a kept piece", 130201, Step(7001), {"growth"}, {130101}, strengthened},
        {"a step of the robe just worn", 130201, Step(43), {"growth"}, {130101}, strengthened},
        {"a step of a piece not kept", 130201, Step(44), {"panel"}, {130103}, failed(1)},
        {"a stage-up of a piece not kept", 130202, Step(1234), {"panel"}, {130103}, failed(2)},
        {"a cut step", 130201, fixtures::ByteWriter().U32(7).bytes(), {}, {}, none},
        {"the gem tab's position", 132202, fixtures::ByteWriter().U8(3).bytes(), {"growth"}, {132102},
         [](const std::vector<std::pair<uint32_t, std::string>>& f) {
             Dax::GemInfo gem;
             // One byte follows the slot record; without reading it, the remainder would be 1.
             EXPECT_EQ(Whole(f[0].second, [&](Dax::CDataParse& in) {
                           EXPECT_TRUE(Dax::CGemLogic::ReadSlotRecord(in, gem));
                           in.ReadUINT8();
                       }),
                       0u);
             EXPECT_EQ(gem.cEquipPos, 3);
         }},
        {"a position past the ten", 132202, fixtures::ByteWriter().U8(12).bytes(), {}, {}, none},
        {"a take-off", 106202, fixtures::ByteWriter().U64(7001).bytes(), {"panel"}, {106102, 103119}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<std::vector<std::string>, std::string> asked = plays.Ask(c.id, c.payload);
        EXPECT_EQ(asked.first, c.by);
        const std::vector<std::pair<uint32_t, std::string>> frames = Frames(asked.second);
        std::vector<uint32_t> ids;
        for (const auto& f : frames)
            ids.push_back(f.first);
        // Stops the test on a mismatch, because the checks index the first frame and the later
        // cases build on this one's effects.
        ASSERT_EQ(ids, c.answers);
        c.check(frames);
    }
    // The worn robe left the bag; the other stays, as do the potions that were not used.
    std::vector<uint64_t> left;
    // Packs id and count into one number: 4103 is piece 41 with 3 of its 5 potions left after
    // using 2, and 4401 is piece 44 with its single count.
    for (const fixtures::BagItemRecord& item : plays.bag.items())
        left.push_back(item.instanceId * 100 + static_cast<uint64_t>(item.count));
    EXPECT_EQ(left, (std::vector<uint64_t>{4103, 4401}));
    EXPECT_TRUE(plays.growth.Keeps(43));
    // The refused requests for piece 44 must not have registered it as worn.
    EXPECT_FALSE(plays.growth.Keeps(44));
}

// A bag piece dropped on its slot, at the loopback server with the dev server's plays: the
// piece leaves the bag on both sides and the hero wears it with its level and appended pairs.
class RolePanelWorld : public charactertest::CharacterTest {
protected:
    // Adds the bag play's contents to the record the hero enters with, so client and server start
    // from the same bag.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        charactertest::CharacterTest::HeroRecord(hero);
        m_bag.FillHero(hero);
    }
    void TearDown() override
    {
        // The handler uses this fixture's plays, which are destroyed before the base class's
        // members. Clearing it first keeps the server from calling into them during shutdown.
        m_game.setReplyHandler(nullptr);
        charactertest::CharacterTest::TearDown();
    }
    // Static, so that the initialiser of the bag play below can call it without relying on any
    // member.
    static fixtures::BagItemRecord Robe()
    {
        fixtures::BagItemRecord r = BagPiece(9101, charactertest::PieceTemplate(3), 1);
        r.bytes[0] = 4;  // strengthened to 4
        r.bytes[1] = 2;
        r.attributes = {{11, 50}, {12, 40}};
        return r;
    }
    devserver::BagResponder m_bag{10, {Robe()}, 0, 0, {charactertest::PieceTemplate(3)}};
    devserver::GrowthResponder m_growth;
    devserver::RolePanelResponder m_panel{1, &m_bag, &m_growth};
};

TEST_F(RolePanelWorld, ABagPieceDroppedOnItsSlotIsWorn)
{
    // Here the first play with an answer ends the search, so each request gets a single reply. It
    // is set before entering, so that requests sent on the way in are answered too.
    m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) {
        std::string reply = m_bag.answer(f);
        if (reply.empty())
            reply = m_growth.answer(f);
        return reply.empty() ? m_panel.answer(f) : reply;
    });
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Dax::CBackPackage::GetInstance()->GetPackage().GetItem(1), nullptr) << "the robe came with the enter data";
    // The slot must start empty; otherwise the piece found there at the end would prove nothing.
    EXPECT_EQ(Hero()->GetEquipByPositon(3), nullptr);

    // Stands in for picking the robe up in the bag window: the cell and the instance id must be
    // those given in Robe().
    Dax::PackUIDragParam* source = new Dax::PackUIDragParam();
    source->kind = "packUI";
    source->nCell = 1;
    source->ullInstanceId = 9101;
    source->image = ItemFrame(charactertest::PieceTemplate(3));
    ASSERT_TRUE(Dax::CDrag::GetInstance()->Start(source));
    // The drop is a touch-up on the slot's icon while the drag is running, so the drag has to be
    // started first.
    Panel()->_OnRoleTabTouchUp(SlotIcon(3));
    // The wear goes to the server and back, so the hero and the bag are looked at only once the
    // answer has been handled.
    ASSERT_TRUE(UntilHandled(MsgId::kPlayerEquipAdd));
    Frames(1);

    Dax::CEquipment* worn = Hero()->GetEquipByPositon(3);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->GetItemInstanceID(), 9101u);
    // The level comes from the first byte set in Robe(), so it has passed from the bag record
    // through the wear answer to the client's equipment.
    EXPECT_EQ(worn->GetIntensifyLV(), 4);
    EXPECT_EQ(Dax::CBackPackage::GetInstance()->GetPackage().GetItem(1), nullptr);
    // The line above looks at the client's bag, this one at the server's; both must have let the
    // robe go.
    EXPECT_TRUE(m_bag.items().empty());
    EXPECT_TRUE(m_growth.Keeps(9101)) << "its strengthening is answered from now on";
}

}  // namespace
