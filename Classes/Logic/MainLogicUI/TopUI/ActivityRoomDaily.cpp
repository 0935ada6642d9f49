// The daily check-in page of the activity room: the month's calendar with the signed
// days and today, the sign button, five cumulative rewards on their tabs, the VIP button;
// and the sign-wage table the rewards come from.

#include <cstdio>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TableFile.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Builds the check-in page, asks the server for the month's state and redraws the calendar from
// the answer. _ReadSignRewardInfo has to fill m_signWages before _InitDailyCheckForm runs, because
// each reward tab looks up its row there. Later _GetDailyCheckInfo sends the request, and
// _ReadSignWageInfo stores the answer in m_signInfo, picks a reward tab and calls
// _RefreshDailyCheckForm. The receive button's key carries the day count of the chosen tab from
// _OnRewardTabClick to the claim in _OnGetRewardBtnClick.
const char* const kDailyBox = "dailycheck_form";

struct SRewardTab {
    int days;
    const char* tab;
    const char* form;
    const char* failure;
};

// The order is the index into m_pRewardTabs, m_pRewardForms and m_tabItems, and _ReadSignWageInfo
// picks a tab by it. The days must exist as rows of the sign-wage table, or the page fails to
// build, and the tab names are compared with the clicked widget's name.
const SRewardTab kRewardRows[CActivityRoomUI::kRewardTabs] = {
    {2, "2times", "2times_form", "CActivityRoomUI::_InitDailyCheckForm init tow times reward form failed!!!"},
    {5, "5times", "5times_form", "CActivityRoomUI::_InitDailyCheckForm init five times reward form failed!!!"},
    {10, "10times", "10times_form", "CActivityRoomUI::_InitDailyCheckForm init ten times reward form failed!!!"},
    {17, "17times", "17times_form",
     "CActivityRoomUI::_InitDailyCheckForm init seventeen times reward form failed!!!"},
    {26, "26times", "26times_form",
     "CActivityRoomUI::_InitDailyCheckForm init twenty-six times reward form failed!!!"},
};

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

// Sends a request that consists of its id alone.
void SendEmpty(int id)
{
    CDataBuff request;
    request.PushInt(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace

// The hero's level is below global constant 1001: the buttons glow as a hint.
bool HeroBelowHintLevel()
{
    // Without the table row the limit is 0, so a hero of level 0 or more gets no glow. Without a
    // hero the level counts as 0, which is below any positive limit. A level equal to the limit no
    // longer glows.
    GlobalData* row = CGlobalData::GetInstance() ? CGlobalData::GetInstance()->GetGlobalData(1001) : nullptr;
    const long long limit = row ? row->value : 0;
    CRole* hero = CRole::GetInstance();
    const long long level = hero ? static_cast<long long>(hero->GetAttribute(EPA_LEVEL)) : 0;
    return level < limit;
}

// ---- the sign-wage table ----

bool CActivityRoomUI::_GetRewardItem(const std::string& text, SItem& item) const
{
    // "1001,5" gives item 1001 with count 5. Parts after the second are ignored, and with fewer
    // than two the item is left untouched.
    const std::vector<std::string> parts = StrSplit(text, ",");
    if (parts.size() < 2)
        return false;
    item.nItemId = StringToInt(parts[0].c_str());
    item.nCount = StringToInt(parts[1].c_str());
    return true;
}

// Loads the reward rows into m_signWages. Rows are released from their unique_ptr into that vector
// of raw pointers, and their items are made with new, so both need deleting by the owner of the
// vector.
bool CActivityRoomUI::_ReadSignRewardInfo()
{
    STableFile file("d_sign_wage.res", kSignWageTable);
    file.logFile = kLog;
    file.noPathText = "CActivityRoomUI::_ReadSignRewardInfo get d_sign_wage.res full path failed!!!";
    file.openFailText = "CActivityRoomUI::_ReadSignRewardInfo get file buff failed!!!";
    std::vector<SSignWage*>& rows = m_signWages;
    const int read = LoadTableRows<SSignWage>(
        file,
        [this](CDataParse& in, SSignWage& row) {
            row.nDays = in.ReadINT();
            // Braces guarantee that the two reads run left to right, so the first string of the
            // row lands in lists[0]; as arguments of a function call their order would not be
            // fixed.
            const std::string lists[2] = {in.ReadString(), in.ReadString()};
            for (int l = 0; l < 2; ++l) {
                // An entry that does not parse is skipped alone: "1001,5;7;1002,1" gives two
                // items.
                for (const std::string& entry : StrSplit(lists[l], ";")) {
                    SItem item;
                    if (!_GetRewardItem(entry, item))
                        continue;
                    (l == 0 ? row.first : row.second).push_back(new SItem(item));
                }
            }
        },
        [&rows](std::unique_ptr<SSignWage> row) { rows.push_back(row.release()); });
    return read == 1;
}

// Linear search in load order; the first row wins if a day count occurs twice, and null means
// there is no such row.
const SSignWage* CActivityRoomUI::_GetSignWageInfoByTimes(int days) const
{
    for (const SSignWage* row : m_signWages)
        if (row->nDays == days)
            return row;
    return nullptr;
}

// ---- building the page ----

bool CActivityRoomUI::_InitDailyCheckForm()
{
    m_pDailyForm = CWidgetForm::Node(kDailyLayout);
    if (!m_pDailyForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckForm node daily check form failed!!!");
        return false;
    }
    // This reference belongs to m_pDailyForm and is taken before the checks, so it is still held
    // when a later step returns false.
    m_pDailyForm->retain();
    m_pRewardLable = Child<CTab>(m_pDailyForm, "lable");
    m_pMonthText = Child<CStaticText>(m_pDailyForm, "static_txt1");
    m_pSignCountText = Child<CStaticText>(m_pDailyForm, "static_txt2");
    m_pSignBtn = Child<CButton>(m_pDailyForm, "sign_btn");
    m_pReceiveBtn = Child<CButton>(m_pDailyForm, "receive_btn");
    m_pPayVipBtn = Child<CButton>(m_pDailyForm, "payvip_btn");
    // The result is gathered over all lookups and tested once, before any of these pointers is
    // used.
    bool complete = m_pRewardLable && m_pMonthText && m_pSignCountText && m_pSignBtn && m_pReceiveBtn && m_pPayVipBtn;
    for (int i = 0; i < kRewardTabs; ++i) {
        m_pRewardTabs[i] = Child<CCheckbox>(m_pDailyForm, kRewardRows[i].tab);
        m_pRewardForms[i] = Child<CWidgetForm>(m_pDailyForm, kRewardRows[i].form);
        complete = complete && m_pRewardTabs[i] && m_pRewardForms[i];
    }
    if (!complete) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckForm get child of daily check form failed!!!");
        engine::Log::print("CActivityRoomUI", "%s lacks a widget", kDailyLayout);
        return false;
    }
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "weekicon" + std::to_string(k);
        CIcon* week = Child<CIcon>(m_pDailyForm, name.c_str());
        // A missing weekday caption fails the page, while a missing day cell below is only logged,
        // because the refresh skips null cells.
        if (!week) {
            Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckForm get the weeknameicon[%d] failed!!!", k);
            return false;
        }
        // k runs from 1 to 7, so the text ids are 102820020 to 102820026.
        week->SetText(UIText(102820019 + k));
        week->setVisible(true);
    }
    for (int k = 1; k <= kCells; ++k) {
        CIcon* cell = Child<CIcon>(m_pDailyForm, std::to_string(k).c_str());
        if (!cell) {
            Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckForm get the monthdaycount[%d] failed!!!", k);
            continue;
        }
        // A placeholder until the refresh writes day numbers, which are shifted against the cell
        // numbers.
        cell->SetText(std::to_string(k));
    }
    for (int i = 0; i < kRewardTabs; ++i) {
        if (!_InitDailyCheckRewardForm(m_pRewardForms[i], kRewardRows[i].days, m_tabItems[i])) {
            Sarnik::CLog::Log(kLog, "%s", kRewardRows[i].failure);
            return false;
        }
    }
    m_pSignBtn->SetEventListener(this, H(&CActivityRoomUI::_OnSignBtnClick));
    if (HeroBelowHintLevel())
        m_pSignBtn->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(0), true);
    // Called by hand to give the receive button a state and a key before the server has answered;
    // with no signed days known it is disabled and keyed 2. It needs m_pReceiveBtn, which is why
    // it comes after the lookups.
    _OnRewardTabClick(m_pRewardTabs[0]);
    m_pReceiveBtn->SetEventListener(this, H(&CActivityRoomUI::_OnGetRewardBtnClick));
    for (CCheckbox* tab : m_pRewardTabs) {
        tab->SetEventListener(this, H(&CActivityRoomUI::_OnRewardTabClick));
        tab->SetColor(255, 215, 0);
    }
    CRole* hero = CRole::GetInstance();
    const bool vip = hero && hero->GetVipType() != 0;
    m_pPayVipBtn->SetText(UIText(vip ? 102820028 : 102820027));
    m_pPayVipBtn->SetIsEnable(true);
    m_pPayVipBtn->SetEventListener(this, H(&CActivityRoomUI::_OnBecomeVIPBtnClicked));

    // The finished page joins the main form last, so a failure above leaves no half-built page on
    // show.
    CWidgetForm* box = Child<CWidgetForm>(m_pMainForm, kDailyBox);
    if (!box)
        return false;
    box->addChild(m_pDailyForm);
    return true;
}

// Makes the items of one table row and places them in two lines of icon boxes, row.first above and
// row.second below. The created items are appended to items, which keeps them for the caller.
bool CActivityRoomUI::_InitDailyCheckRewardForm(CWidgetForm* form, int days, std::vector<CItem*>& items)
{
    if (!form) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckRewardForm the times form is null!!!");
        return false;
    }
    const SSignWage* row = _GetSignWageInfoByTimes(days);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitDailyCheckRewardForm get sign info failed!!!");
        return false;
    }
    const size_t firstMade = items.size();
    // Which entries made an item, so each box binds the item of its own place.
    std::vector<CItem*> byPlace;
    for (const std::vector<SItem*>* list : {&row->first, &row->second})
        for (const SItem* entry : *list) {
            CItem* item = _CreateItem(entry);
            byPlace.push_back(item);
            if (item)
                items.push_back(item);
        }
    (void)firstMade;
    if (!_InitItemImage(form))
        return false;
    const float formHeight = form->getContentSize().height;
    const size_t firstCount = row->first.size();
    // With three entries in the first list, k = 3 is the first of the second and starts again at
    // the left edge, because firstCount is subtracted. An entry without an item still gets its
    // box, left unbound, so the others keep their places.
    for (size_t k = 0; k < byPlace.size(); ++k) {
        CItemIconBox* box = _NewIconBox();
        if (!box)
            continue;
        const float w = box->getContentSize().width;
        const float h = box->getContentSize().height;
        if (k < firstCount)
            box->setPosition(PixelToPhysical(40) + static_cast<float>(k) * (w + PixelToPhysical(20)),
                             formHeight - h + PixelToPhysical(22));
        else
            box->setPosition(PixelToPhysical(40) + static_cast<float>(k - firstCount) * (w + PixelToPhysical(20)),
                             PixelToPhysical(40));
        _SetUpIconBox(box, form);
        if (byPlace[k])
            box->Binding(byPlace[k]);
    }
    return true;
}

// ---- requests and buttons ----

void CActivityRoomUI::_GetDailyCheckInfo()
{
    // The polling state is reset together with the request, so a tap on the daily tab restarts the
    // 60 countdown too.
    SendEmpty(152201);
    m_bPolling = false;
    m_fPollCountdown = 60.f;
}

void CActivityRoomUI::_OnDailyTabClicked(CWidget*)
{
    _GetDailyCheckInfo();
}

void CActivityRoomUI::_OnSignBtnClick(CWidget*)
{
    // Nothing is marked locally. The tick and the disabled button appear when a later answer lists
    // today among the signed days.
    SendEmpty(152206);
}

void CActivityRoomUI::_OnGetRewardBtnClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    CDataBuff request;
    request.PushInt(152203);
    // The key is the day count set by _OnRewardTabClick. It travels as one byte, which holds the
    // present counts of 2 to 26; one above 127 would not fit a signed char.
    request.PushChar(static_cast<char>(button->getKey()));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CActivityRoomUI::_OnBecomeVIPBtnClicked(CWidget*)
{
    SendMsg(485, nullptr, 0);
}

void CActivityRoomUI::_OnVipChange(Event& event)
{
    if (event.name != CVipChangeEvt::EventName)
        return;
    CVipChangeEvt* change = dynamic_cast<CVipChangeEvt*>(&event);
    // The event can come while the room or its daily page is not built, so the widgets are tested
    // before the caption changes.
    if (!change || !m_pMainForm || !Child<CWidgetForm>(m_pMainForm, kDailyBox) || !m_pPayVipBtn)
        return;
    // The pairing differs from the build's on purpose: it is how the page has always read.
    m_pPayVipBtn->SetText(UIText(change->nFlag == 1 ? 102820027 : 102820028));
}

// The received list holds the day counts of claimed rewards, such as 2 or 5, not tab indexes.
bool CActivityRoomUI::_IsGetReward(int days) const
{
    for (int got : m_signInfo.received)
        if (got == days)
            return true;
    return false;
}

// Serves as the tab listener and is also called directly after building and after each accepted
// answer. It sets the receive button for the tab. With 6 signed days and reward 2 claimed,
// "2times" is disabled as taken, "5times" is enabled and "10times" is disabled as not yet reached.
void CActivityRoomUI::_OnRewardTabClick(CWidget* widget)
{
    CCheckbox* tab = dynamic_cast<CCheckbox*>(widget);
    if (!tab)
        return;
    m_pSelectedRewardTab = tab;
    int days = 0;
    for (const SRewardTab& row : kRewardRows)
        if (tab->GetName() == row.tab)
            days = row.days;
    // A name outside the table leaves the receive button as it was.
    if (days == 0)
        return;
    if (!Child<CWidgetForm>(m_pMainForm, kDailyBox) || !m_pReceiveBtn)
        return;
    const bool enough = static_cast<int>(m_signInfo.signedDays.size()) >= days;
    if (_IsGetReward(days) || !enough) {
        m_pReceiveBtn->SetIsEnable(false);
    } else {
        m_pReceiveBtn->SetIsEnable(true);
        if (HeroBelowHintLevel())
            m_pReceiveBtn->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(0), true);
    }
    // Set for a disabled button as well, so key and selected tab stay in step.
    m_pReceiveBtn->setKey(days);
}

// ---- the answer and the calendar ----

void CActivityRoomUI::_ReadSignWageInfo(const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const int year = in.ReadINT();
    const int month = in.ReadINT();
    const int today = in.ReadINT();
    // Everything is read into locals first; a message that breaks off midway leaves m_signInfo as
    // it was.
    std::vector<int> lists[2];
    for (std::vector<int>& list : lists) {
        int n = in.ReadINT16();
        if (n < 0)
            n = 0;
        // Testing Failed on each pass ends the loop early when the count promises more entries
        // than the message holds.
        for (int i = 0; i < n && !in.Failed(); ++i)
            list.push_back(in.ReadINT());
    }
    if (in.Failed()) {
        engine::Log::print("CActivityRoomUI", "152101 of %u bytes ends inside its fields: dropped", length);
        return;
    }
    m_signInfo.nYear = year;
    m_signInfo.nMonth = month;
    m_signInfo.nToday = today;
    m_signInfo.signedDays.swap(lists[0]);
    m_signInfo.received.swap(lists[1]);

    const size_t got = m_signInfo.received.size();
    // Picks the next reward to claim, given that they are taken in order: two claimed gives index
    // 2, "10times". Four claimed gives the last tab, five stay on it, and a larger count falls
    // back to the first.
    const int choice = got <= 3 ? static_cast<int>(got) : (got <= 5 ? 4 : 0);
    CCheckbox* tab = m_pRewardTabs[choice];
    if (Child<CWidgetForm>(m_pMainForm, kDailyBox) && m_pDailyForm && m_pRewardLable && tab)
        m_pRewardLable->SetSelCheckBox(tab);
    // Called directly so the receive button follows the new m_signInfo even if selecting the tab
    // raises no click. It must come after the swaps above.
    if (tab)
        _OnRewardTabClick(tab);
    _RefreshDailyCheckForm();
}

// Weekday of the first of the month in a "year-month-day" text, from 0 for Monday to 6 for Sunday.
// The day part must be present but is not used. The month's range is not checked here; the caller
// relies on _GetMonthDayCount for that.
int CActivityRoomUI::_GetFirstDayWeek(const std::string& text)
{
    const std::vector<std::string> parts = StrSplit(text, "-");
    if (parts.size() < 3)
        return -1;
    long long y = StringToInt(parts[0].c_str());
    long long m = StringToInt(parts[1].c_str());
    // The formula counts January and February as months 13 and 14 of the year before. For January
    // 2024 that is y = 2023, m = 13: 26 + 1 + 8 + 2023 + 505 - 20 + 5 = 2548, and 2548 % 7 = 0, a
    // Monday.
    if (m == 1 || m == 2) {
        y -= 1;
        m += 12;
    }
    long long w = (2 * m + 1 + (3 * m + 3) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    // In C++ the remainder of a negative sum is negative, so it is shifted into 0 to 6.
    if (w < 0)
        w += 7;
    return static_cast<int>(w);
}

int CActivityRoomUI::_GetMonthDayCount(int year, int month)
{
    // -1 is the mark for an impossible date, and the refresh stops on it.
    if (year < 0 || month < 1 || month > 12)
        return -1;
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // 2024 and 2000 have 29 days, 2023 and 1900 have 28.
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    default:
        return 31;
    }
}

// Position is in layout pixels. The tag identifies the kind of mark, so one cell can carry a tick
// and the today mark side by side.
void CActivityRoomUI::_AddMark(CWidget* cell, const char* frame, int tag, float x, float y, float scale)
{
    // A redraw only adds marks, and a cell that has its mark keeps that one.
    if (!cell || cell->getChildByTag(tag))
        return;
    CStaticImageShow* mark = CStaticImageShow::CreateWithFile(frame);
    if (!mark)
        return;
    mark->setPosition(PixelToPhysical(x), PixelToPhysical(y));
    if (scale != 1.f)
        mark->setScale(scale);
    cell->addChild(mark, 1, tag);
}

void CActivityRoomUI::_RefreshDailyCheckForm()
{
    CWidgetForm* box = Child<CWidgetForm>(m_pMainForm, kDailyBox);
    if (!box || !m_pDailyForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_RefreshDailyCheckForm the daily check form is null!!!");
        return;
    }
    // Three ints of at most 11 characters, two dashes and the ending zero need 36 bytes, so
    // nothing is cut off.
    char date[48];
    std::snprintf(date, sizeof date, "%d-%d-%d", m_signInfo.nYear, m_signInfo.nMonth, m_signInfo.nToday);
    const int week = _GetFirstDayWeek(date);
    const int days = _GetMonthDayCount(m_signInfo.nYear, m_signInfo.nMonth);
    if (week == -1 || days == -1) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_RefreshDailyCheckForm the weekcount = %d or daycount = %d is wrong!!!",
                          week, days);
        return;
    }
    // One element more than there are cells, so that the index equals the widget's name; element 0
    // stays null.
    CIcon* cells[kCells + 1] = {nullptr};
    for (int k = 1; k <= kCells; ++k) {
        cells[k] = Child<CIcon>(m_pDailyForm, std::to_string(k).c_str());
        // All cells are hidden first, so days of a previously shown month do not linger.
        if (cells[k])
            cells[k]->setVisible(false);
    }
    for (int d = 1; d <= days; ++d) {
        // A month that starts on Monday has week 0 and puts day 1 in cell 2; one that starts on
        // Sunday has week 6 and puts it in cell 8. Over all months the index runs from 2 to 38.
        const int at = week + d + 1;
        if (at >= 1 && at <= kCells && cells[at]) {
            cells[at]->setVisible(true);
            cells[at]->SetText(std::to_string(d));
        }
    }
    // A day's cell is named only once the day is known to lie in the month: the server's
    // days can be anything.
    for (int day : m_signInfo.signedDays) {
        // The range test has to stand before the array access, as && evaluates left to right.
        if (day >= 1 && day <= days && cells[week + day + 1])
            _AddMark(cells[week + day + 1], "daycheck_icon_redtick.png", kTickTag, 40, 10, 1.f);
        // Today is already signed: the large checked mark goes on the page's box, not on a day
        // cell, and the sign button loses both its function and its glow.
        if (day == m_signInfo.nToday) {
            if (m_pSignBtn)
                _AddMark(box, "daycheck_icon_checked.png", kCheckedTag, 640, 190, 1.f);
            if (m_pSignBtn) {
                m_pSignBtn->SetIsEnable(false);
                m_pSignBtn->RemoveHintEffect();
            }
        }
    }
    const int today = m_signInfo.nToday;
    if (today >= 1 && today <= days && cells[week + today + 1])
        _AddMark(cells[week + today + 1], "daycheck_icon_totady.png", kTodayTag, 120, 15, 1.5f);
    // The number of signed days follows its label, while the month number below comes before its
    // text.
    if (m_pSignCountText)
        m_pSignCountText->SetText(UIText(102820002) + std::to_string(m_signInfo.signedDays.size()));
    if (m_pMonthText)
        m_pMonthText->SetText(std::to_string(m_signInfo.nMonth) + UIText(102820003));
}

}  // namespace Dax
