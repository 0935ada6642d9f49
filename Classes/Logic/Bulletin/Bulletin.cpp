/*
 * Runs the bulletin board, a window whose three tabs each show a web page in a frame of the
 * layout. The constructor reads today's opening count and the page addresses from the
 * configuration. An opening message builds the window and selects a tab, and OnGroupClick turns
 * the selected button into a page address for OpenWebView. An empty address stands for "no page"
 * all along that path. The web view belongs to updateGlobal and not to the window, so closing the
 * board has to close both.
 */
#include "Logic/Bulletin/Bulletin.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/TimeString.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

// Takes two integers, filled by NoticeAddress with the platform id and then the zone id. A
// configured "Bulletin" value replaces it and must have the same form.
const char* const CBulletin::kDefaultNoticePattern = "http://notice.valto.local/notice2/%d_%d.html";

namespace {

const char* const kConfigFile = "Config/database/bulletinConfig.xml";

// Looks at the first and last characters alone, so "%d" and "%03d" both pass while "%s" does not.
bool IsIntegerConversion(const std::string& conversion)
{
    if (conversion.size() < 2 || conversion[0] != '%')
        return false;
    const char last = conversion.back();
    return last == 'd' || last == 'i' || last == 'u';
}

// A page pattern from the configuration is filled only when its conversions are exactly
// the values it is given, so it can never read more than that.
bool HoldsConversions(const std::string& pattern, const std::vector<bool>& integers)
{
    // Number, order and kind must all agree. For two integers "%d_%d" passes, while "%d" and
    // "%d_%s" are refused.
    const std::vector<std::string> found = UITextConversions(pattern);
    if (found.size() != integers.size())
        return false;
    for (size_t i = 0; i < found.size(); ++i) {
        if (integers[i] ? !IsIntegerConversion(found[i]) : found[i] != "%s")
            return false;
    }
    return true;
}

} // namespace

// The order matters: _ReadCount compares the stored day with m_strToday, and _ReadConfig may
// overwrite the default pattern, so both values are set before those calls.
CBulletin::CBulletin() : CSingleton<CBulletin>(SSingletonTakeOver())
{
    const std::string now = GetSystemTimeString();
    // Keeps the part before the first space; without a space the whole text is kept.
    m_strToday = now.substr(0, now.find(' '));
    _ReadCount();
    m_strBulletin = kDefaultNoticePattern;
    _ReadConfig();
}

CBulletin::~CBulletin()
{
    if (m_pForm) {
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
            widgets->removeChild(m_pForm, true);
        else
            m_pForm->removeFromParentAndCleanup(true);
        // Gives back the retain made in OpenGameBulletin, after the form has left its parent.
        m_pForm->release();
        m_pForm = nullptr;
        m_pGroup = nullptr;
    }
}

// Zone 12 and account "abc" give "bln_12_abc", so the openings are counted per zone and account.
std::string CBulletin::CountKey(int zoneId, const std::string& account)
{
    // The account is the player's text: joined, never a format.
    return "bln_" + std::to_string(zoneId) + "_" + account;
}

void CBulletin::_ReadCount()
{
    CLoginData* login = CLoginData::GetInstance();
    CUserDefaultManager* stored = CUserDefaultManager::ShareUserDefault();
    if (!login || !stored)
        return;
    const std::string key = CountKey(login->m_nZoneId, login->m_strAccountName);
    // The stored text is the day, a bar and the count, as OnBoardClick writes it. A missing or
    // malformed text, or one from another day, leaves m_nOpenedToday untouched, and that is how
    // the count starts over.
    const std::vector<std::string> parts = StrSplit(stored->getStringForKey(key.c_str(), ""), "|");
    if (parts.size() == 2 && parts[0] == m_strToday)
        m_nOpenedToday = static_cast<short>(StringToInt(parts[1].c_str()));
}

void CBulletin::_ReadConfig()
{
    engine::Files* files = engine::Files::getInstance();
    const std::string path = files ? files->fullPathForFilename(kConfigFile) : std::string();
    tinyxml2::XMLDocument doc;
    // Without a readable file the members keep the values they already have.
    if (path.empty() || doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        return;
    CLoginData* login = CLoginData::GetInstance();
    // The id is compared as text, so platform 7 matches "7" but not "07".
    std::string platform = std::to_string(login ? login->m_nPlatformId : 0);
    bool own = false;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e && !own; e = e->NextSiblingElement()) {
        const char* value = e->Attribute("value");
        own = value && platform == value;
    }
    // A platform with no element of its own uses the one marked "0". If that is absent too,
    // nothing is read.
    if (!own)
        platform = "0";
    const tinyxml2::XMLElement* entry = nullptr;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e && !entry; e = e->NextSiblingElement()) {
        const char* value = e->Attribute("value");
        if (value && platform == value)
            entry = e;
    }
    if (!entry)
        return;

    // Each row of the table sets exactly one of the three targets, and the loop below takes the
    // first that is not null. A new row with none set would end in a write through a null
    // shortNumber.
    struct SKey {
        const char* name;
        std::string* text;
        int* number;
        short* shortNumber;
    };
    const SKey keys[] = {
        {"Bulletin", &m_strBulletin, nullptr, nullptr},
        {"AutoOpenLevel", nullptr, &m_nAutoOpenLevel, nullptr},
        {"AutoOpenTimes", nullptr, nullptr, &m_nAutoOpenTimes},
        {"BecomeStrong", &m_strBecomeStrong, nullptr, nullptr},
        {"FanKui", &m_strFanKui, nullptr, nullptr},
        {"ViewBeauty", &m_strViewBeauty, nullptr, nullptr},
        {"KoreaOpenBeauty", &m_strKoreaOpenBeauty, nullptr, nullptr},
        {"WenJuanUrl", &m_strWenJuanUrl, nullptr, nullptr},
        {"ActivityLottery", &m_strActivityLottery, nullptr, nullptr},
        {"ActivityLotteryPC", &m_strActivityLotteryPC, nullptr, nullptr},
        {"ActivityKey", &m_strActivityKey, nullptr, nullptr},
        {"ActivityRule", &m_strActivityRule, nullptr, nullptr},
        {"ActivityTime", &m_strActivityTime, nullptr, nullptr},
        {"ActivityItem", &m_strActivityItem, nullptr, nullptr},
    };
    // Every element below the entry in document order, so a later key wins; an explicit
    // stack keeps a deeply nested file from exhausting the call stack.
    std::vector<const tinyxml2::XMLElement*> pending;
    // Siblings are pushed from last to first so that pop_back returns the first one. With A
    // holding A1 and followed by B, the visits run A, A1, B.
    for (const tinyxml2::XMLElement* e = entry->LastChildElement(); e; e = e->PreviousSiblingElement())
        pending.push_back(e);
    while (!pending.empty()) {
        const tinyxml2::XMLElement* e = pending.back();
        pending.pop_back();
        const char* value = e->Attribute("value");
        // An element without a "value" attribute sets nothing, but its children are still visited
        // below.
        if (value) {
            for (const SKey& key : keys) {
                if (std::string(key.name) != e->Name())
                    continue;
                if (key.text)
                    *key.text = value;
                else if (key.number)
                    *key.number = StringToInt(value);
                else
                    *key.shortNumber = static_cast<short>(StringToInt(value));
            }
        }
        for (const tinyxml2::XMLElement* c = e->LastChildElement(); c; c = c->PreviousSiblingElement())
            pending.push_back(c);
    }
}

// True means the id belongs to the board, even when the opening itself was refused.
bool CBulletin::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kBulletinOpen) {
        OpenGameBulletin(payload, length);
        return true;
    }
    if (id == MsgId::kBulletinClose) {
        _CloseGameBulletin();
        return true;
    }
    return false;
}

void CBulletin::OpenGameBulletin(const void* payload, unsigned int length)
{
    // A second opening is dropped while the board is up, so its tab and value do not affect the
    // open window.
    if (m_pForm)
        return;
    // The payload is two integers, the tab and a value for it. Both are read before Failed is
    // asked, so a short payload is refused before anything is created.
    CDataParse in(payload, length);
    const int tab = in.ReadINT();
    const int value = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("bulletin opening of %u bytes cut short, dropped", length);
        return;
    }
    CWidgetForm* form = CWidgetForm::Node("ui/advertisement.ui");
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return;
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt", 107910008},
                  {"currency_btn511", 107910001},
                  {"currency_btn512", 107910002},
                  {"currency_btn513", 107910003}};
    // A label without a translation is reported and skipped, which leaves the layout's own text in
    // place.
    for (const auto& label : labels) {
        const std::string text = UIText(label.text);
        if (text.empty()) {
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", label.text);
            continue;
        }
        if (CStaticText* widget = dynamic_cast<CStaticText*>(form->GetChild(label.name)))
            widget->SetText(text);
    }
    // Both widgets are checked before the form is added and retained, so giving up here leaves
    // nothing to undo.
    CButton* close = dynamic_cast<CButton*>(form->GetChild("btn_close"));
    CRadioGroup* group = dynamic_cast<CRadioGroup*>(form->GetChild("radio_group"));
    if (!close || !group) {
        // The board stays closed; the layout is named once so a broken asset is found.
        ReportNoFileInfo("ui/advertisement.ui not opened: missing%s%s", close ? "" : " btn_close",
                         group ? "" : " radio_group");
        return;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CBulletin::OnCloseClick));
    group->SetEventListener(this, static_cast<WidgetCallBack>(&CBulletin::OnGroupClick));
    widgets->addChild(form);
    // Keeps the form alive for m_pForm; _CloseGameBulletin or the destructor releases it. m_pGroup
    // has no retain of its own and is cleared together with the form.
    form->retain();
    m_pForm = form;
    m_pGroup = group;
    // For tab 0 the group's tag carries the value on to OnBoardClick, where 1 means that this
    // opening counts. It has to be set before the button is selected, because OnGroupClick reads
    // it. A tab outside 0 to 2 opens the board without selecting a button here.
    if (tab == 0) {
        group->setTag(value);
        group->SetSelectedButton(0);
    } else if (tab == 1 || tab == 2) {
        group->SetSelectedButton(tab);
    }
}

// Does nothing when no board is open, so a repeated close message neither releases the form twice
// nor touches the web view.
void CBulletin::_CloseGameBulletin()
{
    if (!m_pForm)
        return;
    m_pForm->removeFromParentAndCleanup(true);
    m_pForm->release();
    m_pForm = nullptr;
    m_pGroup = nullptr;
    if (updateGlobal* platform = updateGlobal::getInstance())
        platform->closeWebView();
}

// The click just sends the close message. MessageProc answers that id with _CloseGameBulletin, so
// the button needs no closing code of its own.
void CBulletin::OnCloseClick(CWidget*)
{
    SendMsg(MsgId::kBulletinClose, nullptr, 0);
}

// The page is chosen by the button's layout name, so renaming a button in the layout must be
// matched here. Any other name opens nothing.
void CBulletin::OnGroupClick(CWidget*)
{
    if (!m_pGroup)
        return;
    const std::string selected = m_pGroup->GetSelectedButton();
    if (selected == "currency_btn511")
        OnBoardClick(m_pGroup->getTag());
    else if (selected == "currency_btn512")
        OnBecomeStrongClick();
    else if (selected == "currency_btn513")
        OnRequestionClick();
}

std::string CBulletin::NoticeAddress() const
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login)
        return std::string();
    // Must come before FormatUIText: the pattern may be from the configuration file, and its
    // conversions have to fit the two integers passed.
    if (!HoldsConversions(m_strBulletin, {true, true})) {
        ReportNoFileInfo("bulletin notice pattern is not of two integers, no page: %s", m_strBulletin.c_str());
        return std::string();
    }
    const std::string address = FormatUIText(m_strBulletin, {login->m_nPlatformId, login->m_nZoneId});
    if (address.size() > kNoticeAddressMax) {
        ReportNoFileInfo("bulletin notice address of %u bytes too long, no page",
                         static_cast<unsigned>(address.size()));
        return std::string();
    }
    return address;
}

// Fills three texts and one integer: user name, agent name, hero name and zone. Without a hero the
// name is left empty and the page can still open.
std::string CBulletin::QuestionAddress() const
{
    CLoginData* login = CLoginData::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (!login || m_strFanKui.empty())
        return std::string();
    if (!HoldsConversions(m_strFanKui, {false, false, false, true})) {
        ReportNoFileInfo("bulletin question pattern is not three texts and an integer, no page: %s",
                         m_strFanKui.c_str());
        return std::string();
    }
    // The names are the player's: escaped, so they cannot add fields to the address.
    const std::string filled =
        FormatUIValues(m_strFanKui, {UrlEscape(login->GetPlatformUserName()), UrlEscape(login->GetRealAgentName()),
                                     UrlEscape(hero ? hero->GetName() : std::string()), login->GetRealZoneID()});
    if (filled.size() > kQuestionAddressMax) {
        ReportNoFileInfo("bulletin question address of %u bytes too long, no page",
                         static_cast<unsigned>(filled.size()));
        return std::string();
    }
    // The values are already escaped, so this pass is for spaces and non-ASCII bytes in the
    // pattern itself. UrlEncode leaves '%' alone, so the escapes are not encoded twice.
    return UrlEncode(filled);
}

// The opening is counted after the page has been handed to the platform, so a missing address or
// frame costs nothing. With 2 openings so far and counted at 1, the stored text becomes the day
// followed by "|3".
bool CBulletin::OnBoardClick(int counted)
{
    if (!OpenWebView("advertisement_form", NoticeAddress()))
        return false;
    if (counted != 1)
        return true;
    ++m_nOpenedToday;
    CLoginData* login = CLoginData::GetInstance();
    CUserDefaultManager* stored = CUserDefaultManager::ShareUserDefault();
    if (login && stored) {
        const std::string key = CountKey(login->m_nZoneId, login->m_strAccountName);
        stored->setStringForKey(key.c_str(), m_strToday + "|" + std::to_string(m_nOpenedToday));
        stored->saveData();
    }
    // Clears the mark, so that choosing this tab again on the same board shows the page without
    // counting another opening.
    if (m_pGroup)
        m_pGroup->setTag(0);
    return true;
}

// The configured address is used as it stands, with no values filled in, so it needs no check of
// its conversions.
bool CBulletin::OnBecomeStrongClick()
{
    return OpenWebView("bianqiang_form", m_strBecomeStrong);
}

bool CBulletin::OnRequestionClick()
{
    return OpenWebView("wentifankui_form", QuestionAddress());
}

bool CBulletin::OpenWebView(const char* frameName, const std::string& address)
{
    CWidget* frame = m_pForm ? m_pForm->GetChild(frameName) : nullptr;
    updateGlobal* platform = updateGlobal::getInstance();
    // Tested before the current page is closed, so a tab without a page leaves the one already
    // showing.
    if (!frame || address.empty() || !platform)
        return false;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    float scale = settings ? settings->GetScale() : 1.f;
    platform->closeWebView();
    // Frames up to 854 wide use a smaller factor: a scale of 1.2 becomes 1. Position and size
    // below both use it and so stay in proportion.
    if (engine::Director::getInstance()->getFrameSize().width <= 854.f)
        scale = scale / 1.2f;
    const engine::Size size = frame->getContentSize();
    // The layout file gives the frame: a value past the int's range stops at its ends.
    const int x = TruncToInt((m_pForm->getPositionX() + frame->getPositionX()) * scale);
    // The layout measures y upward from the bottom of a 640 high screen, the web view downward
    // from the top to its upper edge. A form at 40 with a frame at 60 that is 400 high gives 640 -
    // 40 - 60 - 400 = 140, before scaling.
    const int y = TruncToInt((640.f - m_pForm->getPositionY() - frame->getPositionY() - size.height) * scale);
    platform->openWebView(x, y, TruncToInt(size.width * scale), TruncToInt(size.height * scale), address);
    return true;
}

// Encodes bytes of 0x80 and above and the space; all other ASCII passes unchanged, including '%',
// '&' and '?', so the address keeps its structure. The bytes C3 A9 become "%C3%A9".
std::string CBulletin::UrlEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned: with a signed char, c >> 4 would be negative for high bytes and
    // index outside kHex.
    for (unsigned char c : text) {
        if (c & 0x80) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace Dax
