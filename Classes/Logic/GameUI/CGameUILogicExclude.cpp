// The hub's answers to global signals: the close message of a window an exclusive
// window pushed aside, the HUD collapse, the attribute and VIP changes and the
// function unlock. Each signal turns into one client message or one call.
#include "Logic/GameUI/CGameUILogic.h"

#include "Eneity/Role/Role.h"
#include "Utility/CGlobalData.h"
#include "Logic/GameUI/HubPanels.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// A form name and the message that closes its panel. Several names may share one id: "help_newsys"
// and "help_newsys2" both lead to 283.
struct SExcludeRow {
    const char* form;
    int closeId;
};

// Form name -> the client message that closes the panel owning it. The groups
// themselves are the widget registry's ("Config/database/UIexclude.xml").
const SExcludeRow kExcludeRows[] = {
    {"task", 160}, {"bot", 188}, {"chatview", 147}, {"map1", 133}, {"npc_renwu", 182}, {"pet", 217},
    {"player", 49}, {"shop", 168}, {"skill", 208}, {"vipshop_UI", 170}, {"revive", 201},
    {"player_mounts_zqjj", 255}, {"player_mounts_jnsj", 245}, {"player_mounts_xiajieyulan", 253},
    {"player_mounts_zqjjdhd", 60}, {"package", 144}, {"options", 176}, {"activity_form", 289},
    {"firstrecharge_form", 263}, {"country", 305}, {"digongxunbao", 308}, {"militarystrategy", 468},
    {"zoumazhanjiang_main", 457}, {"tiaozhan_juqingfuben", 370}, {"exercise", 310}, {"party", 312},
    {"country_zhengba_paihang", 446}, {"faction_main", 10016}, {"top", 314}, {"help_newsys", 283},
    {"help_newsys2", 283}, {"newevent", 524}, {"vipmain", 486}, {"vipmain_reward", 488},
    {"baitan_main", 10031}, {"baitan_shangjia", 10042}, {"tree", 498}, {"strengthen", 490},
    {"army_form", 114}, {"haoyou_main", 10047}, {"pointdownlip", 501}, {"otherplayer", 510},
    {"vavoz", 10059}, {"storage", 10065}, {"biwudao", 516}, {"trade", 10070}, {"refix_form", 71},
    {"horseweapon_preview", 10087}, {"horseweapon_lvup", 10089}, {"stage_up_need_form", 10091},
    {"horseweapon_cancletip", 10093}, {"loop", 10099}, {"collect", 112}, {"dailygift_form", 323},
    {"bow", 398}, {"qiyao_main", 10077}, {"main_skillex", 10082}, {"rechargegift_form", 10126},
    {"wedding", 400}, {"hufu_bookxuexi", 10136}, {"hufu_bookues", 402}, {"hufu_jianding", 404},
    {"weddinggift_form", 346}, {"mate_skill", 353}, {"wedding_cele_form", 352}, {"break_form", 339},
    {"divorceagreement_form", 327}, {"divorcebyconsent_form", 329}, {"offer_form", 341},
    {"ringshop_form", 334}, {"widge_ningdan_form", 10131}, {"bianqiang_main_list", 410},
    {"legendweapon_form", 75}, {"jingdianzhanyi_main", 360}, {"crystalball_form", 81},
    {"newlegend_form", 422}, {"choujiang_main", 125}, {"player_shuxingdan", 130},
    {"qingrenjie_songhua", 40}, {"silingfuti_main", 10143}, {"gaimingka", 276}, {"gaimingka_main", 278},
};

const int kVipTypeSilver = 101;
const int kVipTypeGold = 103;

} // namespace

// Adds one form to m_uiExclude, the map _DoUIExclude searches. Registering a name a second time
// overwrites the earlier id, so the later entry wins.
void CGameUILogic::_RegisterUIExclude(const std::string& name, int id)
{
    // Zero is refused as an id, so a form found in the map has a real message to send.
    if (name.empty() || id == 0)
        return;
    m_uiExclude[name] = id;
}

// Has to run before the first exclude event arrives: a form that is not in the map yet is ignored
// by _DoUIExclude.
void CGameUILogic::_RegisterAllUIExclude()
{
    for (const SExcludeRow& row : kExcludeRows)
        _RegisterUIExclude(row.form, row.closeId);
}

// Turns a form name into its close message. An event for "shop" finds 168, and message 168 goes
// out with no payload; a form that was never registered sends nothing.
void CGameUILogic::_DoUIExclude(Event& event)
{
    if (event.name != CUIExcludeEvent::EventName)
        return;
    // The fields are read only after a checked cast. An event that carries the right name but is
    // of another class gives null here and is dropped.
    CUIExcludeEvent* exclude = dynamic_cast<CUIExcludeEvent*>(&event);
    if (!exclude)
        return;
    // A lookup with find leaves the map unchanged. Indexing with [] would insert an unknown form
    // with id 0, and message 0 would then be sent.
    std::map<std::string, int>::const_iterator it = m_uiExclude.find(exclude->strFormName);
    if (it == m_uiExclude.end())
        return;
    // To the back of the queue: the panel closes after the registry's add returned,
    // so the new window is on screen when the pushed-aside one goes.
    SendMsg(static_cast<unsigned int>(it->second), nullptr, 0);
}

// Hands one message unchanged to the HUD parts, in the order of the table. The hub does not look
// at the id or the payload itself.
void CGameUILogic::_HideShowUI(unsigned int id, const void* payload, unsigned int length)
{
    // A plain function pointer is enough because the lambdas capture nothing. The hub comes in as
    // an argument, so one static table serves any hub object.
    typedef void (*Pass)(CGameUILogic&, unsigned int, const void*, unsigned int);
// The member is tested when the message is passed, not when the table is built. A panel that is
// not up at that moment is skipped, and the table holds no panel pointer that could go stale.
#define HUB_PASS(member) \
    [](CGameUILogic& h, unsigned int i, const void* p, unsigned int n) { if (h.member) h.member->MessageProc(i, p, n); }
// For parts reached through their own GetInstance instead of a hub member, which is why the hub
// argument has no name here.
#define HUB_PASS_ONE(cls) \
    [](CGameUILogic&, unsigned int i, const void* p, unsigned int n) { \
        if (cls* one = cls::GetInstance()) one->MessageProc(i, p, n); \
    }
    static const Pass kHud[] = {
        HUB_PASS_ONE(CMainBtnsLogic),
        HUB_PASS(m_pExperienceArticleUILogic),
        HUB_PASS(m_pActivityBtnUILogic),
        HUB_PASS(m_pChatBtnLogic),
        HUB_PASS(m_pHorseBtn),
        HUB_PASS(m_pUserCenter),
        HUB_PASS(m_pGuildButton),
        HUB_PASS(m_pMasterHeadLogic),
        HUB_PASS(m_pNeiLiDunLogic),
        HUB_PASS(m_pTiaoyueLogic),
        HUB_PASS(m_pPKModeLogic),
        HUB_PASS(m_pPlugBtnLogic),
        HUB_PASS(m_pSitBtnLogic),
        [](CGameUILogic& h, unsigned int i, const void* p, unsigned int n) {
            // The skill slots are an array, so one table entry covers the whole row. Empty slots
            // are skipped one by one and the others still get the message.
            for (CSkillGridUI* slot : h.m_pSkillGrid)
                if (slot)
                    slot->MessageProc(i, p, n);
        },
        HUB_PASS(m_pLineMapUILogic),
        HUB_PASS(m_pBuffLogic),
        HUB_PASS(m_pFirstRechargeBtn),
        HUB_PASS(m_pToBeVipBtn),
        HUB_PASS(m_pDaZuoUILogic),
        HUB_PASS(m_pCountryBtn),
        HUB_PASS(m_pFlowersBtn),
        HUB_PASS(m_pLoginGiftBtn),
        HUB_PASS(m_pOpenServerButton),
        HUB_PASS(m_pMultiRechargeBtn),
        HUB_PASS(m_pRecharge),
        HUB_PASS_ONE(CPlatformActivity),
    };
#undef HUB_PASS
#undef HUB_PASS_ONE
    for (Pass pass : kHud)
        pass(*this, id, payload, length);
}

// Client 51, from the memory monitor: the notice once per hub, for low-level heroes.
void CGameUILogic::_CallBackMemLack()
{
    // Without a hero the function leaves before the flag is set, so a later call can still show
    // the notice.
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // The constant is the fallback when the global table or its row is missing; a row that exists
    // wins. With a threshold of 40, a hero of level 39 gets the notice and one of level 40 does
    // not.
    int threshold = kMemLackLevel;
    if (CGlobalData* globals = CGlobalData::GetInstance()) {
        if (GlobalData* row = globals->GetGlobalData(kMemLackLevelRow))
            threshold = row->value;
    }
    if (m_bMemLackNoticed || hero->GetLevel() >= threshold)
        return;
    // Set only on the path that sends. A call turned away by the level check does not use up the
    // one notice.
    m_bMemLackNoticed = true;
    SendMsg(MsgId::kMemNoticeOpen, nullptr, 0);
}

// Reacts to each attribute change event, not just to a level change: which attribute changed is
// not checked here before the offer is made.
void CGameUILogic::_CallBackRoleLvChange(Event& event)
{
    if (event.name != CRoleAttrChanged::EventName)
        return;
    _OfferDownloadReward();
}

void CGameUILogic::CallBackRoleVip(Event& event)
{
    if (event.name != CVipChangeEvt::EventName)
        return;
    CVipChangeEvt* change = dynamic_cast<CVipChangeEvt*>(&event);
    if (!change)
        return;
    // The silver and gold cards still leave the way to a full VIP open.
    const bool stillOffered =
        change->nFlag == 0 || change->nVipType == kVipTypeSilver || change->nVipType == kVipTypeGold;
    // nFlag 0 opens the button for any type. With another nFlag, types 101 and 103 still open it,
    // while a type such as 102 closes it.
    SendMsg(stillOffered ? MsgId::kToBeVipBtnOpen : MsgId::kToBeVipBtnClose, nullptr, 0);
}

void CGameUILogic::OpenFunCallBack(Event& event)
{
    // The first of two ways to the marriage logic. This event carries no function id to compare,
    // so the guide is asked whether the function is already open.
    if (event.name == COpenFunInitOverEvent::EventName) {
        CGameGuide* guide = CGameGuide::GetInstance();
        if (guide && guide->GetFunIsOpen(kMarriageFunction))
            CreateMarryLogic();
        return;
    }
    if (event.name != COpenFunEvent::EventName)
        return;
    // The second way: a single function was unlocked, and the event names it. Ids other than the
    // marriage function are ignored.
    COpenFunEvent* open = dynamic_cast<COpenFunEvent*>(&event);
    if (open && open->nFunId == kMarriageFunction)
        CreateMarryLogic();
}

} // namespace Dax
