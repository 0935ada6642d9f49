/*
 * Turns a three-integer payload into a one-item purchase dialog and a tap on its buy button into a
 * single claim request. Init stores the ids, resolves the item and only then loads the window and
 * wires the buttons; OnOK later reads the stored ids back. Failed steps of Init and both buttons
 * leave by the same route, a posted close message.
 */
#include "ActivityPanels/CycleActivityBuy.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CCycleActivityBuy.log";

void Close() { ::SendMsg(MsgId::kCycleBuyClose, nullptr, 0); }

} // namespace

const char* const CCycleActivityBuy::kLayout = "ui/loop_pay1.ui";
const char* const CCycleActivityBuy::kCellLayout = "ui/zone_pass_grid.ui";

CCycleActivityBuy::CCycleActivityBuy() {}

CCycleActivityBuy::~CCycleActivityBuy() { m_window.Close(); }

void CCycleActivityBuy::Init(CDataParse& parser)
{
    // The reads consume the payload front to back, so their order must match the sender's:
    // activity id, type, item.
    m_nActivityID = parser.ReadINT();
    m_nActivityType = parser.ReadINT();
    m_nItemID = parser.ReadINT();
    // Copper (-1) and gold (-2) are item templates too: the id goes as its 32-bit pattern.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The cast turns -1 into 4294967295 and -2 into 4294967294. The dynamic_cast gives null for a
    // template of another kind, so one test below covers a missing manager, an unknown id and a
    // non-item.
    CItem* item = templates
                      ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(m_nItemID)))
                      : nullptr;
    if (!item) {
        Sarnik::CLog::Log(kLog, "创建数据无法解析: 物品 %d 不是道具", m_nItemID);
        Close();
        return;
    }
    // Place is tried only after Load has succeeded.
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "m_pRootUI创建失败...");
        Close();
        return;
    }
    CWidgetForm* root = m_window.GetWindow();
    root->setVisible(true);

    // The item alone: no count, tip or colour frame.
    if (CWidgetForm* cell = CWidgetForm::Node(kCellLayout)) {
        for (const char* mark : {"currency_item_wron1", "currency_item_lock1"})
            if (CStaticImage* image = dynamic_cast<CStaticImage*>(cell->GetChild(mark)))
                image->setVisible(true);
        if (CIcon* icon = dynamic_cast<CIcon*>(cell->GetChild("icon_tb"))) {
            icon->SetForeImage(item->GetItemImageName());
            // The cell takes its position from the placeholder, so moving currency_grid_11 in the
            // layout moves the item too.
            if (CStaticImage* place = m_window.Find<CStaticImage>("currency_grid_11")) {
                cell->setPosition(place->getPosition());
                root->addChild(cell);
            }
        }
    }
    if (CStaticText* name = m_window.Find<CStaticText>("static_txt_mc"))
        name->SetText(UIText(108500011));
    // The quantity is always 1 and is not sent.
    if (CEditbox* count = m_window.Find<CEditbox>("static_txt_sz")) {
        count->SetMaxTextNum(10);
        count->SetText("1");
        count->SetColor(255, 255, 255);
        count->SetIsEnable(false);
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivityBuy::OnExit));
    if (CButton* buy = m_window.Find<CButton>("batch_btn_use_u1")) {
        buy->SetText(UIText(100910012));
        buy->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivityBuy::OnOK));
    }
    // With the quantity fixed, the step buttons are disabled and get no listener.
    for (const char* step : {"batch_btn_add_u1", "batch_btn_reduce_u1"})
        if (CButton* button = m_window.Find<CButton>(step))
            button->SetIsEnable(false);
}

void CCycleActivityBuy::Destroy() { m_window.Close(); }

void CCycleActivityBuy::OnOK(CWidget*)
{
    // -1 is what both fields hold until Init has read a payload; if either still has it, nothing
    // is sent, yet the dialog closes.
    if (m_nActivityID != -1 && m_nActivityType != -1) {
        CDataBuff request;
        request.PushInt(MsgId::kActivityRewardCollect);
        request.PushInt(m_nActivityID);
        request.PushInt(m_nActivityType);
        request.PushInt(0);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    Close();
}

void CCycleActivityBuy::OnExit(CWidget*) { Close(); }

} // namespace Dax
