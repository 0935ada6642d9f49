// Divorce in the running client: the agreement form's two ways, the consent road of the
// spouse, and the end of the marriage taking the couple skills off the shortcut bar.

#include "MarriageKit.h"

#include "fixtures/HeroSkillRecords.h"

namespace marriagetest {
namespace {

// Takes a marriage apart from both sides: the hero's own agreement form, the spouse's request with
// its icon and consent form, and the server's message that the marriage is over. Taps go to the
// real widgets, and the result is read from the frames the server receives and from the windows
// left standing. Request 163206 carries how the hero divorces, 1 by agreement or 2 forced, and
// 163208 the reply to the spouse, 0 or 1. The fixture can also fill the shortcut bar, so that the
// clean-up after the end can be followed slot by slot.
class MarriageDivorce : public MarriageTest {
protected:
    void SetUp() override
    {
        MarriageTest::SetUp();
        Words({109420003, 109420004, 109420005, 109410012, 109410013, 109410014, 107720011, 107720012, 109420044,
               107910001, 109420006, 109420007, 109410015, 109410016, 109410017, 109410018, 109410019});
    }
    // The world, then the yes/no box the confirmation reads (written late: other pieces
    // would open it at the start).
    void EnterForDivorce()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_TRUE(uiw::SaveMarriageConfirmLayout(m_assets));
    }
    // The divorce requests the server got, as their one byte.
    std::vector<int> Bytes(uint32_t id, size_t wait)
    {
        std::vector<int> out;
        // A request without a body counts as -1, which keeps it apart from the real answer 0.
        for (const loopback::ReceivedFrame& f : AtServer(id, wait))
            out.push_back(f.payload.empty() ? -1 : f.payload[0]);
        return out;
    }
    void Bar(const std::vector<fixtures::ShortCutRecord>& entries)
    {
        const fixtures::Bytes bar = fixtures::ShortCutList(entries);
        // The string is built from iterators, so zero bytes inside the record do not cut it short.
        Server(108101, std::string(bar.begin(), bar.end()));
    }
    // The ids are derived from the slot and the skill, so a cleared id points back to its place:
    // slot 3 is 9003 and slot 10 is 9010.
    static fixtures::ShortCutRecord Slot(int slot, int skill)
    {
        fixtures::ShortCutRecord r;
        r.shortCutId = 9000 + static_cast<uint64_t>(slot);
        r.kind = 2;
        r.objectInstId = 50000 + static_cast<uint64_t>(skill);
        r.objectId = skill;
        r.slot = slot;
        return r;
    }
};

TEST_F(MarriageDivorce, ByAgreementGoesAtOnceAndClosesTheForm)
{
    ASSERT_NO_FATAL_FAILURE(EnterForDivorce());
    Logic()->OpenDivorceForm();
    Dax::CWidgetForm* form = Window("divorceagreement");
    ASSERT_NE(form, nullptr);
    Frames(1);
    EXPECT_TRUE(Drawn(form, "currency_btn211", "t109420003"));
    // Empties the record of handled messages, so that only those caused by the tap are compared
    // below.
    TakeHandled();
    Tap(Child(form, "currency_btn211"));
    EXPECT_EQ(Bytes(163206, 1), std::vector<int>{1});
    Frames(3);
    // The order counts: 328 has to be handled before 327.
    EXPECT_EQ(TakeHandledOf({327, 328}), (std::vector<unsigned int>{328, 327}));
    EXPECT_EQ(Window("divorceagreement"), nullptr);
    EXPECT_EQ(Window("updatanews"), nullptr) << "no confirmation";
}

TEST_F(MarriageDivorce, ForcedAsksFirstInOneConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(EnterForDivorce());
    Logic()->OpenDivorceForm();
    Dax::CWidgetForm* form = Window("divorceagreement");
    ASSERT_NE(form, nullptr);
    Tap(Child(form, "currency_btn212"));
    Frames(1);
    // The second tap comes while the confirmation is already open and must not put another one on
    // top of it.
    Tap(Child(form, "currency_btn212"));
    Frames(1);
    Dax::CWidgetForm* confirm = Window("updatanews");
    ASSERT_NE(confirm, nullptr);
    // A lookup by name yields a single window and would hide a duplicate, so the children are
    // counted.
    int confirms = 0;
    for (engine::Node* n : Windows()->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n);
        confirms += w && w->GetName() == "updatanews" ? 1 : 0;
    }
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(TextOf(confirm, "static_txt1"), "t109420044");
    // Nothing may reach the server until the confirmation itself is accepted.
    EXPECT_TRUE(AtServer(163206).empty());
    Tap(Child(confirm, "currency_btn211"));
    EXPECT_EQ(Bytes(163206, 1), std::vector<int>{2});
    Frames(3);
    EXPECT_EQ(Window("updatanews"), nullptr);
    EXPECT_EQ(Window("divorceagreement"), nullptr);
}

TEST_F(MarriageDivorce, TheSpousesRequestIconOpensTheConsentWhoseCloseIsARefusal)
{
    ASSERT_NO_FATAL_FAILURE(EnterForDivorce());
    ASSERT_NO_FATAL_FAILURE(Server(163105, std::string()));
    Dax::CWidgetForm* icon = Window("weddingrequired");
    ASSERT_NE(icon, nullptr);
    Tap(Child(icon, "batch_btn_reduce_g1"));
    Frames(1);
    // The icon is only hidden at this point. It goes away for good once the consent form has been
    // answered, as checked further down.
    EXPECT_FALSE(icon->isVisible());
    Dax::CWidgetForm* consent = Window("divorcebyconsent");
    ASSERT_NE(consent, nullptr);
    // Another request while the icon is hidden does not show it again.
    ASSERT_NO_FATAL_FAILURE(Server(163105, std::string()));
    EXPECT_FALSE(Logic()->GetAgreeDivIcon()->isVisible());
    Tap(Child(consent, "currency_btn_close_u21"));
    EXPECT_EQ(Bytes(163208, 1), std::vector<int>{0});
    Frames(3);
    EXPECT_EQ(Window("divorcebyconsent"), nullptr);
    EXPECT_EQ(Logic()->GetAgreeDivIcon(), nullptr);
    // Agreeing answers 1.
    ASSERT_NO_FATAL_FAILURE(Server(163105, std::string()));
    // The first icon is gone, so this request has to bring up a new one.
    Tap(Child(Window("weddingrequired"), "batch_btn_reduce_g1"));
    Frames(1);
    Tap(Child(Window("divorcebyconsent"), "currency_btn211"));
    // Both answers are in the list: the refusal from before and the agreement just given.
    EXPECT_EQ(Bytes(163208, 2), (std::vector<int>{0, 1}));
}

TEST_F(MarriageDivorce, TheEndClearsTheSpouseAndTakesTheCoupleSkillOffTheBar)
{
    ASSERT_NO_FATAL_FAILURE(EnterForDivorce());
    fixtures::MarryRecord r;
    r.spouseId = 4242, r.spouseName = "阿秀";
    ASSERT_NO_FATAL_FAILURE(Server(163114, r.Encode()));
    // The spouse and the location are set first, so that the cleared values below are the work of
    // message 163106 and not simply the starting state.
    ASSERT_NO_FATAL_FAILURE(Server(163124, fixtures::MateLocation(3001)));
    // Skill 100 in slot 2 is no couple skill and has to stay. Slots 3 and 10 hold couple skills
    // and are cleared.
    ASSERT_NO_FATAL_FAILURE(Bar({Slot(0, 25008), Slot(2, 100), Slot(3, 25005), Slot(10, 25009)}));
    // The default skill is one of the skills about to go, which forces the fallback to skill 1
    // that is checked at the end.
    Hero()->SetDefaultSkillID(25005);
    ASSERT_NO_FATAL_FAILURE(Server(163106, std::string()));
    EXPECT_EQ(Hero()->GetMarryInfo().llId, 0u);
    EXPECT_EQ(Hero()->GetMarryInfo().nValue2, -1);
    EXPECT_FALSE(Logic()->IsMateOnline());
    EXPECT_EQ(Logic()->GetMateMapId(), 0);
    std::vector<unsigned long long> cleared;
    for (const loopback::ReceivedFrame& f : AtServer(108202, 2)) {
        Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
        cleared.push_back(in.ReadINT_64());
    }
    EXPECT_EQ(cleared, (std::vector<unsigned long long>{9003, 9010})) << "slot 0 is not looked at";
    const std::vector<loopback::ReceivedFrame> defaults = AtServer(107203, 1);
    // Must be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(defaults.size(), 1u);
    Dax::CDataParse in(defaults[0].payload.data(), static_cast<unsigned int>(defaults[0].payload.size()), true);
    EXPECT_EQ(in.ReadINT(), 1);
    EXPECT_EQ(Hero()->GetDefaultSkillID(), 1u);
}

TEST_F(MarriageDivorce, AFormWithoutItsTextBlockClosesAgain)
{
    // The missing widget is named before the client is entered, so the form is later built from a
    // layout that lacks it.
    m_cuts.without = {"static_txt2"};
    ASSERT_NO_FATAL_FAILURE(EnterForDivorce());
    Logic()->OpenDivorceForm();
    Frames(1);
    // This form is taken down when a widget is missing, unlike the give-gift form, which stays up
    // as far as it was built.
    EXPECT_EQ(Window("divorceagreement"), nullptr);
    EXPECT_EQ(Logic()->GetDivorceForm(), nullptr);
}

}  // namespace
}  // namespace marriagetest
