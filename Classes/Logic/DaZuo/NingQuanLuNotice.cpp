/*
 * Shows a notice about a named pill and the number of kNingQuanLuItem its level calls for, and
 * lets the player buy that item or use the pill. SPillNotice::Read decodes the server's payload,
 * and InitForm keeps the name and level and builds the window around them. Update then compares
 * the bag with GetNeedNingQuanLuNum and covers the item's icon while there are too few. A need of
 * 0 marks a level outside the table, and both Update and the use button stop on it.
 */
#include "Logic/DaZuo/NingQuanLuNotice.h"

#include <utility>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CNingQuanLuNotice::kLayout = "ui/zqquyong.ui";

namespace {

const char* const kLog = "NingQuanLuNotice.log";
const char* const kEngineTag = "CNingQuanLuNotice";
const char* const kCloseName = "currency_btn_close_u21";
const int kTipSource = 12;
// A formatted text is held to what the panel's 255-character buffer took.
const std::size_t kTextBytes = 254;

}  // namespace

bool SPillNotice::Read(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    // The name's length is looked at before the name is read.
    const int declared = in.ReadINT();
    // The sign is tested before the cast, because a length of -1 would turn into 4294967295 as an
    // unsigned number.
    if (in.Failed() || declared < 0 || static_cast<unsigned int>(declared) > kMaxName) {
        ReportNoFileInfo("136105 of %u bytes dropped (name length %d)", length, declared);
        return false;
    }
    // Back to the start, since ReadString takes the length again together with the characters.
    in.SetCurReadPos(0);
    std::string name = in.ReadString();
    const int level = in.ReadINT();
    const int third = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("136105 of %u bytes cut short, dropped", length);
        return false;
    }
    // The fields are written only once the whole payload has been read, so a dropped message
    // leaves the earlier values as they were.
    strName = std::move(name);
    nLevel = level;
    nThird = third;
    return true;
}

CNingQuanLuNotice::CNingQuanLuNotice() {}

CNingQuanLuNotice::~CNingQuanLuNotice() {
    // The cover is a child of the item's icon, so it is detached while the window still exists.
    if (m_pCover) m_pCover->removeFromParentAndCleanup(true);
    m_pCover.reset();
    m_window.Close();
    m_nLevel = m_nThird = 0;
    m_strName.clear();
}

int CNingQuanLuNotice::Init(std::string text, int first, int second) {
    if (InitForm(text, first, second)) return 1;
    // A notice that cannot be built asks to be closed; no member is used after the message goes
    // out.
    SendMsg(MsgId::kNingQuanLuClose, nullptr, 0);
    return 0;
}

// Gives the number needed for levels 1 to 20, and 0 for others. Level 1 is a case of its own
// because the formula would give 2. The division drops the half, so levels 2, 3, 4 and 5 need 2,
// 3, 3 and 4, and level 20 needs 21 / 2 + 1 = 11.
int CNingQuanLuNotice::GetNeedNingQuanLuNum(int level) {
    if (level < 1 || level > 20) return 0;
    if (level == 1) return 1;
    return (level + 1) / 2 + 1;
}

bool CNingQuanLuNotice::InitForm(const std::string& name, int level, int third) {
    // The check comes before the fields are stored, so a second call cannot change the name and
    // level under an open window.
    if (m_window.GetWindow())
        return false;
    // Kept even when the window cannot be built: the notice is what the server sent.
    m_nLevel = level;
    m_strName = name;
    m_nThird = third;
    if (!CLanguageWords::GetInstance() || !CRole::GetInstance() || !CBackPackage::GetInstance())
        return false;
    if (!m_window.Load(kLayout)) return false;
    const char* const labelNames[kLabelCount] = {"static_txt10", "static_txt11", "static_txt1", "static_txt2",
                                      "static_txt3",  "static_txt4",  "static_txt5"};
    for (int i = 0; i < kLabelCount; ++i) m_window.Bind(labelNames[i], m_pLabels[i]);
    m_window.Bind("icon2", m_pPillIcon);
    m_window.Bind("icon3", m_pNingQuanLuIcon);
    m_window.Bind("batch_btn_add_u1", m_pBuy);
    m_window.Bind("currency_btn411", m_pUse);
    m_window.Bind(kCloseName, m_pClose);
    // Covers all the Bind calls at once; from here on the pointers are used without further tests.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "NingQuanLuNotice have param is NULL");
        m_window.Close();
        return false;
    }
    if (!m_window.Place()) return false;
    m_pLabels[3]->SetAlign(3);
    m_pLabels[0]->SetText(UIText(104110007));
    m_pLabels[1]->SetText(UIText(104110014));
    m_pLabels[2]->SetText(UIText(104110008));
    m_pLabels[3]->SetText("50000");
    // The name is the server's: it goes in as it is, whatever "%" it holds.
    m_pLabels[4]->SetText(FormatUIText(UIText(104110009), std::vector<std::string>{name}, kTextBytes));
    m_pLabels[5]->SetText(UIText(104110010));
    m_pLabels[6]->SetText(
        CutUTF8(FormatUIText(UIText(104120021), {static_cast<long long>(level),
                                               static_cast<long long>(GetNeedNingQuanLuNum(level))}),
                kTextBytes));
    m_pUse->SetText(UIText(104120028));

    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CNingQuanLuNotice::OnCloseBtn));
    m_pPillIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CNingQuanLuNotice::OnNDIconClick));
    m_pNingQuanLuIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CNingQuanLuNotice::OnNQLIconClick));
    m_pBuy->SetEventListener(this, static_cast<WidgetCallBack>(&CNingQuanLuNotice::OnAddClick));
    m_pUse->SetEventListener(this, static_cast<WidgetCallBack>(&CNingQuanLuNotice::OnStartUseClick));

    const struct {
        CIcon* icon;
        const char* image;
    } icons[] = {{m_pPillIcon, "item_9224.png"}, {m_pNingQuanLuIcon, "item_18174.png"}};
    for (const auto& i : icons) {
        i.icon->setVisible(true);
        i.icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        i.icon->SetForeImage(i.image);
        i.icon->SetForeImageVisible(true);
    }
    // The cover starts out visible, so the icon does not look available before the first Update
    // has looked in the bag.
    if (!m_pCover) {
        const engine::Size size = m_pNingQuanLuIcon->getContentSize();
        if (engine::ColorLayer* cover =
                engine::ColorLayer::create(engine::Color4B(70, 70, 70, 200), size.width, size.height)) {
            m_pCover.reset(cover);
            cover->setAnchorPoint(engine::Vec2(0.f, 0.f));
            cover->setPosition(0.f, 0.f);
            cover->setVisible(true);
            m_pNingQuanLuIcon->addChild(cover, 10);
        }
    }
    return true;
}

// Checks the bag on each tick, so the icon follows items bought or spent while the notice is open.
void CNingQuanLuNotice::Update(float dt) {
    (void)dt;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!m_pCover || !bag || !m_window.GetWindow() || !m_pNingQuanLuIcon) return;
    const int needed = GetNeedNingQuanLuNum(m_nLevel);
    // Without this stop a need of 0 would uncover the icon even with an empty bag. The cover stays
    // as it was, and the log gets a line per tick.
    if (needed == 0) {
        Sarnik::CLog::Log(kLog, "CNingQuanLuNotice::Update get nNeedNum == 0");
        return;
    }
    // At level 5 the need is 4: three items leave the icon covered, and a fourth uncovers it.
    m_pCover->setVisible(bag->GetItemNum(kNingQuanLuItem) < needed);
}

void CNingQuanLuNotice::OnCloseBtn(CWidget* widget) {
    if (widget && m_window.Find<CButton>(kCloseName)) SendMsg(MsgId::kNingQuanLuClose, nullptr, 0);
}

void CNingQuanLuNotice::OnAddClick(CWidget* widget) {
    if (!widget || !m_window.GetWindow()) return;
    CDataBuff payload;
    // The payload is the item id followed by the amount, so one click asks for one item.
    payload.PushInt(kNingQuanLuItem);
    payload.PushInt(1);
    SendMsg(MsgId::kQuickBuy, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CNingQuanLuNotice::OnStartUseClick(CWidget* widget) {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!widget || !bag || !m_window.GetWindow() || !CLanguageWords::GetInstance() || !m_pUse) return;
    if (GetNeedNingQuanLuNum(m_nLevel) == 0) {
        Sarnik::CLog::Log(kLog, "CNingQuanLuNotice::OnStartUseClick get nNeedNum == 0");
        return;
    }
    // The pill is looked up by item id together with the name from the notice, so another pill of
    // the same kind is not used in its place. An instance id of 0 sends no request.
    const unsigned long long pill = bag->GetItemInstId(kPillItem, m_strName, false);
    if (pill != 0) bag->ReqUseItem(pill, 1);
}

// Makes a temporary item from its template, shows it in the tip chosen by pill, and deletes it
// again. A template id that is not known ends the call before anything is created.
void CNingQuanLuNotice::_ShowTip(int templateId, bool pill) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || !templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId))) return;
    ITemplet* made = templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(templateId), ECT_ITEM, nullptr);
    if (CItem* item = dynamic_cast<CItem*>(made)) {
        if (CTipsMgr* tips = CTipsMgr::GetInstance()) {
            if (pill)
                tips->ShowNingDanTips(item, kTipSource, 0);
            else
                tips->ShowNingQuanLuTips(item, kTipSource, 0);
        }
    }
    delete made;
}

void CNingQuanLuNotice::OnNDIconClick(CWidget* widget) {
    if (widget && m_window.GetWindow() && m_pPillIcon) _ShowTip(kPillItem, true);
}

void CNingQuanLuNotice::OnNQLIconClick(CWidget* widget) {
    if (widget && m_window.GetWindow() && m_pNingQuanLuIcon) _ShowTip(kNingQuanLuItem, false);
}

}  // namespace Dax
