/*
 * Shows one skill book and turns the player's choice into messages about it. OpenUI keeps the book
 * id and instance from its message in members, and both OnLearn and OnCheck send them on through
 * _PostWithBook. OnClose only posts a request, and CloseUI does the closing. AddBookGrid stands
 * apart from the class because the result panel draws its books with it too.
 */
#include "Logic/ProtectLection/CheckupUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CCheckupUI::kLayout = "ui/hufu_bookues.ui";

namespace {

CItem* Book(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

} // namespace

CWidgetForm* AddBookGrid(CWidgetForm* host, CWidget* placeholder, int itemId)
{
    CItem* item = Book(itemId);
    // Everything is checked before the cell is made, so a failure leaves no cell without a parent.
    if (!host || !placeholder || !item)
        return nullptr;
    CWidgetForm* cell = CWidgetForm::Node("ui/zone_pass_grid.ui");
    if (!cell)
        return nullptr;
    if (CIcon* icon = dynamic_cast<CIcon*>(cell->GetChild("icon_tb"))) {
        icon->SetForeImageVisible(true);
        icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        icon->SetForeImage(item->GetItemImageName());
    }
    // The position is copied once; the cell does not follow the placeholder if that moves later.
    cell->setPosition(placeholder->getPosition());
    host->addChild(cell);
    return cell;
}

CCheckupUI::CCheckupUI() {}

CCheckupUI::~CCheckupUI() { m_window.Close(); }

void CCheckupUI::OpenUI(CDataParse& parser)
{
    if (!m_window.Load(kLayout))
        return;
    const int book = parser.ReadINT();
    const unsigned long long instance = parser.ReadINT_64();
    // The window is already loaded at this point, so it has to be closed again here. The members
    // still hold the previous book, as they are set only after this check.
    if (parser.Failed()) {
        ReportNoFileInfo("amulet skill book: 401 cut short, dropped");
        m_window.Close();
        SendMsg(MsgId::kAmuletAppraisalClose, nullptr, 0);
        return;
    }
    m_nBookId = book;
    m_llBookInstance = instance;
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCheckupUI::OnClose));
    if (CButton* learn = m_window.Find<CButton>("currency_btn411")) {
        learn->SetText(UIText(109610059));
        learn->SetEventListener(this, static_cast<WidgetCallBack>(&CCheckupUI::OnLearn));
    }
    if (CButton* check = m_window.Find<CButton>("currency_btn412")) {
        check->SetText(UIText(109610060));
        check->SetEventListener(this, static_cast<WidgetCallBack>(&CCheckupUI::OnCheck));
    }
    CItem* item = Book(m_nBookId);
    // An unknown item sets an empty name, which replaces whatever text the layout came with.
    if (CStaticText* name = m_window.Find<CStaticText>("static_txt1"))
        name->SetText(item ? item->GetItemName() : std::string());
    AddBookGrid(m_window.GetWindow(), m_window.Find<CWidget>("icon1"), m_nBookId);
    m_window.Place();
}

void CCheckupUI::CloseUI() { m_window.Close(); }

void CCheckupUI::OnClose(CWidget*) { SendMsg(MsgId::kAmuletAppraisalClose, nullptr, 0); }

void CCheckupUI::_PostWithBook(unsigned int id, bool withMode) const
{
    CDataBuff out;
    // With the mode the message is {1, id, instance}, 16 bytes, which is what
    // CCheckupResultUI::OpenUI reads, 1 being its kConfirm. Without it the message is just the id
    // and instance, 12 bytes.
    if (withMode)
        out.PushInt(1);
    out.PushInt(m_nBookId);
    out.PushUInt64(m_llBookInstance);
    SendMsg(id, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CCheckupUI::OnLearn(CWidget*)
{
    CProtectLectionLogic* logic = CProtectLectionLogic::GetInstance();
    // Amulet ids are layer x 10 + star, so 19 still belongs to layer 1 and 20 is the first id that
    // passes.
    if (logic && logic->GetAmuletInfo()->amulet_id > 19) {
        _PostWithBook(MsgId::kAmuletStudyOpen, false);
        return;
    }
    // Below that layer, or without the logic object, the player gets a text and this panel stays
    // open.
    CReportMessageEvent report;
    report.nType = 0;
    report.strText = UIText(109610104);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

void CCheckupUI::OnCheck(CWidget*)
{
    // The result panel is requested first, then this one asks to be closed; OnLearn sends no such
    // close.
    _PostWithBook(MsgId::kAmuletAppraisalResult, true);
    SendMsg(MsgId::kAmuletAppraisalClose, nullptr, 0);
}

} // namespace Dax
