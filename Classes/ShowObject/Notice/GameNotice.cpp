/*
 * Turns notice messages and bus events into three kinds of on-screen text: tips that rise in a
 * short stack, a three-row report window and one scrolling announcement. MessageProc reads a
 * message, fills its marks and hands the text to _Route or straight to the marquee, while
 * DealEvent takes texts from the bus. Tips and report rows are heap objects owned by two lists,
 * and the code that takes one out of its list also deletes it. update has to run regularly, since
 * it retires expired rows, hides old tips and stops a finished marquee.
 */
#include "ShowObject/Notice/GameNotice.h"

#include <json/json.h>

#include <exception>
#include <memory>

#include "Engine/Action.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CMarquee.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Notice/NoticeReader.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLogFile = "GameNotice.log";
// MessageProc splits the ids here: any id above it goes straight to the marquee, the lower ones
// have their tabs replaced and can be routed by type, and the id itself is accepted and shows
// nothing.
const unsigned int kIgnoredId = 109110;
// These two ids play on the marquee whatever type they carry, because they are tested before
// _Route.
const unsigned int kMarqueeIdA = 109104;
const unsigned int kMarqueeIdB = 109105;

const char* const kTipLayout = "ui/notice_down.ui";
const char* const kReportLayout = "ui/report.ui";
const char* const kAnnounceLayout = "ui/announcement.ui";
const char* const kTextName = "static_txt";
const char* const kIconName = "icon";
// Rows 1 to 3 of the report window.
const char* const kRowNames[CGameNotice::kReportRows] = {"static2_txt", "static1_txt", "static3_txt"};

const int kMarqueeZ = 810;
const int kTipZ = 800;
const float kMoveSeconds = 0.2f;
const engine::Color3B kMarqueeColour(50, 240, 252);

// Null until SetMapNameSource runs; until then the map elements of a JSON notice expand to
// nothing.
CGameNotice::MapNameSource s_mapNames = nullptr;

struct STipLook {
    const char* icon;
    engine::Color3B colour;
};

// A type without a case of its own, 2 for example, gets the success icon and yellow text.
STipLook LookOf(int type)
{
    switch (type) {
    case CGameNotice::kTypeBan:
        return {"inf_ban.png", engine::Color3B(255, 255, 255)};
    case CGameNotice::kTypeError:
        return {"inf_error.png", engine::Color3B(255, 0, 0)};
    default:
        return {"inf_success.png", engine::Color3B(255, 255, 0)};
    }
}

// The screen the notices are laid out for, in physical pixels: the settings'
// resolution, divided by the UI scale when asked.
engine::Size ScreenSize(bool scaled)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings)
        return engine::Size(0, 0);
    // Only the width takes the scale, and insertTo, the one scaled caller, reads just the width:
    // 1200 at scale 1.25 gives 960 before the pixel conversion. A scale of 0 or below counts as 1,
    // which keeps the division defined.
    const engine::Size size = settings->getResolutionSize();
    const float scale = scaled && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    return engine::Size(PixelToPhysical(size.width / scale), PixelToPhysical(size.height));
}

bool IsMarkedJson(const std::string& text)
{
    // Two bytes decide, so a plain notice that begins with a mark such as {1} is not taken for
    // JSON. Text with a blank between the brace and the quote counts as plain too.
    return text.size() >= 2 && text[0] == '{' && text[1] == '"';
}

}  // namespace

CGameNotice::CGameNotice()
{
    init();
    RegisterEvent();
    // The heights are 90, 120, 150, 180 and 210 for slots 0 to 4. A new tip starts in slot 0 and
    // rises to slot 1; older ones stand in slots 2 to 4.
    for (int i = 0; i < kTipSlots; ++i)
        m_slots[i] = engine::Vec2(PixelToPhysical(440.f), PixelToPhysical(90.f + 30.f * i));
}

CGameNotice::~CGameNotice()
{
    // The listeners go first, so no bus event reaches the object while its windows and lists are
    // taken down.
    ReleaseEvent();
    if (m_marquee) {
        m_marquee->Stop();
        engine::RemoveAndRelease(m_marquee);
    }
    m_announceWindow = nullptr;
    m_reportWindow.Close();
    m_pendingReport.clear();
    for (ShowTishiData* entry : m_reportRows)
        delete entry;
    m_reportRows.clear();
    for (ShowTextData* tip : m_tips)
        _FreeTip(tip);
    m_tips.clear();
}

void CGameNotice::init()
{
    // The window stays hidden until UpdateShow fills a row. Later code tests GetWindow for null
    // and keeps its list of rows even without a window.
    if (m_reportWindow.Load(kReportLayout)) {
        m_reportWindow.GetWindow()->setVisible(false);
        m_reportWindow.Place();
    }
    if (!m_marquee)
        _BuildMarquee();
}

void CGameNotice::_BuildMarquee()
{
    MarqueeParam param;
    param.viewSize = engine::Size(PixelToPhysical(500.f), PixelToPhysical(40.f));
    param.direction = kMarqueeLeft;
    CMarquee* marquee = CMarquee::Node(&param);
    if (!marquee)
        return;
    m_marquee = marquee;
    const engine::Size screen = ScreenSize(false);
    const engine::Size view = param.viewSize;
    // Centred across the screen and at 80 percent of its height: a screen 960 wide and a view 500
    // wide give x = 230.
    marquee->setPosition(engine::Vec2((screen.width - view.width) / 2.f, 0.8f * screen.height));
    CWidgetForm* window = CWidgetForm::Node(kAnnounceLayout);
    float stripHeight = 0.f;
    if (window) {
        // PushGlobalMessage returns early while this pointer is null, so a layout that fails to
        // load costs the announcements but not the tips or the report window.
        m_announceWindow = window;
        window->setAnchorPoint(engine::Vec2(0, 0));
        // The strip starts at the right edge of the view, x = view.width, and the direction set
        // above carries it left.
        marquee->setContainerPoint(engine::Vec2(view.width, PixelToPhysical(0.f)));
        marquee->SetContainer(window);
        stripHeight = window->getContentSize().height - PixelToPhysical(10.f);
    } else {
        Sarnik::CLog::Log(kLogFile, "%s cannot be read: no announcements", kAnnounceLayout);
    }
    marquee->Stop();
    if (CSceneMgr* scene = CSceneMgr::GetInstance())
        scene->AddChild(marquee, ELayer_UI, kMarqueeZ);
    // A window less than 10 high would make the strip height negative; the back then gets height
    // 0.
    engine::ColorLayer* back =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 50), view.width, stripHeight > 0.f ? stripHeight : 0.f);
    if (back) {
        back->setAnchorPoint(engine::Vec2(0, 0));
        back->setPosition(engine::Vec2(0, PixelToPhysical(10.f)));
        marquee->addChild(back, -1);
    }
}

void CGameNotice::RegisterEvent()
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    // Two event names share DealEvent, which tells them apart by class and not by name.
    m_listeners.Listen(bus, CReportMessageEvent::EventName, this, &CGameNotice::DealEvent);
    m_listeners.Listen(bus, CNoticeMessageEvent::EventName, this, &CGameNotice::DealEvent);
    m_listeners.Listen(bus, CChangMapShowUIEvent::EventName, this, &CGameNotice::MapLoadIngEvent);
}

void CGameNotice::ReleaseEvent()
{
    // Every listener of this object, on every bus it used that is still alive.
    m_listeners.Clear();
}

void CGameNotice::DealEvent(Event& event)
{
    // The names run crosswise to the targets: a notice event becomes a row of the report window,
    // while a report event goes to SendNoticeMsg with its type.
    if (CNoticeMessageEvent* notice = dynamic_cast<CNoticeMessageEvent*>(&event)) {
        PushMessage(notice->strText);
        return;
    }
    if (CReportMessageEvent* report = dynamic_cast<CReportMessageEvent*>(&event)) {
        SendNoticeMsg(static_cast<Notice_type>(report->nType), report->strText.c_str());
        return;
    }
    Sarnik::CLog::Log(kLogFile, "event %s of another kind ignored", event.name.c_str());
}

void CGameNotice::MapLoadIngEvent(Event& event)
{
    CChangMapShowUIEvent* change = dynamic_cast<CChangMapShowUIEvent*>(&event);
    if (!change)
        return;
    // Only flag 2 shows the windows; any other value hides them. Showing also uncovers an empty
    // report window and tips past their time, and the next update hides both again.
    const bool visible = change->nFlag == 2;
    if (m_announceWindow)
        m_announceWindow->setVisible(visible);
    if (CWidgetForm* report = m_reportWindow.GetWindow())
        report->setVisible(visible);
    for (ShowTextData* tip : m_tips)
        if (tip->window)
            tip->window->setVisible(visible);
    // The next announcement shows the marquee again.
    if (m_marquee)
        m_marquee->setVisible(false);
}

int CGameNotice::_Now() { return static_cast<int>(os::WallMillis() / 1000); }

// True means the message was dealt with, even when nothing appears, as for a chat-only type. False
// comes only from a message the reader rejects.
bool CGameNotice::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == kIgnoredId)
        return true;
    SNoticeMessage notice;
    if (!ReadNoticeMessage(id, payload, length, notice)) {
        Sarnik::CLog::Log(kLogFile, "notice %u cut short or unknown (%u bytes), dropped", id, length);
        return false;
    }
    std::string& text = notice.strText;
    if (id > kIgnoredId) {
        // The plain marquee path: no tabs, no JSON.
        FillNoticeMarks(text, notice.params);
        PushGlobalMessage(text);
        return true;
    }
    // Tabs are replaced before the marks are filled, so a tab inside a parameter stays.
    for (char& c : text)
        if (c == '\t')
            c = ' ';
    FillNoticeMarks(text, notice.params);
    if (id == kMarqueeIdA || id == kMarqueeIdB) {
        PushGlobalMessage(text);
        return true;
    }
    if (IsMarkedJson(text))
        text = ExpandJsonText(text);
    _Route(notice.nType, text);
    return true;
}

void CGameNotice::_Route(int type, std::string& text)
{
    // The empty case for kTypeChatOnly keeps it out of the default, where a type without a case
    // becomes a tip.
    switch (type) {
    case kTypeMarquee:
        PushGlobalMessage(text);
        break;
    case kTypeReport:
        PushMessage(text);
        break;
    case kTypeChatOnly:
        break;
    default:
        insertTo(type, text);
        break;
    }
}

std::string& CGameNotice::SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value)
{
    // An empty mark would be found at position 0 and the value inserted there, so it is refused
    // first.
    if (mark.empty())
        return text;
    const size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

// Each element uses up one mark in order, even when it yields no text. With "{@} beat {@}", a
// first element of type 1 named Fox and a second of an unknown type give "Fox beat ".
std::string CGameNotice::ExpandJsonText(const std::string& text)
{
    Json::Value root;
    if (!ParseJsonText(text, root))
        root = Json::Value();
    // JsonCpp allows lookup by key only on an object or null, and its as... calls can throw on a
    // wrong type. That is why each value is tested here and below before it is used.
    if (!root.isObject()) {
        Sarnik::CLog::Log(kLogFile, "%s", "notice text is not a JSON object: shown empty");
        return std::string();
    }
    const Json::Value& t = root["t"];
    std::string out = t.isString() ? t.asString() : std::string();
    const Json::Value& ps = root["ps"];
    const Json::ArrayIndex count = ps.isArray() ? ps.size() : 0;
    static const std::string kMark = "{@}";
    // With no element or just one, ps is not looked into: the first mark is cut out, so "{@} won"
    // becomes " won".
    if (count <= 1) {
        SwitchAtNumber(out, kMark, std::string());
        return out;
    }
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = ps[i];
        std::string value;
        if (element.isObject()) {
            const Json::Value& kind = element["type"];
            // A type that is missing, not an integer or too large counts as 0, which matches
            // neither case and leaves the value empty.
            const int k = kind.isInt() ? kind.asInt() : 0;
            const Json::Value& name = element["name"];
            const Json::Value& map = element["mapid"];
            if (k == 1 && name.isString()) {
                value = name.asString();
            } else if (k == 2 && map.isUInt()) {
                // A map the table does not hold gives an empty name.
                if (!s_mapNames || !s_mapNames(static_cast<int>(map.asUInt()), value))
                    value.clear();
            }
        }
        SwitchAtNumber(out, kMark, value);
    }
    return out;
}

void CGameNotice::SetMapNameSource(MapNameSource source) { s_mapNames = source; }

bool CGameNotice::IsMarqueePlaying() const { return m_marquee && m_marquee->isPlaying(); }

std::string CGameNotice::GetMarqueeText() const
{
    // Read back from the text widget, as the class keeps no copy of its own; a layout without that
    // widget gives an empty string.
    CStaticText* line = m_announceWindow ? dynamic_cast<CStaticText*>(m_announceWindow->GetChild(kTextName)) : nullptr;
    return line ? line->GetText() : std::string();
}

engine::Vec2 CGameNotice::GetTipSlot(int slot) const
{
    return slot >= 0 && slot < kTipSlots ? m_slots[slot] : engine::Vec2();
}

void CGameNotice::update(float dt)
{
    (void)dt;
    // The marquee is stopped in two ways: here once it reports its end, and in Marquee_end_Event
    // when it calls back.
    if (m_marquee && m_marquee->isPlaying() && m_marquee->isEnd())
        m_marquee->Stop();
    const int now = _Now();
    if (m_reportRows.empty()) {
        if (CWidgetForm* report = m_reportWindow.GetWindow())
            report->setVisible(false);
    } else {
        for (auto it = m_reportRows.begin(); it != m_reportRows.end();) {
            // A row lives through its expiry second: filled at 100, it has expiry 102 and is
            // deleted at 103. Its text stays in the window until UpdateShow rewrites the rows or a
            // following update finds the list empty and hides the window.
            if ((*it)->nExpiry < now) {
                delete *it;
                it = m_reportRows.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (ShowTextData* tip : m_tips) {
        // Hiding comes a second later than expiry: a tip made at 100 expires at 103 and is hidden
        // at 105. It stays in the list until insertTo has UpdateTishi free it.
        if (tip->nExpiry + 1 < now) {
            if (tip->window)
                tip->window->setVisible(false);
            tip->bShown = false;
        }
    }
}

void CGameNotice::OnResume()
{
    if (IsMarqueePlaying() && m_announceWindow)
        m_announceWindow->RefreshFont();
    if (CWidgetForm* report = m_reportWindow.GetWindow())
        report->RefreshFont();
}

void CGameNotice::PushMessage(const std::string& text)
{
    // UpdateShow empties this list before it returns, so it holds one text at a time and none
    // between calls.
    m_pendingReport.push_back(text);
    UpdateShow();
}

void CGameNotice::PushGlobalMessage(const std::string& text)
{
    if (!m_marquee || !m_announceWindow)
        return;
    // An announcement on screen is cut off: the newest wins and nothing is queued.
    m_marquee->Stop();
    m_marquee->SetEndEventListener(this, static_cast<MarqueeEndHandler>(&CGameNotice::Marquee_end_Event));
    CWidgetForm* window = m_announceWindow.get();
    float width = 0.f;
    if (CStaticText* line = dynamic_cast<CStaticText*>(window->GetChild(kTextName))) {
        line->SetColor(kMarqueeColour);
        line->SetFontType(0);
        line->SetAlign(3);
        // The text has to be set before its size is read, because the window below takes its width
        // from it. One pass has a fixed time, so a longer text moves faster.
        line->SetText(text);
        width = line->GetTextSize().width;
    }
    window->setContentSize(engine::Size(width, window->getContentSize().height));
    m_marquee->SetNeedTime(static_cast<float>(kMarqueeSeconds));
    window->setVisible(true);
    m_marquee->Start();
}

void CGameNotice::Marquee_end_Event(engine::Node* node)
{
    if (node && m_marquee)
        m_marquee->Stop();
}

void CGameNotice::UpdateShow()
{
    if (m_pendingReport.empty())
        return;
    const size_t pending = m_pendingReport.size();
    // Makes room before filling: with two rows shown and two texts waiting, 2 + 2 - 3 = 1 row is
    // dropped, the oldest. Three or more waiting texts replace all the rows.
    size_t drop = 0;
    if (pending >= kReportRows)
        drop = m_reportRows.size();
    else if (pending + m_reportRows.size() > kReportRows)
        drop = pending + m_reportRows.size() - kReportRows;
    for (size_t i = 0; i < drop && !m_reportRows.empty(); ++i) {
        delete m_reportRows.front();
        m_reportRows.pop_front();
    }
    CWidgetForm* window = m_reportWindow.GetWindow();
    CStaticText* rows[kReportRows] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < kReportRows; ++i) {
        rows[i] = window ? dynamic_cast<CStaticText*>(window->GetChild(kRowNames[i])) : nullptr;
        if (rows[i])
            rows[i]->SetText(std::string());
    }
    // Wrapped at the row's own width from the layout.
    auto show = [&rows](int row, const std::string& text) {
        CStaticText* widget = rows[row - 1];
        if (!widget)
            return;
        widget->SetReturnWidth(widget->getContentSize().width);
        widget->SetText(text);
    };
    // The rows that stay move up to close the gap, so they are numbered again from 1 and new ones
    // follow on.
    int row = 1;
    for (ShowTishiData* entry : m_reportRows) {
        show(row, entry->strText);
        entry->nRow = row++;
    }
    const int now = _Now();
    // Goes from the newest text back and stops after row 3, so a larger batch would lose its
    // oldest texts.
    for (auto it = m_pendingReport.rbegin(); it != m_pendingReport.rend() && row <= kReportRows; ++it) {
        ShowTishiData* entry = new ShowTishiData();
        entry->nExpiry = now + 2;
        entry->strText = *it;
        entry->nRow = row;
        show(row, entry->strText);
        if (window && !window->isVisible())
            window->setVisible(true);
        m_reportRows.push_back(entry);
        ++row;
    }
    m_pendingReport.clear();
}

// pText is a child of the window and is not released on its own; neither it nor tip may be used
// after this call.
void CGameNotice::_FreeTip(ShowTextData* tip)
{
    if (tip->window)
        engine::RemoveAndRelease(tip->window);
    delete tip;
}

void CGameNotice::insertTo(int type, std::string& text)
{
    const int now = _Now();
    // A tip made at 100 has expiry 103, so the same text is ignored up to 103 and shown again from
    // 104. The cleared value is the empty string, so an empty text is ignored then as well.
    if (!m_tips.empty() && m_tips.back()->nExpiry < now)
        m_strLastTip.clear();
    if (text == m_strLastTip)
        return;
    // Stored before the four blanks go in, since the comparison above is made with a text that
    // does not have them yet.
    m_strLastTip = text;
    if (!m_tips.empty()) {
        UpdateTishi();
        // At most three older tips stay, and they get slots 4, 3 and 2. kTipSlots must therefore
        // be at least kTipsKept + 2, or the first index would run past m_slots.
        while (m_tips.size() > kTipsKept) {
            _FreeTip(m_tips.front());
            m_tips.pop_front();
        }
        // The oldest goes highest; the newest of them to slot 2, above the new one.
        size_t slot = m_tips.size() + 1;
        for (ShowTextData* tip : m_tips) {
            if (tip->window) {
                // A tip may still be rising from the last call; the old move is stopped so that
                // two moves do not pull at the window.
                tip->window->stopAllActions();
                tip->window->runAction(
                    engine::MoveTo::create(kMoveSeconds, engine::Vec2(tip->window->getPositionX(), m_slots[slot].y)));
            }
            --slot;
        }
    }
    CWidgetForm* window = CWidgetForm::Node(kTipLayout);
    if (!window) {
        engine::Log::print("GameNotice", "%s", "创建通报提示没有找到UI文件");
        return;
    }
    ShowTextData* tip = new ShowTextData();
    tip->window = window;
    const STipLook look = LookOf(type);
    CStaticImage* icon = dynamic_cast<CStaticImage*>(window->GetChild(kIconName));
    if (icon)
        icon->SetImage(look.icon);
    window->setPosition(m_slots[0]);
    CStaticText* place = dynamic_cast<CStaticText*>(window->GetChild(kTextName));
    if (place) {
        // The layout's text only marks where the tip's text goes.
        place->setVisible(false);
        text.insert(0, "    ");
        tip->strText = text;
        const engine::Size screen = ScreenSize(true);
        const int wrap = static_cast<int>(screen.width - PixelToPhysical(200.f));
        CFontManager* fonts = CFontManager::GetInstance();
        engine::Node* line = fonts ? fonts->MakeFontNode(text, 0, look.colour, 0, wrap, 0, nullptr) : nullptr;
        if (line) {
            const engine::Size iconSize = icon ? icon->getContentSize() : engine::Size(0, 0);
            const engine::Vec2 iconAt = icon ? icon->getPosition() : engine::Vec2(0, 0);
            const engine::Size textSize = line->getContentSize();
            line->setAnchorPoint(engine::Vec2(0, 0));
            // The text is centred on the icon's height: an icon 30 high and a text 50 high shift
            // it down by 10.
            line->setPosition(engine::Vec2(place->getPositionX(),
                                           place->getPositionY() + (iconSize.height - textSize.height) / 2.f));
            window->addChild(line, 1);
            tip->pText = line;
            window->setPositionX((screen.width - (iconSize.width + textSize.width)) / 2.f);
            // A text higher than the icon makes the back as high as the text plus 10 and moves it
            // down by 10. The icon rises by half the difference, 10 for heights of 30 and 50.
            const bool iconLower = iconSize.height < textSize.height;
            engine::ColorLayer* back = engine::ColorLayer::create(
                engine::Color4B(0, 0, 0, 100), iconSize.width / 2.f + textSize.width + PixelToPhysical(20.f),
                iconLower ? textSize.height + PixelToPhysical(10.f) : iconSize.height);
            if (back) {
                back->setAnchorPoint(engine::Vec2(0, 0));
                back->setPosition(engine::Vec2(iconSize.width / 2.f, iconAt.y));
                window->addChild(back, -1);
            }
            if (iconLower) {
                if (icon)
                    icon->setPositionY(iconAt.y + (textSize.height - iconSize.height) / 2.f);
                if (back)
                    back->setPositionY(back->getPositionY() - PixelToPhysical(10.f));
            }
        }
    }
    // Comes after the x position is settled, because MoveTo has an absolute target and would
    // otherwise carry the window back to the old x.
    window->runAction(engine::MoveTo::create(kMoveSeconds, engine::Vec2(window->getPositionX(), m_slots[1].y)));
    tip->nExpiry = now + 3;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->addChild(window, kTipZ);
    window->setVisible(true);
    tip->bShown = true;
    // Appending keeps the list ordered from oldest to newest, which the uses of front() and back()
    // above depend on.
    m_tips.push_back(tip);
}

void CGameNotice::UpdateTishi()
{
    const int now = _Now();
    // Frees the tips that update has hidden and those past their expiry second, even if still
    // visible. insertTo calls this before it hands out slots, so expired tips take none.
    for (auto it = m_tips.begin(); it != m_tips.end();) {
        if (!(*it)->bShown || (*it)->nExpiry < now) {
            _FreeTip(*it);
            it = m_tips.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Dax
