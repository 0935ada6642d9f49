// The team window's two map tabs: the teams and the players on the hero's map.

#include <algorithm>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Team/TeamMainUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// The height of one list row in design units. The container's height, the scroll step and the
// place of a followed highlight are derived from it, while the rows stack by their own content
// height, so this number has to match the height in the row layout or the highlight drifts away
// from its row.
const float kRowDesign = 52.f;

// A function and not a constant, so the conversion runs when a list is built and not during static
// initialisation.
float RowPitch() { return PixelToPhysical(kRowDesign); }

// A missing form, a missing child and a child of another type all come back as null, so callers
// test one pointer for the three cases.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

std::string Level(int level) { return std::to_string(level) + UIText(101520007); }

// The row of an entry among the container's children, by its name.
CWidgetForm* RowOf(CWidgetForm* container, int index)
{
    if (!container)
        return nullptr;
    const std::string name = std::to_string(index);
    // Rows are matched by name and not by their place among the children, because the highlight is
    // a child of the same container and dropped rows shift the rest. The name is the decimal index
    // that the two row builders set.
    for (engine::Node* node : container->getChildren()) {
        CWidgetForm* row = dynamic_cast<CWidgetForm*>(node);
        if (row && row->GetName() == name)
            return row;
    }
    return nullptr;
}

// Turns down -1, the mark for no pick, before the cast to an unsigned size. With an empty list no
// index passes.
bool Valid(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Where a picked entry stands in the list now; false when its id is gone.
template <class Entry, class IdOf>
bool RefindPick(const std::vector<Entry>& list, IdOf idOf, unsigned long long id, int& index)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (idOf(list[i]) == id) {
            // The index is written on a match alone, so a failed search leaves the old index for
            // the caller to clear. If an id stood twice in the list, the first entry would win.
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// Index and id are reset together, so that an id is not left behind without its index. Just the
// button passed in is switched off; the tab's other buttons answer a missing pick with a notice.
// The highlight image is not touched.
void ClearPick(int& index, unsigned long long& id, CButton* look)
{
    index = -1;
    id = 0;
    if (look)
        look->SetIsEnable(false);
}

// A scroll drops the row that left the view and builds the one that came in.
template <class Build>
void ScrollRows(CWidgetForm* container, size_t n, int dropIndex, int buildIndex, Build build)
{
    // Either index may be out of range at the ends of the list and is then skipped. With ten
    // entries and rows 3 to 9 built, a step towards the lower indexes drops row 9 and builds row
    // 2.
    if (Valid(dropIndex, n))
        if (CWidgetForm* row = RowOf(container, dropIndex))
            container->removeChild(row, true);
    // A row that still stands is not built again; two rows with one name would overlap, and a
    // later drop would remove just one of them.
    if (Valid(buildIndex, n) && !RowOf(container, buildIndex))
        build(buildIndex);
}

void ShowHighlightAt(CStaticImage* highlight, const engine::Vec2& at)
{
    if (!highlight)
        return;
    highlight->setPosition(at);
    highlight->setVisible(true);
}

// The five text columns of a list row; false when one is missing.
bool RowTexts(CWidgetForm* row, CStaticText* (&texts)[5])
{
    for (int i = 0; i < 5; ++i) {
        // The names run from static_txt_01 to static_txt_05. When one is missing the rest of the
        // array stays unset, so a caller must not read it after false.
        texts[i] = ChildOf<CStaticText>(row, ("static_txt_0" + std::to_string(i + 1)).c_str());
        if (!texts[i])
            return false;
    }
    return true;
}

}  // namespace

// ---- set-up ----

void CTeamMainUI::_SetUpTabButtons(CButton* const (&buttons)[4], const int (&labels)[4],
                                   const WidgetCallBack (&handlers)[4])
{
    // The buttons are used without a null check, so both callers first make sure that the window
    // bound them.
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetText(UIText(labels[i]));
        buttons[i]->SetEventListener(this, handlers[i]);
    }
    buttons[2]->SetIsEnable(true);
    buttons[3]->SetIsEnable(true);
}

bool CTeamMainUI::_InitMapTeam()
{
    m_window.Bind("form_fujinduiwu", m_pPages[1]);
    m_window.Bind("form_fjdwlb", m_pTeamHolders[0]);
    m_window.Bind("form_fjdwcz", m_pTeamHolders[1]);
    static const char* const kButtons[4] = {"currency_btn217", "currency_btn218", "currency_btn219", "currency_btn2110"};
    for (int i = 0; i < 4; ++i)
        m_window.Bind(kButtons[i], m_pTeamButtons[i]);
    // The list form comes last in this test because it is hung into the first holder, which has to
    // be bound by then.
    if (!m_window.AllBound() || !m_pTabButtons[1] || !_InitTeamListForm())
        return false;
    static const int kLabels[4] = {101710009, 101710008, 101710007, 101710006};
    static const WidgetCallBack kHandlers[4] = {static_cast<WidgetCallBack>(&CTeamMainUI::_ShuaXinClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_ApplyTeamClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_MapAddFriendClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_SeeCaptainClicked)};
    _SetUpTabButtons(m_pTeamButtons, kLabels, kHandlers);
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    if (!teams)
        return false;
    // An empty store draws nothing here, and the list stays blank until a later redraw. A copy is
    // handed over because the redraw takes a list it could change, while the store must keep its
    // order.
    if (!teams->GetMapTeamInfoVec().empty()) {
        std::vector<SMapTeamInfo> copy = teams->GetMapTeamInfoVec();
        _UpdateMapTeamUI(copy);
    }
    return true;
}

bool CTeamMainUI::_InitMapPlayer()
{
    m_window.Bind("form_fujinwanjia", m_pPages[2]);
    m_window.Bind("form_fjwjlb", m_pPlayerHolders[0]);
    m_window.Bind("form_fjwjcz", m_pPlayerHolders[1]);
    static const char* const kButtons[4] = {"currency_btn2111", "currency_btn2112", "currency_btn2113",
                                            "currency_btn2114"};
    for (int i = 0; i < 4; ++i)
        m_window.Bind(kButtons[i], m_pPlayerButtons[i]);
    if (!m_window.AllBound() || !m_pTabButtons[2] || !_InitPlayerTeamListForm())
        return false;
    static const int kLabels[4] = {101710004, 101710003, 101710002, 101710001};
    static const WidgetCallBack kHandlers[4] = {static_cast<WidgetCallBack>(&CTeamMainUI::_PlayerShuaXinClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_InviteClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_PlayerAddFriendClicked),
                                                static_cast<WidgetCallBack>(&CTeamMainUI::_SeeDataClicked)};
    _SetUpTabButtons(m_pPlayerButtons, kLabels, kHandlers);
    // Called even when no players are stored: the redraw itself copes with an empty list.
    _UpdateMapPlayerUI();
    return true;
}

bool CTeamMainUI::_InitTeamListForm() { return _InitListForm(m_pTeamListForm, m_teamList, m_pTeamHolders[0], true); }

bool CTeamMainUI::_InitPlayerTeamListForm()
{
    return _InitListForm(m_pPlayerListForm, m_playerList, m_pPlayerHolders[0], false);
}

// Loads the list layout for either tab; the teams flag chooses the head captions, the sort
// handlers and the scroll callback. A form that is already set makes it fail, so a list is not
// loaded twice. Form and holder are touched only after the widgets have been found, so an
// incomplete layout leaves both as they were.
bool CTeamMainUI::_InitListForm(engine::RefPtr<CWidgetForm>& form, SList& list, CWidgetForm* holder, bool teams)
{
    if (form || !holder)
        return false;
    engine::RefPtr<CWidgetForm> loaded = CWidgetForm::Node(kListLayout);
    if (!loaded || !CLanguageWords::GetInstance())
        return false;
    for (int i = 0; i < 5; ++i)
        list.pHeads[i] = ChildOf<CButton>(loaded.get(), ("currency_frame_04" + std::to_string(i + 1)).c_str());
    list.pUp = ChildOf<CStaticImage>(loaded.get(), "currency_icon_u11");
    list.pDown = ChildOf<CStaticImage>(loaded.get(), "currency_icon_d11");
    list.pScroll = ChildOf<CScrollWidget>(loaded.get(), "flip_area_list");
    bool complete = list.pUp && list.pDown && list.pScroll;
    for (CButton* head : list.pHeads)
        complete = complete && head;
    if (!complete) {
        // The pointers gathered so far lead into the form that is about to be released, so they
        // are wiped along with it.
        list = SList();
        return false;
    }
    static const int kTeamHeads[5] = {101710037, 101710036, 101710035, 101710034, 101710033};
    static const int kPlayerHeads[5] = {101520030, 101520031, 101520032, 101520033, 101520034};
    for (int i = 0; i < 5; ++i)
        list.pHeads[i]->SetText(UIText(teams ? kTeamHeads[i] : kPlayerHeads[i]));
    // The name column does not sort in either list, and the fourth column of the player list is
    // off as well, although its handler is still attached below.
    list.pHeads[0]->SetIsEnable(false);
    if (!teams)
        list.pHeads[3]->SetIsEnable(false);
    list.pScroll->SetDirection(1);
    list.pScroll->SetContainerOffset(engine::Vec2(0, 0), false);
    list.pScroll->SetCanFreeMove(true);
    list.pScroll->SetCanMoveWhenContSmall(false);
    // The scroll steps by one row vertically, the same unit in which the first and last built row
    // are counted when a container is placed.
    list.pScroll->SetMinDistance(engine::Size(0, RowPitch()));
    holder->addChild(loaded.get());
    // This reference keeps the form alive, and with it the raw widget pointers stored in the list.
    // They are valid only as long as it is held.
    form = loaded;
    static const WidgetCallBack kTeamHandlers[5] = {nullptr, static_cast<WidgetCallBack>(&CTeamMainUI::_TeamMemberNumClicked),
                                                    static_cast<WidgetCallBack>(&CTeamMainUI::_CaptainLVClicked),
                                                    static_cast<WidgetCallBack>(&CTeamMainUI::_HighestLVClicked),
                                                    static_cast<WidgetCallBack>(&CTeamMainUI::_AverrageLVClicked)};
    static const WidgetCallBack kPlayerHandlers[5] = {static_cast<WidgetCallBack>(&CTeamMainUI::_PlayerNameClicked),
                                                      static_cast<WidgetCallBack>(&CTeamMainUI::_PlayerLVClicked),
                                                      static_cast<WidgetCallBack>(&CTeamMainUI::_TeamStateClicked),
                                                      static_cast<WidgetCallBack>(&CTeamMainUI::_BangPaiClicked),
                                                      static_cast<WidgetCallBack>(&CTeamMainUI::_LineClicked)};
    for (int i = 0; i < 5; ++i) {
        const WidgetCallBack handler = teams ? kTeamHandlers[i] : kPlayerHandlers[i];
        // The first head of the team list has no handler, so it is left without a listener.
        if (handler)
            list.pHeads[i]->SetEventListener(this, handler);
    }
    list.pScroll->SetScrollOverOneCallBack(
        this, teams ? static_cast<ScrollOverOneHandler>(&CTeamMainUI::ScrollMapTeamCallBack)
                    : static_cast<ScrollOverOneHandler>(&CTeamMainUI::ScrollMapPlayerCallBack));
    return true;
}

// ---- rebuilding the lists ----

CWidgetForm* CTeamMainUI::_NewContainer(SList& list)
{
    // The old container goes with its rows and its highlight, so the stored highlight pointer has
    // to be cleared in the same step or it would dangle.
    list.pScroll->removeAllChildrenWithCleanup(true);
    list.pHighlight = nullptr;
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    CStaticImage* highlight = ChildOf<CStaticImage>(container, "currency_btn21");
    if (!container || !highlight)
        return nullptr;
    highlight->setVisible(false);
    // Raised above the default order so that rows added afterwards do not cover it.
    container->reorderChild(highlight, 2);
    list.pHighlight = highlight;
    return container;
}

// Hangs the container by its top edge, with index 0 at the bottom and the last index on top.
// Taking a pitch of 52 and a view of 364, ten rows give a height of 520 and a base of -156: row 9
// starts at 468, ends at 520 and so touches the top of the view. Four rows give 208 and a base of
// 156, and again start at the top.
void CTeamMainUI::_PlaceContainer(SList& list, CWidgetForm* container, int n)
{
    const float height = static_cast<float>(n) * RowPitch();
    container->setContentSize(engine::Size(list.pScroll->getContentSize().width, height));
    const engine::Vec2 base(0.f, list.pScroll->getContentSize().height - height);
    container->setPosition(base);
    list.pScroll->SetContainer(container);
    // Set a second time so that the container stands at its base whatever the handover to the
    // scroll did to its position.
    container->setPosition(base);
    // The range names the rows built so far: 3 to 9 for ten entries, 0 to 3 for four. It must
    // agree with the loop that built them, since the scroll callbacks add and drop rows from there
    // on.
    list.pScroll->SetBasicStartEnd(base, std::max(0, n - kMostRows), n - 1);
}

// Redraws the team tab from the list given. Picks and scroll callbacks work with indexes of the
// stored list, so the argument has to hold the same teams in the same order.
void CTeamMainUI::_UpdateMapTeamUI(std::vector<SMapTeamInfo>& list)
{
    if (!m_pTeamListForm || !m_teamList.pScroll || !CCurrentMapTeam::GetInstance() || !CLanguageWords::GetInstance())
        return;
    CWidgetForm* container = _NewContainer(m_teamList);
    const int n = static_cast<int>(list.size());
    bool built = container != nullptr;
    // Builds the last seven entries, which are the ones on top at the start. The first row that
    // fails ends the loop, and the whole container is then left out.
    for (int i = std::max(0, n - kMostRows); built && i < n; ++i)
        built = AddSingleList(i, list, container);
    if (built) {
        _PlaceContainer(m_teamList, container, n);
        _UpArrowPos(0);
    } else {
        // The highlight belongs to a container that was not placed, so it must not be used any
        // more.
        m_teamList.pHighlight = nullptr;
    }
    // Runs after a failed build too, because the pick depends on the stored list and not on the
    // rows drawn.
    _FollowTeamPick();
}

// Builds one row and adds it to the container. The widgets are looked up before anything is filled
// in, so a row with a missing part does not get into the container.
bool CTeamMainUI::AddSingleList(int index, std::vector<SMapTeamInfo>& list, CWidgetForm* container)
{
    if (!container || !Valid(index, list.size()))
        return false;
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row)
        return false;
    CStaticText* texts[5];
    if (!RowTexts(row, texts))
        return false;
    CStaticImage* marks[3];
    for (int i = 0; i < 3; ++i)
        marks[i] = ChildOf<CStaticImage>(row, ("currency_icon_chat_vip3" + std::to_string(i + 2)).c_str());
    for (CStaticImage* m : marks)
        if (!m)
            return false;
    // The name is how the row is found again: the scroll looks it up to drop the row, and a tap
    // turns it back into an index. It must stay a plain decimal number.
    row->SetName(std::to_string(index));
    row->setTag(index);
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_TeamListBtnClick));
    const SMapTeamInfo& team = list[static_cast<size_t>(index)];
    texts[0]->SetText(team.strCaptainName);
    // The count is written as a number even though its field is a small type, giving for example
    // "3/4". The 4 is the team size, the same as kSlots.
    texts[1]->SetText(std::to_string(team.cMemberNum) + "/" + "4");
    texts[2]->SetText(Level(team.nCaptainLevel));
    texts[3]->SetText(Level(team.nHighestLevel));
    texts[4]->SetText(Level(team.nAverageLevel));
    for (CStaticText* t : texts)
        t->setVisible(true);
    // A lone team would be the largest in all three columns, which says nothing, so its marks stay
    // hidden.
    const bool single = list.size() == 1;
    marks[0]->setVisible(!single && IsCaptainLVMax(index, list));
    marks[1]->setVisible(!single && IsHighestLVMax(index, list));
    marks[2]->setVisible(!single && IsAverageLVMax(index, list));
    // Placed by index and not by the order of adding, so a row built during a scroll lands in its
    // own gap.
    row->setPositionY(static_cast<float>(index) * row->getContentSize().height);
    container->addChild(row);
    return true;
}

void CTeamMainUI::_UpdateMapPlayerUI()
{
    if (!m_pPlayerListForm || !m_playerList.pScroll || !CLanguageWords::GetInstance())
        return;
    // The scroll is emptied before the entries are counted, so a list that has become empty also
    // clears the view.
    CWidgetForm* container = _NewContainer(m_playerList);
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    const int n = players ? static_cast<int>(players->GetMapPlayerInfoVec().size()) : 0;
    if (container && n > 0) {
        bool built = true;
        for (int i = std::max(0, n - kMostRows); built && i < n; ++i)
            built = AddPlayerSingleList(i, container);
        if (built) {
            _PlaceContainer(m_playerList, container, n);
            _UpArrowPos(1);
        } else {
            m_playerList.pHighlight = nullptr;
        }
    }
    // With no entries left this finds no id and drops the pick, which also switches off the view
    // button.
    _FollowPlayerPick();
}

bool CTeamMainUI::AddPlayerSingleList(int index, CWidgetForm* container)
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!container || !players || !Valid(index, players->GetMapPlayerInfoVec().size()))
        return false;
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row)
        return false;
    CStaticText* texts[5];
    CStaticImage* top = ChildOf<CStaticImage>(row, "currency_icon_chat_vip31");
    if (!RowTexts(row, texts) || !top)
        return false;
    row->SetName(std::to_string(index));
    row->setTag(index);
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_PlayerListBtnClick));
    // The reference leads into the stored vector, so nothing in this method may change that list
    // while the row is being filled.
    const SMapPlayerInfo& player = players->GetMapPlayerInfoVec()[static_cast<size_t>(index)];
    texts[0]->SetText(player.strName);
    texts[1]->SetText(Level(player.nLevel));
    // State 0 counts as free and gets the green text; any other value gets the gold one. The guild
    // column below uses the same two colours for no guild and a guild name.
    const bool free = player.cTeamState == 0;
    texts[2]->SetText(UIText(free ? 101520008 : 101520009));
    texts[2]->SetColor(free ? 0 : 255, free ? 255 : 215, 0);
    const bool guildless = player.strGuildName.empty();
    texts[3]->SetText(guildless ? UIText(101520010) : player.strGuildName);
    texts[3]->SetColor(guildless ? 0 : 255, guildless ? 255 : 215, 0);
    texts[4]->SetText(_GetStringByLine(player.cLine));
    for (CStaticText* t : texts)
        t->setVisible(true);
    top->setVisible(players->IsMaxLevel(index));
    row->setPositionY(static_cast<float>(index) * row->getContentSize().height);
    container->addChild(row);
    return true;
}

namespace {

// True when no entry is larger, so teams that tie for the top are all marked: with levels 40, 60
// and 60, index 0 gives false and indexes 1 and 2 give true. The whole list is compared, not just
// the rows in view.
template <class Field>
bool IsLargest(int index, const std::vector<SMapTeamInfo>& list, Field field)
{
    if (!Valid(index, list.size()))
        return false;
    const int value = field(list[static_cast<size_t>(index)]);
    for (const SMapTeamInfo& t : list)
        if (field(t) > value)
            return false;
    return true;
}

}  // namespace

bool CTeamMainUI::IsCaptainLVMax(int index, const std::vector<SMapTeamInfo>& list)
{
    return IsLargest(index, list, [](const SMapTeamInfo& t) { return static_cast<int>(t.nCaptainLevel); });
}

bool CTeamMainUI::IsHighestLVMax(int index, const std::vector<SMapTeamInfo>& list)
{
    return IsLargest(index, list, [](const SMapTeamInfo& t) { return static_cast<int>(t.nHighestLevel); });
}

bool CTeamMainUI::IsAverageLVMax(int index, const std::vector<SMapTeamInfo>& list)
{
    return IsLargest(index, list, [](const SMapTeamInfo& t) { return static_cast<int>(t.nAverageLevel); });
}

std::string CTeamMainUI::_GetStringByLine(unsigned char line)
{
    if (line < 1 || line > 20 || !CLanguageWords::GetInstance())
        return std::string();
    return UIText(101520037 + line);
}

// Sets the arrows from where the container stands now. Both lists are checked although one is
// used, so nothing changes until both forms are loaded.
void CTeamMainUI::_UpArrowPos(unsigned char which)
{
    const SList* lists[2] = {&m_teamList, &m_playerList};
    for (const SList* l : lists)
        if (!l->pScroll || !l->pUp || !l->pDown)
            return;
    const SList& list = *lists[which == 0 ? 0 : 1];
    CWidgetForm* container = list.pScroll->GetContainer();
    if (!container)
        return;
    const float viewHeight = list.pScroll->getContentSize().height;
    const float height = container->getContentSize().height;
    // The cut to a whole number makes an overflow of less than one unit count as none, so rounding
    // in the row height does not bring up arrows for a list that fits.
    const int overflow = static_cast<int>(height - viewHeight);
    const float y = container->getPositionY();
    bool up = true;
    bool down = true;
    if (overflow < 1) {
        // With a height of 520 in a view of 364, the start at -156 hides the up arrow, position 0
        // hides the down arrow, and anything between shows both. The exact comparison holds at the
        // start because the base is computed from the same two heights.
        up = down = false;
    } else if (y == 0.f) {
        down = false;
    } else if (y == viewHeight - height) {
        up = false;
    }
    list.pUp->setVisible(up);
    list.pDown->setVisible(down);
}

void CTeamMainUI::ScrollMapTeamCallBack(int dropIndex, int buildIndex)
{
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    CWidgetForm* container = m_teamList.pScroll ? m_teamList.pScroll->GetContainer() : nullptr;
    if (!container || !teams)
        return;
    // The row builder needs the full list, as its marks compare the new team with every other one.
    std::vector<SMapTeamInfo> list = teams->GetMapTeamInfoVec();
    ScrollRows(container, list.size(), dropIndex, buildIndex,
               [&](int index) { AddSingleList(index, list, container); });
}

void CTeamMainUI::ScrollMapPlayerCallBack(int dropIndex, int buildIndex)
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    CWidgetForm* container = m_playerList.pScroll ? m_playerList.pScroll->GetContainer() : nullptr;
    if (!container || !players)
        return;
    ScrollRows(container, players->GetMapPlayerInfoVec().size(), dropIndex, buildIndex,
               [&](int index) { AddPlayerSingleList(index, container); });
}

// ---- picks ----

void CTeamMainUI::_ShowRowHighlight(SList& list, int index)
{
    if (list.pHighlight)
        ShowHighlightAt(list.pHighlight,
                        engine::Vec2(list.pHighlight->getPositionX(), static_cast<float>(index) * RowPitch()));
}

void CTeamMainUI::_FollowTeamPick()
{
    // The pick has to be found again first: after a reorder the old index would light another
    // team. The new container's highlight starts hidden, so a dropped pick leaves it unseen.
    _RefindTeamPick();
    if (m_nSelectTeam != -1)
        _ShowRowHighlight(m_teamList, m_nSelectTeam);
}

void CTeamMainUI::_FollowPlayerPick()
{
    _RefindPlayerPick();
    if (m_nSelectPlayer != -1)
        _ShowRowHighlight(m_playerList, m_nSelectPlayer);
}

// Between two lists the stored ones move without a redraw (a team of two ends when a
// player in view leaves it; the invite panel sorts the players), so a button first finds
// its pick again by id, or drops it when it is gone. The highlight stays on the old rows.
void CTeamMainUI::_RefindTeamPick()
{
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    // The search writes the new index straight into the pick: a team picked at index 2 that now
    // stands at 5 is followed to 5. When the id is gone, or the store itself, the pick is dropped.
    if (m_nSelectTeam != -1 &&
        !(teams && RefindPick(teams->GetMapTeamInfoVec(), [](const SMapTeamInfo& t) { return t.llTeamId; },
                              m_llSelectTeam, m_nSelectTeam)))
        _ClearTeamPick();
}

void CTeamMainUI::_RefindPlayerPick()
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (m_nSelectPlayer != -1 &&
        !(players && RefindPick(players->GetMapPlayerInfoVec(), [](const SMapPlayerInfo& p) { return p.llPlayerId; },
                                m_llSelectPlayer, m_nSelectPlayer)))
        _ClearPlayerPick();
}

void CTeamMainUI::_ClearTeamPick() { ClearPick(m_nSelectTeam, m_llSelectTeam, m_pTeamButtons[3]); }

void CTeamMainUI::_ClearPlayerPick() { ClearPick(m_nSelectPlayer, m_llSelectPlayer, m_pPlayerButtons[3]); }

void CTeamMainUI::_TeamListBtnClick(CWidget* widget)
{
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (!widget || !teams || !hero || !m_pTeamButtons[3])
        return;
    // Row and highlight are children of the same container, so the row's position can be used as
    // it is.
    ShowHighlightAt(m_teamList.pHighlight, widget->getPosition());
    m_nSelectTeam = StringToInt(widget->GetName().c_str());
    m_llSelectTeam = teams->GetTeamIDByIndex(m_nSelectTeam);
    // Viewing the captain is switched off when the hero is that captain. The id is remembered next
    // to the index because the index alone loses its meaning once the list is reordered.
    m_pTeamButtons[3]->SetIsEnable(teams->GetTeamCaptainIDByIndex(m_nSelectTeam) != hero->GetEntityID());
    CDataBuff request;
    // The message id goes first and the team id second; the order of the pushes is the layout the
    // server reads.
    request.PushInt(static_cast<int>(MsgId::kTappedTeamQuery));
    request.PushUInt64(m_llSelectTeam);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CTeamMainUI::_PlayerListBtnClick(CWidget* widget)
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!widget || !m_pPlayerButtons[3])
        return;
    ShowHighlightAt(m_playerList.pHighlight, widget->getPosition());
    m_nSelectPlayer = StringToInt(widget->GetName().c_str());
    m_llSelectPlayer = players ? players->GetPlayerIDByIndex(m_nSelectPlayer) : 0;
    m_pPlayerButtons[3]->SetIsEnable(true);
}

// ---- heads ----

void CTeamMainUI::_RebuildTeams()
{
    if (CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance()) {
        std::vector<SMapTeamInfo> copy = teams->GetMapTeamInfoVec();
        _UpdateMapTeamUI(copy);
    }
}

namespace {

// Sorts the stored list itself and not a copy, because row names, picks and scroll callbacks all
// index into it. The comparison must be strict, as std::sort requires. Equal teams may change
// places, which does not lose a pick, since it is followed by id.
template <class Less>
void SortTeams(Less less)
{
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    if (teams)
        std::sort(teams->GetMapTeamInfoVec().begin(), teams->GetMapTeamInfoVec().end(), less);
}

}  // namespace

void CTeamMainUI::_TeamMemberNumClicked(CWidget* widget)
{
    if (!widget || !CCurrentMapTeam::GetInstance())
        return;
    // Ascending order gives the fullest teams the highest indexes, and the highest index is drawn
    // on top.
    SortTeams([](const SMapTeamInfo& a, const SMapTeamInfo& b) { return a.cMemberNum < b.cMemberNum; });
    // The redraw must follow the sort at once, or the names of the rows in view would point to
    // other teams.
    _RebuildTeams();
}

void CTeamMainUI::_CaptainLVClicked(CWidget* widget)
{
    if (!widget || !CCurrentMapTeam::GetInstance())
        return;
    SortTeams([](const SMapTeamInfo& a, const SMapTeamInfo& b) { return a.nCaptainLevel > b.nCaptainLevel; });
    _RebuildTeams();
}

void CTeamMainUI::_HighestLVClicked(CWidget* widget)
{
    if (!widget || !CCurrentMapTeam::GetInstance())
        return;
    SortTeams([](const SMapTeamInfo& a, const SMapTeamInfo& b) { return a.nHighestLevel > b.nHighestLevel; });
    _RebuildTeams();
}

void CTeamMainUI::_AverrageLVClicked(CWidget* widget)
{
    if (!widget || !CCurrentMapTeam::GetInstance())
        return;
    SortTeams([](const SMapTeamInfo& a, const SMapTeamInfo& b) { return a.nAverageLevel > b.nAverageLevel; });
    _RebuildTeams();
}

// The head of this column is disabled when the list is set up, so there is nothing to sort by
// here.
void CTeamMainUI::_PlayerNameClicked(CWidget* widget) { (void)widget; }

namespace {

// Reorders the stored players; true tells the caller that the rows no longer match the store and
// have to be redrawn.
bool ReorderPlayers(CWidget* widget, int order)
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!widget || !players)
        return false;
    players->ReorderPlayerInfoVec(order);
    return true;
}

}  // namespace

void CTeamMainUI::_PlayerLVClicked(CWidget* widget)
{
    if (ReorderPlayers(widget, E_REORDER_LEVEL))
        _UpdateMapPlayerUI();
}

void CTeamMainUI::_TeamStateClicked(CWidget* widget)
{
    if (ReorderPlayers(widget, E_REORDER_TEAM))
        _UpdateMapPlayerUI();
}

void CTeamMainUI::_BangPaiClicked(CWidget* widget)
{
    if (ReorderPlayers(widget, E_REORDER_GUILD))
        _UpdateMapPlayerUI();
}

void CTeamMainUI::_LineClicked(CWidget* widget)
{
    if (ReorderPlayers(widget, E_REORDER_LINE))
        _UpdateMapPlayerUI();
}

// ---- the team tab's buttons ----

void CTeamMainUI::_ShuaXinClicked(CWidget* widget)
{
    if (!widget || !CRole::GetInstance())
        return;
    // Shows what the store holds at once, while the fresh list is still on its way from the
    // server.
    _RebuildTeams();
    _SendEmptyString(MsgId::kTeamListQuery);
}

void CTeamMainUI::_ApplyTeamClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    if (!widget || !hero || !teams || !CLanguageWords::GetInstance())
        return;
    // The pick is brought up to date before its index is used, so the request goes to the team
    // that was tapped even if the list has moved since.
    _RefindTeamPick();
    if (!Valid(m_nSelectTeam, teams->GetMapTeamInfoVec().size())) {
        _ReportNotice(101520026);
        return;
    }
    // A troop id other than 0 means that the hero already has a team, so he cannot apply to
    // another.
    if (hero->GetTroopID() != 0) {
        _ReportNotice(101520027);
        return;
    }
    const unsigned long long teamId = teams->GetTeamIDByIndex(m_nSelectTeam);
    if (teamId == 0) {
        _ReportNotice(101520028);
        return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamApply));
    request.PushUInt64(teamId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // With the pick gone, a second tap ends at the notice above and does not send the same request
    // again. The highlight stays until the next redraw.
    _ClearTeamPick();
    _SendEmptyString(MsgId::kTeamListQuery);
}

bool CTeamMainUI::_PickInList(int index, size_t size, int notice)
{
    if (Valid(index, size))
        return true;
    _Notice(notice);
    return false;
}

unsigned long long CTeamMainUI::_PickedCaptain()
{
    CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
    if (!teams)
        return 0;
    // Must come before the index is read, as the stored list may have changed since the tap. A
    // pick that is gone becomes -1 and then fails the range check, which shows the notice.
    _RefindTeamPick();
    const bool picked = _PickInList(m_nSelectTeam, teams->GetMapTeamInfoVec().size(), 101520026);
    return picked ? teams->GetTeamCaptainIDByIndex(m_nSelectTeam) : 0;
}

unsigned long long CTeamMainUI::_PickedPlayer()
{
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!players)
        return 0;
    _RefindPlayerPick();
    const bool picked = _PickInList(m_nSelectPlayer, players->GetMapPlayerInfoVec().size(), 101520035);
    return picked ? players->GetPlayerIDByIndex(m_nSelectPlayer) : 0;
}

void CTeamMainUI::_MapAddFriendClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    if (!widget || !hero || !CCurrentMapTeam::GetInstance() || !CLanguageWords::GetInstance())
        return;
    const unsigned long long captain = _PickedCaptain();
    // 0 needs no message here, because a missing pick has already been told by a notice.
    if (captain == 0)
        return;
    // The hero may have picked his own team, and he cannot befriend himself.
    if (captain == hero->GetEntityID()) {
        _Notice(101520014);
        return;
    }
    if (CFriendsLogic* friends = CFriendsLogic::GetInstance())
        friends->AddFriend(captain, 0);
}

void CTeamMainUI::_SeeCaptainClicked(CWidget* widget)
{
    if (!widget)
        return;
    const unsigned long long captain = _PickedCaptain();
    // The hero's own id is not tested here; the tap on the row already switches this button off
    // for a team he leads.
    if (captain != 0)
        _SendPlayerRecord(captain);
}

// ---- the player tab's buttons ----

void CTeamMainUI::_PlayerShuaXinClicked(CWidget* widget)
{
    if (widget)
        _SendEmptyString(MsgId::kTeamPlayersQuery);
}

void CTeamMainUI::_InviteClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    CRoleTeam* team = CRoleTeam::GetInstance();
    CCurrentMapPlayer* players = CCurrentMapPlayer::GetInstance();
    if (!widget || !m_pPlayerButtons[3] || !hero || !team || !players || !CLanguageWords::GetInstance())
        return;
    _RefindPlayerPick();
    if (!Valid(m_nSelectPlayer, players->GetMapPlayerInfoVec().size())) {
        _ReportNotice(101520035);
        return;
    }
    // The hero's own team is full at four members, so there is no slot left for a guest.
    if (team->GetMemberInfoVec().size() == static_cast<size_t>(kSlots)) {
        _ReportNotice(101520036);
        return;
    }
    if (players->IsHaveTeam(m_nSelectPlayer) == 1) {
        _ReportNotice(101520037);
        return;
    }
    const unsigned long long id = players->GetPlayerIDByIndex(m_nSelectPlayer);
    if (id == 0) {
        _ReportNotice(101520018);
        return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamInviteAsk));
    // This is 0 when the hero has no team yet, and the invitation is sent all the same.
    request.PushUInt64(hero->GetTroopID());
    request.PushUInt64(id);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // Dropped after sending, so one tap on a row leads to one invitation; the player must be
    // tapped again for another. The fresh list is asked for afterwards.
    _ClearPlayerPick();
    _SendEmptyString(MsgId::kTeamPlayersQuery);
}

void CTeamMainUI::_PlayerAddFriendClicked(CWidget* widget)
{
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    // Without the friends logic the method ends before it looks at the pick, so no notice appears
    // either.
    if (!widget || !friends)
        return;
    const unsigned long long id = _PickedPlayer();
    if (id != 0)
        friends->AddFriend(id, 0);
}

void CTeamMainUI::_SeeDataClicked(CWidget* widget)
{
    if (!widget)
        return;
    const unsigned long long id = _PickedPlayer();
    if (id != 0)
        _SendPlayerRecord(id);
}

}  // namespace Dax
