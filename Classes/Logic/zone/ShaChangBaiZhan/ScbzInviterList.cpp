/*
 * Keeps the invitations received and, while its window is open, shows them as selectable rows with
 * the reward for the selected one. MessageProc adds or removes an entry, and a changed list goes
 * through CreateInviterList, which rebuilds the rows from scratch instead of patching them. The
 * list works without a window: entries collected earlier appear when CreateUI runs. Selecting a
 * row stores its zone and inviter ids, and the agree button sends exactly those.
 */
#include "Logic/zone/ShaChangBaiZhan/ScbzInviterList.h"

#include <vector>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CScbzInviterList::kLayout = "ui/country_shachang_zhiyuan.ui";
const char* const CScbzInviterList::kRowLayout = "ui/country_shachang_zhiyuan_btn.ui";

namespace {

const char* const kLog = "CScbzInviterList.log";
const char* const kRewardLog = "CShaChangeBaiZhanLogic.log";

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* t = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr)
        t->SetText(text);
}

} // namespace

CScbzInviterList::CScbzInviterList() {}

CScbzInviterList::~CScbzInviterList()
{
    m_window.Close();
    m_inviters.clear();
}

// Returns true for a window that is already open, and then leaves it as it is, the number of helps
// included. False means that the layout could not be loaded or placed.
bool CScbzInviterList::CreateUI(const int& helpsLeft)
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateUI 主界面指针不为空，可能存在重复创建的操作");
        return true;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateUI 加载主界面UI失败");
        return false;
    }
    CWidgetForm* root = m_window.GetWindow();
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CScbzInviterList::OnCloseBtnClicked));
    if (CButton* agree = m_window.Find<CButton>("currency_btn_banner4_u1")) {
        agree->SetEventListener(this, static_cast<WidgetCallBack>(&CScbzInviterList::OnAgreeBtnClicked));
        agree->SetText(UIText(111300044));
    }
    // Label name and text id. 111300042 and 111300043 also head the reward text in SetRewardInfo.
    const struct {
        const char* name;
        int text;
    } fixed[] = {{"static_txt8", 111300038},  {"static_txt10", 111300039}, {"static_txt11", 111300040},
                 {"static_txt12", 111300041}, {"static_txt13", 111300042}, {"static_txt17", 111300043},
                 {"static_txt16", 111300045}, {"static_txt15", 111300046}};
    for (const auto& f : fixed)
        SetText(root, f.name, UIText(f.text));
    // Written only here, so the number stays as it was when the window was created.
    SetText(root, "static_txt14", FormatUIValues(UIText(111300047), {helpsLeft}, 255));
    CreateInviterList();
    return true;
}

void CScbzInviterList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    if (id == MsgId::kScbzInvite)
        AddInviter(in);
    else if (id == MsgId::kScbzInviteCancel)
        DelInviter(in);
    else
        Sarnik::CLog::Log(kLog, "CScbzInviterList::MessageProc 未定义的消息ID = %d", static_cast<int>(id));
}

void CScbzInviterList::AddInviter(CDataParse& in)
{
    SInviterItemInfo entry;
    if (!entry.invite.UpdateInfo(in))
        return;
    // One inviter may ask for several zones: role 7 for 5001 and for 5002 makes two entries, while
    // a second 7 for 5001 is dropped.
    for (const SInviterItemInfo& e : m_inviters)
        if (e.invite.llInviterId == entry.invite.llInviterId && e.invite.nZoneId == entry.invite.nZoneId)
            return;
    m_inviters.push_front(entry);
    // Without a window this logs and returns false; the entry is kept all the same for CreateUI.
    CreateInviterList();
}

void CScbzInviterList::DelInviter(CDataParse& in)
{
    MsgResScbzInviteCancel cancel;
    if (!cancel.UpdateInfo(in))
        return;
    bool removed = false;
    for (auto it = m_inviters.begin(); it != m_inviters.end(); ++it) {
        if (it->invite.llInviterId == cancel.llInviterId && it->invite.nZoneId == cancel.nZoneId) {
            m_inviters.erase(it);
            removed = true;
            // The iterator is invalid after the erase, and AddInviter lets no second match in.
            break;
        }
    }
    if (!removed)
        Sarnik::CLog::Log(kLog, "CScbzInviterList::DelInviter 删除失败 llPlayerID = %d, nZoneID = %d",
                          static_cast<int>(cancel.llInviterId), cancel.nZoneId);
    // Also reached when nothing matched, and the rows are then rebuilt from the same entries. With
    // the list empty, both the window and the inviter button are asked to close.
    if (!m_inviters.empty()) {
        CreateInviterList();
        return;
    }
    ::SendMsg(MsgId::kScbzInviterListClose, nullptr, 0);
    ::SendMsg(MsgId::kScbzInviterBtnClose, nullptr, 0);
}

bool CScbzInviterList::CreateInviterList()
{
    if (!m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateInviterList 主界面指针是空的");
        return false;
    }
    CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateInviterList 获取滑动区指针失败");
        return false;
    }
    // The old rows and the frame go with the old container, so the pointers to them are reset
    // below. pRow matters most: CreateInviterItem takes an entry with a row as done and would
    // leave the freed one in place.
    scroll->removeAllChildrenWithCleanup(true);
    m_pContainer = nullptr;
    m_pSelect = nullptr;
    for (SInviterItemInfo& e : m_inviters)
        e.pRow = nullptr;
    CWidgetForm* container = CWidgetForm::Node("ui/itemsbar.ui");
    if (!container) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateInviterList 加载邀请者容器UI失败");
        return false;
    }
    m_pContainer = container;
    for (SInviterItemInfo& e : m_inviters)
        if (CreateInviterItem(e) && e.pRow)
            container->addChild(e.pRow);
    // Read before the selection frame is added, so that the frame is not counted in n or given a
    // row's place.
    const std::vector<engine::Node*> rows = container->getChildren();
    const size_t n = rows.size();
    float w = 0.f, h = 0.f;
    for (size_t k = 0; k < n; ++k) {
        // rows[0] is the newest, and y grows upwards: with three rows of 40, rows[2] goes to 0,
        // rows[1] to 40 and rows[0] to 80.
        engine::Node* row = rows[n - 1 - k];  // the newest invitation on top
        w = row->getContentSize().width;
        h = row->getContentSize().height;
        row->setPosition(0.f, static_cast<float>(k) * h);
    }
    // The inner cast drops the fraction: three rows of 40.5 give 121, not 121.5. Without rows the
    // size is 0 by 0.
    container->setContentSize(engine::Size(w, static_cast<float>(static_cast<int>(static_cast<float>(n) * h))));
    scroll->SetContainer(container);
    scroll->SetContainerSize(container->getContentSize());
    scroll->SetDirection(1);
    // Puts the top of the content at the top of the view: content of 120 in a view of 300 gives
    // 180, content of 400 gives -100.
    scroll->SetContainerOffset(
        engine::Vec2(0.f, scroll->getContentSize().height - container->getContentSize().height), false);
    if (n > 0)
        scroll->SetMinDistance(engine::Size(container->getContentSize().width,
                                            container->getContentSize().height / static_cast<float>(n)));
    scroll->SetStandEdge(1);
    CreateSelectSprite();
    if (m_pSelect)
        container->addChild(m_pSelect);
    // Each rebuild selects the newest invitation, whatever was selected before.
    if (!m_inviters.empty())
        OnInviterItemClicked(m_inviters.front().pRow);
    return true;
}

bool CScbzInviterList::CreateInviterItem(SInviterItemInfo& entry)
{
    if (entry.pRow) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateInviterItem 可能存在重复创建邀请者Item的情况");
        return true;
    }
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateInviterItem 加载邀请者Item ui失败");
        return false;
    }
    SetText(row, "static_txt1", entry.invite.strInviterName);
    SetText(row, "static_txt2", std::to_string(entry.invite.nValue1));
    SetText(row, "static_txt3", std::to_string(entry.invite.nValue2));
    // Zone 5010 is shown as 11.
    SetText(row, "static_txt4", std::to_string(static_cast<long long>(entry.invite.nZoneId) - 4999));
    row->SetClickEventListener(this, &CScbzInviterList::OnInviterItemClicked);
    entry.pRow = row;
    return true;
}

void CScbzInviterList::CreateSelectSprite()
{
    if (m_pSelect) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateSelectSprite 可能存在重复创建的可能");
        return;
    }
    m_pSelect = engine::Sprite::createWithSpriteFrameName("currency_btn2.png");
    if (!m_pSelect) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::CreateSelectSprite 创建选择图片失败");
        return;
    }
    // Stays hidden until OnInviterItemClicked has placed and scaled it.
    m_pSelect->setVisible(false);
}

void CScbzInviterList::OnInviterItemClicked(CWidget* widget)
{
    if (!widget) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::OnInviterItemClicked 点击的控件指针为空");
        return;
    }
    const SInviterItemInfo* chosen = nullptr;
    // Rows are matched to entries by pointer, which holds because a rebuild resets pRow in all
    // entries before making new rows.
    for (const SInviterItemInfo& e : m_inviters)
        if (e.pRow == widget)
            chosen = &e;
    if (!chosen) {
        Sarnik::CLog::Log(kLog, "CScbzInviterList::OnInviterItemClicked 选择失败");
        return;
    }
    // The ids are copied instead of keeping a pointer to the entry, which DelInviter may erase.
    // The zone must be set before SetRewardInfo, which looks the rewards up by its argument but
    // prints m_nSelectZone.
    m_nSelectZone = chosen->invite.nZoneId;
    m_llSelectRole = chosen->invite.llInviterId;
    SetRewardInfo(m_nSelectZone);
    if (m_pSelect) {
        const engine::Size frame = m_pSelect->getContentSize();
        const engine::Size row = chosen->pRow->getContentSize();
        m_pSelect->setAnchorPoint(engine::Vec2(0, 0));
        m_pSelect->setPosition(chosen->pRow->getPosition());
        // A frame of 50 by 20 on a row of 400 by 40 is scaled by 8 and 2. A frame without width or
        // height would divide by zero.
        if (frame.width > 0.f && frame.height > 0.f) {
            m_pSelect->setScaleX(row.width / frame.width);
            m_pSelect->setScaleY(row.height / frame.height);
        }
        m_pSelect->setVisible(true);
    }
}

void CScbzInviterList::SetRewardInfo(const int& zoneId)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table) {
        Sarnik::CLog::Log(kRewardLog, "CShaChangeBaiZhanLogic::SetReward 副本数据管理器是空指针");
        return;
    }
    std::vector<SScbzRewardInfo> rewards;
    table->GetScbzRewardByType(zoneId, ESRT_REWARD3, rewards);
    if (rewards.empty()) {
        Sarnik::CLog::Log(kRewardLog, "CShaChangeBaiZhanLogic::SetReward 获取援助者奖励失败");
        return;
    }
    std::string text = UIText(111300042) + std::to_string(static_cast<long long>(m_nSelectZone) - 4999) + "\n\n" +
                       UIText(111300043) + "\n";
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (const SScbzRewardInfo& r : rewards) {
        // tpl is set only when templates is, so the call below needs no second test.
        ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(r.nItemId)) : nullptr;
        if (!tpl) {
            Sarnik::CLog::Log(kRewardLog, "CShaChangeBaiZhanLogic::SetReward get iTemplate data fail!!!");
            continue;
        }
        // Only the name is read, so the template itself serves and no item is created.
        CItem* item = dynamic_cast<CItem*>(templates->GetTempletObj(tpl->ClassType(), static_cast<unsigned int>(r.nItemId)));
        if (!item) {
            Sarnik::CLog::Log(kRewardLog, "CShaChangeBaiZhanLogic::SetReward Get item fail!!!");
            continue;
        }
        text += item->GetItemName() + ":" + std::to_string(r.nCount) + "\n";
    }
    if (!m_window.GetWindow()) {
        Sarnik::CLog::Log(kRewardLog, "CShaChangeBaiZhanLogic::SetReward 主界面指针是空指针");
        return;
    }
    SetText(m_window.GetWindow(), "static_txt5", text);
}

void CScbzInviterList::OnCloseBtnClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kScbzInviterListClose, nullptr, 0);
}

void CScbzInviterList::OnAgreeBtnClicked(CWidget* widget)
{
    (void)widget;
    // Before any selection the role is all ones and passes its test; the zone is -1, and that is
    // what stops the request.
    if (m_llSelectRole != 0 && m_nSelectZone > 0) {
        MsgReqScbzInviteResponse(m_nSelectZone, m_llSelectRole, 1).Send();
        ::SendMsg(MsgId::kScbzInviterListClose, nullptr, 0);
        return;
    }
    Sarnik::CLog::Log(kLog, "CScbzInviterList::OnAgreeBtnClicked 请传递合法的参数 playerID = %d, ZoneID = %d",
                      static_cast<int>(m_llSelectRole), m_nSelectZone);
}

} // namespace Dax
