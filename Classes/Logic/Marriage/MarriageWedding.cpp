// Weddings: the list the server sends (163108) kept in type order, the list page the amulet
// window's feast tab shows, the wedding request panel that books a wedding, the default
// gift amounts of the three wedding types, and the dress rule on the wedding hall's map.

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kListLayout = "ui/feastlist.ui";
const char* const kRowLayout = "ui/feastlist_flip.ui";
const char* const kContainerLayout = "ui/itemsbar.ui";
const char* const kRequestLayout = "ui/wedding_feast_re.ui";
const char* const kCardLayout = "ui/wedding_feast_re_flip.ui";
const int kGiftConstantGate = 177;
const int kGiftConstant = 178;
const int kWeddingMap = 20002;
const int kDressBlockedActions = 7;
// A row's height in pixels; both uses pass it through PixelToPhysical.
const float kRowPixels = 45.f;
const float kListWidth = 929.f;
const float kCardWidth = 491.f;
const float kCardHeight = 150.f;
const int kTextNoSelection = 109410125;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void SendId(int id)
{
    // The body is the id alone. Requests with fields build their own buffer, with the id pushed
    // first.
    CDataBuff request;
    request.PushInt(id);
    Send(request);
}

// The same double report as marriage::ReportMissing, but with free text, used for layouts that did
// not load.
void Missing(const char* what)
{
    ReportNoFileInfo("%s", CMarriageLogic::kReportLine);
    Sarnik::CLog::Log(CMarriageLogic::kLogFile, "%s", what);
}

std::string TwoDigits(int v)
{
    // Pads 4 to 04; 12 passes unchanged.
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The texts of a static text the form must hold; false (reported) when one is missing.
bool Texts(CWidgetForm* form, std::initializer_list<std::pair<const char*, int>> texts)
{
    // Stops at the first absent widget, with the texts before it already set. A true return also
    // proves that each name is a CStaticText, which InitWeddingRequest relies on.
    for (const auto& t : texts) {
        if (!marriage::SetText(form, t.first, marriage::Word(t.second))) {
            marriage::ReportMissing(t.first);
            return false;
        }
    }
    return true;
}

}  // namespace

namespace marriage {

// The ids do not rise with the type: type 1 has 109420046 and type 2 has 109420045, so an offset
// from the type would give the wrong text.
int WeddingTypeText(int type)
{
    switch (type) {
    case 1: return 109420046;
    case 2: return 109420045;
    case 3: return 109420047;
    default: return 0;
    }
}

std::string WeddingDateText(int startTime)
{
    const std::time_t t = static_cast<std::time_t>(startTime);
    std::tm local = {};
    // A time that cannot be converted gives an empty text.
    if (!localtime_r(&t, &local))
        return std::string();
    // tm_mon counts from 0, hence the + 1. The 9th of April gives 04 and 09, each followed by its
    // text from the table.
    return TwoDigits(local.tm_mon + 1) + marriage::Word(101020014) + TwoDigits(local.tm_mday) +
           marriage::Word(101020015);
}

}  // namespace marriage

void CMarriageLogic::InitLocalData()
{
    CGlobalData* constants = CGlobalData::GetInstance();
    // Row 177 only has to exist; its content is not read. Without it, or without row 178, the
    // amounts keep the values they had.
    if (!constants || !constants->GetGlobalData(kGiftConstantGate))
        return;
    GlobalData* amounts = constants->GetGlobalData(kGiftConstant);
    if (!amounts)
        return;
    const std::vector<std::string> pieces = StrSplit(amounts->text, "|");
    // A text such as 10|20|30 fills entries 0, 1 and 2. Fewer pieces leave the later entries
    // untouched, and a fourth is ignored.
    for (size_t i = 0; i < pieces.size() && i < 3; ++i)
        m_nDefaultGiftNum[i] = StringToInt(pieces[i].c_str());
}

void CMarriageLogic::ClearWeddingList() { m_vecWeddingList.clear(); }

void CMarriageLogic::MsgResWeddingList(const void* payload, unsigned int length)
{
    // The message is read into a local list first, so one that is cut short leaves the list in use
    // as it was.
    std::vector<SMarriageWeddingInfo> list;
    if (!ReadWeddingList(payload, length, list)) {
        Sarnik::CLog::Log(kLogFile, "message %u cut short, dropped", static_cast<unsigned>(MsgId::kWeddingList));
        return;
    }
    ClearWeddingList();
    m_vecWeddingList.swap(list);
    // Equal types keep the order they came in.
    std::stable_sort(m_vecWeddingList.begin(), m_vecWeddingList.end(),
                     [](const SMarriageWeddingInfo& a, const SMarriageWeddingInfo& b) { return a.byType < b.byType; });
    // Sent after the sort, so a listener that reads the list finds it complete and in order.
    CWeddingListUpdate updated;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(updated);
}

// Builds the page from m_vecWeddingList and hands it back unattached. A missing widget or
// container ends the build with null, while a row whose layout does not load is only skipped.
CWidgetForm* CMarriageLogic::InitWeddingList()
{
    // A new page starts with nothing chosen; an index from an earlier page must not reach the gift
    // button.
    m_nSelWedding = -1;
    engine::RefPtr<CWidgetForm> root = CWidgetForm::Node(kListLayout);
    if (!root) {
        Missing("feastlist.ui = NULL");
        return nullptr;
    }
    if (!Texts(root.get(), {{"static_txt1", 109410020}, {"static_txt2", 109410021}, {"static_txt3", 109410022},
                            {"static_txt4", 109410023}, {"static_txt5", 109410024}, {"static_txt7", 109410025}}))
        return nullptr;
    static const struct {
        const char* name;
        int text;
        void (CMarriageLogic::*handler)(CWidget*);
    } kButtons[] = {{"currency_btn211", 109420008, &CMarriageLogic::OnBtnHelpClicked},
                    {"currency_btn212", 109420009, &CMarriageLogic::OnBtnGiveGiftClicked},
                    {"currency_btn213", 109420010, &CMarriageLogic::OnBtnGetGiftClicked}};
    for (const auto& b : kButtons) {
        CButton* button = dynamic_cast<CButton*>(root->GetChild(b.name));
        if (!button) {
            marriage::ReportMissing(b.name);
            return nullptr;
        }
        button->SetText(marriage::Word(b.text));
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    if (!container) {
        Missing("itemsbar.ui = NULL");
        return nullptr;
    }
    // Keeps a reference to the container until the function ends, so it stays valid while rows are
    // added and is let go on the early returns.
    engine::RefPtr<CWidgetForm> rows = container;
    // Counts the rows laid, not the weddings read. If wedding 1 gets no row, wedding 2 moves up to
    // 45 pixels but keeps tag 2, its index in the list.
    int n = 0;
    for (size_t i = 0; i < m_vecWeddingList.size(); ++i) {
        const SMarriageWeddingInfo& w = m_vecWeddingList[i];
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            Missing("feastlist_flip.ui = NULL");
            continue;
        }
        // All six names are checked up front, which is why the results of SetText further down can
        // be ignored.
        for (const char* name : {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6"})
            if (!dynamic_cast<CStaticText*>(row->GetChild(name))) {
                marriage::ReportMissing(name);
                return nullptr;
            }
        CStaticImage* mark = dynamic_cast<CStaticImage*>(row->GetChild("currency_btn21"));
        if (!mark) {
            marriage::ReportMissing("currency_btn21");
            return nullptr;
        }
        // A 0 from WeddingTypeText means an unknown type: it is logged, and the row keeps whatever
        // text its layout has there.
        if (const int type = marriage::WeddingTypeText(w.byType))
            marriage::SetText(row, "static_txt2", marriage::Word(type));
        else
            Sarnik::CLog::Log(kLogFile, "婚宴类型异常：%d", static_cast<int>(w.byType));
        marriage::SetText(row, "static_txt1", marriage::WeddingDateText(w.nStartTime));
        // Indexed by the state, and the ids are not in rising order: state 0 takes 109420049 and
        // state 1 takes 109420048. The test below keeps the index within the three entries.
        static const int kStates[] = {109420049, 109420048, 109420050};
        if (w.byState <= 2)
            marriage::SetText(row, "static_txt3", marriage::Word(kStates[w.byState]));
        else
            Sarnik::CLog::Log(kLogFile, "婚宴状态异常：%d", static_cast<int>(w.byState));
        marriage::SetText(row, "static_txt4", w.strFirstName);
        marriage::SetText(row, "static_txt5", w.strSecondName);
        marriage::SetText(row, "static_txt6", std::to_string(w.nValue));
        // OnFormWeddingItemClicked reads this index back as the selection.
        row->setTag(static_cast<int>(i));
        row->setPosition(0.f, PixelToPhysical(kRowPixels * static_cast<float>(n)));
        row->SetClickEventListener(this, &CMarriageLogic::OnFormWeddingItemClicked);
        mark->setVisible(false);
        // One mark serves the whole list. It is taken from a row and given a reference of its own,
        // because a click moves it to another row; the marks of the other rows stay hidden.
        if (!m_pWeddingSelMark) {
            m_pWeddingSelMark = mark;
            m_pWeddingSelMark->retain();
        }
        container->addChild(row);
        ++n;
    }
    CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(root->GetChild("flip_area_list"));
    if (!scroll) {
        marriage::ReportMissing("flip_area_list");
        return nullptr;
    }
    const float height = PixelToPhysical(kRowPixels * static_cast<float>(n));
    container->setContentSize(engine::Size(kListWidth, height));
    scroll->SetContainer(container);
    // Brings the far edge of the container level with that of the scroll area: rows 450 high in an
    // area of 300 get y -150, and -150 + 450 = 300. Rows only 90 high get y 210.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - height), false);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    // The caller adds it; the autoreleased form lives to the end of the frame.
    return root.get();
}

void CMarriageLogic::OnFormWeddingItemClicked(CWidget* row)
{
    if (!row)
        return;
    m_nSelWedding = row->getTag();
    if (m_pWeddingSelMark) {
        m_pWeddingSelMark->setVisible(true);
        // The mark leaves its old row before it joins the clicked one; the reference taken in
        // InitWeddingList keeps it alive in between.
        m_pWeddingSelMark->removeFromParentAndCleanup(true);
        row->addChild(m_pWeddingSelMark);
    }
}

void CMarriageLogic::OnBtnHelpClicked(CWidget*) { ::SendMsg(345, nullptr, 0); }

void CMarriageLogic::OnBtnGiveGiftClicked(CWidget*)
{
    // -1 means nothing is chosen. Any other negative number turns into a huge unsigned one and
    // fails the size test, as does an index past the end of a list that has become shorter.
    if (m_nSelWedding != -1 && static_cast<size_t>(static_cast<unsigned int>(m_nSelWedding)) < m_vecWeddingList.size()) {
        CDataBuff request;
        // The pushes set the order of the body: the message id, then the wedding's 64-bit id.
        request.PushInt(163215);
        request.PushUInt64(m_vecWeddingList[static_cast<size_t>(m_nSelWedding)].llWeddingId);
        Send(request);
        return;
    }
    SendNoticeMsg(1, marriage::Word(kTextNoSelection).c_str());
}

void CMarriageLogic::OnBtnGetGiftClicked(CWidget*)
{
    // 163210 goes to the server, while 357 is posted inside the client without waiting for an
    // answer.
    SendId(163210);
    ::SendMsg(357, nullptr, 0);
}

// True means that every widget was found and wired. False means a layout or widget was absent, and
// the steps after that point have not run.
bool CMarriageLogic::InitWeddingRequest()
{
    // A panel that is still open is closed first, so a second call starts from a fresh form.
    DestroyWeddingRequest();
    if (!m_weddingRequest.Load(kRequestLayout)) {
        Missing("wedding_feast_re.ui = NULL");
        return false;
    }
    m_weddingRequest.Place();
    CWidgetForm* form = m_weddingRequest.GetWindow();
    if (!form)
        return false;
    CWidgetForm* cards = CWidgetForm::Node(kContainerLayout);
    if (!cards) {
        Missing("itemsbar.ui = NULL");
        return false;
    }
    // Holds the cards through the early returns below, until the scroll area has them.
    engine::RefPtr<CWidgetForm> keep = cards;
    if (!Texts(form, {{"static_txt1", 109420021}, {"static_txt2", 109410106}, {"static_txt3", 109410107}}))
        return false;
    // The cast needs no test here, because Texts has just set this same widget through a cast to
    // CStaticText. If static_txt3 left that list, the result would have to be checked.
    dynamic_cast<CStaticText*>(form->GetChild("static_txt3"))->SetReturnWidth(468.f);
    static const float kWraps[3] = {468.f, 468.f, 470.f};
    // k goes into the button's tag, while texts, wraps and places count from 0 and use k - 1. The
    // third card has tag 3, text 109420013, wrap width 470 and x 982.
    for (int k = 1; k <= 3; ++k) {
        CWidgetForm* card = CWidgetForm::Node(kCardLayout);
        if (!card) {
            Missing("wedding_feast_re_flip.ui = NULL");
            return false;
        }
        CStaticText* text = dynamic_cast<CStaticText*>(card->GetChild("static_txt1"));
        CButton* book = dynamic_cast<CButton*>(card->GetChild("currency_btn211"));
        if (!text || !book) {
            marriage::ReportMissing(!text ? "static_txt1" : "currency_btn211");
            return false;
        }
        text->SetText(marriage::Word(109420011 + (k - 1)));
        text->SetReturnWidth(kWraps[k - 1]);
        book->setTag(k);
        book->SetText(marriage::Word(109410124));
        book->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnRequestClicked));
        card->setPosition(kCardWidth * static_cast<float>(k - 1), 0.f);
        cards->addChild(card);
    }
    // Three cards of 491 make a strip 1473 wide.
    cards->setContentSize(engine::Size(kCardWidth * 3, kCardHeight));
    CScrollWidget* scroll = m_weddingRequest.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        marriage::ReportMissing("flip_area1");
        return false;
    }
    CStaticImage* marks[2] = {};
    static const char* const kMarks[2] = {"currency_icon_left1", "currency_icon_right1"};
    // Both marks are found before the scroll area is set up, so SetContainerMark is not given a
    // null.
    for (int i = 0; i < 2; ++i)
        if (!(marks[i] = m_weddingRequest.Find<CStaticImage>(kMarks[i]))) {
            marriage::ReportMissing(kMarks[i]);
            return false;
        }
    scroll->SetContainerMark(marks[0], marks[1]);
    scroll->SetContainer(cards);
    scroll->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    scroll->SetDirection(0);
    scroll->SetMinDistance(engine::Size(kCardWidth, kCardHeight));
    scroll->SetCanMoveWhenContSmall(false);
    // Without its close button the panel keeps its cards until 346 comes.
    CButton* close = m_weddingRequest.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        marriage::ReportMissing("currency_btn_close_u21");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseRequestClicked));
    return true;
}

void CMarriageLogic::DestroyWeddingRequest() { m_weddingRequest.Close(); }

// Sends the button's tag, 1 to 3, as a single byte and then asks for the wedding list. With a null
// button only the list query goes out.
void CMarriageLogic::OnBtnRequestClicked(CWidget* button)
{
    if (button) {
        CDataBuff request;
        request.PushInt(163207);
        request.PushChar(static_cast<char>(button->getTag()));
        Send(request);
    }
    // The list follows the booking.
    SendId(MsgId::kWeddingListQuery);
}

void CMarriageLogic::OnBtnCloseRequestClicked(CWidget*) { ::SendMsg(346, nullptr, 0); }

void CMarriageLogic::OnMapChangeOver(CCMapChanged& changed)
{
    CRole* hero = CRole::GetInstance();
    // Only phase 2 counts; in other phases, or without a hero, the dress stays as it is.
    if (changed.nPhase != 2 || !hero)
        return;
    // Both conditions must hold. Every other phase 2 change takes the else branch, so a move away
    // from map 20002 undoes what the arrival there set.
    if (BeWeddingDress(hero->GetEntityID()) && hero->GetMapID() == kWeddingMap) {
        hero->Enable(kDressBlockedActions, true);
        hero->ShowWeddingDress();
    } else {
        hero->Enable(kDressBlockedActions, false);
        hero->RemoveWeddingDress();
    }
}

}  // namespace Dax
