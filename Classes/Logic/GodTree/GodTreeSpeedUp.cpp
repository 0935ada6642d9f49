// Hurrying the own fruits: the view buttons that pick a ripe fruit or speed a growing one
// up (an ordinary fruit directly, the silver or gold fruit for gold after the gold-spend
// confirmation), the ripen dialog that ripens the silver or gold fruit several times in a
// row, and the notice a sped-up ordinary fruit's result shows in the page.

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGodTree::kRipenLayout = "ui/tree_quicken.ui";

namespace {

const int kPickCaption = 103220011;
const int kSpeedCaption = 103220012;
const int kGoldSilverSpeedCaption = 103220013;
const unsigned int kConsumeConfirm = 491;
const unsigned int kRipenClose = 505;
const int kSilverPrice = 30;
const int kGoldPrice = 50;

// The leading decimal number of a text, 0 without one; held below the dialog's maximum
// long before it could overflow.
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        if (n > 100000)
            return 100000;
    }
    return n;
}

void PostConsume(const CDataBuff& b) { SendMsg(kConsumeConfirm, b.GetData(), static_cast<unsigned int>(b.GetLength())); }

}  // namespace

void CGodTree::_PickSlot(int slot, long long fruitId)
{
    FruitIconAction(slot);
    m_llLastFruitID = static_cast<unsigned long long>(fruitId);
    m_stYijianInfo[slot].bPending = true;
    m_stYijianInfo[slot].llPendingFruitID = m_llLastFruitID;
}

void CGodTree::SinglePickSpeedBtnClick(CWidget* widget)
{
    CButton* button = m_myTree.Find<CButton>("currency_btn213");
    if (!widget || !m_pMineViewForm || m_llSelectFruitID == 0 || m_nSelectIndex < 0 || m_nSelectIndex >= kSlots ||
        !button)
        return;
    // What the button does follows its caption, which the view and the countdown keep.
    const std::string caption = button->GetText();
    const std::string speedCaption = UIText(kSpeedCaption) + "(" + std::to_string(m_stManFruitInfo.nSpeedUpCount) +
                                     "/" + std::to_string(m_nSpeedUpLimit) + ")";
    if (caption == UIText(kPickCaption)) {
        _PickSlot(m_nSelectIndex, static_cast<long long>(m_llSelectFruitID));
    } else if (caption == speedCaption) {
        CDataBuff b;
        b.PushInt(133202);
        b.PushChar(2);
        b.PushUInt64(m_llSelectFruitID);
        SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
        button->SetIsEnable(false);
        CPresageLogic* presage = CPresageLogic::GetInstance();
        if (presage && !presage->GetShowFormat(kPresageSubType).empty()) {
            const std::vector<std::string>& parts = _RemindParts(presage->GetShowFormat(kPresageSubType));
            if (parts.size() == 2) {
                CDataBuff todo;
                todo.PushInt(kPresageSubType);
                if (IsHaveCanPick()) {
                    todo.PushString(parts[0]);
                    SendMsg(412, todo.GetData(), static_cast<unsigned int>(todo.GetLength()));
                } else {
                    SendMsg(413, todo.GetData(), static_cast<unsigned int>(todo.GetLength()));
                }
            }
        }
    }
    CloseSelectForm();
}

void CGodTree::GoldSilverFruitPickSpeedBtnClick(CWidget* widget)
{
    if (!widget || !m_goldSilver.GetWindow() || m_llSelectFruitID == 0 || m_nSelectIndex < 0 ||
        m_nSelectIndex >= kSlots || !m_pGoldSilverBtn)
        return;
    const std::string caption = m_pGoldSilverBtn->GetText();
    if (caption == UIText(kPickCaption)) {
        _PickSlot(m_nSelectIndex, static_cast<long long>(m_llSelectFruitID));
        // The roulette runs only when the reward has a cell to go to.
        CBackPackage* bag = CBackPackage::GetInstance();
        if (bag && bag->GetUnUsedCell() != -1)
            m_nRewardState = 1;
    } else if (caption == UIText(kGoldSilverSpeedCaption)) {
        CDataBuff b;
        b.PushInt(1);
        b.PushInt(m_nSpeedUpCost);
        b.PushInt(133203);
        b.PushUInt64(m_llSelectFruitID);
        PostConsume(b);
    }
    m_pGoldSilverBtn->RemoveHintEffect();
    CloseSelectForm();
}

// ---- the ripen dialog ----

void CGodTree::OnOpenRipenUI()
{
    if (m_ripen.GetWindow() || !m_ripen.Load(kRipenLayout))
        return;
    // Bound into members: the holder clears them when the dialog closes.
    m_ripen.Bind("currency_btn_close_d21", m_pRipenClose);
    m_ripen.Bind("editbox", m_pRipenEdit);
    m_ripen.Bind("max_btn", m_pRipenMax);
    m_ripen.Bind("currency_btn211", m_pRipenConfirm);
    for (int i = 0; i < 6; ++i)
        m_ripen.Bind(("static_txt" + std::to_string(i)).c_str(), m_pRipenText[i]);
    CButton* close = m_pRipenClose;
    CButton* max = m_pRipenMax;
    CButton* confirm = m_pRipenConfirm;
    CStaticText* const* texts = m_pRipenText;
    if (!m_ripen.AllBound()) {
        m_ripen.Close();
        return;
    }
    static const int kTexts[6] = {103210019, 103210020, 103210021, 103210024, 103210022, 103210023};
    for (int i = 0; i < 6; ++i)
        texts[i]->SetText(UIText(kTexts[i]));
    max->SetText(UIText(103210025));
    confirm->SetText(UIText(103210026));
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::RipenCloseClick));
    max->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::OnMaxClick));
    confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::OnRipenBtnClick));
    m_pRipenEdit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CGodTree::OnEditChange));
    m_pRipenEdit->SetMaxTextNum(2);
    m_pRipenEdit->SetIsEnable(true);
    m_pRipenEdit->SetText("1");
    if (m_ripen.Place())
        m_ripen.GetWindow()->setVisible(true);
}

void CGodTree::OnCloseRipenUI() { m_ripen.Close(); }

void CGodTree::RipenCloseClick(CWidget* widget)
{
    if (widget)
        SendMsg(kRipenClose, nullptr, 0);
}

void CGodTree::OnEditChange(const std::string& text)
{
    if (text.empty() || !m_ripen.GetWindow() || !m_pRipenEdit)
        return;
    int count = LeadingNumber(text);
    if (count > kMaxRipenings)
        count = kMaxRipenings;
    m_pRipenEdit->SetText(std::to_string(count));
}

void CGodTree::OnMaxClick(CWidget* widget)
{
    if (widget && m_pRipenEdit)
        m_pRipenEdit->SetText(std::to_string(kMaxRipenings));
}

void CGodTree::OnRipenBtnClick(CWidget* widget)
{
    if (!widget || (m_nRipenKind != 1 && m_nRipenKind != 2) || !m_pRipenEdit)
        return;
    // The box holds at most two digits; an emptied box asks for 0 ripenings at cost 0.
    const int count = LeadingNumber(m_pRipenEdit->GetText());
    CDataBuff b;
    b.PushInt(2);
    b.PushInt(count * (m_nRipenKind == 1 ? kSilverPrice : kGoldPrice));
    b.PushInt(133207);
    b.PushChar(static_cast<char>(m_nRipenKind));
    b.PushInt(count);
    PostConsume(b);
}

// ---- the result notice ----

void CGodTree::ShowSingleFruitInfo(const SSingleFruitInfo& info)
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    CWidgetForm* page = m_myTree.GetWindow();
    if (info.byAction != 3 || info.stFruit.byKind != 0 || !page || info.stFruit.vecGroupID.empty() || !table)
        return;
    const int group = info.stFruit.vecGroupID[0];
    const int total = table->GetTotalTimeByGroupID(group);
    if (total <= 0)
        return;
    const std::string time = GetTimeString(static_cast<int>(static_cast<double>(total) * 0.2), 5);
    engine::Sequence* fade = engine::Sequence::create(engine::Delay::create(5.0f), engine::FadeOut::create(0.5f));
    if (!fade)
        return;
    fade->setTag(1);
    const std::string text = "【" + table->GetFruitName(group) + "】" + UIText(103220001) + time + UIText(103220002) +
                             std::to_string(info.nActionValue);
    // A newer result replaces the one still showing.
    if (m_pSpeedUpTip) {
        m_pSpeedUpTip->stopAllActions();
        m_pSpeedUpTip->removeFromParentAndCleanup(true);
        m_pSpeedUpTip.reset();
    }
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(20.f));
    if (!label)
        return;
    label->setColor(engine::Color3B(255, 215, 0));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(PixelToPhysical(450.f), PixelToPhysical(190.f));
    m_pSpeedUpTip = label;
    page->addChild(label);
    label->runAction(fade);
}

}  // namespace Dax
