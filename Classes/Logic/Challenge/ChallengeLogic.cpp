/*
 * Runs the arena's main window: it asks the server for the ranking, draws the figures and labels,
 * and opens or closes four side panels on message. OpenMainUI sends the request and builds the
 * form; the kArenaList reply is then stored in m_RandList and drawn by Update. That stored reply
 * is shared state: the one-second tick in update counts its cool-down, and the tap handlers look
 * up their entry in it. Nearly all widget access goes through _Child, which yields null while the
 * window is closed, so messages may arrive at such times.
 */
#include "Logic/Challenge/ChallengeLogic.h"

#include <utility>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Challenge/ChallengeMyRankUI.h"
#include "Logic/Challenge/ChallengePay.h"
#include "Logic/Challenge/ChallengePrestigeUI.h"
#include "Logic/Challenge/ChallengeReadHisMsg.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/QX_jm.ui";
const char* const kSheet = "ui/qianxiong.plist";
// Labels are filled within this many bytes, cut at a whole character.
const std::size_t kLabelBytes = 100;
// Seven figures have widgets and saved positions; entries past them are not drawn.
const int kSlots = 7;

// The function-local static is built on first use, so a source can be set at any point of
// start-up. While it is empty, GetSysTimeEX uses localtime_r.
std::function<bool(time_t, struct tm&)>& LocalTimeSource()
{
    static std::function<bool(time_t, struct tm&)> s_source;
    return s_source;
}

// Every instance shares the one-second accumulator.
float s_fSecond = 0.0f;

std::string Label(int textId, std::initializer_list<long long> numbers)
{
    return CutUTF8(FormatUIText(UIText(textId), numbers), kLabelBytes);
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Post(unsigned int id, const CDataBuff& payload)
{
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

bool FileThere(const std::string& file)
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(file));
}

// Null for an id of 0 or less, for a missing template manager and for a template that is not
// equipment; callers treat null as nothing worn. The id is tested before the cast, since a
// negative one would turn into a huge unsigned id.
const CEquipment* Equipment(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || templateId <= 0) return nullptr;
    return dynamic_cast<const CEquipment*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)));
}

std::string Num(int slot) { return std::to_string(slot); }

} // namespace

// Passing an empty function brings back the system's local time.
void SetArenaLocalTimeSource(std::function<bool(time_t, struct tm&)> source) { LocalTimeSource() = std::move(source); }

// Gives calendar values instead of the raw tm offsets: the year is full, months start at 1, and
// Sunday is 7, not 0. When the conversion fails the tm is zeroed, which comes out as year 1900,
// month 1, day 0, weekday 7.
void GetSysTimeEX(DataEX& out)
{
    const time_t now = static_cast<time_t>(os::WallMillis() / 1000);
    struct tm local = {};
    const bool ok = LocalTimeSource() ? LocalTimeSource()(now, local) : localtime_r(&now, &local) != nullptr;
    if (!ok) local = {};
    out.nYear = local.tm_year + 1900;
    out.nMonth = local.tm_mon + 1;
    out.nDay = local.tm_mday;
    out.nHour = local.tm_hour;
    out.nMinute = local.tm_min;
    out.nSecond = local.tm_sec;
    out.nWeekDay = local.tm_wday == 0 ? 7 : local.tm_wday;
}

CChallengeLogic::CChallengeLogic() {}

// Closing here takes the form down while this object and its members, which the buttons call back
// into, still exist.
CChallengeLogic::~CChallengeLogic()
{
    CloseMainUI();
}

// Null when the window is closed, the name is unknown or the widget has another type. The callers
// test the result, so a layout that lacks an optional widget only loses that part of the display.
template <class T>
T* CChallengeLogic::_Child(const std::string& name) const
{
    return m_pMainForm ? dynamic_cast<T*>(m_pMainForm->GetChild(name)) : nullptr;
}

// The result points into the stored list, which the next kArenaList reply swaps out, so look it up
// again instead of keeping it.
const STopInf* CChallengeLogic::GetSTopInf(unsigned long long playerId) const
{
    for (const STopInf* s : m_RandList.vTopListBean)
        if (s && s->llPlayerid == playerId) return s;
    return nullptr;
}

// Ranks 1 to 25 have a row each, 26 to 800 share bands, and other ranks get 0 and 0. Rank 26 falls
// in the band ending at 30 and gives 3500000 and 18294; rank 150 passes the bands up to 100 and
// takes the one ending at 200, giving 2000000 and 10680.
void CChallengeLogic::GetrewardInfo(int rank, int& first, int& second)
{
    first = 0;
    second = 0;
    static const int kSingle[25][2] = {
        {10000000, 50000}, {9800000, 48000}, {9500000, 46000}, {9000000, 41000}, {8800000, 40400},
        {8600000, 39400},  {8400000, 35400}, {8200000, 37400}, {8000000, 36400}, {7800000, 35400},
        {7000000, 31860},  {6700000, 31060}, {6400000, 30260}, {6100000, 29460}, {5800000, 28660},
        {5500000, 25794},  {5200000, 25094}, {4900000, 24394}, {4600000, 23694}, {4000000, 22994},
        {4000000, 20694},  {4000000, 20094}, {4000000, 19494}, {4000000, 18894}, {4000000, 18294},
    };
    struct Band {
        int last;
        int first;
        int second;
    };
    // Must stay sorted by the last rank, because the search takes the first band whose end is not
    // below the rank.
    static const Band kBands[] = {
        {30, 3500000, 18294},  {40, 3000000, 16830},  {50, 2800000, 15651},  {60, 2600000, 14555},
        {70, 2500000, 13681},  {80, 2500000, 12860},  {90, 2500000, 12088},  {100, 2500000, 11362},
        {200, 2000000, 10680}, {300, 1500000, 10039}, {400, 1500000, 9436},  {500, 1500000, 8869},
        {600, 1000000, 8336},  {700, 1000000, 7835},  {800, 1000000, 7364},
    };
    if (rank >= 1 && rank <= 25) {
        first = kSingle[rank - 1][0];
        second = kSingle[rank - 1][1];
        return;
    }
    if (rank < 1) return;
    for (const Band& b : kBands)
        if (rank <= b.last) {
            first = b.first;
            second = b.second;
            return;
        }
}

// Returns 1 in all cases, for unknown ids and unreadable payloads too, so the result does not tell
// whether a message was used.
int CChallengeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kArenaList: {
        // Read into a fresh reply: one that does not read whole leaves the stored one.
        SResSweepTopListToClient fresh;
        CDataParse in(payload, length);
        if (!fresh.Update(in)) {
            ReportNoFileInfo("177101 of %u bytes dropped", length);
            return 1;
        }
        // Swapped in before drawing because the taps and the countdown read m_RandList. With the
        // window closed the reply is still kept, and Update draws nothing.
        m_RandList.Swap(fresh);
        Update(m_RandList);
        return 1;
    }
    case MsgId::kArenaAward: {
        CDataParse in(payload, length);
        if (!SResGetSweepAwardToClient(in).bRead) ReportNoFileInfo("177103 of %u bytes dropped", length);
        return 1;
    }
    case MsgId::kArenaPurchased: {
        CDataParse in(payload, length);
        if (!SResSweepGoldServiceResultToGame(in).bRead) ReportNoFileInfo("177104 of %u bytes dropped", length);
        return 1;
    }
    case MsgId::kArenaPrestige: {
        CDataParse in(payload, length);
        // Read into a local first, so a short payload leaves m_ww and its label as they were.
        const int prestige = in.ReadINT();
        if (in.Failed()) {
            ReportNoFileInfo("104115 of %u bytes dropped", length);
            return 1;
        }
        m_ww = prestige;
        _ShowPrestige();
        Post(MsgId::kPrestigeChanged);
        return 1;
    }
    case MsgId::kArenaPanelOpen:
        if (m_pMainForm) _OpenPanel(payload, length);
        return 1;
    case MsgId::kArenaPanelClose:
        // Only the panel part needs the main window. The challenge dialog and the reward window
        // are told to close in either case.
        if (m_pMainForm) _ClosePanel(payload, length);
        Post(MsgId::kArenaChallengeClose);
        Post(MsgId::kArenaRewardClose);
        return 1;
    default:
        ReportNoFileInfo("未处理消息:%d", static_cast<int>(id));
        return 1;
    }
}

void CChallengeLogic::_ShowPrestige()
{
    if (CStaticText* label = _Child<CStaticText>("StaticText_ww")) {
        label->SetText(Label(111100003, {m_ww}));
        label->setVisible(true);
    }
}

// Allows one instance per panel: an open request for a panel that already exists is ignored. The
// pay panel's payload carries two more ints after the panel id, the text id and then the kind.
void CChallengeLogic::_OpenPanel(const void* payload, unsigned int length)
{
    // The panel's own buttons post these; a short payload reads as zeros (id 0 is no panel).
    CDataParse in(payload, length);
    const int panel = in.ReadINT();
    switch (panel) {
    case kArenaMyRankPanel:
        if (m_pMyRankUI) {
            ReportNoFileInfo("m_pMyRankUI != null");
            return;
        }
        m_pMyRankUI = new CChallengeMyRankUI();
        m_pMyRankUI->Init();
        return;
    case kArenaPayPanel: {
        const int textId = in.ReadINT();
        const int kind = in.ReadINT();
        if (m_pChallengePay) {
            ReportNoFileInfo("m_pChallengePay != null");
            return;
        }
        m_pChallengePay = new CChallengePay();
        m_pChallengePay->Init(textId, kind);
        return;
    }
    case kArenaPrestigePanel:
        if (m_pPrestigeUI) return;
        m_pPrestigeUI = new CChallengePrestigeUI();
        m_pPrestigeUI->Init();
        return;
    case kArenaHistoryPanel:
        if (m_pChallengeHisMsg) {
            ReportNoFileInfo("m_pChallengeHisMsg != null");
            return;
        }
        m_pChallengeHisMsg = new CChallengeReadHisMsg();
        m_pChallengeHisMsg->Init();
        return;
    default:
        ReportNoFileInfo("UIid错误");
        return;
    }
}

namespace {

// Takes the pointer by reference and clears it, since _OpenPanel uses null as the sign that the
// panel may be created again. DestroyUI has to run before the delete, and a null panel is skipped.
template <class T>
void DestroyPanel(T*& panel)
{
    if (!panel) return;
    panel->DestroyUI();
    delete panel;
    panel = nullptr;
}

} // namespace

void CChallengeLogic::_ClosePanel(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    int panel = in.ReadINT();
    // An empty or short payload names no panel.
    if (in.Failed()) panel = 0;
    switch (panel) {
    case kArenaMyRankPanel: DestroyPanel(m_pMyRankUI); return;
    case kArenaPayPanel: DestroyPanel(m_pChallengePay); return;
    case kArenaPrestigePanel: DestroyPanel(m_pPrestigeUI); return;
    case kArenaHistoryPanel:
        if (!m_pChallengeHisMsg) ReportNoFileInfo("m_pChallengeHisMsg == null");
        DestroyPanel(m_pChallengeHisMsg);
        return;
    default: ReportNoFileInfo("UIid错误"); return;
    }
}

void CChallengeLogic::_DestroyPanels()
{
    DestroyPanel(m_pMyRankUI);
    DestroyPanel(m_pChallengePay);
    DestroyPanel(m_pChallengeHisMsg);
    DestroyPanel(m_pPrestigeUI);
}

// Called with the time passed since the last call, in seconds, and does its work about once a
// second while the window is open.
void CChallengeLogic::update(float dt)
{
    if (!m_pMainForm) return;
    if (s_fSecond < 1.0f) {
        s_fSecond += dt;
        return;
    }
    // Subtracting one second instead of resetting to zero keeps the fraction: 1.25 leaves 0.25 for
    // the next round.
    s_fSecond -= 1.0f;
    DataEX now;
    GetSysTimeEX(now);
    if (CStaticText* reward = _Child<CStaticText>("StaticText_jl")) {
        int first = 0, second = 0;
        GetrewardInfo(m_RandList.stSweepInfo.nTopidx, first, second);
        // The last three numbers are the time left until midnight by the local clock: at 21:30:15
        // they are 2, 29 and 44. The first reward is shown in units of ten thousand, so 10000000
        // becomes 1000.
        reward->SetText(Label(111100004, {first / 10000, second, 23 - now.nHour, 59 - now.nMinute, 59 - now.nSecond}));
        reward->setVisible(true);
    }
    // A reference, so the countdown changes the stored reply itself, and the next list from the
    // server replaces it. It stops at 0, after the label has shown zeros once.
    int& coolDown = m_RandList.stSweepInfo.nCoolDown;
    if (coolDown > 0) {
        --coolDown;
        if (CButton* button = _Child<CButton>("Button_dd")) {
            // Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
            button->SetText(Label(111100006, {coolDown / 3600, coolDown % 3600 / 60, coolDown % 60}));
            button->setVisible(true);
        }
    }
}

bool CChallengeLogic::OpenMainUI(CWidgetForm* host)
{
    // Sent before any check, so calling this with the window already open still refreshes the list
    // although it returns false.
    SReqSweepTopListToGame().Send();
    if (!host || m_pMainForm) return false;
    // Loaded ahead of the layout so that the sheet's frames are in the cache when the widgets are
    // built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) return false;
    // This reference is held until CloseMainUI releases it, so the form outlives its removal from
    // the host. Once m_pMainForm is set, CloseMainUI can undo the opening even if a later step
    // returns false.
    form->retain();
    m_pMainForm = form;
    // The layout's positions are saved before anything is drawn, because _DrawFigure moves some
    // mounts and shifts them from these values. A missing icon leaves the default point.
    for (int k = 1; k <= kSlots; ++k) {
        m_IconPos[k - 1] = pt();
        if (CIcon* icon = _Child<CIcon>("Icon" + Num(k))) {
            m_IconPos[k - 1].x = static_cast<int>(icon->getPosition().x);
            m_IconPos[k - 1].y = static_cast<int>(icon->getPosition().y);
        }
    }
    host->addChild(form);
    struct Wire {
        const char* name;
        int tag;
        int text;  // 0: the layout's own
        void (CChallengeRankUI::*click)(CWidget*);
    };
    // The tag doubles as the panel id. These five are required: if one is missing the opening ends
    // with false.
    const Wire wires[] = {
        {"Button_pm", kArenaMyRankPanel, 111100068, &CChallengeRankUI::OnMyRankBtnClicked},
        {"Button_cs", kArenaPayPanel, 0, &CChallengeRankUI::OnChallengeNumClicked},
        {"Button_dd", kArenaPayPanel, 0, &CChallengeRankUI::OnChallengeTimeClicked},
        {"Button_ck", kArenaHistoryPanel, 0, &CChallengeRankUI::OnHistoryInfoClicked},
        {"Button_ww", kArenaPrestigePanel, 0, &CChallengeRankUI::OnMyPrestigeBtnClicked},
    };
    for (const Wire& w : wires) {
        CButton* button = _Child<CButton>(w.name);
        if (!button) {
            ReportNoFileInfo("控件获取失败:%s", w.name);
            return false;
        }
        button->setTag(w.tag);
        if (w.text) {
            const std::string text = UIText(w.text);
            // The fixed word stands in when the text table has no entry.
            button->SetText(text.empty() ? "排行" : text);
        }
        // These clicks go to m_buttons, while the award buttons and the figures call this object.
        button->SetEventListener(&m_buttons, static_cast<WidgetCallBack>(w.click));
    }
    CButton* award = _Child<CButton>("Button53");
    if (!award) {
        ReportNoFileInfo("控件获取失败:%s", "Button53");
        return false;
    }
    award->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeLogic::OnShowAward));
    if (CStaticText* time = _Child<CStaticText>("Text_cysj")) {
        time->SetText(UIText(111100001));
        time->setVisible(true);
    }
    if (CButton* history = _Child<CButton>("Button_ck")) {
        history->SetText(UIText(111100007));
        history->setVisible(true);
    }
    return true;
}

// May be called repeatedly or without an open window; the side panels are destroyed in either
// case.
void CChallengeLogic::CloseMainUI()
{
    if (m_pMainForm) {
        for (int k = 1; k <= 6; ++k) {
            if (CIcon* icon = _Child<CIcon>("Icon" + Num(k) + "1")) icon->removeAllChildrenWithCleanup(true);
            if (CIcon* icon = _Child<CIcon>("Icon1" + Num(k))) icon->removeAllChildrenWithCleanup(true);
        }
        CWidgetForm* form = m_pMainForm;
        // Cleared before the form is removed, so code that runs during the removal already sees
        // the window as closed. The local pointer keeps the form reachable for the final release.
        m_pMainForm = nullptr;
        form->removeFromParentAndCleanup(true);
        form->release();
    }
    _DestroyPanels();
}

// Ends the display when a picture file is absent: it posts the closes, then either the download
// message or a plain notice. The close carries no payload and so names no side panel. _DrawFigure
// and Update both return right after this without touching further widgets.
void CChallengeLogic::_MissingPicture()
{
    Post(MsgId::kCountryPanelClose);
    Post(MsgId::kArenaPanelClose);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI())
        Post(MsgId::kDownloadReward);
    else
        SendNoticeMsg(1, UIText(110810001).c_str());
}

// Draws body, weapon and mount into widget slot w, while savedSlot picks the saved position the
// mount is shifted from. For slot 3 the body is "Icon31", the weapon "Icon_3" for sex 1 or
// "Icon_31" otherwise, and the mount "Icon3". False tells Update to stop drawing.
bool CChallengeLogic::_DrawFigure(int w, char sex, const CEquipment* armour, const CEquipment* weapon, int mountId,
                                  int bone, int savedSlot)
{
    CIcon* body = _Child<CIcon>("Icon" + Num(w) + "1");
    if (!body) return false;
    // Armour decides the picture when there is any; the plain body depends on sex, where any value
    // but 1 takes the second picture.
    const std::string bodyFile =
        armour ? "player/player_print_player/player_print_player" + armour->GetResourceNum() + ".pvr.ccz"
        : sex == 1 ? "player/player_print_player/player_print_player1.pvr.ccz"
                   : "player/player_print_player/player_print_player2.pvr.ccz";
    if (!FileThere(bodyFile)) {
        _MissingPicture();
        return false;
    }
    engine::Sprite* bodySprite = engine::Sprite::create(bodyFile);
    if (!bodySprite) {
        ReportNoFileInfo("根据文件[%s]创建角色精灵失败", bodyFile.c_str());
        return false;
    }
    bodySprite->setScale(0.5f);
    body->SetForeImage(bodySprite);
    body->setVisible(true);

    if (weapon) {
        const bool male = sex == 1;
        const std::string file = (male ? "player/player_print_weaponmale/player_print_weaponmale"
                                       : "player/player_print_weaponfamale/player_print_weaponfamale") +
                                 weapon->GetResourceNum() + ".pvr.ccz";
        if (!FileThere(file)) {
            _MissingPicture();
            return false;
        }
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            sprite->setScale(0.5f);
            if (CIcon* icon = _Child<CIcon>("Icon_" + Num(w) + (male ? "" : "1"))) icon->SetForeImage(sprite);
        } else {
            // Unlike a missing file, a weapon sprite that cannot be created is only logged, and
            // the mount is still drawn.
            ReportNoFileInfo("根据文件[%s]创建武器精灵失败", file.c_str());
        }
    }

    CIcon* mount = _Child<CIcon>("Icon" + Num(w));
    if (!mount) return false;
    // The layer comes from the server: the number before the lowest one is no int.
    const long long picture = bone > 99 ? 24 : bone > 49 ? 23 : static_cast<long long>(mountId) - 1;
    std::string mountFile = "mounts/" + std::to_string(picture) + ".pvr.ccz";
    // Any mount without its own picture falls back to number 0; only when that is absent too does
    // the drawing stop.
    if (!FileThere(mountFile)) mountFile = "mounts/0.pvr.ccz";
    if (!FileThere(mountFile)) {
        _MissingPicture();
        return false;
    }
    engine::Sprite* mountSprite = engine::Sprite::create(mountFile);
    if (!mountSprite) {
        ReportNoFileInfo("根据文件[%s]创建坐骑失败", mountFile.c_str());
        return false;
    }
    mountSprite->setScale(0.5f);
    mount->SetForeImage(mountSprite);
    mount->setVisible(true);
    if (savedSlot >= 1 && savedSlot <= kSlots) {
        // The shift starts from the saved position, not the current one, so drawing again with
        // each new list does not push the mount further away.
        const pt& saved = m_IconPos[savedSlot - 1];
        if (bone > 99)
            mount->setPosition(saved.x + PixelToPhysical(80), saved.y + PixelToPhysical(20));
        else if (mountId == 7 || mountId == 9 || mountId == 10 || bone > 49)
            mount->setPosition(saved.x + PixelToPhysical(80), saved.y + PixelToPhysical(80));
    }
    return true;
}

// Redraws the whole window from one reply. The side labels come first, then the listed figures,
// then the hero's own figure when the list has exactly five entries. A figure that fails ends the
// redraw there.
void CChallengeLogic::Update(const SResSweepTopListToClient& reply)
{
    if (!m_pMainForm) return;
    const SSweepInfoBean& info = reply.stSweepInfo;
    if (CStaticText* rank = _Child<CStaticText>("StaticText_pm")) {
        rank->SetText(Label(111100002, {info.nTopidx}));
        rank->setVisible(true);
    }
    if (CButton* prestige = _Child<CButton>("Button_ww")) prestige->setVisible(true);
    if (CStaticText* power = _Child<CStaticText>("Text_zhandouli")) {
        CRole* hero = CRole::GetInstance();
        power->SetText(std::to_string(hero ? hero->GetFightPower() : 0));
        power->setVisible(true);
    }
    if (CButton* times = _Child<CButton>("Button_cs")) {
        // Widened before subtracting, since both counts come from the server and their difference
        // might not fit an int.
        times->SetText(Label(111100005, {static_cast<long long>(info.nMaxTimes) - info.nUsedTimes, info.nMaxTimes}));
        times->setVisible(true);
    }
    if (CButton* wait = _Child<CButton>("Button_dd")) {
        wait->SetText(Label(111100006, {info.nCoolDown / 3600, info.nCoolDown % 3600 / 60, info.nCoolDown % 60}));
        wait->setVisible(true);
    }
    if (CButton* award = _Child<CButton>("Button_lj")) {
        award->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeLogic::OnGetAward));
        // This is also what enables the button again after OnGetAward has disabled it.
        award->SetIsEnable(info.nCanGetAward == 1);
    }

    const std::vector<STopInf*>& list = reply.vTopListBean;
    const bool five = list.size() == 5;
    int s = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const STopInf& entry = *list[i];
        // The first entry takes slot 1 when it holds rank 1 and slot 2 otherwise; the others
        // follow in order. Five entries starting at rank 40 fill slots 2 to 6 and leave 7 for the
        // hero.
        s = i == 0 ? (entry.nTopidx == 1 ? 1 : 2) : s + 1;
        if (s > kSlots) break;
        const CEquipment* weapon = nullptr;
        const CEquipment* armour = nullptr;
        // Ids that are not known equipment are skipped, and if two pieces share a kind the later
        // one is drawn.
        for (const SEquipInf& e : entry.vEquipInf) {
            const CEquipment* piece = Equipment(e.nItemModelId);
            if (!piece) continue;
            if (piece->GetKind() == 1) weapon = piece;
            if (piece->GetKind() == 2) armour = piece;
        }
        const int saved = five ? std::min(static_cast<int>(i) + 2, kSlots) : static_cast<int>(i) + 1;
        if (!_DrawFigure(s, entry.cSex, armour, weapon, entry.nHorselayer, entry.nHorseduangu, saved)) return;
        if (CStaticText* name = _Child<CStaticText>("StaticText" + Num(s))) {
            name->SetText(entry.strPlayername);
            name->setVisible(true);
        }
        // The rank labels are numbered 18 above the slot, so slot 3 writes to "StaticText21".
        if (CStaticText* place = _Child<CStaticText>("StaticText" + Num(s < 7 ? s + 18 : 25))) {
            place->SetText(std::to_string(entry.nTopidx));
            place->setVisible(true);
        }
        if (CIcon* tap = _Child<CIcon>("IconN" + Num(s))) {
            // The key carries the slot number to OnChallenge, which turns it back into a list
            // index.
            tap->setKey(s);
            tap->SetIsEnable(true);
            tap->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CChallengeLogic::OnChallenge));
        }
    }

    CRole* hero = CRole::GetInstance();
    // The hero's figure is built from the local role, not from the reply, and only for ranks up to
    // 700. Without horse data the bone value is 0, so the mount id alone picks the picture.
    if (five && info.nTopidx <= 700 && hero) {
        const SPlayHorseInfo* horse = hero->GetHorseInfo();
        const int bone = horse ? horse->nHorseduangu : 0;
        if (!_DrawFigure(7, hero->GetSex(), Equipment(hero->GetArmorID()), Equipment(hero->GetWeaponID()),
                         hero->GetHorseID(), bone, kSlots))
            return;
        if (CStaticText* name = _Child<CStaticText>("StaticText7")) {
            name->SetText(hero->GetName());
            name->setVisible(true);
        }
        if (CStaticText* place = _Child<CStaticText>("StaticText25")) {
            place->SetText(std::to_string(info.nTopidx));
            place->setVisible(true);
        }
        if (CIcon* tap = _Child<CIcon>("IconN7")) {
            tap->setKey(7);
            tap->SetIsEnable(true);
            tap->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CChallengeLogic::OnChallenge));
        }
    }
    if (CStaticImage* off = _Child<CStaticImage>("Image_weishangbang")) off->setVisible(info.nTopidx > 1000);
}

// Turns the tapped slot back into a list entry and posts it as the challenge target.
void CChallengeLogic::OnChallenge(CWidget* sender)
{
    CIcon* icon = dynamic_cast<CIcon*>(sender);
    if (!icon) return;
    const std::vector<STopInf*>& list = m_RandList.vTopListBean;
    const bool five = list.size() == 5;
    const int key = icon->getKey();
    if (key < 1 || key > kSlots) return;
    // With five entries key 2 is index 0 and key 6 is index 4. Key 7, the hero's own figure, gives
    // 5 and is dropped by the range test below. That test also covers a list that has become
    // shorter since the figures were drawn.
    const int index = key - 1 - (five ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const STopInf& entry = *list[static_cast<size_t>(index)];
    // In a list of another length the hero may be among the entries, so a tap on the own entry is
    // ignored by id.
    if (!five) {
        CRole* hero = CRole::GetInstance();
        if (hero && entry.llPlayerid == hero->GetEntityID()) return;
    }
    // Place, id and name, the same three values in the same order as CChallenge::Init takes them.
    CDataBuff payload;
    payload.PushInt(entry.nTopidx);
    payload.PushUInt64(entry.llPlayerid);
    payload.PushString(entry.strPlayername);
    Post(MsgId::kArenaChallengeTarget, payload);
}

void CChallengeLogic::OnGetAward(CWidget* sender)
{
    // Disabled before the request goes out, so a second tap cannot claim again; the next list
    // reply decides whether it is enabled.
    if (CButton* button = dynamic_cast<CButton*>(sender)) button->SetIsEnable(false);
    SMsgCSBase request(MsgId::kArenaAwardRequest);
    request.Send();
}

void CChallengeLogic::OnShowAward(CWidget* sender)
{
    (void)sender;
    CDataBuff payload;
    // Sends the rank from the last stored reply.
    payload.PushInt(m_RandList.stSweepInfo.nTopidx);
    Post(MsgId::kArenaRewardOpen, payload);
}

} // namespace Dax
