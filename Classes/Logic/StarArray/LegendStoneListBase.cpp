/*
 * Shows a list of stones as a scrolling grid of icon boxes and turns a tap into messages for the
 * panel that opened it. Init opens the window, takes the stone ids from the derived class, has one
 * box made for each and then lays them out. Each box is bound to an item created here, and
 * DropStoneItem must free that item while the box still exists. The two free functions do the same
 * binding and freeing for the merge panel's own boxes.
 */
#include "Logic/StarArray/LegendStoneListBase.h"

#include <string>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLegendStoneListBase::kLayout = "ui/crystalball_list.ui";

// The new item is made before the box is touched, so a failure up to that point leaves the
// previous stone on show. The box pointer is the caller's own, passed by reference: it stays null
// when no box can be made, and the next call tries again.
void ShowStoneInBox(CWindowHolder& window, int stoneId, CItemIconBox*& box, int pos, const char* log)
{
    CWidgetForm* form = window.GetWindow();
    if (!form)
        return;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || !templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(stoneId))) {
        Sarnik::CLog::Log(log, "SetStoneData no item template %d", stoneId);
        return;
    }
    CItem* item = dynamic_cast<CItem*>(
        templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(stoneId), ECT_ITEM, nullptr));
    if (!item) {
        Sarnik::CLog::Log(log, "SetStoneData creat item fail!!!");
        return;
    }
    // An existing box is reused, which keeps its place in the form and its tap listener; only the
    // item is exchanged.
    if (box) {
        DropStoneItem(box);
        box->Binding(item);
        box->FlashUI();
        return;
    }
    const std::string name = "icon" + std::to_string(pos);
    CIcon* icon = window.Find<CIcon>(name.c_str());
    if (!icon) {
        Sarnik::CLog::Log(log, "SetStoneData get the Icon %s failed!!!", name.c_str());
        delete item;
        return;
    }
    // The box goes to the icon's position plus half its size: an icon at x 100 that is 80 wide
    // puts it at x 140.
    const engine::Size& size = icon->getContentSize();
    box = CItemIconBox::Node(form, false, icon->getPositionX() + size.width / 2, icon->getPositionY() + size.height / 2);
    if (!box) {
        Sarnik::CLog::Log(log, "SetStoneData create item icon box failed!!!");
        // No box holds the item yet, so it has to be deleted here.
        delete item;
        return;
    }
    box->Binding(item);
    box->FlashUI();
    form->addChild(box);
}

void DropStoneItem(CItemIconBox* box)
{
    if (!box)
        return;
    // The item is fetched before UnBinding, while the box can still hand it over. The box itself
    // lives on and can be bound again.
    CItem* item = box->GetBindingItem();
    box->UnBinding();
    delete item;
}

CLegendStoneListBase::CLegendStoneListBase(unsigned int selectId, unsigned int closeId)
    : m_nSelectId(selectId), m_nCloseId(closeId)
{
}

CLegendStoneListBase::~CLegendStoneListBase()
{
    // The items go first, because their boxes are children of the container released at the end.
    for (CItemIconBox* box : m_listIconBox)
        DropStoneItem(box);
    m_listIconBox.clear();
    m_pScroll = nullptr;
    m_window.Close();
    m_pContainer.reset();
}

bool CLegendStoneListBase::Init()
{
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(LogFile(), "Init Node the ui file of %s failed!!!", kLayout);
        return false;
    }
    // Bound before placing, so that a layout without one of them is not opened and the
    // widget is named.
    m_window.Bind("currency_btn_close_u21", m_pCloseBtn);
    m_window.Bind("flip_area1", m_pScroll);
    // Taken before Place so that the failure branch can tell a missing widget from a window that
    // did not open.
    const bool bound = m_window.AllBound();
    if (!m_window.Place()) {
        if (bound)
            Sarnik::CLog::Log(LogFile(), "Init Node the ui file of %s failed!!!", kLayout);
        else
            Sarnik::CLog::Log(LogFile(), "Init get the child of the list form failed!!!");
        return false;
    }
    CButton* close = m_pCloseBtn;
    m_pContainer = CWidgetForm::Node("ui/itemsbar.ui");
    if (!m_pContainer) {
        Sarnik::CLog::Log(LogFile(), "Init Node container failed!!!");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendStoneListBase::OnCloseBtnClicked));
    std::list<int> stones;
    StoneIds(stones);
    // An empty list still opens the window, just without any icons.
    if (!stones.empty())
        CreateItemIconBox(stones);
    return true;
}

void CLegendStoneListBase::CreateItemIconBox(const std::list<int>& stoneIds)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    for (int id : stoneIds) {
        // A stone that cannot be shown ends the grid here, without layout.
        ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
        CItem* item = tpl ? dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(id),
                                                                               ECT_ITEM, nullptr))
                          : nullptr;
        if (!item) {
            Sarnik::CLog::Log(LogFile(), "CreateItemIconBox no item of %d", id);
            return;
        }
        item->SetItemCurrentNum(bag ? bag->GetItemNumNotExpired(id) : 0);
        CItemIconBox* box = CItemIconBox::Node(m_pContainer.get(), false, 0.f, 0.f);
        if (!box) {
            Sarnik::CLog::Log(LogFile(), "CreateItemIconBox create item icon box failed!!!");
            delete item;
            return;
        }
        box->Binding(item);
        box->FlashUI();
        m_pContainer->addChild(box);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendStoneListBase::OnIconClicked));
        // The box is recorded as soon as it holds its item, so the destructor frees the items of a
        // grid that ended early too.
        m_listIconBox.push_back(box);
    }
    UpdateIconPos();
}

void CLegendStoneListBase::UpdateIconPos()
{
    if (m_listIconBox.empty() || !m_pScroll)
        return;
    const int k = static_cast<int>(m_listIconBox.size());
    const float g = PixelToPhysical(10.f);
    float w = 0.f, h = 0.f;
    int c = 0;
    // Rows count upward from the bottom, so the first box gets the highest row. Six stones start
    // at row 1: four go there and two in row 0.
    int r = k / kPerRow;
    // Four a row from the top row down; with a multiple of four the bottom row stays empty.
    for (CItemIconBox* box : m_listIconBox) {
        w = box->getContentSize().width;
        h = box->getContentSize().height;
        if (c > kPerRow - 1) {
            --r;
            c = 0;
        }
        // With boxes 80 wide and a gap of 10, column 2 is centred at 160 + 20 + 40 = 220.
        box->setPosition(c * w + c * g + w / 2, r * h + r * g + h / 2);
        box->FlashUI();
        ++c;
    }
    // Uses the size of the last box placed, so the boxes are taken to be equally large. Six stones
    // give 6 / 4 + 1 = 2 rows.
    const float height = static_cast<float>(k / kPerRow + 1) * (h + g);
    m_pScroll->SetContainer(m_pContainer.get());
    m_pScroll->SetDirection(1);
    m_pScroll->SetStandEdge(1);
    m_pScroll->SetContainerSize(engine::Size(m_pScroll->getContentSize().width, height));
    // Brings the top row into view: a scroll area 300 high over a content of 540 starts at offset
    // -240.
    m_pScroll->SetContainerOffset(engine::Vec2(0.f, m_pScroll->getContentSize().height - height), false);
    m_pScroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"), m_window.Find<CStaticImage>("currency_icon_d1"));
}

void CLegendStoneListBase::OnIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    if (box && box->GetBindingItem()) {
        CDataBuff payload;
        payload.PushInt(static_cast<int>(box->GetBindingItem()->GetTempleteId()));
        SendMsg(m_nSelectId, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    }
    // Sent last, because the merge panel answers it by deleting this list. A box without an item
    // only closes the list.
    SendMsg(m_nCloseId, nullptr, 0);
}

void CLegendStoneListBase::OnCloseBtnClicked(CWidget*) { SendMsg(m_nCloseId, nullptr, 0); }

} // namespace Dax
