/*
 * Runs a player search and lists the results, with one selected player that the buttons act on.
 * _Search only sends the request; the answer comes back as an event, which CallBackSearchOk copies
 * into m_vecSearchList before SetData builds the rows. Each row carries its player's id as its
 * widget name, and OnItemClick turns that name back into m_llSelPlayerId, which the add and view
 * buttons read. Rows are created for the part of the list in view and swapped during scrolling, so
 * m_vecSearchList must stay in step with the content on show.
 */
#include "Logic/Friend/AddFriendsLogic.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Layer.h"
#include "Logic/Friend/FriendRows.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAddFriendsLogic::kLayout = "ui/haoyou_chazhao.ui";
const char* const CAddFriendsLogic::kRowLayout = "ui/haoyou_chazhao_btn.ui";

namespace {

const char* const kLog = "AddFriendsLogic.log";
const char* const kReport = "好友界面有错误，请查看AddFriendsLogic.log";
// Text put directly behind the level number in a row.
const int kLevelTail = 101520007;
// SetData's first build and the refill during scrolling both make their rows from this one
// description, so the two kinds of row match.
const friendrows::SPanel kRows = {kLog, kReport, CAddFriendsLogic::kRowLayout, engine::Color4B(110, 110, 110, 100),
                                   480.f};

// The buttons in lookup order, with their captions.
const char* const kButtonNames[6] = {"currency_btn_close_u1", "currency_btn211", "currency_btn411",
                                     "currency_btn212",       "currency_btn412", "currency_btn213"};
enum { kClose, kSearch, kAddFriend, kAddBlack, kAddEnemy, kView };

struct SCaption {
    const char* widget;
    int text;
};
// The five button names here are bound twice in InitUI, as CButton in m_pButtons and as
// CStaticText in m_pCaptions; the caption is set through the second pointer. The close button has
// no caption.
const SCaption kCaptions[] = {
    {"currency_btn213", 101610001}, {"currency_btn212", 101610002}, {"currency_btn412", 101610003},
    {"currency_btn411", 101610004}, {"static_txt2", 101610005},     {"static_txt1", 101610006},
    {"currency_btn211", 101610007}, {"static_txt", 101610008},
};


}  // namespace

CAddFriendsLogic::CAddFriendsLogic()
{
    // Listening starts before the search goes out, so the answer to this first search cannot
    // arrive unheard.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CWorldSearchOKEvt::EventName, this,
                       &CAddFriendsLogic::CallBackSearchOk);
    _Search(std::string());
}

CAddFriendsLogic::~CAddFriendsLogic()
{
    // The listeners go first, so that no search event reaches the panel while its window is being
    // taken down.
    m_listeners.Clear();
    m_window.Close();
    RemoveForm();
}

// The result is not available on return; it arrives later through CallBackSearchOk. An empty name
// is the default search.
void CAddFriendsLogic::_Search(const std::string& name)
{
    CWorldSearch* search = CWorldSearch::GetInstance();
    if (!search)
        return;
    ReqSearchInfo request;
    request.strName = name;
    search->SearchToWorld(request);
}

void CAddFriendsLogic::OpenUI() { InitUI(); }

void CAddFriendsLogic::InitUI()
{
    // A second call is reported but still works: the old window is closed and the panel is built
    // again from the layout.
    if (m_window.GetWindow()) {
        FriendReport(kLog, kReport, "%s", "the root form is not null when want to init it.");
        m_window.Close();
    }
    // The highlight belongs to the rows of an earlier window, so the reference is dropped here;
    // SetData passes the pointer to NewContent again for the new list.
    m_pSelColorLayer = nullptr;
    if (!m_window.Load(kLayout)) {
        FriendReport(kLog, kReport, "%s", "init the add friend ui failed.");
        return;
    }
    for (int i = 0; i < 6; ++i)
        m_window.Bind(kButtonNames[i], m_pButtons[i]);
    m_window.Bind("flip_area", m_pListArea);
    m_window.Bind("edit_box", m_pEdit);
    static_assert(sizeof(kCaptions) / sizeof(kCaptions[0]) == 8, "one text slot per caption");
    for (size_t i = 0; i < 8; ++i)
        m_window.Bind(kCaptions[i].widget, m_pCaptions[i]);
    // The Bind calls above are not checked one by one. This single test stands before the first
    // use of the bound pointers, so nothing below needs a null check.
    if (!m_window.AllBound()) {
        FriendReportUnbound(m_window, kLog, kReport);
        m_window.Close();
        return;
    }
    // A missing word table is reported but does not stop the panel from opening.
    if (!CLanguageWords::GetInstance())
        FriendReport(kLog, kReport, "%s", "get the languageMgr failed.");
    for (size_t i = 0; i < 8; ++i)
        m_pCaptions[i]->SetText(UIText(kCaptions[i].text));
    m_pListArea->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_u11"),
                                  m_window.Find<CStaticImage>("currency_icon_d11"));
    typedef void (CObjectBase::*Handler)(CWidget*);
    // Must keep the order of kButtonNames, because the loop below pairs the two arrays by index:
    // entry 3, currency_btn212, gets the blacklist handler, and entry 4, currency_btn412, the
    // enemy handler.
    const Handler handlers[6] = {
        static_cast<Handler>(&CAddFriendsLogic::OnCloseBtnClick),
        static_cast<Handler>(&CAddFriendsLogic::OnSerchBtnClick),
        static_cast<Handler>(&CAddFriendsLogic::OnAddFriendsBtnClick),
        static_cast<Handler>(&CAddFriendsLogic::OnAddBlackListBtnClick),
        static_cast<Handler>(&CAddFriendsLogic::OnAddEnemyBtnClick),
        static_cast<Handler>(&CAddFriendsLogic::OnLookForBtnClick),
    };
    for (int i = 0; i < 6; ++i)
        m_pButtons[i]->SetEventListener(this, handlers[i]);
    if (!m_window.Place())
        FriendReport(kLog, kReport, "%s", "init the add friend ui failed.");
}

void CAddFriendsLogic::CallBackSearchOk(Event& event)
{
    CWorldSearchOKEvt* done = dynamic_cast<CWorldSearchOKEvt*>(&event);
    // Searches made for other panels end in the same event, so results of another panel type are
    // left alone.
    if (!done || event.name != CWorldSearchOKEvt::EventName || done->nPanelType != kPanelType)
        return;
    CWorldSearch* search = CWorldSearch::GetInstance();
    if (search && search->GetSearchList(kPanelType, m_vecSearchList))
        SetData();
}

void CAddFriendsLogic::SetData()
{
    if (m_vecSearchList.empty() || !m_pListArea)
        return;
    CWidgetForm* container = friendrows::NewContent(m_pListArea, m_pSelColorLayer, kRows);
    if (!container)
        return;
    const int n = static_cast<int>(m_vecSearchList.size());
    // Row indexes run against the order of the results: with 5 players, row 4 shows element 0 and
    // row 0 shows element 4. The lambda holds container and n by reference, so it is valid only
    // until SetData returns; rows that scroll in later are made by CallBackFriendsAreaScroll.
    friendrows::Show(
        m_pListArea, container, n, m_pSelColorLayer, kRows,
        [&](int d) { AddFriendItem(d, container, m_vecSearchList[static_cast<size_t>(n - 1 - d)]); }, this,
        static_cast<ScrollOverOneHandler>(&CAddFriendsLogic::CallBackFriendsAreaScroll));
    // The top row has the highest index and shows the first result, so that player is selected
    // before any click. With 5 results this is the child with tag 4, holding m_vecSearchList[0].
    if (engine::Node* top = container->getChildByTag(n - 1))
        m_llSelPlayerId = StringToInt64(static_cast<CWidget*>(top)->GetName().c_str());
}

// A row that cannot be loaded or lacks one of its two texts is left out; the other rows are not
// affected.
void CAddFriendsLogic::AddFriendItem(int index, CWidgetForm* container, const SearchPlayerInfo& player)
{
    engine::RefPtr<CWidgetForm> row = friendrows::NewRow(container, index, kRows);
    static const char* const kTexts[] = {"static_txt", "static_txt2"};
    CStaticText* texts[2];
    if (!row || !friendrows::FindTexts(row.get(), kTexts, texts, 2, kRows))
        return;
    texts[0]->SetText(player.strPlayername);
    texts[1]->SetText(std::to_string(player.nLevel) + UIText(kLevelTail));
    // The name is the only link from a row to its player. OnItemClick and SetData parse it, so it
    // must stay the plain decimal id.
    row->SetName(Int64ToString(static_cast<unsigned long long>(player.llPlayerid)));
    friendrows::AddRow(container, row.get(), index, this, static_cast<WidgetCallBack>(&CAddFriendsLogic::OnItemClick));
}

void CAddFriendsLogic::CallBackFriendsAreaScroll(int leaving, int entering)
{
    CWidgetForm* container = friendrows::ScrolledContent(m_pListArea, kRows);
    if (!container)
        return;
    const int n = static_cast<int>(m_vecSearchList.size());
    // Uses the same reversed index as SetData; if the two formulas differed, a row would change
    // its player when scrolled out and back in.
    friendrows::SwapRows(container, leaving, entering, n, [&](int index) {
        AddFriendItem(index, container, m_vecSearchList[static_cast<size_t>(n - 1 - index)]);
    });
}

void CAddFriendsLogic::OnItemClick(CWidget* row)
{
    if (!row) {
        FriendReport(kLog, kReport, "%s", "the widget is null when click it.");
        return;
    }
    // The selection is stored before the highlight is checked, so the buttons act on the clicked
    // player even if there is no layer to move.
    m_llSelPlayerId = StringToInt64(row->GetName().c_str());
    if (!m_pSelColorLayer) {
        FriendReport(kLog, kReport, "%s", "the m_pSelColorLayer is null when click it");
        return;
    }
    m_pSelColorLayer->setPosition(row->getPosition());
}

void CAddFriendsLogic::OnCloseBtnClick(CWidget* widget)
{
    if (widget)
        SendMsg(MsgId::kFriendSearchClose, nullptr, 0);
}

void CAddFriendsLogic::OnSerchBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    // Searching with an empty edit box repeats the default search of the constructor.
    _Search(m_pEdit ? m_pEdit->GetText() : std::string());
}

// Shared path of the three add buttons, which differ only in the list number they hand to
// AddFriend.
void CAddFriendsLogic::_Add(CWidget* widget, int type)
{
    if (!widget) {
        FriendReport(kLog, kReport, "%s", "the pWidget is NULL in the button callback.");
        return;
    }
    if (CFriendsLogic* friends = CFriendsLogic::GetInstance())
        friends->AddFriend(m_llSelPlayerId, type);
}

// The list numbers are 0 for friends, 1 for enemies and 3 for the blacklist; 0 and 1 mean the same
// in AddFriendData::nKind.
void CAddFriendsLogic::OnAddFriendsBtnClick(CWidget* widget) { _Add(widget, 0); }
void CAddFriendsLogic::OnAddEnemyBtnClick(CWidget* widget) { _Add(widget, 1); }
void CAddFriendsLogic::OnAddBlackListBtnClick(CWidget* widget) { _Add(widget, 3); }

void CAddFriendsLogic::OnLookForBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    // The record is asked for in two messages that differ only in their last byte, 0 and then 1.
    // The fields must be pushed in this order: message id, player id, part.
    for (char part : {0, 1}) {
        CDataBuff ask;
        ask.PushInt(MsgId::kPlayerRecordRequest);
        ask.PushUInt64(m_llSelPlayerId);
        ask.PushChar(part);
        SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    }
}

} // namespace Dax
