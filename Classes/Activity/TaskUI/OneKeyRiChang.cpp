/*
 * Adds one list entry for each finished daily task it hears of and moves a progress bar along.
 * Init builds the panel, fixes the total from the day's accepted count and starts listening; the
 * finish event then leads through RiChangFinish to CreateItem. That shifts the older entries up,
 * updates the bar, fills a new entry through _Stars and _Texts and puts it at the bottom. The list
 * node owns the entries, while m_entries only points at them for repositioning.
 */
#include "Activity/TaskUI/OneKeyRiChang.h"

#include <string>

#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const COneKeyRiChang::kLayout = "ui/task_richang_onekey.ui";
const char* const COneKeyRiChang::kListLayout = "ui/itemsbar.ui";
const char* const COneKeyRiChang::kEntryLayout = "ui/task_richang_onekey_huadong.ui";

namespace {

const char* const kLog = "TaskUI.log";

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// Null for a missing form, a missing child or a child of another type, so callers need one test
// only.
template <class T>
T* ChildOf(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Counts as 0 without the role's task book, which makes the total the full kDailyLimit.
int AcceptedToday()
{
    CRoleTask* book = CRoleTask::GetInstance();
    return book ? book->GetDaylyTaskacceptcount() : 0;
}

}  // namespace

COneKeyRiChang::COneKeyRiChang() : m_nCount(0), m_fTotal(0.f), m_fPercent(0.f) {}

COneKeyRiChang::~COneKeyRiChang()
{
    // Events are cut off first, then the plain pointers are forgotten, and only then does the
    // window go, so no pointer outlives the entry it names.
    m_listeners.Clear();
    // The window takes the list and its entries with it.
    m_entries.clear();
    m_window.Close();
}

void COneKeyRiChang::Init()
{
    if (m_window.Load(kLayout) && m_window.Place()) {
        CWidgetForm* form = m_window.GetWindow();
        form->setVisible(true);
        if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1")) {
            close->setVisible(true);
            close->SetEventListener(this, static_cast<WidgetCallBack>(&COneKeyRiChang::OnClose));
        }
        if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
            title->SetText(Word(kTitle));
        if (CStaticText* subtitle = m_window.Find<CStaticText>("static_txt2"))
            subtitle->SetText(Word(kSubtitle));
        // The list is made only when the panel itself could be built. CreateItem takes a null list
        // as the sign that there is nowhere to put entries.
        m_pList.reset(CWidgetForm::Node(kListLayout));
        CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area");
        if (m_pList && area) {
            area->SetContainer(m_pList.get());
            area->SetDirection(1);
            area->SetCanFreeMove(true);
        }
    } else {
        Sarnik::CLog::Log(kLog, "COneKeyRiChang::Init %s missing", kLayout);
    }
    // The total is taken once, because the accepted count may move on while the tasks are being
    // finished. With 15 accepted it is 20 - 15 = 5, and five entries are expected.
    m_fTotal = static_cast<float>(static_cast<double>(kDailyLimit) - static_cast<double>(AcceptedToday()));
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &COneKeyRiChang::RiChangFinish);
}

void COneKeyRiChang::RiChangFinish(CDailyTaskFinish&)
{
    CreateItem();
}

void COneKeyRiChang::CreateItem()
{
    // The listener is registered even when the layout is missing, so an event can arrive without a
    // list.
    if (!m_pList)
        return;
    // Entries run oldest first and the new one takes height 0, so entry i moves to n - i steps.
    // With two entries present, the older goes to 300 design pixels and the other to 150.
    const int n = static_cast<int>(m_entries.size());
    for (int i = 0; i < n; ++i)
        m_entries[static_cast<size_t>(i)]->setPosition(0.f, static_cast<float>(n - i) * PixelToPhysical(kEntryStep));
    // The bar counts the entries before the new one. Opened with the day's last task
    // accepted there is nothing left to count: the bar stays empty.
    m_fPercent = m_fTotal == 0.f ? 0.f : static_cast<float>(n) / m_fTotal * 100.f;
    // With a total of 5, the third event finds two entries and shows 2 / 5 = 40 percent.
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1")) {
        bar->SetProcessType(0);
        bar->SetPercentage(m_fPercent);
    }
    CWidgetForm* entry = CWidgetForm::Node(kEntryLayout);
    if (!entry) {
        Sarnik::CLog::Log(kLog, "COneKeyRiChang::CreateItem %s missing", kEntryLayout);
        return;
    }
    _Stars(entry);
    _Texts(entry);
    // The list takes the entry before m_entries notes it: the vector holds no reference of its
    // own.
    m_pList->addChild(entry);
    m_entries.push_back(entry);
    entry->setPosition(0.f, 0.f);
    ++m_nCount;
    if (CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area")) {
        // The height grows by one step per entry, and offset 0 brings the bottom of the list,
        // where the newest entry lies, into view.
        area->SetContainerSize(engine::Size(PixelToPhysical(kListWidth), PixelToPhysical(kEntryStep) * m_nCount));
        area->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    }
}

void COneKeyRiChang::_Stars(CWidgetForm* entry)
{
    // The five stars start out empty, so an entry without a known task shows none filled.
    for (int i = 1; i <= 5; ++i)
        if (CStaticImage* star = ChildOf<CStaticImage>(entry, "currency_icon_fullstar" + std::to_string(i)))
            star->SetImage("currency_icon_emptystar.png");
    // The finish event's contents are not used: the difficulty comes from the daily task the book
    // holds at this moment.
    CRoleTask* book = CRoleTask::GetInstance();
    const DailyTaskInfo* daily = book ? book->GetDailyTaskInfo() : nullptr;
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    const DailyTask* task =
        daily && tasks ? dynamic_cast<const DailyTask*>(tasks->GetTaskTempletObj(ETask_Daily, static_cast<unsigned>(daily->taskId)))
                       : nullptr;
    if (!task)
        return;
    // The difficulty counts half stars.
    const int hard = task->Get_Hard();
    // A difficulty of 7 gives three full stars and a half one in fourth place; 10 gives five full
    // ones. The cap keeps the loop on the five stars the entry has.
    int full = hard / 2;
    if (full > 5)
        full = 5;
    for (int i = 1; i <= full; ++i)
        if (CStaticImage* star = ChildOf<CStaticImage>(entry, "currency_icon_fullstar" + std::to_string(i)))
            star->SetImage("currency_icon_fullstar.png");
    // After five full stars an odd difficulty asks for a sixth child, which ChildOf turns into
    // null, and nothing is drawn.
    if (hard % 2 != 0)
        if (CStaticImage* star = ChildOf<CStaticImage>(entry, "currency_icon_fullstar" + std::to_string(full + 1)))
            star->SetImage("currency_icon_halflstar.png");
}

void COneKeyRiChang::_Texts(CWidgetForm* entry)
{
    const int accepted = AcceptedToday();
    struct Line {
        const char* name;
        int text;
        bool counted;  // the text takes the accepted count as its one number
    };
    const Line lines[] = {{"static_txt2", kEntryTxt2, false}, {"static_txt3", kEntryTxt3, false},
                          {"static_txt1", kEntryTxt1, true},  {"static_txt4", kEntryTxt4, false},
                          {"static_txt5", kEntryTxt5, true}};
    for (const Line& line : lines) {
        CStaticText* text = ChildOf<CStaticText>(entry, line.name);
        if (!text)
            continue;
        // Only the counted texts go through the formatter, cut to kEntryBytes; the others are
        // shown as they stand in the language table.
        text->SetText(line.counted ? FormatUIValues(Word(line.text), {accepted}, kEntryBytes) : Word(line.text));
    }
}

void COneKeyRiChang::OnClose(CWidget*)
{
    ::SendMsg(MsgId::kOneKeyDailyClose, nullptr, 0);
}

} // namespace Dax
