/*
 * Fills a tip window for one item: a picture, the name and four fixed lines, the last two of which
 * give way to count and price when the item comes from the bag. ShowTips passes InitForm to
 * itemtip::Show as a callback, and InitForm takes the name from m_shown, so that record has to be
 * filled before the callback runs. The close button sends a message and leaves the window alone;
 * CloseTips drops the window and the record together.
 */
#include "Logic/Tips/NingQuanLuTips.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Tips/TipsChild.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/lingquanlu_tips.ui";
const int kFromBag = 1;
const int kFromNotice = 12;
const int kCountText = 104120026;  // the stack's count
const int kPriceText = 104120027;  // the sell price
// Rows 11 to 14.
const int kFixedTexts[] = {104110018, 104110019, 104110020, 104110015};

}  // namespace

CNingQuanLuTips::CNingQuanLuTips() = default;
CNingQuanLuTips::~CNingQuanLuTips() { CloseTips(); }

bool CNingQuanLuTips::ShowTips(CItem* item, int from, const engine::Vec2& point, int value) {
    return itemtip::Show(m_window, m_shown, item, from, value, point, [&] { InitForm(item, from); });
}

void CNingQuanLuTips::InitForm(CItem* item, int from) {
    if (!item || !CLanguageWords::GetInstance() || m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout))
        return;
    CIcon* icon = nullptr;
    CStaticText* rows[15] = {nullptr};
    CButton* close = nullptr;
    CNeededChildren need(m_window);
    need("icon3", icon);
    // rows is indexed by the widget's own number, so static_txt10 lands in rows[10] and slots 0 to
    // 9 stay null.
    for (int n = 10; n <= 14; ++n)
        need(("static_txt" + std::to_string(n)).c_str(), rows[n]);
    need("currency_btn_close_u21", close);
    if (!need.AllFound()) {
        // Nothing half built is shown.
        m_window.Close();
        return;
    }
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CNingQuanLuTips::OnCloseCallBack));

    itemtip::ShowPicture(icon, *item);

    // Row 11 takes kFixedTexts[0] and row 14 takes kFixedTexts[3], so the table and these bounds
    // have to change together.
    for (int n = 11; n <= 14; ++n)
        rows[n]->SetText(UIText(kFixedTexts[n - 11]));
    rows[10]->SetText(m_shown.name);

    // Has to follow the fixed texts, because it overwrites rows 13 and 14. An origin other than 1
    // or 12 keeps the fixed texts there.
    if (from == kFromBag) {
        const long long count = item->GetItemCurrentNum();
        const long long price = item->GetSellPrice();
        // Table texts: each number fills the conversions it is meant for, twice at most.
        rows[13]->SetText(FormatUIText(UIText(kCountText), {count, count}));
        rows[14]->SetText(FormatUIText(UIText(kPriceText), {price, price}));
        rows[13]->setVisible(true);
        rows[14]->setVisible(true);
    } else if (from == kFromNotice) {
        rows[13]->setVisible(false);
        rows[14]->setVisible(false);
    }
}

void CNingQuanLuTips::OnCloseCallBack(CWidget* widget) {
    if (widget && IsOpen())
        SendMsg(MsgId::kCloseAllTips, nullptr, 0);
}

void CNingQuanLuTips::CloseTips() {
    m_window.Close();
    m_shown.Forget();
}

}  // namespace Dax
