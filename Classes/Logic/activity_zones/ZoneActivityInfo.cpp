/*
 * Runs the activity-zone window: a scrolling strip of zone titles, the rewards and enter buttons
 * of the selected title, and a strip with the day's summed rewards. OpenUI builds the widgets,
 * fills the totals and selects a title; _FlashLabelAreaData then stores that zone in
 * m_profit.nZoneId, which the refresh and the entry methods read. A click on an enter button
 * passes local checks before a request goes to the server. Refreshes come from a server-list
 * message through MsgProc or from Update, when a challenge starts or stops. Widgets are used
 * without null tests after opening, so a failed step of _CreateForm closes the whole window.
 */
#include "Logic/activity_zones/ZoneActivityInfo.h"

#include <climits>
#include <cstdio>
#include <initializer_list>

#include "Config/CItem.h"
#include "Config/CharacterMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CZoneActivityInfo::kLayout = "ui/militarystrategy.ui";
const char* const CZoneActivityInfo::kTitleLayout = "ui/militarystrategy_list.ui";
// Used for both strips, the titles in _CreateTitleSet and the daily totals in
// _FlashStaticAreaData.
const char* const CZoneActivityInfo::kStripLayout = "ui/itemsbar.ui";
const char* const CZoneActivityInfo::kCellLayout = "ui/zone_pass_grid.ui";
const char* const CZoneActivityInfo::kSheet = "ui/militarystrategy.plist";
const char* const CZoneActivityInfo::kTexture = "ui/militarystrategy.pvr";

// The order here is the order of the titles from left to right, so the first entry with a table
// row is the title selected when nothing better is found.
const SActiveSign CZoneActivityInfo::s_ActiveSigns[CZoneActivityInfo::kZoneCount] = {
    {3, true, false, "militarystrategy_frame_tzxc.png"},    {7, true, false, "militarystrategy_frame_tzmg.png"},
    {3001, true, true, "militarystrategy_frame_dfgy.png"},  {3002, true, true, "militarystrategy_frame_xtbgt.png"},
    {3003, true, true, "militarystrategy_frame_sxjz.png"},  {3005, true, true, "militarystrategy_frame_sydl.png"},
    {3004, true, true, "militarystrategy_frame_mhz.png"},
};

namespace {

// Zones with rules of their own: kMaze has a level gate and only the single button, kDrill has no
// instant-finish button, kPlum keeps the activity request even as a single zone, and kFlood goes
// through the match queue.
const int kMaze = 7, kDrill = 3, kPlum = 3004, kFlood = 3005;
const int kMazeLevel = 43;
// Titles and amounts in 128 bytes, notices in 256.
const size_t kLineBytes = 128, kNoticeBytes = 256;

// In reward lists a negative id stands for a currency and a positive one for an item template, so
// one map can hold both kinds.
const int kRewardExpId = -4, kRewardZhenQiId = -3, kRewardMoneyId = -1, kRewardLijingId = -5;

// Ids of the language table; the callers pass a fallback text for the case that the table gives
// nothing.
enum {
    kWillOpen = 105420001,
    kPleaseLook = 105420002,
    kExhausted = 105420003,
    kHasTimes = 105420004,
    kTenThousands = 105420005,
    kMazeHeading = 105420006,
    kPassHeading = 105420007,
    // First of seven ids in a row: the code adds the day less one, so w3 reads 105420014. The six
    // ids after this one must stay weekday names.
    kWeekday1 = 105420012,
    kDaily = 105420020,
    kNeedGold = 105420021,
    kInFighting = 105420022,
    kNeedGroup = 105420023,
    kNeedMazeLevel = 105420024,
    kNeedLevel = 105420025,
    kItsOver = 105420026,
    kYearWord = 107020019,
    kMonthWord = 101020014,
    kDayWord = 101020015,
    kAutoFighting = 103620022,
    kNeedResource = 103620023,
    kSingleCaption = 104420017,
    kSingleCaption5 = 104420016,
    kFloodLevel = 104420018,
    kFloodTime = 104420025,
};

// The fixed texts of the window, set when present.
const struct {
    const char* name;
    int text;
} kFixedTexts[] = {
    {"static_txt_jswz", 105410001},     {"currency_btn213", 105410002},     {"currency_btn212", 105410003},
    {"currency_btn211", 105410004},     {"static_txt_jbjl_sjmc", 105410005}, {"static_txt_jbjl_ljmc", 105410006},
    {"static_txt_jbjl_tbmc", 105410007}, {"static_txt_jbjl_zqmc", 105410008}, {"static_txt_jbjl_jymc", 105410009},
    {"static_txt_jbjl", 105410010},     {"static_txt_ljmc", 105410011},     {"static_txt_tbmc", 105410012},
    {"static_txt_zqmc", 105410013},     {"static_txt_jymc", 105410014},     {"static_txt_mrjl", 105410015},
    {"static_txt_baioti", 105410016},   {"static_txt_cyj", 105120002},      {"static_txt_cyj_jy1", 105410009},
    {"static_txt_cyj_lj1", 105410011},
};

// The rows' widgets: frame, icon, name, amount (null: the row has none).
const struct {
    // Indexed by the same kReward constants as m_profit.rows, so the entries must keep that order.
    // Currency rows need an amount widget, because their amount is written without a null test;
    // only the extra row goes without.
    const char* frame;
    const char* icon;
    const char* name;
    const char* amount;
} kRowWidgets[kRewardRows] = {
    {"currency_frame_075", "currency_income_exp2", "static_txt_jbjl_jymc", "static_txt_jbjl_jysl"},
    {"currency_frame_076", "currency_income_zhenqi2", "static_txt_jbjl_zqmc", "static_txt_jbjl_zqsl"},
    {"currency_frame_077", "currency_income_money2", "static_txt_jbjl_tbmc", "static_txt_jbjl_tbsl"},
    {"currency_frame_078", "currency_income_repute2", "static_txt_jbjl_ljmc", "static_txt_jbjl_ljsl"},
    {"currency_frame_079", nullptr, "static_txt_jbjl_sjmc", nullptr},
};

// The challenge watch of Update, shared by every panel.
bool s_bWatchSet = false;
bool s_bChallenge = false;

// Allocated once and not destroyed, so a text pointer handed out late in shutdown does not point
// into a string whose destructor has run.
std::string& SharedWords()
{
    static std::string* words = new std::string();
    return *words;
}

// Null stands for no table or no such row alike; the callers test for it before they read the
// record.
SActivityResData* ZoneRow(int zone)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    return table ? table->GetZoneData(zone) : nullptr;
}

CZoneManager* Zones() { return CZoneManager::GetInstance(); }

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Without a manager the answer is -1, which RenderTitle shows as not yet open and the enter
// buttons treat as nothing left.
int Residual(int zone)
{
    CZoneManager* zones = Zones();
    return zones ? zones->GetResidualFightTimes(zone) : -1;
}

bool OpeningToday(int zone)
{
    CZoneManager* zones = Zones();
    return zones && zones->IsOpeningToday(zone);
}

// True while a challenge still has time to run or the sweep type is 1; both block entering another
// zone.
bool ChallengeOrSweep()
{
    CZoneManager* zones = Zones();
    return zones && (zones->GetChallengeTime() > 0 || zones->GetZoneSaodangType() == 1);
}

// A current zone object of type 0 counts as being outside.
bool InZone()
{
    CZoneManager* zones = Zones();
    return zones && zones->GetCurZoneObj() && zones->GetCurZoneObj()->Type() != 0;
}

// A table text with one integer conversion, filled and held to its buffer; a text with
// other conversions takes the fallback instead.
std::string Counted(int id, const char* fallback, long long value, size_t bytes)
{
    std::string text = CZoneActivityInfo::GetLanguageWords(id, fallback);
    const std::vector<std::string> conv = UITextConversions(text);
    // The last character of a conversion is its type letter, so both "%d" and "%lld" pass, while
    // "%s" or a text with two numbers is replaced by the fallback. This keeps the one integer
    // below matched to the format.
    const bool oneNumber = conv.size() == 1 && !conv[0].empty() &&
                           std::string("diu").find(conv[0].back()) != std::string::npos;
    if (!oneNumber) {
        ReportNoFileInfo("文本[%d]不是一个整数的格式", id);
        text = fallback;
    }
    // One byte is kept back for the terminator: 128 leaves 127 bytes of text.
    return CutUTF8(FormatUIText(text, {value}), bytes - 1);
}

std::string Words(int id, const char* fallback) { return CZoneActivityInfo::GetLanguageWords(id, fallback); }

void SetShown(CWidget* widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

// The id travels beside the payload here, while a request given to Send carries its id as the
// first integer. No payload means a null pointer with length 0.
void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    ::SendMsg(id, payload ? payload->GetData() : nullptr, payload ? static_cast<unsigned int>(payload->GetLength()) : 0u);
}

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Kind 0 is the single entry, 1 the group entry and 2 the flood queue. The push order is the wire
// order, so it must not change on this side alone.
void SendEnter(unsigned char kind, int zone)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneActivityEnter));
    request.PushChar(static_cast<char>(kind));
    request.PushInt(zone);
    Send(request);
}

void Notice(unsigned char kind, const std::string& text) { SendNoticeMsg(kind, text.c_str()); }

// Takes the table's text as it is, without the fallback and the log line that GetLanguageWords
// adds.
void ReportEvent(int textId)
{
    CReportMessageEvent report;
    report.nType = 0;
    if (CLanguageWords* words = CLanguageWords::GetInstance())
        report.strText = words->GetLanguageData(textId);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

void RaiseMapResError()
{
    CCLoadMapResError error;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(error);
}

// Pieces come from a split at the closing bracket and so still begin with "[": "[*" means any
// value, "[w1w3" does not. An empty piece is no wildcard.
bool Wildcard(const std::string& piece) { return piece.compare(0, 2, "[*") == 0; }

std::string Unbracketed(const std::string& piece) { return !piece.empty() && piece[0] == '[' ? piece.substr(1) : piece; }

// A null node gives a default point, so optional widgets need no test at the caller.
SFPoint PositionOf(const engine::Node* node)
{
    SFPoint p;
    if (node) {
        p.x = node->getPositionX();
        p.y = node->getPositionY();
    }
    return p;
}

// The object belongs to the template table and is shared by all who look up the id; a change made
// to it for display has to be undone. Ids below 1 give null, which keeps currency ids out of the
// lookup.
CItem* ItemTemplate(int id)
{
    CTempletMgr* templets = CTempletMgr::GetInstance();
    return templets && id > 0 ? dynamic_cast<CItem*>(templets->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)))
                              : nullptr;
}

// Table factors can multiply past 64 bits: such a total stops at the bound.
long long SatMul(long long a, long long b)
{
    long long r = 0;
    // On overflow the sign of the true product picks the bound: operands of different sign give
    // the lowest value, otherwise the highest.
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
    return r;
}

long long SatAdd(long long a, long long b)
{
    long long r = 0;
    // A sum can only overflow when both operands have the same sign, so the sign of one of them is
    // enough to choose the bound.
    if (__builtin_add_overflow(a, b, &r))
        return a < 0 ? LLONG_MIN : LLONG_MAX;
    return r;
}

// Brings a 64-bit result back to the int that message payloads and counts need, stopping at the
// limits instead of wrapping.
int ClampInt(long long v) { return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); }

void Glow(CButton* button, bool on)
{
    if (!button)
        return;
    if (on)
        button->AddHintEffect(E_HINT_EFFECT_LK, true);
    else
        button->RemoveHintEffect();
}

} // namespace

// ---- reward rows ----

void SImageStc::SetVisible(bool visible)
{
    SetShown(pFrame, visible);
    SetShown(pIcon, visible);
    SetShown(pName, visible);
    SetShown(pAmount, visible);
}

// Keeps each part's distance from the frame, so the row can later move as one piece. With the
// frame at (100, 50) and the icon at (110, 55) the icon offset is (10, 5). It has to run while the
// widgets still stand where the layout put them.
void SImageStc::SavePos()
{
    const SFPoint frame = PositionOf(pFrame);
    auto offset = [&frame](const engine::Node* node, SFPoint& out) {
        if (!node)
            return;
        out.x = node->getPositionX() - frame.x;
        out.y = node->getPositionY() - frame.y;
    };
    offset(pIcon, iconOff);
    offset(pName, nameOff);
    offset(pAmount, amountOff);
}

// Moves the frame to the point and the other parts by their saved offsets: with an icon offset of
// (10, 5), a move to (200, 50) puts the icon at (210, 55). Calling it repeatedly adds no drift,
// since the offsets are not recomputed.
void SImageStc::SetPosition(const SFPoint& at)
{
    auto place = [&at](engine::Node* node, const SFPoint& off) {
        if (!node)
            return;
        node->setPositionX(at.x + off.x);
        node->setPositionY(at.y + off.y);
    };
    place(pFrame, SFPoint());
    place(pIcon, iconOff);
    place(pName, nameOff);
    place(pAmount, amountOff);
}

// Covers the title and both reward groups; _FlashMigongAddReward hides them all through this and
// then shows the parts it has values for.
void SMiGongAddCtrls::SetVisible(bool visible)
{
    for (CWidget* w : std::initializer_list<CWidget*>{pTitleFrame, pTitle, pExpCell, pExpIcon, pExpLabel, pExpAmount,
                                                       pLijingCell, pLijingIcon, pLijingLabel, pLijingAmount})
        SetShown(w, visible);
}

// ---- lifecycle ----

CZoneActivityInfo::CZoneActivityInfo() {}

CZoneActivityInfo::~CZoneActivityInfo()
{
    // The holder clears the bound fields while they still stand.
    m_window.Close();
    m_titles.clear();
}

// The next Update takes the state it finds as its starting point and does not refresh for it.
void CZoneActivityInfo::ResetChallengeWatch()
{
    s_bWatchSet = false;
    s_bChallenge = false;
}

// The returned pointer refers to one shared buffer that the next call overwrites, so copy the text
// before asking for another; Words does so by returning a string. An empty table text is logged
// and the fallback returned, and a null fallback becomes "", so the result is not null.
const char* CZoneActivityInfo::GetLanguageWords(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string& buffer = SharedWords();
    buffer = words ? words->GetLanguageData(id) : std::string();
    if (!buffer.empty())
        return buffer.c_str();
    ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    return fallback ? fallback : "";
}

// Asks the server for fresh counts, builds the window and selects the title whose zone ends
// soonest, or else the first. False means that no window is left open. The two requests go out on
// each call, even when the window already stands.
bool CZoneActivityInfo::OpenUI()
{
    CDataBuff zoneData;
    zoneData.PushInt(static_cast<int>(MsgId::kDungeonActivitySpend));
    Send(zoneData);
    CDataBuff challenge;
    challenge.PushInt(static_cast<int>(MsgId::kChallengeInfoAsk));
    Send(challenge);
    // Registered before _CreateForm, which looks pictures up by frame name while it builds;
    // CloseUI takes the sheet out again.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // A second call keeps the standing window and its selection and still counts as success.
    if (m_window.GetWindow()) {
        ReportNoFileInfo("%s", "重复打开界面");
        return true;
    }
    if (!_CreateForm())
        return false;
    if (!m_window.Place()) {
        CloseUI();
        return false;
    }
    _FlashStaticAreaData();

    size_t selected = 0;
    // Zero means that no such zone was found. A zone that is not among the titles, or whose title
    // is not available, leaves the selection at the first title.
    const int soonest = Zones() ? Zones()->GetWillEndCycleZoneID(1) : 0;
    if (soonest != 0) {
        for (size_t i = 0; i < m_titles.size(); ++i) {
            const SActivityTitle& t = m_titles[i];
            if (t.nZoneId != soonest || !t.bAvailable)
                continue;
            selected = i;
            CWidgetForm* container = m_pTitleList->GetContainer();
            const float listWidth = m_pTitleList->getContentSize().width;
            const float right = t.pForm->getPositionX() + t.pForm->getContentSize().width;
            const float containerX = container ? container->getPositionX() : 0.f;
            // Scrolls just far enough to bring the title's right edge to the right edge of the
            // list. With a list 600 wide and a title ending at 800, the container moves to -200; a
            // title that already fits causes no scroll.
            if (container && right - containerX > listWidth)
                container->setPositionX(-(right - listWidth));
            break;
        }
    }
    // Index 0 is valid here because _CreateForm fails when no title was made.
    _FlashLabelAreaData(selected);
    return true;
}

// Also called from half-finished builds, so it has to work with fields that were not bound yet.
// The window goes first, then the pointers into it, the titles and the profit record with its
// selected zone; OpenUI can then start from defaults.
void CZoneActivityInfo::CloseUI()
{
    m_window.Close();
    m_pTitleList = nullptr;
    m_pMarker = nullptr;
    m_pZoneName = m_pZoneDesc = nullptr;
    m_pNoTimeBtn = m_pSingleBtn = m_pGroupBtn = nullptr;
    m_pUsedUpText = nullptr;
    m_pUsedUpFrame = nullptr;
    m_maze = SMiGongAddCtrls();
    m_pTotals = nullptr;
    m_nTotalsCells = 0;
    m_titles.clear();
    m_profit = SSingleActivityProfit();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

int CZoneActivityInfo::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    switch (id) {
    case MsgId::kZoneListRefresh:
        _FlashAllAreaData();
        break;
    // The two Go messages run the same steps that a click on an enter button runs directly when
    // the sand-field question is not asked. The checks are therefore made again when the message
    // arrives.
    case MsgId::kZoneActivitySingleGo:
        SureSingleEnterBtn();
        break;
    case MsgId::kZoneActivityGroupGo:
        SureGroupEnterBtn();
        break;
    default:
        break;
    }
    // The same result is returned for handled and unknown ids.
    return 1;
}

// Compares whether a challenge is running with the last known state and refreshes only on a
// change, not on every frame. A countdown going from 30 to 29 does nothing; one reaching 0
// refreshes once.
void CZoneActivityInfo::Update(float dt)
{
    (void)dt;
    const bool running = Zones() && Zones()->GetChallengeTime() != 0;
    // The first call only records the state; otherwise a challenge already running at the start
    // would look like a change.
    if (!s_bWatchSet) {
        s_bWatchSet = true;
        s_bChallenge = running;
    }
    if (running == s_bChallenge)
        return;
    s_bChallenge = running;
    _FlashAllAreaData();
}

// Redraws the titles and then the selected zone's details; the daily totals strip stays as it was
// built. Without a window it does nothing, so messages may arrive while the panel is closed.
void CZoneActivityInfo::_FlashAllAreaData()
{
    if (!m_window.GetWindow())
        return;
    for (size_t i = 0; i < m_titles.size(); ++i)
        RenderTitle(i);
    // The selection is kept as a zone id, not as an index, so its title has to be looked up again.
    for (size_t i = 0; i < m_titles.size(); ++i)
        if (m_titles[i].nZoneId == m_profit.nZoneId) {
            _FlashLabelAreaData(i);
            return;
        }
}

// Finds the title by its form. A click on the zone already shown, or on one not available, changes
// nothing.
void CZoneActivityInfo::_OnClickTitleForm(CWidget* widget)
{
    for (size_t i = 0; i < m_titles.size(); ++i) {
        if (m_titles[i].pForm != widget)
            continue;
        if (m_titles[i].bAvailable && m_titles[i].nZoneId != m_profit.nZoneId)
            _FlashLabelAreaData(i);
        return;
    }
}

// Only posts the close messages and does not call CloseUI, so this object's widgets still stand
// when the click handler returns.
void CZoneActivityInfo::_OnClickCloseBtn(CWidget*)
{
    Post(MsgId::kRankDungeonActivityClose);
    Post(MsgId::kScbzCancelAskClose);
}

// ---- building the window ----

bool CZoneActivityInfo::_Fail(const char* widget)
{
    ReportNoFileInfo("从[%s]ui文件创建的FORM中获得%s失败", kLayout, widget);
    // Drops everything bound so far; the false below lets the callers end with a single return
    // statement.
    CloseUI();
    return false;
}

// The order matters: titles come first because the marker is scaled to one of them, reward rows
// before the item boxes placed beside them, and button positions are read before anything moves
// the buttons. On false the window is closed.
bool CZoneActivityInfo::_CreateForm()
{
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("根据[%s]ui文件，创建Form失败", kLayout);
        return false;
    }
    for (const auto& fixed : kFixedTexts) {
        // These texts are optional: an absent widget is passed over, and an empty table text is
        // logged and leaves the layout's own caption in place.
        CStaticText* text = m_window.Find<CStaticText>(fixed.name);
        if (!text)
            continue;
        CLanguageWords* words = CLanguageWords::GetInstance();
        const std::string value = words ? words->GetLanguageData(fixed.text) : std::string();
        if (value.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", fixed.text);
        else
            text->SetText(value);
    }
    // Fields set through Bind are cleared by the holder when the window closes; Find only looks a
    // widget up for use on the spot.
    if (!m_window.Bind("flip_area_list", m_pTitleList))
        return _Fail("flip_area_list");
    m_pTitleList->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left11"),
                                   m_window.Find<CStaticImage>("currency_icon_right11"));
    m_pTitleList->SetDirection(0);
    m_pTitleList->SetCanFreeMove(true);
    if (!_CreateTitleSet()) {
        CloseUI();
        return false;
    }
    // Without any title there is nothing to size the marker and strip by.
    if (m_titles.empty()) {
        ReportNoFileInfo("%s", "没有一个副本标题可以创建");
        CloseUI();
        return false;
    }
    const engine::Size first = m_titles.front().pForm->getContentSize();
    m_pMarker = engine::Sprite::createWithSpriteFrameName("currency_warning.png");
    if (!m_pMarker) {
        ReportNoFileInfo("根据[%s]创建精灵失败", "currency_warning.png");
        CloseUI();
        return false;
    }
    const engine::Size marker = m_pMarker->getContentSize();
    // The test keeps a frame without size from dividing by zero. A title of 180 by 90 over a
    // marker of 60 by 30 gives a scale of 3 both ways.
    if (marker.width > 0.f && marker.height > 0.f) {
        m_pMarker->setScaleX(first.width / marker.width);
        m_pMarker->setScaleY(first.height / marker.height);
    }
    m_pMarker->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The marker becomes a sibling of the titles, so it scrolls with them and can take over a
    // title's position directly; the high order draws it above them.
    m_titles.front().pForm->getParent()->addChild(m_pMarker, 255);

    CButton* close = nullptr;
    if (!(close = m_window.Find<CButton>("currency_btn_close_d1")))
        return _Fail("currency_btn_close_d1");
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnClickCloseBtn));
    if (!m_window.Bind("static_txt_fbmc", m_pZoneName))
        return _Fail("static_txt_fbmc");
    if (!m_window.Bind("static_txt_fbjs", m_pZoneDesc))
        return _Fail("static_txt_fbjs");
    // The width from the layout becomes the wrapping width, so it is read before a description is
    // set.
    m_pZoneDesc->SetReturnWidth(m_pZoneDesc->getContentSize().width);
    for (int r = 0; r < kRewardRows; ++r) {
        SImageStc& row = m_profit.rows[r];
        if (!m_window.Bind(kRowWidgets[r].frame, row.pFrame))
            return _Fail(kRowWidgets[r].frame);
        if (kRowWidgets[r].icon && !m_window.Bind(kRowWidgets[r].icon, row.pIcon))
            return _Fail(kRowWidgets[r].icon);
        if (!m_window.Bind(kRowWidgets[r].name, row.pName))
            return _Fail(kRowWidgets[r].name);
        if (kRowWidgets[r].amount && !m_window.Bind(kRowWidgets[r].amount, row.pAmount))
            return _Fail(kRowWidgets[r].amount);
        // The experience frame's layout position is where the reward flow starts. It is saved
        // before _FlashLabelAreaData begins to move rows about.
        if (r == kRewardExp)
            m_profit.base = PositionOf(row.pFrame);
        row.SavePos();
    }
    if (!m_window.Bind("currency_btn213", m_pNoTimeBtn))
        return _Fail("currency_btn213");
    if (!m_window.Bind("currency_btn211", m_pSingleBtn))
        return _Fail("currency_btn211");
    if (!m_window.Bind("currency_btn212", m_pGroupBtn))
        return _Fail("currency_btn212");
    if (!m_window.Bind("static_txt_jswz", m_pUsedUpText))
        return _Fail("static_txt_jswz");
    if (!m_window.Bind("currency_frame_91", m_pUsedUpFrame))
        return _Fail("currency_frame_91");
    m_pNoTimeBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnClickNotimeBtn));
    m_pSingleBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnClickSingleEnterBtn));
    m_pGroupBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnClickGroupEnterBtn));
    // Both places are remembered because the single button moves into the group button's place
    // when it stands alone, and has to find its way back.
    m_singlePos = PositionOf(m_pSingleBtn);
    m_groupPos = PositionOf(m_pGroupBtn);
    if (!_CreateItemBox()) {
        CloseUI();
        return false;
    }
    // Each entry fills exactly one of the two pointers, and the loop below chooses the image or
    // the text binding by which one is set.
    const struct {
        const char* name;
        CStaticImage** image;
        CStaticText** text;
    } maze[] = {
        {"currency_frame_title4", &m_maze.pTitleFrame, nullptr},  {"static_txt_cyj", nullptr, &m_maze.pTitle},
        {"currency_grid_11", &m_maze.pExpCell, nullptr},          {"currency_income_exp3", &m_maze.pExpIcon, nullptr},
        {"static_txt_cyj_jy1", nullptr, &m_maze.pExpLabel},       {"static_txt_cyj_jy2", nullptr, &m_maze.pExpAmount},
        {"currency_grid_12", &m_maze.pLijingCell, nullptr},       {"currency_income_lijing1", &m_maze.pLijingIcon, nullptr},
        {"static_txt_cyj_lj1", nullptr, &m_maze.pLijingLabel},    {"static_txt_cyj_lj2", nullptr, &m_maze.pLijingAmount},
    };
    for (const auto& w : maze) {
        const bool bound = w.image ? m_window.Bind(w.name, *w.image) : m_window.Bind(w.name, *w.text);
        if (!bound)
            return _Fail(w.name);
    }
    return true;
}

// Builds one title form per entry of s_ActiveSigns, side by side, and hands the strip to the list.
// A zone without a table row is skipped; a layout or widget that cannot be had fails the whole
// set.
bool CZoneActivityInfo::_CreateTitleSet()
{
    CWidgetForm* strip = CWidgetForm::Node(kStripLayout);
    if (!strip) {
        ReportNoFileInfo("根据[%s]创建滑动区子控件失败", kStripLayout);
        return false;
    }
    // Holds a reference of our own until SetContainer, so the strip lives through the loop and is
    // released on an early return.
    engine::RefPtr<CWidgetForm> keepStrip = strip;
    // The titles stay alive here until the strip holds them.
    std::vector<engine::RefPtr<CWidgetForm>> made;
    float x = 0.f;
    for (const SActiveSign& sign : s_ActiveSigns) {
        if (!ZoneRow(sign.nZoneId)) {
            ReportNoFileInfo("从ZoneDataMgr中获得ID未[%d]的副本数据失败", sign.nZoneId);
            continue;
        }
        CWidgetForm* form = CWidgetForm::Node(kTitleLayout);
        if (!form) {
            ReportNoFileInfo("根据[%s]创建Form失败", kTitleLayout);
            return false;
        }
        made.push_back(form);
        SActivityTitle title;
        title.nZoneId = sign.nZoneId;
        title.pForm = form;
        // The cast gives null for an absent child as well as for one of another type, so the one
        // check below covers both.
        title.pName = dynamic_cast<CStaticText*>(form->GetChild("static_txt_mc"));
        title.pTime = dynamic_cast<CStaticText*>(form->GetChild("static_txt_sj"));
        title.pCount = dynamic_cast<CStaticText*>(form->GetChild("static_txt_cs"));
        title.pPicture = dynamic_cast<CStaticImage*>(form->GetChild("currency_grid_mask1"));
        const char* missing = !title.pName ? "static_txt_mc"
                              : !title.pTime ? "static_txt_sj"
                              : !title.pCount ? "static_txt_cs"
                              : !title.pPicture ? "currency_grid_mask1"
                                                : nullptr;
        if (missing) {
            ReportNoFileInfo("获得[%s]的控件[%s]失败", kTitleLayout, missing);
            return false;
        }
        for (CWidget* w : std::initializer_list<CWidget*>{title.pName, title.pTime, title.pCount, title.pPicture})
            w->SetIsPassMsg(true);
        title.pPicture->SetImage(sign.szPicture);
        form->setPosition(x, 0.f);
        strip->addChild(form);
        // The next title starts where this one ends, so titles may differ in width.
        x += form->getContentSize().width;
        form->SetClickEventListener(this, &CZoneActivityInfo::_OnClickTitleForm);
        title.bAvailable = sign.bAvailable;
        title.bExtraRow = sign.bExtraRow;
        m_titles.push_back(title);
    }
    if (!m_titles.empty()) {
        const engine::Size first = m_titles.front().pForm->getContentSize();
        strip->setContentSize(engine::Size(first.width * kZoneCount, first.height));
    }
    m_pTitleList->SetContainer(strip);
    return true;
}

// Creates the batch layers and all item boxes once; selecting a zone later only moves, binds and
// hides them. False lets _CreateForm close the window.
bool CZoneActivityInfo::_CreateItemBox()
{
    const char* const sheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    engine::SpriteBatch* layers[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheets[i]);
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        // All three layers must exist before any is attached, because the boxes are given the
        // three together.
        if (!layers[i]) {
            ReportNoFileInfo("根据[%s]创建BatchNode失败", sheets[i]);
            return false;
        }
    }
    CStaticImage* expFrame = m_profit.rows[kRewardExp].pFrame;
    // Boxes and layers share the parent of the reward rows, so one cursor in _FlashLabelAreaData
    // can place both.
    engine::Node* parent = expFrame->getParent();
    for (engine::SpriteBatch* layer : layers) {
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        parent->addChild(layer);
    }
    SItemIconBoxParam param(layers[0], layers[1], layers[2], 0.f, 0.f);
    // A starting place only, to the right of the experience frame; _FlashLabelAreaData sets the
    // real position of each box it shows.
    float cx = expFrame->getPositionX() + PixelToPhysical(37.f) + expFrame->getContentSize().width;
    const float cy = expFrame->getPositionY() + PixelToPhysical(37.f);
    for (int i = 0; i < kZoneItemBoxes; ++i) {
        CItemIconBox* box = CItemIconBox::Node(&param);
        // One box that cannot be made fails the window, since the array is later used up to
        // kZoneItemBoxes without null tests.
        if (!box) {
            ReportNoFileInfo("%s", "创建道具格子失败");
            return false;
        }
        box->setPosition(cx, cy);
        box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        box->Init(false);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnItemIconClicked));
        parent->addChild(box);
        cx += box->getContentSize().width;
        m_profit.boxes[i] = box;
    }
    return true;
}

// ---- rewards ----

void CZoneActivityInfo::SumRewards(const std::string& list, int reportZone,
                                   std::map<int, long long>& into)
{
    // Adds to the map without clearing it, so the daily totals can run over several zones. Entries
    // read "id_amount" or "id_factor_amount". With a basic experience of 100, "-4_2_5;1001_3" adds
    // 100 * 2 * 5 = 1000 under -4 and 3 under 1001.
    const CCharacterMgr* levels = CCharacterMgr::GetInstance();
    const CCharacter* level = levels ? levels->GetCharacter(HeroLevel()) : nullptr;
    for (const std::string& entry : StrSplit(list, ";")) {
        const std::vector<std::string> f = StrSplit(entry, "_");
        if (f.size() != 2 && f.size() != 3) {
            ReportNoFileInfo("副本[%s]的奖励格式错误", std::to_string(reportZone).c_str());
            continue;
        }
        const int id = StringToInt(f[0].c_str());
        long long amount = StringToInt(f.back().c_str());
        // Only experience, zhenqi and money scale with the hero's level. For other ids, or when
        // there is no row for the level, the middle field is ignored and the last field is the
        // amount.
        if (f.size() == 3 && level && (id == kRewardExpId || id == kRewardZhenQiId || id == kRewardMoneyId)) {
            const long long basic = id == kRewardExpId     ? level->GetBasicExp()
                                    : id == kRewardZhenQiId ? level->GetBasicZhenQi()
                                                            : level->GetBasicMoney();
            amount = SatMul(SatMul(basic, StringToInt(f[1].c_str())), amount);
        }
        // A new id starts at zero here; an id that appears again is summed, up to the 64-bit
        // bound.
        long long& total = into[id];
        total = SatAdd(total, amount);
    }
}

// Above 10000 the amount is cut to whole ten-thousands: 25999 with the fallback text reads "2TH",
// while 10000 itself is still written out.
std::string CZoneActivityInfo::AmountText(long long amount)
{
    if (amount > 10000)
        return Counted(kTenThousands, "%dTH", amount / 10000, kLineBytes);
    return std::to_string(amount);
}

// Selects a title: moves the marker, lays out the rewards of its zone and sets up the enter
// buttons. Indexes out of range and titles not available are refused before anything changes.
void CZoneActivityInfo::_FlashLabelAreaData(size_t index)
{
    if (index >= m_titles.size()) {
        ReportNoFileInfo("_FlashLabelAreaData的索引值越界[%d] LEN[%d]", static_cast<int>(index),
                         static_cast<int>(m_titles.size()));
        return;
    }
    const SActivityTitle& title = m_titles[index];
    if (!title.bAvailable)
        return;
    m_pMarker->setPosition(title.pForm->getPosition());
    // From here on the enter buttons and refreshes act on this zone.
    m_profit.nZoneId = title.nZoneId;
    const int zone = title.nZoneId;
    const SActivityResData* record = ZoneRow(zone);
    if (!record) {
        ReportNoFileInfo("获得[%d]的活动模板数据失败", zone);
        return;
    }
    m_pZoneName->SetText(record->strName);
    m_pZoneDesc->SetText(record->strDescribe);
    std::map<int, long long> totals;
    SumRewards(record->strReward1, zone, totals);

    // Currency rows, one after another from the base.
    SFPoint cursor = m_profit.base;
    const float gap = PixelToPhysical(3.f);
    const struct {
        int row;
        int id;
        bool plain;
    } currencies[] = {{kRewardExp, kRewardExpId, false},
                      {kRewardLijing, kRewardLijingId, true},
                      {kRewardZhenQi, kRewardZhenQiId, false},
                      {kRewardMoney, kRewardMoneyId, false}};
    for (const auto& c : currencies) {
        SImageStc& row = m_profit.rows[c.row];
        // Looked up with count first, so a currency without reward adds no entry to the map. A
        // total of zero hides the row and leaves no gap, because the cursor does not advance.
        const long long total = totals.count(c.id) ? totals[c.id] : 0;
        if (total == 0) {
            row.SetVisible(false);
            continue;
        }
        // Lijing is written in full; the other three go through AmountText and may be shortened.
        row.pAmount->SetText(c.plain ? std::to_string(total) : AmountText(total));
        row.SetPosition(cursor);
        row.SetVisible(true);
        cursor.x += row.pFrame->getContentSize().width + gap;
    }

    // Item boxes flow on after them; past six frame widths they go on a second line.
    const float wrap = m_profit.base.x + 6.f * m_profit.rows[kRewardExp].pFrame->getContentSize().width;
    const float step = PixelToPhysical(37.f);
    int used = 0;
    for (const auto& t : totals) {
        // The map runs by rising id, so when there are more items than boxes, those with the
        // highest ids are left out.
        if (used >= kZoneItemBoxes)
            break;
        if (t.first < 1)
            continue;
        CItem* item = ItemTemplate(t.first);
        if (!item) {
            ReportNoFileInfo("根据ID[%d]获得道具指针为空", t.first);
            continue;
        }
        CItemIconBox* box = m_profit.boxes[used++];
        // The box takes its number from the item, and the item is a shared template. The reward
        // amount is therefore put in just while the box draws and the old count is restored right
        // after.
        const int held = item->GetItemCurrentNum();
        item->SetItemCurrentNum(static_cast<int>(t.second));
        // The box is anchored at its centre while the cursor marks the corner of the flow, hence
        // the added step on both axes.
        box->setPosition(cursor.x + step, cursor.y + step);
        box->SetVisible(true);
        // A box still bound to this item from an earlier selection only needs redrawing, since the
        // amount may differ.
        if (box->GetBindingItem() == item)
            box->FlashUI();
        else
            box->Binding(item);
        item->SetItemCurrentNum(held);
        cursor.x += box->getContentSize().width + gap;
        if (cursor.x >= wrap) {
            cursor.x = m_profit.base.x;
            cursor.y = m_profit.base.y - box->getContentSize().height - PixelToPhysical(1.f);
        }
    }
    for (int i = used; i < kZoneItemBoxes; ++i)
        m_profit.boxes[i]->SetVisible(false);
    if (cursor.x >= wrap) {
        cursor.x = m_profit.base.x;
        cursor.y = m_profit.base.y - m_profit.boxes[0]->getContentSize().height - PixelToPhysical(1.f);
    }
    // The extra row comes last and takes whatever place the boxes have left free.
    SImageStc& extra = m_profit.rows[kRewardExtra];
    if (title.bExtraRow) {
        extra.SetPosition(cursor);
        extra.SetVisible(true);
    } else {
        extra.SetVisible(false);
    }

    // The enter buttons.
    if (Residual(zone) < 1) {
        // An unknown count of -1 ends up here as well as a real zero: the buttons give way to the
        // used-up text.
        SetShown(m_pNoTimeBtn, false);
        SetShown(m_pSingleBtn, false);
        SetShown(m_pGroupBtn, false);
        SetShown(m_pUsedUpText, true);
        SetShown(m_pUsedUpFrame, true);
    } else {
        // Too low a level or a wrong day only disables the buttons; they stay visible.
        const bool enable = HeroLevel() >= record->nMinLevel && OpeningToday(zone);
        // The caption is reset each time because a zone with nSingle 5 may have changed it before,
        // and _Glow compares it.
        m_pSingleBtn->SetText(Words(kSingleCaption, ""));
        m_pSingleBtn->SetIsEnable(enable);
        m_pGroupBtn->SetIsEnable(enable);
        m_pNoTimeBtn->SetIsEnable(enable);
        // nSingle 1 offers only the single entry and 2 only the group entry; other values offer
        // both. The maze is treated as single whatever its row says, and a lone single button
        // moves into the group button's place.
        if (record->nSingle == 1 || zone == kMaze) {
            m_pSingleBtn->setPosition(m_groupPos.x, m_groupPos.y);
            SetShown(m_pSingleBtn, true);
            SetShown(m_pGroupBtn, false);
        } else if (record->nSingle == 2) {
            SetShown(m_pSingleBtn, false);
            SetShown(m_pGroupBtn, true);
        } else {
            m_pSingleBtn->setPosition(m_singlePos.x, m_singlePos.y);
            SetShown(m_pSingleBtn, true);
            SetShown(m_pGroupBtn, true);
        }
        SetShown(m_pNoTimeBtn, zone != kDrill && zone != kMaze);
        // Value 5 has already passed through the branch that shows both buttons; here the single
        // button gets its other caption and the group button is disabled.
        if (record->nSingle == 5) {
            m_pSingleBtn->SetText(Words(kSingleCaption5, ""));
            SetShown(m_pSingleBtn, true);
            m_pGroupBtn->SetIsEnable(false);
            Glow(m_pGroupBtn, false);
        }
        SetShown(m_pUsedUpText, false);
        SetShown(m_pUsedUpFrame, false);
    }
    // Runs after captions, visibility and enabling are settled, because it decides from all three.
    _Glow();
    _FlashMigongAddReward(*record);
}

// Hints at the button to press for heroes below the level held in global value 1001. Without that
// row the limit is 0, and a hero of any level from 0 up gets no hint.
void CZoneActivityInfo::_Glow()
{
    CGlobalData* globals = CGlobalData::GetInstance();
    const GlobalData* limit = globals ? globals->GetGlobalData(1001) : nullptr;
    if (HeroLevel() >= (limit ? limit->value : 0))
        return;
    CZoneManager* zones = Zones();
    // No hint while a challenge runs or the zone is closed; an earlier glow is taken off both
    // buttons.
    if (!zones || zones->GetChallengeTime() > 0 || !zones->IsZoneActivityOpen(m_profit.nZoneId)) {
        Glow(m_pSingleBtn, false);
        Glow(m_pGroupBtn, false);
        return;
    }
    const std::string single = m_pSingleBtn->GetText();
    if (m_pGroupBtn->isVisible() && m_pGroupBtn->GetIsEnable()) {
        // With a usable group button the hint goes there as long as the single button is hidden or
        // has its usual caption. The glow is moved rather than added, so only one of the two is
        // lit.
        if (!m_pSingleBtn->isVisible() || single == Words(kSingleCaption, "")) {
            Glow(m_pGroupBtn, true);
            Glow(m_pSingleBtn, false);
        } else if (m_pSingleBtn->isVisible() && single == Words(kSingleCaption5, "")) {
            Glow(m_pGroupBtn, false);
            Glow(m_pSingleBtn, true);
        }
    } else if (m_pSingleBtn->isVisible() && m_pSingleBtn->GetIsEnable()) {
        Glow(m_pSingleBtn, true);
    } else {
        Glow(m_pSingleBtn, false);
        Glow(m_pGroupBtn, false);
    }
}

// Fills the maze's additional experience and lijing fields; the heading above the rewards changes
// with the zone as well.
void CZoneActivityInfo::_FlashMigongAddReward(const SActivityResData& record)
{
    // Everything is hidden first, so nothing is left over from the zone shown before and each
    // entry only has to show its own group.
    m_maze.SetVisible(false);
    CStaticText* heading = m_window.Find<CStaticText>("static_txt_jbjl");
    if (m_profit.nZoneId != kMaze || record.strExtraReward.empty()) {
        // The heading is shared by all zones, so it is set back here when the selection leaves the
        // maze.
        if (heading)
            heading->SetText(Words(kPassHeading, "Pass reward"));
        return;
    }
    bool shown = false;
    for (const std::string& entry : StrSplit(record.strExtraReward, ";")) {
        const std::vector<std::string> f = StrSplit(entry, "_");
        if (f.size() < 2)
            continue;
        const int id = StringToInt(f[0].c_str());
        if (id == kRewardExpId) {
            // Two fields give the amount itself. Three give basic experience times both numbers:
            // "-4_2_5" at a basic of 100 is 1000, or just 5 when the hero's level has no row. A
            // later entry with the same id replaces the text and is not added.
            long long amount = StringToInt(f[1].c_str());
            if (f.size() == 3) {
                const CCharacterMgr* levels = CCharacterMgr::GetInstance();
                const CCharacter* level = levels ? levels->GetCharacter(HeroLevel()) : nullptr;
                if (level) {
                    amount = SatMul(SatMul(level->GetBasicExp(), StringToInt(f[1].c_str())),
                                    StringToInt(f[2].c_str()));
                } else {
                    ReportNoFileInfo("获得等级[%d]的基础经验失败", HeroLevel());
                    amount = StringToInt(f[2].c_str());
                }
            }
            for (CWidget* w : std::initializer_list<CWidget*>{m_maze.pExpCell, m_maze.pExpIcon, m_maze.pExpLabel,
                                                               m_maze.pExpAmount})
                SetShown(w, true);
            m_maze.pExpAmount->SetText(AmountText(amount));
            shown = true;
        } else if (id == kRewardLijingId) {
            for (CWidget* w : std::initializer_list<CWidget*>{m_maze.pLijingCell, m_maze.pLijingIcon,
                                                               m_maze.pLijingLabel, m_maze.pLijingAmount})
                SetShown(w, true);
            // The table's text is shown as it stands, with no conversion or shortening.
            m_maze.pLijingAmount->SetText(f[1]);
            shown = true;
        }
    }
    // The title appears only together with at least one reward, so no empty section is shown.
    if (shown) {
        SetShown(m_maze.pTitleFrame, true);
        SetShown(m_maze.pTitle, true);
    }
    if (heading)
        heading->SetText(Words(kMazeHeading, "Reward"));
}

void CZoneActivityInfo::_OnItemIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (item)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 7, 0);
}

// ---- titles, open times, daily totals ----

void CZoneActivityInfo::RenderTitle(size_t index)
{
    // Draws one title. The tests run from availability through level and weekday to the remaining
    // count, and the first that applies decides text and colour. A zone without a table row keeps
    // the text it had.
    if (index >= m_titles.size())
        return;
    const SActivityTitle& title = m_titles[index];
    const SActivityResData* record = ZoneRow(title.nZoneId);
    if (!record)
        return;
    title.pName->SetText(record->strName);
    std::string times;
    // Shared by titles not available and by zones whose count is still unknown, that is negative.
    auto notYet = [&] {
        title.pTime->SetText(Words(kWillOpen, "Will to open."));
        title.pCount->SetText(Words(kPleaseLook, "Please look"));
        title.pCount->SetColor(255, 255, 255);
    };
    if (!title.bAvailable) {
        notYet();
        return;
    }
    if (HeroLevel() < record->nMinLevel) {
        title.pTime->SetText(_ParseOpenTime(record->strOpenTime, times));
        title.pCount->SetText(Counted(kNeedLevel, "Need level %d", record->nMinLevel, kLineBytes));
        title.pCount->SetColor(255, 0, 0);
        return;
    }
    if (!OpeningToday(title.nZoneId)) {
        title.pTime->SetText(_ParseOpenTime(record->strOpenTime, times));
        title.pCount->SetText(Words(kItsOver, "It's over"));
        title.pCount->SetColor(255, 0, 0);
        return;
    }
    const int remaining = Residual(title.nZoneId);
    // A negative count is no real count, so it must not fall through to the exhausted text below.
    if (remaining < 0) {
        notYet();
        return;
    }
    title.pTime->SetText(_ParseOpenTime(record->strOpenTime, times));
    if (remaining > 0) {
        title.pCount->SetText(Counted(kHasTimes, "Has %d times", remaining, kLineBytes));
        title.pCount->SetColor(0, 255, 0);
    } else {
        title.pCount->SetText(Words(kExhausted, "Times was exhausted"));
        title.pCount->SetColor(255, 0, 0);
    }
}

// Turns the five bracketed pieces year, month, day, week and hours into readable text and returns
// `out` itself. "[*][*][*][w1w3][10:00-12:00" gives, with the fallback words, "1,3", a line break
// and "10:00-12:00". With another number of pieces the result is empty and the text is logged.
std::string& CZoneActivityInfo::_ParseOpenTime(const std::string& openTime, std::string& out)
{
    out.clear();
    const std::vector<std::string> pieces = StrSplit(openTime, "]");
    if (pieces.size() != 5) {
        ReportNoFileInfo("解析[%s]失败。格式非法，不是[年][月][日][周][时间]的格式", openTime.c_str());
        return out;
    }
    auto add = [&out](const std::string& part) {
        if (!out.empty())
            out += ",";
        out += part;
    };
    const struct {
        int word;
        const char* fallback;
    } dates[3] = {{kYearWord, "Year"}, {kMonthWord, "Month"}, {kDayWord, "Day"}};
    // Wildcard parts are left out entirely; a month piece "[5" becomes "5Month" with the fallback
    // word.
    for (int i = 0; i < 3; ++i)
        if (!Wildcard(pieces[static_cast<size_t>(i)]))
            add(Unbracketed(pieces[static_cast<size_t>(i)]) + Words(dates[i].word, dates[i].fallback));
    if (Wildcard(pieces[3])) {
        add(Words(kDaily, "Daliy"));
    } else {
        const std::string week = Unbracketed(pieces[3]);
        // Looks for pairs of 'w' and a digit from 1 to 7 and passes over all else. Testing i + 1
        // against the size avoids the wrap that size() - 1 would give on an empty piece.
        for (size_t i = 0; i + 1 < week.size(); ++i) {
            if (week[i] != 'w' || week[i + 1] < '1' || week[i + 1] > '7')
                continue;
            const int day = week[i + 1] - '0';
            // The digit itself serves as the fallback, so a weekday without a table text still
            // shows as a number.
            const char fallback[2] = {week[i + 1], '\0'};
            add(Words(kWeekday1 + day - 1, fallback));
            ++i;
        }
    }
    out += "\r\n";
    out += Unbracketed(pieces[4]);
    return out;
}

// Draws all titles and builds the totals strip. OpenUI calls it once, after the window is placed;
// later refreshes redraw titles but not this strip.
void CZoneActivityInfo::_FlashStaticAreaData()
{
    std::map<int, long long> totals;
    for (size_t i = 0; i < m_titles.size(); ++i) {
        const SActivityTitle& title = m_titles[i];
        const SActivityResData* record = ZoneRow(title.nZoneId);
        if (!record) {
            ReportNoFileInfo("根据副本ID[%d]获得副本模板数据失败", title.nZoneId);
            continue;
        }
        RenderTitle(i);
        // A count of 0 still adds the zone, so the strip shows what the day offers and not what is
        // left. Only a negative count or a title not available keeps a zone out.
        if (title.bAvailable && Residual(title.nZoneId) >= 0)
            SumRewards(record->strReward1, m_profit.nZoneId, totals);
    }
    CWidgetForm* strip = CWidgetForm::Node(kStripLayout);
    if (!strip)
        return;
    // Keeps the strip alive until the scroll area takes it; if the layout has no such area, the
    // strip is released on return.
    engine::RefPtr<CWidgetForm> keep = strip;
    engine::Size cell;
    int made = 0;
    // Appends one cell to the right of those made so far and remembers its size for the width of
    // the strip. Icon and text are optional; false comes only when the cell itself cannot be made.
    auto addCell = [&](const std::string& image, const std::string& amount, int itemId, const CItem* item) {
        CWidgetForm* form = CWidgetForm::Node(kCellLayout);
        if (!form)
            return false;
        cell = form->getContentSize();
        form->setPosition(static_cast<float>(made) * cell.width, 0.f);
        strip->addChild(form);
        ++made;
        if (CIcon* icon = dynamic_cast<CIcon*>(form->GetChild("icon_tb"))) {
            icon->setVisible(true);
            icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
            icon->SetForeImage(image);
            icon->SetForeImageVisible(true);
            // Currency cells pass null here and so get no colour effect and no tip. For items the
            // id is kept as the icon's key, which _OnShowTips reads back.
            if (item) {
                // The cell's icon is a plain icon of the layout, not an item box.
                SetItemColorEff(icon, item->GetDefaultColor());
                icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CZoneActivityInfo::_OnShowTips));
                icon->setKey(itemId);
            }
        }
        if (CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild("static_txt_11")))
            text->SetText(amount);
        return true;
    };
    // Asks count before indexing, so the map gains no zero entries before the loop below walks
    // over it.
    auto total = [&totals](int id) { return totals.count(id) ? totals[id] : 0; };
    // The four currencies have a cell even when their total is 0, unlike the rows of a single
    // zone.
    addCell("currency_income_exp.png", AmountText(total(kRewardExpId)), 0, nullptr);
    addCell("currency_income_lijing.png", std::to_string(total(kRewardLijingId)), 0, nullptr);
    addCell("currency_income_zhenqi.png", AmountText(total(kRewardZhenQiId)), 0, nullptr);
    addCell("currency_income_money.png", AmountText(total(kRewardMoneyId)), 0, nullptr);
    int items = 0;
    for (const auto& t : totals) {
        // At most ten item cells; only cells really made are counted, so an unknown item takes no
        // place.
        if (items >= 10)
            break;
        if (t.first < 0)
            continue;
        CItem* item = ItemTemplate(t.first);
        if (!item) {
            ReportNoFileInfo("根据ID[%d]获得道具指针为空", t.first);
            continue;
        }
        if (addCell(item->GetItemImageName(), std::to_string(t.second), t.first, item))
            ++items;
    }
    // Currency and item cells together, so four currencies and three items make seven, and the
    // strip below is made seven cells wide.
    m_nTotalsCells = made;
    CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area_max");
    if (!area)
        return;
    strip->setContentSize(engine::Size(cell.width * static_cast<float>(made), cell.height));
    area->SetContainer(strip);
    area->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    area->SetCanFreeMove(true);
    area->SetDirection(0);
    area->SetStandEdge(1);
    m_pTotals = strip;
}

// Looks the item up again from the icon's key, so no item pointer has to be kept for the cell.
void CZoneActivityInfo::_OnShowTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CItem* item = icon ? ItemTemplate(icon->getKey()) : nullptr;
    if (item)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 7, 0);
}

// Works out the entries left today. -1 means that the zone has no row or its daily limit is
// negative; otherwise the result is 0 or more. Each kind of zone keeps its count elsewhere: the
// drill in the challenge info, single zones in the raid info and the rest in the team info.
int CZoneActivityInfo::_GetResidualTimes(int zone) const
{
    const SActivityResData* record = ZoneRow(zone);
    if (!record || record->nDayTimes < 0)
        return -1;
    if (zone == kDrill) {
        CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
        const int left = world ? world->GetChanllengeInfo()->nRemainCount : 0;
        return left < 0 ? 0 : left;
    }
    // The maze has no daily count of its own here, so it reads as one entry left.
    if (zone == kMaze)
        return 1;
    CZoneManager* zones = Zones();
    if (record->nSingle == 1) {
        const RaidZoneInfo* r = zones ? zones->GetZoneBaseInfo(zone) : nullptr;
        return r && r->cUsed < record->nDayTimes ? ClampInt(static_cast<long long>(record->nDayTimes) - r->cUsed) : 0;
    }
    // The server's count may be far below zero: subtract in 64 bits.
    const ZoneTeamInfo* team = zones ? zones->GetTeamZoneInfo(zone) : nullptr;
    // With a limit of 3, one used leaves 2, three used leave 0, and a count of -5 gives 8. Without
    // team info the zone counts as used up.
    return team && team->nUsed < record->nDayTimes ? ClampInt(static_cast<long long>(record->nDayTimes) - team->nUsed)
                                                   : 0;
}

// ---- entering ----

void CZoneActivityInfo::_OnClickSingleEnterBtn(CWidget*)
{
    CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
    if (sandField && sandField->IsHaveRequireItem()) {
        CDataBuff mode;
        // 6 marks a question raised by the single entry; the group entry sends 7. Nothing is
        // requested from the server on this path.
        mode.PushInt(6);
        Post(MsgId::kScbzCancelAskOpen, &mode);
        return;
    }
    SureSingleEnterBtn();
}

void CZoneActivityInfo::_OnClickGroupEnterBtn(CWidget*)
{
    CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
    if (sandField && sandField->IsHaveRequireItem()) {
        CDataBuff mode;
        mode.PushInt(7);
        Post(MsgId::kScbzCancelAskOpen, &mode);
        return;
    }
    SureGroupEnterBtn();
}

// Reads the zone selected at this moment. When the call comes through MsgProc, that is the current
// title, which may not be the one that was clicked earlier.
void CZoneActivityInfo::SureSingleEnterBtn()
{
    const int zone = m_profit.nZoneId;
    if (ChallengeOrSweep()) {
        Notice(2, Words(kAutoFighting, "In auto-fight, Can't fight"));
        return;
    }
    // The flood zone leaves here, since OnFloodZone makes its own checks and sends a different
    // kind of request.
    if (zone == kFlood) {
        OnFloodZone(kFlood);
        return;
    }
    const SActivityResData* record = ZoneRow(zone);
    if (!record) {
        ReportNoFileInfo("根据副本ID[%d]获得副本资源数据失败", zone);
        return;
    }
    // When the map's images are not on the device, the event and the notice go out and the window
    // is asked to close; no entry request follows.
    if (!CheckMapRes(*record)) {
        RaiseMapResError();
        Notice(1, Words(kNeedResource, "Need new resource"));
        Post(MsgId::kRankDungeonActivityClose);
        return;
    }
    if (InZone()) {
        Notice(2, Words(kInFighting, "In fighting"));
        return;
    }
    if (zone == kMaze && HeroLevel() < kMazeLevel) {
        Notice(1, Words(kNeedMazeLevel, "Need level 43"));
        return;
    }
    // Single zones and the maze use the plain zone request with a closing 0 byte; the others use
    // the activity request with kind 0. kPlum is excepted so that it takes the activity request
    // even if its row says single.
    if ((record->nSingle == 1 || zone == kMaze) && zone != kPlum) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kZoneEnterRequest));
        request.PushInt(zone);
        request.PushChar(0);
        Send(request);
    } else {
        SendEnter(0, zone);
    }
}

void CZoneActivityInfo::SureGroupEnterBtn()
{
    const int zone = m_profit.nZoneId;
    const SActivityResData* record = ZoneRow(zone);
    if (!record) {
        ReportNoFileInfo("根据副本ID[%d]获得副本资源数据失败", zone);
        return;
    }
    CRole* hero = CRole::GetInstance();
    // A troop id of 0 means that the hero is in no group. This is tested before the map and state
    // checks, so it is the notice a lone player sees first.
    if (!hero || hero->GetTroopID() == 0) {
        Notice(1, Words(kNeedGroup, "Need group"));
        return;
    }
    if (!CheckMapRes(*record)) {
        RaiseMapResError();
        return;
    }
    if (InZone()) {
        Notice(2, Words(kInFighting, "In fighting"));
        return;
    }
    if (ChallengeOrSweep()) {
        Notice(2, Words(kAutoFighting, "In auto-fight, Can't fight"));
        return;
    }
    if (zone == kMaze && HeroLevel() < kMazeLevel) {
        Notice(1, Words(kNeedMazeLevel, "Need level 43"));
        return;
    }
    SendEnter(1, zone);
}

// Offers to finish the zone at once for a price. It only opens a confirmation or reports too
// little gold; the finishing request itself is not sent here.
void CZoneActivityInfo::_OnClickNotimeBtn(CWidget*)
{
    const int zone = m_profit.nZoneId;
    const SActivityResData* record = ZoneRow(zone);
    if (!record) {
        ReportNoFileInfo("根据副本ID[%d]获得副本资源数据失败", zone);
        return;
    }
    if (ChallengeOrSweep() || InZone()) {
        Notice(2, Words(kAutoFighting, "In auto-fight, Can't fight"));
        return;
    }
    if (zone == kMaze && HeroLevel() < kMazeLevel) {
        Notice(1, Words(kNeedMazeLevel, "Need level 43"));
        return;
    }
    const int price = record->nGold;
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    // The confirmation gets the message id and the zone to use, besides the cost and which
    // currency pays. The order of the pushes is the format that its receiver reads.
    auto offer = [&](int cost, bool byReputation) {
        CDataBuff confirm;
        confirm.PushInt(3);
        confirm.PushInt(cost);
        confirm.PushInt(static_cast<int>(MsgId::kZoneNoTimeFinish));
        confirm.PushInt(zone);
        confirm.PushBool(byReputation);
        Post(MsgId::kGoldSpendConfirm, &confirm);
    };
    // Reputation is tried first, at ten for one gold: a price of 20 costs 200 reputation, or 20
    // gold when there is less. The product is taken in 64 bits because a large price times ten can
    // pass the int range.
    if (reputation >= static_cast<long long>(price) * 10) {
        offer(ClampInt(price * 10LL), true);
    } else if (gold >= price) {
        offer(price, false);
    } else {
        Notice(2, Counted(kNeedGold, "Need [%d] gold!", price, kNoticeBytes));
        CDataBuff shortfall;
        // The difference only: a price of 20 with 5 gold in the bag reports 15.
        shortfall.PushInt(ClampInt(price - gold));
        Post(MsgId::kGoldShortTip, &shortfall);
    }
}

// Tests only the first map of the list. Text without a usable separator is logged and counts as
// present, so entering is not blocked by it; without a GameMap the answer is false.
bool CZoneActivityInfo::CheckMapRes(const SActivityResData& record) const
{
    const std::string& maps = record.strMaps;
    size_t at = maps.find(',');
    if (at == std::string::npos)
        at = maps.find(']');
    if (at == std::string::npos || at == 0) {
        ReportNoFileInfo("ID为[%d]的[%s]副本的关联地图[%s]数据异常", m_profit.nZoneId, record.strName.c_str(),
                         maps.c_str());
        return true;
    }
    // Position 0 is the opening bracket. In "[101,102]" the comma is at 4, so three characters
    // from 1 give "101"; "[101]" ends at the bracket with the same result, and "[]" gives an empty
    // text.
    const std::string first = maps.substr(1, at - 1);
    if (first.empty())
        return true;
    GameMap* map = GameMap::GetInstance();
    return map && map->IsMapImageResExsit(StringToInt(first.c_str()));
}

// The flood zone's own entry: map and level are checked first, then the queue request goes out
// whatever the clock of the device says.
void CZoneActivityInfo::OnFloodZone(int zone)
{
    const SActivityResData* record = ZoneRow(zone);
    if (!record) {
        ReportNoFileInfo("根据副本ID[%d]获得副本资源数据失败", m_profit.nZoneId);
        return;
    }
    if (!CheckMapRes(*record)) {
        RaiseMapResError();
        return;
    }
    if (HeroLevel() < record->nMinLevel) {
        ReportEvent(kFloodLevel);
        return;
    }
    // The server decides: the queue request goes before the window test.
    SendEnter(2, kFlood);
    // The local time only chooses what the player sees: inside the hours this window is asked to
    // close and the match window to open, otherwise a message about the time appears.
    if (FloodZoneDate(record->strOpenTime)) {
        Post(MsgId::kRankDungeonActivityClose);
        if (CZoneManager* zones = Zones())
            zones->SetRegisterFloodZoneID(1);
        Post(MsgId::kFloodZoneMatchOpen);
    } else {
        ReportEvent(kFloodTime);
    }
}

// Checks the weekday and the hours of the table text against the system time. Text that does not
// split into five pieces is logged and counts as closed.
bool CZoneActivityInfo::FloodZoneDate(const std::string& openTime)
{
    DataEX now;
    GetSysTimeEX(now);
    const std::vector<std::string> pieces = StrSplit(openTime, "]");
    if (pieces.size() != 5) {
        ReportNoFileInfo("解析[%s]失败。格式非法，不是[年][月][日][周][时间]的格式", openTime.c_str());
        return false;
    }
    bool today = true;
    if (!Wildcard(pieces[3])) {
        // `named` tells a list without any valid day from one that names other days: the first is
        // open daily, the second is closed today.
        bool named = false, found = false;
        const std::string& week = pieces[3];
        for (size_t i = 0; i + 1 < week.size(); ++i) {
            if (week[i] != 'w' || week[i + 1] < '1' || week[i + 1] > '7')
                continue;
            named = true;
            found = found || week[i + 1] - '0' == now.nWeekDay;
        }
        today = !named || found;
    }
    // Numbers that cannot be read stay 0, so the comparison below works on defined values.
    int h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    std::sscanf(Unbracketed(pieces[4]).c_str(), "%d:%d-%d:%d", &h1, &m1, &h2, &m2);
    // Table hours are not bounded to a day: compare in 64 bits.
    const long long at = now.nHour * 60LL + now.nMinute;
    // Compared in minutes since midnight with both ends included: "19:30-20:00" is 1170 to 1200,
    // so 20:00 is still open and 20:01 is not.
    return today && h1 * 60LL + m1 <= at && at <= h2 * 60LL + m2;
}

} // namespace Dax
