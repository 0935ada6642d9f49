/*
 * Runs what the player sees after dying: a dialog with revive buttons and a countdown, and a
 * separate overlay with a short countdown in large digits. show fills the dialog from the death
 * record and DealLocalRevive toggles the overlay; both set m_nDeadline and schedule a tick that
 * ends in Timer. m_nReviveState tells Timer which countdown is running. When the death countdown
 * reaches zero, the return to town is asked through the handler of the town button. back_city
 * stops the timer, takes both windows down and resets the state.
 */
#include "ShowObject/PlayerDieUI.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scheduler.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CPlayerDieUI::kLayout = "ui/revive.ui";
const char* const CPlayerDieUI::kOverlayLayout = "ui/hintmap_huadong.ui";

namespace {

const char* const kSchedulerKey = "CPlayerDieUI::ScheduleUpdate";
const char* const kLog = "PlayerDieUI.log";

enum {
    kTitleText = 106620014,
    kChooseText = 106620013,
    kBuyText = 106620012,
    kRoseText = 106620066,
    kRoseNoPkText = 106620010,
    kNoRoseHereText = 106620011,
    kTownText = 106620009,
    kPlayerKillerText = 106620007,
    kMonsterKillerText = 106620006,
    kDeathTimeText = 106620008,
    kNoRoseText = 106620005,
};

// The rose's count stands at the icon's lower right.
const unsigned long kCountAlign = 40;
const float kPulseScale = 2.f, kPulseSeconds = 0.5f;
const int kOverlaySide = 2048;

// One table of hooks shared by the whole class and filled by SetLinks. The call sites test a hook
// before using it, so one that is not installed only leaves its feature out.
SPlayerDieLinks& Links()
{
    static SPlayerDieLinks s_links;
    return s_links;
}

int NowSeconds()
{
    return static_cast<int>(os::WallMillis() / 1000);
}

void SendRequest(CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void Raise(Event& event)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // A missing form, a missing child and a child of another class all give null, so callers need
    // a single test.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* label = Child<CStaticText>(form, name))
        label->SetText(text);
}

// Caption in the dialog's colour; wrapped at its own width when asked.
CButton* SetupButton(CWidgetForm* form, const char* name, int textId, bool wrap)
{
    CButton* button = Child<CButton>(form, name);
    if (!button)
        return nullptr;
    button->SetColor(245, 222, 179);
    button->SetText(UIText(textId));
    if (wrap)
        button->SetReturnWidth(button->getContentSize().width);
    return button;
}

typedef void (CObjectBase::*ButtonHandler)(CWidget*);

// "currency_no_1_%d.png": the countdown changes a picture every second, so the ten digits'
// names are made once; another number (a clock set back leaves more than 99 s) is written
// out as it is.
const std::string& DigitPicture(int digit, std::string& other)
{
    static const std::vector<std::string> s_names = [] {
        std::vector<std::string> names;
        for (int d = 0; d < 10; ++d)
            names.push_back("currency_no_1_" + std::to_string(d) + ".png");
        return names;
    }();
    if (digit >= 0 && digit < static_cast<int>(s_names.size()))
        return s_names[static_cast<size_t>(digit)];
    // The name is stored in the caller's string, so the returned reference lasts only as long as
    // that string. With 120 s left the tens are 12 and the name is currency_no_1_12.png.
    other = "currency_no_1_" + std::to_string(digit) + ".png";
    return other;
}

} // namespace

const char* GetTimeFormatString(long& t)
{
    // One static buffer serves all calls and the next call overwrites it, so the text has to be
    // copied at once, as show does by adding it to a string.
    static char s_text[32];
    const time_t when = static_cast<time_t>(t);
    struct tm local;
    if (!localtime_r(&when, &local)) {
        s_text[0] = '\0';
        return s_text;
    }
    // Month, day and local time, such as 03-09 07:05:00; tm_mon counts from 0, hence the + 1.
    std::snprintf(s_text, sizeof s_text, "%02d-%02d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
    return s_text;
}

void CPlayerDieUI::SetLinks(const SPlayerDieLinks& links)
{
    Links() = links;
}

CPlayerDieUI::CPlayerDieUI()
{
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CDieReviveEnvent::EventName, this, &CPlayerDieUI::OpenLocal);
}

CPlayerDieUI::~CPlayerDieUI()
{
    // The tick is registered with this object as its target, so it is removed before the members
    // go.
    _Unschedule();
    m_listeners.Clear();
    clear();
}

bool CPlayerDieUI::IsShown() const
{
    // Covers the death dialog alone; the overlay does not count.
    return m_pDialog && m_pDialog->isVisible();
}

std::string CPlayerDieUI::GetDigitImages() const
{
    CWidgetForm* dialog = m_pDialog.get();
    CStaticImage* left = Child<CStaticImage>(dialog, "left_number");
    CStaticImage* right = Child<CStaticImage>(dialog, "right_number");
    if (!left || !right)
        return std::string();
    return left->GetStrImage() + " " + right->GetStrImage();
}

bool CPlayerDieUI::GetMapItem() const
{
    // True when the hero's map is known to forbid the rose, that is, has a value of 1 or more. An
    // unknown hero or map, or a missing hook, gives false and leaves the rose buttons working.
    int level = 0, mapId = 0, rose = 0;
    if (!Links().pHero || !Links().pHero(level, mapId))
        return false;
    return Links().pMapRose && Links().pMapRose(mapId, rose) && rose >= 1;
}

int CPlayerDieUI::_CountRoses()
{
    m_nReviveItemCount = Links().pItemCount ? Links().pItemCount(m_nReviveItem) : 0;
    // Counted every frame of the countdown; the text is made only when the count changes.
    if (m_pRoseIcon && m_nReviveItemCount != m_nShownRoses) {
        m_pRoseIcon->SetText(std::to_string(m_nReviveItemCount));
        m_nShownRoses = m_nReviveItemCount;
    }
    return m_nReviveItemCount;
}

bool CPlayerDieUI::Load()
{
    // A dialog that is already there is kept with its buttons as they were set up, including the
    // map rule tested below. clear drops the dialog, so the next Load tests the rule again.
    if (m_pDialog)
        return true;
    CWidgetForm* dialog = CWidgetForm::Node(kLayout);
    if (!dialog) {
        Sarnik::CLog::Log(kLog, "%s", "no death dialog: its layout cannot be loaded");
        return false;
    }
    m_pDialog = dialog;
    SetText(dialog, "title_txt", UIText(kTitleText));
    SetText(dialog, "choose_txt", UIText(kChooseText));
    if (CButton* buy = SetupButton(dialog, "buy_btn", kBuyText, false))
        buy->SetEventListener(this, static_cast<ButtonHandler>(&CPlayerDieUI::On_Chick_Buy));
    if (CButton* town = SetupButton(dialog, "town_btn", kTownText, true))
        town->SetEventListener(this, static_cast<ButtonHandler>(&CPlayerDieUI::On_Back_City_ReCeive));
    if (GetMapItem()) {
        // This map forbids the rose: both buttons say so and do nothing.
        SetupButton(dialog, "rose_btn", kNoRoseHereText, false);
        SetupButton(dialog, "rose2_btn", kNoRoseHereText, false);
    } else {
        if (CButton* rose = SetupButton(dialog, "rose_btn", kRoseText, true))
            rose->SetEventListener(this, static_cast<ButtonHandler>(&CPlayerDieUI::On_Local_Receive));
        if (CButton* rose2 = SetupButton(dialog, "rose2_btn", kRoseNoPkText, true))
            rose2->SetEventListener(this, static_cast<ButtonHandler>(&CPlayerDieUI::on_Back_NOPK));
    }
    m_pItemSlot = Child<CWidgetForm>(dialog, "form");
    if (m_pItemSlot) {
        IconParam param;
        CIcon* frame = CIcon::Node(&param);
        CIcon* rose = CIcon::Node(&param);
        // Both icons take the position and size of the slot but become children of the dialog. The
        // frame is added first and the rose after it.
        for (CIcon* icon : {frame, rose}) {
            if (!icon)
                continue;
            icon->setPosition(m_pItemSlot->getPosition());
            icon->setContentSize(m_pItemSlot->getContentSize());
            dialog->addChild(icon);
        }
        if (frame) {
            frame->SetForeImage("currency_grid_min.png");
            m_pFrameIcon = frame;
        }
        if (rose) {
            rose->SetForeImage("item_1100.png");
            rose->SetAlign(kCountAlign);
            m_pRoseIcon = rose;
            // No real count is -1, so _CountRoses writes the number even when it is 0.
            m_nShownRoses = -1;
            _CountRoses();
        }
    }
    // Stays hidden until show has filled in the texts and looked at the record's hide flag.
    dialog->setVisible(false);
    // Without a registry the dialog is held, not drawn.
    if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
        windows->addChild(dialog);
    return true;
}

void CPlayerDieUI::show(CDataParse& parse, bool autoFight)
{
    // Stored before any return; On_Local_Receive uses it later to start auto-fight again.
    m_bAutoFight = autoFight;
    if (m_nReviveState == kSkillCountdown) {
        // While the overlay countdown runs no dialog opens: the record is left unread and the
        // countdown gets one second more.
        ++m_nDeadline;
        return;
    }
    if (!Load())
        return;
    _CountRoses();
    const bool autoRevive = parse.ReadBOOL();
    const int killerTemplate = parse.ReadINT();
    // Read and thrown away, like the two 16-bit values further down, to reach the fields behind
    // it.
    parse.ReadINT_64();
    const std::string killerName = parse.ReadString();
    // The hero is dead whatever the rest says: a cut record still opens the dialog and
    // its countdown, but names no killer and asks no revive.
    const bool killerRead = !parse.Failed();
    std::string monsterName;
    // A template above 0 means a monster; 0 or below means a player, whose name comes from the
    // record itself.
    const bool monster = killerTemplate > 0;
    const bool monsterKnown =
        monster && Links().pMonsterName && Links().pMonsterName(killerTemplate, monsterName);
    if (killerRead) {
        // A monster the lookup does not know sets neither field, and the test on nId below is
        // there for that case.
        SEnemyName attacker;
        if (!monster) {
            attacker.strName = killerName;
            attacker.nId = 1;
        } else if (monsterKnown) {
            attacker.strName = monsterName;
            attacker.nId = 0;
        }
        if (attacker.nId >= 0)
            if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
                world->SetAttackerName(attacker);
    } else {
        Sarnik::CLog::Log(kLog, "%s", "short death record: no killer");
    }
    // The automatic revive needs a killer part read whole, the record's flag and at least one
    // rose. It returns before the dialog is shown or a countdown starts. Its last byte is 0, where
    // On_Local_Receive sends 1.
    if (killerRead && autoRevive && m_nReviveItemCount >= 1) {
        m_nReviveState = kReviveAsked;
        CDataBuff request;
        request.PushInt(MsgId::kReviveRequest);
        request.PushInt(m_nReviveItem);
        request.PushChar(0);
        SendRequest(request);
        return;
    }
    parse.ReadINT16();
    parse.ReadINT16();
    long deathTime = static_cast<long>(parse.ReadUINT());
    const unsigned char hide = parse.ReadUINT8();
    const bool whole = !parse.Failed();
    std::string killerLine, timeLine;
    if (whole) {
        // A monster the lookup does not know is named as the record names it.
        killerLine = monster ? FormatUIText(UIText(kMonsterKillerText), {monsterKnown ? monsterName : killerName},
                                            kKillerLineBytes)
                             : FormatUIText(UIText(kPlayerKillerText), {killerName}, kKillerLineBytes);
        timeLine = UIText(kDeathTimeText) + GetTimeFormatString(deathTime);
    } else if (killerRead) {
        Sarnik::CLog::Log(kLog, "%s", "short death record: no death time");
    }
    SetText(m_pDialog, "beaten_txt", killerLine);
    SetText(m_pDialog, "beatntime_txt", timeLine);
    // Only a record read whole can keep the dialog hidden. The countdown below starts in both
    // cases, so a hidden dialog has a deadline as well.
    m_pDialog->setVisible(!(whole && hide == 1));
    m_nDeadline = NowSeconds() + kCountdownSeconds;
    // With -1 here _ShowDigits draws even if the last countdown stopped at the same number.
    m_nShownCountdown = -1;
    _ShowDigits(kCountdownSeconds);
    _Schedule();
}

void CPlayerDieUI::_ShowDigits(int remaining)
{
    // Called every frame of the countdown: the images change once a second.
    if (remaining == m_nShownCountdown)
        return;
    m_nShownCountdown = remaining;
    std::string other;
    // The tens go left and the units right: 45 s gives 4 and 5, 7 s gives 0 and 7.
    if (CStaticImage* left = Child<CStaticImage>(m_pDialog, "left_number"))
        left->SetImage(DigitPicture(static_cast<int>(remaining * 0.1), other));
    if (CStaticImage* right = Child<CStaticImage>(m_pDialog, "right_number"))
        right->SetImage(DigitPicture(remaining % 10, other));
}

void CPlayerDieUI::_Schedule()
{
    // Both show and DealLocalRevive come here; a tick that is already running is left alone and
    // follows the new deadline.
    if (m_bScheduled)
        return;
    // The callback captures nothing and looks the object up through GetInstance at each tick.
    engine::Director::getInstance()->getScheduler()->schedule([](float dt) { CPlayerDieUI::ScheduleUpdate(dt); },
                                                              this, kSchedulerKey, 0.f, false);
    m_bScheduled = true;
}

void CPlayerDieUI::_Unschedule()
{
    if (!m_bScheduled)
        return;
    engine::Director::getInstance()->getScheduler()->unschedule(kSchedulerKey, this);
    m_bScheduled = false;
}

void CPlayerDieUI::ScheduleUpdate(float dt)
{
    if (CPlayerDieUI* dialog = GetInstance())
        dialog->Timer(dt);
}

void CPlayerDieUI::Timer(float dt)
{
    (void)dt;
    // EndTimer sets the deadline to 0, which means that no countdown is running.
    if (m_nDeadline <= 0)
        return;
    int remaining = m_nDeadline - NowSeconds();
    // The death countdown goes on while a revive request is out, so a request that brings no
    // result still ends in the return to town.
    if (m_nReviveState == kNothingChosen || m_nReviveState == kReviveAsked) {
        if (!m_pDialog)
            return;
        if (remaining <= 0) {
            // Held at 0, so a late tick does not ask for a negative digit.
            remaining = 0;
            // Runs the handler as if the button had been pressed, which also changes the state to
            // kCityAsked.
            if (CButton* town = Child<CButton>(m_pDialog, "town_btn"))
                On_Back_City_ReCeive(town);
        }
        _CountRoses();
        _ShowDigits(remaining);
    } else {
        // Each digit starts its pulse once: m_nShownDigit keeps the later frames of the same
        // second from starting it again.
        if (m_nReviveState == kSkillCountdown && m_pDigit && remaining != m_nShownDigit && remaining >= 1 &&
            remaining <= 5)
            _Pulse(remaining);
        // This branch serves kCityAsked too: the time left runs out without another request, then
        // the state goes back to nothing chosen.
        if (remaining <= 0)
            m_nReviveState = kNothingChosen;
    }
    if (remaining <= 0) {
        Hiddle();
        EndTimer();
    }
}

void CPlayerDieUI::_Pulse(int digit)
{
    m_nShownDigit = digit;
    // The old pulse is stopped first, so it cannot scale the digit against the new one.
    m_pDigit->stopAllActions();
    m_pDigit->ChangeImgWithFile("dragonnumber_" + std::to_string(digit) + ".png");
    // Half a second up to double size and half a second back fill the one second until the next
    // digit.
    m_pDigit->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                               engine::ScaleTo::create(kPulseSeconds, 1.f)));
}

void CPlayerDieUI::EndTimer()
{
    m_nDeadline = 0;
    _Unschedule();
}

void CPlayerDieUI::On_Chick_Buy(CWidget* widget)
{
    (void)widget;
    // Asks for one revive item. State and deadline are not touched, so the countdown runs on while
    // the player buys.
    CDataBuff payload;
    payload.PushInt(m_nReviveItem);
    payload.PushInt(1);
    SendMsg(MsgId::kQuickBuy, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CPlayerDieUI::On_Local_Receive(CWidget* widget)
{
    // widget tells the two revive buttons apart: rose_btn passes itself, while on_Back_NOPK passes
    // null for rose2_btn. It sets the fight mode value, 3 or 0, and only null lets auto-fight
    // start again.
    const int count = _CountRoses();
    int level = 0, mapId = 0;
    if (Links().pHero)
        Links().pHero(level, mapId);
    // Without a rose the revive is refused from kFreeReviveLevel on; below that level the request
    // goes out all the same. If the pHero hook is missing, the level stays 0.
    if (count < 1 && level >= kFreeReviveLevel) {
        CMessageBoxEvent refused;
        refused.strText = UIText(kNoRoseText);
        refused.nTag = kMessageBoxKey;
        Raise(refused);
        return;
    }
    m_nReviveState = kReviveAsked;
    CDataBuff revive;
    revive.PushInt(MsgId::kReviveRequest);
    revive.PushInt(m_nReviveItem);
    revive.PushChar(1);
    SendRequest(revive);
    if (Links().pSetReturnCity)
        Links().pSetReturnCity(false);
    CDataBuff mode;
    mode.PushInt(MsgId::kFightModeRequest);
    mode.PushInt(widget ? 3 : 0);
    mode.PushInt(1);
    SendRequest(mode);
    if (!widget && m_bAutoFight) {
        if (Links().pAutoFightAfterRelive)
            Links().pAutoFightAfterRelive(true);
        // Used up here, so a later revive starts auto-fight only if show has set the flag again.
        m_bAutoFight = false;
    }
}

void CPlayerDieUI::on_Back_NOPK(CWidget* widget)
{
    if (widget)
        On_Local_Receive(nullptr);
}

void CPlayerDieUI::On_Back_City_ReCeive(CWidget* widget)
{
    (void)widget;
    // With this state Timer takes its other branch and does not send the request a second time.
    m_nReviveState = kCityAsked;
    CDataBuff request;
    request.PushInt(MsgId::kReturnCityRequest);
    SendRequest(request);
    if (Links().pSetReturnCity)
        Links().pSetReturnCity(true);
    SendMsg(MsgId::kReviveWindowClose, nullptr, 0);
}

// An empty handler: a tap on the overlay ends here without effect.
void CPlayerDieUI::on_click_plan(CWidget* widget)
{
    (void)widget;
}

void CPlayerDieUI::OpenLocal(Event& event)
{
    (void)event;
    DealLocalRevive();
}

void CPlayerDieUI::Hiddle()
{
    // Without a dialog no event is raised and clear is not reached, so an open overlay stays.
    if (!m_pDialog)
        return;
    // On_Local_Receive gives its refusal box the same tag, so this event addresses that box.
    m_closeBox.nTag = kMessageBoxKey;
    Raise(m_closeBox);
    clear();
}

// Can be called again at any time, since it tests the windows before touching them. It takes down
// windows only; the deadline, the tick and the state are left to the callers.
void CPlayerDieUI::clear()
{
    for (const char* name : {"left_number", "right_number"})
        if (CStaticImage* digit = Child<CStaticImage>(m_pDialog, name))
            digit->stopAllActions();
    m_pItemSlot = nullptr;
    for (engine::RefPtr<CIcon>* icon : {&m_pFrameIcon, &m_pRoseIcon})
        if (*icon) {
            (*icon)->removeFromParentAndCleanup(true);
            icon->reset();
        }
    if (m_pDialog) {
        m_pDialog->removeAllChildrenWithCleanup(true);
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(m_pDialog, true);
        m_pDialog.reset();
    }
    // The digit is a child of the overlay and is created only with it, so both are dropped
    // together.
    if (m_pOverlay) {
        m_pOverlay->removeFromParentAndCleanup(true);
        m_pOverlay.reset();
        m_pDigit.reset();
    }
}

void CPlayerDieUI::_RemoveOverlay()
{
    if (!m_pOverlay)
        return;
    if (m_pDigit) {
        m_pOverlay->removeChild(m_pDigit, true);
        m_pDigit.reset();
    }
    if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
        windows->removeChild(m_pOverlay, true);
    m_pOverlay.reset();
}

void CPlayerDieUI::DealLocalRevive()
{
    // A second call closes the overlay instead of opening another; back_city makes use of this.
    if (m_pOverlay) {
        _RemoveOverlay();
        return;
    }
    // Has to come before the overlay is made, because clear would drop a new overlay along with
    // the dialog.
    Hiddle();
    CWidgetForm* overlay = CWidgetForm::Node(kOverlayLayout);
    if (!overlay) {
        Sarnik::CLog::Log(kLog, "%s", "no revive overlay: its layout cannot be loaded");
        return;
    }
    m_pOverlay = overlay;
    if (engine::ColorLayer* shade = engine::ColorLayer::create(engine::Color4B(154, 154, 154, 128),
                                                               static_cast<float>(kOverlaySide),
                                                               static_cast<float>(kOverlaySide)))
        overlay->addChild(shade);
    const float side = PixelToPhysical(static_cast<float>(kOverlaySide));
    overlay->setContentSize(engine::Size(side, side));
    overlay->SetIsEnable(true);
    overlay->setVisible(true);
    overlay->SetIsPassMsg(false);
    overlay->setPosition(engine::Vec2(0.f, 0.f));
    // It swallows every tap.
    overlay->SetEventListener(this, &CPlayerDieUI::on_click_plan);
    if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
        windows->addChild(overlay, kOverlayZ);
    m_nReviveState = kSkillCountdown;
    m_nDeadline = NowSeconds() + kSkillReviveSeconds;
    // The first picture already is the 5 and gets its pulse below, so Timer leaves it alone until
    // another digit is due.
    m_nShownDigit = 5;
    if (CStaticImageShow* digit = CStaticImageShow::CreateWithFile("dragonnumber_5.png")) {
        m_pDigit = digit;
        // Without settings a screen of 960 by 640 at scale 1 is assumed.
        engine::Size screen(960.f, 640.f);
        float scale = 1.f;
        if (CSystemSetting* settings = CSystemSetting::GetInstance()) {
            screen = settings->getResolutionSize();
            scale = settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
        }
        const engine::Size size = digit->GetObjectSize();
        const float width = PixelToPhysical(screen.width / scale), height = PixelToPhysical(screen.height / scale);
        digit->setPosition(engine::Vec2(width / 2 - size.width, (height - size.height) / 2));
        digit->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                                engine::ScaleTo::create(kPulseSeconds, 1.f)));
        overlay->addChild(digit, 1);
    }
    _Schedule();
}

void CPlayerDieUI::back_city()
{
    EndTimer();
    Hiddle();
    // Hiddle has removed the overlay only if there was a dialog, so it is tested again. Without
    // the test DealLocalRevive would open a new overlay rather than close one.
    if (m_pOverlay) {
        m_pOverlay->setVisible(false);
        DealLocalRevive();
    }
    m_bScheduled = false;
    // show opens no dialog while the state is kSkillCountdown, so the reset is needed before the
    // next death.
    m_nReviveState = kNothingChosen;
}

void CPlayerDieUI::CloseDieUI()
{
    // Takes both windows down but leaves the deadline, the tick and the state as they are, unlike
    // back_city.
    _RemoveOverlay();
    Hiddle();
}

} // namespace Dax
