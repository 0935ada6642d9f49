/*
 * Fills a zone's description window from its table record and the UI texts, and turns its reward
 * text into icons. A message goes through MessageProc to ShowTips, which writes the labels, wires
 * the buttons, then calls _ReadRewards and InitRewardFlip in that order, since the bar is built
 * from m_rewards. The icons point at those items without owning them, so the bar must be dropped
 * before the items are deleted. The close and leave handlers only send messages; neither closes
 * the window itself.
 */
#include "Logic/Tips/ZoneDescTips.h"

#include <climits>
#include <cstdlib>

#include "Config/CItem.h"
#include "Config/CharacterMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/zone_break.ui";
const char* const kBarLayout = "ui/itemsbar.ui";
// Cell pitch of the reward bar before PixelToPhysical. Icon k is centred at 74 * k - 37, so the
// first three sit at 37, 111 and 185.
const float kCell = 74.f;
const int kFromReadOnly = 5;

enum {
    kTimePrefix = 103820001,
    kEntriesText = 103820002,
    kNoteText = 103820003,
    kLeaveCaption = 106620063,
    kCloseCaption = 109420043,
    kYearWord = 107020019,
    kMonthWord = 101020015,
    kDayWord = 101020016,
    kFirstDayName = 105420012,  // to 105420018
    kWeekWord = 105420019,
    kDailyWord = 105420020,
};

// Reward ids that stand for amounts of the hero's level record.
enum { kMoney = -1, kTrueQi = -3, kExperience = -4 };

// The piece after the last separator is treated like the others: with dropEmpty "a;b;" gives a and
// b, without it "5_" gives "5" and an empty piece. The fields of a reward entry need the second
// form, because their number decides how the entry is read.
std::vector<std::string> Split(const std::string& text, char separator, bool dropEmpty) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            if (!piece.empty() || !dropEmpty)
                out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty() || !dropEmpty)
        out.push_back(piece);
    return out;
}

// A decimal number of a table text as the C library reads it, held to 64 bits.
long long Number(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A widget of the layout the window cannot do without; one of another kind than the
// window needs is as missing as one that is not there.
template <class T>
T* Need(const CWindowHolder& window, const char* name) {
    T* widget = window.Find<T>(name);
    if (!widget)
        ReportNoFileInfo("控件获取失败:%s", name);
    return widget;
}

// An empty output gets no comma, so whichever date part comes first starts the line.
void AppendComma(std::string& output) {
    if (!output.empty())
        output += ",";
}

}  // namespace

CZoneDescTips::CZoneDescTips()
{
    PanelJournal("CZoneDescTips::CZoneDescTips");
}

CZoneDescTips::~CZoneDescTips()
{
    // The icons borrow the rewards: the window and the bar go first.
    m_window.Close();
    // The bar may have no parent: InitRewardFlip keeps it in m_bar even when the layout has no
    // flip_area1.
    if (m_bar && m_bar->getParent())
        m_bar->removeFromParentAndCleanup(true);
    m_bar = nullptr;
    for (CItem* item : m_rewards)
        delete item;
    m_rewards.clear();
}

int CZoneDescTips::MessageProc(unsigned int, const void* payload, unsigned int length)
{
    PanelJournal("CZoneDescTips::MessageProc");
    // A null payload is parsed with length 0, so the reads fail instead of following the pointer.
    // Both fields are read before the single check, and nothing is shown from a half-read message.
    CDataParse in(static_cast<const char*>(payload), payload ? length : 0);
    const int zoneId = in.ReadINT();
    const unsigned char flag = in.ReadUINT8();
    if (in.Failed()) {
        ReportNoFileInfo("副本说明消息过短:%u", length);
        return 0;
    }
    ShowTips(zoneId, flag != 0);
    return 0;
}

bool CZoneDescTips::ShowTips(int zoneId, bool showLeave)
{
    // A call with the window already open skips loading and writes the new zone's texts over the
    // old ones.
    if (!m_window.GetWindow()) {
        if (!m_window.Load(kLayout) || !m_window.Place()) {
            ReportNoFileInfo("%s", " CWidgetForm::Node = NULL");
            return false;
        }
    }
    ZoneDataMgr* zones = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = zones ? zones->GetZoneData(zoneId) : nullptr;
    if (!zone) {
        ReportNoFileInfo("ZoneDataMgr::GetInstance()->GetZoneData = NULL:%d", zoneId);
        return false;
    }
    // Each lookup reports a missing name itself, so the checks below just return.
    auto find = [this](const char* name) { return Need<CStaticText>(m_window, name); };
    auto button = [this](const char* name) { return Need<CButton>(m_window, name); };

    CStaticText* text = find("zone_name_txt");
    if (!text)
        return false;
    text->SetText(zone->strName);
    if (!(text = find("static_txt_intro")))
        return false;
    // The label's own width is read and set as its return width before the description goes in.
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(zone->strDescribe);
    if (!(text = find("static_txt2")))
        return false;
    std::string opening;
    ParseOpenTime(zone->strOpenTime, opening);
    text->SetText(opening);
    if (!(text = find("static_txt3")))
        return false;
    CZoneManager* manager = CZoneManager::GetInstance();
    const long long left = manager ? manager->GetResidualFightTimes(zoneId) : 0;
    // The table text fills its own conversions: the count twice at most, nothing else.
    text->SetText(FormatUIText(UIText(kEntriesText), {left, left}));
    if (!(text = find("static_txt1")))
        return false;
    text->SetText(UIText(kNoteText));

    CButton* close = button("currency_btn_close_u1");
    if (!close)
        return false;
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneDescTips::OnBtnCloseClicked));
    CButton* leave = button("currency_btn411");
    if (!leave)
        return false;
    leave->SetText(UIText(kLeaveCaption));
    leave->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneDescTips::OnBtnConfirmClicked));
    CButton* confirm = button("currency_btn412");
    if (!confirm)
        return false;
    confirm->SetText(UIText(kCloseCaption));
    confirm->SetEventListener(this, static_cast<WidgetCallBackOf>(&CZoneDescTips::OnBtnCloseClicked));
    if (!showLeave) {
        leave->setVisible(false);
        confirm->setVisible(false);
    }

    // Rewards come last: a missing widget above returns before the old items and bar are touched.
    _ReadRewards(zoneId, zone->strReward1);
    InitRewardFlip();
    return true;
}

// Runs at the start of each reward read, so a refilled window begins with no bar and no items.
// With nothing built yet it has no effect.
void CZoneDescTips::_ClearRewards()
{
    if (m_bar && m_bar->getParent())
        m_bar->removeFromParentAndCleanup(true);
    m_bar = nullptr;
    for (CItem* item : m_rewards)
        delete item;
    m_rewards.clear();
}

// Two int factors multiply to at most 2^62, so the first product fits; only the third factor can
// overflow 64 bits, and the sign is then worked out from the operands. Basic 1200, factor 3 and
// count 2 give 7200; 100000, 100000 and 1 give 10^10, which is cut to INT_MAX.
int CZoneDescTips::ScaledCount(long long basic, long long factor, long long count)
{
    // Every factor is an int of the tables; the whole product is held, not wrapped.
    const long long first = static_cast<long long>(ClampToInt(basic)) * ClampToInt(factor);
    long long whole = 0;
    if (__builtin_mul_overflow(first, static_cast<long long>(ClampToInt(count)), &whole))
        return (first < 0) != (count < 0) ? INT_MIN : INT_MAX;
    return ClampToInt(whole);
}

// Entries are split at ';' and their fields at '_'. "3001_5" means five of item 3001. "-4_2_100"
// is id, factor and count: with a basic experience of 50 the count becomes 50 * 2 * 100 = 10000.
// An entry that cannot be used is reported and skipped, so m_rewards may be shorter than the text.
void CZoneDescTips::_ReadRewards(int zoneId, const std::string& text)
{
    _ClearRewards();
    CRole* hero = CRole::GetInstance();
    const CCharacter* level = hero ? CCharacterMgr::GetInstance()->GetCharacter(hero->GetLevel()) : nullptr;
    CTempletMgr* templets = CTempletMgr::GetInstance();
    for (const std::string& entry : Split(text, ';', true)) {
        const std::vector<std::string> parts = Split(entry, '_', false);
        int id = 0;
        int count = 0;
        if (parts.size() == 2) {
            id = ClampToInt(Number(parts[0]));
            count = ClampToInt(Number(parts[1]));
        } else if (parts.size() == 3) {
            id = ClampToInt(Number(parts[0]));
            const long long factor = ClampToInt(Number(parts[1]));
            count = ClampToInt(Number(parts[2]));
            // Without a level record, or for an id other than these three, the third number stays
            // the count and the factor is ignored.
            if (level) {
                if (id == kExperience)
                    count = ScaledCount(level->GetBasicExp(), factor, count);
                else if (id == kTrueQi)
                    count = ScaledCount(level->GetBasicZhenQi(), factor, count);
                else if (id == kMoney)
                    count = ScaledCount(level->GetBasicMoney(), factor, count);
            }
        } else {
            ReportNoFileInfo("%d副本[%s]的奖励格式错误", zoneId, entry.c_str());
            continue;
        }
        // Negative ids are table rows as well: they go through the unsigned key.
        const unsigned int key = static_cast<unsigned int>(id);
        // As a key, -4 is 4294967292; OnIconItemClicked casts it back to int to recognise such
        // rows.
        ITemplet* templet = templets ? templets->GetTempletObj(ECT_ITEM, key) : nullptr;
        if (!templet) {
            ReportNoFileInfo("GetTempletObj Failed:%d", id);
            continue;
        }
        ITemplet* object = templets->CreateObjectBySpcTP(templet->ClassType(), key, ECT_ITEM, nullptr);
        CItem* item = dynamic_cast<CItem*>(object);
        if (!item) {
            // An object of another class has still been created, so it is freed before the entry
            // is skipped; deleting null does nothing.
            delete object;
            ReportNoFileInfo("CreateObjectBySpcTP Failed:%d", id);
            continue;
        }
        item->SetIsBind(1);
        item->SetItemCurrentNum(count);
        m_rewards.push_back(item);
    }
}

// If the bar layout cannot be loaded, the window stays up without icons and ShowTips still answers
// true.
void CZoneDescTips::InitRewardFlip()
{
    m_bar = CWidgetForm::Node(kBarLayout);
    if (!m_bar) {
        ReportNoFileInfo("%s", "itemsbar.ui Create Failed");
        return;
    }
    for (size_t k = 1; k <= m_rewards.size(); ++k) {
        const float x = PixelToPhysical(kCell * static_cast<float>(k) - kCell / 2);
        CItemIconBox* box = CItemIconBox::Node(m_bar.get(), false, x, PixelToPhysical(kCell / 2));
        // A box that cannot be made leaves its cell empty, as positions come from k and not from
        // the number of boxes.
        if (!box)
            continue;
        box->Binding(m_rewards[k - 1]);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CZoneDescTips::OnIconItemClicked));
        m_bar->addChild(box);
        box->setVisible(true);
    }
    CScrollWidget* flip = m_window.Find<CScrollWidget>("flip_area1");
    if (!flip)
        return;
    m_bar->setContentSize(engine::Size(kCell * static_cast<float>(m_rewards.size() + 1), kCell));
    flip->SetContainer(m_bar.get());
    flip->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    flip->SetDirection(0);
    flip->SetCanFreeMove(true);
}

// "[*][*][*][w1,w3][10:00-12:00]" splits at ']' into five fields, each still led by '['. The stars
// drop year, month and day, so the result is the week word, the names of days 1 and 3 with a comma
// between them, then the time prefix and 10:00-12:00.
void CZoneDescTips::ParseOpenTime(const std::string& source, std::string& output)
{
    output.clear();
    const std::vector<std::string> fields = Split(source, ']', true);
    if (fields.size() != 5) {
        ReportNoFileInfo("解析[%s]失败。格式非法，不是[年][月][日][周][时间]的格式", source.c_str());
        return;
    }
    std::string values[5];
    bool any[5];
    for (int n = 0; n < 5; ++n) {
        // The star is compared with its bracket still on, and only a lone star counts.
        any[n] = fields[n] == "[*";
        values[n] = !fields[n].empty() && fields[n][0] == '[' ? fields[n].substr(1) : fields[n];
    }
    if (!any[0])
        output += values[0] + GetLanguageWords(kYearWord, "Year");
    if (!any[1]) {
        AppendComma(output);
        output += values[1] + GetLanguageWords(kMonthWord, "Month");
    }
    if (!any[2]) {
        AppendComma(output);
        output += values[2] + GetLanguageWords(kDayWord, "Day");
    }
    if (!any[3]) {
        static const char* const kFallbacks[7] = {"1", "2", "3", "4", "5", "6", "7"};
        std::string names[7];
        for (int d = 0; d < 7; ++d)
            names[d] = GetLanguageWords(kFirstDayName + d, kFallbacks[d]);
        const std::string& week = values[3];
        bool first = true;
        // Written as i + 1 < size() because size() - 1 would wrap for an empty week field.
        // Characters that do not form w1 to w7 are passed over, so the separator between days does
        // not matter, and a field without such a pair adds nothing.
        for (size_t i = 0; i + 1 < week.size(); ++i) {
            if (week[i] != 'w' || week[i + 1] < '1' || week[i + 1] > '7')
                continue;
            if (first) {
                AppendComma(output);
                output += GetLanguageWords(kWeekWord, "Week");
                first = false;
            } else {
                output += ",";
            }
            output += names[week[i + 1] - '1'];
        }
    } else {
        AppendComma(output);
        output += GetLanguageWords(kDailyWord, "Daliy");
    }
    // The time field has no star case: its text is appended as written, with no comma before the
    // prefix.
    output += UIText(kTimePrefix) + values[4];
}

std::string CZoneDescTips::GetLanguageWords(int textId, const char* fallback)
{
    const std::string text = UIText(textId);
    if (!text.empty())
        return text;
    ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
    return fallback ? fallback : "";
}

// Handling this message deletes the object, so SendMsg must stay the last statement here and in
// the leave handler.
void CZoneDescTips::OnBtnCloseClicked(CWidget*)
{
    SendMsg(MsgId::kZoneDescClose, nullptr, 0);
}

// The request is the message id alone, without a zone id. The window is told to close right after
// sending, without waiting for an answer.
void CZoneDescTips::OnBtnConfirmClicked(CWidget*)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    SendMsg(MsgId::kZoneDescClose, nullptr, 0);
}

// A widget that is not an item box casts to null and ends the call. Id 0 is turned away together
// with the negative ids.
void CZoneDescTips::OnIconItemClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    // The money, true qi and experience icons stand for amounts: they have no tip.
    if (!item || static_cast<int>(item->GetTempleteId()) < 1)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, kFromReadOnly, 0);
}

} // namespace Dax
