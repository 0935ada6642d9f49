// The questionnaire button's tap against the stand-in Java classes: a template of the
// expected form opens the filled, encoded address in the system browser; any other
// template, or none, gives only the notice. The JVM needs its own SIGSEGV handling, so
// the cases run in a child of this binary.

#include "HubFixture.h"

#include <cerrno>
#include <cstdio>

#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/SystemTime/UserCenter.h"
#include "SDK/core/CDataParse.h"
#include "ui/HudMapLayouts.h"

using Dax::CUserCenter;

namespace {

// Taps the questionnaire button and reads two traces: the calls logged by the Java classes and the
// notices posted to the hub. SurveyBrowser runs in the parent and starts this binary again with
// the filter "SurveyTap.*"; the SurveyTap cases skip themselves unless this mark says they are in
// that child. Each tap must leave one trace and not the other. Both logs are read destructively,
// so they are emptied before the tap that is being checked.
const char* const kChildMark = "VALTO_HUB_SURVEY_JVM_CHILD";

TEST(SurveyBrowser, TapCasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "SurveyTap.*"), 0) << "see the child's output above";
}

class SurveyTap : public hubtest::HubTest
{
protected:
    SurveyTap() { m_textIds.push_back(CUserCenter::kBadAddressText); }

    void SetUp() override
    {
        HubTest::SetUp();
        // The skip comes after the base SetUp because GoogleTest still runs TearDown for a skipped
        // case, which then finds a complete fixture.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::DrainCalls();
        ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_root));
        // A merged zone: agent "agent a", zone 107 - 100.
        m_login->m_strAccountName = "张 三&x";
        m_login->m_nZoneId = 107;
        m_login->m_nMergeZoneStart = 100;
        m_login->m_strMergeZoneSign = "m";
        m_login->m_strMergeZoneAgent = "agent a";
    }
    void TearDown() override
    {
        // The button goes before the bulletin. Member destruction alone would do the reverse,
        // since m_bulletin is declared last.
        m_button.reset();
        m_bulletin.reset();
        HubTest::TearDown();
    }

    // The notices posted since the last call, by their text.
    std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const hubtest::SPosted& p : PostedWith()) {
            if (p.id != 109101)  // the notice message
                continue;
            // The payload is a one-byte type followed by the text, so the reads must keep this
            // order. Only texts of type 1 are returned.
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            const unsigned char type = in.ReadUINT8();
            const std::string text = in.ReadString();
            if (type == 1)
                texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<CUserCenter> m_button;
    std::unique_ptr<Dax::CBulletin> m_bulletin;
};

TEST_F(SurveyTap, OnlyATemplateOfTheFourExpectedConversionsOpensTheBrowser)
{
    // An empty calls string means that the browser stays closed and the notice is expected. The
    // count of conversions is not enough: "the order changed" has the right four, but with %d
    // ahead of the first %s. In "a literal percent", %% comes out as a single % and the 20 after
    // it stays as written.
    const struct {
        const char* what;
        std::string pattern;  // "": no configuration file
        std::string calls;
    } cases[] = {
        {"filled and encoded", "http://q.example/s?a=%s&z=%d&u=%s&r=%s",
         "openUrl(http://q.example/s?a=agent%20a&z=7&u=%E5%BC%A0%20%E4%B8%89%26x&r=0)"},
        {"a literal percent", "http://q/%%20?a=%s&z=%d&u=%s&r=%s", "openUrl(http://q/%20?a=agent%20a&z=7&u=%E5%BC%A0%20%E4%B8%89%26x&r=0)"},
        {"no file", "", ""},
        {"one value too many", "http://q/?a=%s&z=%d&u=%s&r=%s&x=%s", ""},
        {"a pointer write", "http://q/?a=%s&z=%d&u=%s&r=%n", ""},
        {"the order changed", "http://q/?z=%d&a=%s&u=%s&r=%s", ""},
        {"a width", "http://q/?a=%s&z=%5d&u=%s&r=%s", ""},
        {"too few", "http://q/?a=%s&z=%d&u=%s", ""},
        {"a lone percent at the end", "http://q/?a=%s&z=%d&u=%s&r=%s%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_button.reset();
        m_bulletin.reset();
        if (!c.pattern.empty()) {
            ASSERT_TRUE(uiw::SaveBulletinConfig(m_root, c.pattern));
        } else {
            // A file that is already absent is fine, so ENOENT counts as success; any other
            // failure would leave the previous case's template in place.
            ASSERT_EQ(std::remove((m_root + "/Config/database/bulletinConfig.xml").c_str()) == 0 ||
                          errno == ENOENT,
                      true);
        }
        // Built only after the file is written or removed, so that this case's template is the one
        // in effect.
        m_bulletin.reset(new Dax::CBulletin());
        m_button.reset(new CUserCenter());
        ASSERT_TRUE(m_button->Init());
        // Drops whatever was posted up to here, so Notices() sees only what the tap posts.
        Posted();
        ASSERT_TRUE(Tap(m_button->GetForm()));
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        EXPECT_EQ(Notices(), c.calls.empty() ? std::vector<std::string>{hubtest::T(CUserCenter::kBadAddressText)}
                                             : std::vector<std::string>{});
    }
}

TEST_F(SurveyTap, WithoutTheBulletinLogicTheTapGivesTheNotice)
{
    // m_bulletin stays null here, unlike in the table above, where the logic exists even without a
    // file.
    m_button.reset(new CUserCenter());
    ASSERT_TRUE(m_button->Init());
    Posted();
    ASSERT_TRUE(Tap(m_button->GetForm()));
    EXPECT_EQ(bridgetest::DrainCalls(), "");
    EXPECT_EQ(Notices(), std::vector<std::string>{hubtest::T(CUserCenter::kBadAddressText)});
}

} // namespace
