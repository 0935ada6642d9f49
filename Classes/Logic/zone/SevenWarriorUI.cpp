/*
 * Shows the seven-warrior floors as a strip of entries, one of them selected, and turns taps into
 * server requests. Init builds the window; after that UpdateState redraws one entry from the zone
 * manager's record and, for the selected floor, chooses the visible buttons and moves the marker.
 * Zone events drive two kinds of sweep, a single floor's in its own window and the one-key sweep
 * in a form inside the main window, and OnAutoTime stores the time left that prices an early
 * finish. Used-up floors offer a boss search window, refreshed through MsgProc.
 */
#include "Logic/zone/SevenWarriorUI.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/FileExist.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CSevenWarriorUI::kReportLine = "七曜战将界面存在异常！";

namespace {

const char* const kMainLayout = "ui/qiyao_main.ui";
const char* const kAutoLayout = "ui/qiyao_sweep.ui";
const char* const kOneKeyLayout = "ui/qiyao_auto_form.ui";
const char* const kEntryLayout = "ui/qiyao_list.ui";
const char* const kRowsLayout = "ui/itemsbar.ui";
const char* const kSearchLayout = "ui/qiyao_sousuo.ui";
const char* const kSheet = "ui/qiyao.plist";
const char* const kSheetTexture = "ui/qiyao.pvr";
const char* const kSparkKey = "ui/267";
// Events of other types are dropped by comparing with this value, and the sweep requests carry it.
const int kSweepType = 4;
const int kNoticeType = 1;
const int kTextBytes = 255;
const int kBuffDoubling = 9125;

void Report() { ReportNoFileInfo("%s", CSevenWarriorUI::kReportLine); }

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void SendIdInt(unsigned int id, int value)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushInt(value);
    Send(request);
}

// The id travels beside the payload here, whereas Send expects it as the first int inside the
// buffer.
void Post(unsigned int id, const CDataBuff& payload)
{
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void PostInt(unsigned int id, int value)
{
    CDataBuff payload;
    payload.PushInt(value);
    Post(id, payload);
}

void Notice(int textId) { SendNoticeMsg(kNoticeType, UIText(textId).c_str()); }

CZoneManager* Zones() { return CZoneManager::GetInstance(); }

void SetText(CWidget* widget, const std::string& text)
{
    if (CStaticText* t = dynamic_cast<CStaticText*>(widget))
        t->SetText(text);
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // Null for a missing form, a missing child or a child of another class, so callers need a
    // single check on the result.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A widget's centre: half its size in whole pixels, plus its position.
engine::Vec2 Centre(const CWidget* widget)
{
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2& at = widget->getPosition();
    return engine::Vec2(static_cast<float>(static_cast<int>(size.width / 2.f)) + at.x,
                        static_cast<float>(static_cast<int>(size.height / 2.f)) + at.y);
}

// The table record of the search after `done`; none past the last number an int holds.
const SQiYaoSearch* NextSearch(int zoneId, int done)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table || done == std::numeric_limits<int>::max())
        return nullptr;
    return table->GetQiYaoData(zoneId, done + 1);
}

// A random whole number below the whole-pixel distance; 0 for a distance under a pixel.
float Offset(float distance)
{
    // A distance of -12.7 gives a span of 12 and so a result from 0 to 11; the sign is dropped.
    // The test for a span below 1 also keeps the modulo from dividing by zero.
    const long span = static_cast<long>(std::abs(distance));
    return span < 1 ? 0.f : static_cast<float>(os::lrand48() % span);
}

std::string BossSheet(int floor)
{
    return FormatUIText("bow/boss_die_%d.plist", {floor});
}

} // namespace

CSevenWarriorUI::CSevenWarriorUI()
{
    // A constructor cannot return failure, so a broken window is reported and its closing is asked
    // for by message.
    if (!Init()) {
        Report();
        ::SendMsg(MsgId::kSevenWarriorClose, nullptr, 0);
    }
}

CSevenWarriorUI::~CSevenWarriorUI()
{
    m_pOneKeyForm = nullptr;  // goes with the window form
    m_pMarker.reset();
    // The entries are plain pointers into the window's tree, so the map is emptied before the
    // window closes.
    m_mZoneList.clear();
    m_main.Close();
    m_listeners.Clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kSheetTexture);
    DestrouAutoUI();
    DestroySearchUI();
}

// ---- build ----

bool CSevenWarriorUI::Init()
{
    MsgReqUpdateData();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    // Listening starts before the layout loads, so a failed Init leaves listeners behind; the
    // destructor clears them in either case.
    m_listeners.Listen(bus, this, &CSevenWarriorUI::OnDataChange);
    m_listeners.Listen(bus, this, &CSevenWarriorUI::OnStartAuto);
    m_listeners.Listen(bus, this, &CSevenWarriorUI::OnAutoTime);
    m_listeners.Listen(bus, this, &CSevenWarriorUI::OneKeyStart);
    m_listeners.Listen(bus, this, &CSevenWarriorUI::OneKeyEnd);

    if (!m_main.Load(kMainLayout) || !m_main.Place())
        return false;
    CWidgetForm* form = m_main.GetWindow();
    form->setVisible(true);
    // Each lookup runs only if the one before it succeeded, so a non-null m_pStrip proves that the
    // five buttons exist as well.
    m_pClose = m_main.Find<CButton>("currency_btn_close_d1");
    m_pOneKey = m_pClose ? m_main.Find<CButton>("currency_btn214") : nullptr;
    m_pEnter = m_pOneKey ? m_main.Find<CButton>("currency_btn211") : nullptr;
    m_pGrind = m_pEnter ? m_main.Find<CButton>("currency_btn212") : nullptr;
    m_pReward = m_pGrind ? m_main.Find<CButton>("currency_btn411") : nullptr;
    m_pStrip = m_pReward ? m_main.Find<CScrollWidget>("flip_area_list") : nullptr;
    if (!m_pStrip)
        return false;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnCloseClicked));
    m_pOneKey->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnOneKeyClicked));
    m_pEnter->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnEnterClicked));
    m_pGrind->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnGrindClicked));
    m_pReward->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnRewardClicked));

    CWidgetForm* container = CWidgetForm::Node(kRowsLayout);
    if (!container)
        return false;
    // Entries stand side by side: with a width of 200 they start at 0, 200, 400 and so on. A floor
    // whose entry cannot be built is reported and leaves no gap, because x moves on only for built
    // ones.
    float x = 0.f;
    engine::Size last;
    for (int zone = kFirstZone; zone <= kLastZone; ++zone) {
        CWidgetForm* entry = InitPerForm(zone);
        if (!entry) {
            Report();
            continue;
        }
        // The entry must be in the map before UpdateState runs, which finds it through
        // GetZoneEntry.
        m_mZoneList[zone] = entry;
        entry->setPosition(x, 0.f);
        entry->SetClickEventListener(this, &CSevenWarriorUI::OnFormZoneClicked);
        container->addChild(entry);
        last = entry->getContentSize();
        x += last.width;
        UpdateState(zone);
    }
    m_pStrip->SetContainerMark(m_main.Find<CStaticImage>("currency_icon_left11"),
                               m_main.Find<CStaticImage>("currency_icon_right11"));
    m_pStrip->SetContainer(container);
    m_pStrip->SetCanFreeMove(true);
    // The container is as wide as all entries together and as high as the last one built.
    m_pStrip->SetContainerSize(engine::Size(x, last.height));
    m_pStrip->SetMinDistance(last);
    UpdateState(m_nSelectZone);
    UpdateDetailInfo(m_nSelectZone);

    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt_baioti", 109110001},
                  {"static_txt_gdjlbt", 109110004},
                  {"static_txt_fbjsbt", 109110005},
                  {"static_txt4", 109110002}};
    // A missing label fails Init, whereas a missing entry above is only reported.
    for (const auto& l : labels) {
        CStaticText* label = m_main.Find<CStaticText>(l.name);
        if (!label)
            return false;
        label->SetText(UIText(l.text));
    }
    m_pOneKey->SetText(UIText(104420026));
    m_pEnter->SetText(UIText(109110007));
    m_pGrind->SetText(UIText(109110008));
    return true;
}

CWidgetForm* CSevenWarriorUI::InitPerForm(int zoneId)
{
    (void)zoneId;
    // The entry comes blank; UpdateState writes its name, state, picture and stars.
    return CWidgetForm::Node(kEntryLayout);
}

CWidget* CSevenWarriorUI::GetZoneEntry(int zoneId) const
{
    auto it = m_mZoneList.find(zoneId);
    return it == m_mZoneList.end() ? nullptr : it->second;
}

// True for a running clock of either kind, a single floor's sweep or the one-key sweep.
bool CSevenWarriorUI::SweepRuns() const
{
    const CZoneManager* zones = Zones();
    return zones && zones->GetQiYaoTotalTime() >= 1;
}

// One-key type 1 marks the clock as the one-key sweep's. OnBtnOneKeyClicked needs the distinction:
// a single floor's sweep blocks that button, while a one-key sweep can be stopped with it.
bool CSevenWarriorUI::GrindRuns() const
{
    const CZoneManager* zones = Zones();
    return zones && zones->GetQiYaoTotalTime() >= 1 && zones->GetQiYaoOneKeyType() != 1;
}

// ---- floors ----

bool CSevenWarriorUI::UpdateState(int zoneId)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    CZoneManager* zones = Zones();
    const SActivityResData* data = table ? table->GetZoneData(zoneId) : nullptr;
    const RaidZoneInfo* record = zones ? zones->GetZoneBaseInfo(zoneId) : nullptr;
    CWidgetForm* entry = dynamic_cast<CWidgetForm*>(GetZoneEntry(zoneId));
    CStaticImage* stars[3] = {Child<CStaticImage>(entry, "currency_icon_fullstar1"),
                              Child<CStaticImage>(entry, "currency_icon_fullstar2"),
                              Child<CStaticImage>(entry, "currency_icon_fullstar3")};
    CStaticImage* boss = Child<CStaticImage>(entry, "qiyao_boos11");
    // Nothing is changed until both records and these widgets are there; the branches below rely
    // on this when they use zones, data and record without a check.
    if (!data || !record || !entry || !stars[0] || !stars[1] || !stars[2] || !boss) {
        Report();
        return false;
    }
    for (CStaticImage* star : stars)
        star->setVisible(false);
    const bool selected = zoneId == m_nSelectZone;
    // The action buttons of the selected floor start hidden and the branches below show those that
    // fit its state, so none is left over from an earlier state.
    if (selected)
        for (CButton* button : {m_pEnter, m_pGrind, m_pReward})
            if (button)
                button->setVisible(false);
    // Zone 4003 uses qiyao_boos3.png.
    boss->SetImage(FormatUIText("qiyao_boos%d.png", {zoneId - 4000}));
    CStaticText* name = Child<CStaticText>(entry, "static_txt_mc");
    if (!name) {
        Report();
        return false;
    }
    name->SetText(data->strName);
    CStaticText* state = Child<CStaticText>(entry, "static_txt_sj");
    if (!state) {
        Report();
        return false;
    }
    CRole* hero = CRole::GetInstance();
    const int level = hero ? hero->GetLevel() : 0;
    // The first matching state wins: front floor not passed, level too low, sweep running, entries
    // used up, open. A floor being swept therefore shows as such even when its entries are used
    // up, and gets no action button.
    if (!IsFrontPass(zoneId)) {
        state->SetText(UIText(103620002));
    } else if (level < data->nMinLevel) {
        state->SetText(UIText(103620024));
    } else if (SweepRuns() && (zones->GetQiYaoAutoId() == zoneId || zones->GetQiYaoOneKeyType() == 1)) {
        // A single sweep marks just its own floor; a one-key sweep marks each floor that got past
        // the two tests above.
        state->SetText(UIText(103620014));
    } else if (static_cast<int>(record->cUsed) >= data->nDayTimes) {
        state->SetText(UIText(103620009));
        // Star values 1, 2 and 3 show as many stars, a value below 1 shows none, and one above 3
        // shows two.
        const int shown = record->cStars >= 1 ? (record->cStars > 1 ? (record->cStars == 3 ? 3 : 2) : 1) : 0;
        for (int i = 0; i < shown; ++i)
            stars[i]->setVisible(true);
        if (selected && m_pReward) {
            m_pReward->setVisible(true);
            // The reward button's text needs the number of searches left, so the search record is
            // asked for here; UpdateSearchInfo writes the text on kSevenWarriorRefresh.
            MsgUpdateSearchInfo();
        }
    } else {
        state->SetText(UIText(103620008));
        if (selected && m_pEnter)
            m_pEnter->setVisible(true);
        // Sweeping takes an earlier clear of the floor besides an entry left.
        if (selected && m_pGrind && record->nClearCount > 0)
            m_pGrind->setVisible(true);
    }
    if (selected) {
        // One marker serves the whole strip, so it is taken off the entry it was on before a new
        // sprite goes onto this one.
        if (m_pMarker && m_pMarker->getParent())
            m_pMarker->removeFromParentAndCleanup(true);
        m_pMarker.reset(engine::Sprite::createWithSpriteFrameName("currency_warning.png"));
        if (m_pMarker) {
            // The sprite's own size is read before setContentSize replaces it. A frame 50 wide on
            // an entry 200 wide gets the scale 4; an own size of 0 falls back to 1.
            const engine::Size own = m_pMarker->getContentSize();
            const engine::Size size = entry->getContentSize();
            m_pMarker->setContentSize(size);
            m_pMarker->setScaleX(own.width > 0.f ? size.width / own.width : 1.f);
            m_pMarker->setScaleY(own.height > 0.f ? size.height / own.height : 1.f);
            m_pMarker->setAnchorPoint(engine::Vec2(0.f, 0.f));
            entry->addChild(m_pMarker.get(), 999);
        }
    }
    return true;
}

// A floor counts as reachable once the floor before it in the type 4 list has been cleared, or has
// its daily entries used up with at least one star. The first floor needs only a zone record, and
// a zone outside the list is refused. The result thus depends on the order of that list.
bool CSevenWarriorUI::IsFrontPass(int zoneId) const
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const CZoneManager* zones = Zones();
    if (!table || !zones)
        return false;
    std::vector<SActivityResData*> floors;
    table->GetZoneData_Type(4, &floors);
    for (size_t i = 0; i < floors.size(); ++i) {
        if (floors[i]->nZoneId != zoneId)
            continue;
        if (i == 0)
            return zones->GetZoneBaseInfo(zoneId) != nullptr;
        const SActivityResData* before = floors[i - 1];
        const RaidZoneInfo* record = zones->GetZoneBaseInfo(before->nZoneId);
        if (!record)
            return false;
        return record->nClearCount > 0 ||
               (static_cast<int>(record->cUsed) >= before->nDayTimes && record->cStars > 0);
    }
    return false;
}

bool CSevenWarriorUI::UpdateDetailInfo(int zoneId)
{
    // The detail texts belong to the selected floor, so a call for another one changes nothing.
    if (zoneId != m_nSelectZone)
        return false;
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* data = table ? table->GetZoneData(zoneId) : nullptr;
    if (!data) {
        Report();
        return false;
    }
    if (CStaticText* explain = m_main.Find<CStaticText>("static_txt1")) {
        explain->SetReturnWidth(PixelToPhysical(440));
        explain->SetText(data->strDescribe);
    }
    // Rewards are pairs of id and amount parted by semicolons: "-3_500;-4_20" puts 500 into
    // static_txt_jbjs4 and 20 into static_txt_jbjs3, each behind its label. Other ids are skipped.
    for (const std::string& element : StrSplit(data->strReward1, ";")) {
        const std::vector<std::string> parts = StrSplit(element, "_");
        if (parts.empty())
            continue;
        const char* target = parts[0] == "-3" ? "static_txt_jbjs4" : parts[0] == "-4" ? "static_txt_jbjs3" : nullptr;
        if (!target)
            continue;
        CStaticText* text = m_main.Find<CStaticText>(target);
        if (!text) {
            Report();
            return false;
        }
        if (parts.size() < 2)
            continue;
        text->SetText(UIText(parts[0] == "-3" ? 103620018 : 103620019) + parts[1]);
    }
    CStaticText* extraLabel = m_main.Find<CStaticText>("static_txt_jbjs2");
    if (!extraLabel) {
        Report();
        return false;
    }
    extraLabel->SetText(UIText(109110017));
    // A single pair is expected here: "-6_30" shows 30, while another id or a missing amount
    // leaves the text as it was.
    const std::vector<std::string> extra = StrSplit(data->strExtraReward, "_");
    if (extra.size() >= 2 && extra[0] == "-6") {
        CStaticText* text = m_main.Find<CStaticText>("static_txt_fbjs");
        if (!text) {
            Report();
            return false;
        }
        text->SetText(UIText(109110018) + extra[1]);
    }
    return true;
}

void CSevenWarriorUI::OnFormZoneClicked(CWidget* widget)
{
    for (const auto& entry : m_mZoneList) {
        if (entry.second != widget)
            continue;
        // Tapping the selected floor again changes nothing and keeps an open search window.
        if (entry.first == m_nSelectZone)
            return;
        // The search window shows the old selection's boss, and its sheet is loaded for that
        // floor, so it closes before the selection changes.
        DestroySearchUI();
        m_nSelectZone = entry.first;
        break;
    }
    UpdateState(m_nSelectZone);
    UpdateDetailInfo(m_nSelectZone);
}

// ---- the actions ----

bool CSevenWarriorUI::CheckMapRes(const SActivityResData* data)
{
    // Only the first map of the bracketed list is checked: "[30007,30008]" and "[30007]" both give
    // 30007. A text without a comma or closing bracket, or with no id before it, passes because
    // there is no map to look for.
    const std::string& maps = data->strMaps;
    size_t pos = maps.find(',');
    if (pos == std::string::npos)
        pos = maps.find(']');
    if (pos == std::string::npos || pos == 0)
        return true;
    const std::string first = maps.substr(1, pos - 1);
    if (first.empty())
        return true;
    const GameMap* map = GameMap::GetInstance();
    // Saturating: an id past 32 bits must not wrap onto an existing map.
    return map && map->IsMapImageResExsit(StringToInt(first.c_str()));
}

void CSevenWarriorUI::OnBtnEnterClicked(CWidget* widget)
{
    (void)widget;
    // The order of the checks decides what the player is told: running sweep, map pictures, then
    // the sand-field prompt. The enter request goes out only when none of them stops it.
    if (SweepRuns()) {
        Notice(103620022);
        return;
    }
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* data = table ? table->GetZoneData(m_nSelectZone) : nullptr;
    if (!data)
        return;
    if (!CheckMapRes(data)) {
        CCLoadMapResError error;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(error);
        const CLanguageWords* words = CLanguageWords::GetInstance();
        SendNoticeMsg(kNoticeType, words ? words->GetLanguageData(103620023, "Need new resource") : "Need new resource");
        return;
    }
    CShaChangeBaiZhanLogic* sand = CShaChangeBaiZhanLogic::GetInstance();
    if (sand && sand->IsHaveRequireItem()) {
        // The request is held back while the prompt is asked for; kSevenWarriorEnterGo in MsgProc
        // sends it later, for the floor selected at that time.
        PostInt(MsgId::kScbzCancelAskOpen, 4);
        return;
    }
    MsgReqZoneInto(m_nSelectZone, 0);
}

// Uses the same request as entering, with mode 1 in place of 0.
void CSevenWarriorUI::OnBtnGrindClicked(CWidget* widget)
{
    (void)widget;
    if (SweepRuns())
        Notice(103620022);
    else
        MsgReqZoneInto(m_nSelectZone, 1);
}

void CSevenWarriorUI::OnBtnOneKeyClicked(CWidget* widget)
{
    (void)widget;
    if (GrindRuns()) {
        Notice(103620022);
        return;
    }
    // The one-key type decides between stop (1) and start (0); with another type, or without a
    // zone manager, nothing is sent.
    const CZoneManager* zones = Zones();
    if (zones && zones->GetQiYaoOneKeyType() == 1)
        MsgReqStopOneKey();
    else if (zones && zones->GetQiYaoOneKeyType() == 0)
        MsgReqStartOneKey();
}

void CSevenWarriorUI::OnBtnCloseClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kSevenWarriorClose, nullptr, 0);
    ::SendMsg(MsgId::kScbzCancelAskClose, nullptr, 0);
}

int CSevenWarriorUI::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    switch (id) {
    case MsgId::kSevenWarriorEnterGo:
        MsgReqZoneInto(m_nSelectZone, 0);
        break;
    case MsgId::kSevenWarriorSearchClose:
        DestroySearchUI();
        break;
    case MsgId::kSevenWarriorRefresh:
        UpdateSearchInfo(false);
        break;
    default:
        break;
    }
    return 1;
}

void CSevenWarriorUI::Update(float dt)
{
    (void)dt;
    ClearAnim(false);
}

// ---- the sweep clocks ----

void CSevenWarriorUI::OnDataChange(CzoneChanged& event)
{
    (void)event;
    for (int zone = kFirstZone; zone <= kLastZone; ++zone)
        UpdateState(zone);
    UpdateState(m_nSelectZone);
}

void CSevenWarriorUI::OnStartAuto(CzoneAutoBegin& event)
{
    if (event.cType != kSweepType)
        return;
    CZoneManager* zones = Zones();
    if (!zones)
        return;
    // The floor's own state changes when a sweep begins or ends, so its entry is redrawn whichever
    // way the total time then decides about the window.
    UpdateState(zones->GetQiYaoAutoId());
    if (zones->GetQiYaoTotalTime() <= 0)
        DestrouAutoUI();
    else if (!m_auto.GetWindow())
        InitAutoUI();
}

// The product is taken in 64 bits so that elapsed * 100 cannot overflow, then held between 0 and
// 100: 45 of 60 gives 75. A total below 1 gives 0 and avoids the division.
int CSevenWarriorUI::ProgressPercent(int elapsed, int total)
{
    if (total < 1)
        return 0;
    const long long percent = static_cast<long long>(elapsed) * 100 / total;
    return static_cast<int>(std::min<long long>(100, std::max<long long>(0, percent)));
}

std::string CSevenWarriorUI::TimeText(int seconds)
{
    // Pads to two digits. Hours are not wrapped at a day: 3725 seconds give 01:02:05 and 90000
    // give 25:00:00.
    auto two = [](int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60);
}

void CSevenWarriorUI::OnAutoTime(CQiYaoTime& event)
{
    // Kept for FinishMinutes, so the price of finishing early follows the last tick received.
    m_nRemain = ClampToInt(static_cast<long long>(event.nTotal) - event.nElapsed);
    const CZoneManager* zones = Zones();
    const bool oneKey = zones && zones->GetQiYaoOneKeyType() == 1;
    const std::string text = (oneKey ? std::string() : UIText(104420003)) + TimeText(m_nRemain);
    auto show = [&](CWidgetForm* form, const char* timeName) {
        SetText(Child<CWidget>(form, timeName), text);
        if (CProgressUI* bar = Child<CProgressUI>(form, "currency_frame_load1")) {
            bar->SetProcessType(0);
            bar->SetPercentage(static_cast<float>(ProgressPercent(event.nElapsed, event.nTotal)));
        }
    };
    if (oneKey) {
        // A total of 0 closes the form. A tick that finds no form builds it, and the ticks after
        // that fill it.
        if (event.nTotal == 0) {
            DestrouOneKeyUI();
        } else if (!m_pOneKeyForm) {
            InitOneKeyUI();
        } else {
            show(m_pOneKeyForm, "static_txt1");
        }
        return;
    }
    if (event.nTotal == 0) {
        DestrouAutoUI();
        return;
    }
    // Unlike the one-key form, a window made here is filled by the same tick. The window test has
    // to come first, since InitAutoUI would close an open one.
    if (!m_auto.GetWindow() && !InitAutoUI())
        return;
    show(m_auto.GetWindow(), "static_txt_3");
}

void CSevenWarriorUI::OneKeyStart(CzoneBegeinSaodang& event)
{
    if (event.cType == kSweepType)
        InitOneKeyUI();
}

void CSevenWarriorUI::OneKeyEnd(CzoneEndSaodang& event)
{
    (void)event;
    DestrouOneKeyUI();
    MsgReqUpdateData();
    if (m_pOneKey)
        m_pOneKey->SetText(UIText(104420026));
}

bool CSevenWarriorUI::InitAutoUI()
{
    // A call with the window already open closes it and returns false, so callers test for the
    // window first.
    if (m_auto.GetWindow()) {
        DestrouAutoUI();
        return false;
    }
    if (!m_auto.Load(kAutoLayout) || !m_auto.Place()) {
        Report();
        return false;
    }
    m_auto.GetWindow()->setVisible(true);
    if (CButton* finish = m_auto.Find<CButton>("currency_btn_banner4_u1")) {
        finish->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::AutoAddSpeed));
        finish->SetText(UIText(109110009));
    }
    return true;
}

void CSevenWarriorUI::DestrouAutoUI() { m_auto.Close(); }

bool CSevenWarriorUI::InitOneKeyUI()
{
    // The form is built once and hung into the main window's holder. A later call, or one without
    // a holder or layout, still switches the button text, and the result is true in each case.
    CWidgetForm* holder = m_main.Find<CWidgetForm>("form_auto");
    if (holder && !m_pOneKeyForm) {
        if (CWidgetForm* form = CWidgetForm::Node(kOneKeyLayout)) {
            if (CButton* finish = Child<CButton>(form, "currency_btn411")) {
                finish->SetText(UIText(104420029));
                finish->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OneKeyAddSpeed));
            }
            SetText(form->GetChild("static_txt2"), UIText(104420030));
            holder->addChild(form);
            m_pOneKeyForm = form;
        }
    }
    if (m_pOneKey)
        m_pOneKey->SetText(UIText(104420027));
    return true;
}

void CSevenWarriorUI::DestrouOneKeyUI()
{
    if (m_pOneKeyForm)
        m_pOneKeyForm->removeFromParentAndCleanup(true);
    // Cleared so that the next start event or tick builds a new form.
    m_pOneKeyForm = nullptr;
}

// ---- finish now ----

int CSevenWarriorUI::FinishMinutes(int seconds)
{
    // Each started minute counts: 60 seconds give 1, 61 give 2 and 121 give 3. The least is 1,
    // also for 0 or a negative time. The 64-bit sum keeps the added 59 from overflowing.
    if (seconds <= 60)
        return 1;
    return static_cast<int>((static_cast<long long>(seconds) + 59) / 60);
}

void CSevenWarriorUI::AutoAddSpeed(CWidget* widget)
{
    (void)widget;
    MsgReqAutoImmediately();
}

void CSevenWarriorUI::OneKeyAddSpeed(CWidget* widget)
{
    (void)widget;
    MsgReqOneKeyImmediately();
}

void CSevenWarriorUI::MsgReqAutoImmediately()
{
    const CBackPackage* bag = CBackPackage::GetInstance();
    const int gold = bag ? bag->GetGold() : 0;
    // One gold per started minute: with 125 seconds left the price is 3, and a player holding 1
    // gold gets the short tip with 2.
    const int minutes = FinishMinutes(m_nRemain);
    if (gold < minutes) {
        PostInt(MsgId::kGoldShortTip, ClampToInt(static_cast<long long>(minutes) - gold));
        return;
    }
    // The fields go in this order: 8, the price, the id of the finish request, then the sweep type
    // as a single char. The one-key payload pushes the type as an int instead, so the two layouts
    // are not interchangeable.
    CDataBuff payload;
    payload.PushInt(8);
    payload.PushInt(minutes);
    payload.PushInt(static_cast<int>(MsgId::kQiYaoFinishAuto));
    payload.PushChar(static_cast<char>(kSweepType));
    Post(MsgId::kGoldSpendConfirm, payload);
}

void CSevenWarriorUI::MsgReqOneKeyImmediately()
{
    const CBackPackage* bag = CBackPackage::GetInstance();
    const int gold = bag ? bag->GetGold() : 0;
    const long long reputation = bag ? bag->GetReputation() : 0;
    const int minutes = FinishMinutes(m_nRemain);
    // Reputation comes first, at ten for one gold: 125 seconds cost 30 reputation or 3 gold. Gold
    // is looked at only when reputation falls short, and the tip then gives the missing gold.
    const bool byReputation = reputation >= 10LL * minutes;
    if (!byReputation && gold < minutes) {
        PostInt(MsgId::kGoldShortTip, ClampToInt(static_cast<long long>(minutes) - gold));
        return;
    }
    CDataBuff payload;
    payload.PushInt(9);
    // Ten times the minutes fits an int, as FinishMinutes returns at most about 35.8 million.
    payload.PushInt(byReputation ? 10 * minutes : minutes);
    payload.PushInt(static_cast<int>(MsgId::kZoneSweepFinish));
    payload.PushInt(kSweepType);
    payload.PushBool(byReputation);
    Post(MsgId::kGoldSpendConfirm, payload);
}

// ---- requests ----

void CSevenWarriorUI::MsgReqZoneInto(int zoneId, char mode)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneEnterRequest));
    request.PushInt(zoneId);
    request.PushChar(mode);
    Send(request);
}

void CSevenWarriorUI::MsgReqStartOneKey() { SendIdInt(MsgId::kZoneSweepStart, kSweepType); }

void CSevenWarriorUI::MsgReqStopOneKey() { SendIdInt(MsgId::kZoneSweepStop, kSweepType); }

void CSevenWarriorUI::MsgReqUpdateData()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneDataAsk));
    Send(request);
}

// ---- the boss search ----

bool CSevenWarriorUI::SearchInfoIsOurs() const
{
    // The bow logic's search record names its zone. After another floor is selected it may still
    // describe the old one, and this test keeps those numbers from being shown or acted on.
    const CRoleArrowLogic* bow = CRoleArrowLogic::GetInstance();
    return bow && bow->GetSearchInfo().nSearchZoneId == m_nSelectZone;
}

void CSevenWarriorUI::MsgUpdateSearchInfo() { SendIdInt(MsgId::kQiYaoSearchAsk, m_nSelectZone); }

void CSevenWarriorUI::OnBtnRewardClicked(CWidget* widget)
{
    (void)widget;
    if (!SearchInfoIsOurs())
        return;
    // InitSearchUI can fail with the sheet or the window already loaded; destroying undoes
    // whatever part was done.
    if (!InitSearchUI())
        DestroySearchUI();
}

void CSevenWarriorUI::OnBtnCloseSearch(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kSevenWarriorSearchClose, nullptr, 0);
}

void CSevenWarriorUI::OnBtnSearch(CWidget* widget)
{
    (void)widget;
    MsgDoSearch();
}

bool CSevenWarriorUI::InitSearchUI()
{
    DestroySearchUI();
    // Zone 4003 gives floor 3 and the sheet bow/boss_die_3.plist. When that file is not on the
    // device, the download message or a notice takes the place of the window.
    const int floor = m_nSelectZone - 4000;
    const std::string sheet = BossSheet(floor);
    engine::Files* files = engine::Files::getInstance();
    if (!files || !IsFileExsit(files->fullPathForFilename(sheet))) {
        const CSystemSetting* setting = CSystemSetting::GetInstance();
        if (setting && setting->GetFirstShowDownloadUI())
            ::SendMsg(MsgId::kDownloadReward, nullptr, 0);
        else
            Notice(110810001);
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    // Noted as soon as the frames are loaded, so that DestroySearchUI unloads them even if the
    // window below fails.
    m_nSearchSheet = floor;
    if (!m_search.Load(kSearchLayout) || !m_search.Place())
        return false;
    m_search.GetWindow()->setVisible(true);
    CButton* close = m_search.Find<CButton>("currency_btn_close_u1");
    CButton* search = close ? m_search.Find<CButton>("over1") : nullptr;
    CStaticImage* boss = search ? m_search.Find<CStaticImage>("boss_die") : nullptr;
    CStaticText* first = boss ? m_search.Find<CStaticText>("static_txt1") : nullptr;
    CStaticText* second = first ? m_search.Find<CStaticText>("static_txt2") : nullptr;
    if (!second) {
        Report();
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnCloseSearch));
    search->SetEventListener(this, static_cast<WidgetCallBack>(&CSevenWarriorUI::OnBtnSearch));
    boss->SetImage(FormatUIText("boss_die_%d.png", {floor}));
    first->SetText(UIText(109110019));
    second->SetText(UIText(109110010));
    // Passing true marks the first fill: the number in the fresh layout is no earlier value to
    // compare with, so opening the window starts no sparks.
    UpdateSearchInfo(true);
    return true;
}

void CSevenWarriorUI::DestroySearchUI()
{
    // Callers need not know whether a search is open; with neither a sheet nor a window there is
    // nothing to undo.
    if (m_nSearchSheet == 0 && !m_search.GetWindow())
        return;
    // The sparks are children of the search window, so they are taken off before it closes. The
    // sheet goes last, after the widget that shows its picture.
    ClearAnim(true);
    m_search.Close();
    if (m_nSearchSheet != 0) {
        const std::string sheet = BossSheet(m_nSearchSheet);
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
        if (engine::TextureCache* textures = engine::TextureCache::getInstance())
            textures->removeTextureForKey(FormatUIText("bow/boss_die_%d.pvr.ccz", {m_nSearchSheet}));
    }
    m_nSearchSheet = 0;
}

bool CSevenWarriorUI::UpdateSearchInfo(bool first)
{
    CRoleArrowLogic* bow = CRoleArrowLogic::GetInstance();
    if (!bow || !SearchInfoIsOurs())
        return false;
    const SFightSpiritSearchTye info = bow->GetSearchInfo();
    const SQiYaoSearch* rec = NextSearch(m_nSelectZone, info.nSearchTimes);
    // With a maximum of 10 and 3 searches done, 7 are left; without a record for the next search
    // the count is 0.
    const long long left = rec ? static_cast<long long>(rec->nMaxLevel) - info.nSearchTimes : 0;
    // Comes before the test for the search window, because this button sits on the main window and
    // needs its text while no search is open.
    if (m_pReward)
        m_pReward->SetText(CutUTF8(FormatUIText(UIText(109110006), {left}), kTextBytes));
    CWidgetForm* panel = m_search.GetWindow();
    if (!panel)
        return true;
    CStaticText* leftText = m_search.Find<CStaticText>("static_txt4");
    CStaticText* price = m_search.Find<CStaticText>("static_txt3");
    CStaticText* spirit = m_search.Find<CStaticText>("static_txt5");
    CButton* search = m_search.Find<CButton>("over1");
    if (!leftText || !price || !spirit || !search) {
        Report();
        return false;
    }
    leftText->SetText(rec ? std::to_string(left) : "0");
    if (info.bSearchFlag) {
        price->SetText(UIText(109110021));
    } else if (rec) {
        // Each matching buff doubles the reward: 50 becomes 100 with one and 200 with two. The
        // bound of 2^40 stops the growth long before 64 bits overflow.
        long long reward = rec->nSpirit;
        if (CRole* hero = CRole::GetInstance())
            for (const SBuffInfo& buff : hero->GetBuffList())
                if (buff.nBuffId == kBuffDoubling && reward < (1LL << 40))
                    reward *= 2;
        price->SetText(CutUTF8(FormatUIText(UIText(109110011), {static_cast<long long>(rec->nLevel), rec->nGold,
                                                                10LL * rec->nGold, reward}),
                               kTextBytes));
    } else {
        price->SetText(std::string());
    }
    if (const FightSpiritInfo* fight = bow->GetFightSpiritInfo()) {
        // The label itself holds the previous value, so it is read before being overwritten. A
        // rise from 120 to 150 on a refresh sends six sparks from the search button to the number,
        // started 0.1 seconds apart.
        const int before = StringToInt(spirit->GetText().c_str());
        spirit->SetText(std::to_string(fight->nNum));
        if (!rec)
            search->SetIsEnable(false);
        if (fight->nNum > before && !first) {
            const engine::Vec2 from = Centre(search);
            const engine::Vec2 to = Centre(spirit);
            for (int i = 0; i < 6; ++i)
                if (COneAnimationShow* spark = ShowAnim(from, to, 0.1f * static_cast<float>(i)))
                    panel->addChild(spark);
        }
    }
    return true;
}

void CSevenWarriorUI::MsgDoSearch()
{
    CRoleArrowLogic* bow = CRoleArrowLogic::GetInstance();
    if (!bow || !SearchInfoIsOurs())
        return;
    const SFightSpiritSearchTye info = bow->GetSearchInfo();
    // A search with the flag set goes straight to the server. The others go through the confirm
    // message, whose payload carries the same request id, 0 and zone behind the price.
    if (info.bSearchFlag) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kQiYaoSearch));
        request.PushInt(0);
        request.PushInt(m_nSelectZone);
        Send(request);
        return;
    }
    const SQiYaoSearch* rec = NextSearch(m_nSelectZone, info.nSearchTimes);
    if (!rec)
        return;
    const CBackPackage* bag = CBackPackage::GetInstance();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    const long long price = rec->nGold;
    auto confirm = [&](long long cost, bool byReputation) {
        CDataBuff payload;
        payload.PushInt(10);
        payload.PushInt(static_cast<int>(cost));
        payload.PushInt(static_cast<int>(MsgId::kQiYaoSearch));
        payload.PushInt(0);
        payload.PushInt(m_nSelectZone);
        payload.PushBool(byReputation);
        Post(MsgId::kGoldSpendConfirm, payload);
    };
    // A price of 20 takes 200 reputation if the player has it, otherwise 20 gold; with 15 gold the
    // tip gives 5.
    if (reputation >= 10 * price)
        confirm(10 * price, true);
    else if (gold >= price)
        confirm(price, false);
    else
        PostInt(MsgId::kGoldShortTip, static_cast<int>(price - gold));
}

COneAnimationShow* CSevenWarriorUI::ShowAnim(const engine::Vec2& start, const engine::Vec2& end, float delay)
{
    engine::BezierConfig path;
    path.endPosition = end;
    // Four separate draws give each spark its own curve. For a flight from x 100 to x 300, r1 and
    // r3 lie between 0 and 199, so both control points stay within that stretch.
    const float r1 = Offset(end.x - start.x);
    const float r2 = Offset(start.y - end.y);
    const float r3 = Offset(end.x - start.x);
    const float r4 = Offset(start.y - end.y);
    path.controlPoint_1 = engine::Vec2(start.x + r1, start.y - r2);
    path.controlPoint_2 = engine::Vec2(end.x - r3, end.y + r4);
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kSparkKey, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kSparkKey + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setScale(info.Scale);
    show->setVisible(true);
    show->setPosition(start);
    // Action and node are kept together because ClearAnim asks the action whether it is done and
    // then removes the node. A flight takes 1.5 seconds after its delay, so the last of six
    // sparks, delayed by 0.5, lands after 2 seconds.
    SFlight flight;
    flight.action.reset(engine::Sequence::create(engine::Delay::create(delay), engine::BezierTo::create(1.5f, path)));
    flight.node.reset(show);
    show->runAction(flight.action.get());
    m_flights.push_back(flight);
    // The node is returned without a parent; UpdateSearchInfo adds it to the search window.
    return show;
}

void CSevenWarriorUI::ClearAnim(bool all)
{
    for (auto it = m_flights.begin(); it != m_flights.end();) {
        // With all set, sparks still in flight go too, which DestroySearchUI needs; Update passes
        // false and drops only those that have landed.
        if (all || it->action->isDone()) {
            if (it->node->getParent())
                it->node->removeFromParentAndCleanup(true);
            // erase returns the next element, so the iterator is advanced by hand only in the
            // other branch.
            it = m_flights.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Dax
