/*
 * Keeps the beasts' states as the server last sent them, draws the page of the chosen beast and
 * runs single or repeated break-through attempts. MessageProc takes the messages; state lists and
 * results change m_lstBeastsInfo, and the page is drawn from it and the table records. A repeated
 * run is a loop: AutoBreak sends an attempt, DealBeastsLevelUp takes the result, DoAutoBreak sets
 * a delay and Update counts it down to the next AutoBreak. m_cBreakState holds the flags for
 * running and for awaiting an item, and UpdateItem resumes an attempt that waited.
 */
#include "Logic/FourBeasts/FourBeastsLogic.h"

#include <json/json.h>

#include <climits>
#include <cmath>
#include <sstream>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/GameGeometry.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

// The code picks these by index, so the order is fixed: 0, 1, 2 and 9 are layouts, 3 with 4 and 5
// with 6 are a frame list and its texture, and 7 and 8 are the locked and unlocked stage pictures.
const char* const CFourBeastsLogic::kFiles[10] = {
    "ui/silingfuti_main.ui", "ui/silingfuti_shengshou.ui", "ui/silingfuti_skillicon.ui", "ui/sl_zhuanpan.plist",
    "ui/sl_zhuanpan.pvr.ccz", "ui/silingfuti.plist",       "ui/silingfuti.pvr",          "silingfuti_lock.png",
    "silingfuti_unlock.png", "ui/silingfuti_jiangli.ui",
};

namespace {

const char* const kLog = "CFourBeastsLogic.log";
// A beast state: type, level, bless value and the 16-bit extra count.
const unsigned int kStateBytes = 4 + 4 + 4 + 2;
// The id of the global constant whose text holds the prestige pairs read by ParseBaiHuUpSW.
const int kPrestigeConstant = 209;
// Marks the dark layer that CreateSkillIcon puts over a locked skill, so that UpdateSkillIcon can
// find and remove it.
const int kLockTag = 999;
// Marks the effect on a reached stage icon, so that a repeated refresh finds it there and adds no
// second one.
const int kStageEffectTag = 50;

std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// Goes out through the client's own SendMsg with the id as an argument. Send below is for the
// server, where the id is written into the request as its first integer.
void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    ::SendMsg(id, payload ? payload->GetData() : nullptr, payload ? static_cast<unsigned int>(payload->GetLength()) : 0);
}

void PostInts(unsigned int id, std::initializer_list<int> values)
{
    CDataBuff payload;
    for (int v : values)
        payload.PushInt(v);
    Post(id, &payload);
}

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Without the challenge logic the prestige counts as 0.
int Prestige()
{
    CChallengeLogic* arena = CChallengeLogic::GetInstance();
    return arena ? arena->Getww() : 0;
}

const CItem* ItemTemplate(int id)
{
    CTempletMgr* templets = CTempletMgr::GetInstance();
    if (!templets)
        return nullptr;
    // Copper (-1) and gold (-2) are templates too: the table keys them by their low 32 bits.
    ITemplet* templet = templets->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id));
    // The class type is tested before the cast, so an id that names another kind of template gives
    // null.
    return templet && templet->ClassType() == ECT_ITEM ? dynamic_cast<const CItem*>(templet) : nullptr;
}

// The bless value in per cent, in single precision as the notices show it.
double BlessPercent(int blessValue)
{
    // A full bar is 10000: a value of 2500 gives 25.
    return static_cast<double>(static_cast<float>(blessValue) / 10000.f * 100.f);
}

// The common attribute value of a row (value 0 is the record's id).
int AttrValue(const SCommonAttr& a, int value)
{
    // The numbers are the ones in the value column of kAttrRows; a number without a case reads as
    // 0.
    switch (value) {
    case 2: return a.nMaxHP;
    case 3: return a.nAttack;
    case 4: return a.nDefence;
    case 5: return a.nValue6;
    case 6: return a.nValue7;
    case 7: return a.nValue8;
    default: return 0;
    }
}

struct AttrRow {
    const char* label;
    int text;
    int value;
    const char* current;
    const char* next;
};
// Each row ties a label and its text id to an AttrValue number and to the two texts for the
// current value and the gain. The row order matters as well: SetAddAttribute counts the rows from
// 1 to name the plus icon beside each.
const AttrRow kAttrRows[6] = {
    {"static_txt2", 103310032, 2, "static_txt5", "static_txt8"},
    {"static_txt11", 103310033, 7, "static_txt14", "static_txt17"},
    {"static_txt3", 103310038, 6, "static_txt6", "static_txt9"},
    {"static_txt12", 103310035, 3, "static_txt15", "static_txt18"},
    {"static_txt4", 103310036, 4, "static_txt7", "static_txt10"},
    {"static_txt13", 103310037, 5, "static_txt16", "static_txt19"},
};

struct BeastImages {
    const char* background;
    const char* figure;
    const char* emblem;
};
// Indexed by beast type less one, so the rows must stay in type order.
const BeastImages kImages[4] = {
    {"silingfuti_qinglongbeijing1.png", "silingfuti_qinglong.png", "silingfuti_icon_qinglong.png"},
    {"silingfuti_baihubeijing1.png", "silingfuti_baihu.png", "silingfuti_icon_baihu.png"},
    {"silingfuti_zhuquebeijing1.png", "silingfuti_zhuque.png", "silingfuti_icon_zhuque.png"},
    {"silingfuti_xuanwubeijing1.png", "silingfuti_xuanwu.png", "silingfuti_icon_xuanwu.png"},
};

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // Gives null for a missing form, a missing child and a child of another class alike, so
    // callers need one test.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Sets a text of the page with its wrap at its own width; false without such a text.
bool SetWrapped(CWidgetForm* page, const char* name, const std::string& text)
{
    CStaticText* label = Child<CStaticText>(page, name);
    if (!label)
        return false;
    label->SetText(text);
    // The wrap width is taken after the text is set.
    label->SetReturnWidth(label->getContentSize().width);
    return true;
}

bool FileExists(const char* path)
{
    engine::Files* files = engine::Files::getInstance();
    return files->isFileExist(files->fullPathForFilename(path));
}

// A JSON value of the shapes the tables use; null for text that does not parse.
Json::Value ParseJson(const std::string& text)
{
    Json::Value root;
    if (!ParseJsonText(text, root))
        return Json::Value();
    return root;
}

}  // namespace

bool SBeastsInfo::ParseData(CDataParse& in, unsigned int length)
{
    // Starting from an empty state means that nothing of an earlier parse remains. After a false
    // return the fields may be partly filled, so the caller must discard the object.
    Clear();
    type = in.ReadINT();
    level = in.ReadINT();
    bless_value = in.ReadINT();
    const short n = in.ReadINT16();
    if (in.Failed())
        return false;
    // A zero or negative count is accepted as no extra values.
    if (n <= 0)
        return true;
    // A count past the bytes is refused before anything is reserved.
    const unsigned int read = static_cast<unsigned int>(in.GetLength());
    // The first test keeps the unsigned subtraction from wrapping. With 22 bytes in all and 14
    // read, 8 remain, so a count of 2 passes and a count of 3 is refused.
    if (read > length || static_cast<unsigned int>(n) > (length - read) / 4)
        return false;
    extra_values.reserve(static_cast<size_t>(n));
    for (short i = 0; i < n; ++i)
        extra_values.push_back(in.ReadINT());
    return !in.Failed();
}

CFourBeastsLogic::CFourBeastsLogic() : CSingleton(__FILE__, "CFourBeastsLogic", 101)
{
    // This object owns the table manager and deletes it in its destructor.
    m_pData = new CFourBeastsDataMgr();
    if (!CFourBeastsDataMgr::GetInstance())
        CLoging::Inst().Log(kLog, "%s", "the four-beasts table is missing");
    ParseBaiHuUpSW();
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CFourBeastsLogic::OnBeastNotifyCheck);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, CPresageClick::EventName, this, &CFourBeastsLogic::OnBeastNotifyClicked);
        m_listeners.Listen(bus, this, &CFourBeastsLogic::OnRoleChangeMap);
    }
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CFourBeastsLogic::UpdateItem);
}

CFourBeastsLogic::~CFourBeastsLogic()
{
    // The listeners go first, so that no event reaches the object while its forms and table are
    // being taken down. The forms are closed while m_pData still stands.
    m_listeners.Clear();
    CloseMainForm();
    CloseBeastRewardForm();
    _DeleteFloatNotices();
    delete m_pData;
    m_pData = nullptr;
    m_lstBeastsInfo.clear();
}

// ---- state and messages ----

void CFourBeastsLogic::ParseBaiHuUpSW()
{
    // The constant's text is a JSON array of [stage, prestige] pairs. From "[[1,100],[2,300]]" the
    // map gives 300 for stage 2. Pairs of another shape are skipped, and when a stage appears
    // twice the first one stays, because emplace does not overwrite.
    m_mapBaiHuPrestige.clear();
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* constant = globals ? globals->GetGlobalData(kPrestigeConstant) : nullptr;
    if (!constant) {
        CLoging::Inst().Log(kLog, "%s", "no White Tiger prestige table");
        return;
    }
    const Json::Value root = ParseJson(constant->text);
    if (!root.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& pair = root[i];
        if (!pair.isArray() || pair.size() < 2 || !pair[0u].isInt() || !pair[1u].isInt())
            continue;
        m_mapBaiHuPrestige.emplace(pair[0u].asInt(), pair[1u].asInt());
    }
}

int CFourBeastsLogic::GetBHSWByLevel(int stage) const
{
    // The answer -1 stands for a stage without an entry; _CheckCondition relies on it being
    // negative.
    auto it = m_mapBaiHuPrestige.find(stage);
    return it == m_mapBaiHuPrestige.end() ? -1 : it->second;
}

bool CFourBeastsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The result tells whether the id is handled here, not whether the payload was good: a message
    // that is dropped as too short still answers true.
    switch (id) {
    case MsgId::kFourBeastsOpen:
        // When the window cannot be built, the close button's path runs, which also ends a
        // repeated run.
        if (!CreateMainForm())
            OnCloseBtnClicked(nullptr);
        return true;
    case MsgId::kFourBeastsClose:
        CloseMainForm();
        return true;
    case MsgId::kFourBeastsPage: {
        CRadioGroup* tabs = Child<CRadioGroup>(m_pMainForm, "form1");
        if (!tabs)
            return true;
        CDataParse in(payload, length);
        const int type = in.ReadINT();
        if (in.Failed()) {
            CLoging::Inst().Log(kLog, "10146 of %u bytes dropped", length);
            return true;
        }
        // Tabs are counted from 0 and beast types from 1, so type 3 selects button 2. Other types
        // are ignored.
        if (type >= 1 && type <= 4)
            tabs->SetSelectedButton(type - 1);
        return true;
    }
    case MsgId::kFourBeastsRewardForm: {
        CDataParse in(payload, length);
        // A false answer can leave a half-built reward window, so it is closed here.
        if (!CreateBeastRewardForm(in, length))
            CloseBeastRewardForm();
        return true;
    }
    case MsgId::kFourBeastsRewardClose:
        CloseBeastRewardForm();
        return true;
    case MsgId::kPrestigeChanged:
        // The prestige line lives on the beast page, so there is nothing to refresh without one.
        if (m_pMainForm && m_pBeastForm)
            _SetPrestigeLine();
        return true;
    case MsgId::kFourBeastsStates: {
        CDataParse in(payload, length);
        DealFourBeastsInfo(in, length);
        return true;
    }
    case MsgId::kFourBeastsResult: {
        CDataParse in(payload, length);
        DealBeastsLevelUp(in, length);
        return true;
    }
    default:
        return false;
    }
}

void CFourBeastsLogic::DealFourBeastsInfo(CDataParse& in, unsigned int length)
{
    // Read whole into a copy: a cut or lying list leaves the states and the avatar as they were.
    const short n = in.ReadINT16();
    // A cheap bound before any state is read: a state takes at least 14 bytes, so a message of 30
    // bytes may name at most 2. The exact check follows in ParseData for each state.
    if (in.Failed() || n < 0 || static_cast<unsigned int>(n) > length / kStateBytes) {
        ReportNoFileInfo("178101 of %u bytes names %d beasts, dropped", length, static_cast<int>(n));
        return;
    }
    std::list<SBeastsInfo> states;
    for (short i = 0; i < n; ++i) {
        SBeastsInfo state;
        if (!state.ParseData(in, length) || state.type < 1 || state.type > 4) {
            ReportNoFileInfo("178101 of %u bytes: beast %d unreadable, dropped", length, static_cast<int>(i));
            return;
        }
        states.push_back(state);
    }
    // The swap happens only after every state has been read and its type found to be 1 to 4.
    m_lstBeastsInfo.swap(states);
    // The new list is passed on as a count followed by one "type_stage" key per beast, in the
    // order the server sent.
    CDataBuff keys;
    keys.PushShort(n);
    for (const SBeastsInfo& state : m_lstBeastsInfo)
        keys.PushString(CFourBeastsDataMgr::KeyOf(state.type, state.level));
    Post(MsgId::kBeastList, &keys);
}

void CFourBeastsLogic::DealBeastsLevelUp(CDataParse& in, unsigned int length)
{
    SBeastsInfo state;
    const bool read = state.ParseData(in, length);
    // The two flags follow the state in the message, so they can be read only after it. The first
    // tells that the stage rose, the second whether a repeated run may go on after that.
    const char rose = in.ReadINT8();
    const char goOn = in.ReadINT8();
    if (!read || in.Failed()) {
        ReportNoFileInfo("178102 of %u bytes dropped", length);
        return;
    }
    // The stored state must be replaced before the page is refreshed below, because
    // UpdateBeastForm reads the list and not this local copy. The returned gain is in the same
    // unit as the bless value, so 250 is shown as 2.5.
    const int gain = ModifyBeastsInfo(state);
    const std::string text =
        FormatUIValues(Text(110520051), {static_cast<double>(static_cast<float>(gain) / 10000.f * 100.f)}, 1023);
    ShowAddExpNotice(text, GamePoint(PixelToPhysical(280), PixelToPhysical(90)), PixelToPhysical(80));
    // The locks are opened for the new stage before the page is redrawn. ChangeBreakState has to
    // come before UpdateBeastForm too: it shows the break buttons, and UpdateBeastForm hides them
    // again at the last stage.
    if (rose == 1) {
        UpdateSkillIcon(CFourBeastsDataMgr::KeyOf(state.type, state.level));
        if (goOn == 0)
            ChangeBreakState(0);
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        PostInts(MsgId::kBeastChange, {state.type, state.level});
    }
    // A result for a beast whose page is not the chosen one changes the stored state but not the
    // page.
    if (state.type == m_eCurBeastType)
        UpdateBeastForm(state.type);
    // This stands last so that it sees the final state: when the run was ended above, the flag is
    // gone and no new delay is set.
    DoAutoBreak();
}

int CFourBeastsLogic::ModifyBeastsInfo(const SBeastsInfo& state)
{
    for (SBeastsInfo& stored : m_lstBeastsInfo) {
        if (stored.type != state.type)
            continue;
        // The difference is taken in 64 bits, since two ints far apart would overflow, and then
        // brought back to int. It must be computed before the stored value is overwritten. It is
        // negative when the bless value fell, as from 9000 to 0.
        const long long gain = static_cast<long long>(state.bless_value) - stored.bless_value;
        stored.level = state.level;
        stored.bless_value = state.bless_value;
        stored.extra_values = state.extra_values;
        return ClampToInt(gain);
    }
    // A beast that is not in the list is not added, and its gain counts as 0.
    return 0;
}

void CFourBeastsLogic::ShowAddExpNotice(const std::string& text, const GamePoint& start, float rise)
{
    if (!m_pBeastForm)
        return;
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16));
    if (!label) {
        CLoging::Inst().Log(kLog, "%s", "no label for the bless notice");
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(engine::Vec2(start.x, start.y));
    engine::MoveTo* move = engine::MoveTo::create(0.5f, engine::Vec2(start.x, start.y + rise));
    if (!move)
        return;
    // The label is attached to the page only once both the move and the show exist, so the early
    // returns leave nothing on screen.
    COtherShow* show = COtherShow::create(label);
    if (!show)
        return;
    m_pBeastForm->addChild(label);
    show->RunAction(move);
    // The show is kept here because this class must delete it: Update does so when the move is
    // done, _DeleteFloatNotices when the page goes earlier.
    m_lstFloatNotices.push_back(show);
}

void CFourBeastsLogic::UpdateSkillIcon(const std::string& key)
{
    const SFourBeasts* record = m_pData ? m_pData->GetDataByID(key) : nullptr;
    if (!record) {
        CLoging::Inst().Log(kLog, "no record %s for the skill locks", key.c_str());
        return;
    }
    for (int skillId : {record->skill_id1, record->skill_id2}) {
        if (skillId == 0)
            continue;
        // The lookup covers the skills listed for the page on show, so a skill of another beast is
        // passed over.
        const SBeastSkillInfo* entry = GetBeastSkillInfo(skillId);
        if (!entry)
            continue;
        // A first-column skill opens by stage alone. A second-column skill also needs the system
        // conditions, which are measured afresh here.
        bool open = record->level >= entry->level;
        if (open && entry->skill_kind == 1) {
            std::vector<SSysCmd> conditions;
            open = CFourBeastsDataMgr::ParseNeedSys(record->need_sys, conditions);
        }
        if (!open || !m_pSkillContainer)
            continue;
        // The icons carry their skill id as tag. Only the lock, a child of the icon, is removed,
        // so the list being walked does not change.
        for (engine::Node* icon : m_pSkillContainer->getChildren())
            if (icon->getTag() == skillId)
                if (engine::Node* lock = icon->getChildByTag(kLockTag))
                    lock->removeFromParentAndCleanup(true);
    }
}

void CFourBeastsLogic::_DeleteFloatNotices()
{
    for (COtherShow* show : m_lstFloatNotices)
        delete show;
    m_lstFloatNotices.clear();
}

void CFourBeastsLogic::Update(float dt)
{
    // The delay fires once: after it has dropped to zero or below, this branch is skipped until
    // DoAutoBreak sets it again. AutoBreak tests the run flag itself, so a run stopped during the
    // delay sends nothing.
    if (m_fAutoBreakDelay > 0.f) {
        m_fAutoBreakDelay -= dt;
        // Frames that use the delay up exactly (0.15 + 0.15) must not stall the run.
        if (m_fAutoBreakDelay <= 0.f)
            AutoBreak();
    }
    // erase returns the next position, so the iterator is moved on only when nothing was removed.
    for (auto it = m_lstFloatNotices.begin(); it != m_lstFloatNotices.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            it = m_lstFloatNotices.erase(it);
        } else {
            ++it;
        }
    }
}

void CFourBeastsLogic::OnBeastNotifyCheck(Event& event)
{
    if (event.name != CProphetNotifyCheck::EventName)
        return;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    // A beast with a bless value above 0 gets its notice entry, and any other has its entry taken
    // away. The entry number is kPresageBase plus the type, which OnBeastNotifyClicked reverses.
    for (const SBeastsInfo& state : m_lstBeastsInfo) {
        const int sub = kPresageBase + state.type;
        if (state.bless_value > 0) {
            if (presage)
                SendPresageAdd(sub, presage->GetShowFormat(sub));
        } else {
            SendPresageDel(sub);
        }
    }
}

void CFourBeastsLogic::OnBeastNotifyClicked(Event& event)
{
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (!click || event.name != CPresageClick::EventName)
        return;
    if (click->nId < kPresageBase + 1 || click->nId > kPresageBase + 4)
        return;
    // The open message goes first: the page message finds its tabs on the main form and does
    // nothing without one. An entry of kPresageBase + 3 leads to the page of type 3.
    Post(MsgId::kFourBeastsOpen);
    PostInts(MsgId::kFourBeastsPage, {click->nId - kPresageBase});
}

void CFourBeastsLogic::OnRoleChangeMap(CCMapChanged&)
{
    // Setting the state to 0 ends the run and drops a pending wait for an item with it.
    if (m_cBreakState & kAutoRuns)
        ChangeBreakState(0);
}

void CFourBeastsLogic::UpdateItem(CCBackPackItemUpdate& event)
{
    if (m_eCurBeastType < 1 || m_eCurBeastType > 4)
        return;
    const SBeastsInfo* state = GetBeastInfoByType(m_eCurBeastType);
    if (!state || !m_pData) {
        CLoging::Inst().Log(kLog, "no state of beast %d", m_eCurBeastType);
        return;
    }
    std::vector<SItemCmd> items;
    m_pData->GetBreakItemsByID(CFourBeastsDataMgr::KeyOf(state->type, state->level), items);
    // The attempt waits for the first listed item alone, the same one that _CheckCondition tests.
    // An event without an item is not filtered out and goes on to the wait test.
    if (items.empty())
        return;
    if (event.pItem && static_cast<int>(event.pItem->GetTempleteId()) != items.front().item_id)
        return;
    if ((m_cBreakState & kAwaitingItem) == 0)
        return;
    // The old state is kept because it tells what was waiting. With the waiting flag alone it was
    // a single attempt, which is started again; with the run flag beside it the repeated run
    // continues. The flag is cleared beforehand, and the new check sets it again if another
    // purchase is needed.
    const unsigned char was = m_cBreakState;
    ChangeBreakState(static_cast<unsigned char>(was & ~kAwaitingItem));
    if (was == kAwaitingItem)
        OnStartBreakBtnClicked(nullptr);
    else
        AutoBreak();
}

void CFourBeastsLogic::AddAinmation(const std::string& key, CWidget* widget, int tag)
{
    if (key.empty() || !widget) {
        CLoging::Inst().Log(kLog, "%s", "an effect without key or widget");
        return;
    }
    // One effect per tag: refreshing a page calls this again for the same widget, and the effect
    // already there is kept.
    if (widget->getChildByTag(tag))
        return;
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    SEffectInfo info;
    if (!effects || !effects->GetEffectInfoByKey(key, info)) {
        CLoging::Inst().Log(kLog, "no effect record %s", key.c_str());
        return;
    }
    // The key doubles as a path: "ui/sl/5" loads from "animation/effect/ui/sl/5/".
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    if (!show) {
        CLoging::Inst().Log(kLog, "no effect animation %s", key.c_str());
        return;
    }
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setScale(info.Scale);
    widget->addChild(show, 4, tag);
    // Centred on the widget, whose content size is taken at this moment.
    const engine::Size& size = widget->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
}

// ---- the window ----

bool CFourBeastsLogic::CreateMainForm()
{
    // An open window counts as success and is left as it is. Once the form has been created, a
    // false return leaves it in m_pMainForm, and CloseMainForm is what releases it.
    if (m_pMainForm)
        return true;
    // Both frame lists must be present before anything is built. Without them the player is sent
    // to the download window if the setting asks for it, or else gets a notice.
    if (!FileExists(kFiles[5]) || !FileExists(kFiles[3])) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->GetFirstShowDownloadUI())
            Post(MsgId::kDownloadReward);
        else
            SendNoticeMsg(1, Text(110810001).c_str());
        return false;
    }
    // The frames have to be in the cache before a page is built, because InitBeastByType creates
    // the turning disc by its frame name.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kFiles[5]);
    frames->addSpriteFramesWithFile(kFiles[3]);
    m_pMainForm = CWidgetForm::Node(kFiles[0]);
    if (!m_pMainForm)
        return false;
    // This reference is held besides the one of the parent and is given back in CloseMainForm.
    m_pMainForm->retain();
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
        registry->addChild(m_pMainForm, m_pMainForm->GetZValue());

    CButton* close = Child<CButton>(m_pMainForm, "currency_btn_close_u1");
    if (!close)
        return false;
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsLogic::OnCloseBtnClicked));
    CRadioGroup* tabs = Child<CRadioGroup>(m_pMainForm, "form1");
    if (!tabs)
        return false;
    tabs->SetEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsLogic::OnTabClicked));
    CButton* help = Child<CButton>(m_pMainForm, "currency_btn_bangzhu_d1");
    if (!help)
        return false;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        help->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    m_pBeastContainer = Child<CWidgetForm>(m_pMainForm, "form2");
    if (!m_pBeastContainer)
        return false;
    CStaticText* title = Child<CStaticText>(m_pMainForm, "static_txt_biaoti");
    if (!title)
        return false;
    title->SetText(Text(111900001));
    static const char* const kTabs[4] = {"currency_btn501", "currency_btn502", "currency_btn503", "currency_btn504"};
    for (int i = 0; i < 4; ++i) {
        CCheckbox* box = Child<CCheckbox>(m_pMainForm, kTabs[i]);
        if (!box)
            return false;
        box->SetText(Text(111900002 + i));
    }
    // The first page is built by acting as if the selected tab had been clicked. It comes last
    // because the page needs m_pBeastContainer, set above.
    OnTabClicked(tabs);
    return true;
}

void CFourBeastsLogic::CloseMainForm()
{
    if (m_pMainForm) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        // The page is cleared while its container still exists; after the release both pointers
        // are reset so that later calls see no window.
        ClearBeastForm();
        m_pMainForm->removeFromParentAndCleanup(true);
        m_pMainForm->release();
        m_pMainForm = nullptr;
        m_pBeastContainer = nullptr;
    }
    // The cached frames and textures are dropped after the form that used them, and also when no
    // form was open.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (FileExists(kFiles[5])) {
        frames->removeSpriteFramesFromFile(kFiles[5]);
        engine::TextureCache::getInstance()->removeTextureForKey(kFiles[6]);
    }
    if (FileExists(kFiles[3])) {
        frames->removeSpriteFramesFromFile(kFiles[3]);
        engine::TextureCache::getInstance()->removeTextureForKey(kFiles[4]);
    }
}

void CFourBeastsLogic::OnCloseBtnClicked(CWidget*)
{
    // A repeated run ends even if the window then stays open for the question below.
    if (m_cBreakState & kAutoRuns)
        ChangeBreakState(0);
    // If a beast still has a bless value, the tip for the first such beast is posted in place of
    // the close message, and the window stays until a close message arrives.
    for (const SBeastsInfo& state : m_lstBeastsInfo) {
        if (state.bless_value > 0) {
            PostInts(MsgId::kFourBeastsTipOpen, {state.type});
            return;
        }
    }
    Post(MsgId::kFourBeastsClose);
}

void CFourBeastsLogic::OnTabClicked(CWidget* widget)
{
    CRadioGroup* tabs = dynamic_cast<CRadioGroup*>(widget);
    if (!tabs)
        return;
    const std::string name = tabs->GetSelectedButton();
    // Any other name becomes 5, which InitBeastByType refuses before it touches the current page.
    const int type = name == "currency_btn501"   ? 1
                     : name == "currency_btn502" ? 2
                     : name == "currency_btn503" ? 3
                     : name == "currency_btn504" ? 4
                                                 : 5;
    // The current type changes only after the page was built in full; while it is being built,
    // m_eCurBeastType still names the previous beast.
    if (InitBeastByType(type))
        m_eCurBeastType = type;
}

void CFourBeastsLogic::ClearBeastForm()
{
    // The shows are deleted before the children are removed, while the labels they were created on
    // are still attached to the page.
    _DeleteFloatNotices();
    if (!m_pBeastContainer)
        return;
    m_pBeastContainer->removeAllChildrenWithCleanup(true);
    // Removing the children took these widgets with it, so each pointer is reset; the null tests
    // in the button and page methods depend on that.
    m_pBeastForm = nullptr;
    m_pStartBreakBtn = m_pAutoBreakBtn = m_pStopBreakBtn = m_pActiveBtn = nullptr;
    m_pSkillContainer = nullptr;
    m_pTurntable = nullptr;
    // The state is set directly, since there are no buttons left for ChangeBreakState to arrange.
    // The negative delay cancels an attempt that was still being counted down.
    m_cBreakState = 0;
    m_fAutoBreakDelay = -1.f;
}

void CFourBeastsLogic::_SetPrestigeLine()
{
    CStaticText* line = Child<CStaticText>(m_pBeastForm, "static_txt22");
    if (!line)
        return;
    const int prestige = Prestige();
    line->SetText(FormatUIValues(Text(111100003), {prestige, prestige}, 511));
}

bool CFourBeastsLogic::InitBeastByType(int type)
{
    if (type < 1 || type > 4)
        return false;
    // The old page goes first, so a false return further down can leave a partly built page, which
    // the next call or CloseMainForm clears.
    ClearBeastForm();
    if (!m_pBeastContainer)
        return false;
    m_pBeastForm = CWidgetForm::Node(kFiles[1]);
    if (!m_pBeastForm)
        return false;
    m_pBeastContainer->addChild(m_pBeastForm);

    const BeastImages& images = kImages[type - 1];
    CStaticImage* background = Child<CStaticImage>(m_pBeastForm, "silingfuti_baihubeijing11");
    if (!background)
        return false;
    background->SetImage(images.background);
    CStaticImage* figure = Child<CStaticImage>(m_pBeastForm, "silingfuti_baihu1");
    if (!figure)
        return false;
    figure->SetImage(images.figure);
    CStaticImage* emblem = Child<CStaticImage>(m_pBeastForm, "silingfuti_icon_baihu1");
    if (!emblem)
        return false;
    emblem->SetImage(images.emblem);
    for (const AttrRow& row : kAttrRows) {
        CStaticText* label = Child<CStaticText>(m_pBeastForm, row.label);
        if (!label)
            return false;
        label->SetText(Text(row.text));
    }
    CStaticText* caption = Child<CStaticText>(m_pBeastForm, "static_txt20");
    if (!caption)
        return false;
    caption->SetText(Text(111900007));

    // Each row names the member that receives its button, so one loop can find, label and connect
    // all four. The slot is written before the test: a missing button leaves null there, and the
    // methods that use the buttons then do nothing.
    struct ButtonRow {
        const char* name;
        CButton** slot;
        int text;
        void (CFourBeastsLogic::*handler)(CWidget*);
    } buttons[] = {
        {"currency_btn_banner4_d1", &m_pStartBreakBtn, 109610033, &CFourBeastsLogic::OnStartBreakBtnClicked},
        {"currency_btn_banner4_d2", &m_pAutoBreakBtn, 109610034, &CFourBeastsLogic::OnAutoBreakBtnClicked},
        {"currency_btn_banner4_u3", &m_pStopBreakBtn, 109610031, &CFourBeastsLogic::OnStopBreakBtnClicked},
        {"currency_btn_banner4_u4", &m_pActiveBtn, 111900006, &CFourBeastsLogic::OnActiveBtnClicked},
    };
    for (const ButtonRow& b : buttons) {
        *b.slot = Child<CButton>(m_pBeastForm, b.name);
        if (!*b.slot)
            return false;
        (*b.slot)->SetText(Text(b.text));
        (*b.slot)->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
    // The beast's type serves both as the last part of the effect key and as the tag.
    AddAinmation("ui/sl/" + IntToString(type), background, type);
    if (!Child<CStaticText>(m_pBeastForm, "static_txt22"))
        return false;
    _SetPrestigeLine();

    // The record depends on the state from the server: before a state list has arrived there is
    // none, and the page fails here.
    const SFourBeasts* record = GetBeastBaseData(type);
    if (!record)
        return false;
    if (!SetWrapped(m_pBeastForm, "static_txt1", record->desc))
        return false;
    m_pSkillContainer = Child<CWidgetForm>(m_pBeastForm, "form_skillicon");
    if (!m_pSkillContainer)
        return false;
    // The icons are built once per page. Later stage changes only take locks away, through
    // UpdateSkillIcon.
    SetSkillList(record, m_pSkillContainer);
    UpdateBeastForm(type);

    CWidgetForm* discHolder = Child<CWidgetForm>(m_pBeastForm, "form_bjtexiao");
    if (!discHolder)
        return false;
    engine::Sprite* disc = engine::Sprite::createWithSpriteFrameName("silingfuti_zhuanpan.png");
    if (!disc)
        return false;
    // One full turn in 10 seconds, repeated without end.
    engine::RotateBy* turn = engine::RotateBy::create(10.f, 360.f);
    engine::RepeatForever* forever = turn ? engine::RepeatForever::create(turn) : nullptr;
    if (!forever)
        return false;
    disc->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& holder = discHolder->getContentSize();
    disc->setPosition(holder.width / 2, holder.height / 2);
    disc->runAction(forever);
    // The negative order draws the disc behind the holder's other children.
    discHolder->addChild(disc, -1);
    m_pTurntable = disc;
    return true;
}

const SFourBeasts* CFourBeastsLogic::GetBeastBaseData(int type) const
{
    const SBeastsInfo* state = GetBeastInfoByType(type);
    if (!state || !m_pData)
        return nullptr;
    // The record is the one for the stage the beast has now, not the next.
    return m_pData->GetDataByID(CFourBeastsDataMgr::KeyOf(state->type, state->level));
}

const SBeastsInfo* CFourBeastsLogic::GetBeastInfoByType(int type) const
{
    if (type < 1 || type > 4)
        return nullptr;
    for (const SBeastsInfo& info : m_lstBeastsInfo)
        if (info.type == type)
            return &info;
    return nullptr;
}

bool CFourBeastsLogic::UpdateBeastForm(int type)
{
    const SFourBeasts* record = GetBeastBaseData(type);
    const SBeastsInfo* state = GetBeastInfoByType(type);
    // Checked together before anything is drawn, so a page that is still incomplete is left
    // untouched.
    if (!m_pBeastForm || !record || !state || !m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn ||
        !m_pActiveBtn)
        return false;
    SetAddAttribute(record, m_pBeastForm);
    SetLockIconVisible(record, m_pBeastForm);
    CProgressUI* bar = Child<CProgressUI>(m_pBeastForm, "currency_frame_load1");
    if (!bar)
        return false;
    bar->SetPercentage(static_cast<float>(BlessPercent(state->bless_value)));

    CStaticText* list = Child<CStaticText>(m_pBeastForm, "static_txt21");
    if (!list)
        return false;
    std::vector<SItemCmd> items;
    CFourBeastsDataMgr::ParseNeedItems(record->need_items, items);
    std::string lines;
    bool enough = true;
    // An item without a template is left out of both the text and the colour. The text turns red
    // as soon as one listed item is short, although _CheckCondition tests only the first.
    for (const SItemCmd& item : items) {
        const CItem* templet = ItemTemplate(item.item_id);
        if (!templet)
            continue;
        lines += FormatUIValues(Text(111900008), {templet->GetItemName(), item.need_count}, 1023) + "\r\n";
        if (item.have_count < item.need_count)
            enough = false;
    }
    list->SetText(lines);
    if (enough)
        list->SetColor(0, 255, 0);
    else
        list->SetColor(255, 0, 0);

    // The tag decides what a click on this button does: 1 sends an activation attempt, 0 opens the
    // break buttons. At stage 0 it keeps the caption given by InitBeastByType.
    if (state->level <= 0) {
        m_pActiveBtn->setTag(1);
        return true;
    }
    CButton* active = Child<CButton>(m_pBeastForm, "currency_btn_banner4_u4");
    if (!active)
        return false;
    if (record->is_max_level != 1) {
        active->SetText(Text(109610030));
        active->setTag(0);
        return true;
    }
    // At the last stage the button only states that fact: it is shown but disabled, and the bar,
    // the caption and the three break buttons are hidden.
    active->SetText(Text(111900048));
    active->SetIsEnable(false);
    active->setTag(1);
    active->setVisible(true);
    for (const char* name : {"static_txt20", "currency_frame_loadground1"}) {
        CWidget* hidden = Child<CWidget>(m_pBeastForm, name);
        if (!hidden)
            return false;
        hidden->setVisible(false);
    }
    for (engine::Node* hidden :
         std::initializer_list<engine::Node*>{bar, m_pStartBreakBtn, m_pAutoBreakBtn, m_pStopBreakBtn})
        hidden->setVisible(false);
    return true;
}

bool CFourBeastsLogic::SetSkillList(const SFourBeasts* record, CWidgetForm* container)
{
    if (!record || !container || !m_pData)
        return false;
    // GetBeastSkillByType appends, so the list has to be emptied first. It then covers all stages
    // of the beast, reached or not.
    m_vecBeastSkills.clear();
    m_pData->GetBeastSkillByType(record->type, m_vecBeastSkills);
    // The two passes put the first-column skills before the second-column ones, each group in
    // stage order. The icons are then laid out in that order from x = 0, each one a width and a
    // gap after the last.
    CreateSkillIcon(record, 0, container);
    CreateSkillIcon(record, 1, container);
    float x = 0.f;
    for (engine::Node* icon : container->getChildren()) {
        icon->setPosition(x, 0.f);
        x += icon->getContentSize().width + PixelToPhysical(5);
    }
    return true;
}

void CFourBeastsLogic::CreateSkillIcon(const SFourBeasts* record, int kind, CWidgetForm*& container)
{
    if (!container || !m_pData || !record)
        return;
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    for (const SBeastSkillInfo& entry : m_vecBeastSkills) {
        if (entry.skill_kind != kind)
            continue;
        CWidgetForm* icon = CWidgetForm::Node(kFiles[2]);
        if (!icon)
            continue;
        container->addChild(icon);
        // The skill id as tag is how OnSkillIconClicked and UpdateSkillIcon get from the widget
        // back to its entry.
        icon->setTag(entry.skill_id);
        icon->SetClickEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsLogic::OnSkillIconClicked));
        CIcon* image = Child<CIcon>(icon, "icon1");
        // The icon is already in the container here, so a skill without data keeps its place in
        // the row but gets no picture.
        if (!skills || !skills->GetSkillData(entry.skill_id) || !image)
            continue;
        CSkillIconSet::SetSkillIcon(entry.skill_id, image);
        // A beast at stage 2 has a skill of stage 3 locked. Once the stage is reached, a
        // second-column skill stays locked until the conditions of the record that lists it are
        // met.
        bool locked = record->level < entry.level;
        if (!locked && kind == 1) {
            const SFourBeasts* opener = m_pData->GetDataByID(entry.key);
            if (!opener)
                continue;
            std::vector<SSysCmd> conditions;
            locked = !CFourBeastsDataMgr::ParseNeedSys(opener->need_sys, conditions);
        }
        if (locked) {
            const engine::Size& size = icon->getContentSize();
            // A half-transparent black layer of the icon's size, drawn above its other content.
            engine::ColorLayer* lock = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 160), size.width, size.height);
            if (lock)
                icon->addChild(lock, 1, kLockTag);
        }
    }
}

void CFourBeastsLogic::OnSkillIconClicked(CWidget* widget)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips || !widget)
        return;
    const SBeastSkillInfo* entry = GetBeastSkillInfo(widget->getTag());
    if (!entry)
        return;
    // The column decides the form of the tip; both take the key of the record that lists the
    // skill.
    if (entry->skill_kind == 0)
        tips->ShowSiLingFuTiTips1(entry->key, IntToString(entry->skill_id));
    else if (entry->skill_kind == 1)
        tips->ShowSiLingFuTiTips2(entry->key, IntToString(entry->skill_id));
}

const SBeastSkillInfo* CFourBeastsLogic::GetBeastSkillInfo(int skillId) const
{
    for (const SBeastSkillInfo& entry : m_vecBeastSkills)
        if (entry.skill_id == skillId)
            return &entry;
    return nullptr;
}

bool CFourBeastsLogic::SetLockIconVisible(const SFourBeasts* record, CWidgetForm* page)
{
    // The limit of 7 keeps the icon names built below between silingfuti_lock1 and
    // silingfuti_lock7.
    if (!record || !page || record->level < 0 || record->level > 7)
        return false;
    const int reached = record->level;
    // At stage 3, icons 1 to 3 get the unlocked picture and the effect, and icon 4 the locked one.
    // At stage 7 there is no next icon.
    for (int i = 1; i <= reached; ++i) {
        CStaticImage* icon = Child<CStaticImage>(page, ("silingfuti_lock" + IntToString(i)).c_str());
        if (!icon)
            return false;
        icon->SetImage(kFiles[8]);
        icon->setVisible(true);
        AddAinmation("ui/sl/5", icon, kStageEffectTag);
    }
    if (reached <= 6) {
        CStaticImage* next = Child<CStaticImage>(page, ("silingfuti_lock" + IntToString(reached + 1)).c_str());
        if (!next)
            return false;
        next->SetImage(kFiles[7]);
        next->setVisible(true);
    }
    return true;
}

bool CFourBeastsLogic::SetAddAttribute(const SFourBeasts* record, CWidgetForm* page)
{
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    if (!record || !page || !m_pData || !attrs)
        return false;
    // The table's level may be the largest int: the next stage's key is formed in 64 bits.
    const SFourBeasts* next = m_pData->GetDataByID(IntToString(record->type) + "_" +
                                                   std::to_string(static_cast<long long>(record->level) + 1));
    const SCommonAttr* current = attrs->GetCommAttrByID(record->attr_id);
    const bool last = record->level > 0 && record->is_max_level == 1;
    const SCommonAttr* gain = nullptr;
    // There are three cases. At stage 0 only the next stage's values are needed, so a missing
    // current row is accepted. At the last stage only the current ones are. In between both must
    // exist, because their difference is shown.
    if (record->level == 0) {
        gain = next ? attrs->GetCommAttrByID(next->attr_id) : nullptr;
        if (!gain)
            return false;
    } else if (last) {
        if (!current)
            return false;
    } else {
        gain = next && current ? attrs->GetCommAttrByID(next->attr_id) : nullptr;
        if (!gain)
            return false;
    }
    int row = 0;
    for (const AttrRow& r : kAttrRows) {
        ++row;
        // At stage 0 the current column shows 0 and current is not read, as it may be null there.
        const int now = record->level == 0 ? 0 : AttrValue(*current, r.value);
        if (!SetWrapped(page, r.current, IntToString(now)))
            return false;
        if (last) {
            // The plus signs matter only here, where they are hidden with their column.
            CWidget* nextText = Child<CWidget>(page, r.next);
            if (!nextText)
                return false;
            nextText->setVisible(false);
            CWidget* plus = Child<CWidget>(page, ("currency_icon_plus" + IntToString(row)).c_str());
            if (!plus)
                return false;
            plus->setVisible(false);
            continue;
        }
        // At stage 0 the whole next value is the gain. Later it is the difference: 120 now and 150
        // next shows 30. The subtraction is done in 64 bits, so values far apart do not overflow.
        const long long added = record->level == 0
                                    ? AttrValue(*gain, r.value)
                                    : static_cast<long long>(AttrValue(*gain, r.value)) - AttrValue(*current, r.value);
        if (!SetWrapped(page, r.next, std::to_string(added)))
            return false;
    }
    return true;
}

// ---- break-through ----

void CFourBeastsLogic::ChangeBreakState(unsigned char state)
{
    // Changing the flags also rearranges the buttons, so each call hides the activation button and
    // shows the three break buttons. Callers that must keep the activation button on show have to
    // avoid it.
    m_cBreakState = state;
    ChangeBreakBtnView((state & kAutoRuns) != 0);
}

void CFourBeastsLogic::ChangeBreakBtnView(bool running)
{
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn || !m_pActiveBtn)
        return;
    // During a run the two start buttons are disabled and the stop button stays usable.
    m_pStartBreakBtn->SetIsEnable(!running);
    m_pAutoBreakBtn->SetIsEnable(!running);
    m_pStartBreakBtn->setVisible(true);
    m_pAutoBreakBtn->setVisible(true);
    m_pStopBreakBtn->setVisible(true);
    m_pActiveBtn->setVisible(false);
}

void CFourBeastsLogic::_SendAttempt(int type)
{
    CDataBuff request;
    // The request is three integers, the message id, the beast type and a 0, and their order is
    // part of the message.
    request.PushInt(static_cast<int>(MsgId::kFourBeastsAttempt));
    request.PushInt(type);
    request.PushInt(0);
    Send(request);
}

void CFourBeastsLogic::OnActiveBtnClicked(CWidget* widget)
{
    if (!widget)
        return;
    if (widget->getTag() != 1) {
        if (m_pActiveBtn)
            m_pActiveBtn->setVisible(false);
        // The state is passed back unchanged for the sake of its side effect, which brings up the
        // break buttons.
        ChangeBreakState(m_cBreakState);
        return;
    }
    if (IsActiveConditionEno(m_eCurBeastType))
        _SendAttempt(m_eCurBeastType);
}

void CFourBeastsLogic::OnStartBreakBtnClicked(CWidget*)
{
    if (IsConditionEnough(m_eCurBeastType))
        _SendAttempt(m_eCurBeastType);
}

void CFourBeastsLogic::OnAutoBreakBtnClicked(CWidget*)
{
    // The flag has to be set first, because AutoBreak sends nothing without it.
    ChangeBreakState(kAutoRuns);
    AutoBreak();
}

void CFourBeastsLogic::AutoBreak()
{
    if ((m_cBreakState & kAutoRuns) && IsConditionEnough(m_eCurBeastType))
        _SendAttempt(m_eCurBeastType);
}

void CFourBeastsLogic::DoAutoBreak()
{
    // The next attempt is not sent at once but left to Update, which sends it when the delay has
    // run out.
    if (m_cBreakState & kAutoRuns)
        m_fAutoBreakDelay = kAutoDelay;
}

void CFourBeastsLogic::OnStopBreakBtnClicked(CWidget*)
{
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn || !m_pActiveBtn)
        return;
    if (m_cBreakState == kAutoRuns || m_cBreakState == kAwaitingItem) {
        ChangeBreakState(0);
    } else if (m_cBreakState == 0) {
        m_pActiveBtn->setVisible(true);
        m_pAutoBreakBtn->setVisible(false);
        m_pStartBreakBtn->setVisible(false);
        m_pStopBreakBtn->setVisible(false);
    }
}

bool CFourBeastsLogic::IsConditionEnough(int type)
{
    return _CheckCondition(type, false);
}

bool CFourBeastsLogic::IsActiveConditionEno(int type)
{
    return _CheckCondition(type, true);
}

bool CFourBeastsLogic::_CheckCondition(int type, bool activation)
{
    const SBeastsInfo* state = GetBeastInfoByType(type);
    if (!state)
        return false;
    const std::string key = CFourBeastsDataMgr::KeyOf(state->type, state->level);
    // An old wait ends with each new check. An activation leaves the state alone here and below,
    // since ChangeBreakState would swap its button for the break buttons.
    if (!activation)
        ChangeBreakState(static_cast<unsigned char>(m_cBreakState & ~kAwaitingItem));
    // For this beast enough prestige replaces the items. At stage 3 the entry of stage 4 counts:
    // if it asks for 500 and the hero has 620, the check passes without a look at the bag. Without
    // an entry, or with too little prestige, the items decide.
    if (state->type == EBeasts_BaiHu) {
        // The stage comes from the server: past the last int there is no next stage.
        const int need = state->level < INT_MAX ? GetBHSWByLevel(state->level + 1) : -1;
        if (CChallengeLogic::GetInstance() && need >= 0 && Prestige() >= need)
            return true;
    }
    std::vector<SItemCmd> items;
    if (m_pData)
        m_pData->GetBreakItemsByID(key, items);
    // A stage that lists no items has nothing to wait for and passes.
    if (items.empty())
        return true;
    const SItemCmd& first = items.front();
    if (first.have_count >= first.need_count)
        return true;
    const int missing = first.need_count - first.have_count;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // With automatic buying on for the item, the missing part is ordered: 3 held of 5 needed buys
    // 2. The answer is still false, as the items are not in the bag yet; the waiting flag lets
    // UpdateItem take the attempt up when they arrive.
    if (settings && settings->getAutoBuyItem(first.item_id) && BuyDrug(first.item_id, missing)) {
        if (!activation)
            ChangeBreakState(static_cast<unsigned char>(m_cBreakState | kAwaitingItem));
        return false;
    }
    const CItem* templet = ItemTemplate(first.item_id);
    if (!templet)
        return false;
    // Without a purchase the player is told what is missing and offered the quick-buy window for
    // that amount. A repeated run ends here, so that it does not ask again and again.
    SendNoticeMsg(2, FormatUIValues(Text(110520052), {templet->GetItemName(), missing}, 255).c_str());
    PostInts(MsgId::kQuickBuyOpen, {first.item_id, missing});
    if (!activation && (m_cBreakState & kAwaitingItem) == 0)
        ChangeBreakState(0);
    return false;
}

bool CFourBeastsLogic::BuyDrug(int itemId, int count)
{
    return BuyFromGoldMall(itemId, count);
}

// ---- the reward window ----

bool CFourBeastsLogic::CreateBeastRewardForm(CDataParse& in, unsigned int length)
{
    // While a reward window is open, a further message is accepted but its content is not read.
    if (m_pRewardForm)
        return true;
    m_pRewardForm = CWidgetForm::Node(kFiles[9]);
    if (!m_pRewardForm)
        return false;
    // The matching release is in CloseBeastRewardForm, which also clears up after a false return
    // from here on.
    m_pRewardForm->retain();
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
        registry->addChild(m_pRewardForm, m_pRewardForm->GetZValue());
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt1", 111900037}, {"static_txt2", 111900038}, {"static_txt4", 111900040}};
    for (const auto& t : kTexts) {
        CStaticText* text = Child<CStaticText>(m_pRewardForm, t.name);
        if (!text)
            return false;
        text->SetText(Text(t.text));
    }
    CButton* confirm = Child<CButton>(m_pRewardForm, "currency_btn_banner4_u1");
    if (!confirm)
        return false;
    confirm->SetText(Text(109420002));
    confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsLogic::OnRewardConfirmBtnClicked));
    CStaticText* line = Child<CStaticText>(m_pRewardForm, "static_txt3");
    if (!line)
        return false;
    const std::string text = in.ReadString();
    if (in.Failed()) {
        ReportNoFileInfo("10147 of %u bytes dropped", length);
        return false;
    }
    // Only an object of integers: asInt of another type would throw.
    const Json::Value root = ParseJson(text);
    if (!root.isObject())
        return false;
    // A key that is absent leaves its value at 0, while one that is present with another type
    // fails the whole window. {"item":1001,"itemnum":3} names item 1001 and count 3.
    int item = 0, count = 0;
    for (const auto& member : {std::make_pair("item", &item), std::make_pair("itemnum", &count)}) {
        if (!root.isMember(member.first))
            continue;
        if (!root[member.first].isInt())
            return false;
        *member.second = root[member.first].asInt();
    }
    const CItem* templet = ItemTemplate(item);
    if (!templet)
        return false;
    line->SetText(FormatUIValues(Text(111900039), {templet->GetItemName(), count}, 1023));
    return true;
}

void CFourBeastsLogic::CloseBeastRewardForm()
{
    if (!m_pRewardForm)
        return;
    m_pRewardForm->removeFromParentAndCleanup(true);
    m_pRewardForm->release();
    m_pRewardForm = nullptr;
}

void CFourBeastsLogic::OnRewardConfirmBtnClicked(CWidget*)
{
    // The close goes through the message path, so MessageProc takes the window down; the server is
    // then asked to let the player leave the zone.
    Post(MsgId::kFourBeastsRewardClose);
    CDataBuff leave;
    leave.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    Send(leave);
}

}  // namespace Dax
