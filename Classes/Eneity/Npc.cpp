/*
 * Fills an NPC from its template and its appear record, draws it with labels and effects, and
 * reacts to clicks and to changes of the hero's main task. InitTemplate reads the template, Copy
 * carries it into a live NPC, and InitInstance lays the server's id, name, position and look over
 * that, so Copy has to come first or it would overwrite them. CreateShowObject then builds the
 * body and labels without placing them, and ChangeShow picks the animation and sets the positions.
 * HasRoleTask, which compares the NPC's task list with the hero's main task, decides the head
 * icon, whether some NPCs can be touched and what a click does.
 */
#include "Eneity/Npc.h"

#include <json/json.h>

#include <sstream>

#include "Activity/NpcSpeak.h"
#include "Activity/OpenNpcTaskBox.h"
#include "Activity/Task/RoleTask.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Label.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

namespace {
// StopEffect removes exactly these keys, so an icon that _ShowHeadIcon may attach has to be listed
// here or it would stay on after a task change.
const char* const kHeadIcons[] = {"ui/232", "ui/233", "ui/234"};
const char* const kTypeOneEffect = "other/55";
// The single animation of an NPC that uses its own npc folder; it has no views by facing.
const int kBaseAction = 47;
// First of five standing views, 57 to 61, used for monster and pet looks and for the fallback
// look.
const int kStandAction = 57;
const float kFrameTime = 0.2f;
const float kEffectFrameTime = 0.12f;
// Stand offsets and forced mirroring by facing direction 0..7.
const int kDirOffset[8] = {1, 1, 3, 3, 0, 2, 4, 2};
// Facings 0 and 1, 2 and 3, and 5 and 7 share a view in the offset table, and this flag tells the
// two of each pair apart.
const bool kDirMirror[8] = {true, false, true, false, false, false, false, true};

// The integer at the head of text, as "%d" would scan it; false when there is none.
bool HeadInt(const std::string& text, int& value) {
    // Skips leading blanks, takes one sign, then digits, and ignores what follows: " -7x" gives
    // -7. Text with no digits returns false and leaves value alone.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    const std::size_t digits = j;
    long long v = 0;
    // Digits are no longer added once v has passed the int maximum, so v itself cannot overflow
    // however long the text is.
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && v <= 0x7fffffffLL) {
        v = v * 10 + (text[j] - '0');
        ++j;
    }
    if (j == digits) return false;
    if (text[i] == '-') v = -v;
    value = static_cast<int>(v);
    return true;
}
}  // namespace

CNpc::CNpc() {
    _AddHP(1);
    _AddMaxHP(1);
    _AddMP(1);
    _AddMaxMP(1);
    _AddSP(1);
    _AddMaxSP(1);
    _AddLevel(1);
}

// The listeners are bound to this object, so they are released before it goes; otherwise the bus
// would call into a destroyed NPC.
CNpc::~CNpc() { m_listeners.Clear(); }

// Reads "id|name" entries separated by ";". Each usable entry overwrites the one before, so the
// last wins, and id 1 is passed over: "5|shop;7|bank;1|talk" gives 7 and "bank". With no usable
// entry the outputs keep their values and the result is false.
bool CNpc::ParseFuncList(const std::string& text, int& id, std::string& name) {
    bool set = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(';', start);
        const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t bar = entry.find('|');
        int entryId = 0;
        // The whole name part is kept; an entry without "|" or with nothing after it has an empty name.
        if (HeadInt(bar == std::string::npos ? entry : entry.substr(0, bar), entryId) && entryId != 1) {
            id = entryId;
            name = bar == std::string::npos ? std::string() : entry.substr(bar + 1);
            set = true;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return set;
}

// Entries without a leading number are skipped, while order and duplicates are kept:
// "12;abc;15;12" gives 12, 15, 12.
std::vector<int> CNpc::ParseTaskList(const std::string& text) {
    std::vector<int> list;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(';', start);
        int id = 0;
        if (HeadInt(text.substr(start, end == std::string::npos ? std::string::npos : end - start), id))
            list.push_back(id);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return list;
}

// Takes a JSON array of objects and collects their ids. It is all or nothing: the elements are
// checked first and the ids gathered aside, so on false the caller's list is unchanged. An empty
// text is also false.
bool CNpc::ParseTaskOverAnim(const std::string& text, std::vector<int>& list) {
    if (text.empty()) return false;
    Json::Value root;
    if (!ParseJsonText(text, root) || !root.isArray()) return false;
    for (const Json::Value& element : root)
        if (!element.isObject()) return false;
    std::vector<int> ids;
    for (const Json::Value& element : root) {
        // An id missing or not convertible (a text, out of range) reads as 0 instead of throwing.
        const Json::Value& id = element["id"];
        ids.push_back(id.isConvertibleTo(Json::intValue) ? id.asInt() : 0);
    }
    list = ids;
    return true;
}

// Columns have no names and are recognised by their order alone, so the sequence of reads is the
// format. The position is in tiles here, unlike the pixels of the appear record.
bool CNpc::InitTemplate(CDataParse& in) {
    const int templateId = in.ReadINT();
    m_nMapId = in.ReadINT();
    const int tileX = in.ReadINT();
    const int tileY = in.ReadINT();
    const std::string name = in.ReadString();
    m_strTitle = in.ReadString();
    const std::string funcs = in.ReadString();
    m_strFuncDesc = in.ReadString();
    m_nWhereToShow = static_cast<unsigned short>(in.ReadINT());
    m_nShopModelId = in.ReadINT();
    m_strTransfer = in.ReadString();
    const std::string tasks = in.ReadString();
    m_strDialog = in.ReadString();
    m_strSpeak = in.ReadString();
    m_nSpeakInterval = in.ReadINT();
    m_nResourcesType = in.ReadINT();
    m_nIsReturn = static_cast<unsigned char>(in.ReadINT());
    const int direction = in.ReadINT();
    m_strAction = in.ReadString();
    m_strHead = in.ReadString();
    m_strTaskAccept = in.ReadString();
    const std::string taskOver = in.ReadString();
    // An unused column must still be read; without this call every later field would take its
    // neighbour's value.
    in.ReadINT();
    m_nBehavior = in.ReadINT();
    in.ReadINT();
    m_nClickPlay = in.ReadINT();
    in.ReadINT();
    m_nClickScriptId = in.ReadINT();
    m_nViewPlay = in.ReadINT();
    m_nField = in.ReadINT();
    m_nCollectScript = in.ReadINT();
    m_nCollectTime = in.ReadINT();
    in.ReadString();
    m_nAcquisitionItem = in.ReadINT();
    m_nType = in.ReadINT();
    m_nPx = in.ReadINT();
    m_nPy = in.ReadINT();
    m_nAcquisitionTask = in.ReadINT();
    m_nInteractive = in.ReadINT();
    in.ReadINT();

    SetTempleteId(static_cast<unsigned int>(templateId));
    SetTile(static_cast<unsigned short>(tileX), static_cast<unsigned short>(tileY), false);
    _SetName(name);
    // The result is not needed: with no usable entry the id and name fields keep what they had.
    ParseFuncList(funcs, m_nFuncId, m_strFuncName);
    m_vecTask = ParseTaskList(tasks);
    // An empty column makes the parser return false as well, so the text is tested too and only a
    // filled but malformed one is logged.
    if (!ParseTaskOverAnim(taskOver, m_vecTaskOverAnim) && !taskOver.empty())
        Sarnik::CLog::Log("Npc.log", "CNpc::InitTemplate npc %d task-over column is not a list of objects", templateId);
    SetDirection(GameMap::DirectS2C(static_cast<char>(direction & 0xff)));
    return true;
}

// The data must point to a CDataParse. Everything is read into locals before the reader is
// checked, so a short record changes nothing in the NPC, and it still returns true. Only a null
// pointer gives false.
bool CNpc::InitInstance(void* data) {
    if (!data) return false;
    CDataParse& in = *static_cast<CDataParse*>(data);
    const unsigned long long id = in.ReadINT_64();
    in.ReadINT();  // the template id, already chosen by the world
    const std::string name = in.ReadString();
    const std::string action = in.ReadString();
    const std::string head = in.ReadString();
    in.ReadINT8();
    const short x = in.ReadINT16();
    const short y = in.ReadINT16();
    in.ReadINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log("Npc.log", "CNpc::InitInstance short appear record, dropped");
        return true;
    }
    _SetEntityID(id);
    _SetName(name);
    // An empty action or head in the record means the one from the template stays.
    if (!action.empty()) m_strAction = action;
    if (!head.empty()) m_strHead = head;
    const int tile = GameMap::GetTilePixel();
    // The record holds pixels: with a tile edge of 25, x 130 becomes tile 5.
    SetTile(static_cast<unsigned short>(x / tile), static_cast<unsigned short>(y / tile), false);
    return true;
}

// Copies field by field, so a new template column has to be added here as well or live NPCs will
// not receive it. The type test comes first because the static_cast relies on it.
void CNpc::Copy(ITemplet* templet) {
    if (!templet || !templet->Isa(ECT_NPC)) return;
    CNpc* from = static_cast<CNpc*>(templet);
    _SetEntityID(from->GetEntityID());
    SetTempleteId(from->GetTempleteId());
    m_strName = from->m_strName;
    SetTile(from->GetTileX(), from->GetTileY(), false);
    m_eDirection = from->m_eDirection;
    m_nMapId = from->m_nMapId;
    m_strTitle = from->m_strTitle;
    m_nFuncId = from->m_nFuncId;
    m_strFuncName = from->m_strFuncName;
    m_strFuncDesc = from->m_strFuncDesc;
    m_nWhereToShow = from->m_nWhereToShow;
    m_nShopModelId = from->m_nShopModelId;
    m_strTransfer = from->m_strTransfer;
    m_vecTask = from->m_vecTask;
    m_strDialog = from->m_strDialog;
    m_strSpeak = from->m_strSpeak;
    m_nSpeakInterval = from->m_nSpeakInterval;
    m_nResourcesType = from->m_nResourcesType;
    m_nIsReturn = from->m_nIsReturn;
    m_strAction = from->m_strAction;
    m_strHead = from->m_strHead;
    m_strTaskAccept = from->m_strTaskAccept;
    m_vecTaskOverAnim = from->m_vecTaskOverAnim;
    m_nBehavior = from->m_nBehavior;
    m_nClickPlay = from->m_nClickPlay;
    m_nClickScriptId = from->m_nClickScriptId;
    m_nViewPlay = from->m_nViewPlay;
    m_nField = from->m_nField;
    m_nCollectScript = from->m_nCollectScript;
    m_nCollectTime = from->m_nCollectTime;
    m_nAcquisitionItem = from->m_nAcquisitionItem;
    m_nType = from->m_nType;
    m_nPx = from->m_nPx;
    m_nPy = from->m_nPy;
    m_nAcquisitionTask = from->m_nAcquisitionTask;
    m_nInteractive = from->m_nInteractive;
    // Listening starts with the copy, not in the constructor, so an NPC that was only loaded as a
    // template does not react to events.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CNpc::_OnMainTaskChange);
        m_listeners.Listen(bus, this, &CNpc::_OnEntityClicked);
    }
}

// Handles the speak message alone. Every id reports true, and nothing is passed on to the base
// class.
bool CNpc::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id == kSpeakMsg) StartSpeak(m_strSpeak, 3000.0f, true);
    return true;
}

bool CNpc::AcceptsTouch() {
    // An NPC of type 3 can be touched only while the hero's main task is in its list and finished;
    // the other types can be touched at any time.
    if (m_nType != 3) return true;
    bool finished = false;
    int taskId = 0;
    // HasRoleTask has to be evaluated first, as it is the call that fills finished.
    return HasRoleTask(finished, taskId) && finished;
}

bool CNpc::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!AcceptsTouch()) return false;
    return CDeffender::ccTouchBegan(touch, event);
}

// Besides returning the folder, this notes in m_bDefaultLook that the fallback was taken.
// ChangeShow needs that to choose numbers that suit the fallback, so the path has to be asked for
// before the first ChangeShow.
std::string CNpc::GetNpcActionPath() {
    std::string folder;
    if (m_nResourcesType == 1)
        folder = "animation/monster/" + m_strAction + "/";
    else if (m_nResourcesType == 2)
        folder = "animation/pet/land/" + m_strAction + "_pet/";
    else
        folder = "animation/npc/" + m_strAction + "/";
    CLoadResource* loader = CLoadResource::GetInstance();
    if (!loader || !loader->HasResourceForKey(folder)) {
        folder = "animation/playerwalk/0/";
        m_bDefaultLook = true;
    }
    return folder;
}

// The resource type picks the folder: type 1 with head "12" gives
// "head/monster/monsterhead_12.png.bt". Without a head the stock NPC picture is used, whatever the
// type.
std::string CNpc::GetHeadImage() {
    std::string path;
    if (m_strHead.empty())
        path = "head/npc/npchead_0.png";
    else if (m_nResourcesType == 1)
        path = "head/monster/monsterhead_" + m_strHead + ".png";
    else if (m_nResourcesType == 2)
        path = "head/pet/pethead_" + m_strHead + ".png";
    else
        path = "head/npc/npchead_" + m_strHead + ".png";
    return path + ".bt";
}

// Returns a label not yet attached to anything; the caller adds it to the show. Its anchor is the
// middle of the lower edge, so positions given later mean that point.
engine::Label* CNpc::_MakeLabel(const std::string& text, const engine::Color3B& color) {
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(22));
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    return label;
}

// An NPC of type 1 gets neither name nor title. If the body cannot be made, no label is made
// either.
void CNpc::CreateShowObject() {
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(GetNpcActionPath());
    if (!show) return;
    m_pShowObject = show;
    if (!m_strName.empty() && m_nType != 1) {
        const engine::Color3B color = GetTempleteId() == kChangeTemplate ? engine::Color3B(0, 255, 0)
                                                                         : engine::Color3B(255, 255, 255);
        m_pNameLabel = _MakeLabel(m_strName, color);
        if (m_pNameLabel) show->addChild(m_pNameLabel);
    }
    if (!m_strTitle.empty() && m_nType != 1) {
        m_pTitleLabel = _MakeLabel(m_strTitle, m_titleColor);
        // The tag is how SetTitleColor and UpdateTitleShow find the title again among the show's
        // children.
        if (m_pTitleLabel) show->addChild(m_pTitleLabel, 0, kTitleTag);
    }
}

void CNpc::DestroyShowObject() {
    // The base releases the show with its labels.
    m_pNameLabel = nullptr;
    m_pTitleLabel = nullptr;
}

// The height from which labels are hung: body height plus a scaled 40, less half the body when
// standing in water. If the scale is 1 and the body 100 high, that is 140 on land and 90 in water.
int CNpc::_LabelTop() {
    const float height = m_pShowObject ? m_pShowObject->GetObjectSize().height : 0.0f;
    int top = static_cast<int>(height + PixelToPhysical(40));
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(m_nTileX, m_nTileY)) top = static_cast<int>(top - height / 2);
    return top;
}

// Applies facing, look and position to an existing show, and does nothing without one.
void CNpc::ChangeShow(int startFrame) {
    CAnimationShow* show = dynamic_cast<CAnimationShow*>(m_pShowObject);
    if (!show) return;
    int action = kBaseAction;
    // The flag m_nIsReturn turns mirroring on for any facing. The table below can add mirroring
    // but not take it away.
    bool mirror = m_nIsReturn != 0;
    if (m_nResourcesType != 0 || m_bDefaultLook) {
        const int dir = static_cast<int>(m_eDirection);
        if (dir >= 0 && dir < 8) {
            // Facing 7, for example, gives 57 + 2 = 59, mirrored.
            action = kStandAction + kDirOffset[dir];
            if (kDirMirror[dir]) mirror = true;
        } else {
            action = kStandAction;
        }
    }
    show->SetAnimation(action, startFrame, -1, mirror ? 1 : 0, kFrameTime);
    const int top = _LabelTop();
    // The name hangs 50 below the top and the title 24 below, both scaled, so the title stands
    // above the name.
    if (m_pNameLabel) m_pNameLabel->setPosition(0, top - PixelToPhysical(50));
    if (m_pTitleLabel) m_pTitleLabel->setPosition(0, top - PixelToPhysical(24));
    // Runs again on every turn and return into view: queue and attach each thing once.
    if (!m_strSpeak.empty() && !HasActivity(EActivity_NpcSpeak))
        AppendActivity(new CNpcSpeak(m_nEntityID, m_nSpeakInterval));
    _ShowHeadIcon();
    if (m_nType == 1 && !HasOtherShow(kTypeOneEffect)) PlayEffect(kTypeOneEffect);
}

void CNpc::SetTitle(const std::string& title) {
    m_strTitle = title;
    UpdateTitleShow();
}

// The colour is stored even when there is no show, so that a label made later takes it.
void CNpc::SetTitleColor(const engine::Color3B& color) {
    m_titleColor = color;
    if (!m_pShowObject) return;
    if (engine::Label* label = dynamic_cast<engine::Label*>(m_pShowObject->getChildByTag(kTitleTag)))
        label->setColor(color);
}

// Brings the title label in line with m_strTitle: replaces it, removes it when the title is empty,
// or makes the first one at the place ChangeShow would give it. Without a show nothing is done, as
// CreateShowObject reads the title itself.
void CNpc::UpdateTitleShow() {
    if (!m_pShowObject) return;
    engine::Label* label = dynamic_cast<engine::Label*>(m_pShowObject->getChildByTag(kTitleTag));
    if (label) {
        // A label keeps its text: a new title takes a new label in the same place.
        const engine::Vec2 at = label->getPosition();
        // The position was taken before this call because the label may be gone after it, and the
        // field is cleared for the same reason.
        m_pShowObject->removeChild(label, true);
        m_pTitleLabel = nullptr;
        if (m_strTitle.empty()) return;
        m_pTitleLabel = _MakeLabel(m_strTitle, m_titleColor);
        if (!m_pTitleLabel) return;
        m_pTitleLabel->setPosition(at.x, at.y);
        m_pShowObject->addChild(m_pTitleLabel, 0, kTitleTag);
        return;
    }
    if (m_strTitle.empty()) return;
    m_pTitleLabel = _MakeLabel(m_strTitle, m_titleColor);
    if (!m_pTitleLabel) return;
    m_pTitleLabel->setPosition(0, _LabelTop() - PixelToPhysical(24));
    m_pShowObject->addChild(m_pTitleLabel, 0, kTitleTag);
}

// The two outputs are filled at different points. mainTaskId is set whenever the hero has a main
// task, even if this NPC has no part in it and the result is false; finished is written only on a
// match. OnClicked depends on this for type 1. Callers should preset both, since with no main task
// neither is touched.
bool CNpc::HasRoleTask(bool& finished, int& mainTaskId) {
    CRoleTask* tasks = CRoleTask::GetInstance();
    const MainTaskInfo* main = tasks ? tasks->GetMainTask() : nullptr;
    if (!main) return false;
    mainTaskId = main->taskId;
    for (int id : m_vecTask) {
        if (id == mainTaskId) {
            finished = tasks->MainTaskIsFinish();
            return true;
        }
    }
    return false;
}

void CNpc::_ShowHeadIcon() {
    if (m_nType == 1) return;
    bool finished = false;
    int taskId = 0;
    if (!HasRoleTask(finished, taskId)) return;
    // One icon stands for a finished task, the other for one still running. The test for the key
    // keeps repeated ChangeShow calls from attaching it twice.
    const char* key = finished ? "ui/234" : "ui/233";
    if (!HasOtherShow(key)) PlayEffect(key);
}

// The key serves as effect info key, as folder name and as the name under which the show is
// attached, so HasOtherShow and RemoveOtherShow can find it by the same text.
void CNpc::PlayEffect(const std::string& key) {
    if (!m_pShowObject || key.empty()) return;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(key, info);
    CAniOtherShow* show = CAniOtherShow::create("animation/effect/" + key + "/");
    if (!show) return;
    if (info.Blend == 1) show->SetBlendFunc(engine::BlendFunc{775, 1});
    engine::Node* node = show->GetNode();
    if (node) node->setScale(info.Scale);
    // Effects of type 1 NPCs stay at the body's origin. For the rest the effect floats above the
    // head, lowered by half the body height in water just as _LabelTop does for the labels.
    if (m_nType != 1 && node) {
        const float height = m_pShowObject->GetObjectSize().height;
        int y = static_cast<int>(height + PixelToPhysical(50));
        GameMap* map = GameMap::GetInstance();
        if (map && map->bIsWater(m_nTileX, m_nTileY)) y = static_cast<int>(y - height / 2);
        node->setPosition(0, static_cast<float>(y));
    }
    show->OnPlayAnimation(info.ActionID, 0, -1, 0, kEffectFrameTime);
    AddOtherShow(key, show, -1, true);
}

// Takes off the task icons only; the effect of type 1 has a key of its own and stays.
void CNpc::StopEffect() {
    if (!m_pShowObject) return;
    for (const char* key : kHeadIcons) RemoveOtherShow(key);
}

void CNpc::MainTaskChanged(Event& event) {
    (void)event;
    if (!m_pShowObject) return;
    // Old icons go first, because _ShowHeadIcon checks only the key it is about to add: when a
    // task becomes finished, the running icon would otherwise remain beside the new one.
    StopEffect();
    _ShowHeadIcon();
}

void CNpc::EntityClick(Event& event) {
    CEntityClicked* click = dynamic_cast<CEntityClicked*>(&event);
    // The event is not addressed to one NPC, so each compares the id and ignores clicks meant for
    // others.
    if (!click || click->llEntityId != m_nEntityID) return;
    OnClicked();
}

// A finished task, or an NPC of type 1, hands the click to the hero's main task. In every other
// case the hero walks up and the task box opens.
void CNpc::OnClicked() {
    bool finished = false;
    int taskId = 0;
    const bool holds = HasRoleTask(finished, taskId);
    if ((holds && finished) || m_nType == 1) {
        // For type 1 without a matching task, taskId is still the hero's main task, or 0 when
        // there is none.
        if (CRoleTask* tasks = CRoleTask::GetInstance()) tasks->AutoMainTask(taskId);
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    // The NPC's own tile is the destination unless GetNpcPos changes it.
    PathSeek::Position tile(m_nTileX, m_nTileY);
    if (CRoleTask* tasks = CRoleTask::GetInstance()) tasks->GetNpcPos(tile, m_nInteractive);
    // If the hero's current action may not be broken off, the click is dropped and the queue stays
    // as it is.
    if (!hero->IsCanDoNewActivity()) return;
    hero->CancelAllActivity();
    hero->StartMove(tile, true);
    // Appended after the walk was started, so the box opens only when its turn in the queue comes.
    hero->AppendActivity(new OpenNpcTaskBox(static_cast<int>(GetTempleteId()), 0, m_nEntityID));
}

// The base class enters the map first, then an event with this NPC's id is sent, for the one
// template kChangeTemplate. LeaveMap sends the same event with bEnter false, so listeners can pair
// the two.
void CNpc::EnterMap() {
    CDeffender::EnterMap();
    if (GetTempleteId() != kChangeTemplate) return;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCNPCChange change;
        change.llEntityId = m_nEntityID;
        change.bEnter = true;
        bus->DispatchEvent(change);
    }
}

void CNpc::LeaveMap() {
    CDeffender::LeaveMap();
    if (GetTempleteId() != kChangeTemplate) return;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCNPCChange change;
        change.llEntityId = m_nEntityID;
        change.bEnter = false;
        bus->DispatchEvent(change);
    }
}

}  // namespace Dax
