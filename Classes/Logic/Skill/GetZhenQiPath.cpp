/*
 * Shows a window that lists seven ways to gain zhenqi, each with a button that starts or opens
 * that activity. InitUI binds the buttons, sets the fixed texts and gives each button its EWay
 * value as key. A click passes that key to _Go, which posts a local message, sends a server
 * request or calls the hero, and its result says whether the window should be asked to close. The
 * captions for the race island and the country war depend on the state at opening and are not
 * refreshed afterwards.
 */
#include "Logic/Skill/GetZhenQiPath.h"

#include <string>
#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CGetZhenQiPath::kLayout = "ui/wushustate_zhenqihuoqutujing.ui";

namespace {

const char* const kLogFile = "CGetZhenQiPath.log";
// Requests: enter the contest island (32-bit 0), enter the country war (8-bit 1).
const int kRaceIslandMap = 42123;
const int kCountryWarMap = 20017;
const int kDailyTaskLimit = 20;
const int kFunDungeon = 909;
const int kFunGodTree = 109;
const int kFunLuckDraw = 912;
const int kTaskWindowDailyPage = 2;

// The values serve as indexes into kButtons and m_pWayBtn and as the buttons' keys, so this order
// and the order of kButtons must change together.
enum EWay { kClose, kDaily, kDungeon, kMeditate, kGodTree, kLuckDraw, kRaceIsland, kCountryWar };

const char* const kButtons[CGetZhenQiPath::kWayCount] = {
    "currency_btn_close_u21", "currency_btn311", "currency_btn312", "currency_btn313",
    "currency_btn314",        "currency_btn315", "currency_btn316", "currency_btn317"};

// Covers the button captions too. Those of currency_btn316 and currency_btn317 are starting values
// that InitUI can replace according to the activity's state.
const skilltip::SFixedText kFixedTexts[] = {
    {"static_txt1", 108310350, "真气主要获得途径建议"},
    {"static_txt2", 108310360, "1.完成日常任务获得"},
    {"currency_btn311", 108310370, "前  往"},
    {"static_txt3", 108310380, "2.完成日常副本获得"},
    {"currency_btn312", 108310390, "前  往"},
    {"static_txt4", 108310400, "3.双修打坐获得"},
    {"currency_btn313", 108310410, "打  坐"},
    {"static_txt5", 108310420, "4.从灵树上摘取灵果有几率获得"},
    {"currency_btn314", 108310430, "摘  取"},
    {"static_txt6", 108310440, "5.点绛唇活动获得"},
    {"currency_btn315", 108310450, "参  加"},
    {"static_txt7", 108310460, "6.参加比武岛活动获得"},
    {"currency_btn316", 108310470, "查  看"},
    {"static_txt8", 108310480, "7.参加攻城战活动获得"},
    {"currency_btn317", 108310490, "查  看"},
};

const int kJoinText = 101120082;  // "参  加"
const int kViewText = 101120083;  // "查  看"
const char* const kJoinDefault = "参  加";
const char* const kViewDefault = "查  看";

// The buttons the layout lacks or holds with another kind, for the log line.
std::string Unbound(const CWindowHolder& window)
{
    std::string names;
    // Both lists run into one, with a separator only between names: a missing "a" and a mistyped
    // "b" give "a, b".
    for (const std::vector<std::string>* list : {&window.GetMissing(), &window.GetMistyped()})
        for (const std::string& name : *list)
            names += (names.empty() ? "" : ", ") + name;
    return names;
}

// The first fixed text the layout lacks.
const char* MissingText(const CWindowHolder& window)
{
    // Stops at the first gap in table order; the empty string means that all were found.
    for (const skilltip::SFixedText& text : kFixedTexts)
        if (!window.Find<CStaticText>(text.widget))
            return text.widget;
    return "";
}

// Without a guide the function counts as closed.
bool FunOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Without the global object the contest counts as not under way, so the caption and the click both
// take the viewing path.
bool RaceIslandUnderWay()
{
    CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance();
    return global && global->GetRaceIslandUnderWay();
}

// A missing global object reads as state 0, the same as the state that opens the country panel.
int CountryWarState()
{
    CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance();
    return global ? global->GetCountryBattleState() : 0;
}

}  // namespace

CGetZhenQiPath::CGetZhenQiPath() {}

CGetZhenQiPath::~CGetZhenQiPath() { m_window.Close(); }

bool CGetZhenQiPath::CreateUI() { return InitUI(); }

// The line is logged before the window closes, and callers build it as an argument, so Unbound and
// MissingText still read the loaded window.
bool CGetZhenQiPath::_Fail(const char* line)
{
    CLoging::Inst().Log(kLogFile, "%s", line);
    m_window.Close();
    return false;
}

// The order matters: the buttons are checked before they are used, and the fixed texts go in
// before the two state-dependent captions, which they would otherwise overwrite.
bool CGetZhenQiPath::InitUI()
{
    if (!m_window.Load(kLayout))
        return _Fail("InitUI: no ui/wushustate_zhenqihuoqutujing.ui");
    for (int key = 0; key < kWayCount; ++key)
        m_window.Bind(kButtons[key], m_pWayBtn[key]);
    if (!m_window.AllBound())
        return _Fail((std::string(kLayout) + " lacks " + Unbound(m_window)).c_str());
    if (!InitContentTxt())
        return _Fail((std::string(kLayout) + " lacks " + MissingText(m_window)).c_str());
    for (int key = 0; key < kWayCount; ++key) {
        m_pWayBtn[key]->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGetZhenQiPath::OnBtnClick));
        // OnBtnClick has one handler for all the buttons and tells them apart by this key alone.
        m_pWayBtn[key]->setKey(key);
    }
    m_pWayBtn[kRaceIsland]->SetText(RaceIslandUnderWay() ? skilltip::TextOr(kJoinText, kJoinDefault)
                                                         : skilltip::TextOr(kViewText, kViewDefault));
    // Any state other than 0 and 1 keeps the caption from the fixed texts.
    const int war = CountryWarState();
    if (war == 0)
        m_pWayBtn[kCountryWar]->SetText(skilltip::TextOr(kViewText, kViewDefault));
    else if (war == 1)
        m_pWayBtn[kCountryWar]->SetText(skilltip::TextOr(kJoinText, kJoinDefault));
    return m_window.Place();
}

bool CGetZhenQiPath::InitContentTxt()
{
    return skilltip::SetFixedTexts(m_window, kFixedTexts);
}

// Closing is posted as a message instead of being done here, so the window is not torn down
// directly from its own button's handler.
void CGetZhenQiPath::OnBtnClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    if (_Go(button->getKey()))
        Post(MsgId::kZhenQiPathClose);
}

// True means that the window may close, not that the activity started: a closed function or a
// missing singleton mostly gives true as well. False keeps the window open. The close button has
// no case of its own and takes the default.
bool CGetZhenQiPath::_Go(int key)
{
    switch (key) {
    case kDaily: {
        CRoleTask* tasks = CRoleTask::GetInstance();
        // The limit is inclusive: a count of 20 still opens the task window, 21 does not. The hero
        // must also have a daily task.
        if (tasks && tasks->GetDaylyTaskacceptcount() <= kDailyTaskLimit && tasks->HasRiChangTask()) {
            CDataBuff page;
            page.PushInt(kTaskWindowDailyPage);
            page.PushInt(0);
            ::SendMsg(MsgId::kRowTaskTap, page.GetData(), static_cast<unsigned int>(page.GetLength()));
        }
        return true;
    }
    case kDungeon:
        // When the function is not open yet nothing is posted, but the window still closes; the
        // god tree and the lucky draw behave the same way.
        if (FunOpen(kFunDungeon))
            Post(MsgId::kRankStoryDungeon);
        return true;
    case kMeditate:
        if (CRole* hero = CRole::GetInstance())
            hero->RequestDazuo(nullptr);
        return true;
    case kGodTree:
        if (FunOpen(kFunGodTree))
            Post(MsgId::kGodTreeOpen);
        return true;
    case kLuckDraw:
        if (FunOpen(kFunLuckDraw))
            Post(MsgId::kLuckDrawOpen);
        return true;
    case kRaceIsland: {
        // Outside the contest the button only leads to its preview, in line with the caption for
        // viewing. The state is read afresh here, so it may differ from the caption set at
        // opening.
        if (!RaceIslandUnderWay()) {
            Post(MsgId::kPresageRaceIsland);
            return true;
        }
        GameMap* map = GameMap::GetInstance();
        // Entering needs the map's image resources on the device. Without them, or without a map
        // object, an error event goes out in place of the request and the window stays.
        if (!map || !map->IsMapImageResExsit(kRaceIslandMap)) {
            CCLoadMapResError missing;
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
                bus->DispatchEvent(missing);
            return false;
        }
        CDataBuff request;
        request.PushInt(MsgId::kRaceIslandEnter);
        request.PushInt(0);
        Send(request);
        return true;
    }
    case kCountryWar: {
        // State 0 opens the country panel and state 1 asks to enter the war; any other state just
        // closes the window.
        const int war = CountryWarState();
        if (war == 0) {
            Post(MsgId::kCountryPanelOpen);
        } else if (war == 1) {
            CRole* hero = CRole::GetInstance();
            // The hero is already on the war map, so no request is sent and the window stays open.
            if (hero && hero->GetMapID() == kCountryWarMap)
                return false;
            CDataBuff request;
            request.PushInt(MsgId::kCountryWarEnter);
            request.PushChar(1);
            Send(request);
        }
        return true;
    }
    default:
        return true;
    }
}

}  // namespace Dax
