// The stall market window: the main window with its three tabs, the browse form with
// the search edits, filters, sort buttons and pager, and the six stall rows with the
// selection highlight and the sort marker.
#include "Logic/Stall/StallLogic.h"
#include "Logic/Stall/StallWidgets.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

using stallui::ChildAs;
using stallui::SetLabel;

const char* const kLog = "StallLogic.log";
const char* const kMainLayout = "ui/baitan_main.ui";
const char* const kSearchLayout = "ui/baitan_sousuo.ui";
const char* const kRowLayout = "ui/baitan_sousuo_btn.ui";
const char* const kLogLayout = "ui/baitan_rizhi.ui";
const char* const kBrowseTab = "currency_btn501";
const char* const kOwnTab = "currency_btn502";
const int kSearchHint = 101020009;
const int kEmptySearchNotice = 101020010;
const int kRows = 6;
const unsigned int kMostOffset = 599;

void SetLabels(CWidgetForm* form, const std::pair<const char*, int>* labels, int n)
{
    for (int i = 0; i < n; ++i) SetLabel(form->GetChild(labels[i].first), labels[i].second);
}

// Gives 0 while there is no role object, so a comparison with a seller id then matches only an
// entry whose id is 0.
unsigned long long Hero()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

// Lists of kind 3 and 5 are paged locally: all their entries are held at once and m_nLittle is the
// index of the first one shown. No request is sent to turn their pages.
bool WholeListKind(int kind) { return kind == 3 || kind == 5; }

// For these kinds the held list is one page starting at nStart, and each page turn is a new
// request to the server. A kind outside both groups makes the pager callbacks do nothing.
bool PagedKind(int kind) { return kind >= 0 && kind <= 2; }

// The push order is the layout of the message: the id as an int, the player as 64 bits, then the
// one-byte selector. SellerInfoCallBack sends it twice for one seller, with selectors 0 and 1.
void SendRecordRequest(unsigned long long player, char which)
{
    CDataBuff b;
    b.PushInt(MsgId::kPlayerRecordRequest);
    b.PushUInt64(player);
    b.PushChar(which);
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()), 0);
}

}  // namespace

// ---- the main window ----

bool CStallLogic::OpenStallMainUI()
{
    // False is also the answer when the window is already up, so a caller cannot read it as a
    // failed load without checking IsOpen.
    if (m_pMainForm) return false;
    if (!m_main.Load(kMainLayout)) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_OpenStallMainUI 主界面打开失败");
        return false;
    }
    CWidgetForm* window = m_main.GetWindow();
    static const std::pair<const char*, int> kLabels[] = {{"static_txt2", 101010020},     {"currency_btn503", 101010021},
                                                          {"currency_btn502", 101010022}, {"currency_btn501", 101010023},
                                                          {"static_txt1", 101010024},     {"static_txt4", 200020010}};
    // The count is written by hand and has to follow the number of rows in kLabels.
    SetLabels(window, kLabels, 6);
    // From here on, each missing control closes the window again before returning, so a half-bound
    // window is never placed.
    if (!m_main.Bind("form_1", m_pContainerForm)) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_OpenStallMainUI 列表窗口控件获取失败");
        m_main.Close();
        return false;
    }
    // Found, not bound: the holder would clear a bound local after this function returned.
    CButton* close = m_main.Find<CButton>("currency_btn_close_u1");
    if (!close) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_OpenStallMainUI 关闭按钮获取失败");
        m_main.Close();
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::CloseBtnCallBack));
    if (!m_main.Bind("static_txt3", m_pStallsNumTxt)) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_OpenStallMainUI 获取摊位总数控件失败");
        m_main.Close();
        return false;
    }
    m_pStallsNumTxt->SetText("0");
    if (!m_main.Bind("form_biaoqian", m_pLableGroup)) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_OpenStallMainUI 获得rideogroup失败");
        m_main.Close();
        return false;
    }
    m_pLableGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CStallLogic::LableSelectedCallBack));
    // When placing fails, the three bound controls are reset by hand here, so that later null
    // checks such as the one in UpdateBriefTotalNum see no window.
    if (!m_main.Place()) {
        m_pContainerForm = nullptr;
        m_pStallsNumTxt = nullptr;
        m_pLableGroup = nullptr;
        return false;
    }
    // Read only after Place has succeeded, because m_pMainForm is dereferenced here without a
    // check.
    m_fMainFormY = m_pMainForm->getPositionY();
    return true;
}

bool CStallLogic::CreateSearchForm()
{
    DAX_ASSERT(!m_pSearchForm);
    engine::RefPtr<CWidgetForm> form = CWidgetForm::Node(kSearchLayout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateSearchForm create m_pSearchForm fail!");
        return false;
    }
    // Stored before the control lookups because InitSearchFormBtns takes the form from this
    // member. The form is not given a parent here.
    m_pSearchForm = form;
    static const std::pair<const char*, int> kLabels[] = {
        {"edit_box2", kSearchHint},          {"edit_box1", kSearchHint},          {"currency_btn311", 101010042},
        {"currency_btn312", 101010041},      {"currency_btn313", 101010040},      {"currency_btn411", 101010033},
        {"currency_btn211", 101010030},      {"currency_btn212", 101010029},      {"currency_btn413", 101010031},
        {"currency_btn412", 101010032},      {"currency_paixu_d4", 101010036},    {"currency_paixu_d5", 101010035},
        {"currency_paixu_d1", 101010039},    {"currency_paixu_d2", 101010038},    {"currency_paixu_d3", 101010037},
        {"currency_paixu_d6", 101010034},    {"static_txt2", 101010043},          {"static_txt1", 101010044}};
    SetLabels(form.get(), kLabels, static_cast<int>(sizeof(kLabels) / sizeof(kLabels[0])));
    // Both edits get the same set-up and differ only in the child name, the member that keeps
    // them, the change handler and the log text.
    struct EditRule {
        const char* name;
        CEditbox** slot;
        ObjectTextHandler change;
        const char* missing;
    };
    const EditRule edits[] = {
        {"edit_box2", &m_pItemNameEdit, static_cast<ObjectTextHandler>(&CStallLogic::ItemTxtChange),
         "CStallLogic::_CreateSearchForm 物品名输入框获取失败"},
        {"edit_box1", &m_pSellerNameEdit, static_cast<ObjectTextHandler>(&CStallLogic::SellerTxtChange),
         "CStallLogic::_CreateSearchForm 卖家名字输入框获取失败"}};
    for (const EditRule& rule : edits) {
        CEditbox* edit = ChildAs<CEditbox>(form.get(), rule.name);
        if (!edit) {
            Sarnik::CLog::Log(kLog, "%s", rule.missing);
            return false;
        }
        edit->SetColor(255, 255, 255);
        // The hint goes in before the change listener is attached, so this first text cannot reach
        // ItemTxtChange or SellerTxtChange and mark the edit as filled in.
        edit->SetText(UIText(kSearchHint));
        edit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::AttachSearchEdit));
        edit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::DetachSearchEdit));
        edit->SetTextChangeListener(this, rule.change);
        *rule.slot = edit;
    }
    m_pPageTxt = ChildAs<CStaticText>(form.get(), "static_txt");
    if (!m_pPageTxt) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateSearchForm 获取分页失败!");
        return false;
    }
    m_pResultArea = ChildAs<CWidgetForm>(form.get(), "form2");
    if (!m_pResultArea) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateSearchForm 获取搜索结果显示区失败");
        return false;
    }
    // The buttons need m_pSearchForm and the rows need m_pResultArea, so both steps come after the
    // lookups above. The result is true only when all controls and all six rows exist.
    if (!InitSearchFormBtns()) return false;
    return CreateItemList();
}

bool CStallLogic::InitSearchFormBtns()
{
    if (!m_pSearchForm) {
        DAX_ASSERT(m_pSearchForm);
        return false;
    }
    // A slot is given only for buttons that are needed again later. The two pager buttons are kept
    // because CheckPage enables and disables them; the others need no more than their handler.
    struct ButtonRule {
        const char* name;
        WidgetCallBackOf handler;
        CButton** slot;
    };
    const ButtonRule buttons[] = {
        {"currency_btn311", static_cast<WidgetCallBackOf>(&CStallLogic::SearchBtnCallBack), nullptr},
        {"currency_btn312", static_cast<WidgetCallBackOf>(&CStallLogic::GoldStallBtnCallBack), nullptr},
        {"currency_btn313", static_cast<WidgetCallBackOf>(&CStallLogic::MoneyStallBtnCallBack), nullptr},
        {"currency_btn411", static_cast<WidgetCallBackOf>(&CStallLogic::RereshBtnCallBack), nullptr},
        {"currency_btn211", static_cast<WidgetCallBackOf>(&CStallLogic::PageUpCallBack), &m_pPageUpBtn},
        {"currency_btn212", static_cast<WidgetCallBackOf>(&CStallLogic::PageDownCallBack), &m_pPageDownBtn},
        {"currency_btn413", static_cast<WidgetCallBackOf>(&CStallLogic::SellerInfoCallBack), nullptr},
        {"currency_btn412", static_cast<WidgetCallBackOf>(&CStallLogic::StallGoodsCallBack), nullptr},
        {"currency_paixu_d4", static_cast<WidgetCallBackOf>(&CStallLogic::SortByLevel), nullptr},
        {"currency_paixu_d5", static_cast<WidgetCallBackOf>(&CStallLogic::SortByGoodsNum), nullptr}};
    // All ten buttons are required. The bound has to match the table, and the order of the table
    // matters too: the first eight log a failed lookup, while the two sort buttons at index 8 and
    // 9 fail without a log line.
    for (int i = 0; i < 10; ++i) {
        CButton* button = ChildAs<CButton>(m_pSearchForm.get(), buttons[i].name);
        if (!button) {
            if (i < 8) Sarnik::CLog::Log(kLog, "CStallLogic::_InitSearchFormBtns get %s fail", buttons[i].name);
            return false;
        }
        button->SetEventListener(this, buttons[i].handler);
        if (buttons[i].slot) *buttons[i].slot = button;
    }
    return true;
}

// Only sends the close message; nothing is torn down in this handler itself.
void CStallLogic::CloseBtnCallBack(CWidget*) { SendMsg(MsgId::kStallCloseUI, nullptr, 0); }

// ---- the stall list ----

void CStallLogic::UpdateBriefList(unsigned int offset)
{
    // The offset is an index into the held entries, not a position in the market. A locally paged
    // list passes m_nLittle here.
    DAX_ASSERT(offset <= kMostOffset);
    SStallsBriefList* list = GetStallsList();
    const size_t held = list->vecEntries.size();
    // Added in 64 bits, since an int plus an unsigned int would be computed as unsigned; the sum
    // is then clamped back to int. With nStart 12 and offset 0 the base is 12, and the rows are
    // numbered 13 to 18.
    const int base = ClampToInt(static_cast<long long>(list->nStart) + offset);
    for (int row = 0; row < kRows; ++row) {
        const size_t at = static_cast<size_t>(offset) + static_cast<size_t>(row);
        // Rows past the last held entry get null, which blanks them. With 8 entries and offset 6,
        // rows 0 and 1 are filled and rows 2 to 5 are cleared.
        UpdateBriefItem(row, at < held ? list->vecEntries[at].get() : nullptr, base);
    }
    // Runs after each redraw, so the page text and the pager buttons follow the rows just drawn.
    CheckPage();
}

void CStallLogic::UpdateBriefItem(int row, const SStallsBriefInfo* entry, int base)
{
    CWidgetForm* form = GetStallRow(row);
    if (!form) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_UpdateBriefItem nIndex:%d", row);
        return;
    }
    // A row without a stall stays in place with empty texts. The zero amounts hide both money
    // icons.
    if (!entry) {
        std::string none;
        SetStallId(form, none);
        SetStallName(form, none);
        SetSellerName(form, none);
        SetSellerLv(form, none);
        SetGoodsNum(form, none);
        SetMoneyInSell(form, 0, 0);
        return;
    }
    // Copies are needed because SetStallName and SetSellerName take a non-const reference and the
    // entry is const.
    std::string stallName = entry->strStallName;
    std::string sellerName = entry->strSellerName;
    // The number shown counts from one and is the position in the whole list: row 2 with base 12
    // shows 15. The sum is done in 64 bits so that a base clamped to the largest int cannot
    // overflow.
    SetStallId(form, std::to_string(static_cast<long long>(row) + base + 1));
    SetStallName(form, stallName);
    SetSellerName(form, sellerName);
    SetSellerLv(form, std::to_string(entry->usSellerLevel));
    SetGoodsNum(form, std::to_string(entry->ucGoodsCount));
    SetMoneyInSell(form, entry->nCopper, entry->nGold);
}

void CStallLogic::UpdateBriefTotalNum()
{
    if (!m_pStallsNumTxt || !m_pBriefList) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_UpdateBriefTotalNum m_pStallsNumTxt:0x%x m_pBriefList:0x%x",
                          m_pStallsNumTxt ? 1u : 0u, m_pBriefList ? 1u : 0u);
        return;
    }
    m_pStallsNumTxt->SetText(std::to_string(static_cast<int>(m_pBriefList->sTotal)));
}

void CStallLogic::CheckPage()
{
    if (!m_pBriefList) {
        Sarnik::CLog::Log("CStallLogic.log", "CStallLogic::_CheckPage m_pBriefList is null");
        return;
    }
    const SStallsBriefList& list = *m_pBriefList;
    const int held = static_cast<int>(list.vecEntries.size());
    long long page = 0;
    long long pages = 0;
    if (PagedKind(list.cKind)) {
        // nStart 0 is page 1 and nStart 12 is page 3. The page count rounds up, so 13 stalls make
        // (13 + 5) / 6 = 3 pages.
        page = (static_cast<long long>(list.nStart) + 6) / 6;
        pages = (list.sTotal + 5) / 6;
    } else if (WholeListKind(list.cKind)) {
        // Here the count comes from the entries held and the current page from m_nLittle: with 13
        // entries and m_nLittle 6 this is page 2 of 3.
        pages = (held + 5) / 6;
        page = (m_nLittle + 6) / 6;
        DAX_ASSERT(held <= list.nEnd);
    } else {
        // With an unexpected kind both numbers stay 0, which shows 0/0 and disables both buttons.
        DAX_ASSERT(PagedKind(list.cKind) || WholeListKind(list.cKind));
    }
    // An empty list computes page 1 of 0 pages; the clamp turns that into 0/0. It also means page
    // is never above pages, so the inequality test for the down button below amounts to "a later
    // page exists".
    if (page > pages) page = pages;
    if (m_pPageTxt) m_pPageTxt->SetText(std::to_string(page) + "/" + std::to_string(pages));
    if (!m_pPageUpBtn || !m_pPageDownBtn) {
        DAX_ASSERT(m_pPageUpBtn && m_pPageDownBtn);
        return;
    }
    m_pPageUpBtn->SetIsEnable(page > 1);
    m_pPageDownBtn->SetIsEnable(page != pages);
}

void CStallLogic::PageUpCallBack(CWidget*)
{
    SStallsBriefList* list = GetStallsList();
    if (PagedKind(list->cKind)) {
        // Stops at the start of the list, so a page beginning at 4 steps back to 0 to 6 instead of
        // asking for a negative start. The kind of the held list is sent again, which carries its
        // sorting over to the new page.
        const int start = list->nStart < 6 ? 0 : list->nStart - 6;
        ReqStallsSort(static_cast<char>(list->cKind), start, start + 6);
    } else if (WholeListKind(list->cKind)) {
        // A local step: the entries are already here, so the rows are redrawn at once from the new
        // offset, which is held at 0 or above.
        m_nLittle -= 6;
        if (m_nLittle < 0) m_nLittle = 0;
        UpdateBriefList(static_cast<unsigned int>(m_nLittle));
    }
}

void CStallLogic::PageDownCallBack(CWidget*)
{
    SStallsBriefList* list = GetStallsList();
    if (PagedKind(list->cKind)) {
        // The next page starts where the held one ended. With nEnd 12 and 13 stalls in total it
        // asks for 12 to 18, an end that may lie past the total; once nEnd reaches the total
        // nothing is sent.
        if (list->sTotal > list->nEnd) ReqStallsSort(static_cast<char>(list->cKind), list->nEnd, list->nEnd + 6);
    } else if (WholeListKind(list->cKind)) {
        const int next = m_nLittle + 6;
        // Moves only if the next page has at least one entry. With 13 entries, offset 6 goes on to
        // 12, but 12 stays because 18 is past the end.
        if (next < static_cast<int>(list->vecEntries.size())) {
            m_nLittle = next;
            UpdateBriefList(static_cast<unsigned int>(next));
        }
    }
}

// ---- search, filters, refresh and sort ----

void CStallLogic::_ResetSearchEdits()
{
    // A true flag means the edit shows the hint and not a typed word, so the flags and the hint
    // texts are reset together. Otherwise a search would send the hint as a name.
    m_bItemEditEmpty = true;
    m_bSellerEditEmpty = true;
    const std::string hint = UIText(kSearchHint);
    if (m_pItemNameEdit) m_pItemNameEdit->SetText(hint);
    if (m_pSellerNameEdit) m_pSellerNameEdit->SetText(hint);
}

void CStallLogic::SearchBtnCallBack(CWidget*)
{
    if (!m_pItemNameEdit || !m_pSellerNameEdit) {
        DAX_ASSERT(m_pItemNameEdit && m_pSellerNameEdit);
        return;
    }
    std::string item = m_pItemNameEdit->GetText();
    std::string seller = m_pSellerNameEdit->GetText();
    // The sort marker goes even if the search below ends in the notice and no request is sent.
    UnSelEff();
    // With no word in either edit the player gets a report message in place of a request. One
    // filled edit is enough to search, and the other is then sent as an empty name.
    if (m_bItemEditEmpty && m_bSellerEditEmpty) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = UIText(kEmptySearchNotice);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
        return;
    }
    // An edit that shows the hint holds no search word.
    if (m_bItemEditEmpty) {
        m_pItemNameEdit->SetText("");
        item.clear();
    }
    if (m_bSellerEditEmpty) {
        m_pSellerNameEdit->SetText("");
        seller.clear();
    }
    ReqStallsSearch(item, seller, 0);
}

void CStallLogic::GoldStallBtnCallBack(CWidget*)
{
    UnSelEff();
    // A filter is a search with empty names and a kind other than 0. Words already in the edits
    // are neither sent nor cleared.
    ReqStallsSearch("", "", 2);
}

void CStallLogic::MoneyStallBtnCallBack(CWidget*)
{
    UnSelEff();
    ReqStallsSearch("", "", 1);
}

void CStallLogic::RereshBtnCallBack(CWidget*)
{
    // Returns the tab to its starting state: no sort marker, the first six stalls, and both edits
    // back to the hint.
    UnSelEff();
    ReqStallsOpenUp(0, 6);
    _ResetSearchEdits();
}

void CStallLogic::SortByLevel(CWidget* sender)
{
    SetSelEff(sender);
    // A new sorting starts again from the first page. Later page turns send the kind stored in the
    // list then held, not a kind remembered here.
    ReqStallsSort(1, 0, 6);
}

void CStallLogic::SortByGoodsNum(CWidget* sender)
{
    SetSelEff(sender);
    ReqStallsSort(2, 0, 6);
}

void CStallLogic::AttachSearchEdit(CWidget* sender)
{
    CEditbox* edit = dynamic_cast<CEditbox*>(sender);
    if (!edit) {
        Sarnik::CLog::Log(kLog, "CStallLogic::AttachSearchEdit pEditbox must be not null");
        return;
    }
    // Only the hint is cleared on entry. A word typed earlier stays and can be edited further.
    if ((edit == m_pItemNameEdit && m_bItemEditEmpty) || (edit == m_pSellerNameEdit && m_bSellerEditEmpty))
        edit->SetText("");
}

void CStallLogic::DetachSearchEdit(CWidget* sender)
{
    CEditbox* edit = dynamic_cast<CEditbox*>(sender);
    if (!edit) {
        Sarnik::CLog::Log(kLog, "CStallLogic::AttachSearchEdit pEditbox must be not null");
        return;
    }
    // Taken before the hint is put back; read afterwards, the text would never be empty and the
    // hint would count as a search word.
    const bool empty = edit->GetText().empty();
    if (edit == m_pItemNameEdit) m_bItemEditEmpty = empty;
    if (edit == m_pSellerNameEdit) m_bSellerEditEmpty = empty;
    if (empty) edit->SetText(UIText(kSearchHint));
}

// Keeps the flag right while the player is still typing, so a search pressed before
// DetachSearchEdit has run still sees the word.
void CStallLogic::ItemTxtChange(const std::string& text) { m_bItemEditEmpty = text.empty(); }

void CStallLogic::SellerTxtChange(const std::string& text) { m_bSellerEditEmpty = text.empty(); }

// ---- the selected stall ----

const SStallsBriefInfo* CStallLogic::_SelectedEntry(const char* who)
{
    // No selection is a normal state and returns null without a log line; a missing list is logged
    // under the caller's name.
    if (m_nSelectIndex < 0) return nullptr;
    if (!m_pBriefList) {
        Sarnik::CLog::Log(kLog, "CStallLogic::%s 获取摊位列表失败", who);
        return nullptr;
    }
    size_t at = static_cast<size_t>(m_nSelectIndex);
    // The selection is a row on the screen. In a locally paged list row 2 with m_nLittle 6 is
    // entry 8, while in a server-paged list the row is already the index.
    if (WholeListKind(m_pBriefList->cKind)) at += static_cast<size_t>(m_nLittle);
    // Blank rows can be tapped and selected as well, so an index past the held entries simply
    // counts as no stall.
    if (at >= m_pBriefList->vecEntries.size()) return nullptr;
    const SStallsBriefInfo* entry = m_pBriefList->vecEntries[at].get();
    if (!entry) Sarnik::CLog::Log(kLog, "CStallLogic::%s 摊位数据获取失败", who);
    return entry;
}

void CStallLogic::SellerInfoCallBack(CWidget*)
{
    const SStallsBriefInfo* entry = _SelectedEntry("SellerInfoCallBack");
    if (!entry) return;
    // The hero's own entry needs no record from the server and is handled by a message inside the
    // client.
    if (entry->ullSellerId == Hero()) {
        SendMsg(MsgId::kRowCharacterTap, nullptr, 0);
        return;
    }
    SendRecordRequest(entry->ullSellerId, 0);
    SendRecordRequest(entry->ullSellerId, 1);
}

void CStallLogic::StallGoodsCallBack(CWidget*)
{
    const SStallsBriefInfo* entry = _SelectedEntry("StallGoodsCallBack");
    if (!entry) return;
    // The hero's own stall opens on its own tab, not in the view for other players' stalls.
    if (entry->ullSellerId == Hero()) {
        if (m_pLableGroup) m_pLableGroup->SetSelectedButton(1);
        return;
    }
    int at = m_nSelectIndex;
    if (WholeListKind(m_pBriefList->cKind)) at += m_nLittle;
    // Keeps the position in the whole market and not the row: nStart 12 with row 2 gives 14. It
    // has to be computed before UnSelect sets the selection to -1.
    m_nStallIndex = ClampToInt(static_cast<long long>(m_pBriefList->nStart) + at);
    // A copy, because entry points into the list record, and the names are still needed after the
    // request and the view set-up below.
    const SStallsBriefInfo shown = *entry;
    ReqStallsByPlayerId(shown.ullSellerId);
    if (m_pSearchForm) m_pSearchForm->setVisible(false);
    CWidgetForm* view = GetOtherStallForm();
    if (!m_pContainerForm || !view) return;
    UnSelect();
    if (!view->getParent())
        m_pContainerForm->addChild(view);
    else
        view->setVisible(true);
    // The viewed record takes the entry's names until the seller's whole stall arrives.
    SStallsInfo* viewed = GetStallsInfo(1);
    // The grid's icons have to let go of the goods before the clear below removes them, or they
    // would still refer to items that are gone.
    _ForgetGridItemsOf(viewed);
    viewed->vecGoods.clear();
    viewed->strStallName = shown.strStallName;
    viewed->strSellerName = shown.strSellerName;
    viewed->ullSellerId = shown.ullSellerId;
    if (m_pOtherStallNameTxt) m_pOtherStallNameTxt->SetText(shown.strStallName);
    if (m_pOtherSellerNameTxt) m_pOtherSellerNameTxt->SetText(shown.strSellerName);
}

// ---- tabs ----

void CStallLogic::LableSelectedCallBack(CWidget* sender)
{
    // Works in two halves: m_strCurLable still names the tab being left, whose forms are put away,
    // and only then is the new name read and its tab shown. Reading the name earlier would hide
    // the wrong tab.
    CRadioGroup* group = dynamic_cast<CRadioGroup*>(sender);
    if (!group) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_LableSelectedCallBack dynamic radio widget fail!");
        return;
    }
    if (m_strCurLable == kBrowseTab) {
        // The list and the viewed stall share the browse tab, so leaving it hides both, whichever
        // is showing.
        if (m_pSearchForm) m_pSearchForm->setVisible(false);
        if (m_pOtherStallForm) m_pOtherStallForm->setVisible(false);
    } else if (m_strCurLable == kOwnTab) {
        if (m_pMyStallForm) m_pMyStallForm->setVisible(false);
        m_dialogs.CloseAdjust();
    } else {
        if (m_pStallsLogForm) {
            // The log form is dropped on leaving and built anew on each visit, unlike the other
            // tabs, whose forms are only hidden.
            m_pStallsLogForm->removeFromParent();
            m_pStallsLogForm = nullptr;
        }
    }
    m_strCurLable = group->GetSelectedButton();
    if (m_strCurLable == kBrowseTab) {
        DAX_ASSERT(m_pSearchForm && m_pContainerForm);
        // Coming back to the browse tab shows the list, even if another player's stall was open
        // when the tab was left.
        if (m_pSearchForm) m_pSearchForm->setVisible(true);
        UnSelect();
    } else if (m_strCurLable == kOwnTab) {
        // The own stall form is created on the first visit and reused after that.
        if (m_pMyStallForm) {
            m_pMyStallForm->setVisible(true);
            UnSelect();
        } else {
            CreateMyStallForm();
        }
        // The goods grid is shared with the other stall view and may be sitting there, so it is
        // fetched on each visit.
        _MoveGridInto(m_pMyStallContainer);
        // A record already held is drawn at once without a request; only the first visit without
        // one asks the server for the hero's stall.
        if (m_pMyStallInfo)
            UpdateStallGoodsForm();
        else
            ReqStallsByPlayerId(Hero());
    } else {
        // Any name other than the two tab constants counts as the log tab. The log itself is
        // requested on each visit, even if the form could not be built.
        engine::RefPtr<CWidgetForm> form = CWidgetForm::Node(kLogLayout);
        if (form && m_pContainerForm) {
            m_pStallsLogForm = form;
            m_pContainerForm->addChild(form.get());
        }
        ReqStallsLog();
    }
}

// ---- rows and selection ----

bool CStallLogic::CreateItemList()
{
    if (!m_pResultArea) {
        DAX_ASSERT(m_pResultArea);
        return false;
    }
    // The area is cut into six equal bands, and each row is centred in its band.
    const float pitch = m_pResultArea->getContentSize().height / kRows;
    for (int i = 0; i < kRows; ++i) {
        DAX_ASSERT(!m_pStallItem[i]);
        engine::RefPtr<CWidgetForm> row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CStallLogic::_CreateItemList create item %d fail", i);
            return false;
        }
        const int h = static_cast<int>(row->getContentSize().height);
        // The first row gets the largest Y. With an area 300 high and rows 40 high the pitch is
        // 50, so row 0 lies at 5 * 50 + 5 = 255 and row 5 at 5.
        row->setPositionY((kRows - 1 - i) * pitch + (pitch - h) / 2);
        row->SetClickEventListener(this, &CStallLogic::StallItemCallBack);
        m_pResultArea->addChild(row.get());
        m_pStallItem[i] = row;
    }
    return true;
}

namespace {

void SetRowText(CWidgetForm* row, const char* name, const std::string& text, const char* missing)
{
    if (!row) {
        DAX_ASSERT(row);
        return;
    }
    // The cast gives null both for a missing child and for one of another type, so either case is
    // logged and leaves the row unchanged.
    CStaticText* label = dynamic_cast<CStaticText*>(row->GetChild(name));
    if (!label) {
        Sarnik::CLog::Log("CStallLogic.log", "%s", missing);
        return;
    }
    label->SetText(text);
}

}  // namespace

void CStallLogic::SetStallId(CWidgetForm* row, std::string text)
{
    SetRowText(row, "static_txt1", text, "CStallLogic::_SetStallId get item id txt fail!");
}

void CStallLogic::SetStallName(CWidgetForm* row, std::string& text)
{
    SetRowText(row, "static_txt2", text, "CStallLogic::_SetStallName get stall name txt fail!");
}

void CStallLogic::SetSellerName(CWidgetForm* row, std::string& text)
{
    SetRowText(row, "static_txt3", text, "CStallLogic::_SetSellerName get seller name txt fail!");
}

void CStallLogic::SetSellerLv(CWidgetForm* row, std::string text)
{
    SetRowText(row, "static_txt4", text, "CStallLogic::_SetSellerLv get seller level txt fail!");
}

void CStallLogic::SetGoodsNum(CWidgetForm* row, std::string text)
{
    SetRowText(row, "static_txt5", text, "CStallLogic::_SetGoodsNum get goods num txt fail!");
}

void CStallLogic::SetMoneyInSell(CWidgetForm* row, int copper, int gold)
{
    if (!row) {
        DAX_ASSERT(row);
        return;
    }
    // Only the icons are switched; the amounts themselves are not written in the row. Both icons
    // can show at once when a stall has copper and gold amounts.
    if (CWidget* icon = row->GetChild("currency_icon_money11")) icon->setVisible(copper != 0);
    if (CWidget* icon = row->GetChild("currency_icon_yuanbao1")) icon->setVisible(gold != 0);
}

int CStallLogic::GetSelectStallIndex(CWidget* row) const
{
    // Row 0 is not compared: 0 is the answer for it and also for a widget that is none of the
    // rows. Callers should therefore pass only the list's own rows.
    for (int i = kRows - 1; i > 0; --i)
        if (m_pStallItem[i].get() == row) return i;
    return 0;
}

void CStallLogic::SetSelectEffect(CWidget* widget)
{
    // The old highlight is always removed first, so at most one row carries it. Passing null just
    // clears it.
    if (m_pSelectEffect) {
        m_pSelectEffect->removeFromParent();
        m_pSelectEffect = nullptr;
    }
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4B(197, 197, 197, 75), size.width, size.height);
    if (!layer) return;
    m_pSelectEffect = layer;
    widget->addChild(layer);
}

void CStallLogic::UnSelect()
{
    // With the index at -1, _SelectedEntry returns null and the seller and goods buttons do
    // nothing until a row is tapped again.
    SetSelectEffect(nullptr);
    SetSelectIndex(-1);
}

void CStallLogic::StallItemCallBack(CWidget* row)
{
    // Highlight and index belong to the row, not to the stall. If a local page turn follows, the
    // same row stays selected and stands for the entry now shown in it.
    SetSelectEffect(row);
    SetSelectIndex(GetSelectStallIndex(row));
}

void CStallLogic::SetSelEff(CWidget* button)
{
    if (!button) return;
    if (m_pSortMark) {
        // One marker is moved between the sort buttons. The member's reference keeps it alive
        // while it has no parent, and passing false leaves its running state intact for the next
        // button.
        m_pSortMark->removeFromParentAndCleanup(false);
    } else {
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("currency_warning.png");
        if (!mark) return;
        m_pSortMark = mark;
        // Anchored at its corner and left at the origin, the marker covers the button exactly once
        // it is scaled to the button's size.
        mark->setAnchorPoint(engine::Vec2(0, 0));
    }
    const engine::Size own = m_pSortMark->getContentSize();
    const engine::Size target = button->getContentSize();
    // The checks avoid dividing by a zero size. A marker 40 wide on a button 100 wide is scaled by
    // 2.5.
    if (own.width > 0) m_pSortMark->setScaleX(target.width / own.width);
    if (own.height > 0) m_pSortMark->setScaleY(target.height / own.height);
    button->addChild(m_pSortMark.get(), 10);
}

// Does nothing when no marker is up. The sprite is released here, so the next sort creates a new
// one.
void CStallLogic::UnSelEff()
{
    if (!m_pSortMark) return;
    m_pSortMark->removeFromParent();
    m_pSortMark = nullptr;
}

}  // namespace Dax
