/*
 * Shows chat lines, system notices and horn messages as short-lived lines in three strips, each
 * with its own form, container and list. A message goes from MessageProc to a handler that decodes
 * and filters it, fills a line from _MakeLine, starts a timed action on it and passes it to
 * _AddLine. The lists run newest first, so trimming and expiry both take from the back. Until Init
 * has built the strips, the handlers find no container and show nothing. Each frame, update drops
 * expired lines and hides the strips while the chat form is open.
 */
#include "Logic/ChatLogic/ChatPrompt.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Layer.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatLine.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CMarquee.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Notice/NoticeReader.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/IntRange.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Indexed by strip number, so the order must follow kChatStrip, kSystemStrip and kHornStrip.
const char* const kLayouts[CChatPrompt::kStripCount] = {"ui/chat_pur.ui", "ui/chat_sys.ui", "ui/chat_horn.ui"};
const char* const kContainerLayout = "ui/itemsbar.ui";
const char* const kScrollArea = "flip_area1";
const char* const kHornEffect = "ui/lb";

// The system sender text serves twice: as the bracketed tag of a system line and as the sender
// name of records the client makes itself.
const int kTextSystemSender = 100120001;
const int kTextTalk = 100120008;
const int kTextHorn = 100120020;

const unsigned int kChatLine = MsgId::kChatLineArrived;
const unsigned int kPrivateLine = MsgId::kPrivateLineArrived;
const unsigned int kSystemNotice = MsgId::kChatNotice;
const unsigned int kWorldNotice = MsgId::kPersonalWorldNotice;

// Types of a system notice: 6 goes to the system strip, 31 becomes a private record in the chat
// strip, and other types show nothing.
const int kNoticeSystem = 6;
const int kNoticePrivate = 31;

// A horn line stays whole this long, then fades over the second time.
const float kHornShown = 8.f;
const float kHornFade = 20.f;
const float kHornPass = 15.f;
const int kHornPasses = 2;

// A JSON notice text: an object whose first member is "ps".
bool IsJsonNotice(const std::string& text)
{
    // The match is exact from the first byte, so a leading space or another first key leaves the
    // text to be shown as it came.
    return text.size() >= 4 && text.compare(0, 4, "{\"ps") == 0;
}

// Parses without throwing; anything but an object counts as nothing.
bool ParseObject(const std::string& text, Json::Value& root)
{
    // The root is cleared before and after a failed parse, so callers may ignore the result and
    // read members from it: they then get empty strings.
    root = Json::Value();
    if (!ParseJsonText(text, root) || !root.isObject()) {
        root = Json::Value();
        return false;
    }
    return true;
}

// The string member, or empty when it is missing or of another kind.
std::string StringMember(const Json::Value& object, const char* key)
{
    // Array elements from a notice may be of any kind, and JsonCpp does not allow a key lookup on
    // a number or string, so the kind is tested first. On a const value, a missing key gives a
    // null value and adds nothing.
    if (!object.isObject())
        return std::string();
    const Json::Value& v = object[key];
    return v.isString() ? v.asString() : std::string();
}

// On failure out keeps the caller's value, so a notice element without an integer "type" stays at
// type 0.
bool IntMember(const Json::Value& object, const char* key, int& out)
{
    if (!object.isObject())
        return false;
    const Json::Value& v = object[key];
    if (!v.isInt())
        return false;
    out = v.asInt();
    return true;
}

// Takes out one mark only; with two marks in the text the second stays.
void RemoveFirst(std::string& text, const std::string& mark)
{
    CChatPrompt::SwitchAtNumber(text, mark, std::string());
}

// Gives an empty name when the map, its table or the row for this id is missing, so the mark in
// the notice is simply removed.
std::string MapName(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map && map->GetDMapResInfo() ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    return row ? row->GetMapName() : std::string();
}

}  // namespace

// The hub's trace: its creation, set-up, ticks and routing reach the strip (tests/hub).
CChatPrompt::CChatPrompt()
{
    // The defaults 12 and 450 apply only when there is no chat store. Both values are turned into
    // physical pixels once here, so later code must not convert m_nSpacing or m_nWidth again.
    PanelJournal("CChatPrompt::CChatPrompt");
    int spacing = 12, width = 450;
    if (CChatDateMgr* store = CChatDateMgr::GetInstance()) {
        const SChatData data = store->GetChatData();
        spacing = data.nChatHCaps2;
        width = data.nChatWidth2;
    }
    // chat.xml may hold any int: the cut stops at the int's ends.
    m_nSpacing = TruncToInt(PixelToPhysical(static_cast<float>(spacing)));
    m_nWidth = TruncToInt(PixelToPhysical(static_cast<float>(width)));
}

CChatPrompt::~CChatPrompt()
{
    // Gives back the reference _MakeLine took for each listed line; the forms are taken down
    // afterwards.
    for (SStrip& strip : m_strips) {
        for (CChatLine* line : strip.lines)
            line->release();
        strip.lines.clear();
    }
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    for (SStrip& strip : m_strips) {
        // The form pointer is cleared only after removeChild has used it. The area and container
        // are plain pointers into the form's tree, so they must be cleared along with it.
        if (strip.form && windows)
            windows->removeChild(strip.form.get(), true);
        strip.form = nullptr;
        strip.area = nullptr;
        strip.container = nullptr;
    }
}

float CChatPrompt::_Scale() const
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings ? settings->GetScale() : 1.f;
}

// Limits a configured line count to 0 through kMostLines. A negative setting becomes 0, which
// makes _AddLine refuse lines for that strip.
int CChatPrompt::StripLimit(int setting)
{
    return std::max(0, std::min(setting, kMostLines));
}

std::string& CChatPrompt::SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value)
{
    // Only the first mark is replaced, so repeated calls fill marks from left to right. An empty
    // mark is ruled out because find would match it at position 0 and the value would be inserted
    // at the front.
    const size_t at = mark.empty() ? std::string::npos : text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

// ---- building ----

bool CChatPrompt::Init()
{
    PanelJournal("CChatPrompt::Init");
    return _Init();
}

// Builds one strip without showing it. The strip's fields are set only at the end, so a failed
// build leaves them empty, and a strip that already has a form is left as it is.
bool CChatPrompt::_BuildStrip(int which)
{
    SStrip& strip = m_strips[which];
    if (strip.form)
        return true;
    // The RefPtr holds the form while it is being built and lets go of it on the failure return
    // below.
    engine::RefPtr<CWidgetForm> form(CWidgetForm::Node(kLayouts[which]));
    CScrollWidget* area = form ? dynamic_cast<CScrollWidget*>(form->GetChild(kScrollArea)) : nullptr;
    CWidgetForm* container = area ? CWidgetForm::Node(kContainerLayout) : nullptr;
    if (!container) {
        ReportNoFileInfo("chat strip: %s, its %s or %s cannot be had", kLayouts[which], kScrollArea, kContainerLayout);
        return false;
    }
    form->SetIsEnable(false);
    area->SetContainer(container);
    engine::Size size = area->getContentSize();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Adds room for the spacing that grows with the display scale: with spacing 12 and scale 1.5
    // the height gains 2 * 12 * 0.5 = 12. The horn strip keeps its layout size.
    if (which != kHornStrip && settings)
        size.height += 2.f * static_cast<float>(m_nSpacing) * (settings->GetScale() - 1.f);
    area->SetContainerSize(size);
    area->SetDirection(1);
    area->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    area->SetCanFreeMove(false);
    if (which != kChatStrip)
        form->SetIsPassMsg(false);
    if (which != kHornStrip)
        form->setContentSize(size);
    strip.form = form;
    strip.area = area;
    strip.container = container;
    // The layout position is kept so that _Init can work out the raised position from it.
    strip.home = form->getPosition();
    return true;
}

bool CChatPrompt::_Init()
{
    // Needs the chat store, and answers false when the chat strip already exists, so a second call
    // changes nothing.
    if (!CChatDateMgr::GetInstance() || m_strips[kChatStrip].form)
        return false;
    // All three strips are built before the first is added to the windows, so a layout that cannot
    // be loaded leaves none of them on screen.
    for (int which : {kChatStrip, kSystemStrip, kHornStrip})
        if (!_BuildStrip(which))
            return false;
    CMainBtnsLogic* row = CMainBtnsLogic::GetInstance();
    // When the main button row has its form open, the strips start 82 pixels higher, converted to
    // physical pixels. This is decided once, here.
    const bool raised = row && row->GetOneForm();
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    for (int which : {kChatStrip, kSystemStrip, kHornStrip}) {
        SStrip& strip = m_strips[which];
        if (raised)
            strip.form->setPosition(strip.home + engine::Vec2(0.f, PixelToPhysical(82)));
        if (windows)
            windows->addChild(strip.form.get());
    }
    return true;
}

// ---- lines ----

CChatLine* CChatPrompt::_MakeLine()
{
    ChatLineParam param;
    param.fWidth = static_cast<float>(m_nWidth);
    CChatLine* line = CChatLine::Init(&param);
    if (!line)
        return nullptr;
    // Init hands out an autoreleased line, so this reference keeps it alive. The caller owns it
    // and must either pass the line to _AddLine, which takes the reference over, or release it.
    line->retain();
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    return line;
}

// Makes room at the bottom for a new line by lifting the lines already there. It must run after
// the line has its final size and before it is added, or the lift would be wrong or would move the
// new line too.
void CChatPrompt::_Update(CWidgetForm* container, CWidget* line)
{
    // The lift is cut to whole pixels: height 20 with spacing 12 at scale 1.5 gives 20 + 18 = 38.
    const int lift = TruncToInt(line->getContentSize().height + static_cast<float>(m_nSpacing) * _Scale());
    for (engine::Node* child : container->getChildren())
        child->setPosition(engine::Vec2(0.f, child->getPositionY() + static_cast<float>(lift)));
}

// Takes over the caller's reference in every case: on true the strip's list holds it, on false it
// has been released and the line must not be touched again.
bool CChatPrompt::_AddLine(int which, CChatLine* line)
{
    SStrip& strip = m_strips[which];
    int setting = 0;
    if (CChatDateMgr* store = CChatDateMgr::GetInstance()) {
        const SChatData data = store->GetChatData();
        setting = which == kChatStrip ? data.nChatShow : which == kSystemStrip ? data.nSysShow : data.nTrumpetShow;
    }
    // The limit is read anew for each line, so a changed setting takes effect with the next one.
    const int most = StripLimit(setting);
    if (most <= 0 || !strip.container) {
        line->stopAllActions();
        line->release();
        return false;
    }
    // Trims to one below the limit before adding: with a limit of 3 and 3 lines shown, the oldest
    // goes and the new one makes 3 again. A lowered limit can remove several at once.
    while (static_cast<int>(strip.lines.size()) >= most) {
        CChatLine* oldest = strip.lines.back();
        strip.lines.pop_back();
        strip.container->removeChild(oldest, true);
        // Released last, because removeChild still needs the pointer.
        oldest->release();
    }
    strip.lines.push_front(line);
    _Update(strip.container, line);
    if (which == kHornStrip)
        line->setPositionY(PixelToPhysical(18));
    strip.container->addChild(line);
    return true;
}

// The hero's own lines are never filtered out. Without a hero or a friends logic nothing counts as
// ignored, so callers that need a hero test for one themselves.
bool CChatPrompt::_IsIgnored(const SChatBaseInfo& record) const
{
    CRole* hero = CRole::GetInstance();
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    return hero && record.ullSenderId != hero->GetEntityID() && friends && friends->IsFriend(record.ullSenderId, 3);
}

bool CChatPrompt::_ShowChatRecord(SChatBaseInfo& record)
{
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    CChatLine* line = _MakeLine();
    if (!line || !store)
        return false;
    line->SetSenderID(record.ullSenderId);
    line->SetLineData(record, true);
    // The fade is also the line's lifetime: update removes the oldest line once it has no running
    // action, so a line added without one would not last.
    line->runAction(engine::FadeOut::create(static_cast<float>(store->GetChatData().nChatLife)));
    return _AddLine(kChatStrip, line);
}

// ---- messages ----

bool CChatPrompt::MessageProc(unsigned long id, const void* payload, unsigned int length)
{
    PanelJournal("CChatPrompt::MessageProc");
    switch (id) {
    case kChatLine:
        _OnNewMessage(payload, length);
        return true;
    case kPrivateLine:
        _OnPrivateNewMessage(payload, length);
        return true;
    case kSystemNotice:
        _OnSystemNotice(payload, length);
        return true;
    case kWorldNotice:
        _OnPersonWorldNotice(payload, length);
        // Answers false although the notice was handled, unlike the three cases above.
        return false;
    default:
        // 284 and 285 included: the strip stays where it was built.
        return false;
    }
}

void CChatPrompt::_OnNewMessage(const void* payload, unsigned int length)
{
    SChatBaseInfo record;
    if (!ReadChatLine(payload, length, record)) {
        ReportNoFileInfo("chat strip: chat line of %u bytes cut short, dropped", length);
        return;
    }
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    // Private records are dropped here because they reach the strip through _OnPrivateNewMessage.
    if (record.nChannel == CHATCHANNEL_PRIVATE || !store)
        return;
    // Horn messages pass even when their channel is switched off.
    if (!store->GetChannelCheck(record.nChannel) && record.nChannel != CHATCHANNEL_HORN)
        return;
    if (!CRole::GetInstance() || !m_strips[kChatStrip].container || !m_strips[kHornStrip].container)
        return;
    if (_IsIgnored(record))
        return;
    switch (record.nChannel) {
    case CHATCHANNEL_WORLD:
    case CHATCHANNEL_COMMON:
    case CHATCHANNEL_TEAM:
    case CHATCHANNEL_FACTION:
        _ShowChatRecord(record);
        break;
    case CHATCHANNEL_HORN: {
        CChatLine* line = _MakeLine();
        if (!line)
            return;
        // The line is not in a list yet, so on failure its reference is released here, along with
        // whatever pieces were already added.
        if (!_FillHornLine(line, record)) {
            line->release();
            return;
        }
        line->runAction(engine::Sequence::create(engine::Delay::create(kHornShown), engine::FadeOut::create(kHornFade)));
        _AddLine(kHornStrip, line);
        break;
    }
    default:
        break;
    }
}

void CChatPrompt::_OnPrivateNewMessage(const void* payload, unsigned int length)
{
    SChatBaseInfo record;
    if (!ReadPrivateLine(payload, length, record)) {
        ReportNoFileInfo("chat strip: private line of %u bytes cut short, dropped", length);
        return;
    }
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    // Unlike the horn, private lines do obey the channel setting.
    if (!store || !store->GetChannelCheck(record.nChannel))
        return;
    if (!CRole::GetInstance() || !m_strips[kChatStrip].container || _IsIgnored(record))
        return;
    _ShowChatRecord(record);
}

void CChatPrompt::_OnSystemNotice(const void* payload, unsigned int length)
{
    SNoticeMessage notice;
    if (!ReadNoticeMessage(kSystemNotice, payload, length, notice)) {
        ReportNoFileInfo("chat strip: system notice of %u bytes cut short, dropped", length);
        return;
    }
    // Parameters are filled into the raw text first, before any JSON in it is parsed.
    FillNoticeMarks(notice.strText, notice.params);
    if (!CLanguageWords::GetInstance() || !m_strips[kChatStrip].container)
        return;
    std::string text = notice.strText;
    if (notice.nType == kNoticeSystem) {
        if (IsJsonNotice(text)) {
            Json::Value root;
            ParseObject(text, root);
            // Broken JSON or a missing "t" gives an empty text, which _CreatSystemNotice drops
            // without a line.
            text = StringMember(root, "t");
            RemoveFirst(text, "{@}");
        }
        _CreatSystemNotice(text);
    } else if (notice.nType == kNoticePrivate) {
        // The text is used as it came, without JSON unpacking, and the private channel's setting
        // is not asked.
        SChatBaseInfo record;
        record.MakeClientRecord(CHATCHANNEL_PRIVATE, UIText(kTextSystemSender), text);
        if (!CRole::GetInstance() || !CChatDateMgr::GetInstance() || _IsIgnored(record))
            return;
        // The lists are told of a change only when a line really entered the strip; a line limit
        // of 0 sends nothing.
        if (_ShowChatRecord(record))
            ::SendMsg(MsgId::kChatListsChanged, nullptr, 0);
    }
}

void CChatPrompt::_OnPersonWorldNotice(const void* payload, unsigned int length)
{
    SNoticeMessage notice;
    if (!ReadNoticeMessage(kWorldNotice, payload, length, notice)) {
        ReportNoFileInfo("chat strip: personal world notice of %u bytes cut short, dropped", length);
        return;
    }
    FillNoticeMarks(notice.strText, notice.params);
    std::string text = notice.strText;
    if (IsJsonNotice(text)) {
        Json::Value root;
        ParseObject(text, root);
        text = StringMember(root, "t");
        const Json::Value ps = root.isObject() ? root.get("ps", Json::Value()) : Json::Value();
        const Json::ArrayIndex m = ps.isArray() ? ps.size() : 0;
        // With no element or just one, the first mark is removed and the element is not read.
        // Values are filled in only from two elements up.
        if (m <= 1) {
            RemoveFirst(text, "{@}");
        } else {
            // Each element yields exactly one value, empty for an unknown type, so that values and
            // marks stay in step. For "{@} entered {@}" with a type 1 element named "Ann" and a
            // type 2 element, the first mark becomes Ann and the second the map's name. Values
            // beyond the last mark have no effect.
            std::vector<std::string> values;
            for (Json::ArrayIndex i = 0; i < m; ++i) {
                const Json::Value& element = ps[i];
                int type = 0, mapId = 0;
                IntMember(element, "type", type);
                if (type == 1)
                    values.push_back(StringMember(element, "name"));
                else if (type == 2)
                    values.push_back(IntMember(element, "mapid", mapId) ? MapName(mapId) : std::string());
                else
                    values.push_back(std::string());
            }
            for (const std::string& value : values)
                SwitchAtNumber(text, "{@}", value);
        }
    }
    if (!CLanguageWords::GetInstance())
        return;
    // The notice type alone picks the channel, whose setting is then checked as for a normal chat
    // line.
    int channel = -1;
    switch (notice.nType) {
    case 30: channel = CHATCHANNEL_TEAM; break;
    case 32: channel = CHATCHANNEL_FACTION; break;
    case 33: channel = CHATCHANNEL_COMMON; break;
    case 34: channel = CHATCHANNEL_WORLD; break;
    default: return;  // 31 (private) and the rest show nothing here
    }
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    if (!store || !store->GetChannelCheck(channel))
        return;
    SChatBaseInfo record;
    record.MakeClientRecord(channel, UIText(kTextSystemSender), text);
    if (!CRole::GetInstance() || !CSystemSetting::GetInstance() || !m_strips[kChatStrip].container ||
        _IsIgnored(record))
        return;
    _ShowChatRecord(record);
}

// ---- system lines ----

CStaticText* CChatPrompt::_CreateContent(const std::string& text, unsigned char kind)
{
    if (text.empty())
        return nullptr;
    StaticTextParam p;
    p.fontType = 0;
    p.text = text;
    // The horn text keeps this width; _CreatSystemNotice replaces it with the width of the line.
    p.returnWidth = PixelToPhysical(2000);
    if (kind == 1) {
        p.color = engine::Color3B(255, 0, 0);
        p.returnOffset = static_cast<float>(m_nSpacing) * _Scale();
    } else {
        p.color = engine::Color3B(255, 215, 0);
    }
    return CStaticText::Node(&p);
}

void CChatPrompt::_CreatSystemNotice(std::string& text)
{
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    if (text.empty() || !store || !m_strips[kSystemStrip].container)
        return;
    CChatLine* line = _MakeLine();
    if (!line)
        return;
    CStaticText* content = _CreateContent("[" + UIText(kTextSystemSender) + "]" + text, 1);
    if (!content) {
        line->release();
        return;
    }
    content->SetAlign(4);
    content->SetReturnWidth(static_cast<float>(m_nWidth));
    // The text size is read only after the return width is set, since the line's height and the
    // lift in _Update are taken from it.
    content->setContentSize(content->GetTextSize());
    content->setPosition(engine::Vec2(0.f, 0.f));
    line->addChild(content);
    line->setContentSize(
        engine::Size(static_cast<float>(m_nWidth), content->getContentSize().height + PixelToPhysical(5)));
    line->runAction(engine::FadeOut::create(static_cast<float>(store->GetChatData().nSysLife)));
    _AddLine(kSystemStrip, line);
}

// ---- horn lines ----

std::string CChatPrompt::_GetStrByLinkNum(int index, const SGoodsInfoRes* links)
{
    // A mark past the tenth reads no slot: it stands for template 0.
    int kind = 0, templateId = 0;
    if (index >= 0 && index < kChatMaxLinks && links) {
        kind = links[index].nKind;
        templateId = links[index].item.nTempletId;
    }
    // Only links of kind 0 are looked up as items; for any other kind the mark vanishes from the
    // text.
    if (kind != 0)
        return std::string();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)))
                            : nullptr;
    return item ? item->GetItemName() : std::string();
}

// Copies the content and puts an item name in place of each link mark. Marks are counted from 0,
// so the second one takes links[1], and a mark whose item is not found leaves nothing behind.
std::string CChatPrompt::_ParseInfo(const SChatBaseInfo& record)
{
    std::string out;
    int mark = 0;
    for (char c : record.strContent) {
        if (c == kChatLinkMark)
            out += _GetStrByLinkNum(mark++, record.links);
        else
            out += c;
    }
    return out;
}

CStaticText* CChatPrompt::_CreateBigHorn()
{
    if (!CLanguageWords::GetInstance())
        return nullptr;
    StaticTextParam p;
    p.fontType = 0;
    p.color = engine::Color3B(255, 215, 0);
    p.text = "[" + UIText(kTextHorn) + "]";
    return CStaticText::Node(&p);
}

CWidget* CChatPrompt::_CreateName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    StaticTextParam p;
    p.fontType = 0;
    p.color = engine::Color3B(70, 160, 240);
    p.text = name;
    return CLinkText::Node(&p);
}

CStaticText* CChatPrompt::_CreatTalk()
{
    StaticTextParam p;
    p.fontType = 0;
    p.color = engine::Color3B(225, 225, 225);
    p.text = UIText(kTextTalk);
    // Without the word the horn line is still built, and the marquee moves left into its place.
    if (p.text.empty())
        return nullptr;
    return CStaticText::Node(&p);
}

// Lays the pieces out from left to right with x as the pen: tag, name, talk word, then the
// marquee. The name and the talk word may be missing; without the tag, marquee or content it
// answers false, and the caller must release the line.
bool CChatPrompt::_FillHornLine(CChatLine* line, const SChatBaseInfo& record)
{
    float x = 0.f;
    CStaticText* label = _CreateBigHorn();
    if (!label)
        return false;
    label->setPosition(engine::Vec2(x, 0.f));
    line->addChild(label);

    SEffectInfo effect;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHornEffect, effect);
    // The effect is optional. It is added at depth -1, behind the tag, and does not move the pen.
    if (COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kHornEffect + "/")) {
        show->setScale(effect.Scale);
        show->SetAnimation(effect.ActionID, 0, -1, 0, 0.1f);
        show->setVisible(true);
        show->setAnchorPoint(engine::Vec2(0.f, 0.f));
        show->setPosition(label->getPosition() + engine::Vec2(PixelToPhysical(80), PixelToPhysical(16)));
        line->addChild(show, -1);
    }
    x += label->getContentSize().width;
    const float h = label->getContentSize().height;

    if (CWidget* name = _CreateName(record.strSenderName)) {
        name->setPosition(engine::Vec2(x, 0.f));
        line->addChild(name);
        x += name->getContentSize().width;
    }
    if (CStaticText* talk = _CreatTalk()) {
        talk->setPosition(engine::Vec2(x, 0.f));
        line->addChild(talk);
        x += talk->getContentSize().width;
    }

    MarqueeParam mp;
    mp.viewSize = engine::Size(PixelToPhysical(500), PixelToPhysical(28));
    mp.direction = kMarqueeLeft;
    mp.passTime = kHornPass;
    CMarquee* marquee = CMarquee::Node(&mp);
    if (!marquee)
        return false;
    x += PixelToPhysical(4);
    marquee->setPosition(engine::Vec2(x, 0.f));
    CStaticText* content = _CreateContent(_ParseInfo(record), 0);
    if (!content)
        return false;  // the marquee, not yet added, goes with the pool
    content->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The text starts at the right edge of the view, just out of sight, and runs in to the left.
    marquee->setContainerPoint(engine::Vec2(mp.viewSize.width, PixelToPhysical(0)));
    marquee->SetTimes(kHornPasses);
    marquee->SetContainer(content);
    // Depth 10 for the text and -1 for the dark backing keep the text in front.
    marquee->reorderChild(content, 10);
    marquee->Start();
    line->addChild(marquee);
    engine::ColorLayer* back = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 40), mp.viewSize.width, mp.viewSize.height);
    if (back) {
        back->setAnchorPoint(engine::Vec2(0.f, 0.f));
        back->setPosition(engine::Vec2(0.f, 0.f));
        marquee->addChild(back, -1);
    }
    // The marquee keeps its view size apart: the line ends at its left edge.
    x += marquee->getContentSize().width;
    // The size must be set before the line reaches _AddLine, where _Update uses the height to lift
    // older horn lines.
    line->setContentSize(engine::Size(x, h + PixelToPhysical(5)));
    return true;
}

// ---- every frame ----

void CChatPrompt::update(float dt)
{
    PanelJournal("CChatPrompt::update");
    CWidget::update(dt);
    for (int which : {kChatStrip, kSystemStrip, kHornStrip}) {
        SStrip& strip = m_strips[which];
        if (!strip.container)
            continue;
        // At most one line per strip goes each frame, and only the oldest is looked at: a newer
        // line whose action has ended waits until those before it are gone.
        if (!strip.lines.empty()) {
            CChatLine* oldest = strip.lines.back();
            if (oldest->numberOfRunningActions() == 0) {
                strip.lines.pop_back();
                strip.container->removeChild(oldest, true);
                oldest->release();
            }
        } else {
            // With no lines listed, anything still in the container is cleared out.
            strip.container->removeAllChildrenWithCleanup(true);
        }
    }
    if (CChatDateMgr* store = CChatDateMgr::GetInstance()) {
        // Only visibility changes here. Lines keep arriving and expiring while the chat form is
        // open, so closing it shows just those still alive.
        const bool shown = !store->GetChatFormOpen();
        for (SStrip& strip : m_strips)
            if (strip.container)
                strip.container->setVisible(shown);
    }
}

}  // namespace Dax
