/*
 * Lists the players of the current map who have no team, and lets the user view or invite the
 * selected one. Three layers work together: the shared player vector, m_listed with indexes into
 * that vector, and the rows, keyed by their position in m_listed. A change or a sort of the vector
 * makes the indexes stale, so _InitListed must run before _AddMemberData rebuilds the rows. Only
 * part of a long list is built at first; scrolling then drops and adds rows through
 * CallBackNameScroll. The selection is kept as a player id, which a new order does not affect.
 */
#include "Logic/Team/AddTeamMemberUI.h"

#include <algorithm>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAddTeamMemberUI::kLayout = "ui/party_add.ui";
const char* const CAddTeamMemberUI::kContainerLayout = "ui/party_add_container.ui";
const char* const CAddTeamMemberUI::kRowLayout = "ui/party_add_list.ui";

namespace {

const char* const kLog = "AddMemberUI.log";
const float kRowDesign = 52.f;
const float kContainerWidth = 374.f;

// Points at the manager's own vector, not a copy; null when there is no manager.
std::vector<SMapPlayerInfo>* MapPlayers()
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    return players ? &players->GetMapPlayerInfoVec() : nullptr;
}

// Null for a missing form, a missing child or a child of another type, so callers need a single
// check.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Sends two requests for the same player, alike except for the last byte, which is 0 and then 1.
void SendPlayerRecordRequests(unsigned long long playerId)
{
    for (char part = 0; part < 2; ++part) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kPlayerRecordRequest));
        request.PushUInt64(playerId);
        request.PushChar(part);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

}  // namespace

CAddTeamMemberUI::CAddTeamMemberUI() {}

CAddTeamMemberUI::~CAddTeamMemberUI() { CloseUI(); }

float CAddTeamMemberUI::_RowHeight() const { return PixelToPhysical(kRowDesign); }

bool CAddTeamMemberUI::OpenUI()
{
    // Also false when the window is already open; that window then stays as it is.
    if (!_InitUI())
        return false;
    _InitListed();
    return _AddMemberData();
}

void CAddTeamMemberUI::CloseUI()
{
    // The rows are plain pointers to widgets inside the container, so they are forgotten before
    // the window goes.
    m_rows.clear();
    m_rowPlayers.clear();
    m_pSelImage = nullptr;
    m_pContainer = nullptr;
    m_window.Close();
}

int CAddTeamMemberUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    if (id != MsgId::kTeamMapPlayersChanged)
        return 1;
    // The list is renewed even while the window is closed; only the rows need a window.
    _InitListed();
    if (m_window.GetWindow())
        _AddMemberData();
    return 1;
}

bool CAddTeamMemberUI::_InitUI()
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "the root form is not null when want to init add member ui.");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "init add member ui failed.");
        return false;
    }
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("currency_btn211", m_pView);
    m_window.Bind("currency_btn212", m_pInvite);
    m_window.Bind("currency_frame_042", m_pLevel);
    m_window.Bind("currency_frame_041", m_pName);
    m_window.Bind("flip_area_list", m_pScroll);
    m_window.Bind("static_txt_bt", m_pTitle);
    // The lines below use the bound children without null checks, so a layout lacking one of them
    // must stop here.
    if (!m_window.AllBound()) {
        Sarnik::CLog::Log(kLog, "get child of add member ui failed.");
        m_window.Close();
        return false;
    }
    m_pLevel->SetText(UIText(101710022));
    m_pName->SetText(UIText(101710023));
    m_pView->SetText(UIText(101710025));
    m_pInvite->SetText(UIText(101710024));
    m_pTitle->SetText(UIText(101710026));
    // The name heading is a button without a listener; only the level heading sorts.
    m_pName->SetIsEnable(false);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CAddTeamMemberUI::_OnCloseBtnClick));
    m_pView->SetEventListener(this, static_cast<WidgetCallBack>(&CAddTeamMemberUI::_OnViewInfoBtnClick));
    m_pInvite->SetEventListener(this, static_cast<WidgetCallBack>(&CAddTeamMemberUI::_OnInviteBtnClick));
    m_pLevel->SetEventListener(this, static_cast<WidgetCallBack>(&CAddTeamMemberUI::_OnLevelBtnClick));
    // The two scroll marks are looked up after the AllBound check, so a layout without them still
    // opens.
    m_pScroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_u11"),
                                m_window.Find<CStaticImage>("currency_icon_d11"));
    m_pScroll->SetDirection(1);
    return m_window.Place();
}

void CAddTeamMemberUI::_InitListed()
{
    // Keeps the vector's order and stores indexes, not players. If players 0 and 2 of four have a
    // team, the list becomes 1, 3.
    m_listed.clear();
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!players)
        return;
    const int n = static_cast<int>(players->GetMapPlayerInfoVec().size());
    for (int i = 0; i < n; ++i)
        if (players->IsHaveTeam(i) == 0)
            m_listed.push_back(i);
}

bool CAddTeamMemberUI::_AddMemberData()
{
    if (!m_pScroll) {
        Sarnik::CLog::Log(kLog, "the scroll is null when want to add member container.");
        return false;
    }
    // A rebuild starts from nothing: the old container leaves the scroll area with its rows, and
    // the selection is cleared, so the user has to pick a player again.
    if (m_pContainer)
        m_pContainer->removeFromParent();
    m_pContainer = nullptr;
    m_pSelImage = nullptr;
    m_rows.clear();
    m_rowPlayers.clear();
    m_llSelected = 0;

    engine::RefPtr<CWidgetForm> container = CWidgetForm::Node(kContainerLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "init scroll container failed.");
        return false;
    }
    m_pContainer = container;
    m_pSelImage = ChildOf<CStaticImage>(container.get(), "currency_btn21");
    if (m_pSelImage) {
        // The selection image is raised so that the rows added later do not cover it. It stays
        // hidden until a row is tapped.
        container->reorderChild(m_pSelImage, 2);
        m_pSelImage->setVisible(false);
    } else {
        Sarnik::CLog::Log(kLog, "get selImage of container failed.");
    }

    const int n = static_cast<int>(m_listed.size());
    // Positions count upwards from the bottom, so the end of the list is at the top and is built
    // first. Were kMostRows 10 and the list 25 long, positions 15 to 24 would be built.
    const int first = std::max(0, n - kMostRows);
    for (int p = first; p < n; ++p)
        AddItem(p);

    // The height covers all listed players, not just the built rows, so the scroll range is right
    // from the start. It is cut to a whole number.
    const float height = static_cast<float>(static_cast<int>(static_cast<float>(n) * _RowHeight()));
    container->setContentSize(engine::Size(kContainerWidth, height));
    // Lines up the top edges. In a scroll area 300 high, a container of 520 starts at -220 and one
    // of 104 at 196; both end at 300.
    const engine::Vec2 base(0.f, m_pScroll->getContentSize().height - height);
    container->setPosition(base);
    m_pScroll->SetContainer(container.get());
    // Set once more so that the start position holds whatever SetContainer did with it.
    container->setPosition(base);
    m_pScroll->SetMinDistance(engine::Size(kContainerWidth, _RowHeight()));
    // Tells the scroll area which positions are built now. An empty list gives 0 to -1.
    m_pScroll->SetBasicStartEnd(base, first, n - 1);
    m_pScroll->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CAddTeamMemberUI::CallBackNameScroll));
    return true;
}

void CAddTeamMemberUI::AddItem(int position)
{
    // A position that already has a row is skipped; a second row would replace the first in m_rows
    // and leave it in the container with no way to remove it.
    if (!m_pContainer || position < 0 || position >= static_cast<int>(m_listed.size()) || m_rows.count(position))
        return;
    engine::RefPtr<CWidgetForm> row = CWidgetForm::Node(kRowLayout);
    if (!row) {
        Sarnik::CLog::Log(kLog, "init player infor item failed. index:%d", position);
        return;
    }
    CStaticText* name = ChildOf<CStaticText>(row.get(), "static_txt_01");
    CStaticText* level = ChildOf<CStaticText>(row.get(), "static_txt_02");
    CStaticImage* top = ChildOf<CStaticImage>(row.get(), "currency_icon_chat_vip31");
    if (!name || !level || !top) {
        Sarnik::CLog::Log(kLog, "get child of player infor item ui failed.index:%d", position);
        return;
    }
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CAddTeamMemberUI::_OnItemClick));
    const int index = m_listed[static_cast<size_t>(position)];
    std::vector<SMapPlayerInfo>* players = MapPlayers();
    const int size = players ? static_cast<int>(players->size()) : 0;
    // m_listed may be older than the vector, which can have shrunk since. Without a manager the
    // size is 0 and every index stops here, so the manager is not null below.
    if (index >= size) {
        Sarnik::CLog::Log(kLog, "the player index is out of player list's length. index:%d,   pos:%d, size:%d ", index,
                          position, size);
        return;
    }
    const SMapPlayerInfo& player = (*players)[static_cast<size_t>(index)];
    name->SetText(player.strName);
    level->SetText(std::to_string(player.nLevel));
    top->setVisible(CCurrentMapPlayer::GetInstance()->IsMaxLevel(index));
    // Uses the row layout's own height, whereas the container's height comes from kRowDesign; the
    // two must agree or the rows will not fill the container exactly.
    row->setPositionY(static_cast<float>(position) * row->getContentSize().height);
    row->SetName(std::to_string(position));
    m_pContainer->addChild(row.get());
    // The container keeps the row once the local reference ends; the map only borrows it.
    m_rows[position] = row.get();
    // The id is saved with the row, so a later tap finds the right player even if the vector has
    // been reordered meanwhile.
    m_rowPlayers[position] = player.llPlayerId;
}

void CAddTeamMemberUI::CallBackNameScroll(int dropIndex, int buildIndex)
{
    if (!m_pContainer) {
        Sarnik::CLog::Log(kLog, "the container is null when want add or del widget in it.");
        return;
    }
    const int n = static_cast<int>(m_listed.size());
    // Either index may be out of range, and that half of the call then does nothing.
    if (dropIndex >= 0 && dropIndex < n) {
        std::map<int, CWidgetForm*>::iterator it = m_rows.find(dropIndex);
        if (it != m_rows.end()) {
            CWidgetForm* row = it->second;
            // The entries go first, since removal may destroy the row. The selected id is left
            // alone, so a player scrolled out of view stays selected.
            m_rows.erase(it);
            m_rowPlayers.erase(dropIndex);
            m_pContainer->removeChild(row, true);
        }
    }
    if (buildIndex >= 0 && buildIndex < n)
        AddItem(buildIndex);
}

void CAddTeamMemberUI::_OnItemClick(CWidget* widget)
{
    CWidgetForm* row = dynamic_cast<CWidgetForm*>(widget);
    if (!row)
        return;
    if (m_pSelImage) {
        // The image and the rows share the container as parent, so the row's position can be used
        // directly, with a small shift upwards.
        m_pSelImage->setPosition(row->getPosition() + engine::Vec2(0.f, PixelToPhysical(3.f)));
        m_pSelImage->setVisible(true);
    } else {
        Sarnik::CLog::Log(kLog, "the select img is null when want to set its position.");
    }
    // -1 is never a key, so a widget that is not among the rows fails the lookup below.
    int position = -1;
    for (const auto& entry : m_rows)
        if (entry.second == row)
            position = entry.first;
    const std::map<int, unsigned long long>::const_iterator shown = m_rowPlayers.find(position);
    if (shown == m_rowPlayers.end()) {
        Sarnik::CLog::Log(kLog, "get select player failed in call back function.");
        return;
    }
    m_llSelected = shown->second;
}

void CAddTeamMemberUI::_OnCloseBtnClick(CWidget* widget)
{
    if (widget)
        ::SendMsg(MsgId::kTeamInviteClose, nullptr, 0);
}

void CAddTeamMemberUI::_OnViewInfoBtnClick(CWidget* widget)
{
    if (widget && m_llSelected != 0)
        SendPlayerRecordRequests(m_llSelected);
}

void CAddTeamMemberUI::_OnInviteBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    if (m_llSelected == 0) {
        SendNoticeMsg(1, UIText(101520001).c_str());
        return;
    }
    CRole* hero = CRole::GetInstance();
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamInviteAsk));
    // Without a hero the troop id is sent as 0. The order of the pushes is the message's layout
    // and must not change.
    request.PushUInt64(hero ? hero->GetTroopID() : 0);
    request.PushUInt64(m_llSelected);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CAddTeamMemberUI::_OnLevelBtnClick(CWidget* widget)
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!widget || !players)
        return;
    // This reorders the shared vector itself, so the stored indexes no longer fit and the list is
    // made anew, even without a window.
    players->ReorderPlayerInfoVec(E_REORDER_LEVEL);
    _InitListed();
    if (m_window.GetWindow())
        _AddMemberData();
}

}  // namespace Dax
