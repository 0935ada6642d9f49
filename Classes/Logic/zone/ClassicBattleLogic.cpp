/*
 * Runs the eight-layer classic battle: the main window with its boss cards, two confirmations, the
 * window shown during a fight and the first-pass reward. MessageProc is the hub, since most
 * buttons post a message that opens or closes a window instead of doing it themselves.
 * DealBattleInfo fills m_layers and m_nCurLayer, the number of layers passed, and must come before
 * the main window, whose cards are built from them. Reward items are heap objects bound to icon
 * boxes; the matching close method unbinds and deletes them. Update drives the exit countdown.
 */
#include "Logic/zone/ClassicBattleLogic.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CClassicBattleLogic::kMainLayout = "ui/jingdianzhanyi_main.ui";
const char* const CClassicBattleLogic::kBarLayout = "ui/itemsbar.ui";
const char* const CClassicBattleLogic::kBossLayout = "ui/jingdianzhanyi_boss.ui";
const char* const CClassicBattleLogic::kConfirmLayout = "ui/jingdianzhanyi_tiaozhan.ui";
const char* const CClassicBattleLogic::kProcessLayout = "ui/jingdianzhanyi_tip.ui";
const char* const CClassicBattleLogic::kPassLayout = "ui/jingdianzhanyi_lingqu.ui";
const char* const CClassicBattleLogic::kSheet = "ui/jingdianzhanyi.plist";
const char* const CClassicBattleLogic::kTexture = "ui/jingdianzhanyi.pvr";
const char* const CClassicBattleLogic::kBossSheet = "ui/jingdianzhanyi_boss.plist";
const char* const CClassicBattleLogic::kBossTexture = "ui/jingdianzhanyi_boss.pvr";
const char* const CClassicBattleLogic::kSkillBookIcon = "item_9286.png";

namespace {

const char* const kLog = "ClassicBattleLogic.log";
// Formatted texts fit the 256 bytes the windows give them.
const size_t kTextBytes = 255;
// The name of layer i has text id kFirstLayerName + i, so the eight names run from 110110001 to
// 110110008, just before kTitle.
const int kFirstLayerName = 110110001;
const int kSkillBookName = 1101120050;

enum {
    kPassedCaption = 110910001,
    kTitle = 110110009,
    kChallengeCaption = 110110010,
    kProgress = 110110011,
    kLayerLabel = 110110012,
    kBossLabel = 110110013,
    kCountDownLabel = 110110014,
    kExitHint = 110110015,
    kNextCaption = 110110016,
    kCountDown = 110110017,
    kPassTitle = 110110018,
    kConfirmCaption = 110110020,
    kNeedResource = 103620023,
};

// Posts an id without payload inside the client; requests meant for the server go through Send.
void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// A null form, a missing child and a child of another type all give null. The setters below rely
// on this to do nothing when a layout lacks a widget.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* t = Child<CStaticText>(form, name))
        t->SetText(text);
}

// The name of a layer; an index outside the eight leaves the widget as it is.
void SetLayerName(CWidgetForm* form, const char* name, int layer)
{
    if (layer < 0 || layer >= CClassicBattleLogic::kLayers)
        return;
    SetText(form, name, UIText(kFirstLayerName + layer));
}

void SetWrapped(CWidgetForm* form, const char* name, int textId)
{
    // The wrap width is taken before the new text is set, so lines break at the width the widget
    // had until then and not at that of the new text.
    if (CStaticText* t = Child<CStaticText>(form, name)) {
        t->SetReturnWidth(t->getContentSize().width);
        t->SetText(UIText(textId));
    }
}

void SetShown(CWidgetForm* form, const char* name, bool shown)
{
    if (CWidget* w = Child<CWidget>(form, name))
        w->setVisible(shown);
}

void UnloadSheet()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(CClassicBattleLogic::kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(CClassicBattleLogic::kTexture);
}

// A whole number of a reward field; the server writes them in decimal.
int Field(const std::string& text) { return StringToInt(text.c_str()); }

} // namespace

// ---- the server's records ----

bool SClassicBattleInfoMsg::Read(const void* payload, unsigned int length)
{
    // Reads into locals and moves them into the members only at the end, so a cut message leaves
    // the record as it was.
    CDataParse in(payload, length);
    in.ReadINT();
    const int layer = in.ReadINT();
    const short count = in.ReadINT16();
    std::vector<SClassicBattleInfo> read;
    // Each record takes at least its two string lengths and the byte.
    const unsigned int least = 9;
    // Checks the count against the bytes left before reserving memory: 100 records need at least
    // 900 bytes, so with 899 left the message is refused.
    if (!in.Failed() && count > 0 && static_cast<unsigned int>(count) * least <= length - in.GetLength()) {
        read.reserve(static_cast<size_t>(count));
        for (short i = 0; i < count && !in.Failed(); ++i) {
            SClassicBattleInfo info;
            info.strBossInfo = in.ReadString();
            info.strRewardInfo = in.ReadString();
            info.byExtra = in.ReadUINT8();
            read.push_back(info);
        }
    } else if (!in.Failed() && count > 0) {
        return false;
    }
    if (in.Failed())
        return false;
    // A count of zero or less also gets here, and gives an empty layer list with the result true.
    nCurLayer = layer;
    layers.swap(read);
    return true;
}

// As in the info message, a leading int is read past to reach the layer; the member changes only
// if both reads succeed.
bool SClassicBattleSuccessMsg::Read(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadINT();
    const int layer = in.ReadINT();
    if (in.Failed())
        return false;
    nCurLayer = layer;
    return true;
}

// Unlike the other two records, this payload has no leading int and starts directly with the
// reward string.
bool SClassicBattleFirstPassMsg::Read(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::string reward = in.ReadString();
    const int number = in.ReadINT();
    if (in.Failed())
        return false;
    strReward.swap(reward);
    nNumber = number;
    return true;
}

// ---- the controller ----

CClassicBattleLogic::CClassicBattleLogic() {}

// The close calls do more than hide windows: they delete the reward items bound to the icon boxes,
// which are held by plain pointers.
CClassicBattleLogic::~CClassicBattleLogic()
{
    CloseMainUI();
    CloseChallengeConfirmUI();
    CloseFirstPassRewardUI();
    CloseBattleProcessUI();
    CloseGoToNextLayerConfirmUI();
    m_layers.clear();
    m_nCurLayer = -1;
}

// `flag` decides whether the answer opens the main window. It waits in m_bOpenOnInfo until
// DealBattleInfo uses and clears it, so a second request sent before the answer overwrites the
// first one's choice.
void CClassicBattleLogic::GetBattleInfo(bool flag)
{
    PanelJournal("CClassicBattleLogic::GetBattleInfo");
    m_bOpenOnInfo = flag;
    CDataBuff request;
    request.PushInt(static_cast<int>(kInfoRequest));
    Send(request);
}

// Returns 1 for every id, unknown ones included, so the result does not tell whether a message was
// handled.
int CClassicBattleLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CClassicBattleLogic::MessageProc");
    switch (id) {
    case MsgId::kPresageClassicBattle:
        OpenMainUI();
        break;
    case MsgId::kClassicBattleMainClose:
        CloseMainUI();
        break;
    case MsgId::kClassicBattleConfirm:
        OpenChallengeConfirmUI();
        break;
    case MsgId::kClassicBattleConfirmClose:
        CloseChallengeConfirmUI();
        break;
    case MsgId::kClassicBattlePassClose:
        CloseFirstPassRewardUI();
        break;
    case MsgId::kClassicBattleProcessOpen:
        OpenBattleProcessUI();
        break;
    case MsgId::kClassicBattleProcessClose:
        CloseBattleProcessUI();
        break;
    case MsgId::kClassicBattleNextOpen:
        OpenGoToNextLayerConfirmUI();
        break;
    case MsgId::kClassicBattleNextClose:
        CloseGoToNextLayerConfirmUI();
        break;
    case MsgId::kClassicBattleInfo:
        DealBattleInfo(payload, length);
        break;
    // Needs no action; the case only keeps this answer from being logged as unknown.
    case MsgId::kClassicBattleChallengeAnswer:
        break;
    case MsgId::kClassicBattleSuccess:
        DealChallengeSuccess(payload, length);
        break;
    case MsgId::kClassicBattleFirstPass:
        OpenFirstPassRewardUI(payload, length);
        break;
    default:
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::MessageProc the unknow message ID = %d", static_cast<int>(id));
        break;
    }
    return 1;
}

void CClassicBattleLogic::DealBattleInfo(const void* payload, unsigned int length)
{
    SClassicBattleInfoMsg msg;
    // A short message keeps the previous layers and also leaves m_bOpenOnInfo set, so the next
    // complete answer still opens the window.
    if (!msg.Read(payload, length)) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::DealBattleInfo short message of %u bytes dropped", length);
        return;
    }
    // Stored before the posts below, because the windows they open read m_nCurLayer and m_layers.
    m_nCurLayer = msg.nCurLayer;
    m_layers.swap(msg.layers);
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsInClassicBattle())
        Post(MsgId::kClassicBattleProcessOpen);
    if (m_bOpenOnInfo)
        Post(MsgId::kPresageClassicBattle);
    m_bOpenOnInfo = false;
}

void CClassicBattleLogic::DealChallengeSuccess(const void* payload, unsigned int length)
{
    SClassicBattleSuccessMsg msg;
    if (!msg.Read(payload, length)) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::DealChallengeSuccess short message of %u bytes dropped", length);
        return;
    }
    m_nCurLayer = msg.nCurLayer;
    // Only the progress text is refreshed. m_nProcessLayer deliberately stays untouched here: it
    // still names the layer being fought, on which the next-layer confirmation builds. With no
    // process window open the call does nothing.
    SetText(m_process.GetWindow(), "static_txt2", ProgressText(m_nCurLayer));
}

void CClassicBattleLogic::Update(float dt)
{
    PanelJournal("CClassicBattleLogic::Update");
    // A negative value means no countdown is running. The step that crosses zero is still shown
    // once: 0.01 left minus a dt of 0.02 gives -0.01, displayed as zero, and the next call returns
    // here.
    if (m_fExitCountDown < 0.0f)
        return;
    m_fExitCountDown -= dt;
    if (m_process.GetWindow())
        SetExitCountDownTime();
}

std::string CClassicBattleLogic::ProgressText(int layer)
{
    // `layer` is the number of layers passed, not an index: 3 gives 3 / 8 * 100 = 37.5, and 8
    // gives 100.
    const double percent = static_cast<double>(static_cast<float>(layer) / 8.0f * 100.0f);
    return FormatUIValues(UIText(kProgress), {percent}, kTextBytes);
}

std::string CClassicBattleLogic::CountDownText(float seconds)
{
    // A countdown past zero stays at zero rather than showing negative parts.
    const long long s = seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    // Fractions are cut off and minutes are not split into hours: 125.9 seconds gives 2 and 5, and
    // 3700 gives 61 and 40.
    return CutUTF8(FormatUIText(UIText(kCountDown), {s / 60, s % 60}), kTextBytes);
}

int CClassicBattleLogic::GetCanChallengeCount() const
{
    // The passed count is the server's: worked in 64 bits so no value of it overflows.
    const long long left = static_cast<long long>(kLayers) - m_nCurLayer;
    // With 3 layers passed the result is 8 - 3 = 5. It is limited to the range of int but not to
    // zero, so a passed count of 10 gives -2.
    return static_cast<int>(std::min<long long>(std::max<long long>(left, INT_MIN), INT_MAX));
}

// 0 is passed, 1 the next layer to fight, 2 still locked, 3 an index without a card. With 3 layers
// passed, indexes 0 to 2 give 0, index 3 gives 1 and index 4 gives 2. The bound is the list of
// cards, so the main window must have been built.
int CClassicBattleLogic::GetCurSelBattleState(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_bossForms.size()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::GetCurSelBattleState the battle index is wrong~~~");
        return 3;
    }
    if (index + 1 <= m_nCurLayer)
        return 0;
    return index == m_nCurLayer ? 1 : 2;
}

CWidgetForm* CClassicBattleLogic::GetBossFormByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_bossForms.size()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::GetBossFormByIndex the index is wrong index = %d", index);
        return nullptr;
    }
    return m_bossForms[static_cast<size_t>(index)];
}

// ---- the main window ----

void CClassicBattleLogic::OpenMainUI()
{
    // A window that is already open is left as it is; a second open message does not refresh it.
    if (m_main.GetWindow())
        return;
    // Both sheets are registered before the layouts are loaded and before the SetImage calls that
    // name their frames.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBossSheet);
    if (!m_main.Load(kMainLayout) || !m_main.Place()) {
        ReportNoFileInfo("CClassicBattleLogic::CreateMainUI Node the ui file failed!!! %s", kMainLayout);
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::CreateMainUI Node the ui file failed!!! %s", kMainLayout);
        m_main.Close();
        return;
    }
    CWidgetForm* window = m_main.GetWindow();
    if (CButton* close = m_main.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnMainUICloseBtnClick));
    SetText(window, "static_txt2", std::to_string(m_nCurLayer));
    SetWrapped(window, "static_txt3", kPassedCaption);
    SetText(window, "static_txt1", UIText(kTitle));
    if (CButton* challenge = m_main.Find<CButton>("currency_btn_banner4_d1")) {
        challenge->SetText(UIText(kChallengeCaption));
        challenge->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnChallangeBtnClick));
        // m_nCurLayer is also the index of the next layer, and 7 is the last index, so from 8 on
        // nothing is left to challenge.
        if (m_nCurLayer > 7)
            challenge->SetIsEnable(false);
    }
    // The order matters: CreateSelectImg measures the first card and joins the container, both
    // made by InitBossScroll, and OnBossFormClicked does nothing until the selection image exists.
    InitBossScroll();
    CreateSelectImg();
    // Preselects the next layer to fight, or the first card when all eight are passed or the value
    // is negative. Calling the tap handler directly brings the marks and the reward into line with
    // that selection.
    const int selected = m_nCurLayer >= 0 && m_nCurLayer <= 7 ? m_nCurLayer : 0;
    if (CWidgetForm* card = GetBossFormByIndex(selected))
        OnBossFormClicked(card);
}

void CClassicBattleLogic::InitBossScroll()
{
    CWidgetForm* window = m_main.GetWindow();
    if (!window) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::InitBossScroll the main form is null");
        return;
    }
    CScrollWidget* scroll = m_main.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::InitBossScroll Get The Scroll failed~~~");
        return;
    }
    CWidgetForm* container = CWidgetForm::Node(kBarLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::InitBossScroll node the container failed~~~");
        return;
    }
    // The local reference keeps the container alive until it has been handed to the scroll widget.
    // keepCard does the same for each card until addChild.
    engine::RefPtr<CWidgetForm> keep = container;
    for (int i = 0; static_cast<size_t>(i) < m_layers.size() && i < kLayers; ++i) {
        CWidgetForm* card = CWidgetForm::Node(kBossLayout);
        if (!card)
            continue;
        engine::RefPtr<CWidgetForm> keepCard = card;
        // Picture names count from 1 while i counts from 0, so the first card uses
        // "jingdianzhanyi_boss1.png".
        if (CStaticImage* picture = Child<CStaticImage>(card, "form1"))
            picture->SetImage("jingdianzhanyi_boss" + std::to_string(i + 1) + ".png");
        SetLayerName(card, "static_txt1", i);
        // With 3 layers passed, the pass mark shows on cards 0, 1 and 2.
        SetShown(card, "jingdianzhanyi_pass11", i < m_nCurLayer);
        card->SetEventListener(this, &CClassicBattleLogic::OnBossFormClicked);
        container->addChild(card);
        m_bossForms.push_back(card);
        // The tag carries the layer index, which OnBossFormClicked reads back to find the state
        // and the reward.
        card->setTag(i);
    }
    const unsigned int n = container->getChildrenCount();
    if (n > 0) {
        float width = 0.f, height = 0.f;
        unsigned int j = 0;
        // Places the cards side by side without gaps, which works because they all come from the
        // same layout. Eight cards 200 wide sit at 0, 200, 400 and so on, in a container 1600
        // wide.
        for (engine::Node* child : container->getChildren()) {
            width = child->getContentSize().width;
            height = child->getContentSize().height;
            child->setPosition(static_cast<float>(j) * width, 0.f);
            ++j;
        }
        container->setContentSize(engine::Size(std::trunc(width * static_cast<float>(n)), height));
    }
    m_pContainer = container;
    scroll->SetContainer(container);
    scroll->SetContainerSize(container->getContentSize());
    scroll->SetDirection(0);
    scroll->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    // The distance is the size of one card, 1600 / 8 = 200 for cards 200 wide; the test keeps an
    // empty container from causing a division by zero.
    if (n > 0)
        scroll->SetMinDistance(engine::Size(container->getContentSize().width / static_cast<float>(n),
                                            container->getContentSize().height));
    scroll->SetContainerMark(m_main.Find<CStaticImage>("currency_icon_left1"),
                             m_main.Find<CStaticImage>("currency_icon_right1"));
    scroll->SetStandEdge(1);
}

void CClassicBattleLogic::CreateSelectImg()
{
    m_pSelectImg = engine::Sprite::createWithSpriteFrameName("currency_warning.png");
    CWidgetForm* first = m_bossForms.empty() ? nullptr : m_bossForms.front();
    // Relies on InitBossScroll having run: without a card to measure or a container to join, the
    // image is not attached.
    if (!m_pSelectImg || !first || !m_pContainer)
        return;
    // The sprite's own size is read before setContentSize replaces it, because the scale needs the
    // original: a sprite 50 wide on a card 200 wide is scaled by 4.
    const engine::Size own = m_pSelectImg->getContentSize();
    const engine::Size card = first->getContentSize();
    m_pSelectImg->setContentSize(card);
    m_pSelectImg->setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (own.width > 0.f && own.height > 0.f) {
        m_pSelectImg->setScaleX(card.width / own.width);
        m_pSelectImg->setScaleY(card.height / own.height);
    }
    // Joins the container only after the cards were laid out. Added earlier, it would be counted
    // and placed as one more card.
    m_pContainer->addChild(m_pSelectImg);
}

void CClassicBattleLogic::OnBossFormClicked(CWidget* widget)
{
    CWidgetForm* card = dynamic_cast<CWidgetForm*>(widget);
    if (!card || !m_pSelectImg)
        return;
    // Card and selection image share the container as parent, so the position can be copied
    // unchanged and the image scrolls along with the card.
    m_pSelectImg->setPosition(card->getPosition());
    const int index = card->getTag();
    const int state = GetCurSelBattleState(index);
    CWidgetForm* window = m_main.GetWindow();
    if (!window) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OnBossFormClicked the main form is null~~~");
        return;
    }
    CStaticImage* no = m_main.Find<CStaticImage>("jingdianzhanyi_no1");
    CStaticImage* plz = m_main.Find<CStaticImage>("jingdianzhanyi_plz1");
    CStaticImage* locked = m_main.Find<CStaticImage>("jingdianzhanyi_11");
    CStaticImage* yes = m_main.Find<CStaticImage>("jingdianzhanyi_yes1");
    // All four marks must be present before one of them is changed. If one is missing, the reward
    // on show also stays that of the previous selection.
    if (!no || !plz || !locked || !yes) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OnBossFormClicked get the child is failed~~~~~~");
        return;
    }
    // Exactly one of yes, no and locked is shown, with plz accompanying locked. State 3, an index
    // without a card, leaves the marks alone.
    if (state == 0 || state == 1 || state == 2) {
        yes->setVisible(state == 0);
        no->setVisible(state == 1);
        locked->setVisible(state == 2);
        plz->setVisible(state == 2);
        // Uses the index without adding 1, unlike the boss pictures: card 4, the fifth one, shows
        // "jingdianzhanyi_4.png".
        if (state == 2)
            locked->SetImage("jingdianzhanyi_" + std::to_string(index) + ".png");
    }
    SetFirstReward(index);
}

// The template is looked up first because its class type is needed to create the object. The
// caller owns the result and must bind or delete it; `where` only names the caller in the log.
CItem* CClassicBattleLogic::MakeRewardItem(int templateId, const char* where) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Negative ids are items too (copper -1, gold -2): the table keys them by their 32 bits.
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
    if (!templet) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::%s get iTemplate data fail!!!", where);
        return nullptr;
    }
    // `templates` can't be null at this point, since `templet` would then have been null as well.
    ITemplet* made = templates->CreateObjectBySpcTP(templet->ClassType(), static_cast<unsigned long>(templateId),
                                                    ECT_ITEM, nullptr);
    CItem* item = dynamic_cast<CItem*>(made);
    // Whatever was created but is not a CItem has no other holder, so it is deleted here.
    if (!item) {
        delete made;
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::%s creat item fail!!!", where);
        return nullptr;
    }
    return item;
}

void CClassicBattleLogic::SetFirstReward(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_layers.size()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetFirstReward the index is wrong !!!");
        return;
    }
    // Entries are separated by ';' and fields by ',', and only the first entry is shown. Field 0
    // is the template id, 1 the count and 3 the bind flag: "1001,5,0,1" gives item 1001, count 5,
    // bind flag 1. Field 2 is not used.
    const std::vector<std::string> entries = StrSplit(m_layers[static_cast<size_t>(index)].strRewardInfo, ";");
    if (entries.empty())
        return;
    const std::vector<std::string> fields = StrSplit(entries.front(), ",");
    if (fields.size() < 3) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetFirstReward the first reward string is wrong !!!");
        return;
    }
    CIcon* icon = m_main.Find<CIcon>("icon1");
    const int id = Field(fields[0]);
    // The skill book is shown as a picture without creating an item, which is why three fields are
    // enough for it. A box from an earlier selection is only hidden and keeps its item until that
    // is replaced or the window closes.
    if (id == kSkillBook) {
        if (m_pMainRewardIcon)
            m_pMainRewardIcon->setVisible(false);
        if (!icon) {
            Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetFirstReward get the Icon failed!!!!!!");
            return;
        }
        icon->SetForeImage(kSkillBookIcon);
        icon->setVisible(true);
        return;
    }
    CItem* item = MakeRewardItem(id, "SetFirstReward");
    if (!item)
        return;
    // Until Binding, this method owns the item, so each early return from here on has to delete
    // it.
    if (!icon) {
        delete item;
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetFirstReward get the Icon failed!!!!!!");
        return;
    }
    if (fields.size() < 4) {
        delete item;
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetFirstReward the first reward string is wrong !!!");
        return;
    }
    item->SetIsBind(static_cast<short>(Field(fields[3])));
    item->SetItemCurrentNum(Field(fields[1]));
    // The first real item creates the box, centred on icon1: an icon at x 100 and 60 wide puts it
    // at 100 + 60 / 2 = 130. Later selections reuse the box and exchange only its item.
    if (!m_pMainRewardIcon) {
        const engine::Size size = icon->getContentSize();
        CItemIconBox* box = CItemIconBox::Node(m_main.GetWindow(), false, icon->getPositionX() + size.width / 2,
                                               icon->getPositionY() + size.height / 2);
        if (!box) {
            delete item;
            return;
        }
        box->Binding(item);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnItemIconClicked));
        box->FlashUI();
        m_main.GetWindow()->addChild(box);
        m_pMainRewardIcon = box;
        icon->setVisible(false);
        return;
    }
    icon->setVisible(false);
    m_pMainRewardIcon->setVisible(true);
    // The old item is taken out of the box before it is deleted, so the box does not hold a
    // pointer to freed memory.
    CItem* old = m_pMainRewardIcon->GetBindingItem();
    m_pMainRewardIcon->UnBinding();
    delete old;
    m_pMainRewardIcon->Binding(item);
    m_pMainRewardIcon->FlashUI();
}

// Shared by the reward boxes of the main window and the first-pass window; a box without an item
// shows no tip.
void CClassicBattleLogic::OnItemIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 10, 0);
}

// Also closes the challenge confirmation and the cancel question, since both can be opened from
// this window's challenge button.
void CClassicBattleLogic::OnMainUICloseBtnClick(CWidget*)
{
    Post(MsgId::kClassicBattleConfirmClose);
    Post(MsgId::kClassicBattleMainClose);
    Post(MsgId::kScbzCancelAskClose);
}

void CClassicBattleLogic::OnChallangeBtnClick(CWidget*)
{
    // The button is disabled only above 7, so a negative count has to be stopped here.
    if (m_nCurLayer < 0 || m_nCurLayer > 7)
        return;
    CShaChangeBaiZhanLogic* sand = CShaChangeBaiZhanLogic::GetInstance();
    // When the sand logic reports a required item, its cancel question opens in place of the
    // challenge confirmation.
    if (sand && sand->IsHaveRequireItem()) {
        CDataBuff asker;
        asker.PushInt(5);
        ::SendMsg(MsgId::kScbzCancelAskOpen, asker.GetData(), static_cast<unsigned int>(asker.GetLength()));
        return;
    }
    Post(MsgId::kClassicBattleConfirm);
}

void CClassicBattleLogic::CloseMainUI()
{
    // The item has to be unbound and deleted while the box still exists, because closing the
    // window takes the box with it.
    if (m_pMainRewardIcon) {
        CItem* item = m_pMainRewardIcon->GetBindingItem();
        m_pMainRewardIcon->UnBinding();
        delete item;
    }
    m_main.Close();
    // These point to nodes of the closed window. Clearing them stops later calls from reaching old
    // widgets and makes SetFirstReward build a new box after reopening.
    m_pContainer = nullptr;
    m_pSelectImg = nullptr;
    m_pMainRewardIcon = nullptr;
    m_bossForms.clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kBossSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    engine::TextureCache::getInstance()->removeTextureForKey(kBossTexture);
}

// ---- the challenge confirmation ----

void CClassicBattleLogic::OpenChallengeConfirmUI()
{
    if (m_confirm.GetWindow())
        return;
    if (!m_confirm.Load(kConfirmLayout) || !m_confirm.Place()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenChallengeConfirmUI Node the ui file failed!!! %s",
                          "jingdianzhanyi_tiaozhan.ui");
        m_confirm.Close();
        return;
    }
    CWidgetForm* window = m_confirm.GetWindow();
    SetText(window, "static_txt1", UIText(kTitle));
    // The number of layers passed, used as an index, is the layer about to be fought: with 3
    // passed it names index 3. At 8, SetLayerName leaves the layout's own text.
    SetLayerName(window, "static_txt4", m_nCurLayer);
    if (CButton* close = m_confirm.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this,
                                static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnChallangeConfirmCloseBtnClick));
    if (CButton* sure = m_confirm.Find<CButton>("currency_btn_banner4_u1")) {
        sure->SetText(UIText(kConfirmCaption));
        sure->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnChallangeConfirmSureBtnClick));
    }
}

void CClassicBattleLogic::CloseChallengeConfirmUI() { m_confirm.Close(); }

void CClassicBattleLogic::OnChallangeConfirmCloseBtnClick(CWidget*) { Post(MsgId::kClassicBattleConfirmClose); }

// The server is asked only after the zone's data was found and its first map is present on the
// device.
void CClassicBattleLogic::OnChallangeConfirmSureBtnClick(CWidget*)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* data = table ? table->GetZoneData(kZoneId) : nullptr;
    if (!data) {
        Sarnik::CLog::Log(kLog, "根据副本ID[%d]获得副本资源数据失败", static_cast<int>(kZoneId));
        return;
    }
    // With the map missing, the event informs the rest of the client and the notice informs the
    // player. Both windows then close and no request is sent.
    if (!CheckMapRes(data)) {
        CCLoadMapResError error;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(error);
        const std::string text = UIText(kNeedResource);
        // The English text is the fallback for a language table that returns nothing for this id.
        SendNoticeMsg(1, text.empty() ? "Need new resource" : text.c_str());
        Post(MsgId::kClassicBattleConfirmClose);
        Post(MsgId::kClassicBattleMainClose);
        return;
    }
    Post(MsgId::kClassicBattleConfirmClose);
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kClassicBattleChallenge));
    request.PushInt(1);
    Send(request);
}

// `data` must not be null; the caller checks it. Only the first map of the list is looked at.
bool CClassicBattleLogic::CheckMapRes(const SActivityResData* data)
{
    const std::string& maps = data->strMaps;
    size_t pos = maps.find(',');
    if (pos == std::string::npos)
        pos = maps.find(']');
    // No separator at all, or one in first place, is logged as bad table data but counts as
    // present, so it does not block the challenge.
    if (pos == std::string::npos || pos == 0) {
        Sarnik::CLog::Log(kLog, "ID为[%d]的[%s]副本的关联地图[%s]数据异常", static_cast<int>(kZoneId),
                          data->strName.c_str(), maps.c_str());
        return true;
    }
    // Skips the opening character: in "[3001,3002]" the comma is at 5, so substr(1, 4) gives
    // "3001". A single map, "[3001]", is ended by the bracket instead, and "[]" gives an empty
    // text that counts as present.
    const std::string first = maps.substr(1, pos - 1);
    if (first.empty())
        return true;
    const GameMap* map = GameMap::GetInstance();
    // Without a GameMap the map counts as missing.
    return map && map->IsMapImageResExsit(StringToInt(first.c_str()));
}

// ---- the battle-process window ----

void CClassicBattleLogic::OpenBattleProcessUI()
{
    // Set before the check for an open window, so a repeated open message still updates the layer
    // that the next-layer confirmation uses.
    m_nProcessLayer = m_nCurLayer;
    if (m_process.GetWindow())
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_process.Load(kProcessLayout) || !m_process.Place()) {
        Sarnik::CLog::Log(kLog,
                          "CClassicBattleLogic::OpenBattleProcessUI Node the battle Process ui file failed!!!! the ui "
                          "file is %s",
                          "jingdianzhanyi_tip.ui");
        m_process.Close();
        return;
    }
    CWidgetForm* window = m_process.GetWindow();
    SetText(window, "static_txt2", ProgressText(m_nCurLayer));
    SetText(window, "static_txt3", UIText(kLayerLabel));
    SetLayerName(window, "static_txt4", m_nCurLayer);
    SetText(window, "static_txt5", UIText(kBossLabel));
    if (CStaticText* boss = m_process.Find<CStaticText>("static_txt6")) {
        // False when all eight layers are passed or no layer data has arrived; the boss line then
        // keeps the layout's text.
        const bool has = m_nCurLayer >= 0 && static_cast<size_t>(m_nCurLayer) < m_layers.size();
        const std::string text = has ? m_layers[static_cast<size_t>(m_nCurLayer)].strBossInfo : std::string();
        if (!text.empty()) {
            // Only the first entry is used, and the part before its first '_' is the monster id:
            // "5001_1;5002_1" gives 5001. An entry without '_' is refused.
            const std::vector<std::string> entries = StrSplit(text, ";");
            const std::vector<std::string> parts = entries.empty() ? entries : StrSplit(entries.front(), "_");
            if (parts.size() < 2) {
                Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenBattleProcessUI split monster id failed!!!!");
                return;
            }
            CTempletMgr* templates = CTempletMgr::GetInstance();
            // Negative ids are refused here, unlike in MakeRewardItem, where they are valid item
            // ids.
            const int id = Field(parts[0]);
            CMonster* monster =
                templates && id >= 0
                    ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(id)))
                    : nullptr;
            if (!monster) {
                Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenBattleProcessUI get monster data failed!!!!");
                return;
            }
            // A monster named Wolf at level 40 reads "Wolf[40]".
            boss->SetText(monster->GetName() + "[" + std::to_string(static_cast<int>(monster->GetLevel())) + "]");
        }
    }
    SetText(window, "static_txt7", UIText(kCountDownLabel));
    SetWrapped(window, "static_txt8", kExitHint);
    if (CButton* next = m_process.Find<CButton>("currency_btn512")) {
        next->SetText(UIText(kNextCaption));
        next->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::GoToNextLayerBtnClick));
        m_pNextLayerBtn = next;
        // Index 7 is the last layer, so there is no next one to go to.
        if (m_nProcessLayer >= 7)
            next->setVisible(false);
    }
    // Starting at kExitSeconds makes Update count from its next call; the text is written at once
    // so that it does not stay blank until then.
    m_fExitCountDown = kExitSeconds;
    SetExitCountDownTime();
}

void CClassicBattleLogic::SetExitCountDownTime()
{
    CWidgetForm* window = m_process.GetWindow();
    if (!window) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::SetExitCountDownTime the Porcess Form is null!!!");
        return;
    }
    SetText(window, "static_txt9", CountDownText(m_fExitCountDown));
}

void CClassicBattleLogic::CloseBattleProcessUI()
{
    m_process.Close();
    // The negative value stops Update from counting for a window that is gone.
    m_fExitCountDown = -1.0f;
    m_pNextLayerBtn = nullptr;
    UnloadSheet();
}

void CClassicBattleLogic::GoToNextLayerBtnClick(CWidget*) { Post(MsgId::kClassicBattleNextOpen); }

// ---- the next-layer confirmation ----

void CClassicBattleLogic::OpenGoToNextLayerConfirmUI()
{
    if (m_nProcessLayer < 0 || m_nProcessLayer > 7) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenGoToNextLayerConfirmUI the current challeng layer is wrong!!!");
        return;
    }
    // The layer check above comes first, so a bad m_nProcessLayer is logged even while this window
    // is open.
    if (m_nextConfirm.GetWindow())
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Uses the layout of the challenge confirmation but its own holder and its own handlers, so
    // closing one does not close the other.
    if (!m_nextConfirm.Load(kConfirmLayout) || !m_nextConfirm.Place()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenChallengeConfirmUI Node the ui file failed!!! %s",
                          "jingdianzhanyi_tiaozhan.ui");
        m_nextConfirm.Close();
        return;
    }
    CWidgetForm* window = m_nextConfirm.GetWindow();
    SetText(window, "static_txt1", UIText(kTitle));
    // Counts from the layer being fought, not from m_nCurLayer, which a success message may
    // already have raised. Fighting index 2 names index 3; at 7 no further name exists and the
    // layout's text stays.
    if (m_nProcessLayer + 1 <= 7)
        SetLayerName(window, "static_txt4", m_nProcessLayer + 1);
    if (CButton* close = m_nextConfirm.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnGotoNextLayerCloseClick));
    if (CButton* sure = m_nextConfirm.Find<CButton>("currency_btn_banner4_u1")) {
        sure->SetText(UIText(kConfirmCaption));
        sure->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnGotoNextLayerConfirmClick));
    }
}

void CClassicBattleLogic::CloseGoToNextLayerConfirmUI()
{
    m_nextConfirm.Close();
    UnloadSheet();
}

void CClassicBattleLogic::OnGotoNextLayerCloseClick(CWidget*) { Post(MsgId::kClassicBattleNextClose); }

// The request consists of the id alone and names no layer.
void CClassicBattleLogic::OnGotoNextLayerConfirmClick(CWidget*)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kClassicBattleNextLayer));
    Send(request);
    Post(MsgId::kClassicBattleNextClose);
}

// ---- the first-pass reward window ----

void CClassicBattleLogic::OpenFirstPassRewardUI(const void* payload, unsigned int length)
{
    SClassicBattleFirstPassMsg msg;
    if (!msg.Read(payload, length)) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenFirstPassRewardUI short message of %u bytes dropped", length);
        return;
    }
    {
        // Answered as soon as the message is read whole and before the reward text is parsed, so a
        // reward that can't be shown does not hold back the answer.
        CDataBuff answer;
        answer.PushInt(static_cast<int>(MsgId::kClassicBattleFirstPassAnswer));
        answer.PushInt(msg.nNumber);
        Send(answer);
    }
    const std::vector<std::string> entries = StrSplit(msg.strReward, ";");
    if (entries.empty()) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenFirstPassRewardUI split the reward list failed!!!");
        return;
    }
    const std::vector<std::string> fields = StrSplit(entries.front(), ",");
    if (fields.size() < 3) {
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenFirstPassRewardUI split the single reward list failed!!!");
        return;
    }
    const int id = Field(fields[0]);
    // Stays null for the skill book, and that null later selects the branch that shows a picture
    // instead of an item box.
    CItem* item = nullptr;
    if (id != kSkillBook) {
        item = MakeRewardItem(id, "OpenFirstPassRewardUI");
        if (!item)
            return;
        if (fields.size() < 4) {
            delete item;
            Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenFirstPassRewardUI split the single reward list failed!!!");
            return;
        }
        item->SetIsBind(static_cast<short>(Field(fields[3])));
        item->SetItemCurrentNum(Field(fields[1]));
    }
    // An open window keeps the reward it shows. The new item has not been bound to anything yet,
    // so it is deleted; for the skill book this deletes null, which does nothing.
    if (m_pass.GetWindow()) {
        delete item;
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_pass.Load(kPassLayout) || !m_pass.Place()) {
        delete item;
        Sarnik::CLog::Log(kLog, "CClassicBattleLogic::OpenFirstPassRewardUI Node the ui file fail!!! ui file is %s",
                          "jingdianzhanyi_lingqu.ui");
        m_pass.Close();
        return;
    }
    CWidgetForm* window = m_pass.GetWindow();
    SetText(window, "static_txt1", UIText(kPassTitle));
    CIcon* icon = m_pass.Find<CIcon>("icon1");
    if (!item) {
        const std::string name = UIText(kSkillBookName);
        // The built-in name is used when the language table has no text for the skill book.
        SetText(window, "static_txt4", name.empty() ? "高级技能书" : name);
        if (icon)
            icon->SetForeImage(kSkillBookIcon);
        SetText(window, "static_txt3", std::to_string(msg.nNumber));
        // The skill book is shown with a count of 1, whatever its count field says.
        SetText(window, "static_txt2", "1");
    } else {
        // The name is read first, because the item may be deleted further down.
        SetText(window, "static_txt4", item->GetItemName());
        SetText(window, "static_txt2", fields[1]);
        CItemIconBox* box =
            icon ? CItemIconBox::Node(window, false, icon->getPositionX() + icon->getContentSize().width / 2,
                                      icon->getPositionY() + icon->getContentSize().height / 2)
                 : nullptr;
        // Once bound, the item is deleted by CloseFirstPassRewardUI. When icon1 or the box is
        // missing it is deleted at once, and the window still shows the texts.
        if (box) {
            box->Binding(item);
            box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnItemIconClicked));
            box->FlashUI();
            window->addChild(box);
            m_pPassRewardIcon = box;
        } else {
            delete item;
        }
        SetText(window, "static_txt3", std::to_string(msg.nNumber));
    }
    if (CButton* get = m_pass.Find<CButton>("currency_btn_banner4_u1")) {
        get->SetText(UIText(kConfirmCaption));
        get->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnPassFormGetBtnClick));
    }
    if (CButton* close = m_pass.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CClassicBattleLogic::OnPassFormCloseBtnClick));
}

void CClassicBattleLogic::OnPassFormGetBtnClick(CWidget*)
{
    // The template id is posted before the close message, because closing deletes the item. For
    // the skill book there is no box, so only the close is posted.
    if (m_pPassRewardIcon) {
        if (CItem* item = m_pPassRewardIcon->GetBindingItem()) {
            CDataBuff payload;
            payload.PushInt(static_cast<int>(item->GetTempleteId()));
            ::SendMsg(MsgId::kGotGoods, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        }
    }
    Post(MsgId::kClassicBattlePassClose);
}

// Both buttons take the reward: the window only shows what the server already gave.
void CClassicBattleLogic::OnPassFormCloseBtnClick(CWidget* widget) { OnPassFormGetBtnClick(widget); }

void CClassicBattleLogic::CloseFirstPassRewardUI()
{
    // The item is released before the window closes, in the same order as in CloseMainUI.
    if (m_pPassRewardIcon) {
        CItem* item = m_pPassRewardIcon->GetBindingItem();
        m_pPassRewardIcon->UnBinding();
        delete item;
    }
    m_pass.Close();
    // Has to be cleared: otherwise a later skill book reward, which sets no box, would make the
    // get button use the old one.
    m_pPassRewardIcon = nullptr;
    UnloadSheet();
}

} // namespace Dax
