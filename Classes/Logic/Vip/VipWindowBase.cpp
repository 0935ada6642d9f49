/*
 * Runs the life of a window on the shared VIP layout, from opening to closing. OpenUI goes through
 * _InitUI, which drops an earlier window, loads and binds the widgets and lets the derived class
 * bind and dress its own; only then does _SetData fill the window. A reward strip takes three
 * steps in order: _StartRewardStrip, _AddReward for an icon, _EndRewardStrip. The maps m_icons and
 * m_items share the reward index, which is how a tapped icon leads to its item.
 */
#include "Logic/Vip/VipWindowBase.h"

#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kContainer = "ui/itemsbar.ui";

}  // namespace

const char* const CVipWindowBase::kLayout = "ui/vipmain.ui";

// Only a reference to the texts is kept, so the struct must outlive the window.
CVipWindowBase::CVipWindowBase(const SVipWindowTexts& texts) : m_texts(texts) {}

// The items are raw pointers owned by this object. DropItems empties both maps, so an earlier
// CloseUI leaves nothing to delete twice.
CVipWindowBase::~CVipWindowBase()
{
    // The window's own destructor runs CloseUI; the holder removes a window left over.
    vipui::DropItems(m_icons, m_items);
}

// The item stays the window's: the pointer is dead once the strip is started again or the window
// closes.
CItem* CVipWindowBase::GetRewardItem(int index) const
{
    std::map<int, CItem*>::const_iterator it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

void CVipWindowBase::OpenUI()
{
    if (!_InitUI()) {
        m_texts.fail("init ui failed.");
        return;
    }
    _SetData();
}

bool CVipWindowBase::_InitUI()
{
    // Opening an open window rebuilds it, because the binds below write into the same pointers.
    CloseUI();
    if (!m_holder.Load(kLayout)) {
        m_texts.fail("init the root ui failed.");
        return false;
    }
    if (m_texts.rootName)
        m_holder.GetWindow()->SetName(m_texts.rootName);
    // No single bind is tested. AllBound answers for these and for what _BindOwn adds, so _BindOwn
    // has to run before it.
    m_holder.Bind("static_txt2", m_pName);
    m_holder.Bind("flip_area_shouchong", m_pRewardScroll);
    m_holder.Bind("form_btn", m_pVipListForm);
    m_holder.Bind("flip_area", m_pInfoScroll);
    m_holder.Bind("currency_btn_close_d1", m_pCloseBtn);
    m_holder.Bind("static_txt1", m_pTitle);
    m_holder.Bind("static_txt4", m_pHint);
    _BindOwn(m_holder);
    if (!m_holder.AllBound()) {
        m_texts.fail("get child of root form failed.");
        m_holder.Close();
        return false;
    }
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CVipWindowBase::_OnCloseBtnClick));
    _DressOwn();
    if (!m_holder.Place()) {
        m_texts.fail("init the root ui failed.");
        return false;
    }
    // A missing frame does not fail the opening: the pointer stays null, which is why the code
    // that moves the frame tests it first.
    m_pSelectFrame = vipui::MakeSelectionFrame(m_pVipListForm, m_texts.fail);
    m_nSelected = 0;
    return true;
}

void CVipWindowBase::CloseUI()
{
    // A closed window keeps what it holds: the reward window's countdown, set by a state
    // that came while it was closed, runs from the next open.
    if (!m_pRoot && !m_holder.GetWindow())
        return;
    m_holder.Close();
    m_pName = m_pTitle = m_pHint = nullptr;
    m_pRewardScroll = m_pInfoScroll = nullptr;
    m_pVipListForm = nullptr;
    m_pCloseBtn = nullptr;
    m_pSelectFrame = nullptr;
    m_grades.clear();
    _ForgetOwn();
    // Runs after the window is closed, so the icons leave the screen before the items bound to
    // them are deleted.
    vipui::DropItems(m_icons, m_items);
}

CWidgetForm* CVipWindowBase::_StartRewardStrip(vipui::SRewardLayers& layers)
{
    if (!m_pRewardScroll) {
        m_texts.fail(m_texts.noScroll);
        return nullptr;
    }
    m_pRewardScroll->removeAllChildrenWithCleanup(true);
    vipui::DropItems(m_icons, m_items);
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        m_texts.fail(m_texts.noContainer);
        return nullptr;
    }
    // The container is not in the scroll yet; _EndRewardStrip puts it there.
    return vipui::MakeRewardLayers(container, layers, m_texts.fail) ? container : nullptr;
}

bool CVipWindowBase::_AddReward(CWidgetForm* container, int index, int itemId, int num, int seconds,
                                const vipui::SRewardLayers& layers)
{
    return vipui::AddRewardItem(container, index, itemId, num, seconds, layers, this,
                                static_cast<WidgetCallBackOf>(&CVipWindowBase::_OnRewardItemClick), m_icons, m_items,
                                m_texts.fail);
}

void CVipWindowBase::_EndRewardStrip(CWidgetForm* container, int count)
{
    // Matches the centres AddRewardItem uses: with 4 icons the strip is 296 by 74 design pixels,
    // and the last icon, centred at 259, ends exactly at 296.
    container->setContentSize(
        engine::Size(PixelToPhysical(vipui::kCell * static_cast<float>(count)), PixelToPhysical(vipui::kCell)));
    // The scroll is not tested here, so call this only after _StartRewardStrip has returned a
    // container.
    m_pRewardScroll->SetContainer(container);
}

bool CVipWindowBase::_FillGrades()
{
    if (!m_pVipListForm) {
        m_texts.fail("the m_pVipListForm is null when want to show vip buttons");
        return true;
    }
    // A window filled again drops the buttons of its last fill; the frame stays.
    for (auto& entry : m_grades)
        m_pVipListForm->removeChild(entry.second, true);
    m_grades.clear();
    for (int j = 0; j < vipui::kGrades; ++j) {
        CWidget* button = vipui::MakeGradeButton(m_pVipListForm, j, this,
                                                 static_cast<WidgetCallBack>(&CVipWindowBase::_OnVipBtnClick),
                                                 m_texts.fail);
        // Buttons made before the failing one stay in the form and in m_grades, so the next fill
        // removes them.
        if (!button)
            return false;
        m_grades[j] = button;
    }
    // The selected index must be a key of m_grades, since operator[] would insert a null button
    // for any other. It is 0 or an index found in the map, and the loop has just filled 0 to 2.
    if (m_pSelectFrame)
        m_pSelectFrame->setPosition(m_grades[m_nSelected]->getPosition());
    vipui::ShowCardInfo(m_pInfoScroll, m_nSelected, m_texts.fail);
    return true;
}

void CVipWindowBase::_OnCloseBtnClick(CWidget*)
{
    ::SendMsg(m_texts.closeId, nullptr, 0);
}

void CVipWindowBase::_OnVipBtnClick(CWidget* widget)
{
    if (!widget) {
        m_texts.fail("the widget is null on its call back function.");
        return;
    }
    const int index = vipui::IndexOf(m_grades, widget);
    if (index >= 0)
        m_nSelected = index;
    if (m_pSelectFrame)
        m_pSelectFrame->setPosition(widget->getPosition());
    vipui::ShowCardInfo(m_pInfoScroll, m_nSelected, m_texts.fail);
}

void CVipWindowBase::_OnRewardItemClick(CWidget* widget)
{
    if (!widget) {
        m_texts.fail(m_texts.noTapWidget);
        return;
    }
    // An unknown icon gives -1. AddRewardItem refuses negative indexes, so no item has that key
    // and the tap ends in the log.
    CItem* item = GetRewardItem(vipui::IndexOf(m_icons, widget));
    if (!item) {
        m_texts.fail(m_texts.noTapItem);
        return;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 10, 0);
}

} // namespace Dax
