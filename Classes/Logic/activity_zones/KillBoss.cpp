#include "Logic/activity_zones/KillBoss.h"

#include <algorithm>
#include <map>

#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskRecords.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/PathSeek.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CKillBoss::kMainLayout = "ui/zoumazhanjiang_main.ui";
const char* const CKillBoss::kEntryLayout = "ui/zoumazhanjiang_btn.ui";
const char* const CKillBoss::kDetailLayout = "ui/zoumazhanjiang_xinxi.ui";
const char* const CKillBoss::kStateLayout = "ui/zoumazhanjiang_zhuangtai.ui";
const char* const CKillBoss::kListLayout = "ui/itemsbar.ui";
const char* const CKillBoss::kSheet = "ui/zoumazhanjiang.plist";
const char* const CKillBoss::kTexture = "ui/zoumazhanjiang.pvr";
const char* const CKillBoss::kConfig = "Config/database/zoumazhanjiang.xml";

CKillBoss::ServerClock CKillBoss::s_clock = nullptr;

namespace {

// Seconds a request for all bosses stays fresh. m_fDataAge starts from this and counts down: above
// zero means a request is recent enough, zero or less lets _RequestBossInfo send again.
const float kFullRequestAge = 10.0f;
const int kTilePixels = 25;
// Text buffers of the statuses, the tips and one refresh-state line.
const size_t kStatusBytes = 128, kTipBytes = 256, kLineBytes = 512;

enum {
    kMainText = 103710001,
    kMainText2 = 103710002,
    kLocationLabel = 103710003,
    kEquipLabel = 103710004,
    kTreasureLabel = 103710005,
    kStateLabel = 103710006,
    kGoCaption = 103710007,
    kNameLabel = 103710008,
    kUnknownMap = 103720001,
    kLineKilled = 103720002,
    kLineBorn = 103720003,
    kNeedLevel = 103720004,
    kNotFlushed = 103720005,
    kRespawnHours = 103720006,
    kRespawnMinutes = 103720007,
    kBorn = 103720008,
};

// The refresh clock lives for the program, as every panel shares it.
float s_openTime = 0.0f;
float s_lastRefresh = 0.0f;

unsigned long long Key(int bossId, int line)
{
    return static_cast<unsigned long long>(static_cast<long long>(bossId) * 1000 + line);
}

TargetMonsterInfo* LineOne(int bossId)
{
    CRoleTask* book = CRoleTask::GetInstance();
    return book ? book->GetMonsterInfo(Key(bossId, 1)) : nullptr;
}

unsigned int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? static_cast<unsigned int>(hero->GetLevel()) : 0u;
}

// The message carries the id, a 16-bit count and then that many boss ids, so the count has to be
// written before the loop and must match it. _RequestBossInfo sends the whole list, _SetStatus a
// single boss.
void SendBossRequest(const std::vector<int>& ids)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kFieldBossAsk));
    request.PushShort(static_cast<short>(ids.size()));
    for (int id : ids)
        request.PushInt(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// A label's text with its wrap width at its own width; an empty text keeps the layout's.
void SetLabel(CStaticText* label, int textId)
{
    if (!label)
        return;
    const std::string text = CKillBoss::GetLanguageWords(textId, "");
    if (text.empty())
        return;
    label->SetReturnWidth(label->getContentSize().width);
    label->SetText(text);
}

void SetLabel(CWidgetForm* form, const char* name, int textId)
{
    SetLabel(form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr, textId);
}

// A value text as tall as its laid-out text.
void FitHeight(CStaticText* text)
{
    text->setContentSize(engine::Size(text->getContentSize().width, text->GetTextSize().height));
}

} // namespace

void CKillBoss::SetServerClock(ServerClock clock) { s_clock = clock; }

CKillBoss::CKillBoss() {}

CKillBoss::~CKillBoss() { _CloseUI(); }

// Each empty text is logged with its id before the fallback takes its place. A null fallback turns
// into an empty string, since building a std::string from null is undefined.
std::string CKillBoss::GetLanguageWords(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string text = words ? words->GetLanguageData(id) : std::string();
    if (text.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return fallback ? fallback : "";
    }
    return text;
}

// Seconds below a full minute are dropped: 3725 gives 1 hour and 2 minutes, 3599 gives 59 minutes.
// Anything under 60, negative values included, is lifted to 60 first, so a respawn time already
// past still reads as one minute.
std::string CKillBoss::RespawnText(long long remaining)
{
    if (remaining < 60)
        remaining = 60;
    const long long hours = remaining / 3600;
    const long long minutes = (remaining % 3600) / 60;
    if (hours > 0)
        return CutUTF8(FormatUIText(GetLanguageWords(kRespawnHours, "To be born after %dH%dS."), {hours, minutes}),
                       kStatusBytes - 1);
    return CutUTF8(FormatUIText(GetLanguageWords(kRespawnMinutes, "To be born after %dS"), {minutes}), kStatusBytes - 1);
}

int CKillBoss::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    switch (id) {
    case MsgId::kRankFieldBossList:
        _RequestOpenUI();
        break;
    case MsgId::kFieldBossClose:
        _CloseUI();
        break;
    case MsgId::kKillBossActivity:
        // Opens on the answer when no window exists and this panel's own request is still counted
        // as fresh. The same message arriving while the panel is open changes nothing here; the
        // next refresh in Update reads the new records.
        if (!m_window.GetWindow() && m_fDataAge > 0.0f)
            _OpenUI();
        break;
    default:
        break;
    }
    return 1;
}

// The table is read anew for each opening, and an empty list ends the attempt before anything is
// asked of the server. The window isn't built here; it follows the answer.
void CKillBoss::_RequestOpenUI()
{
    _InitBossInfo();
    if (m_bosses.empty()) {
        ReportNoFileInfo("%s", "读取走马斩将BOSS配置失败");
        return;
    }
    _RequestBossInfo();
}

void CKillBoss::_RequestBossInfo()
{
    // While the last request is fresh, no second one goes out. Update counts the freshness down
    // only for a placed window, so opening again before the answer arrives relies on the request
    // already sent.
    if (m_fDataAge > 0.0f)
        return;
    std::vector<int> ids;
    for (const SBossInfo& boss : m_bosses)
        ids.push_back(boss.nBossId);
    SendBossRequest(ids);
    m_fDataAge = kFullRequestAge;
}

void CKillBoss::_InitBossInfo()
{
    m_bosses.clear();
    CXmlParser parser;
    std::vector<std::string> sections;
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename(kConfig)) || !parser.GetApps(sections)) {
        ReportNoFileInfo("读取[%s]文件失败", kConfig);
        return;
    }
    // Section names only order the bosses, as byte strings.
    std::sort(sections.begin(), sections.end());
    CTempletMgr* templets = CTempletMgr::GetInstance();
    for (const std::string& section : sections) {
        SBossInfo boss;
        // A missing level is tolerated as 0, which lets a hero of any level pass; a missing id or
        // drop text leaves the whole section out.
        if (!parser.GetInt(boss.nNeedLevel, section, "NeedLevel")) {
            ReportNoFileInfo("读取文件[%s]的[%s]段[%s]键失败", kConfig, section.c_str(), "NeedLevel");
            boss.nNeedLevel = 0;
        }
        if (!parser.GetInt(boss.nBossId, section, "BoosID")) {
            ReportNoFileInfo("读取文件[%s]的[%s]段[%s]键失败", kConfig, section.c_str(), "BoosID");
            continue;
        }
        std::string equip, treasure;
        if (!parser.GetString(equip, section, "DropEquipDesc")) {
            ReportNoFileInfo("读取文件[%s]的[%s]段[%s]键失败", kConfig, section.c_str(), "DropEquipDesc");
            continue;
        }
        if (!parser.GetString(treasure, section, "DropTreasureDesc")) {
            ReportNoFileInfo("读取文件[%s]的[%s]段[%s]键失败", kConfig, section.c_str(), "DropTreasureDesc");
            continue;
        }
        boss.equipDrops = StrSplit(equip, ";");
        boss.treasureDrops = StrSplit(treasure, ";");
        CMonster* monster =
            templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(boss.nBossId)))
                     : nullptr;
        // A boss without a template stays in the list with an empty picture and name, since its id
        // is enough to ask for its state.
        if (monster) {
            boss.strPicture = monster->GetHeadImage();
            boss.strName = monster->GetName();
        }
        m_bosses.push_back(boss);
    }
}

// Builds the window in dependent steps: the two areas are found first, then the entries are made,
// then the first boss is shown, because _FlashBossInfoByIdx needs the entries and the selection
// mark. Placing comes last, and until it succeeds Update leaves the panel alone.
void CKillBoss::_OpenUI()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kMainLayout)) {
        ReportNoFileInfo("根据文件[%s]创建UI失败", kMainLayout);
        return;
    }
    CWidgetForm* window = m_window.GetWindow();
    SetLabel(window, "static_txt2", kMainText2);
    SetLabel(window, "static_txt", kMainText);
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CKillBoss::_OnCloseBtnClick));
    // Without either area the built window stays counted as open: 460 waits for 457.
    m_pDetail = m_window.Find<CWidgetForm>("flip_area");
    if (!m_pDetail) {
        ReportNoFileInfo("获得[%s]中Boss属性滑动区控件失败[flip_area]", kMainLayout);
        return;
    }
    m_pList = m_window.Find<CScrollWidget>("flip_area2");
    if (!m_pList) {
        ReportNoFileInfo("获得[%s]中Boss列表滑动区控件失败[flip_area]", kMainLayout);
        m_pDetail = nullptr;
        return;
    }
    m_pList->SetDirection(0);
    m_pList->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left11"),
                              m_window.Find<CStaticImage>("currency_icon_right11"));
    _CreateBossList();
    _FlashBossInfoByIdx(0);
    m_window.Place();
}

void CKillBoss::_CreateBossList()
{
    // The entries stay alive here until the list container holds them.
    std::vector<engine::RefPtr<CWidgetForm>> made;
    // The counter just says how many forms are still to be made. A form that lacks a needed child
    // is skipped and let go with made, so m_entries may end up shorter than m_bosses.
    for (size_t k = m_entries.size(); k < m_bosses.size(); ++k) {
        CWidgetForm* form = CWidgetForm::Node(kEntryLayout);
        if (!form) {
            ReportNoFileInfo("%s", "创建Form失败,[zoumazhanjiang_btn.ui]");
            break;
        }
        made.push_back(form);
        for (const char* name : {"zouma_avatarboss1", "icon", "static_txt", "static_txt2"})
            if (CWidget* child = dynamic_cast<CWidget*>(form->GetChild(name)))
                child->SetIsPassMsg(true);
        form->SetEventListener(this, &CKillBoss::_OnFormClick);
        CStaticText* status = dynamic_cast<CStaticText*>(form->GetChild("static_txt2"));
        if (!dynamic_cast<CIcon*>(form->GetChild("icon"))) {
            ReportNoFileInfo("%s", "获得[zoumazhanjiang_btn.ui]中 [icon]控件失败");
            continue;
        }
        if (!dynamic_cast<CStaticText*>(form->GetChild("static_txt"))) {
            ReportNoFileInfo("%s", "获得[zoumazhanjiang_btn.ui]中 [static_txt]控件失败");
            continue;
        }
        if (!status) {
            ReportNoFileInfo("%s", "获得[zoumazhanjiang_btn.ui]中 [static_txt2]控件失败");
            continue;
        }
        SBossItem item;
        item.pForm = form;
        item.pStatus = status;
        m_entries.push_back(item);
    }
    // Contents are filled by index after the forms exist, so entry i shows boss i even if a form
    // was skipped above; the bosses left over at the end get no entry.
    const size_t shown = std::min(m_entries.size(), m_bosses.size());
    for (size_t i = 0; i < shown; ++i) {
        const SBossInfo& boss = m_bosses[i];
        CWidgetForm* form = m_entries[i].pForm;
        if (CIcon* icon = dynamic_cast<CIcon*>(form->GetChild("icon"))) {
            engine::Sprite* picture = boss.strPicture.empty() ? nullptr : engine::Sprite::create(boss.strPicture);
            if (picture)
                icon->SetForeImage(picture);
        }
        if (CStaticText* name = dynamic_cast<CStaticText*>(form->GetChild("static_txt")))
            name->SetText(boss.strName);
        _SetStatus(boss, m_entries[i].pStatus, false);
    }
    if (m_entries.empty())
        return;
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list) {
        ReportNoFileInfo("%s", "创建滑动区Form失败 [ui/itemsbar.ui]");
        // Nothing holds the entries past this call.
        m_entries.clear();
        return;
    }
    engine::RefPtr<CWidgetForm> keep = list;
    const engine::Size first = m_entries.front().pForm->getContentSize();
    // The list is as wide as its entries in a row: five entries of 120 give 600, with positions 0,
    // 120, 240, 360 and 480. The width comes from the first entry while the positions add up each
    // entry's own, and the two agree because the entries share one layout.
    list->setContentSize(engine::Size(first.width * static_cast<float>(m_entries.size()), first.height));
    m_pList->SetMinDistance(engine::Size(first.width, 0.f));
    float x = 0.f;
    for (SBossItem& item : m_entries) {
        item.pForm->setPosition(x, 0.f);
        x += item.pForm->getContentSize().width;
        list->addChild(item.pForm);
    }
    m_pSelect = engine::Sprite::createWithSpriteFrameName("currency_warning.png");
    if (m_pSelect) {
        // Stretches the mark over one entry: 50 wide over an entry of 120 gives a scale of 2.4.
        // The size test keeps a picture without extent from dividing by zero. Order 255 puts it
        // above the entries, which are added with the default order.
        const engine::Size s = m_pSelect->getContentSize();
        if (s.width > 0.f && s.height > 0.f) {
            m_pSelect->setScaleX(first.width / s.width);
            m_pSelect->setScaleY(first.height / s.height);
        }
        list->addChild(m_pSelect, 255);
    } else {
        ReportNoFileInfo("%s", "创建[currency_warning.png]精灵失败");
    }
    m_pList->SetContainer(list);
}

// The checks run in order of precedence: a level too low hides everything else, then a missing
// record, then a living boss, and what is left is a countdown. Just the last case reads the server
// clock.
void CKillBoss::_SetStatus(const SBossInfo& boss, CStaticText* status, bool refreshing)
{
    if (!status)
        return;
    if (HeroLevel() < static_cast<unsigned int>(boss.nNeedLevel)) {
        status->SetText(CutUTF8(FormatUIText(GetLanguageWords(kNeedLevel, "Need level [%d]"), {boss.nNeedLevel}),
                                kStatusBytes - 1));
        status->SetColor(255, 0, 0);
        return;
    }
    const TargetMonsterInfo* line = LineOne(boss.nBossId);
    if (!line) {
        status->SetText(CutUTF8(GetLanguageWords(kNotFlushed, "Not flushed!"), kStatusBytes - 1));
        status->SetColor(255, 255, 255);
        return;
    }
    if (line->alive) {
        status->SetText(CutUTF8(GetLanguageWords(kBorn, "Have been born!"), kStatusBytes - 1));
        status->SetColor(0, 255, 0);
        return;
    }
    // Both times are made signed before subtracting, so a respawn at 1000 seen at 1060 gives -60
    // rather than a huge unsigned number; RespawnText then shows one minute.
    const long long now = s_clock ? static_cast<long long>(s_clock()) : 0;
    const long long remaining = static_cast<long long>(line->time) - now;
    if (refreshing && remaining <= 0)
        SendBossRequest({boss.nBossId});
    status->SetText(RespawnText(remaining));
    status->SetColor(255, 215, 0);
}

void CKillBoss::_FlashBossInfoByIdx(int index)
{
    if (!m_pDetail)
        return;
    // Everything shown before goes first, and m_pDetailForm with it, as it points to one of the
    // removed children. An early return further down therefore leaves the area empty instead of
    // showing the previous boss.
    m_pDetail->removeAllChildrenWithCleanup(true);
    m_pDetailForm = nullptr;
    if (index < 0 || static_cast<size_t>(index) >= m_bosses.size()) {
        ReportNoFileInfo("索引越界[%d]", index);
        return;
    }
    const SBossInfo& boss = m_bosses[static_cast<size_t>(index)];
    if (m_pSelect && static_cast<size_t>(index) < m_entries.size()) {
        CWidgetForm* entry = m_entries[static_cast<size_t>(index)].pForm;
        m_pSelect->setAnchorPoint(entry->getAnchorPoint());
        m_pSelect->setPosition(entry->getPosition());
        m_pSelect->setVisible(true);
    }
    CWidgetForm* detail = CWidgetForm::Node(kDetailLayout);
    if (!detail) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kDetailLayout);
        return;
    }
    // Owns the unfinished form, so that an early return below releases it; after addChild the
    // detail area keeps it alive.
    engine::RefPtr<CWidgetForm> keep = detail;
    SetLabel(detail, "static_txt", kLocationLabel);
    SetLabel(detail, "static_txt5", kEquipLabel);
    SetLabel(detail, "static_txt7", kTreasureLabel);
    SetLabel(detail, "static_txt3", kStateLabel);
    SetLabel(detail, "static_txt9", kNameLabel);
    CButton* go = dynamic_cast<CButton*>(detail->GetChild("currency_btn411"));
    if (go) {
        const std::string caption = GetLanguageWords(kGoCaption, "");
        if (!caption.empty())
            go->SetText(caption);
    }
    const char* const names[] = {"static_txt",  "static_txt2", "static_txt3", "static_txt5",
                                 "static_txt6", "static_txt7", "static_txt8", "static_txt9"};
    // These eight texts must be found before the work goes on. The lookups below use operator[],
    // which would quietly make a null pointer for an unknown name, so a text used further down has
    // to be in this list too.
    std::map<std::string, CStaticText*> texts;
    for (const char* name : names) {
        CStaticText* text = dynamic_cast<CStaticText*>(detail->GetChild(name));
        if (!text) {
            ReportNoFileInfo("根据文件获得Form控件失败%s", name);
            return;
        }
        texts[name] = text;
    }
    CScrollWidget* states = dynamic_cast<CScrollWidget*>(detail->GetChild("shuaxin_huadong"));
    if (!go || !states) {
        ReportNoFileInfo("%s", "根据文件获得Form控件失败currency_btn411 or shuaxin_huadong");
        return;
    }
    states->SetDirection(1);
    CWidgetForm* stateForm = CWidgetForm::Node(kStateLayout);
    if (!stateForm) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kStateLayout);
        return;
    }
    engine::RefPtr<CWidgetForm> keepState = stateForm;
    CStaticText* stateText = dynamic_cast<CStaticText*>(stateForm->GetChild("static_txt1"));
    if (!stateText) {
        ReportNoFileInfo("%s", "根据文件Boss State Form获得控件失败static_txt1");
        return;
    }
    for (const char* name : {"static_txt", "static_txt3", "static_txt5", "static_txt7"})
        texts[name]->setContentSize(texts[name]->GetTextSize());

    // Where it stands: line 1's map.
    CStaticText* location = texts["static_txt2"];
    const TargetMonsterInfo* line = LineOne(boss.nBossId);
    if (line) {
        GameMap* map = GameMap::GetInstance();
        const CDMapItem* row = map && map->GetDMapResInfo() ? map->GetDMapResInfo()->GetDMapItem(line->mapId) : nullptr;
        location->SetText(row ? row->GetMapName() : GetLanguageWords(kUnknownMap, "Unkown!"));
    } else {
        location->SetText(GetLanguageWords(kUnknownMap, "Unkown."));
    }
    FitHeight(location);

    // Every line of the boss, in key order.
    std::vector<TargetMonsterInfo*> lines;
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->GetMonsterInfo(static_cast<unsigned int>(boss.nBossId), lines);
    std::string state;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TargetMonsterInfo* l = lines[i];
        // The killer's name is only ever an argument.
        const std::string text =
            l->alive ? FormatUIValues(GetLanguageWords(kLineBorn, "%d Line was born"), {l->lineNum}, kLineBytes - 1)
                     : FormatUIValues(GetLanguageWords(kLineKilled, "%d Line Killed\n    Killer:%s"),
                                      {l->lineNum, l->playerName}, kLineBytes - 1);
        if (i > 0)
            state += "\n";
        state += text;
    }
    stateText->SetColor(255, 255, 255);
    stateText->SetReturnWidth(stateText->getContentSize().width);
    stateText->SetText(state);
    // The size has to be measured after the wrap width and the text are set. The position then
    // aligns the text's top with the area's: with an area 200 high, a text of 80 sits at 120 and
    // one of 260 at -60, its end reaching out below.
    const engine::Size stateSize = stateText->GetTextSize();
    stateForm->setContentSize(stateSize);
    stateForm->setPositionY(states->getContentSize().height - stateSize.height);
    states->SetContainer(stateForm);

    std::string equip, treasure;
    for (const std::string& d : boss.equipDrops)
        equip += d + "\n";
    for (const std::string& d : boss.treasureDrops)
        treasure += d + "\n";
    texts["static_txt6"]->SetText(equip);
    FitHeight(texts["static_txt6"]);
    texts["static_txt8"]->SetReturnWidth(texts["static_txt6"]->getContentSize().width);
    texts["static_txt8"]->SetText(treasure);
    FitHeight(texts["static_txt8"]);

    detail->setPositionX(0.f);
    m_pDetail->addChild(detail);
    m_pDetailForm = detail;
    // Recorded once the detail is complete, since the go button's handler acts on m_nSelected and
    // not on the key set below.
    m_nSelected = index;
    go->SetEventListener(this, static_cast<WidgetCallBackOf>(&CKillBoss::_OnGoBtnClick));
    go->setKey(index);
}

void CKillBoss::_OnFormClick(CWidget* widget)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].pForm == widget) {
            _FlashBossInfoByIdx(static_cast<int>(i));
            return;
        }
    }
    ReportNoFileInfo("%s", "点中的Form非列表中的控件");
}

void CKillBoss::_OnGoBtnClick(CWidget*)
{
    if (m_nSelected < 0 || static_cast<size_t>(m_nSelected) >= m_bosses.size()) {
        ReportNoFileInfo("索引越界[%d]", m_nSelected);
        return;
    }
    const SBossInfo& boss = m_bosses[static_cast<size_t>(m_nSelected)];
    // Repeats the tests of the status text, because level and boss state can have changed since it
    // was written; a refusal is told to the player as a notice.
    if (HeroLevel() < static_cast<unsigned int>(boss.nNeedLevel)) {
        const std::string tip = CutUTF8(FormatUIText(GetLanguageWords(kNeedLevel, "Need level [%d]"), {boss.nNeedLevel}),
                                        kTipBytes - 1);
        SendNoticeMsg(2, tip.c_str());
        return;
    }
    const TargetMonsterInfo* line = LineOne(boss.nBossId);
    if (!line || !line->alive) {
        const std::string tip = CutUTF8(GetLanguageWords(kNotFlushed, "Not flushed!"), kTipBytes - 1);
        SendNoticeMsg(2, tip.c_str());
        return;
    }
    // value8 and value9 are the boss's position in pixels. On the present map ConvertPixelToTile
    // reports success with 0. For another map they are divided by 25, so 1260 falls in tile 50;
    // negative values are refused there, since the cast to unsigned short would wrap them into a
    // far tile.
    const float px = static_cast<float>(line->value8);
    const float py = static_cast<float>(line->value9);
    GameMap* map = GameMap::GetInstance();
    unsigned short tx = 0, ty = 0;
    bool converted = false;
    if (map && map->GetMapID() == line->mapId) {
        converted = map->ConvertPixelToTile(px, py, tx, ty) == 0;
    } else if (line->value8 >= 0 && line->value9 >= 0) {
        // Another map's size is not known here: its tiles are plain 25-pixel squares.
        tx = static_cast<unsigned short>(line->value8 / kTilePixels);
        ty = static_cast<unsigned short>(line->value9 / kTilePixels);
        converted = true;
    }
    if (!converted) {
        ReportNoFileInfo("将BOSS[%d]的像素坐标[%.2f %.2f]转换为地块坐标失败", boss.nBossId, static_cast<double>(px),
                         static_cast<double>(py));
        return;
    }
    if (CRole* hero = CRole::GetInstance())
        hero->StartMove(static_cast<unsigned int>(line->mapId), PathSeek::Position(tx, ty), true);
}

void CKillBoss::_OnCloseBtnClick(CWidget*) { ::SendMsg(MsgId::kFieldBossClose, nullptr, 0); }

void CKillBoss::Update(float dt)
{
    if (!m_window.IsPlaced())
        return;
    m_fDataAge -= dt;
    if (m_fDataAge <= 0.0f)
        _RequestBossInfo();
    s_openTime += dt;
    // Status texts are rewritten at most once a second, since each pass formats a text per entry.
    if (s_openTime < s_lastRefresh + 1.0f)
        return;
    s_lastRefresh = s_openTime;
    const size_t shown = std::min(m_entries.size(), m_bosses.size());
    for (size_t i = 0; i < shown; ++i)
        _SetStatus(m_bosses[i], m_entries[i].pStatus, true);
}

// Returns at once without a window, which makes a second close, or the destructor after a close,
// do nothing.
void CKillBoss::_CloseUI()
{
    if (!m_window.GetWindow())
        return;
    m_window.Close();
    m_pDetail = nullptr;
    m_pList = nullptr;
    m_pDetailForm = nullptr;
    m_pSelect = nullptr;
    m_entries.clear();
    m_bosses.clear();
    // Below zero, so the next opening sends a fresh request instead of relying on the old one.
    m_fDataAge = -1.0f;
    // The frames refer to the sheet's texture, so they leave the cache before the texture does.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

} // namespace Dax
