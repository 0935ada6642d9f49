#include "Logic/StarArray/StarArrayStoneListUI.h"

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStarArrayStoneListUI::kLayout = "ui/crystalball_list.ui";

namespace {
const char* const kLog = "CStarArrayStoneListUI.log";
} // namespace

CStarArrayStoneListUI::CStarArrayStoneListUI() {}

CStarArrayStoneListUI* CStarArrayStoneListUI::CreateUI()
{
    CStarArrayStoneListUI* list = new CStarArrayStoneListUI();
    if (!list->Init()) {
        delete list;
        return nullptr;
    }
    return list;
}

CStarArrayStoneListUI::~CStarArrayStoneListUI()
{
    for (CItemIconBox* box : m_listIconBox) {
        CItem* item = box->GetBindingItem();
        box->UnBinding();
        delete item;
    }
    m_listIconBox.clear();
    m_pScroll = nullptr;
    m_window.Close();
    m_pContainer.reset();
}

bool CStarArrayStoneListUI::Init()
{
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::Init Node the ui file of %s failed!!!", kLayout);
        return false;
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    m_pScroll = m_window.Find<CScrollWidget>("flip_area1");
    if (!close || !m_pScroll) {
        Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::Init get the child of close btn failed!!!");
        m_pScroll = nullptr;
        return false;
    }
    m_pContainer = CWidgetForm::Node("ui/itemsbar.ui");
    if (!m_pContainer) {
        Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::Init Node container failed!!!");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CStarArrayStoneListUI::OnCloseBtnClicked));
    std::list<int> stones;
    if (CBackPackage* bag = CBackPackage::GetInstance())
        bag->GetCanMergeStoneList(stones);
    if (!stones.empty())
        CreateItemIconBox(stones);
    return true;
}

void CStarArrayStoneListUI::CreateItemIconBox(std::list<int>& stoneIds)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    for (int id : stoneIds) {
        ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
        if (!tpl) {
            Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::CreateItemIconBox get iTemplate data fail!!!");
            return;
        }
        CItem* item = dynamic_cast<CItem*>(
            templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(id), ECT_ITEM, nullptr));
        if (!item) {
            Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::CreateItemIconBox creat item fail!!!");
            return;
        }
        item->SetItemCurrentNum(bag ? bag->GetItemNumNotExpired(id) : 0);
        CItemIconBox* box = CItemIconBox::Node(m_pContainer.get(), false, 0.f, 0.f);
        if (!box) {
            Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::CreateItemIconBox create item icon box failed!!!");
            delete item;
            return;
        }
        box->Binding(item);
        box->FlashUI();
        m_pContainer->addChild(box);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStarArrayStoneListUI::OnIconClicked));
        m_listIconBox.push_back(box);
    }
    UpdateIconPos();
}

void CStarArrayStoneListUI::UpdateIconPos()
{
    if (m_listIconBox.empty()) {
        Sarnik::CLog::Log(kLog, "CStarArrayStoneListUI::UpdateIconPos there doesn't have Icon Box!!!");
        return;
    }
    const int n = static_cast<int>(m_listIconBox.size());
    const float gap = PixelToPhysical(10.f);
    float w = 0.f, h = 0.f;
    int k = 0;
    for (CItemIconBox* box : m_listIconBox) {
        w = box->getContentSize().width;
        h = box->getContentSize().height;
        const int c = k % kPerRow;
        const int r = n / kPerRow - k / kPerRow;
        box->setPosition(c * w + c * gap + w / 2, r * h + r * gap + h / 2);
        ++k;
    }
    const float height = static_cast<float>(n / kPerRow + 1) * (h + gap);
    if (!m_pScroll)
        return;
    m_pScroll->SetContainer(m_pContainer.get());
    m_pScroll->SetDirection(1);
    m_pScroll->SetStandEdge(1);
    m_pScroll->SetContainerSize(engine::Size(m_pScroll->getContentSize().width, height));
    m_pScroll->SetContainerOffset(engine::Vec2(0.f, m_pScroll->getContentSize().height - height), false);
    m_pScroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"), m_window.Find<CStaticImage>("currency_icon_d1"));
}

void CStarArrayStoneListUI::OnIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    if (box && box->GetBindingItem()) {
        CDataBuff payload;
        payload.PushInt(static_cast<int>(box->GetBindingItem()->GetTempleteId()));
        SendMsg(MsgId::kStarStoneSelect, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    }
    SendMsg(MsgId::kStarStoneListClose, nullptr, 0);
}

void CStarArrayStoneListUI::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kStarStoneListClose, nullptr, 0); }

} // namespace Dax
