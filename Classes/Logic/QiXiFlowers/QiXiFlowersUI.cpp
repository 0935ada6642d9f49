/*
 * Runs the flower-giving panel: choosing a receiver and a bouquet, asking for the gold spend, and
 * showing two rankings with reward icons. Init asks for the rankings, builds the window and
 * preselects the first bouquet and a default receiver; the rankings are drawn later, when
 * MessageProc hears that they have arrived. The clicks only change m_nBouquet and m_llReceiver or
 * post messages, and the give button puts both values into the spend request. Destroy frees the
 * reward items before the window, and the window before the picture sheet.
 */
#include "Logic/QiXiFlowers/QiXiFlowersUI.h"

#include <string>
#include <utility>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/qingrenjie_songhua.ui";
const char* const kRowLayout = "ui/songhuapaihang.ui";
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kSheet = "ui/qingrenjiesonghua.plist";
const char* const kTexture = "ui/qingrenjiesonghua.pvr";
const char* const kSelectFrame = "currency_warning.png";
// The least number of rows in a ranking and also the number of ranks with a reward.
const int kRanked = 10;
const int kRewardTipFrom = 10;
const int kFlowerPrice = 10;
const int kGiveKind = 12;
// Not sent from here directly: it travels as a field of the gold confirmation.
const unsigned int kGiveRequest = 176202;
const int kNoSheetText = 110810001;
const int kNoReceiverText = 111700015;
const int kOwnFigure1Text = 111700002;  // one integer
const int kOwnFigure2Text = 111700003;  // one integer
const int kRankText = 111700008;        // the rank
const int kRankFlowersText = 111700009; // the rank, the flowers
const int kEmptyRankText = 102810029;
const size_t kTextBuffer = 512;
// Indexed by the bouquet number, which is also the button's tag, 1 to 3. Entry 0 only fills the
// place of no bouquet.
const int kFlowersOf[4] = {0, 9, 99, 999};
// Reward items of ranks 1 to 10, givers then receivers.
const int kRewards[2][kRanked] = {{9920, 9921, 9922, 9923, 9923, 9923, 9923, 9923, 9923, 9923},
                                  {9924, 9925, 9926, 9928, 9928, 9928, 9928, 9928, 9928, 9928}};
// Indexed by ERankType, as are kMarks and kRewards, so the three tables must keep the same order.
const char* const kScrolls[2] = {"Scroll13", "Scroll17"};
const char* const kMarks[2][2] = {{"StaticImage12", "StaticImage11"}, {"StaticImage16", "StaticImage15"}};

void Log(const char* what) { Sarnik::CLog::Log(CQiXiFlowersUI::kLogFile, "%s", what); }

bool SheetThere()
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(kSheet));
}

// The text with the wrap width at the widget's own width; false without the widget.
bool ShowText(CWidgetForm* form, const char* name, const std::string& text)
{
    CStaticText* widget = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!widget)
        return false;
    widget->SetText(text);
    widget->SetReturnWidth(widget->getContentSize().width);
    return true;
}

// A button the layout lacks is passed over without a line in the log.
void Listen(CWidgetForm* form, const char* name, CQiXiFlowersUI* panel, void (CQiXiFlowersUI::*handler)(CWidget*))
{
    if (CButton* button = form ? dynamic_cast<CButton*>(form->GetChild(name)) : nullptr)
        button->SetEventListener(panel, static_cast<WidgetCallBack>(handler));
}

// Points into the reply held by CQiXiFlowerLogic, which the next whole reply replaces. Fetch it
// anew for each use and do not store it. Null when there is no logic object.
const std::vector<SQiXiTopInfo>* Ranking(CQiXiFlowersUI::ERankType kind)
{
    CQiXiFlowerLogic* logic = CQiXiFlowerLogic::GetInstance();
    if (!logic)
        return nullptr;
    return kind == CQiXiFlowersUI::kGivers ? &logic->GetTopInfo().vecGivers : &logic->GetTopInfo().vecReceivers;
}

}  // namespace

// Reads what CQiXiFlowerFriendList::OnConfirmBtnClicked packs, the id and then the name. Both
// outputs are written only after the whole payload was read.
bool ReadFlowerReceiver(const void* payload, unsigned int length, unsigned long long& id, std::string& name)
{
    CDataParse in(payload, length, true);
    const unsigned long long readId = in.ReadINT_64();
    std::string readName = in.ReadString();
    if (in.Failed())
        return false;
    id = readId;
    name = std::move(readName);
    return true;
}

const char* const CQiXiFlowersUI::kLogFile = "QiXiFlowers.log";

CQiXiFlowersUI::CQiXiFlowersUI() {}

CQiXiFlowersUI::~CQiXiFlowersUI() { Destroy(); }

void CQiXiFlowersUI::Init()
{
    // A repeated Init with the window standing neither asks the server again nor rebuilds
    // anything.
    if (m_window.GetWindow())
        return;
    if (CQiXiFlowerLogic* logic = CQiXiFlowerLogic::GetInstance())
        logic->GetFlowersInfo();
    // Without the picture sheet no window is built: the player gets either the download message or
    // a notice, and the panel asks to be closed.
    if (!SheetThere()) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->GetFirstShowDownloadUI())
            ::SendMsg(MsgId::kDownloadReward, nullptr, 0);
        else
            SendNoticeMsg(static_cast<Notice_type>(1), UIText(kNoSheetText).c_str());
        ::SendMsg(MsgId::kFlowersPanelClose, nullptr, 0);
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set before the layout is loaded, so that Destroy also unloads the sheet after a failed load.
    m_bSheet = true;
    if (!m_window.Load(kLayout)) {
        Log("CQiXiFlowersUI::Init node the flower ui file failed");
        return;
    }
    m_window.Bind("WidgetForm4", m_pGiveArea);
    if (!m_window.AllBound()) {
        // The panel stays inert until its close message.
        CLoging::Inst().Log(kLogFile, "the flower panel's layout lacks %s",
                            m_window.GetMissing().empty() ? "WidgetForm4" : m_window.GetMissing().front().c_str());
        // The give area belongs to the window, so its pointer is dropped together with it.
        m_window.Close();
        m_pGiveArea = nullptr;
        return;
    }
    m_pSelect = engine::Sprite::createWithSpriteFrameName(kSelectFrame);
    if (m_pSelect) {
        m_pSelect->setVisible(false);
        // The frame is placed in the give area's coordinates. The click handler copies a button's
        // position to it unchanged, which fits as long as the buttons lie in that same area.
        m_pGiveArea->addChild(m_pSelect);
    }
    CWidgetForm* form = m_window.GetWindow();
    Listen(form, "Button3", this, &CQiXiFlowersUI::OnClose);
    Listen(form, "Button25", this, &CQiXiFlowersUI::OnGiveFlowerBtnClicked);
    Listen(form, "Button18", this, &CQiXiFlowersUI::OnSelectFriendBtnClicked);
    static const char* const kBouquets[3] = {"Button20", "Button21", "Button22"};
    // Button20, 21 and 22 become bouquets 1, 2 and 3.
    for (int kind = 1; kind <= 3; ++kind) {
        CButton* button = dynamic_cast<CButton*>(form->GetChild(kBouquets[kind - 1]));
        if (!button)
            continue;
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CQiXiFlowersUI::OnGiveFlowerCountClicked));
        button->setTag(kind);
        // Chooses the 9 flowers from the start by calling the click handler directly. The handler
        // reads the tag and moves the frame, so both must be set up by now.
        if (kind == 1)
            OnGiveFlowerCountClicked(button);
    }
    form->setVisible(true);
    if (!m_window.Place()) {
        m_pGiveArea = nullptr;
        m_pSelect = nullptr;
        return;
    }
    ShowText(form, "StaticText2", UIText(111700001));
    ShowText(form, "Button20", UIText(111700005));
    ShowText(form, "Button21", UIText(111700006));
    ShowText(form, "Button22", UIText(111700007));
    ShowText(form, "StaticText26", UIText(111700004));
    // Comes last because it writes into the window's receiver text.
    SetDefaultSelectInfo();
}

// Also run by the destructor; a second call finds nothing left to free.
void CQiXiFlowersUI::Destroy()
{
    // The lists hold plain pointers to icon boxes that live in the window's rows, so they must be
    // emptied while the window still stands.
    ClearReward(kGivers);
    ClearReward(kReceivers);
    m_window.Close();
    // The frames and their texture go only after the window that shows them was closed, and only
    // when Init loaded them.
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        if (engine::TextureCache* textures = engine::TextureCache::getInstance())
            textures->removeTextureForKey(kTexture);
        m_bSheet = false;
    }
    m_pGiveArea = nullptr;
    m_pSelect = nullptr;
    m_llReceiver = 0;
    m_nBouquet = kNoBouquet;
}

int CQiXiFlowersUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Both rankings and the own figures come in one reply, so all three are redrawn together.
    if (id == MsgId::kFlowersRankingArrived) {
        UpdateReceiveRank(kGivers);
        UpdateReceiveRank(kReceivers);
        SetOwnFlowerInfo();
    } else if (id == MsgId::kFlowersReceiverChosen) {
        DealUpdateGiveFriendInfo(payload, length);
    } else {
        Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::MessageProc id %u is not the panel's", id);
    }
    return 1;
}

void CQiXiFlowersUI::ShowReceiverName(const std::string& name) { ShowText(GetWindow(), "StaticText19", name); }

// Picks the first receiver: the spouse if there is one, otherwise the first friend in the list of
// type 0.
void CQiXiFlowersUI::SetDefaultSelectInfo()
{
    if (!GetWindow()) {
        Log("CQiXiFlowersUI::SetDefaultSelectInfo without a window");
        return;
    }
    // Written first as the fallback: each early return below leaves this text standing and
    // m_llReceiver unchanged. After Destroy that is 0, and the give button then refuses.
    ShowReceiverName(UIText(kNoReceiverText));
    CRole* hero = CRole::GetInstance();
    const SMarryInfo marry = hero ? hero->GetMarryInfo() : SMarryInfo();
    if (marry.llId != 0) {
        ShowReceiverName(marry.strName);
        m_llReceiver = marry.llId;
        return;
    }
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    if (!friends) {
        Log("CQiXiFlowersUI::SetDefaultSelectInfo without the friend logic");
        return;
    }
    const CFriendsLogic::FriendLists& lists = friends->GetFriendList();
    CFriendsLogic::FriendLists::const_iterator list = lists.find(0);
    // The list may exist and still be empty, so this is checked before its first element is read.
    if (list == lists.end() || list->second.empty())
        return;
    const FriendData& first = list->second.begin()->second;
    ShowReceiverName(first.strName);
    m_llReceiver = first.llPlayerId;
}

void CQiXiFlowersUI::DealUpdateGiveFriendInfo(const void* payload, unsigned int length)
{
    unsigned long long id = 0;
    std::string name;
    // A cut message keeps the earlier receiver, both the id and the name shown.
    if (!ReadFlowerReceiver(payload, length, id, name)) {
        Log("CQiXiFlowersUI::DealUpdateGiveFriendInfo message 42 cut short, dropped");
        return;
    }
    if (!GetWindow()) {
        Log("CQiXiFlowersUI::DealUpdateGiveFriendInfo without a window");
        return;
    }
    m_llReceiver = id;
    ShowReceiverName(name);
}

void CQiXiFlowersUI::OnGiveFlowerCountClicked(CWidget* widget)
{
    if (!widget) {
        Log("CQiXiFlowersUI::OnGiveFlowerCountClicked without a widget");
        return;
    }
    // The tag is the bouquet number given in Init. It is kept even when there is no frame to move.
    m_nBouquet = widget->getTag();
    if (!m_pSelect)
        return;
    const engine::Size own = m_pSelect->getContentSize();
    const engine::Size size = widget->getContentSize();
    m_pSelect->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pSelect->setPosition(widget->getPosition());
    // Fits the frame to the button: a frame 50 wide on a button 120 wide is scaled by 2.4. A size
    // of 0 falls back to 1 instead of dividing by it.
    m_pSelect->setScaleX(own.width > 0.f ? size.width / own.width : 1.f);
    m_pSelect->setScaleY(own.height > 0.f ? size.height / own.height : 1.f);
    m_pSelect->setVisible(true);
}

void CQiXiFlowersUI::OnGiveFlowerBtnClicked(CWidget*)
{
    // The range check also guards the index into kFlowersOf below.
    if (m_llReceiver == 0 || m_nBouquet < 1 || m_nBouquet > 3) {
        Log("CQiXiFlowersUI::OnGiveFlowerBtnClicked without a receiver or a bouquet");
        return;
    }
    // Asks for a gold confirmation and passes along what the gift needs: the kind, the price, the
    // request id, the receiver and the bouquet, in this order. Bouquet 2 costs 10 * 99 = 990,
    // bouquet 3 costs 9990.
    CDataBuff payload;
    payload.PushInt(kGiveKind);
    payload.PushInt(kFlowerPrice * kFlowersOf[m_nBouquet]);
    payload.PushInt(static_cast<int>(kGiveRequest));
    payload.PushUInt64(m_llReceiver);
    payload.PushInt(m_nBouquet);
    ::SendMsg(MsgId::kGoldSpendConfirm, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// The choice does not come back as a result here but later as a message, which
// DealUpdateGiveFriendInfo handles.
void CQiXiFlowersUI::OnSelectFriendBtnClicked(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowFriendList();
}

void CQiXiFlowersUI::OnClose(CWidget*) { ::SendMsg(MsgId::kFlowersPanelClose, nullptr, 0); }

void CQiXiFlowersUI::SetOwnFlowerInfo()
{
    CWidgetForm* form = GetWindow();
    CQiXiFlowerLogic* logic = CQiXiFlowerLogic::GetInstance();
    if (!form || !logic) {
        Log("CQiXiFlowersUI::SetOwnFlowerInfo without a window");
        return;
    }
    const SResQixiTopInfoMsg& top = logic->GetTopInfo();
    // The last argument limits the text to 511, one less than kTextBuffer.
    ShowText(form, "StaticText23", FormatUIValues(UIText(kOwnFigure1Text), {top.nOwnFigure1}, kTextBuffer - 1));
    ShowText(form, "StaticText24", FormatUIValues(UIText(kOwnFigure2Text), {top.nOwnFigure2}, kTextBuffer - 1));
}

// The panel owns the items bound to its reward boxes and deletes them here, while the boxes
// themselves belong to their rows. Call it before those rows are removed, or the stored pointers
// are stale.
void CQiXiFlowersUI::ClearReward(ERankType kind)
{
    for (CItemIconBox* box : m_rewards[kind]) {
        // Fetched before UnBinding, while the box still holds it, and deleted after, so the box is
        // never left bound to a deleted item.
        CItem* item = box->GetBindingItem();
        box->UnBinding();
        delete item;
    }
    m_rewards[kind].clear();
}

// Rebuilds one ranking from nothing: old rewards and rows out, new rows in, then the scroll widget
// is set up around the new list.
void CQiXiFlowersUI::UpdateReceiveRank(ERankType kind)
{
    if (!GetWindow()) {
        Log("CQiXiFlowersUI::UpdateReceiveRank without a window");
        return;
    }
    CScrollWidget* scroll = m_window.Find<CScrollWidget>(kScrolls[kind]);
    if (!scroll) {
        Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::UpdateReceiveRank %s missing", kScrolls[kind]);
        return;
    }
    // Made before anything old is removed, so a failure here leaves the previous ranking on show.
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list) {
        Log("CQiXiFlowersUI::UpdateReceiveRank node itemsbar.ui failed");
        return;
    }
    // Keeps the new list referenced until the scroll widget has it and the method ends.
    engine::RefPtr<CWidgetForm> keep = list;
    // Must precede the removal of the rows, which are the parents of the boxes it visits.
    ClearReward(kind);
    scroll->removeAllChildrenWithCleanup(true);
    const std::vector<SQiXiTopInfo>* entries = Ranking(kind);
    const int n = entries ? static_cast<int>(entries->size()) : 0;
    std::vector<CWidgetForm*> rows;
    // Draws at least ten rows. With 3 entries the ranks 4 to 10 become empty places that still
    // show their rewards; with 14 entries there are 14 rows, the last four without a reward.
    for (int rank = 1; rank <= (n > kRanked ? n : kRanked); ++rank) {
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::UpdateReceiveRank row %d failed", rank);
            continue;
        }
        SetRankItemInfo(rank, kind, row, rank <= n);
        list->addChild(row);
        rows.push_back(row);
    }
    const size_t count = rows.size();
    engine::Size rowSize;
    if (count > 0) {
        rowSize = rows.front()->getContentSize();
        // The first row on top.
        for (size_t k = 0; k < count; ++k)
            rows[k]->setPosition(0.f, static_cast<float>(count - 1 - k) * rows[k]->getContentSize().height);
        // Ten rows of height 50 make a list 500 high, with the first row at 450 and the last at 0.
        // The height is cut to a whole number.
        list->setContentSize(engine::Size(rowSize.width, static_cast<float>(static_cast<int>(rowSize.height * static_cast<float>(count)))));
    }
    scroll->SetContainer(list);
    scroll->SetContainerSize(list->getContentSize());
    scroll->SetDirection(1);
    // Puts the top of the list at the top of the view: a view 200 high over a list 500 high gives
    // the offset -300.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - list->getContentSize().height), false);
    // One row's height, got by dividing the list by its rows; the check keeps an empty list from
    // dividing by zero.
    if (count > 0)
        scroll->SetMinDistance(engine::Size(list->getContentSize().width, list->getContentSize().height / static_cast<float>(count)));
    scroll->SetContainerMark(m_window.Find<CStaticImage>(kMarks[kind][0]), m_window.Find<CStaticImage>(kMarks[kind][1]));
    scroll->SetStandEdge(1);
}

// Fills the texts of one row and, for a rewarded rank, adds an item icon. Without data the row
// shows the rank, 0 flowers and the empty-place text. A missing template or icon place ends the
// method after the texts are written.
void CQiXiFlowersUI::SetRankItemInfo(int rank, ERankType kind, CWidgetForm* row, bool hasData)
{
    if (!row) {
        Log("CQiXiFlowersUI::SetRankItemInfo without a row");
        return;
    }
    const std::vector<SQiXiTopInfo>* entries = Ranking(kind);
    const SQiXiTopInfo* entry = nullptr;
    if (hasData) {
        // The ranking is fetched again here, so the rank is checked against it before it becomes
        // an index: rank 1 reads entry 0.
        if (!entries || rank < 1 || static_cast<size_t>(rank - 1) >= entries->size()) {
            Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::SetRankItemInfo rank %d beyond the list", rank);
            return;
        }
        entry = &(*entries)[static_cast<size_t>(rank - 1)];
    }
    ShowText(row, "StaticText1", FormatUIValues(UIText(kRankText), {rank}));
    ShowText(row, "StaticText3", FormatUIValues(UIText(kRankFlowersText), {rank, entry ? entry->nFlowers : 0}));
    ShowText(row, "StaticText4", entry ? entry->strName : UIText(kEmptyRankText));

    // The first giver gets item 9920 and the fifth 9923. Ranks above ten get 0, which leads to the
    // quiet return below.
    const int itemId = rank >= 1 && rank <= kRanked ? kRewards[kind][rank - 1] : 0;
    CIcon* place = dynamic_cast<CIcon*>(row->GetChild("Icon2"));
    if (!place) {
        Log("CQiXiFlowersUI::SetRankItemInfo Icon2 missing");
        return;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The template is looked up before an object is created; only a real id that is unknown is
    // worth a log line.
    if (!templates || itemId <= 0 || !templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemId))) {
        if (itemId > 0)
            Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::SetRankItemInfo no item %d", itemId);
        return;
    }
    CItem* item = dynamic_cast<CItem*>(
        templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(itemId), ECT_ITEM, nullptr));
    if (!item) {
        Sarnik::CLog::Log(kLogFile, "CQiXiFlowersUI::SetRankItemInfo %d is not an item", itemId);
        return;
    }
    item->SetItemCurrentNum(1);
    // Half the size is added to the position to centre the box on the place: at x 20 with a width
    // of 80 the box goes to x 60.
    const engine::Size& size = place->getContentSize();
    CItemIconBox* box =
        CItemIconBox::Node(row, false, place->getPositionX() + size.width / 2, place->getPositionY() + size.height / 2);
    // No box took the item over, so it has to be deleted here.
    if (!box) {
        delete item;
        return;
    }
    box->Binding(item);
    box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CQiXiFlowersUI::OnItemIconClicked));
    box->FlashUI();
    // From here on ClearReward finds the box and will delete its item.
    m_rewards[kind].push_back(box);
    row->addChild(box);
}

// The item is read from the clicked box itself, so one handler serves the icons of both rankings.
// A box without an item shows no tip.
void CQiXiFlowersUI::OnItemIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips)
        tips->ShowTips(item, kRewardTipFrom, 0);
}

} // namespace Dax
