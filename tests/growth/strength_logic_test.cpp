// The strengthening logic against the loopback server: its state request, the bless cache,
// results applied to the worn piece, the success effect and the side panels' swaps.

#include <iostream>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "GrowthKit.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/COtherShow.h"

namespace growthtest {
namespace {

using loopback::StrengthBless;

// The arguments after the id come back from the cache as strengBless, blessTipFlag and
// stageUpBless, in that order: Bless(kSwordId, 21, 1, 22) reads as 21, 1 and 22.
StrengthBless Bless(unsigned long long id, int streng, int tip, int stage) { return {id, streng, tip, stage}; }

// SetUp leaves a test in the world with the role panel open and the logic standing, so the state
// request has already gone out before a test body begins.
class StrengthLogic : public GrowthTest {
protected:
    void SetUp() override
    {
        GrowthTest::SetUp();
        // A fatal failure inside a called function returns from that function alone; the wrapper
        // makes SetUp stop here as well.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        OpenRolePanel();
        // Some bodies use Strength() without a check of their own. A fatal failure in SetUp keeps
        // the body from running, so they never meet a null here.
        ASSERT_NE(Strength(), nullptr);
    }
    // Builds the payload shared by the strengthen and the stage-up result: the piece record, the
    // outcome byte and the bless record. The bless record has an id of its own, so callers pass
    // the same id in both.
    std::string Result(int templateId, int level, int outcome, const StrengthBless& bless, unsigned long long id = kSwordId)
    {
        return loopback::StrengthResultPayload(Piece(id, templateId, level), static_cast<uint8_t>(outcome), bless);
    }
};

TEST_F(StrengthLogic, AsksForTheStateOnceAndFillsTheCache)
{
    ASSERT_EQ(AtServer(MsgId::kStrengthStateRequest, 1).size(), 1u);
    // The logic already stands, so this second open message must leave the server's count of
    // requests at 1.
    Post(MsgId::kStrengthLogicOpen);
    Frames(2);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kStrengthStateRequest);
    EXPECT_EQ(asked.size(), 1u) << "a second 61 asks again";
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(asked[0].payload.empty());

    ServerSends(MsgId::kStrengthState, loopback::StrengthStatePayload({Bless(kSwordId, 5, 1, 0), Bless(kArmourId, 0, 0, 7)}));
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).strengBless, 5);
    EXPECT_EQ(Cache().GetStrengthInfo(kArmourId).stageUpBless, 7);
    EXPECT_TRUE(Cache().DoesShowBlessTips());

    // The cases run in order on one cache, so each expectation builds on the row before. The
    // second row raises the sword from 5 to 9, and the dropped payloads carry a 1, which would
    // show if any part of them were applied. 0x8001 is -32767 as a signed 16-bit count.
    struct Case {
        const char* what;
        std::string payload;
        int swordBless, armourStage;
    } cases[] = {
        {"count 0 changes nothing", loopback::StrengthStatePayload({}), 5, 7},
        {"an id no longer listed stays", loopback::StrengthStatePayload({Bless(kSwordId, 9, 0, 0)}), 9, 7},
        {"a count above the entries is dropped",
         loopback::StrengthStatePayload({Bless(kSwordId, 1, 0, 0)}, 2), 9, 7},
        {"a negative count is dropped", loopback::StrengthStatePayload({Bless(kSwordId, 1, 0, 0)}, 0x8001), 9, 7},
        {"a cut entry is dropped", loopback::StrengthStatePayload({Bless(kArmourId, 1, 0, 1)}).substr(0, 17), 9, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerSends(MsgId::kStrengthState, c.payload);
        EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).strengBless, c.swordBless);
        // The armour's 7 comes from the first state message. No later payload changes it, which
        // shows that a state message merges into the cache and does not replace it.
        EXPECT_EQ(Cache().GetStrengthInfo(kArmourId).stageUpBless, c.armourStage);
    }
}

TEST_F(StrengthLogic, ResultsUpdateThePieceAndTheCacheAndOnlySuccessPlays)
{
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(settings, nullptr);
    // Set to true first, so that the later false can come from nothing but the successful result.
    settings->setAutoBuyItem(kGemStone, true);

    // Outcome 0 still carries a full record. The worn level goes from 3 to 4 because the record
    // says so, whatever the outcome byte is.
    ServerSends(MsgId::kStrengthenResult, Result(kSword, 4, 0, Bless(kSwordId, 3, 1, 0)));
    ASSERT_NE(Worn(kSwordPos), nullptr);
    EXPECT_EQ(Worn(kSwordPos)->GetIntensifyLV(), 4);
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).strengBless, 3);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetEffectCount(), 0u) << "a failed attempt plays nothing";
    EXPECT_TRUE(settings->getAutoBuyItem(kGemStone)) << "a failed attempt keeps the purchase choices";

    // The same piece with outcome 1: the level follows the record to 5, the bless value drops from
    // 3 to 0 and one effect starts.
    ServerSends(MsgId::kStrengthenResult, Result(kSword, 5, 1, Bless(kSwordId, 0, 1, 0)));
    ASSERT_NE(Worn(kSwordPos), nullptr);
    EXPECT_EQ(Worn(kSwordPos)->GetIntensifyLV(), 5);
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).strengBless, 0);
    ASSERT_NE(Strength(), nullptr);
    ASSERT_EQ(Strength()->GetEffectCount(), 1u);
    EXPECT_FALSE(settings->getAutoBuyItem(kGemStone)) << "success clears the purchase choices";
    CAniOtherShow* show = dynamic_cast<CAniOtherShow*>(Strength()->GetEffects().front());
    ASSERT_NE(show, nullptr);
    engine::Node* node = show->GetNode();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(node, nullptr);
    // The effect hangs on the running scene itself, not on a panel, so its depth counts among the
    // scene's children.
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_EQ(node->getZOrder(), Dax::CStrengthLogic::kStrengthenEffectZ);
    // No effect record: the defaults.
    ASSERT_NE(show->GetAnimation(), nullptr);
    EXPECT_EQ(show->GetAnimation()->GetCurAniId(), 47);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);

    // A stage-up for the same piece replaces its record and wears the next stage; its
    // effect stands at the default depth.
    ServerSendsInStillFrames(MsgId::kStageUpResult, Result(kSword2, 0, 1, Bless(kSwordId, 0, 0, 4)));
    ASSERT_NE(Worn(kSwordPos), nullptr);
    EXPECT_EQ(Worn(kSwordPos)->GetTempleteId(), static_cast<unsigned>(kSword2));
    // The id stays kSwordId across the stage-up, so the cache entry is overwritten: the stage
    // value becomes 4 and the tip flag goes from 1 to 0.
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).stageUpBless, 4);
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).blessTipFlag, 0);
    ASSERT_NE(Strength(), nullptr);
    // The strengthening effect is still in the list, so the count is 2 and the new effect is the
    // one at the back.
    ASSERT_EQ(Strength()->GetEffectCount(), 2u);
    ASSERT_NE(Strength()->GetEffects().back()->GetNode(), nullptr);
    EXPECT_EQ(Strength()->GetEffects().back()->GetNode()->getZOrder(), 0);

    // Done effects go; closing the logic takes a running one off the screen at once.
    for (int i = 0; i < 40 && Strength() && Strength()->GetEffectCount() > 0; ++i)
        Pass(0.1f);
    // The loop ends on an empty list, a missing logic or 40 passes of 0.1. These two checks tell
    // the first from the others.
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetEffectCount(), 0u);
    ServerSends(MsgId::kStrengthenResult, Result(kSword2, 1, 1, Bless(kSwordId, 0, 0, 0)));
    ASSERT_NE(Strength(), nullptr);
    ASSERT_EQ(Strength()->GetEffectCount(), 1u);
    // The extra reference keeps the node alive after the logic has gone, so its parent can still
    // be read below.
    engine::RefPtr<engine::Node> running(Strength()->GetEffects().front()->GetNode());
    ASSERT_NE(running.get(), nullptr);
    Post(MsgId::kStrengthLogicClose);
    Frames(1);
    EXPECT_EQ(Strength(), nullptr);
    EXPECT_EQ(running->getParent(), nullptr);
}

TEST_F(StrengthLogic, ACutResultChangesNeitherThePieceNorTheCache)
{
    // Level 9 and the bless values 11 and 12 differ from what stands before, so even a partly
    // applied result would show.
    const std::string whole = Result(kSword, 9, 1, Bless(kSwordId, 11, 1, 12), kSwordId);
    // Runs through the lengths from 0 to one byte short of the whole; the whole payload follows at
    // the end of the test.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The pointer leads to the complete buffer and only the length is short. A handler that
        // read past the length would find valid bytes and set level 9.
        Strength()->StrengRet(whole.data(), static_cast<unsigned>(cut));
        Strength()->StageUpRet(whole.data(), static_cast<unsigned>(cut));
        ASSERT_NE(Worn(kSwordPos), nullptr);
        EXPECT_EQ(Worn(kSwordPos)->GetIntensifyLV(), 3);
        // An id of ~0ull is what the cache answers when it holds no entry for the piece.
        EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).equipId, ~0ull);
    }
    EXPECT_EQ(Strength()->GetEffectCount(), 0u);
    // A pair count the payload cannot hold.
    fixtures::EquipmentRecord lying = Piece(kSwordId, kSword, 9);
    // Raises the count without adding pairs. The length passed below is the true one, so the
    // refusal has to come from checking the count against the bytes left.
    lying.extraCount = 3000;
    const std::string garbled = loopback::StrengthResultPayload(lying, 1, Bless(kSwordId, 1, 1, 1));
    Strength()->StrengRet(garbled.data(), static_cast<unsigned>(garbled.size()));
    ASSERT_NE(Worn(kSwordPos), nullptr);
    EXPECT_EQ(Worn(kSwordPos)->GetIntensifyLV(), 3);
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).equipId, ~0ull);

    // The counterpart to the refusals: the same bytes at full length are accepted, and the level
    // goes from 3 to 9.
    Strength()->StrengRet(whole.data(), static_cast<unsigned>(whole.size()));
    ASSERT_NE(Worn(kSwordPos), nullptr);
    EXPECT_EQ(Worn(kSwordPos)->GetIntensifyLV(), 9);
    EXPECT_EQ(Cache().GetStrengthInfo(kSwordId).stageUpBless, 12);
}

TEST_F(StrengthLogic, AnUnknownTemplateStillTakesTheResultFromItsPlace)
{
    // Two appended pairs the piece reader never reaches.
    const std::string payload = loopback::StrengthResultPayload(Piece(kSwordId, 9999, 4, {{8, 3}, {11, 2}}), 1,
                                                                Bless(kSwordId, 21, 1, 22));
    ServerSends(MsgId::kStrengthenResult, payload);
    ASSERT_NE(Worn(kSwordPos), nullptr);
    // Template 9999 cannot replace the worn piece, so the sword keeps its old template while the
    // rest of the result is still taken.
    EXPECT_EQ(Worn(kSwordPos)->GetTempleteId(), static_cast<unsigned>(kSword));
    const Dax::EquipStrengInfo info = Cache().GetStrengthInfo(kSwordId);
    EXPECT_EQ(info.equipId, kSwordId);
    // The values 21, 1 and 22 all differ, so a read from a wrong offset, such as one inside the
    // two pairs, would not match.
    EXPECT_EQ(info.strengBless, 21);
    EXPECT_EQ(info.blessTipFlag, 1);
    EXPECT_EQ(info.stageUpBless, 22);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetEffectCount(), 1u) << "the outcome byte came from its place";
}

TEST_F(StrengthLogic, TheNoticePrintsItsLineAndNothingElse)
{
    // Standard output is held from here until GetCapturedStdout, so no check that could leave the
    // test stands between the two.
    testing::internal::CaptureStdout();
    // Handed straight to the logic, without the server or the hub, so the captured text belongs to
    // this one call.
    Strength()->MessageProc(MsgId::kStrengthNotice, "\1\2\3", 3);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("12.4版本强化结果消息:130105"), std::string::npos) << out;
    EXPECT_EQ(Strength()->GetEffectCount(), 0u);
    EXPECT_EQ(Strength()->GetPreview(), nullptr);
}

TEST_F(StrengthLogic, ThePanelsSwapAndRefresh)
{
    // The two bytes are the kind and the worn position.
    Post(MsgId::kStrengthRecommend, TwoBytes(1, kSwordPos));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    ASSERT_NE(Strength()->GetRecommend(), nullptr);
    EXPECT_EQ(Strength()->GetPreview(), nullptr);
    EXPECT_NE(Window(uiw::kStrengthRecommendForm), nullptr);

    Post(MsgId::kStrengthPreview, TwoBytes(1, kSwordPos));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    // Opening the preview takes the recommendation away, both the logic's pointer and its window;
    // the reverse swap is checked further down.
    EXPECT_EQ(Strength()->GetRecommend(), nullptr);
    EXPECT_EQ(Window(uiw::kStrengthRecommendForm), nullptr);
    Dax::CStrengthPreview* preview = Strength()->GetPreview();
    ASSERT_NE(preview, nullptr);
    // The position changes from sword to armour while the preview stands. The pointer kept above
    // shows whether it was refilled or built anew.
    Post(MsgId::kStrengthPreview, TwoBytes(1, kArmourPos));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetPreview(), preview) << "a second 65 refreshes the same preview";

    // Kind 3 at position 0 names no piece to work on, yet the recommendation still opens and the
    // preview still gives way.
    Post(MsgId::kStrengthRecommend, TwoBytes(3, 0));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetPreview(), nullptr);
    ASSERT_NE(Strength()->GetRecommend(), nullptr);
    Post(MsgId::kStrengthRecommendClose);
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetRecommend(), nullptr);
    Post(MsgId::kStrengthPreview, TwoBytes(2, kSwordPos));
    // Posted right behind the open message with no frame between, so the close has to be handled
    // after the open to leave no preview.
    Post(MsgId::kStrengthPreviewClose);
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    EXPECT_EQ(Strength()->GetPreview(), nullptr);
    EXPECT_EQ(Window(uiw::kStrengthPreviewForm), nullptr);
}

TEST_F(StrengthLogic, NothingReachesItWithoutTheRolePanel)
{
    Post(MsgId::kRowCharacterTap);  // closes the panel
    Frames(2);
    // Closes the logic explicitly, so the next open message starts from a state with neither panel
    // nor logic.
    Post(MsgId::kStrengthLogicClose);
    Frames(2);
    ASSERT_EQ(Strength(), nullptr);
    Post(MsgId::kStrengthLogicOpen);
    Frames(2);
    EXPECT_EQ(Strength(), nullptr) << "61 makes the logic only beside the role panel";
}

}  // namespace
}  // namespace growthtest
