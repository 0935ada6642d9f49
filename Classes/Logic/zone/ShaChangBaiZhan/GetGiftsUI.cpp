/*
 * Turns the finish message of a battle into a grid of item icons and sends the claim when the
 * confirm button is tapped. OpenUI has to come first: it loads the window and measures the
 * container that the grid is laid out in. MessageProc then stores the message's value and passes
 * the reward string on to be parsed and shown, and the confirm handler sends that stored value
 * back. The icons live in the container's node tree, while the items bound to them are created and
 * deleted by this class.
 */
#include "Logic/zone/ShaChangBaiZhan/GetGiftsUI.h"

#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGetGiftsUI::kLayout = "ui/country_shachang_jiangpin.ui";

namespace {

const char* const kLog = "CGetGiftsUI.log";

float Gap()
{
    static const float gap = PixelToPhysical(10.f);
    return gap;
}

} // namespace

CGetGiftsUI::CGetGiftsUI() {}

CGetGiftsUI::~CGetGiftsUI() { CloseUI(); }

bool CGetGiftsUI::OpenUI() { return _InitUI(); }

bool CGetGiftsUI::_InitUI()
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CGetGiftsUI::_InitUI 界面已存在");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CGetGiftsUI::_InitUI 加载UI失败");
        return false;
    }
    m_window.Bind("currency_btn_banner4_u1", m_pConfirm);
    m_window.Bind("form1", m_pGiftsContainer);
    if (!m_window.AllBound()) {
        // Held, not shown: the confirm button is missing or there is nowhere to put icons.
        Sarnik::CLog::Log(kLog, "CGetGiftsUI::_InitUI 获取控件失败");
        return false;
    }
    m_fWidth = m_pGiftsContainer->getContentSize().width;
    m_fHeight = m_pGiftsContainer->getContentSize().height;
    m_pConfirm->SetText(UIText(100910012));
    m_pConfirm->SetEventListener(this, static_cast<WidgetCallBack>(&CGetGiftsUI::_OnConfirmBtnClick));
    return m_window.Place();
}

void CGetGiftsUI::ParseRewards(const std::string& text, std::vector<SScbzRewardInfo>& out)
{
    // "-1,500;1001,2;7" yields {-1, 500} and {1001, 2}; the lone 7 is skipped. Numbers after the
    // second are ignored, and out is appended to, not cleared.
    for (const std::string& piece : StrSplit(text, ";")) {
        const std::vector<std::string> parts = StrSplit(piece, ",");
        if (parts.size() < 2)
            continue;
        SScbzRewardInfo reward;
        reward.nItemId = StringToInt(parts[0].c_str());
        reward.nCount = StringToInt(parts[1].c_str());
        out.push_back(reward);
    }
}

void CGetGiftsUI::MessageProc(unsigned int id, const void* data, unsigned int length)
{
    if (id != MsgId::kScbzFinish)
        return;
    CDataParse in(data, length);
    MsgResScbzFinish finish;
    if (!finish.UpdateInfo(in))
        return;
    m_nValue = finish.nValue;
    _Fill(finish.strReward);
}

void CGetGiftsUI::_Fill(const std::string& rewards)
{
    std::vector<SScbzRewardInfo> list;
    ParseRewards(rewards, list);
    // Before the container is emptied: the boxes must still exist to hand back the items bound to
    // them.
    ClearListReward();
    if (!m_pGiftsContainer) {
        Sarnik::CLog::Log(kLog, "CGetGiftsUI::Resscbzfinish 奖励容器不存在");
        return;
    }
    m_pGiftsContainer->removeAllChildrenWithCleanup(true);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (const SScbzRewardInfo& reward : list) {
        // Ids are 32-bit keys: copper -1 and gold -2 are templates like any other.
        const unsigned int key = static_cast<unsigned int>(reward.nItemId);
        // As a key, -1 is 4294967295 and -2 is 4294967294. The key is unsigned before it is
        // widened to unsigned long below, so no sign bits are added where that type has 64 bits.
        ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, key) : nullptr;
        if (!tpl) {
            Sarnik::CLog::Log(kLog, "CGetGiftsUI::Resscbzfinish 没有物品模板 %d", reward.nItemId);
            continue;
        }
        CItem* item = dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(
            tpl->ClassType(), static_cast<unsigned long>(key), ECT_ITEM, nullptr));
        if (!item) {
            Sarnik::CLog::Log(kLog, "CGetGiftsUI::Resscbzfinish 创建物品失败 %d", reward.nItemId);
            continue;
        }
        item->SetItemCurrentNum(reward.nCount);
        CItemIconBox* box = CItemIconBox::Node(m_pGiftsContainer, false, 0.f, 0.f);
        if (!box) {
            // No box took the item, so nothing else would free it.
            delete item;
            continue;
        }
        box->Binding(item);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGetGiftsUI::_OnItemBtnClick));
        box->FlashUI();
        m_icons.push_back(box);
        m_pGiftsContainer->addChild(box);
    }
    // Rows from the top-left corner; a new row when a centre would pass the right edge.
    const float g = Gap();
    const float m = Gap();
    int c = 0;
    int r = 0;
    for (CItemIconBox* box : m_icons) {
        const float w = box->getContentSize().width;
        const float h = box->getContentSize().height;
        // With a gap of 10, icons of 60 by 60 and a container of 200 by 200, centres fall at x 40,
        // 110 and 180; the fourth would be at 250, so it starts row 1 at x 40. Row 0 has y 160 and
        // row 1 has y 90, as y grows upwards.
        float x = w / 2 + (w + g) * static_cast<float>(c) + m;
        if (x > m_fWidth) {
            c = 0;
            ++r;
            x = w / 2 + m;
        }
        const float y = m_fHeight - h / 2 - m - (h + g) * static_cast<float>(r);
        box->setPosition(x, y);
        box->FlashUI();
        ++c;
    }
}

void CGetGiftsUI::_OnConfirmBtnClick(CWidget* widget)
{
    (void)widget;
    MsgReqZoneShachangbaizhanPrize(m_nValue).Send();
    ::SendMsg(MsgId::kScbzRewardClose, nullptr, 0);
}

void CGetGiftsUI::_OnItemBtnClick(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, 0);
}

void CGetGiftsUI::ClearListReward()
{
    for (CItemIconBox* box : m_icons) {
        // Fetched before UnBinding, while the box still knows its item; deleted last, so that no
        // box is still bound to a freed item.
        CItem* item = box->GetBindingItem();
        box->UnBinding();
        delete item;
    }
    m_icons.clear();
}

bool CGetGiftsUI::CloseUI()
{
    // Items first, while the boxes still exist; then the nodes, then the window. The destructor
    // runs this again after an explicit close and finds m_icons empty.
    ClearListReward();
    if (CWidgetForm* root = m_window.GetWindow())
        root->removeAllChildrenWithCleanup(true);
    m_window.Close();
    // _Fill tests this pointer, so a finish message after closing is stopped there.
    m_pGiftsContainer = nullptr;
    return true;
}

} // namespace Dax
