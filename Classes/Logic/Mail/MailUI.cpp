/*
 * Builds the mail window and the HUD mail button from layout files and turns clicks into messages.
 * The window is filled through two UpdateItem overloads: a vector of ids rebuilds the column of
 * entries, and a mail's details fill the texts and the attachment grid. A clicked entry only sends
 * requests; the shown mail changes when CMailLogic passes details in. Forms, batches and icon
 * boxes are retained while held and need a matching release, while entry buttons and labels are
 * borrowed from their forms.
 */
#include "Logic/Mail/MailUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Mail/MailLogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// The order matters: the batches made from these files go to SItemIconBoxParam by index.
const char* const kBatchFiles[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
// Five columns of 74 make 370 and two rows make 148, the two figures _BuildGrid uses for the grid
// size. Change them together.
const int kBoxSide = 74;
const int kGridColumns = 5;

// A label gets its text when it is there; false when it is not.
bool SetWord(CWidgetForm* form, const char* name, int id)
{
    CStaticText* label = dynamic_cast<CStaticText*>(form->GetChild(name));
    if (!label)
        return false;
    label->SetText(UIText(id));
    return true;
}

// Undoes the retain made when the form was stored. A form added to CWidgetMgr has to leave through
// it, any other through its parent; the pointer is nulled, so a second call does nothing.
void ReleaseForm(CWidgetForm*& form, bool registered)
{
    if (!form)
        return;
    if (registered) {
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
            widgets->removeChild(form, true);
    } else {
        form->removeFromParentAndCleanup(true);
    }
    form->release();
    form = nullptr;
}

} // namespace

// ---- the window ----

CMailUI::CMailUI()
{
    Init();
}

// Takes things down from the inside out: boxes before the batches they were built with, batches
// before the grid, and the main form last.
CMailUI::~CMailUI()
{
    _ClearBoxes();
    for (engine::SpriteBatch*& batch : m_pBatches) {
        if (!batch)
            continue;
        batch->removeFromParentAndCleanup(true);
        batch->release();
        batch = nullptr;
    }
    m_mapButtons.clear();
    ReleaseForm(m_pGrid, false);
    ReleaseForm(m_pListForm, false);
    ReleaseForm(m_pForm, true);
}

// Failure is not reported to the caller. Without the layouts or the widget manager m_pForm stays
// null, and the other methods test the pointers they need before using them.
void CMailUI::Init()
{
    if (m_pForm)
        return;
    CWidgetForm* form = CWidgetForm::Node("ui/bagmail.ui");
    CWidgetForm* list = CWidgetForm::Node("ui/bagmail_mail_btn.ui");
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !list || !widgets)
        return;
    // The members are set only once both forms and the manager exist, so the early return above
    // leaves nothing to undo.
    m_pForm = form;
    m_pForm->retain();
    m_pListForm = list;
    m_pListForm->retain();
    widgets->addChild(m_pForm);

    // The casts give null both for a missing child and for one of another type, so the single test
    // below covers both cases.
    m_pClose = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u1"));
    m_pCollect = dynamic_cast<CButton*>(form->GetChild("currency_btn411"));
    m_pTexts[0] = dynamic_cast<CStaticText*>(form->GetChild("static_txt2"));
    m_pTexts[1] = dynamic_cast<CStaticText*>(form->GetChild("static_txt6"));
    m_pTexts[2] = dynamic_cast<CStaticText*>(form->GetChild("static_txt1"));
    m_pListArea = dynamic_cast<CScrollWidget*>(form->GetChild("flip_area2"));
    m_pItemArea = dynamic_cast<CScrollWidget*>(form->GetChild("flip_area1"));
    if (!m_pClose || !m_pCollect || !m_pTexts[0] || !m_pTexts[1] || !m_pTexts[2] || !m_pListArea || !m_pItemArea) {
        // The window stays without content.
        m_pListArea = nullptr;
        m_pItemArea = nullptr;
        return;
    }
    m_fEntryW = list->getContentSize().width;
    m_fEntryH = list->getContentSize().height;
    m_pTexts[2]->SetReturnWidth(PixelToPhysical(358.f));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CMailUI::OnCloseBtnClicked));
    m_pCollect->SetEventListener(this, static_cast<WidgetCallBack>(&CMailUI::OnRecieveBtnClicked));
    // The grid must exist before the item area takes it as its container further down.
    if (!_BuildGrid()) {
        m_pItemArea = nullptr;
        return;
    }
    m_pListArea->SetContainerMark(dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_up1")),
                                  dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_d1")));
    m_pListArea->SetDirection(1);
    m_pListArea->SetCanFreeMove(true);
    m_pListArea->SetContainer(m_pListForm);
    m_pItemArea->SetContainerMark(dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_up2")),
                                  dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_d2")));
    m_pItemArea->SetDirection(1);
    m_pItemArea->SetCanFreeMove(true);
    m_pItemArea->SetContainer(m_pGrid);
    // View height minus grid height lines up the two edges at the highest y, where the first row
    // of attachments lies.
    m_pItemArea->SetContainerOffset(
        engine::Vec2(0.f, m_pItemArea->GetViewSize().height - m_pGrid->getContentSize().height), false);
    SetLanguageWord();
}

bool CMailUI::_BuildGrid()
{
    m_pGrid = CWidgetForm::Node("ui/itemsbar.ui");
    if (!m_pGrid)
        return false;
    m_pGrid->retain();
    m_pGrid->setContentSize(engine::Size(PixelToPhysical(370.f), PixelToPhysical(148.f)));
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBatchFiles[i]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch)
            return false;
        // Retained apart from the grid's own hold, because the destructor removes and releases
        // each batch itself.
        batch->retain();
        batch->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pBatches[i] = batch;
        m_pGrid->addChild(batch);
    }
    return true;
}

void CMailUI::UpdateItem(std::vector<unsigned long long>* ids)
{
    if (!ids || ids->empty() || !m_pListForm || !m_pListArea)
        return;
    // The map holds plain pointers to the buttons, so it is emptied before the form drops them.
    m_mapButtons.clear();
    m_pListForm->removeAllChildrenWithCleanup(true);
    float y = 0.f;
    for (unsigned long long id : *ids) {
        ButtonParam param;
        CButton* button = CButton::Node(&param);
        if (!button)
            continue;
        button->setContentSize(engine::Size(m_fEntryW, m_fEntryH));
        button->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // The first id sits at y = 0 and each later one an entry height further, so the last id,
        // whose detail CMailLogic requests, has the highest y.
        button->setPosition(engine::Vec2(0.f, y));
        button->SetAlign(40);
        button->SetIsEnable(true);
        button->SetTouchImage("currency_bagmail_d.png");
        button->SetImage("currency_bagmail_u.png");
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CMailUI::OnMailBtnClicked));
        m_pListForm->addChild(button, 80);
        m_mapButtons[id] = button;
        y += m_fEntryH;
    }
    const float height = m_fEntryH * static_cast<float>(ids->size());
    m_pListArea->SetContainerSize(engine::Size(m_fEntryW, height));
    // Lines up the highest entry with the edge of the view: five entries of height 40 in a view of
    // 120 give an offset of 120 - 200 = -80.
    m_pListArea->SetContainerOffset(engine::Vec2(0.f, m_pListArea->GetViewSize().height - height), false);
}

void CMailUI::UpdateItem(MailDetailInfo* mail)
{
    if (!mail)
        return;
    // This id changes only here, when details arrive. Until then the click handlers still act on
    // the mail shown before.
    m_llCurMailId = mail->llMailId;
    const std::string* texts[3] = {&mail->strFirst, &mail->strSecond, &mail->strThird};
    for (int i = 0; i < 3; ++i)
        if (m_pTexts[i])
            m_pTexts[i]->SetText(*texts[i]);
    // Must come before the new boxes: showing the same mail again brings the same CItem keys, and
    // overwriting their map entries would lose the retained boxes.
    _ClearBoxes();
    // The batches are filled in index order, so a set m_pBatches[2] means all three are there.
    if (!m_pGrid || !m_pBatches[2])
        return;
    int n = 0;
    for (CItem* item : mail->vecItems) {
        const float x = static_cast<float>((n % kGridColumns) * kBoxSide + kBoxSide / 2);
        // Items 0 to 4 take the row with the higher y, 5 to 9 the lower one. Item 0 lands at (37,
        // 111) and item 7 at (2 * 74 + 37, 37) = (185, 37). An index of 10 would fall on the place
        // of item 5, so this relies on kShownAttachments being 10.
        const float y = static_cast<float>(((9 - n) / kGridColumns) * kBoxSide + kBoxSide / 2);
        // Counted before the box is made, so a box whose Init fails leaves its place empty and
        // later items keep theirs.
        ++n;
        SItemIconBoxParam param(m_pBatches[0], m_pBatches[1], m_pBatches[2], x, y);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box)
            break;
        if (!box->Init(false)) {
            AssertError(__FILE__, "UpdateItem", __LINE__);
            continue;
        }
        // Only a box that passed Init is retained and put in the map, which keeps each release in
        // _ClearBoxes matched to one retain.
        box->retain();
        box->Binding(item);
        m_pGrid->addChild(box);
        m_mapBoxes[item] = box;
    }
}

void CMailUI::_ClearBoxes()
{
    for (auto& entry : m_mapBoxes) {
        entry.second->removeFromParentAndCleanup(true);
        entry.second->release();
    }
    m_mapBoxes.clear();
}

void CMailUI::SetLanguageWord()
{
    if (!m_pForm)
        return;
    // Each label waits for the one before it, the first one included.
    if (!SetWord(m_pForm, "static_txt7", 106010001))
        return;
    if (!SetWord(m_pForm, "static_txt5", 106010002))
        return;
    if (!SetWord(m_pForm, "static_txt4", 106010003))
        return;
    // Unlike the labels above, a missing button does not stop the last label from being set.
    if (m_pCollect)
        m_pCollect->SetText(UIText(106010004));
    SetWord(m_pForm, "static_txt3", 106010005);
}

void CMailUI::OnCloseBtnClicked(CWidget*)
{
    // Sent first because it needs m_llCurMailId: CMailLogic answers kMailClose by deleting this
    // window.
    CMailLogic::SendCollectRequest(m_llCurMailId);
    SendMsg(MsgId::kMailClose, nullptr, 0);
}

void CMailUI::OnRecieveBtnClicked(CWidget*)
{
    CMailLogic::SendCollectRequest(m_llCurMailId);
}

void CMailUI::OnMailBtnClicked(CWidget* widget)
{
    // The event brings only the widget, so the id is found by comparing button pointers.
    for (const auto& entry : m_mapButtons) {
        if (entry.second != widget)
            continue;
        CMailLogic::SendDetailRequest(entry.first);
        // Leaving the shown mail asks for its attachments too.
        CMailLogic::SendCollectRequest(m_llCurMailId);
        return;
    }
}

// ---- the HUD button ----

CMainMailBtn::CMainMailBtn() {}

CMainMailBtn::~CMainMailBtn()
{
    ReleaseForm(m_pForm, true);
    m_pButton = nullptr;
    m_pText = nullptr;
}

// False only without the layout or the widget manager, and CMailLogic then deletes the object. A
// form lacking its button or label still counts as made, but gets no click listener.
bool CMainMailBtn::Init()
{
    if (m_pForm)
        return true;
    CWidgetForm* form = CWidgetForm::Node("ui/bagmail_mail_xiaoxi.ui");
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return false;
    m_pForm = form;
    m_pForm->retain();
    widgets->addChild(m_pForm);
    CButton* button = dynamic_cast<CButton*>(form->GetChild("bagmail_icon201"));
    m_pText = dynamic_cast<CStaticText*>(form->GetChild("static_txt"));
    if (button && m_pText) {
        m_pButton = button;
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CMainMailBtn::OnMailBtnClicked));
    }
    return true;
}

void CMainMailBtn::UpdateMailNum(short count)
{
    // The label may be there without the button, and then the number is still shown.
    if (m_pText)
        m_pText->SetText(std::to_string(count));
}

void CMainMailBtn::OnMailBtnClicked(CWidget*)
{
    // The window is not opened from here: CMailLogic handles the message and ignores it while it
    // holds no ids or a window is already open.
    SendMsg(MsgId::kMailOpen, nullptr, 0);
}

} // namespace Dax
