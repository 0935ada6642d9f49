/*
 * Runs the appraisal result panel, whose window holds one changing view inside its "form1" host.
 * OpenUI and ChangeShow each read a message, store its fields in members and hand the mode to
 * ChangeChild, which replaces the view and fills it from those members. The views' buttons lead to
 * OnCheck, which sends the stored book instance to the server, or to OnClose, which only posts a
 * close message; CloseUI is what takes the view and window down. ReSetData swaps in another book
 * id and instance from an event, so a later OnCheck sends that one.
 */
#include "Logic/ProtectLection/CheckupResultUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CCheckupResultUI::kLayout = "ui/hufu_jianding.ui";

namespace {

// These are the tags ChangeChild gives its three views, and RemoveViews finds old views by them
// alone. A new view kind needs its tag added here, or it would stay in the host under the next
// view.
const int kViewTags[] = {106, 115, 124};
const size_t kTextBytes = 512;

CItem* Book(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

std::string BookName(int id)
{
    CItem* book = Book(id);
    return book ? book->GetItemName() : std::string();
}

const CAmuletSkill* SkillOfBook(int id)
{
    CProtectLectionLogic* logic = CProtectLectionLogic::GetInstance();
    return logic ? logic->GetTempletAmuletSkill(id) : nullptr;
}

void RemoveViews(CWidgetForm* host)
{
    // getChildByTag hands back one child at a time, so the inner loop repeats until no child with
    // that tag is left.
    for (int tag : kViewTags)
        while (engine::Node* child = host->getChildByTag(tag))
            host->removeChild(child, true);
}

template <class T>
T* In(CWidgetForm* form, const char* name)
{
    // A widget that is absent or of another class comes back as null, so callers skip it and the
    // rest of the view is still filled.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* widget = In<CStaticText>(form, name))
        widget->SetText(text);
}

// Reads one integer as "%d" does (blanks, a sign, digits) from text at pos; false when there
// is none or it does not fit in 32 bits.
bool ReadNumber(const std::string& text, size_t& pos, long long& value)
{
    // The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage
    // return.
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    bool negative = false;
    // One sign at most is taken: in "+-5" the digit scan then starts at '-', finds no digit and
    // the read fails.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const size_t first = pos;
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Testing after each digit keeps the multiplication far from overflow. 2147483648 is let
        // through here because it is valid with a minus sign; the return below refuses it without
        // one.
        if (magnitude > 0x80000000LL)
            return false;
    }
    value = negative ? -magnitude : magnitude;
    return pos > first && value >= -0x80000000LL && value <= 0x7fffffffLL;
}

// The third of the numbers "a_b_c" (whatever follows it is ignored); 0 when there are not
// three.
long long ThirdNumber(const std::string& text)
{
    size_t pos = 0;
    long long value = 0;
    for (int part = 0; part < 3; ++part) {
        // The separator must follow the digits directly, while blanks after it are skipped by
        // ReadNumber. For "12_5_300_7" the loop reads 12, 5 and 300, each overwriting value, and
        // returns 300.
        if (part > 0 && (pos >= text.size() || text[pos++] != '_'))
            return 0;
        if (!ReadNumber(text, pos, value))
            return 0;
    }
    return value;
}

} // namespace

CCheckupResultUI::CCheckupResultUI() {}

CCheckupResultUI::~CCheckupResultUI()
{
    m_listeners.Clear();
    m_window.Close();
}

void CCheckupResultUI::OpenUI(CDataParse& parser)
{
    const int mode = parser.ReadINT();
    const int book = parser.ReadINT();
    const unsigned long long instance = parser.ReadINT_64();
    // The check comes before any member is written, so a short message leaves the earlier state
    // alone. This form needs 4 + 4 + 8 = 16 bytes, whereas the answer ChangeShow reads has only 12
    // and therefore fails here.
    if (parser.Failed()) {
        ReportNoFileInfo("amulet appraisal: 403 cut short, no result panel");
        SendMsg(MsgId::kAmuletResultClose, nullptr, 0);
        return;
    }
    // Stored before the view is built, because ChangeChild takes the book from m_nBookId and not
    // from a parameter.
    m_nMode = mode;
    m_nBookId = book;
    m_llBookInstance = instance;
    if (!m_window.Load(kLayout))
        return;
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCheckupResultUI::OnClose));
    SetText(m_window.GetWindow(), "static_txt1", UIText(109610072));
    if (CWidgetForm* host = m_window.Find<CWidgetForm>("form1"))
        ChangeChild(m_nMode, host);
    if (!m_window.Place())
        return;
    // Hooked last, so a window that failed to load or to be placed does not listen.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCheckupResultUI::ReSetData);
}

void CCheckupResultUI::ChangeShow(CDataParse& parser)
{
    const int mode = parser.ReadINT();
    const int oldBook = parser.ReadINT();
    const int newBook = parser.ReadINT();
    if (parser.Failed()) {
        ReportNoFileInfo("amulet appraisal: 403 cut short, dropped");
        return;
    }
    m_nMode = mode;
    m_nOldBook = oldBook;
    m_nNewBook = newBook;
    // m_nBookId and m_llBookInstance are not touched here; they change through ReSetData.
    if (CWidgetForm* host = m_window.Find<CWidgetForm>("form1"))
        ChangeChild(m_nMode, host);
}

void CCheckupResultUI::ChangeChild(int mode, CWidgetForm* host)
{
    if (!host)
        return;
    // The old view goes before the mode is looked at, so an unknown mode or a layout that fails to
    // load leaves the host empty. m_pView is cleared with it, since GetView would otherwise return
    // a removed view.
    RemoveViews(host);
    m_pView = nullptr;
    const char* layout = nullptr;
    int tag = 0;
    switch (mode) {
    case kConfirm:
        layout = "ui/hufu_jianding_chongjian.ui", tag = 106;
        break;
    case kSuccess:
        layout = "ui/hufu_jianding_chongjian1.ui", tag = 115;
        break;
    case kFailure:
        layout = "ui/hufu_jianding_chongjian2.ui", tag = 124;
        break;
    default:
        return;
    }
    CWidgetForm* view = CWidgetForm::Node(layout);
    if (!view)
        return;
    view->setTag(tag);
    host->addChild(view);
    m_pView = view;
    const WidgetCallBack check = static_cast<WidgetCallBack>(&CCheckupResultUI::OnCheck);
    const WidgetCallBack close = static_cast<WidgetCallBack>(&CCheckupResultUI::OnClose);
    if (mode == kConfirm) {
        // AddBookGrid checks for a missing placeholder or unknown item itself, so its result needs
        // no test here.
        AddBookGrid(view, view->GetChild("form1"), m_nBookId);
        SetText(view, "static_txt1", BookName(m_nBookId));
        SetText(view, "static_txt2", UIText(109610074));
        SetText(view, "static_txt3", UIText(109610075));
        if (const CAmuletSkill* skill = SkillOfBook(m_nBookId))
            SetText(view, "static_txt4", FormatUIValues(UIText(109610076), {skill->get_coper()}, kTextBytes));
        if (CButton* button = In<CButton>(view, "currency_btn411")) {
            button->SetText(UIText(109610077));
            button->SetEventListener(this, check);
        }
    } else if (mode == kSuccess) {
        SetText(view, "static_txt2", UIText(109610079));
        SetText(view, "static_txt3", UIText(109610080));
        SetText(view, "static_txt4", BookName(m_nOldBook));
        AddBookGrid(view, view->GetChild("form2"), m_nOldBook);
        SetText(view, "static_txt5", UIText(109610081));
        SetText(view, "static_txt6", BookName(m_nNewBook));
        AddBookGrid(view, view->GetChild("form3"), m_nNewBook);
        if (CButton* button = In<CButton>(view, "currency_btn211")) {
            button->SetText(UIText(109610084));
            button->SetEventListener(this, close);
        }
        // This button shares OnCheck with the confirmation view. It sends m_llBookInstance, not
        // m_nNewBook, which serves only the name and picture.
        if (CButton* button = In<CButton>(view, "currency_btn212")) {
            button->SetText(UIText(109610085));
            button->SetEventListener(this, check);
        }
    } else {
        // Only kFailure gets here, as the switch has already returned for modes it does not know.
        AddBookGrid(view, view->GetChild("form1"), m_nOldBook);
        SetText(view, "static_txt1", UIText(109610086));
        SetText(view, "static_txt2", FormatUIValues(UIText(109610087), {BookName(m_nOldBook)}, kTextBytes));
        const CAmuletSkill* skill = SkillOfBook(m_nOldBook);
        // A fail info of "1_2_30" puts 30 into the text; a missing skill or an unreadable text
        // puts 0.
        const long long third = skill ? ThirdNumber(skill->get_fail_info()) : 0;
        SetText(view, "static_txt3", FormatUIValues(UIText(109610088), {third}, kTextBytes));
        if (CButton* button = In<CButton>(view, "currency_btn412")) {
            button->SetText(UIText(109610089));
            button->SetEventListener(this, close);
        }
    }
}

// Nothing is redrawn here: the view on screen keeps its contents until the next ChangeChild.
void CCheckupResultUI::ReSetData(CAmuletSkillResult& event)
{
    m_llBookInstance = event.llInstanceId;
    m_nBookId = event.nTemplateId;
}

void CCheckupResultUI::OnCheck(CWidget*)
{
    // Taps during the cool-down are dropped, not queued. The time runs down only through update,
    // so without those calls the button would work once.
    if (m_fCoolDown > 0.f)
        return;
    m_fCoolDown = 1.0f;
    CDataBuff out;
    // SendMsgToServer takes no separate id, so the message id goes in as the first integer, ahead
    // of the instance.
    out.PushInt(static_cast<int>(MsgId::kAmuletAppraise));
    out.PushUInt64(m_llBookInstance);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CCheckupResultUI::OnClose(CWidget*) { SendMsg(MsgId::kAmuletResultClose, nullptr, 0); }

void CCheckupResultUI::update(float dt)
{
    // Held at zero: with 0.3 left and a step of 0.5 the result is 0, not -0.2.
    m_fCoolDown = m_fCoolDown - dt > 0.f ? m_fCoolDown - dt : 0.f;
}

void CCheckupResultUI::CloseUI()
{
    // The host is looked up through the window, so its views must be removed before the window
    // closes.
    if (CWidgetForm* host = m_window.Find<CWidgetForm>("form1"))
        RemoveViews(host);
    m_pView = nullptr;
    m_listeners.Clear();
    m_window.Close();
}

} // namespace Dax
