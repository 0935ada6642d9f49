// Messages cut short at every length are dropped whole: nothing of them is taken,
// the state stays as it was and the drop leaves a log line.
#include "KernelFixture.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CGameWorld.h"
#include "World/CLoginWorld.h"

using namespace kerneltest;

namespace {

// Copies by length, so zero bytes inside packed numbers stay part of the string and each of its
// bytes can serve as a cut.
std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

// Counts occurrences that do not overlap. The text looked for must not be empty: the search would
// then find the same position again and the loop would not end.
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class ShortMessages : public KernelTest {};

TEST_F(ShortMessages, UpdateOutcomeCutShortKeepsTheUpdateScreen)
{
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    Dax::CDataBuff b;
    b.PushBool(true);
    b.PushString("res_a");
    b.PushBool(false);
    b.PushString("1.0.0");
    const std::string whole = Bytes(b);
    // Runs from no bytes at all to one byte short of the whole, so every field boundary and every
    // place inside a field is cut once. The empty message is sent with a null pointer.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        ::SendMsg(9, cut ? whole.data() : nullptr, static_cast<unsigned>(cut));
        Frames(1);
        EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
        EXPECT_EQ(logic->GetAppVersion(), "");
    }
    // One line for each cut: a total equal to the number of cuts shows that no drop went unlogged.
    EXPECT_EQ(Count(LogText("Report.zip"), "update outcome cut short"), whole.size());

    ::SendMsg(9, whole.data(), static_cast<unsigned>(whole.size()));
    // The same bytes in full are now accepted, so the refusals above were due to the length and
    // not to the content.
    Frames(1);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    EXPECT_EQ(updateGlobal::getInstance()->get_resource_subfolder(), "res_a");
    EXPECT_EQ(logic->GetAppVersion(), "1.0.0");
}

TEST_F(ShortMessages, SwitchWordsCutShortChangeNothing)
{
    CUserDefaultManager store;
    Dax::CSystemSetting settings;
    std::vector<std::string> sent;
    // The hook refers to the local vector, so it must be removed before this function ends.
    Dax::SetSendToServerHook([&sent](const char* data, unsigned int length) {
        sent.emplace_back(data, length);
        return 0;
    });
    Dax::CGameWorld* world = Dax::CGameWorld::CreateWithoutStart();
    ASSERT_NE(world, nullptr);
    Dax::CDataBuff b;
    b.PushInt(2048 | 1);
    b.PushInt(8);
    const std::string whole = Bytes(b);
    // Taken as the baseline, so the check does not depend on which word a new settings object
    // starts with.
    const unsigned wordBefore = settings.GetClientWord();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Calls the handler directly, so the result can be checked at once, without the frame that
        // a posted message needs.
        world->MessageProc(125101, cut ? whole.data() : nullptr, static_cast<unsigned>(cut));
        EXPECT_EQ(settings.GetClientWord(), wordBefore);
        EXPECT_FALSE(settings.getServerValue(Dax::SERVER_SWITCH_8));
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(Count(LogText("Report.zip"), "switch words message cut short"), whole.size());

    world->MessageProc(125101, whole.data(), static_cast<unsigned>(whole.size()));
    EXPECT_TRUE(settings.getServerValue(Dax::SERVER_SWITCH_8));
    EXPECT_EQ(sent.size(), 1u);
    world->Destroy();
    delete world;
    Dax::SetSendToServerHook(nullptr);
}

TEST_F(ShortMessages, AccountCutShortFillsNoLoginData)
{
    // Not handed to the login world, yet filled by its message, so it has to exist before the
    // message arrives.
    Dax::CLoginData data;
    Dax::CWidgetMgr* widgets = new Dax::CWidgetMgr();
    Dax::CLoginWorld* world = Dax::CLoginWorld::Create("1.0");
    ASSERT_NE(world, nullptr);
    EventRecorder recorder;
    world->AddEventListener(CConectLoginServer::EventName, &recorder, &EventRecorder::OnEvent);

    const std::string token = "tok";
    Dax::CDataBuff b;
    b.PushUInt64(42);
    b.PushString("fox");
    // The token goes out as raw bytes and needs its length ahead of it; both integers are 3 for
    // "tok".
    b.PushInt(static_cast<int>(token.size()));
    b.PushInt(static_cast<int>(token.size()));
    b.PushData(token.data(), static_cast<int>(token.size()));
    // Last on purpose of the checks: a cut within these final bytes leaves the number 42, the name
    // and the token complete, and still none of them may be taken.
    b.PushUInt64(9);
    const std::string whole = Bytes(b);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        world->MessageProc(531, whole.data(), static_cast<unsigned>(cut));
        EXPECT_TRUE(recorder.names.empty());
        EXPECT_EQ(data.m_llAccountNum1, 0u);
        EXPECT_TRUE(data.m_strAccountName.empty());
        EXPECT_EQ(data.GetLoginTokenLength(), 0);
        EXPECT_EQ(data.m_llAccountNum2, 0u);
    }
    EXPECT_EQ(Count(LogText("Login.log"), "account message cut short"), whole.size());

    world->MessageProc(531, whole.data(), static_cast<unsigned>(whole.size()));
    EXPECT_EQ(recorder.names.size(), 1u);
    EXPECT_EQ(data.m_llAccountNum2, 9u);

    // The world goes before the widget manager that was created ahead of it. Deleting a null
    // pointer does nothing, so the three instances below may be deleted whether or not each was
    // made.
    delete world;
    delete Dax::CDisplacement::Getinstance();
    delete Dax::CLanguageWords::GetInstance();
    delete Dax::CExchangeFileMgr::GetInstance();
    widgets->release();
}

}  // namespace
