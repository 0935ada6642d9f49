/*
 * Shows the server lists inside the account window and turns a tap into a chosen server and then
 * into entering it. Attach finds the widgets and SetServers supplies the list; after both,
 * UpdateServerListNew swaps the login controls for the server area and fills three rows:
 * recommended, recent and all servers. Every label carries a tag made of its row's base and the
 * server id, and the selection is kept as that id and tag, possibly in integers owned by another
 * object. CallBackSelServer handles taps as well as the default choice, and GoToGameServer makes
 * the last status check before the enterServer hook runs.
 */
#include "Logic/Login/CServerSelectUI.h"

#include <algorithm>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/TimeString.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CServerSelectUI::kLabelLayout = "ui/accountinput_form02.ui";
const char* const CServerSelectUI::kContainerLayout = "ui/hintmap_huadong.ui";

namespace {

const char* const kLog = "login.log";
const char* const kLabelPrefix = "#serv_";
const char* const kMarkFrame = "currency_warning.png";
const int kTextBack = 106620015;
const int kTextBadStatus = 106620016;
const int kTextEntering = 106620017;
const int kTextGood = 106620018;
const int kTextMaintained = 106620019;
const int kTextNoServer = 106620025;

void Show(CWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

} // namespace

CServerSelectUI::CServerSelectUI()
    : m_selServerId(0), m_selLabelTag(0), m_pSelServerId(&m_selServerId), m_pSelLabelTag(&m_selLabelTag),
      m_pSelMarks{nullptr, nullptr, nullptr}, m_pAccountForm(nullptr), m_pServerArea(nullptr),
      m_pBackButton(nullptr), m_pEnterButton(nullptr), m_pTipsText(nullptr), m_pStatusText(nullptr),
      m_pLoginButton(nullptr), m_pScroll(nullptr), m_pRecommendForm(nullptr), m_pRecentForm(nullptr),
      m_pAllServerForm(nullptr), m_mayEnterMaintained(false)
{
}

CServerSelectUI::~CServerSelectUI()
{
    Detach();
}

// The selection can live in the caller's integers, which must then outlive this object or be
// unbound by passing null. Null falls back to the members here. Values are not carried over when
// the binding changes.
void CServerSelectUI::BindSelection(int* selServerId, int* selLabelTag)
{
    m_pSelServerId = selServerId ? selServerId : &m_selServerId;
    m_pSelLabelTag = selLabelTag ? selLabelTag : &m_selLabelTag;
}

template <class T>
T* CServerSelectUI::_Find(const char* name) const
{
    return m_pAccountForm ? dynamic_cast<T*>(m_pAccountForm->GetChild(name)) : nullptr;
}

bool CServerSelectUI::Attach(CWidgetForm* accountForm)
{
    Detach();
    m_pAccountForm = accountForm;
    if (!accountForm)
        return false;
    // _Find searches m_pAccountForm, so that is set first. A widget that is missing or of another
    // type comes back null; the server area and the back button decide the result, and the others
    // are checked where they are used.
    m_pServerArea = _Find<CWidgetForm>("form_fuwuqi");
    m_pBackButton = _Find<CButton>("enter_btn_fhdl_u1");
    m_pEnterButton = _Find<CButton>("enter_btn_jinruyoux1");
    m_pTipsText = _Find<CStaticText>("static_txt_tsfwq");
    m_pStatusText = _Find<CStaticText>("staticEditBox");
    m_pLoginButton = _Find<CButton>("loginButton");
    m_pScroll = _Find<CScrollWidget>("flip_area2");
    m_pRecommendForm = _Find<CWidgetForm>("form1_shang");
    m_pRecentForm = _Find<CWidgetForm>("form2_zhong");
    return m_pServerArea && m_pBackButton;
}

void CServerSelectUI::Detach()
{
    m_pAccountForm = nullptr;
    m_pServerArea = nullptr;
    m_pBackButton = nullptr;
    m_pEnterButton = nullptr;
    m_pTipsText = nullptr;
    m_pStatusText = nullptr;
    m_pLoginButton = nullptr;
    m_pScroll = nullptr;
    m_pRecommendForm = nullptr;
    m_pRecentForm = nullptr;
    m_pAllServerForm = nullptr;
    for (engine::Sprite*& mark : m_pSelMarks)
        mark = nullptr;
}

// Replaces the list and keeps it in ascending id order, which the reverse walks below rely on to
// show the highest ids first. Pointers obtained earlier from GetServer are no longer valid
// afterwards.
void CServerSelectUI::SetServers(const std::vector<SServer>& servers)
{
    m_servers.clear();
    for (const SServer& server : servers) {
        // The label tags keep the id in their low 16 bits.
        if (server.id < 0 || server.id > kMaxServerId) {
            Sarnik::CLog::Log(kLog, "服务器[%d]的编号超出标签范围，已丢弃", server.id);
            continue;
        }
        m_servers.push_back(server);
    }
    std::stable_sort(m_servers.begin(), m_servers.end(),
                     [](const SServer& a, const SServer& b) { return a.id < b.id; });
}

void CServerSelectUI::ClearServers()
{
    m_servers.clear();
}

// The result points into m_servers and lasts until the list changes. If an id occurs twice, the
// entry that was supplied first is found, because the sort is stable.
const CServerSelectUI::SServer* CServerSelectUI::GetServer(int id) const
{
    for (const SServer& server : m_servers) {
        if (server.id == id)
            return &server;
    }
    return nullptr;
}

// Zero stands for no selection. Label tags include a row base, so the next tap on a label selects
// it and does not enter.
void CServerSelectUI::ClearSelection()
{
    *m_pSelServerId = 0;
    *m_pSelLabelTag = 0;
}

void CServerSelectUI::_Status(int textId)
{
    if (!m_pStatusText)
        return;
    m_pStatusText->SetText(UIText(textId));
    m_pStatusText->setVisible(true);
}

void CServerSelectUI::_Report(const std::string& line)
{
    if (m_hooks.report)
        m_hooks.report(line);
    Sarnik::CLog::Log(kLog, "%s", line.c_str());
}

void CServerSelectUI::_Stat(int mainType, int subType)
{
    if (m_hooks.statistics)
        m_hooks.statistics(mainType, subType, GetSystemTimeStringEX());
}

// True means the server area was opened, not that every row could be filled: failures in
// ShowServerListNew are just reported. With an empty list the login controls stay as they are and
// the status line says why.
bool CServerSelectUI::UpdateServerListNew()
{
    if (!m_pAccountForm || !m_pServerArea || !m_pBackButton)
        return false;
    ClearSelection();
    if (m_servers.empty()) {
        _Status(kTextNoServer);
        return false;
    }
    Show(_Find<CWidget>("enter_frame_banben1"), false);
    Show(_Find<CWidget>("static_txt"), false);
    Show(m_pLoginButton, false);
    Show(_Find<CWidget>("enter_frame_anniuhuawen1"), false);
    CWidget* inputArea = _Find<CWidget>("form_shuruqu");
    Show(inputArea, false);
    if (inputArea)
        Show(m_pStatusText, false);
    m_pBackButton->setVisible(true);
    m_pBackButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CServerSelectUI::onClickBack));
    m_pServerArea->setVisible(true);
    Show(_Find<CWidget>("enter_frame_fangchenmi1"), true);
    Show(_Find<CWidget>("enter_frame_fangchenmi11"), true);
    if (m_pEnterButton) {
        m_pEnterButton->setVisible(true);
        // Disabled until a selection is made; _ShowSelection enables it if the server's status
        // allows entering.
        m_pEnterButton->SetIsEnable(false);
        m_pEnterButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CServerSelectUI::OnBtnLoginBeClicked));
    }
    ShowServerListNew();
    return true;
}

// Builds one label without position, tag or listener, which the caller adds for its row. Null
// means that the layout or one of its two required children could not be obtained.
CWidgetForm* CServerSelectUI::GenServLabel(const SServer* server)
{
    if (!server)
        return nullptr;
    CWidgetForm* label = CWidgetForm::Node(kLabelLayout);
    if (!label) {
        _Report("根据[accountinput_form02.ui]创建UI失败");
        return nullptr;
    }
    CButton* background = dynamic_cast<CButton*>(label->GetChild("enter_btn_fwqan_u1"));
    CStaticText* name = dynamic_cast<CStaticText*>(label->GetChild("static_txt1"));
    if (!background) {
        _Report("获得控件[enter_btn_fwqan_u1]失败");
        return nullptr;
    }
    if (!name) {
        _Report("获得控件[static_txt1]失败");
        return nullptr;
    }
    // The label itself takes the tap: its background only draws.
    background->SetIsEnable(false);
    name->SetText(server->name);
    static const char* const kIcons[] = {"enter_icon_hb1", "enter_icon_xq1", "enter_icon_wh1"};
    for (const char* icon : kIcons)
        Show(label->GetChild(icon), false);
    // At most one status icon shows: for 6, 5 or 1. Other statuses, such as the 7 of the
    // recommended row, leave all three hidden.
    if (server->status == 6)
        Show(label->GetChild("enter_icon_hb1"), true);
    else if (server->status == 5)
        Show(label->GetChild("enter_icon_xq1"), true);
    else if (server->status == 1)
        Show(label->GetChild("enter_icon_wh1"), true);
    Show(label->GetChild("enter_icon_nanren1"), server->roleGender == 1);
    Show(label->GetChild("enter_icon_nvren1"), server->roleGender == 2);
    return label;
}

// Adds a hidden selection mark to a row. On failure the mark pointer is left untouched, so callers
// set it to null beforehand.
void CServerSelectUI::CreateSelEffect(engine::Sprite*& mark, CWidgetForm* form)
{
    if (!form)
        return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kMarkFrame);
    if (!sprite)
        return;
    // The frame is stretched to the 220 by 60 label area whatever its own size; the check avoids
    // dividing by zero.
    const engine::Size& size = sprite->getContentSize();
    if (size.width > 0 && size.height > 0)
        sprite->setScaleX(PixelToPhysical(220) / size.width), sprite->setScaleY(PixelToPhysical(60) / size.height);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setVisible(false);
    form->addChild(sprite);
    mark = sprite;
}

// Places a label at the running index and raises the index only on success, so a server passed
// over in the first fill leaves no gap. Null is also the normal answer for status -1, and the
// caller has to tell that from a failure.
CWidgetForm* CServerSelectUI::AddServLabel(const SServer* server, int& index, CWidgetForm* container)
{
    if (!server || !container || server->status == -1)
        return nullptr;
    CWidgetForm* label = GenServLabel(server);
    if (!label)
        return nullptr;
    const engine::Size& size = label->getContentSize();
    const int page = index / kPerPage;
    const int slot = index % kPerPage;
    const float stepX = size.width + PixelToPhysical(10);
    // Slots run left to right in a grid of three columns, with y counted down from slot 8. Slot 0
    // gets column 0 and row factor 2, slot 4 gets column 1 and factor 1, slot 8 gets column 2 and
    // factor 0. Each further page shifts x by three label steps.
    const float x = (slot % 3) * stepX + page * 3 * stepX;
    const float y = ((8 - slot) / 3) * (size.height + PixelToPhysical(5));
    label->setPosition(x, y);
    // The name carries the list position, which is how OnScrollOverOneCallback finds the labels of
    // a page it drops.
    label->SetName(kLabelPrefix + std::to_string(index));
    label->setTag(server->id + kAllTag);
    label->SetEventListener(this, &CServerSelectUI::CallBackSelServer);
    container->addChild(label);
    ++index;
    return label;
}

// Fills the rows in turn and stops at the first missing form or unusable label, so later rows and
// the default choice depend on the earlier ones.
void CServerSelectUI::ShowServerListNew()
{
    if (!m_pRecommendForm) {
        _Report("从[accountInput.ui]中获得Form[form1_shang]失败");
        return;
    }
    m_pRecommendForm->removeAllChildrenWithCleanup(true);
    // The old mark was a child of the form and went with the other children, so its pointer must
    // not be kept. The new mark is added after the labels.
    m_pSelMarks[0] = nullptr;
    int placed = 0;
    // Walking backwards gives the three highest ids with status 7. With status 7 on servers 2, 5,
    // 8 and 9, the row shows 9, 8 and 5.
    for (auto it = m_servers.rbegin(); it != m_servers.rend() && placed < 3; ++it) {
        if (it->status != 7)
            continue;
        CWidgetForm* label = GenServLabel(&*it);
        if (!label) {
            _Report("创建服务器标签Form失败");
            return;
        }
        label->setPosition(placed * (label->getContentSize().width + PixelToPhysical(10)), 0);
        label->setTag(it->id + kRecommendTag);
        label->SetEventListener(this, &CServerSelectUI::CallBackSelServer);
        m_pRecommendForm->addChild(label);
        ++placed;
    }
    CreateSelEffect(m_pSelMarks[0], m_pRecommendForm);

    if (!m_pRecentForm) {
        _Report("从[accountInput.ui]中获得Form[form2_zhong]失败");
        return;
    }
    m_pRecentForm->removeAllChildrenWithCleanup(true);
    m_pSelMarks[1] = nullptr;
    placed = 0;
    for (int id : m_recentServers) {
        if (placed >= 3)
            break;
        // Ids below 1 are looked up as server 1. An id that is not in the list is reported and
        // takes up no place in the row.
        const SServer* server = GetServer(id < 1 ? 1 : id);
        if (!server) {
            _Report("根据[" + std::to_string(id) + "]获得服务器数据失败");
            continue;
        }
        CWidgetForm* label = GenServLabel(server);
        if (!label) {
            _Report("创建服务器标签Form失败");
            return;
        }
        label->setPosition(placed * (label->getContentSize().width + PixelToPhysical(10)), 0);
        label->setTag(server->id + kRecentTag);
        label->SetEventListener(this, &CServerSelectUI::CallBackSelServer);
        m_pRecentForm->addChild(label);
        ++placed;
    }
    CreateSelEffect(m_pSelMarks[1], m_pRecentForm);

    if (!m_pScroll) {
        _Report("从[accountInput.ui]中获得滑动控件[flip_area2]失败");
        return;
    }
    m_pScroll->removeAllChildrenWithCleanup(true);
    m_pAllServerForm = nullptr;
    m_pSelMarks[2] = nullptr;
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    if (!container) {
        _Report("根据[ui/hintmap_huadong.ui]创建UI失败");
        return;
    }
    int index = 0;
    for (auto it = m_servers.rbegin(); it != m_servers.rend() && index < kPerPage * kFirstPages; ++it) {
        // A server without status has no place; any other missing label means the
        // label file is unusable, and the list stops there as the rows do.
        if (!AddServLabel(&*it, index, container) && it->status != -1) {
            _Report("创建服务器标签Form失败");
            return;
        }
    }
    const int n = static_cast<int>(m_servers.size());
    const engine::Size view = m_pScroll->getContentSize();
    // The page count rounds up: kPerPage servers need one page and one more server needs two. One
    // or two servers get just the width of their labels.
    const float width = n > 2 ? ((n - 1) / kPerPage + 1) * view.width : n * (220 + PixelToPhysical(10));
    container->setContentSize(engine::Size(width, view.height));
    m_pScroll->SetBasicStartEnd(engine::Vec2(0, 0), 0, 1);
    m_pScroll->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CServerSelectUI::OnScrollOverOneCallback));
    m_pScroll->SetContainer(container);
    m_pAllServerForm = container;
    CreateSelEffect(m_pSelMarks[2], container);

    // This must come last, because it looks for labels in the rows and moves the marks. It also
    // needs the cleared selection from UpdateServerListNew: if the old tag equalled the default
    // label's, the call would enter the server at once.
    SetDefaultServer();
    UITotalByFlurry("serverchoice");
}

// Keeps the number of labels small while scrolling by removing one page and building another. A
// negative page number means there is nothing to drop or to fill.
void CServerSelectUI::OnScrollOverOneCallback(int dropPage, int fillPage)
{
    if (!m_pAllServerForm)
        return;
    if (dropPage >= 0) {
        for (int k = 0; k < kPerPage; ++k) {
            CWidget* label = m_pAllServerForm->GetChild(kLabelPrefix + std::to_string(dropPage * kPerPage + k));
            if (label)
                m_pAllServerForm->removeChild(label, true);
        }
    }
    if (fillPage >= 0) {
        const int first = fillPage * kPerPage;
        const int n = static_cast<int>(m_servers.size());
        if (first >= n) {
            _Report("索引错误[" + std::to_string(first) + "] 服务器个数[" + std::to_string(n) + "]");
            return;
        }
        int position = 0;
        for (auto it = m_servers.rbegin(); it != m_servers.rend(); ++it, ++position) {
            if (position < first)
                continue;
            if (position >= first + kPerPage)
                break;
            // A copy, because AddServLabel raises the index it is given while the loop keeps its
            // own count.
            int index = position;
            AddServLabel(&*it, index, m_pAllServerForm);
        }
    }
}

CWidgetForm* CServerSelectUI::_FindLabel(CWidgetForm* row, int tag) const
{
    if (!row)
        return nullptr;
    for (engine::Node* child : row->getChildren()) {
        // The selection mark is a child of the row too; the cast passes over it.
        CWidgetForm* label = dynamic_cast<CWidgetForm*>(child);
        if (label && label->getTag() == tag)
            return label;
    }
    return nullptr;
}

// The first recent server takes precedence, and if its label is not found nothing is preselected.
// Without recent servers the highest id with status 7 wins, then the highest id with any status
// but -1. With server 3 at status 7 and server 5 at status 6, server 3 is chosen.
void CServerSelectUI::SetDefaultServer()
{
    CWidgetForm* label = nullptr;
    if (!m_recentServers.empty()) {
        // The recent ids come from the login server unchecked; a label of the row
        // carries only an id of the tag range.
        const int first = m_recentServers.front();
        if (first >= 0 && first <= kMaxServerId)
            label = _FindLabel(m_pRecentForm, first + kRecentTag);
    } else {
        int best7 = 0;
        int bestAny = 0;
        for (const SServer& server : m_servers) {
            if (server.id <= 0)
                continue;
            // Ids ascend, so the last match is the highest.
            if (server.status == 7)
                best7 = server.id;
            if (server.status != -1)
                bestAny = server.id;
        }
        if (best7 > 0)
            label = _FindLabel(m_pRecommendForm, best7 + kRecommendTag);
        else if (bestAny > 0)
            label = _FindLabel(m_pAllServerForm, bestAny + kAllTag);
    }
    if (label)
        CallBackSelServer(label);
}

// The first tap on a label selects it, and a second tap on the same label enters. The comparison
// uses the whole tag, so the same server tapped in another row is a new selection. A default
// choice counts as the first tap, so one tap on that label enters.
void CServerSelectUI::CallBackSelServer(CWidget* widget)
{
    _Stat(8, 83);
    if (!widget)
        return;
    const int tag = widget->getTag();
    const int id = tag & 0xFFFF;
    if (tag == *m_pSelLabelTag) {
        *m_pSelServerId = id;
        GoToGameServer();
        return;
    }
    *m_pSelServerId = id;
    *m_pSelLabelTag = tag;
    if (m_pSelMarks[0] && m_pSelMarks[1] && m_pSelMarks[2]) {
        for (engine::Sprite* mark : m_pSelMarks)
            mark->setVisible(false);
        // Removing the id leaves the row base, and the bases are expected to be one, two and three
        // times kRecommendTag, in the order of the marks. A tag of twice kRecommendTag plus 5
        // gives id 5 and row 1, the recent row.
        const int row = (tag - id) / kRecommendTag - 1;
        if (row >= 0 && row < 3) {
            m_pSelMarks[row]->setPosition(widget->getPosition());
            m_pSelMarks[row]->setVisible(true);
        }
    }
    const SServer* server = GetServer(id);
    if (!server) {
        _Report("根据服务器索引[" + std::to_string(id) + "]获得服务器配置数据失败");
        if (m_pEnterButton)
            m_pEnterButton->SetIsEnable(false);
        return;
    }
    _ShowSelection(server);
}

// Sets the tip and the enter button. Status 1 depends on m_mayEnterMaintained, and 2 to 7 are
// enterable. Any other status shows an empty tip but keeps the button enabled; for -1 the refusal
// then comes from GoToGameServer.
void CServerSelectUI::_ShowSelection(const SServer* server)
{
    const int status = server->status;
    int tips = 0;
    bool enterable = true;
    if (status == 1) {
        tips = m_mayEnterMaintained ? kTextGood : kTextMaintained;
        enterable = m_mayEnterMaintained;
    } else if (status >= 2 && status <= 7) {
        tips = kTextGood;
    }
    if (m_pTipsText)
        m_pTipsText->SetText(tips ? UIText(tips) : std::string());
    if (m_pEnterButton)
        m_pEnterButton->SetIsEnable(enterable);
}

void CServerSelectUI::OnBtnLoginBeClicked(CWidget*)
{
    // Hidden here as well, because GoToGameServer returns before its own hiding when the server is
    // unknown or has no status.
    Show(m_pServerArea, false);
    GoToGameServer();
}

void CServerSelectUI::_Refuse(bool report)
{
    const SServer* server = GetServer(*m_pSelServerId);
    // The report needs the selected id, so it has to be written before ClearSelection below.
    if (report)
        _Report("根据[" + std::to_string(*m_pSelServerId) + "]获得服务器信息" + (server ? "中的状态异常" : "失败"));
    _Status(kTextBadStatus);
    if (m_pLoginButton) {
        m_pLoginButton->setVisible(true);
        m_pLoginButton->SetIsEnable(true);
    }
    ClearSelection();
    if (m_hooks.resetLogin)
        m_hooks.resetLogin();
}

void CServerSelectUI::GoToGameServer()
{
    if (!m_pServerArea) {
        engine::Log::print("CLogin", "UI FORM is error! CLogin::GoToGameServer");
        return;
    }
    const SServer* server = GetServer(*m_pSelServerId);
    if (!server || server->status == -1) {
        _Refuse(true);
        return;
    }
    if (m_hooks.sendStatistics)
        m_hooks.sendStatistics(8, 84, GetSystemTimeStringEX());
    // Checked again here because a second tap on a label gets this far without the enter button
    // that _ShowSelection disables.
    if (server->status == 1 && !m_mayEnterMaintained) {
        _Refuse(false);
    } else {
        // The hook gets a copy, so the data stays valid even if the list is changed during the
        // call. The steps after it use no pointer into the list.
        const SServer chosen = *server;
        if (m_hooks.enterServer)
            m_hooks.enterServer(chosen);
        _Status(kTextEntering);
    }
    Show(m_pServerArea, false);
    Show(m_pBackButton, false);
    Show(m_pEnterButton, false);
    Show(m_pLoginButton, true);
    Show(_Find<CWidget>("enter_frame_anniuhuawen1"), true);
}

// Returns to the account login. The list is emptied along the way, so SetServers must supply a new
// one before UpdateServerListNew can open the area again.
void CServerSelectUI::onClickBack(CWidget*)
{
    _Stat(8, 82);
    Show(m_pServerArea, false);
    m_servers.clear();
    Show(m_pBackButton, false);
    Show(m_pEnterButton, false);
    if (m_pLoginButton) {
        m_pLoginButton->SetIsEnable(true);
        m_pLoginButton->setVisible(true);
    }
    if (m_pAccountForm) {
        for (const char* box : {"accountEdit", "passwrdEdit"}) {
            if (CWidget* edit = _Find<CWidget>(box))
                edit->SetIsEnable(true);
        }
        Show(_Find<CWidget>("enter_frame_banben1"), true);
        Show(_Find<CWidget>("static_txt"), false);
        Show(m_pLoginButton, true);
        Show(_Find<CWidget>("enter_frame_anniuhuawen1"), true);
    }
    ClearSelection();
    _Status(kTextBack);
    if (m_hooks.backToLogin)
        m_hooks.backToLogin();
}

// Hides just the area; the list, the selection and the buttons keep their state.
void CServerSelectUI::CloseServerListUI()
{
    Show(m_pServerArea, false);
}

} // namespace Dax
