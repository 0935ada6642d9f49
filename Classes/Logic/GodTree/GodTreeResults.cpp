// The list of the continuous ripening results: a header row per batch (the fruit and how
// many items it gave) followed by its items, the newest batch last; only the rows near the
// view exist as widgets.

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/GodTree/GodTree.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGodTree::kRewardLayout = "ui/treeflips.ui";

namespace {

const char* const kListLayout = "ui/itemsbar.ui";
const char* const kRowLayout = "ui/treeflips_content.ui";
const float kRowPitch = 30.f;
const float kContentWidth = 360.f;

}  // namespace

void CGodTree::OnOpenRewardUI()
{
    if (m_reward.GetWindow() || !m_reward.Load(kRewardLayout))
        return;
    m_reward.Bind("flip_area", m_pRewardScroll);
    m_reward.Bind("currency_btn_close_u11", m_pRewardClose);
    if (!m_reward.AllBound()) {
        _LogMissing(m_reward);
        m_reward.Close();
        return;
    }
    m_pRewardClose->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::RewardClose));
    if (!m_reward.Place())
        return;
    m_reward.GetWindow()->setVisible(true);
    ShowRewardsToArea();
}

void CGodTree::OnCloseRewardUI() { m_reward.Close(); }

void CGodTree::RewardClose(CWidget* widget)
{
    if (widget)
        SendMsg(509, nullptr, 0);
}

void CGodTree::ShowRewardsToArea()
{
    if (!m_pRewardScroll)
        return;
    m_pRewardScroll->removeAllChildrenWithCleanup(true);
    CWidgetForm* content = CWidgetForm::Node(kListLayout);
    if (!content)
        return;
    content->removeAllChildrenWithCleanup(true);
    const int n = static_cast<int>(m_vecRewardBrief.size());
    if (n == 0)
        return;
    const int shown = n < kMostRewardRows + 1 ? n : kMostRewardRows;
    // Position 0 is the newest row, at the bottom.
    for (int k = 0; k < shown; ++k)
        AddSingleReward(k, content, m_vecRewardBrief[static_cast<size_t>(n - 1 - k)]);
    content->setContentSize(
        engine::Size(PixelToPhysical(kContentWidth), PixelToPhysical(kRowPitch * static_cast<float>(n))));
    content->setPosition(0.f, 0.f);
    m_pRewardScroll->SetContainer(content);
    m_pRewardScroll->SetDirection(1);
    m_pRewardScroll->SetMinDistance(engine::Size(PixelToPhysical(kContentWidth), PixelToPhysical(kRowPitch)));
    m_pRewardScroll->SetBasicStartEnd(engine::Vec2(0.f, 0.f), 0, shown - 1);
    m_pRewardScroll->SetScrollOverOneCallBack(this,
                                              static_cast<ScrollOverOneHandler>(&CGodTree::CallBackRewardsAreaScroll));
}

void CGodTree::CallBackRewardsAreaScroll(int removeIndex, int addIndex)
{
    CWidgetForm* content = m_pRewardScroll ? m_pRewardScroll->GetContainer() : nullptr;
    const int n = static_cast<int>(m_vecRewardBrief.size());
    if (!content || n == 0)
        return;
    // The indexes come from the scroll widget: rows outside the list are never touched.
    if (removeIndex >= 0 && removeIndex < n)
        if (CWidgetForm* row = dynamic_cast<CWidgetForm*>(content->getChildByTag(removeIndex)))
            row->removeFromParentAndCleanup(true);
    if (addIndex >= 0 && addIndex < n)
        AddSingleReward(addIndex, content, m_vecRewardBrief[static_cast<size_t>(n - 1 - addIndex)]);
}

void CGodTree::AddSingleReward(int index, CWidgetForm* content, const SRewardbriefinfo& row)
{
    if (!content)
        return;
    CWidgetForm* line = CWidgetForm::Node(kRowLayout);
    CStaticText* text = line ? dynamic_cast<CStaticText*>(line->GetChild("static_txt")) : nullptr;
    if (!text)
        return;
    if (row.nFirst == 1 || row.nFirst == 2) {
        const bool silver = row.nFirst == 1;
        text->SetText(UIText(silver ? 103220034 : 103220036) + std::to_string(row.nSecond) +
                      UIText(silver ? 103220035 : 103220037));
        text->SetColor(255, 153, 18);
    } else {
        CTempletMgr* templates = CTempletMgr::GetInstance();
        // Copper (-1) and gold (-2) are item templates as well.
        CItem* item = templates
                          ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(row.nFirst)))
                          : nullptr;
        // An item the table does not hold leaves its place empty.
        if (!item)
            return;
        text->SetText(item->GetItemName() + ":" + std::to_string(row.nSecond) + UIText(103220042));
        text->SetColor(250, 235, 215);
    }
    line->setTag(index);
    line->setPosition(0.f, PixelToPhysical(kRowPitch * static_cast<float>(index)));
    content->addChild(line);
}

}  // namespace Dax
