/*
 * Builds a scrolling list of possible flower receivers and reports the chosen one by client
 * message. ShowTips loads the window and has InitFriendFlip fill m_entries, make one row per entry
 * and choose the first row. A row's tag is its entry's index, which is how OnFriendItemClicked
 * gets from the clicked widget back to the player id and name. The confirm button sends that pair
 * on, and CloseTips, also run by the destructor, forgets the window, the choice and the entries
 * together.
 */
#include "Logic/QiXiFlowers/QiXiFlowerFriendList.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Sprite.h"
#include "Eneity/Role/Role.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "QiXiFlowers.log";
const char* const kLayout = "ui/songhua_duixiang.ui";
const char* const kRowLayout = "ui/duixiang_haoyou.ui";
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kSelectFrame = "currency_btn2.png";
const int kConfirmText = 111600003;

// Key(3) gives "strFriend_3". Rows, clicks and the fill all build their keys here, so the three
// agree on the form.
std::string Key(int index) { return std::string(CQiXiFlowerFriendList::kEntryKey) + std::to_string(index); }

}  // namespace

const char* const CQiXiFlowerFriendList::kEntryKey = "strFriend_";

CQiXiFlowerFriendList::CQiXiFlowerFriendList() {}

CQiXiFlowerFriendList::~CQiXiFlowerFriendList() { CloseTips(); }

bool CQiXiFlowerFriendList::ShowTips(const engine::Vec2&)
{
    // A second call leaves the standing window and its choice as they are.
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::ShowTips the picker stands already");
        return false;
    }
    // At the layout's own depth, like every window the registry shows.
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::ShowTips node songhua_duixiang.ui failed");
        return false;
    }
    // Either button may be absent from the layout: the picker then still opens, just without that
    // handler.
    if (CButton* close = m_window.Find<CButton>("Button3"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CQiXiFlowerFriendList::OnCloseBtnClicked));
    if (CButton* confirm = m_window.Find<CButton>("Button5")) {
        confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CQiXiFlowerFriendList::OnConfirmBtnClicked));
        confirm->SetText(UIText(kConfirmText));
    }
    InitFriendFlip();
    return true;
}

// Needs the loaded window. Old rows go first, then the entries are collected, then the rows are
// built from them; the selection frame comes last because it lies in the new list.
void CQiXiFlowerFriendList::InitFriendFlip()
{
    CScrollWidget* scroll = m_window.Find<CScrollWidget>("Scroll4");
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::InitFriendFlip Scroll4 missing");
        return;
    }
    scroll->removeAllChildrenWithCleanup(true);
    // The frame was a child of the old list just removed, so the pointer must not outlive it, also
    // when the method returns early below.
    m_pSelect = nullptr;
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::InitFriendFlip node itemsbar.ui failed");
        return;
    }
    // Holds a reference to the new list while it is filled and handed to the scroll widget.
    engine::RefPtr<CWidgetForm> keep = list;
    m_entries.clear();
    int next = 0;
    CRole* hero = CRole::GetInstance();
    const SMarryInfo marry = hero ? hero->GetMarryInfo() : SMarryInfo();
    // An id of 0 means no spouse. With a spouse the friends start at index 1, otherwise at 0.
    if (marry.llId != 0) {
        SSelFriendInfo spouse;
        spouse.llPlayerId = marry.llId;
        spouse.strName = marry.strName;
        m_entries[Key(next++)] = spouse;
    }
    AddFriendPaire(next, marry.llId);

    std::vector<CWidgetForm*> rows;
    // By the exact key: the map's own order would put "strFriend_10" before "strFriend_2".
    for (int index = 0; index < static_cast<int>(m_entries.size()); ++index) {
        // operator[] would insert an empty entry for a missing key. The indices run from 0 without
        // gaps, so each key is there and the map does not grow during the loop.
        const SSelFriendInfo& entry = m_entries[Key(index)];
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::InitFriendFlip row %d failed", index);
            continue;
        }
        if (CStaticText* name = dynamic_cast<CStaticText*>(row->GetChild("StaticText1")))
            name->SetText(entry.strName);
        row->SetEventListener(this, &CQiXiFlowerFriendList::OnFriendItemClicked);
        // The tag stays the entry index even when an earlier row failed to load, so a click still
        // finds the right entry.
        row->setTag(index);
        list->addChild(row);
        rows.push_back(row);
    }
    const size_t n = rows.size();
    if (n > 0) {
        // Y grows upwards, so the first row gets the highest place. Three rows of height 60 stand
        // at 120, 60 and 0, and the list becomes 180 high. Places count the rows made, not the
        // entries, so a failed row leaves no gap.
        for (size_t k = 0; k < n; ++k)
            rows[k]->setPosition(0.f, static_cast<float>(n - 1 - k) * rows[k]->getContentSize().height);
        const engine::Size row = rows.front()->getContentSize();
        list->setContentSize(engine::Size(row.width, static_cast<float>(static_cast<int>(row.height * static_cast<float>(n)))));
    }
    scroll->SetContainer(list);
    scroll->SetContainerSize(list->getContentSize());
    scroll->SetDirection(1);
    // Shows the top of the list first: a view 100 high over a list 180 high gives the offset -80.
    // A list 60 high gives +40 and hangs from the top edge.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - list->getContentSize().height), false);
    if (n > 0)
        scroll->SetMinDistance(engine::Size(list->getContentSize().width, list->getContentSize().height / static_cast<float>(n)));
    scroll->SetContainerMark(m_window.Find<CStaticImage>("StaticImage7"), m_window.Find<CStaticImage>("StaticImage6"));
    scroll->SetStandEdge(1);
    m_pSelect = engine::Sprite::createWithSpriteFrameName(kSelectFrame);
    if (m_pSelect) {
        m_pSelect->setVisible(false);
        list->addChild(m_pSelect);
    }
    // Must come after the frame is made, so that the first row is both chosen and framed. With no
    // rows nothing is chosen and the id stays 0.
    if (n > 0)
        OnFriendItemClicked(rows.front());
}

// Advances the caller's index once per friend added, which keeps the keys free of gaps. The
// excluded id is the spouse, who already stands on top and would otherwise appear twice.
void CQiXiFlowerFriendList::AddFriendPaire(int& nextIndex, const unsigned long long& excludedId)
{
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    if (!friends) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::AddFriendPaire without the friend logic");
        return;
    }
    const CFriendsLogic::FriendLists& lists = friends->GetFriendList();
    CFriendsLogic::FriendLists::const_iterator list = lists.find(0);
    if (list == lists.end()) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::AddFriendPaire no friends of type 0");
        return;
    }
    for (const auto& slot : list->second) {
        if (slot.second.llPlayerId == excludedId)
            continue;
        SSelFriendInfo entry;
        entry.llPlayerId = slot.second.llPlayerId;
        entry.strName = slot.second.strName;
        m_entries[Key(nextIndex++)] = entry;
    }
}

void CQiXiFlowerFriendList::OnFriendItemClicked(CWidget* row)
{
    if (!row) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::OnFriendItemClicked without a row");
        return;
    }
    std::map<std::string, SSelFriendInfo>::const_iterator entry = m_entries.find(Key(row->getTag()));
    if (entry == m_entries.end()) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::OnFriendItemClicked no entry %d", row->getTag());
        return;
    }
    // The choice is stored before the frame is looked at, so it counts even when the frame picture
    // could not be made.
    m_llChosenId = entry->second.llPlayerId;
    m_strChosenName = entry->second.strName;
    if (!m_pSelect)
        return;
    const engine::Size own = m_pSelect->getContentSize();
    const engine::Size size = row->getContentSize();
    m_pSelect->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pSelect->setPosition(row->getPosition());
    // Stretches the frame over the row: a frame 100 wide on a row 300 wide gets the factor 3. A
    // frame without size keeps the factor 1, which avoids a division by zero.
    m_pSelect->setScaleX(own.width > 0.f ? size.width / own.width : 1.f);
    m_pSelect->setScaleY(own.height > 0.f ? size.height / own.height : 1.f);
    m_pSelect->setVisible(true);
}

void CQiXiFlowerFriendList::OnCloseBtnClicked(CWidget*) { ::SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

void CQiXiFlowerFriendList::OnConfirmBtnClicked(CWidget*)
{
    ::SendMsg(MsgId::kCloseAllTips, nullptr, 0);
    if (m_llChosenId == 0) {
        Sarnik::CLog::Log(kLog, "CQiXiFlowerFriendList::OnConfirmBtnClicked nothing chosen");
        return;
    }
    // Id first, then name: ReadFlowerReceiver reads them back in this order, so both sides must
    // change together.
    CDataBuff payload;
    payload.PushUInt64(m_llChosenId);
    payload.PushString(m_strChosenName);
    ::SendMsg(MsgId::kFlowersReceiverChosen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CQiXiFlowerFriendList::CloseTips()
{
    m_window.Close();
    // The frame belongs to the closed window's widgets. The id goes back to 0, the value that
    // stands for no choice.
    m_pSelect = nullptr;
    m_llChosenId = 0;
    m_strChosenName.clear();
    m_entries.clear();
}

bool CQiXiFlowerFriendList::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
