// The UI hub's panel catalogue: every create/destroy pair walked through the calls it
// makes on its panel (read from the panel journal), what a second create does while
// the panel is there (nothing, replace, toggle or refresh), what the destroy runs
// before the delete, and that a set-up reporting false leaves no panel; then the rows
// that do more than that, the skill slots, the HUD shift, the kill-boss messages and
// the showcase's skill row.

#include "fixtures/TableLayouts.h"
#include "ui/FourBeastsLayouts.h"
#include "ui/PetLayouts.h"
#include "ui/CompanionLayouts.h"
#include "anim/AnimWriter.h"
#include "SDK/Animation/AnimationCreator.h"
#include "ui/ActivityRoomLayouts.h"
#include "Activity/Task/OpenServerRewardMgr.h"
#include "ActivityPanels/OpenServerMain.h"
#include "ui/HudMapLayouts.h"
#include "HubFixture.h"
#include "HubLifeFixture.h"
#include "LogLines.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "ui/ImageFixture.h"
#include "ui/OthersHeadLayouts.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/AddNewEquip.h"
#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "Eneity/Role/Role.h"
#include "Engine/Files.h"
#include "SDK/gui/CWidgetForm.h"
#include "ui/HudPopupLayouts.h"
#include "ui/GrowthLayouts.h"
#include "ui/LegendLayouts.h"
#include "ui/RealmTipLayouts.h"
#include "ui/SkillBookLayouts.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/AddSkillUI.h"
#include "Eneity/Role/Role.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/PanelJournal.h"
#include "ui/ShopLayouts.h"

using namespace Dax;

namespace {

typedef CGameUILogic Hub;
typedef std::vector<std::string> Entries;

// The buff bar and the debuff row follow the hero: their rows lend one, taken back
// with the row's destroy.
std::unique_ptr<CRole>& LentHero()
{
    static std::unique_ptr<CRole> hero;
    return hero;
}
void LendHero()
{
    if (!LentHero())
        LentHero().reset(new CRole());
}

// Four bytes of payload: as an int, 263.
const unsigned char kPayload[4] = {0, 0, 1, 7};
// A whole team-zone invitation: inviter 101, no name, zone 5, 6 and 7 seconds.
// A whole team question (ids 1 and 2, name "n", level 3, answer 118205, caption "c") and a
// whole confirm request (118206, player 5, flag 1, text "x").
const unsigned char kQuestion[34] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 'n',
                                     0, 0, 0, 3, 0, 1, 0xCD, 0xBD, 0, 0, 0, 1, 'c'};
const unsigned char kConfirm[18] = {0, 1, 0xCD, 0xBE, 0, 0, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0, 1, 'x'};
const unsigned char kInvite[24] = {0, 0, 0, 0, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7};

std::string Int32(int value)
{
    CDataBuff buff;
    buff.PushInt(value);
    return std::string(buff.GetData(), buff.GetLength());
}

// The hub on the HUD fixture, with the journal read in order; a set-up named in
// m_fail reports false.
class HubCatalogue : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The nearby list is built only with its button.
        ASSERT_TRUE(uiw::WriteNearButtonLayout(m_root + "/" + Dax::ConvertUIFile("ui/main_auxiliary.ui")));
        // The small HUD buttons and the questionnaire button load their layouts.
        ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_root));
        ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_root));
        // The main-screen recharge button stands only with its layout.
        ASSERT_TRUE(uiw::SaveShopLayout(m_root, uiw::kRechargeButtonLayout));
        SetPanelJournal([this](const char* entry) {
            m_entries.push_back(entry);
            return m_fail.count(entry) == 0;
        });
        m_hub.reset(new Hub());
    }

    void TearDown() override
    {
        m_hub.reset();
        LentHero().reset();
        SetPanelJournal(nullptr);
        HubTest::TearDown();
    }

    // The calls noted since the last Calls(), without constructors and destructors
    // (only some panels note those).
    Entries Calls()
    {
        Entries calls;
        for (const std::string& e : m_entries) {
            const std::string::size_type sep = e.find("::");
            const std::string cls = e.substr(0, sep);
            const std::string op = sep == std::string::npos ? std::string() : e.substr(sep + 2);
            if (op != cls && op != "~" + cls)
                calls.push_back(e);
        }
        m_entries.clear();
        return calls;
    }

    bool Has(const char* member) const { return m_hub->FindPanel(member) != nullptr; }

    std::unique_ptr<Hub> m_hub;
    std::vector<std::string> m_entries;
    std::set<std::string> m_fail;
};

// ---- every row of the catalogue ----

enum Rule {
    kKeep,           // a second create does nothing
    kReplace,        // it runs the destroy, then builds anew
    kReplaceDirect,  // it deletes the panel without the destroy's extra, then builds anew
    kToggle,         // it runs the destroy and builds nothing
    kRefresh,        // it calls one operation on the open panel
};

struct SRow {
    const char* member;
    std::function<void(Hub&, CDataParse&)> create;
    std::function<void(Hub&)> destroy;
    Entries setUp;        // what the set-up notes; empty when it notes nothing
    Rule rule;
    const char* extra;    // what the destroy runs before the delete, or null
    const char* refresh;  // kRefresh: what the second create calls (null: a panel built whole)
    bool result;          // a false set-up takes the new panel away again
};

Entries Join(const char* first, const Entries& rest)
{
    Entries out;
    if (first)
        out.push_back(first);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// The level-up banner's layout where the toolkit reads it.
void WriteBannerLayout(const std::vector<std::string>& omit = {})
{
    const std::string path = engine::Files::getInstance()->getAssetRoot() + "/" + Dax::ConvertUIFile("ui/main_upgrade.ui");
    ASSERT_TRUE(uiw::WriteLevelUpLayout(path, omit));
}

const SRow kRows[] = {
    {"m_pRoleUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateRoleUI(); }, [](Hub& h) { h._DestroyRoleUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pOthersHeadUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatOthersHeadUI(); }, [](Hub& h) { h._DestroyOthersHeadUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pLineMapUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatLineMapUI(); }, [](Hub& h) { h._DestroyLineMapUI(); },
     {"CLineMapUILogic::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pActivityBtnUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatActivityBtnUI(); }, [](Hub& h) { h._DestroyActivityBtnUI(); },
     {"CActivityBtnUILogic::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pExperienceArticleUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatExperienceUI(); }, [](Hub& h) { h._DestroyExperienceUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pBackPackageUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatBackPackLogic(); }, [](Hub& h) { h._DestroyBackPackLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pPetUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatePetUILogic(); }, [](Hub& h) { h._DestroyPetUILogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pChatForm", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatChatViewUI(); }, [](Hub& h) { h._DestroyChatViewUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pChatPrompt", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatChatPromptUI(); }, [](Hub& h) { h._DestroyChatPromptUI(); },
     {"CChatPrompt::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pDoubleSelctUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatDoubleSelectUI(); }, [](Hub& h) { h._DestroyDoubleSelectUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pShopUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateShopUI(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyShopUI(); },
     {}, kReplace, nullptr, nullptr, false},
    {"m_pVipShopUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateVipShopUI(); }, [](Hub& h) { h._DestroyVipShopUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pBuyConfirm", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateBuyConfirmUI(); }, [](Hub& h) { h._DestroyBuyConfirmUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pFuncNpcUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateFuncNpcUI(); }, [](Hub& h) { h._DestroyFuncNpcUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pTaskNpcUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaskNpcUI(); }, [](Hub& h) { h._DestroyTaskNpcUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pGatherUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateGatherUI(); }, [](Hub& h) { h._DestoryGatherUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pPlugBtnLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatePlugBtnUI(); }, [](Hub& h) { h._DestroyPlugBtnUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pTaskUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaskUI(); }, [](Hub& h) { h._DestroyTaskUI(); },
     {"CTaskUI::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pPlayerDieUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatePlayerDieUI(); }, [](Hub& h) { h._DestroyPlayerDieUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pMasterHeadLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatMasterHeadUI(); }, [](Hub& h) { h._DestroyMasterHeadUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pTaskTrackShow", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaskTrackShow(); }, [](Hub& h) { h._DestroyTaskTrackShow(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pBuffLogic", [](Hub& h, CDataParse& parser) { (void)parser; LendHero(); h._CreateBuffLogic(); }, [](Hub& h) { h._DestroyBuffLogic(); LentHero().reset(); },
     {"CBuffLogic::Create"}, kReplace, nullptr, nullptr, false},
    {"m_pDeBuffLogic", [](Hub& h, CDataParse& parser) { (void)parser; LendHero(); h._CreateDeBuffLogic(); }, [](Hub& h) { h._DestroyDeBuffLogic(); LentHero().reset(); },
     {"CDeBuffLogic::Create"}, kReplace, nullptr, nullptr, false},
    {"m_pTiaoyueLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatTiaoyueUI(); }, [](Hub& h) { h._DestroyTiaoyueUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pNeiLiDunLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatNeiLiDunUI(); }, [](Hub& h) { h._DestroyNeiLiDunUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pChatBtnLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatChatBtnUI(); }, [](Hub& h) { h._DestroyChatBtnUI(); },
     {"CChatBtnLogic::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pPKModeLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatPKModeUI(); }, [](Hub& h) { h._DestroyPKModeUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pSitBtnLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatSitBtnUI(); }, [](Hub& h) { h._DestroySitBtnUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pPKModeChangeLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatChangePKMode(); }, [](Hub& h) { h._DestoryChangePKMode(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pHorseBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateHorseBtn(); }, [](Hub& h) { h._DestoryHorseBtn(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pHorseLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateHorseLogic(); }, [](Hub& h) { h._DestroyHorseLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pOneKeyRiChang", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateOneKeyRiChang(); }, [](Hub& h) { h._DestroyOneKeyRiChang(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pProPackageUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateProPackageUI(); }, [](Hub& h) { h._DestroyProPackageUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pLineBtnUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateLineBtn(); }, [](Hub& h) { h._DestroyLineBtn(); },
     {"CLineBtnUI::Init"}, kToggle, nullptr, nullptr, false},
    {"m_pTaoFaPrompt", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaoFaPrompt(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyTaoFaPrompt(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pTaskRequest", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaskMess(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyTaskMess(); },
     {/* built whole: refreshed silently, tests/task */}, kRefresh, nullptr, nullptr, false},
    {"m_pCombineRequest", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTaofaTaskMess(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyTaoFaTaskMess(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // The popups are built whole and note nothing; a second report feeds the same panel
    // (tests/hud follows what they show).
    {"m_pAddNewEquip", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateAddNewEquip(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyAddNewEquip(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pAddNewItem", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateAddNewItem(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyAddNewItem(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pFirstRechargeUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateFirstRechargeUI(nullptr, 0); }, [](Hub& h) { h._DestroyFirstRechargeUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pFirstRechargeBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateFirstRechargeBtn(); }, [](Hub& h) { h._DestroyFirstRechargeBtn(); },
     {"CFirstRechargeBtn::Init"}, kKeep, "CFirstRechargeBtn::Destory", nullptr, false},
    {"m_pToBeVipBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateToBeVipBtn(); }, [](Hub& h) { h._DestroyToBeVipBtn(); },
     {"CToBeVipBtn::Init"}, kKeep, "CToBeVipBtn::Destory", nullptr, false},
    // The banner is built whole from its layout and notes nothing; a failing build is in
    // TwoLevelUpsLeaveOneBannerOfTheSecondLevelAndAFailedBannerLeavesNone.
    {"m_pLevelUpTipsUI", [](Hub& h, CDataParse& parser) { (void)parser; WriteBannerLayout(); h._CreateLevelUpTipsUI(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyLevelUpTipsUI(); },
     {/* built whole: notes nothing */}, kReplaceDirect, nullptr, nullptr, false},
    {"m_pNearInfoLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateNearInfoLogic(); }, [](Hub& h) { h._DestroyNearInfoLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pGemLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateGemLogic(); }, [](Hub& h) { h._DestroyGemLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pUserCenter", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateUserCenter(); }, [](Hub& h) { h._DestoryUserCenter(); },
     {"CUserCenter::Init"}, kKeep, nullptr, nullptr, true},
    {"m_pCountryBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryLogic(); }, [](Hub& h) { h._DestroyCountryLogic(); },
     {"CCountryBtn::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pCountryInterface", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryInterface(); }, [](Hub& h) { h._DestroyCountryInterface(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pEpalaceHuntUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateEpalaceHunUI(); }, [](Hub& h) { h._DestroyEpalaceHuntUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pBuyGold", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateBuyGold(); }, [](Hub& h) { h._DestroyBuyGold(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pPayUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatePayUI(); }, [](Hub& h) { h._DestroyPayUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // m_pScenarioZoneUINew is built whole and needs its layouts: tests/zone opens, toggles
    // and closes it (story_window_test), and a failed build leaves no window there.
    {"m_pTeamMainUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTeamMainLogic(); }, [](Hub& h) { h._DestoryTeamMainLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pRankingList", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateRankingUI(); }, [](Hub& h) { h._DestroyRankingUI(); },
     {}, kReplace, nullptr, nullptr, false},
    {"m_pAddTeamMemberUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateAddTeamMemberUI(); }, [](Hub& h) { h._DestroyAddTeamMemberUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pMemNoticeUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateMemNoticeUI(); }, [](Hub& h) { h._DestroyMemNoticeUI(); },
     {"CMemNoticeUI::OpenUI"}, kKeep, "CMemNoticeUI::CloseUI", nullptr, false},
    {"m_pLoadResRewardUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateDownLoadRewardUI(); }, [](Hub& h) { h._DestroyDownLoadRewardUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pCountryBattleRule", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryBattleRule(); }, [](Hub& h) { h._DestroyCountryBattleRule(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCountryRankBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryRankBtn(); }, [](Hub& h) { h._DestroyCountryRankBtn(); },
     {/* built whole: notes nothing */}, kReplace, nullptr, nullptr, false},
    {"m_pSureCancelFrame", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateSureCancel(kConfirm, sizeof kConfirm); }, [](Hub& h) { h._DestroySureCancel(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pScenarioZoneQuitUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenarioZoneQuitUI(); }, [](Hub& h) { h._DestroyScenarioZoneQuitUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pscenarioZoneTimeUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenarioZoneTimeUI(3); }, [](Hub& h) { h._DestroyScenarioZoneTimeUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCountryBattleInfo", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryBattleInfo(); }, [](Hub& h) { h._DestroyCountryBattleInfo(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pBattleCar", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateBattleCar(); }, [](Hub& h) { h._DestroyBattleCar(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCountryEnter", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryEnter(); }, [](Hub& h) { h._DestroyCountryEnter(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCountryRank", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateCountryRank(); }, [](Hub& h) { h._DestroyCountryRank(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pTeam", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateTeam(); }, [](Hub& h) { h._DestroyTeam(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pAgreeRefuseFrame", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatAgreeRefuse(kQuestion, sizeof kQuestion); }, [](Hub& h) { h._DestroyAgreeRefuse(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pTeamNotice", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatTeamNotice(kQuestion, sizeof kQuestion); }, [](Hub& h) { h._DestroTeamNotice(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pScenarioZoneMonsterUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenarioZoneMonsterUI(3); }, [](Hub& h) { h._DestroyScenarioZoneMonsterUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pShowReward", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenariozoneShowRewardUI(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyScenarioZoneRewardUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pDaxFengGuYunUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateDaxFengGuYunUI(); }, [](Hub& h) { h._DestroyDaxFengGuYunUI(); },
     {}, kKeep, nullptr, nullptr, false},
    // m_pJiaoChangRankUI and m_pJiaoChangResultUI are built whole and need their layouts:
    // tests/zone opens them on the drill ground, and a failed build leaves no window there.
    {"m_pXianTianBaGuaUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateXianTianBaGuaUI(); }, [](Hub& h) { h._DestroyXianTianBaGuaUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pScenarioZoneQuitBox", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenariozoneQuitBoxUI(); }, [](Hub& h) { h._DestroyScenarioZoneQuitBoxUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pZoneTeamNotice", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateZoneTeamNotice(kInvite, sizeof kInvite); }, [](Hub& h) { h._DestroyZoneTeamNotice(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // m_pZoneActivityInfo is built whole and needs its layouts and zones: tests/zone opens
    // and closes it, and a failed build leaves no panel (hub_routes_test's 467).
    {"m_pGuildButton", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateGuildButton(); }, [](Hub& h) { h._DestoryGuildButton(); },
     {"CGuildButton::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pSwordPositionalUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateSwordPositionalUI(); }, [](Hub& h) { h._DestroySwordPositionalUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pMailLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateMailLogic(); }, [](Hub& h) { h._DestroyMailLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pScenarioZoneAutoChallengeUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateScenarioZoneAutoChallengeUI(3); }, [](Hub& h) { h._DestroyScenarioZoneAutoChallenge(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pOpenServerMain", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateOpenServerActivity(); }, [](Hub& h) { h._DestroyOpenServerActivity(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pStrengthLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateStrengthLogic(); }, [](Hub& h) { h._DestroyStrengthLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pStallLogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateStallLogic(); }, [](Hub& h) { h._DestroyStallLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pToBeVipUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateToBeVipUI(); }, [](Hub& h) { h._DestroyToBeVipUI(); },
     {/* built whole: notes nothing */}, kReplace, nullptr, nullptr, false},
    {"m_pReceiveVipRewards", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateReceiveVipRewardUI(); }, [](Hub& h) { h._DestroyReceiveVipRewardUI(); },
     {}, kReplace, nullptr, nullptr, false},
    {"m_pAddFriendsLogic", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateAddFriendsLogic(); }, [](Hub& h) { h.DestoryAddFriendsLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pFriendNotice", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateFriendNoticeLogic(); }, [](Hub& h) { h.DestoryFriendNoticeLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pRaceIslandLogic", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateRaceIslandLogic(); }, [](Hub& h) { h.DestroyRaceIslandLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pCountryVote", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCountryVote(); }, [](Hub& h) { h.DestroyCountryVote(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pZoneBullNotice", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateZoneBullNotice(kPayload, sizeof kPayload); }, [](Hub& h) { h._DestroyZoneBullNotice(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pBuyItem", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateBuyItem(); }, [](Hub& h) { h.DestroyBuyItem(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pTransactionLogic", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateTransactionLogic(); }, [](Hub& h) { h.DestroyTransactionLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pRankTaskUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateRankTaskUI(); }, [](Hub& h) { h.DestroyRankTaskUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pGodTree", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateGodTree(); }, [](Hub& h) { h.DestroyGodTree(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // Built whole: without its layout it posts its own close (501) and stays until then.
    {"m_pDianJiangChunUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateDianJiangChunUI(); }, [](Hub& h) { h._DestroyDianJiangChunUI(); },
     {/* built whole: notes nothing */}, kReplaceDirect, nullptr, nullptr, false},
    {"m_pZoneAutoReward", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateZoneAutoReward(3); }, [](Hub& h) { h.DestroyZoneAutoReward(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pSystemTimeUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateSystemTimeUI(); }, [](Hub& h) { h._DestroySystemTimeUI(); },
     {"CSystemTimeUI::Inti"}, kKeep, "CSystemTimeUI::Destroy", nullptr, false},
    {"m_pMelting", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateMeltLogic(); }, [](Hub& h) { h.DestroyMeltLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pFloodZoneUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateFloodZoneUI(); }, [](Hub& h) { h.DestroyFloodZoneUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pFloodZoneAdapterUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateFloodZoneAdapterUI(); }, [](Hub& h) { h.DestroyFloodZoneAdapterUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pGetBeautyByPhoneUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateGetBeautyByPhoneUI(); }, [](Hub& h) { h._DestroyGetBeautyByPhoneUI(); },
     {}, kReplaceDirect, nullptr, nullptr, false},
    {"m_pStoreUI", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateStoreLogic(); }, [](Hub& h) { h._DestroyStoreLogic(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pSellConfirm", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateSellConfirm(); }, [](Hub& h) { h.DestroySellConfirm(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pRankTaskNotice", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateRankTaskNotice(); }, [](Hub& h) { h.DestroyRankTaskNotice(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pProphetNotifyUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateProphetNotify(); }, [](Hub& h) { h.DestroyProphetNotify(); },
     {"CProphetNotifyUI::Init"}, kKeep, "CProphetNotifyUI::Destroy", nullptr, false},
    // m_pCycleActivity is built whole: tests/activity toggles it with its layout and without.
    {"m_pCycleMainPanel", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCycleMainPanel(); }, [](Hub& h) { h.DestroyCycleMainPanel(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCycleActivityBuy", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCycleActivityBuy(parser); }, [](Hub& h) { h.DestroyCycleActivityBuy(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pConsumeConfirm", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateConsumeConfirm(); }, [](Hub& h) { h.DestroyConsumeConfirm(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pSevenWarriorUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateSevenWarriorUI(); }, [](Hub& h) { h.DestroySevenWarriorUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pSkillChangeUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateSkillChangeUI(); }, [](Hub& h) { h.DestroySkillChangeUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pCmdDisplay", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCmdDisplay(); }, [](Hub& h) { h.DestroyCmdDisplay(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pArrowUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateArrowUI(); }, [](Hub& h) { h.DestroyArrowUI(); },
     {/* built whole: notes nothing */}, kToggle, nullptr, nullptr, false},
    {"m_pUniversalNotice", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateUniNoticeUI(); }, [](Hub& h) { h.DestroyUniNoticeUI(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pNingDanLogic", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateNingDanLogic(); }, [](Hub& h) { h.DestroyNingDanLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pNingQuanLuNotice", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateNingQuanLuNoticeLogic("text", 1, 2); }, [](Hub& h) { h.DestroyNingQuanLuNoticeLogic(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pProtectLectionUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateProtectLectionUI(EAMULETUI_SPOUSE); }, [](Hub& h) { h.DestroyProtectLectionUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCheckupUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateProtectCheckupUI(parser); }, [](Hub& h) { h.DestroyProtectCheckupUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCheckupResultUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateProtectResultUI(parser); }, [](Hub& h) { h.DestroyProtectResultUI(); },
     {/* built whole: notes nothing */}, kRefresh, nullptr, nullptr, false},
    {"m_pHoliday", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateHolidayActivity(); }, [](Hub& h) { h.DestroyHolidayActivity(); },
     {/* built whole: notes nothing */}, kToggle, nullptr, nullptr, false},
    {"m_pHolidayButton", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateHolidayButton(); }, [](Hub& h) { h.DestroyHolidayButton(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pCycleImformation", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCycleActivityInformation(parser); }, [](Hub& h) { h.DestroyCycleActivityInformation(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pPresageUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreatePresageUI(2); }, [](Hub& h) { h.DestroyPresageUI(); },
     {"CPresageUI::Init"}, kRefresh, "CPresageUI::Destroy", "CPresageUI::OnDataChange", false},
    {"m_pCountDownTimeUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateCountDownTimeUI(3); }, [](Hub& h) { h.DestroyCountDownTimeUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pZoneDescTips", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateZoneDescTips(); }, [](Hub& h) { h.DestroyZoneDescTips(); },
     {}, kReplace, nullptr, nullptr, false},
    // The legend window, the star and cloak stones, the star, hidden-weapon and cloak
    // warnings are built whole: tests/legend opens, keeps and closes them with their
    // layouts and rows.
    {"m_pHiddenWeaponSkillLearnUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateHiddenWeaponSkillLearnUI(parser); }, [](Hub& h) { h.DestroyHiddenWeaponSkillLearnUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pHiddenWeaponIco", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateHiddenWeaponIcoUI(); }, [](Hub& h) { h.DestroyHiddenWeaponIcoUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pDiscountActivityButton", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateDiscountActivityButton(); }, [](Hub& h) { h.DestroyDiscountActivityButton(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pDiscountActivityUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateDiscountActivityUI(); }, [](Hub& h) { h.DestroyDiscountActivityUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // m_pStrengthBlessTipsUI is built whole: TheBlessWarningTakesAFailedBuildAwayAndKeepsABuiltOne.
    {"m_pOpenServerButton", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateOpenServer(); }, [](Hub& h) { h.DestroyOpenServer(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pRecharge", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateRechargeBtn(); }, [](Hub& h) { h.DestroyRechargeBtn(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pMeihuaUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateMeiHuaPlateUI(); }, [](Hub& h) { h.DestoryMeiHuaPlateUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pMeiHuaInfo", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateMeiHuaInfoPlateUI(); }, [](Hub& h) { h.DestoryMeiHuaInfoPlateUI(); },
     {/* built whole: notes nothing */}, kToggle, nullptr, nullptr, false},
    {"m_pFaceBookButton", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateFaceBookBtn(); }, [](Hub& h) { h.DestoryFaceBookBtn(); },
     {}, kKeep, nullptr, nullptr, false},
    {"m_pMeihuaBtn", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateMeiHuaBtn(); }, [](Hub& h) { h.DestoryMeiHuaBtn(); },
     {/* built whole: notes nothing */}, kToggle, nullptr, nullptr, false},
    {"m_pSCBZRequestList", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateSCBZLIST(true); }, [](Hub& h) { h.DestorySCBZLIST(true); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pMinRequestList", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateMinSCBZLIST(); }, [](Hub& h) { h.DestoryMinSCBZLIST(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    // m_pRoleAttrItemUI is built whole: ABuildThatStopsLeavesNoListAndTheNextTriesAgain (tests/character).
    {"m_pQiXiFlowersUI", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateQiXiFlowers(); }, [](Hub& h) { h.DestoryFlowers(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
    {"m_pFlowersBtn", [](Hub& h, CDataParse& parser) { (void)parser; h._CreateFlowersLogic(); }, [](Hub& h) { h._DestroyFlowersLogic(); },
     {"CFlowersBtn::Init"}, kKeep, nullptr, nullptr, false},
    {"m_pGaiMingBtn", [](Hub& h, CDataParse& parser) { (void)parser; h.CreateGaiMingBtn(); }, [](Hub& h) { h.DestroyGaiMingBtn(); },
     {"CGaiMingBtn::Init"}, kKeep, nullptr, nullptr, true},
    // The rename dialog and the rename-card panel are built whole: tests/search opens,
    // keeps and closes them with their layouts (rename_windows_test).
    {"m_pDaZuoUILogic", [](Hub& h, CDataParse& parser) { (void)parser; h._CreatDaZuoUI(); }, [](Hub& h) { h._DestroyDaZuoUI(); },
     {/* built whole: notes nothing */}, kKeep, nullptr, nullptr, false},
};

TEST_F(HubCatalogue, EveryRowBuildsOnceFollowsItsRuleWhilePresentAndGoesWithItsExtra)
{
    m_login->m_nPlatformId = Hub::kRechargeBtnChannel;  // the recharge button's channel
    EXPECT_EQ(m_hub->FindPanel("m_pNoSuchPanel"), nullptr);
    for (const SRow& row : kRows) {
        SCOPED_TRACE(row.member);
        Hub& hub = *m_hub;
        CDataParse parser(kPayload, sizeof kPayload);
        Calls();

        row.create(hub, parser);
        EXPECT_EQ(Calls(), row.setUp) << "built and set up";
        const void* first = hub.FindPanel(row.member);
        ASSERT_NE(first, nullptr);

        CDataParse again(kPayload, sizeof kPayload);
        row.create(hub, again);
        switch (row.rule) {
        case kKeep:
            EXPECT_EQ(Calls(), Entries());
            EXPECT_EQ(hub.FindPanel(row.member), first) << "the same panel";
            break;
        case kReplace:
            EXPECT_EQ(Calls(), Join(row.extra, row.setUp)) << "the destroy, then a new panel";
            EXPECT_TRUE(Has(row.member));
            break;
        case kReplaceDirect:
            EXPECT_EQ(Calls(), row.setUp) << "deleted outright, then a new panel";
            EXPECT_TRUE(Has(row.member));
            break;
        case kToggle: {
            EXPECT_EQ(Calls(), Join(row.extra, Entries())) << "closed";
            EXPECT_FALSE(Has(row.member));
            CDataParse third(kPayload, sizeof kPayload);
            row.create(hub, third);
            EXPECT_EQ(Calls(), row.setUp) << "a third create opens it again";
            EXPECT_TRUE(Has(row.member));
            break;
        }
        case kRefresh:
            EXPECT_EQ(Calls(), row.refresh ? Entries{row.refresh} : Entries()) << "fed instead of built";
            EXPECT_EQ(hub.FindPanel(row.member), first);
            break;
        }

        row.destroy(hub);
        EXPECT_EQ(Calls(), Join(row.extra, Entries())) << "destroyed";
        EXPECT_FALSE(Has(row.member));
        row.destroy(hub);
        EXPECT_EQ(Calls(), Entries()) << "a second destroy finds nothing";

        if (!row.result)
            continue;
        m_fail = {row.setUp.front()};
        CDataParse failing(kPayload, sizeof kPayload);
        row.create(hub, failing);
        EXPECT_EQ(Calls(), Entries{row.setUp.front()}) << "the set-up ran and said no";
        EXPECT_FALSE(Has(row.member)) << "a failed set-up leaves no panel";
        m_fail.clear();
        CDataParse retry(kPayload, sizeof kPayload);
        row.create(hub, retry);
        EXPECT_EQ(Calls(), row.setUp) << "the next create tries anew";
        EXPECT_TRUE(Has(row.member));
        row.destroy(hub);
        Calls();
        EXPECT_FALSE(Has(row.member));
    }
}

// The become-stronger panel is built whole and notes nothing: without its layout, table
// and hero an opening leaves no panel and no window, and the next one tries anew (what
// it shows once built is in tests/guide).
TEST_F(HubCatalogue, TheBecomeStrongPanelTakesAFailedOpeningAway)
{
    for (int i = 0; i < 2; ++i) {
        m_hub->_CreateBecomeStrongUI(kPayload, sizeof kPayload);
        EXPECT_FALSE(Has("m_pBecomeStrong"));
    }
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(Calls(), Entries());
    m_hub->_DestroyBecomeStrongUI();
    EXPECT_FALSE(Has("m_pBecomeStrong"));
}

// The strengthening bless warning is built whole and notes nothing: without its layout an
// opening leaves no panel and no window; with it the warning stays, a second opening
// keeps it and the destroy takes it with its window (what it shows is in tests/growth).
TEST_F(HubCatalogue, TheBlessWarningTakesAFailedBuildAwayAndKeepsABuiltOne)
{
    for (int i = 0; i < 2; ++i) {
        m_hub->OpenStrengthBlessUI();
        EXPECT_FALSE(Has("m_pStrengthBlessTipsUI"));
    }
    EXPECT_EQ(Windows(), 0u);
    ASSERT_TRUE(uiw::SaveGrowthAssets(m_root));
    // The hidden bar's frame is an item picture.
    ASSERT_TRUE(uiw::WriteItemPictureSheet(m_root + "/ui/hud_items.plist", {6101}));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
    m_hub->OpenStrengthBlessUI();
    const void* first = m_hub->FindPanel("m_pStrengthBlessTipsUI");
    ASSERT_NE(first, nullptr);
    m_hub->OpenStrengthBlessUI();
    EXPECT_EQ(m_hub->FindPanel("m_pStrengthBlessTipsUI"), first);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(Calls(), Entries());
    m_hub->DestroyStrengthBlessUI();
    EXPECT_FALSE(Has("m_pStrengthBlessTipsUI"));
    EXPECT_EQ(Windows(), 0u);
}

// The not-enough-gold tip is built whole and notes nothing: without its layout a create
// leaves no panel; with it each create deletes the tip outright and builds a new one, and
// the destroy takes it with its window (what it shows is in tests/shop).
TEST_F(HubCatalogue, TheGoldTipTakesAFailedBuildAwayAndReplacesABuiltOne)
{
    m_hub->_CreateUnenoughUI(kPayload, sizeof kPayload);
    EXPECT_FALSE(Has("m_pMoneyUnenoughTipUI"));
    EXPECT_EQ(Windows(), 0u);
    ASSERT_TRUE(uiw::SaveShopAssets(m_root));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/mainUI.plist");
    m_hub->_CreateUnenoughUI(kPayload, sizeof kPayload);
    ASSERT_TRUE(Has("m_pMoneyUnenoughTipUI"));
    EXPECT_EQ(Windows(), 1u);
    m_hub->_CreateUnenoughUI(kPayload, sizeof kPayload);
    EXPECT_TRUE(Has("m_pMoneyUnenoughTipUI"));
    EXPECT_EQ(Windows(), 1u) << "the old tip went";
    EXPECT_EQ(Calls(), Entries());
    m_hub->_DestroyUnenoughUI();
    EXPECT_FALSE(Has("m_pMoneyUnenoughTipUI"));
    EXPECT_EQ(Windows(), 0u);
}

// The activity room and the login gift are built whole and note nothing: without their
// layouts (and the gift's activity) a create leaves no panel and the next one tries anew;
// with them the panel stays, a second create keeps it and the destroy takes it.
TEST_F(HubCatalogue, TheRoomAndTheLoginGiftTakeAFailedBuildAwayAndKeepABuiltOne)
{
    const struct {
        const char* member;
        void (Hub::*create)();
        void (Hub::*destroy)();
    } rows[] = {
        {"m_pActivityRoomUI", &Hub::_CreateActivityRoomUI, &Hub::_DestroyActivityRoomUI},
        {"m_pLoginGiftBtn", &Hub::CreateLoginGiftBtn, &Hub::DestroyLoginGiftBtn},
        {"m_pLoginGiftUI", &Hub::CreateLoginGiftUI, &Hub::DestroyLoginGiftUI},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        for (int i = 0; i < 2; ++i) {
            (m_hub.get()->*row.create)();
            EXPECT_FALSE(Has(row.member));
        }
        EXPECT_EQ(Windows(), 0u);
    }

    ASSERT_TRUE(uiw::SaveActivityRoomAssets(m_root));
    ASSERT_TRUE(uiw::SaveLoginGiftAssets(m_root));
    fixtures::TableWriter wage(fixtures::SignWageTableColumns());
    for (int days : {2, 5, 10, 17, 26})
        wage.AddRow(fixtures::LayoutRow(fixtures::SignWageTableColumns(), {{1, days}, {2, "1001,1"}, {3, ""}}));
    ASSERT_TRUE(wage.WriteFile(m_root + "/res/d_sign_wage.res"));
    fixtures::TableWriter activities(fixtures::ActivitiesTableColumns());
    activities.AddRow(fixtures::LayoutRow(fixtures::ActivitiesTableColumns(), {{1, 7601368}, {2, "gift"}, {3, 3}}));
    ASSERT_TRUE(activities.WriteFile(m_root + "/res/d_activities.res"));
    std::unique_ptr<Dax::CopenServerRewardMgr> table(new Dax::CopenServerRewardMgr());
    ASSERT_EQ(table->Init(), 1);
    m_hub->_CreateOpenServerActivity();
    Dax::CDataBuff list;
    list.PushShort(1);
    list.PushInt(7601368);
    list.PushInt(1);
    list.PushString("gift");
    list.PushString("1001,1");
    for (int i = 0; i < 8; ++i)
        list.PushInt(i == 0 ? 1 : 0);
    list.PushString("");
    list.PushString("");
    list.PushShort(0);
    list.PushString("");
    Dax::COpenServerMain::GetInstance()->DealActivityInfo(list.GetData(), static_cast<unsigned>(list.GetLength()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        (m_hub.get()->*row.create)();
        const void* first = m_hub->FindPanel(row.member);
        ASSERT_NE(first, nullptr);
        (m_hub.get()->*row.create)();
        EXPECT_EQ(m_hub->FindPanel(row.member), first) << "the same panel";
        (m_hub.get()->*row.destroy)();
        EXPECT_FALSE(Has(row.member));
        (m_hub.get()->*row.destroy)();
    }
    EXPECT_EQ(Windows(), 0u) << "nothing of them stays registered";
}

// The companion web page is built whole and notes nothing: without its layout a create
// leaves no panel; with it the panel stays, a second create keeps it and the destroy
// takes it (its web view is tests/pet's).
TEST_F(HubCatalogue, TheCompanionPageTakesAFailedBuildAwayAndKeepsABuiltOne)
{
    for (int i = 0; i < 2; ++i) {
        m_hub->CreatePetViewBeauty(kPayload, sizeof kPayload);
        EXPECT_FALSE(Has("m_pPetViewBeautyGirl"));
    }
    EXPECT_EQ(Windows(), 0u);
    ASSERT_TRUE(uiw::SavePetAssets(m_root));
    m_hub->CreatePetViewBeauty(kPayload, sizeof kPayload);
    const void* first = m_hub->FindPanel("m_pPetViewBeautyGirl");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Windows(), 1u);
    m_hub->CreatePetViewBeauty(kPayload, sizeof kPayload);
    EXPECT_EQ(m_hub->FindPanel("m_pPetViewBeautyGirl"), first) << "the same panel";
    m_hub->DestroyPetViewBeauty();
    EXPECT_FALSE(Has("m_pPetViewBeautyGirl"));
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(Calls(), Entries());
}

// The four-beasts tip stands only for a beast with a state: a failed build is taken away.
TEST_F(HubCatalogue, TheFourBeastsTipTakesAFailedBuildAwayAndKeepsABuiltOne)
{
    const unsigned char tortoise[] = {0, 0, 0, 4};
    m_hub->CreateFourBeastsTipsUI(tortoise, sizeof tortoise);
    EXPECT_FALSE(Has("m_pFourBeastsTipsUI")) << "no four-beasts logic";
    ASSERT_TRUE(uiw::SaveFourBeastsDialogs(m_root));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/silingfuti_tishi.plist"));
    Dax::CFourBeastsLogic beasts;
    Dax::SBeastsInfo state;
    state.type = 4;
    state.bless_value = 4550;
    beasts.GetBeastsInfoList().push_back(state);
    m_hub->CreateFourBeastsTipsUI(kPayload, 0);
    EXPECT_FALSE(Has("m_pFourBeastsTipsUI")) << "no type";
    EXPECT_EQ(testsupport::CountLogLines(m_root, "Report.zip", "10144 of 0 bytes cut short, dropped"), 1);
    m_hub->CreateFourBeastsTipsUI(tortoise, sizeof tortoise);
    const void* first = m_hub->FindPanel("m_pFourBeastsTipsUI");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Windows(), 1u);
    m_hub->CreateFourBeastsTipsUI(tortoise, sizeof tortoise);
    EXPECT_EQ(m_hub->FindPanel("m_pFourBeastsTipsUI"), first) << "the same dialog";
    m_hub->DestroyFourBeastsTipsUI();
    EXPECT_FALSE(Has("m_pFourBeastsTipsUI"));
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(HubCatalogue, RowsHiddenBySwitchesBuildNothingWhileTheSwitchIsOn)
{
    struct Case {
        const char* member;
        void (Hub::*create)();
        void (Hub::*destroy)();
        void (CSystemSetting::*hide)(bool);
    };
    const Case cases[] = {
        {"m_pFirstRechargeBtn", &Hub::_CreateFirstRechargeBtn, &Hub::_DestroyFirstRechargeBtn, &CSystemSetting::setHideVip},
        {"m_pToBeVipBtn", &Hub::_CreateToBeVipBtn, &Hub::_DestroyToBeVipBtn, &CSystemSetting::setHideVip},
        {"m_pUserCenter", &Hub::_CreateUserCenter, &Hub::_DestoryUserCenter, &CSystemSetting::SetHideWJDC},
        {"m_pFlowersBtn", &Hub::_CreateFlowersLogic, &Hub::_DestroyFlowersLogic, &CSystemSetting::SetHideQXSH},
    };
    CSystemSetting settings;
    settings.setResolutionSize(engine::Size(960, 640));  // the buttons' layouts are found by it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        (settings.*c.hide)(true);
        (m_hub.get()->*c.create)();
        EXPECT_FALSE(Has(c.member));
        EXPECT_EQ(Calls(), Entries()) << "nothing built, nothing set up";
        (settings.*c.hide)(false);
        (m_hub.get()->*c.create)();
        EXPECT_TRUE(Has(c.member));
        (m_hub.get()->*c.destroy)();
        Calls();
    }
}

TEST_F(HubCatalogue, ShortOrMissingPayloadsStillBuildWithZeroFields)
{
    // Cut inside the first field, or no payload at all: the fields read as zeros and
    // empty texts and the panel is built all the same. The first-recharge position is
    // whole or absent: a cut one builds nothing.
    const unsigned char cut[3] = {0, 0, 1};
    struct Case {
        const char* member;
        void (Hub::*create)(const void*, unsigned int);
        void (Hub::*destroy)();
        bool cutBuilds;
    };
    const Case cases[] = {
        {"m_pSureCancelFrame", &Hub::_CreateSureCancel, &Hub::_DestroySureCancel, true},
        {"m_pAgreeRefuseFrame", &Hub::_CreatAgreeRefuse, &Hub::_DestroyAgreeRefuse, true},
        {"m_pTeamNotice", &Hub::_CreatTeamNotice, &Hub::_DestroTeamNotice, true},
        {"m_pZoneBullNotice", &Hub::_CreateZoneBullNotice, &Hub::_DestroyZoneBullNotice, true},
        {"m_pFirstRechargeUI", &Hub::_CreateFirstRechargeUI, &Hub::_DestroyFirstRechargeUI, false},
        {"m_pTaoFaPrompt", &Hub::_CreateTaoFaPrompt, &Hub::_DestroyTaoFaPrompt, true},
        {"m_pTaskRequest", &Hub::_CreateTaskMess, &Hub::_DestroyTaskMess, true},
    };
    for (const Case& c : cases) {
        for (unsigned int length : {0u, static_cast<unsigned int>(sizeof cut)}) {
            SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(length) + " bytes");
            (m_hub.get()->*c.create)(length ? cut : nullptr, length);
            EXPECT_EQ(Has(c.member), length == 0 || c.cutBuilds);
            (m_hub.get()->*c.destroy)();
            EXPECT_FALSE(Has(c.member));
        }
    }
}

TEST_F(HubCatalogue, ACutTeamZoneInvitationBuildsNoNotice)
{
    // The invitation is read whole before anything is built.
    for (unsigned int length = 0; length < sizeof kInvite; ++length) {
        SCOPED_TRACE(length);
        m_hub->_CreateZoneTeamNotice(length ? kInvite : nullptr, length);
        EXPECT_FALSE(Has("m_pZoneTeamNotice"));
    }
    m_hub->_CreateZoneTeamNotice(kInvite, sizeof kInvite);
    EXPECT_TRUE(Has("m_pZoneTeamNotice"));
    m_hub->_DestroyZoneTeamNotice();
}

// ---- rows that do more ----

TEST_F(HubCatalogue, TheSkillBookSheetIsLoadedForThePanelAndUnloadedByEveryDestroy)
{
    std::vector<uiw::SheetFrame> frames(1);
    frames[0].name = "skill_bg.png";
    frames[0].w = 16;
    frames[0].h = 16;
    ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/skill.pvr", uiw::TinyImage(16, 16)));
    ASSERT_TRUE(uiw::SaveText(m_root + "/ui/skill.plist", uiw::SheetPlist("skill.pvr", frames)));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();

    m_hub->_CreateSkillUI();
    EXPECT_NE(cache->spriteFrameByName("skill_bg.png"), nullptr) << "loaded before the panel";
    m_hub->_DestroySkillUI();
    EXPECT_EQ(cache->spriteFrameByName("skill_bg.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("ui/skill.pvr"), nullptr);

    // Loaded by someone else, no panel: the destroy still unloads.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/skill.plist"));
    ASSERT_FALSE(Has("m_pSkillUI"));
    m_hub->_DestroySkillUI();
    EXPECT_EQ(cache->spriteFrameByName("skill_bg.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("ui/skill.pvr"), nullptr);
}

TEST_F(HubCatalogue, EndingTheSitDownPostsTheCloseOnlyWhenAPanelWent)
{
    m_hub->_DestroyDaZuoUI();
    EXPECT_EQ(Posted(), std::vector<unsigned int>()) << "no panel: nothing posted";
    m_hub->_CreatDaZuoUI();
    Posted();
    m_hub->_DestroyDaZuoUI();
    EXPECT_EQ(PostedWith(), (std::vector<hubtest::SPosted>{{195u, ""}}));
    EXPECT_FALSE(Has("m_pDaZuoUILogic"));
}

// The skill book and the new-skill notice are built whole (what they show is
// tests/skill's): the book stands once its layouts are there and a second create keeps
// it; a notice whose id is cut short, or whose skill has no record (no table here), is
// not kept, so the next skill builds a new one; a close without a notice does nothing.
TEST_F(HubCatalogue, TheSkillBookAndTheNewSkillNoticeAreBuiltWhole)
{
    m_hub->_CreateSkillUI();
    EXPECT_FALSE(Has("m_pSkillUI")) << "no layout: no book";
    ASSERT_TRUE(uiw::WriteSkillBookAssets(m_root));
    m_hub->_CreateSkillUI();
    const void* book = m_hub->FindPanel("m_pSkillUI");
    ASSERT_NE(book, nullptr);
    m_hub->_CreateSkillUI();
    EXPECT_EQ(m_hub->FindPanel("m_pSkillUI"), book);
    m_hub->_DestroySkillUI();
    EXPECT_FALSE(Has("m_pSkillUI"));

    const std::string whole = Int32(301);
    for (const std::string& payload : {whole.substr(0, 3), std::string(), whole, whole}) {
        m_hub->_CreateAddSkillUI(payload.empty() ? nullptr : payload.data(), payload.size());
        EXPECT_FALSE(Has("m_pAddSkillUI"));
    }
    m_hub->_CloseCurrentAddSkillUI();
    EXPECT_FALSE(Has("m_pAddSkillUI"));
    m_hub->_DestroyAddSkillUI();
}

// The true-qi panel and the realm bless tip are built whole too (what they show is
// tests/skill's): the panel stands once its layout is there and a second create keeps it;
// a bless tip whose source is cut short, or that finds no hero's realm row (none here),
// is not kept.
// The legend-weapon window, the star stone combine panel and the hidden weapon's bless
// warning are built whole: without
// their layouts and sheets nothing stays; with them 74 rebuilds the window every time, a
// second 94 keeps the warning, and the destroys take them (their pages: tests/legend). The
// star warning needs the star array's rows, which a bare hub has not.
TEST_F(HubCatalogue, TheLegendWindowAndItsWarningsAreBuiltWhole)
{
    m_hub->CreateLegendWeaponUI();
    m_hub->OpenHiddenWeaponBlessUI();
    m_hub->CreateMergeStoneUI(kPayload, sizeof kPayload);
    EXPECT_FALSE(Has("m_pStarArrayMergeStoneUI"));
    EXPECT_FALSE(Has("m_pLegendWeaponUI"));
    EXPECT_FALSE(Has("m_pHiddenWeaponBlessTipsUI"));
    ASSERT_TRUE(uiw::SaveStarArrayAssets(m_root));
    m_hub->CreateLegendWeaponUI();
    ASSERT_TRUE(Has("m_pLegendWeaponUI"));
    m_hub->OpenHiddenWeaponBlessUI();
    const void* warning = m_hub->FindPanel("m_pHiddenWeaponBlessTipsUI");
    ASSERT_NE(warning, nullptr);
    m_hub->OpenHiddenWeaponBlessUI();
    EXPECT_EQ(m_hub->FindPanel("m_pHiddenWeaponBlessTipsUI"), warning);
    m_hub->CreateStarArrayBlessUI();
    EXPECT_FALSE(Has("m_pStarArrayBlessTipsUI"));
    m_hub->CreateMergeStoneUI(kPayload, sizeof kPayload);
    const void* combine = m_hub->FindPanel("m_pStarArrayMergeStoneUI");
    ASSERT_NE(combine, nullptr);
    m_hub->CreateMergeStoneUI(kPayload, sizeof kPayload);
    EXPECT_EQ(m_hub->FindPanel("m_pStarArrayMergeStoneUI"), combine);
    m_hub->DestroyMergeStoneUI();
    EXPECT_FALSE(Has("m_pStarArrayMergeStoneUI"));
    EXPECT_EQ(Calls(), Entries());
    m_hub->DestroyLegendWeaponUI();
    m_hub->DestroyHiddenWeaponBlessUI();
    EXPECT_FALSE(Has("m_pLegendWeaponUI"));
    EXPECT_FALSE(Has("m_pHiddenWeaponBlessTipsUI"));
}

TEST_F(HubCatalogue, TheTrueQiPanelAndTheBlessTipAreBuiltWhole)
{
    m_hub->_CreateGetZhenqiPathUI();
    EXPECT_FALSE(Has("m_pGetZhenQiPath")) << "no layout: no panel";
    ASSERT_TRUE(uiw::WriteRealmTipAssets(m_root));
    m_hub->_CreateGetZhenqiPathUI();
    const void* panel = m_hub->FindPanel("m_pGetZhenQiPath");
    ASSERT_NE(panel, nullptr);
    m_hub->_CreateGetZhenqiPathUI();
    EXPECT_EQ(m_hub->FindPanel("m_pGetZhenQiPath"), panel);
    m_hub->_DestroyGetZhenqiPathUI();
    EXPECT_FALSE(Has("m_pGetZhenQiPath"));

    const std::string whole = Int32(1);
    for (const std::string& payload : {whole.substr(0, 3), std::string(), whole}) {
        m_hub->_CreateRealmBlessTips(payload.empty() ? nullptr : payload.data(), payload.size());
        EXPECT_FALSE(Has("m_pRealmBlessTip"));
    }
    m_hub->_DestroyRealmBlessTips();
    EXPECT_FALSE(Has("m_pRealmBlessTip"));
}

TEST_F(HubCatalogue, ShortLevelUpsAndEquipmentReportsShowNothing)
{
    // A level-up shorter than its level is dropped: no banner. A short equipment report
    // leaves the new popup empty (it asks to be closed).
    WriteBannerLayout();
    const unsigned char cut[3] = {0, 0, 1};
    for (unsigned int length : {0u, static_cast<unsigned int>(sizeof cut)}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        m_hub->_CreateLevelUpTipsUI(length ? cut : nullptr, length);
        EXPECT_FALSE(Has("m_pLevelUpTipsUI"));
        m_hub->_CreateAddNewEquip(length ? cut : nullptr, length);
        const CAddNewEquip* popup = static_cast<const CAddNewEquip*>(m_hub->FindPanel("m_pAddNewEquip"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetForm(), nullptr);
        m_hub->_DestroyAddNewEquip();
    }
    EXPECT_EQ(Calls(), Entries());
}

TEST_F(HubCatalogue, TwoLevelUpsLeaveOneBannerOfTheSecondLevelAndAFailedBannerLeavesNone)
{
    WriteBannerLayout();
    const std::string level10 = Int32(10);
    const std::string level11 = Int32(11);
    m_hub->_CreateLevelUpTipsUI(level10.data(), level10.size());
    m_hub->_CreateLevelUpTipsUI(level11.data(), level11.size());
    const CLevelUpTipsUI* tip = static_cast<const CLevelUpTipsUI*>(m_hub->FindPanel("m_pLevelUpTipsUI"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetLevel(), 11);
    int banners = 0;
    for (engine::Node* n : m_mgr->getChildren()) {
        const Dax::CWidgetForm* f = dynamic_cast<const Dax::CWidgetForm*>(n);
        banners += f && f->GetName() == "form_main_upgrade";
    }
    EXPECT_EQ(banners, 1) << "the first banner went";
    EXPECT_EQ(tip->GetForm() ? tip->GetForm()->getParent() : nullptr, m_mgr);

    // A layout without a digit: the build fails and the hub keeps no banner.
    WriteBannerLayout({"currency_num_levelup_02"});
    m_hub->_CreateLevelUpTipsUI(level10.data(), level10.size());
    EXPECT_FALSE(Has("m_pLevelUpTipsUI"));
    for (engine::Node* n : m_mgr->getChildren()) {
        const Dax::CWidgetForm* f = dynamic_cast<const Dax::CWidgetForm*>(n);
        EXPECT_FALSE(f && f->GetName() == "form_main_upgrade") << "no banner left";
    }
}

TEST_F(HubCatalogue, FirstRechargePanelTakesThePositionOrMinusOne)
{
    CDataBuff position;
    position.PushFloat(12.5f);
    position.PushFloat(-3.f);
    m_hub->_CreateFirstRechargeUI(position.GetData(), position.GetLength());
    EXPECT_TRUE(Has("m_pFirstRechargeUI"));
    m_hub->_DestroyFirstRechargeUI();
    m_hub->_CreateFirstRechargeUI(nullptr, 0);
    EXPECT_TRUE(Has("m_pFirstRechargeUI"));
    m_hub->_DestroyFirstRechargeUI();
    EXPECT_FALSE(Has("m_pFirstRechargeUI"));
    // Where the window stands is tests/shop's (the panel is built whole).
}

TEST_F(HubCatalogue, TheRenameButtonHidesBehindTheMainPanelEvenWhenNothingIsBuilt)
{
    // Without the button both operations only try to build and remove the panel, which
    // without its layout is not made.
    m_hub->CreateGaiMingKaMainUI();
    EXPECT_EQ(m_hub->FindPanel("m_pGaiMingKaMainUI"), nullptr);
    m_hub->DestoryGaiMingKaMainUI();
    EXPECT_EQ(Calls(), Entries{});

    m_hub->CreateGaiMingBtn();
    const CGaiMingBtn* button = static_cast<const CGaiMingBtn*>(m_hub->FindPanel("m_pGaiMingBtn"));
    ASSERT_NE(button, nullptr);
    Calls();
    m_hub->CreateGaiMingKaMainUI();
    EXPECT_FALSE(button->IsFormShow());
    const_cast<CGaiMingBtn*>(button)->SetFormShow(true);
    m_hub->CreateGaiMingKaMainUI();
    EXPECT_FALSE(button->IsFormShow()) << "the panel already open still hides the button";
    EXPECT_EQ(Calls(), (Entries{"CGaiMingBtn::SetFormShow", "CGaiMingBtn::SetFormShow", "CGaiMingBtn::SetFormShow"}));

    m_hub->DestoryGaiMingKaMainUI();
    EXPECT_TRUE(button->IsFormShow());
    const_cast<CGaiMingBtn*>(button)->SetFormShow(false);
    m_hub->DestoryGaiMingKaMainUI();
    EXPECT_TRUE(button->IsFormShow()) << "shown again also without the main panel";
    m_hub->DestroyGaiMingBtn();
}

TEST_F(HubCatalogue, SandFieldListWithFalseAsksTheServerAndBuildsNothing)
{
    m_hub->CreateSCBZLIST(false);
    EXPECT_TRUE(m_sent.empty()) << "no sand-field logic: nothing asked";
    EXPECT_FALSE(Has("m_pSCBZRequestList"));

    CShaChangeBaiZhanLogic sandField;  // asks for its record (175201) as it is made
    sandField.SetSelectZoneID(4107);
    m_hub->CreateSCBZLIST(false);
    EXPECT_EQ(m_sent, (std::vector<std::string>{Int32(175201), Int32(175203) + Int32(4107)}));
    EXPECT_FALSE(Has("m_pSCBZRequestList"));
    EXPECT_EQ(Calls(), Entries());
}

TEST_F(HubCatalogue, RechargeButtonOnlyOnItsChannelOrWithoutLoginData)
{
    struct Case {
        const char* what;
        bool login;
        int platform;
        bool built;
    };
    const Case cases[] = {
        {"another channel", true, Hub::kRechargeBtnChannel + 1, false},
        {"no channel reported", true, 0, false},
        {"its channel", true, Hub::kRechargeBtnChannel, true},
        {"no login data", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.login && !m_login)
            m_login.reset(new CLoginData());
        if (!c.login)
            m_login.reset();
        if (m_login)
            m_login->m_nPlatformId = c.platform;
        m_hub->CreateRechargeBtn();
        EXPECT_EQ(Has("m_pRecharge"), c.built);
        EXPECT_EQ(Calls(), Entries());
        m_hub->DestroyRechargeBtn();
    }
}

TEST_F(HubCatalogue, KillBossMessagesMakeThePanelOnceAndReachItEveryTime)
{
    EXPECT_FALSE(Has("m_pKillBoss"));
    m_hub->_OnKillBossActivityMsg(456, nullptr, 0);
    const void* panel = m_hub->FindPanel("m_pKillBoss");
    ASSERT_NE(panel, nullptr);
    m_hub->_OnKillBossActivityMsg(457, kPayload, sizeof kPayload);
    EXPECT_EQ(m_hub->FindPanel("m_pKillBoss"), panel);
    // Built whole, it notes nothing (tests/zone follows it).
    EXPECT_EQ(Calls(), Entries());
}

TEST_F(HubCatalogue, ProcessWideLogicsAreMadeOnceAndDeletedByTheirDestroys)
{
    EXPECT_EQ(CMainBtnsLogic::GetInstance(), nullptr);
    m_hub->_CreatMainBtnsUI();
    CMainBtnsLogic* buttons = CMainBtnsLogic::GetInstance();
    ASSERT_NE(buttons, nullptr);
    m_hub->_CreatMainBtnsUI();
    EXPECT_EQ(CMainBtnsLogic::GetInstance(), buttons) << "an existing row stays";
    EXPECT_EQ(Calls(), Entries()) << "the row is built whole and notes nothing";
    m_hub->_DestroyMainBtnsUI();
    EXPECT_EQ(CMainBtnsLogic::GetInstance(), nullptr);
    m_hub->_DestroyMainBtnsUI();

    m_hub->_CreatHideBtnUI();
    CHideBtnLogic* hide = CHideBtnLogic::GetInstance();
    ASSERT_NE(hide, nullptr);
    m_hub->_CreatHideBtnUI();
    EXPECT_EQ(CHideBtnLogic::GetInstance(), hide) << "a second switch would leave the first behind";
    EXPECT_EQ(Calls(), Entries()) << "the switch is built whole and notes nothing";
    delete hide;

    m_hub->CreateMarryLogic();
    CMarriageLogic* marriage = CMarriageLogic::GetInstance();
    ASSERT_NE(marriage, nullptr);
    m_hub->CreateMarryLogic();
    EXPECT_EQ(CMarriageLogic::GetInstance(), marriage);
    m_hub->DestroyMarryLogic();
    EXPECT_EQ(CMarriageLogic::GetInstance(), nullptr);
    m_hub->DestroyMarryLogic();

    m_hub->CreateBattleLogic();
    CClassicBattleLogic* battle = CClassicBattleLogic::GetInstance();
    ASSERT_NE(battle, nullptr);
    m_hub->CreateBattleLogic();
    EXPECT_EQ(CClassicBattleLogic::GetInstance(), battle);
    EXPECT_EQ(Calls(), Entries{"CClassicBattleLogic::GetBattleInfo"}) << "asked once, by the new logic only";
    m_hub->DestroyBattleLogic();
    EXPECT_EQ(CClassicBattleLogic::GetInstance(), nullptr);
    m_hub->DestroyBattleLogic();
}

TEST_F(HubCatalogue, TheActivityHubIsOnlyForwardedToNeverBuilt)
{
    m_hub->_CreateActivityFun(3);
    m_hub->_DestroyActivityFun();
    EXPECT_FALSE(Has("m_pActivityFunBtn"));
    EXPECT_EQ(Calls(), Entries());
}

// The activity hub that Init builds: an entry opens it, the destroy only closes it.
class HubActivityHub : public hubtest::HubLifeTest
{
};

TEST_F(HubActivityHub, InitsHubIsOpenedOnAnEntryAndClosedWithoutGoing)
{
    ASSERT_TRUE(Hub().Init());
    const CActivityFunBtn* panel = static_cast<const CActivityFunBtn*>(Hub().FindPanel("m_pActivityFunBtn"));
    ASSERT_NE(panel, nullptr);
    Journal();
    Hub()._CreateActivityFun(3);
    EXPECT_EQ(Hub().FindPanel("m_pActivityFunBtn"), panel);
    Hub()._CreateActivityFun(5);
    EXPECT_EQ(Hub().FindPanel("m_pActivityFunBtn"), panel) << "every entry reaches the same hub";
    Hub()._DestroyActivityFun();
    EXPECT_EQ(Hub().FindPanel("m_pActivityFunBtn"), panel) << "closed, not deleted";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CActivityFunBtn::Init", "CActivityFunBtn::Init",
                                                   "CActivityFunBtn::CloseUI"}));
}

// ---- skill slots ----

class HubSkillSlots : public HubCatalogue
{
protected:
    CSkillGridUI* Slot(int i) { return m_hub->GetSkillGrid(i); }

    // Skill ids by slot; 0 leaves a slot empty of a skill.
    void Give(const std::vector<int>& skills)
    {
        for (int i = 0; i < static_cast<int>(skills.size()); ++i)
            Slot(i)->SetCurrentSkillID(skills[i]);
    }

    std::vector<bool> Enabled()
    {
        std::vector<bool> out;
        for (int i = 0; i < Hub::kSkillGridCount; ++i)
            out.push_back(Slot(i) && Slot(i)->GetIsEnable());
        return out;
    }
    std::vector<bool> Selected()
    {
        std::vector<bool> out;
        for (int i = 0; i < Hub::kSkillGridCount; ++i)
            out.push_back(Slot(i) && Slot(i)->GetSelect());
        return out;
    }

    void Default(int skillId)
    {
        const std::string payload = Int32(skillId);
        m_hub->_SetDefaultSkillGrid(payload.data(), payload.size());
    }
    void Change(int n)
    {
        const std::string payload = Int32(n);
        m_hub->_ChangeSkillGrid(payload.data(), payload.size());
    }

    // Slots mark only skills the hero owns: a hero with the skills 11 to 20.
    void SetUp() override
    {
        HubCatalogue::SetUp();
        m_hero = new Dax::CRole();
        for (int id = 11; id <= 20; ++id) {
            Dax::SSkillInfo skill;
            skill.llInstanceId = 100 + id;
            skill.nSkillId = id;
            skill.nLevel = 1;
            m_hero->AddSkill(skill);
        }
    }
    void TearDown() override
    {
        m_hub->_DestroySkillGridUI();
        delete m_hero;
        HubCatalogue::TearDown();
    }
    Dax::CRole* m_hero = nullptr;

    const std::vector<bool> kFirstPage = {true, true, true, true, true, false, false, false, false, false};
    const std::vector<bool> kSecondPage = {false, false, false, false, false, true, true, true, true, true};
};

TEST_F(HubSkillSlots, TenSlotsOnFiveFormsWithTheFirstPageEnabled)
{
    m_hub->_CreateSkillGridUI();
    for (int i = 0; i < Hub::kSkillGridCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Slot(i), nullptr);
        EXPECT_EQ(Slot(i)->GetIndex(), i);
        EXPECT_EQ(Slot(i)->GetFormName(), "ui/main_skillgrid" + std::to_string(i % 5 + 1) + ".ui");
    }
    EXPECT_EQ(Enabled(), kFirstPage);
    EXPECT_EQ(Slot(10), nullptr);
    EXPECT_EQ(Slot(-1), nullptr);
}

TEST_F(HubSkillSlots, ASecondCreateLeavesTheExistingSlotsAlone)
{
    m_hub->_CreateSkillGridUI();
    std::vector<CSkillGridUI*> before;
    for (int i = 0; i < Hub::kSkillGridCount; ++i)
        before.push_back(Slot(i));
    Slot(0)->SetIsEnable(false);
    Slot(7)->SetIsEnable(true);
    Calls();
    m_hub->_CreateSkillGridUI();
    EXPECT_EQ(Calls(), Entries()) << "no slot made or set up again";
    for (int i = 0; i < Hub::kSkillGridCount; ++i)
        EXPECT_EQ(Slot(i), before[i]) << i;
    EXPECT_FALSE(Slot(0)->GetIsEnable());
    EXPECT_TRUE(Slot(7)->GetIsEnable());
}

TEST_F(HubSkillSlots, SelectingASkillOnTheHiddenPageFlipsEveryPage)
{
    m_hub->_CreateSkillGridUI();
    Give({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Slot(1)->SelectGrid();
    Calls();

    Default(18);  // slot 7: not selected, disabled
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, false, false, false, true, false, false}));
    EXPECT_EQ(Enabled(), kSecondPage);

    Default(18);  // already selected: no page flip
    EXPECT_EQ(Enabled(), kSecondPage);
    EXPECT_EQ(Slot(7)->GetSelect(), true);

    Default(12);  // slot 1 on the now hidden first page
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Enabled(), kFirstPage);

    Default(13);  // slot 2 on the shown page: selected, no flip
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(Enabled(), kFirstPage);
}

TEST_F(HubSkillSlots, ASkillNoSlotHoldsOnlyCancelsTheSelection)
{
    m_hub->_CreateSkillGridUI();
    Give({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Slot(3)->SelectGrid();
    Slot(8)->SelectGrid();
    Default(99);
    EXPECT_EQ(Selected(), std::vector<bool>(10, false));
    EXPECT_EQ(Enabled(), kFirstPage);
}

// A slot naming a skill the hero lacks refuses the selection: the hero's default then
// brings no hidden page up, and the old selection is still cancelled.
TEST_F(HubSkillSlots, ADefaultSkillTheHeroLacksBringsNoPageUp)
{
    m_hub->_CreateSkillGridUI();
    Give({11, 12, 13, 14, 15, 16, 17, 99, 19, 20});
    Slot(2)->SelectGrid();
    Default(99);  // slot 7 on the hidden page
    EXPECT_EQ(Selected(), std::vector<bool>(10, false));
    EXPECT_EQ(Enabled(), kFirstPage);
}

TEST_F(HubSkillSlots, ChangingTheSlotMovesTheSelectionWithinOneToTen)
{
    m_hub->_CreateSkillGridUI();
    Give({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Slot(4)->SelectGrid();
    struct Case {
        int n;
        int selected;  // the one selected slot after, -1 none
    };
    const Case cases[] = {{0, 4}, {11, 4}, {-5, 4}, {INT_MIN, 4}, {INT_MAX, 4}, {1, 0}, {10, 9}, {6, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Change(c.n);
        std::vector<bool> expected(10, false);
        if (c.selected >= 0)
            expected[c.selected] = true;
        EXPECT_EQ(Selected(), expected);
    }
    // Without slots nothing happens at all.
    m_hub->_DestroySkillGridUI();
    Calls();
    Change(3);
    EXPECT_EQ(Calls(), Entries());
}

TEST_F(HubSkillSlots, TheShowcaseRowIsTheSlotsAndTheShield)
{
    m_hub->CreateExhibitUI();
    for (int i = 0; i < Hub::kSkillGridCount; ++i)
        EXPECT_NE(Slot(i), nullptr) << i;
    EXPECT_TRUE(Has("m_pNeiLiDunLogic"));
    m_hub->DestoryExhibitUI();
    for (int i = 0; i < Hub::kSkillGridCount; ++i)
        EXPECT_EQ(Slot(i), nullptr) << i;
    EXPECT_FALSE(Has("m_pNeiLiDunLogic"));
}

TEST_F(HubSkillSlots, TheHudShiftReachesTheLowerEdgeInOrder)
{
    // The jump and shield buttons, built whole, take the shift too but note nothing.
    const Entries lower = {"CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc",
                           "CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc",
                           "CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc", "CSkillGridUI::MessageProc",
                           "CSkillGridUI::MessageProc"};
    // The experience bar and the meditation panel, built whole, take the shift too but
    // note nothing (tests/hud follows the bar's move).
    m_hub->_UpUI();
    EXPECT_EQ(Calls(), Entries()) << "no pieces yet";
    m_hub->_CreatTiaoyueUI();
    m_hub->_CreatNeiLiDunUI();
    m_hub->_CreateSkillGridUI();
    m_hub->_CreatExperienceUI();
    m_hub->_CreatDaZuoUI();
    Calls();
    m_hub->_UpUI();
    EXPECT_EQ(Calls(), lower);
    m_hub->_DownUI();
    EXPECT_EQ(Calls(), lower);
    m_hub->_DestroyTiaoyueUI();
    m_hub->_DestroyNeiLiDunUI();
    m_hub->_DestroyExperienceUI();
    m_hub->_DestroyDaZuoUI();
}

} // namespace

// The companion panels are built whole and note nothing: without their layouts a create
// leaves no panel; with them the choice and purchase panels stay and a second create
// keeps them, while a second sign-in panel replaces the first (what they show is
// tests/pet's).
TEST_F(HubCatalogue, TheCompanionPanelsTakeAFailedBuildAwayAndKeepOrReplaceABuiltOne)
{
    std::unique_ptr<CAniFormatMananger> formats(new CAniFormatMananger());
    CDataBuff open;
    open.PushInt(1);
    open.PushFloat(-1.f);
    open.PushFloat(-1.f);
    const std::string sign(open.GetData(), static_cast<size_t>(open.GetLength()));
    const std::string buy = sign.substr(4);
    auto makeAll = [&] {
        m_hub->_CreateGetBeautyGirlUI();
        m_hub->_CreateSignGetBeautyUI(sign.data(), static_cast<unsigned>(sign.size()));
        m_hub->_CreateBuyBeautyUI(buy.data(), static_cast<unsigned>(buy.size()));
    };
    const char* const members[] = {"m_pGetBeautyGirlUI", "m_pSignGetBeautyGirlUI", "m_pBuyBeautyGirlUI"};
    makeAll();
    for (const char* m : members)
        EXPECT_FALSE(Has(m)) << m;
    EXPECT_EQ(Windows(), 0u);

    ASSERT_TRUE(uiw::SaveCompanionAssets(m_root));
    // The purchase panel shows the phone companion's figure, without which it fails.
    animw::BSpriteWriter figure;
    figure.AddSimpleAnimation({animw::FrameModule{figure.AddModule(0, 0, 20, 40), -10, 40, 0}}, {1});
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/effect/ui/roleshow/pet/712/", figure, 1));
    makeAll();
    const void* choice = m_hub->FindPanel("m_pGetBeautyGirlUI");
    const void* signPanel = m_hub->FindPanel("m_pSignGetBeautyGirlUI");
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(signPanel, nullptr);
    const void* buyPanel = m_hub->FindPanel("m_pBuyBeautyGirlUI");
    ASSERT_NE(buyPanel, nullptr);
    EXPECT_EQ(Windows(), 3u);
    m_hub->_CreateBuyBeautyUI(buy.data(), static_cast<unsigned>(buy.size()));
    EXPECT_EQ(m_hub->FindPanel("m_pBuyBeautyGirlUI"), buyPanel) << "the same panel";
    m_hub->_CreateSignGetBeautyUI(sign.data(), static_cast<unsigned>(sign.size()));
    EXPECT_EQ(Windows(), 3u) << "the new sign-in panel replaced the old one";
    m_hub->_CreateGetBeautyGirlUI();
    EXPECT_EQ(m_hub->FindPanel("m_pGetBeautyGirlUI"), choice) << "the same panel";
    m_hub->_DestroyGetBeautyGirlUI();
    m_hub->_DestroySignGetBeautyUI();
    m_hub->_DestroyBuyBeautyUI();
    for (const char* m : members)
        EXPECT_FALSE(Has(m)) << m;
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(Calls(), Entries());
}
