/*
 * Fills a tip window from an item and answers its two buttons. A show passes the window, the
 * stored values and a build callback to itemtip::Show; the callback loads the layout and fills it
 * from the item and the stored name. From then on the use button works from the stored instance id
 * and looks the item up in the bag. The buttons don't close the window themselves but send the
 * close-all message, while CloseTips closes it and forgets the stored values.
 */
#include "Logic/Tips/NingDanTips.h"

#include <json/json.h>

#include <exception>
#include <sstream>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/ningdan_tips.ui";
const int kUseOperateId = 46;
const int kFromBag = 1;
const int kFromCondense = 12;
const int kUseText = 107220100;
const int kCountText = 104120026;  // the count
const int kWorthText = 104120024;  // the count and 100 times it
const int kOwnerText = 104120025;  // the name kept in the pill
// Rows 2 to 6.
const int kFixedTexts[] = {104110012, 104110013, 104110020, 104110015, 104110016};

}  // namespace

CNingDanTips::CNingDanTips() {}

CNingDanTips::~CNingDanTips() { CloseTips(); }

std::string CNingDanTips::PlayerNameOf(const std::string& parameters) {
    // The parameters come from the server: whatever they hold, the name is just empty.
    Json::Value root;
    // The object test comes first because a lookup by key is an error on JSON arrays, strings and
    // numbers.
    if (!ParseJsonText(parameters, root) || !root.isObject())
        return std::string();
    const Json::Value name = root.get("PLAYER_NAME", Json::Value());
    // asString would turn a number such as 42 into "42"; the type test makes it an empty name, as
    // it does for a missing member.
    return name.isString() ? name.asString() : std::string();
}

bool CNingDanTips::ShowTips(CItem* item, int from, const engine::Vec2& point, int value) {
    // The callback captures the parameters by reference, so it is valid only until this call
    // returns.
    return itemtip::Show(m_window, m_shown, item, from, value, point, [&] { InitForm(item, from); });
}

void CNingDanTips::InitForm(CItem* item, int from) {
    // A window that is already loaded is left as it is, so a rebuild needs a close first.
    if (!item || !CLanguageWords::GetInstance() || m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout))
        return;
    CIcon* icon = m_window.Find<CIcon>("icon1");
    // Slot 0 stays null so that an index equals the number in the widget's name.
    CStaticText* rows[10] = {nullptr};
    for (int n = 1; n <= 9; ++n) {
        rows[n] = m_window.Find<CStaticText>(("static_txt" + std::to_string(n)).c_str());
        if (!rows[n])
            return;
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    CButton* use = m_window.Find<CButton>("currency_btn211");
    if (!icon || !close || !use)
        return;
    // Listeners are set only after every widget was found, so an incomplete layout gets no
    // callbacks.
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanTips::OnCloseCallBack));
    use->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanTips::OnUseCallBack));

    itemtip::ShowPicture(icon, *item);

    // Row 2 takes entry 0 and row 6 entry 4; a longer loop needs more entries in the table.
    for (int n = 2; n <= 6; ++n)
        CStrengthSidePanel::SetWord(rows[n], kFixedTexts[n - 2]);
    rows[1]->SetText(m_shown.name);
    CStrengthSidePanel::SetWord(use, kUseText);

    // For an origin other than 1 or 12, rows 7 to 9 and the use button stay as the layout has
    // them.
    if (from == kFromBag) {
        // 64 bits keep the product below in range: a count of 30,000,000 gives 3,000,000,000, too
        // large for a 32-bit int.
        const long long count = item->GetItemCurrentNum();
        rows[7]->SetText(FormatUIText(UIText(kCountText), {count}));
        rows[8]->SetText(FormatUIText(UIText(kWorthText), {count, count * 100}));
        rows[8]->setVisible(true);
        // The name is the server's text: only ever a word put into the UI text.
        rows[9]->SetText(FormatUIWords(UIText(kOwnerText), {PlayerNameOf(item->GetParameters())}));
        rows[9]->setVisible(true);
        use->setVisible(true);
    } else if (from == kFromCondense) {
        rows[7]->setVisible(false);
        rows[8]->setVisible(false);
        rows[9]->setVisible(false);
        use->setVisible(false);
    }
}

void CNingDanTips::OnCloseCallBack(CWidget* widget) {
    if (widget && IsOpen())
        SendMsg(MsgId::kCloseAllTips, nullptr, 0);
}

void CNingDanTips::OnUseCallBack(CWidget* widget) {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!widget || !IsOpen() || !bag)
        return;
    // The pill may have been used up or moved since the tip opened: it is found anew.
    const int cell = bag->GetPackage().GetCellId(m_shown.instanceId);
    CItem* item = cell < 0 ? nullptr : bag->GetPackage().GetItem(cell);
    // When the item is no longer in the bag, the tip stays open and no message is sent.
    if (!item)
        return;
    // Another template skips the use, but the close message and the operator event still follow.
    if (item->GetTempleteId() == kPillTemplate)
        if (CItemUse* use = CItemUse::GetInstance())
            use->OnUseItem(item, nullptr);
    SendMsg(MsgId::kCloseAllTips, nullptr, 0);
    RaiseOperatorEvent(kUseOperateId, 0);
}

void CNingDanTips::CloseTips() {
    // Without a window nothing is done, so a repeated close, or destruction after one, has no
    // effect.
    if (!m_window.GetWindow())
        return;
    m_window.Close();
    m_shown.Forget();
}

}  // namespace Dax
