/*
 * Builds the story-zone window: a scrolling row of zone titles, the rewards of all zones added up,
 * and the description and state of the selected zone. _Init asks the server for fresh data, then
 * fills the parts from what the managers hold; events later rebuild the titles or move the
 * continuous sweep along. m_nSelectZoneID ties the title row to the explain and state forms, and
 * the enter and sweep buttons carry their zone id in their names. Widgets belong to the window,
 * while _Clear has to release the sprite batches and delete the reward items itself.
 */
#include "Logic/zone/ScenarioZoneUINew.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CScenarioZoneUINew::kLayout = "ui/zone_new.ui";
const char* const CScenarioZoneUINew::kTitleLayout = "ui/zone_list_new.ui";
const char* const CScenarioZoneUINew::kReportLine = "剧情副本界面有误，请把ScenarioZoneUINew.log发给Torvik";
// The order counts: _CreateTitleCtrl compares position i here with row i of the zone table to find
// the title of the zone being swept. 1005 is not among them.
const int CScenarioZoneUINew::kZoneIds[10] = {1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010};

namespace {

const char* const kLog = "ScenarioZoneUINew.log";
const char* const kSheet = "ui/zone.plist";
const char* const kSheetTexture = "ui/zone.pvr";
const char* const kContainer = "ui/itemsbar.ui";
const char* const kAutoLayout = "ui/auto_form.ui";
const char* const kPassCellLayout = "ui/zone_pass_grid.ui";
const float kTitleW = 173.f, kTitleH = 198.f;
const int kStoryType = 1;
// The cType that marks a sweep event as meant for this window; the handlers that test it ignore
// other values.
const int kSweepStory = 1;
const int kHelpTag = 103220060;
const int kSweepTodo = 34;
const int kConsumeSweep = 5;
// The global row whose value is the hero level around which the enter button's hint ends, see
// _RefreshZoneState.
const int kEnterLevelConstant = 1001;

// The reported line is the same each time; what went wrong stands in the log alone.
void Report(const char* what)
{
    ReportNoFileInfo("%s", CScenarioZoneUINew::kReportLine);
    Sarnik::CLog::Log(kLog, "%s", what);
}

// The table's order carries meaning: _IsFrontOver takes the row before a zone as the one to finish
// first, and title pictures are numbered by it. Without a table the list is empty.
std::vector<SActivityResData*> StoryZones()
{
    std::vector<SActivityResData*> zones;
    if (ZoneDataMgr* table = ZoneDataMgr::GetInstance())
        table->GetZoneData_Type(kStoryType, &zones);
    return zones;
}

const SActivityResData* ZoneRow(int zoneId)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    return table ? table->GetZoneData(zoneId) : nullptr;
}

// Null when the manager holds no record of the zone. Such a zone gets no title, and its state form
// is not redrawn.
const RaidZoneInfo* ZoneRecord(int zoneId)
{
    CZoneManager* zones = CZoneManager::GetInstance();
    return zones ? zones->GetZoneBaseInfo(zoneId) : nullptr;
}

// Above 0 while a timed sweep runs; 0 also stands for a missing manager.
int ChallengeTime()
{
    CZoneManager* zones = CZoneManager::GetInstance();
    return zones ? zones->GetChallengeTime() : 0;
}

// Without a hero the level reads 0, which is below any positive minimum level.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? static_cast<int>(hero->GetLevel()) : 0;
}

// Keeps empty parts: "a;;b" gives three, "a;" gives two and an empty text gives one. Callers
// therefore check the number of parts before they use them.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    return parts;
}

// A leading decimal number as "%d" reads it: 0 when there is none.
int LeadingInt(const std::string& text, size_t& used)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // A sign is accepted: "-3_200" gives -3 with used = 2, the place of the underscore.
    const long value = std::strtol(begin, &end, 10);
    used = static_cast<size_t>(end - begin);
    if (used == 0)
        return 0;
    // long may have 64 bits, so the value is held to the int range before the cast.
    return static_cast<int>(std::max<long>(std::min<long>(value, 2147483647L), -2147483647L - 1));
}

// "%d_%d": the parts that do not parse read as 0.
void ReadPair(const std::string& text, int& first, int& second)
{
    first = second = 0;
    size_t used = 0;
    first = LeadingInt(text, used);
    // "-3_200" passes and reads as -3 and 200; "5" has no underscore and reads as 5 and 0.
    if (used == 0 || used >= text.size() || text[used] != '_')
        return;
    size_t rest = 0;
    second = LeadingInt(text.substr(used + 1), rest);
}

// A number from a name made with "<prefix>%d": 0 when it does not match.
int NumberAfter(const std::string& name, const std::string& prefix)
{
    // A name shorter than the prefix does not match either. "jinru_1003" with the prefix "jinru_"
    // gives 1003.
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    size_t used = 0;
    return LeadingInt(name.substr(prefix.size()), used);
}

// Table amounts summed over many zones: held at the 32-bit ends instead of wrapping.
void AddHeld(int& total, int amount)
{
    total = ClampToInt(static_cast<long long>(total) + amount);
}

// Up to 10000 the number is written out; above that it is given in ten-thousands, rounded to whole
// ones: 26000 is 2.6 and reads "3W".
std::string Total(int total)
{
    if (total <= 10000)
        return std::to_string(total);
    const float tenThousands = static_cast<float>(total) / 10000.f;
    return FormatUIValues("%.0fW", {static_cast<double>(tenThousands)}, 32);
}

// Sends to the server. The id is the first int of the payload, the values follow, and a char
// closes it when flag is 0 or more. The default of -1 adds no char, so a request with flag 0 is
// not the same as one without a flag.
void Send(unsigned int id, std::initializer_list<int> ints, int flag = -1)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    for (int v : ints)
        request.PushInt(v);
    if (flag >= 0)
        request.PushChar(static_cast<char>(flag));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// For messages inside the client: the id is passed beside the payload, not in it as Send does.
void PostInts(unsigned int id, std::initializer_list<int> ints)
{
    CDataBuff payload;
    for (int v : ints)
        payload.PushInt(v);
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void Notice(Notice_type type, int textId) { ::SendNoticeMsg(type, UIText(textId).c_str()); }

// A missing label is skipped. Unless told otherwise it also makes the label visible, which
// _RefreshZoneState needs after hiding everything.
void SetLabel(CStaticText* text, const std::string& value, bool visible = true)
{
    if (!text)
        return;
    text->SetText(value);
    text->setVisible(visible);
}

// Lays a black sheet with alpha 100 over the title's area. It is a child of the title, so it goes
// when the row is rebuilt.
void Darken(CWidgetForm* title)
{
    const engine::Size size = title->getContentSize();
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100), size.width, size.height);
    if (layer)
        title->addChild(layer);
}

// The table keys its rows by the id's 32 bits: copper (-1) and gold (-2) are templates too.
CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(id))) : nullptr;
}

}  // namespace

// Shows the given number of stars centred among the images. With three images, 1 star gives start
// 1 and lights the middle one, 2 stars give start 0 and light the first two, 3 light all. For 0
// stars it returns before hiding anything, so the images stay as the layout has them.
void _ShowStarsNum(CStaticImage** images, int count, int stars)
{
    if (!images || stars <= 0 || count <= 0)
        return;
    const int start = (count - stars) / 2;
    for (int i = 0; i < count; ++i)
        if (images[i])
            images[i]->setVisible(false);
    // More stars than images make start negative; both bounds keep the index inside the array.
    for (int i = std::max(start, 0); i < start + stars && i < count; ++i)
        if (images[i])
            images[i]->setVisible(true);
}

// Subscribes before a window exists, so the handlers that draw check for the window or the sweep
// form first.
CScenarioZoneUINew::CScenarioZoneUINew()
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneChanged);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneAutoBegin);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnChallengeOption);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneBeginSaodang);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneEndSaodang);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneSaoDangTime);
    m_listeners.Listen(bus, this, &CScenarioZoneUINew::OnZoneOrdinarySaoDang);
    // Paired with the removal in the destructor, not with the window, so a failed _Init leaves the
    // frames loaded.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

CScenarioZoneUINew::~CScenarioZoneUINew()
{
    m_pAutoForm = nullptr;
    // Closes the window and frees batches and items while the sheet's frames are still loaded.
    _Clear();
    ::SendMsg(MsgId::kZoneAutoChallengeClose, nullptr, 0);
    m_listeners.Clear();
    // Taken out after _Clear, when the widgets of this window no longer use them.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

// Null for a zone whose title was skipped. The pointer holds until _CreateTitleCtrl runs again.
CWidgetForm* CScenarioZoneUINew::GetTitle(int zoneId) const
{
    std::map<int, CWidgetForm*>::const_iterator it = m_mapZoneTitle.find(zoneId);
    return it == m_mapZoneTitle.end() ? nullptr : it->second;
}

bool CScenarioZoneUINew::CreateUI() { return _Init(); }

// Builds the whole window, or returns false with nothing of it left open. Failures before the
// first part is filled close the window; later ones go through _Clear.
bool CScenarioZoneUINew::_Init()
{
    // The answer is not waited for: the parts below use the records already held, and CzoneChanged
    // rebuilds them later.
    Send(MsgId::kZoneDataAsk, {});
    // Brings back the progress window of a sweep that is still running; the message carries no
    // zone id.
    if (ChallengeTime() > 0)
        ::SendMsg(MsgId::kZoneAutoChallengeOpen, nullptr, 0);
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_Init 加载%s失败", kLayout);
        return false;
    }
    m_window.Bind("form_mrjl", m_pRewardForm);
    m_window.Bind("form_fbjs", m_pExplainForm);
    m_window.Bind("currency_btn_close_d1", m_pCloseBtn);
    // Found, not bound: the holder clears its bound pointers when it closes, and a
    // local's slot is long gone by then.
    CButton* help = m_window.Find<CButton>("currency_btn_bangzhu_d1");
    // AllBound does not cover this one; when it is missing, _InitZoneStateForm fails.
    m_pStateForm = m_window.Find<CWidgetForm>("form_jbjl");
    if (!m_window.AllBound() || !help) {
        Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_Init 控件获取失败");
        m_window.Close();
        return false;
    }
    static const struct {
        const char* name;
        int text;
    } kLabels[] = {{"static_txt_mrjl", 103610023},  {"static_txt_baioti", 103610024}, {"static_txt_jymc", 103610025},
                   {"static_txt_zqmc", 103610026},  {"static_txt_tbmc", 103610027},   {"static_txt_vipts", 103610028},
                   {"static_txt_fbjsbt", 103610029}, {"static_txt_gdjlbt", 103610030}, {"static_txt_sjjlbt", 103610031},
                   {"static_txt_csyw", 103610032},  {"static_txt_wkq", 103610033},   {"currency_btn213", 103610045},
                   {"currency_btn211", 103610046},  {"currency_btn212", 103610047}};
    // Each name must belong to a static text or a button. A missing widget gives null in both
    // casts and fails the window like one of another class.
    for (const auto& label : kLabels) {
        CWidget* widget = m_window.Find<CWidget>(label.name);
        if (CStaticText* text = dynamic_cast<CStaticText*>(widget)) {
            text->SetText(UIText(label.text));
        } else if (CButton* button = dynamic_cast<CButton*>(widget)) {
            button->SetText(UIText(label.text));
        } else {
            Report(label.name);
            m_window.Close();
            return false;
        }
    }
    CStaticText* rule = m_window.Find<CStaticText>("static_txt223");
    if (!rule) {
        Report("static_txt223");
        m_window.Close();
        return false;
    }
    // The label wraps at the width the layout gave it, set before the text goes in.
    rule->SetReturnWidth(rule->getContentSize().width);
    rule->SetText(UIText(110910001));

    // The order matters: the titles choose m_nSelectZoneID, the explain form finds its labels, and
    // the state form last fills both forms for that zone.
    if (!_CreateTitleCtrl(m_window.GetWindow()) || !_InitRewardForm() || !_InitZoneExplainForm() ||
        !_InitZoneStateForm()) {
        // More than closing is needed here: the reward form may already hold batches and items.
        _Clear();
        return false;
    }
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::_OnCloseBtnClick));
    help->setTag(kHelpTag);
    // The tips manager itself is the listener, so the button carries a tag for it.
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        help->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    _InitSweep();
    if (!m_window.Place()) {
        _Clear();
        return false;
    }
    return true;
}

// Builds the title row, for _Init and again for each data change. The scroll area is found once
// and kept; its container is made anew with all titles, the selection frame and the choice of the
// selected zone. A zone lacking a needed widget or a record is skipped, the others still show.
bool CScenarioZoneUINew::_CreateTitleCtrl(CWidgetForm* form)
{
    if (!form) {
        Report("_CreateTitleCtrl: no form");
        return false;
    }
    if (!m_pTitleScroll) {
        m_pTitleScroll = dynamic_cast<CScrollWidget*>(form->GetChild("flip_area_list"));
        if (!m_pTitleScroll) {
            Report("flip_area_list");
            return false;
        }
        m_pTitleScroll->SetContainerMark(dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_left11")),
                                         dynamic_cast<CStaticImage*>(form->GetChild("currency_icon_right11")));
    }
    // The old container takes its titles and the selection frame with it, so the map and the frame
    // pointer must be emptied along with it.
    if (CWidgetForm* old = m_pTitleScroll->GetContainer())
        old->removeFromParentAndCleanup(true);
    m_mapZoneTitle.clear();
    m_pSelectFrame = nullptr;
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        Report(kContainer);
        return false;
    }
    m_pTitleScroll->SetContainer(container);
    m_pTitleScroll->SetCanFreeMove(true);

    const std::vector<SActivityResData*> zones = StoryZones();
    CRole* hero = CRole::GetInstance();
    const VipAuthorityData* vip = nullptr;
    if (hero && hero->GetVipType() != 0)
        if (CVipAuthorityDataMgr* vips = CVipAuthorityDataMgr::GetInstance())
            vip = vips->GetVipData(hero->GetVipType());
    // 0 without VIP data. vip may be null then, so it is read below only when this is not 0.
    const int vipExtra = vip ? static_cast<int>(vip->extraZoneEntries) : 0;
    CZoneManager* manager = CZoneManager::GetInstance();
    const int timer = manager ? manager->GetChallengeTime() : 0;
    const int timerZone = manager ? manager->GetChallengeID() : 0;
    const int level = HeroLevel();
    // Counts the titles really placed, while i counts table rows: a skipped zone leaves no gap in
    // the row.
    int shown = 0;
    for (size_t i = 0; i < zones.size(); ++i) {
        const SActivityResData* zone = zones[i];
        CWidgetForm* title = CWidgetForm::Node(kTitleLayout);
        if (!title) {
            Report(kTitleLayout);
            continue;
        }
        CStaticText* name = dynamic_cast<CStaticText*>(title->GetChild("static_txt_mc"));
        CStaticText* status = dynamic_cast<CStaticText*>(title->GetChild("static_txt_sj"));
        CStaticText* count = dynamic_cast<CStaticText*>(title->GetChild("static_txt_cs"));
        CStaticText* vipCount = dynamic_cast<CStaticText*>(title->GetChild("static_txt_vipcs"));
        CStaticImage* frame = dynamic_cast<CStaticImage*>(title->GetChild("currency_grid_mask1"));
        CStaticImage* stars[3] = {};
        static const char* const kStars[3] = {"currency_icon_fullstar1", "currency_icon_fullstar2",
                                              "currency_icon_fullstar3"};
        // A missing star is only reported, since _ShowStarsNum passes over null images.
        for (int s = 0; s < 3; ++s) {
            stars[s] = dynamic_cast<CStaticImage*>(title->GetChild(kStars[s]));
            if (!stars[s])
                Report(kStars[s]);
        }
        if (!name || !status || !count || !vipCount || !frame) {
            Report("title widgets");
            continue;
        }
        title->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::_OnClickTitle));
        // Numbered by table row from 1, so a skipped zone does not shift the pictures of the later
        // ones.
        frame->SetImage("zone_frame_" + std::to_string(i + 1) + ".png");
        name->SetText(zone->strName);
        const RaidZoneInfo* rec = ZoneRecord(zone->nZoneId);
        if (!rec) {
            Report("zone record");
            continue;
        }
        const int used = rec->cUsed;
        const int daily = zone->nDayTimes;
        const bool hasStars = rec->cStars > 0;
        // With daily entries left, or no stars yet, the VIP line tells of extra entries. Otherwise
        // the extras decide: daily 1, extra 2, used 2 leaves 1, shown in green.
        if (used < daily || !hasStars) {
            if (vipExtra == 0)
                vipCount->SetText(UIText(103620011));
            else
                vipCount->SetText(vip->name + "+" + std::to_string(vipExtra) + UIText(103620012));
        } else {
            // A daily count without limit is negative: in 64 bits it stays below 1.
            const long long left = static_cast<long long>(daily) + vipExtra - used;
            if (left < 1) {
                count->SetText(UIText(103620009));
                count->SetColor(255, 0, 0);
            } else {
                count->SetText(UIText(103620010) + std::to_string(left));
                count->SetColor(0, 255, 0);
                // The first zone in table order with an entry left becomes the default; later ones
                // find it set.
                if (m_nDefaultZoneID == 0)
                    m_nDefaultZoneID = zone->nZoneId;
            }
        }
        // Checked from the strongest bar down: a locked zone, then a level too low, then an open
        // one. The first two write over the texts set above and darken the title.
        if (!_IsFrontOver(zone->nZoneId)) {
            status->SetText(UIText(103620001));
            status->SetColor(255, 0, 0);
            count->SetText(UIText(103620002));
            count->SetColor(255, 0, 0);
            Darken(title);
        } else if (level < zone->nMinLevel) {
            status->SetText(UIText(103620003));
            status->SetColor(255, 0, 0);
            vipCount->SetText(std::to_string(zone->nMinLevel) + UIText(103620004));
            vipCount->SetColor(255, 0, 0);
            Darken(title);
        } else {
            if (used < daily) {
                if (m_nDefaultZoneID == 0)
                    m_nDefaultZoneID = zone->nZoneId;
                status->SetText(UIText(103620005));
                // The number shown includes the VIP extras: daily 2, extra 1, used 0 gives 3.
                const long long left = static_cast<long long>(daily) + vipExtra - used;
                count->SetText(UIText(103620006) + std::to_string(left) + UIText(103620007));
            } else if (!hasStars) {
                status->SetText(UIText(103620008));
            } else {
                _ShowStarsNum(stars, 3, rec->cStars);
            }
            // A running timed sweep writes over the open titles: the swept zone gets its own mark,
            // the others name the zone being swept.
            if (timer >= 1) {
                // Positions past the fixed ids never match the timer's zone.
                if (i < 10 && kZoneIds[i] == timerZone) {
                    count->SetText(UIText(103620014));
                    count->SetColor(255, 0, 0);
                    vipCount->setVisible(false);
                } else if (const SActivityResData* timed = ZoneRow(timerZone)) {
                    vipCount->SetText(UIText(103620017));
                    vipCount->SetColor(255, 0, 0);
                    status->setVisible(false);
                    const std::string mark = UIText(103620015);
                    // Only the part of the name before the mark is shown. Without the mark, or
                    // with the mark at the very start, the count text stays.
                    const size_t at = mark.empty() ? std::string::npos : timed->strName.find(mark);
                    if (at != std::string::npos && at > 0)
                        count->SetText("[" + timed->strName.substr(0, at) + UIText(103620016));
                }
            }
        }
        title->setPosition(engine::Vec2(static_cast<float>(shown) * title->getContentSize().width, 0.f));
        container->addChild(title);
        m_mapZoneTitle[zone->nZoneId] = title;
        ++shown;
    }
    const float w = PixelToPhysical(kTitleW), h = PixelToPhysical(kTitleH);
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("currency_warning.png")) {
        // The picture's own size is read before setContentSize replaces it, because the scale that
        // stretches it to a title needs it.
        const engine::Size size = frame->getContentSize();
        frame->setContentSize(engine::Size(w, h));
        if (size.width > 0 && size.height > 0) {
            frame->setScaleX(w / size.width);
            frame->setScaleY(h / size.height);
        }
        frame->setAnchorPoint(engine::Vec2(0.f, 0.f));
        container->addChild(frame);
        m_pSelectFrame = frame;
    }
    // Sized by the titles placed, so skipped zones leave no empty stretch at the end.
    m_pTitleScroll->SetContainerSize(engine::Size(static_cast<float>(shown) * w, h));
    m_pTitleScroll->SetMinDistance(engine::Size(w, h));
    // Starts from the first zone as a fallback; the loop below moves on to the default zone if
    // there is one. Each rebuild selects anew in this way.
    if (m_pSelectFrame && !zones.empty()) {
        m_nSelectZoneID = zones.front()->nZoneId;
        if (CWidgetForm* first = GetTitle(m_nSelectZoneID))
            m_pSelectFrame->setPosition(first->getPosition());
        m_pTitleScroll->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    }
    // A default of 0 matches no row here, and the first zone stays selected.
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i]->nZoneId != m_nDefaultZoneID)
            continue;
        m_nSelectZoneID = m_nDefaultZoneID;
        if (CWidgetForm* title = GetTitle(m_nSelectZoneID))
            if (m_pSelectFrame)
                m_pSelectFrame->setPosition(title->getPosition());
        // Scrolls one title width per row, at most five: row 3 moves the container by three
        // widths, row 7 by five.
        const float steps = static_cast<float>(std::min<size_t>(i, 5));
        m_pTitleScroll->SetContainerOffset(engine::Vec2(-w * steps, 0.f), false);
        break;
    }
    return true;
}

// Tells whether a zone is unlocked. The first needs only a record of its own; a later one depends
// on the zone before it in the table. An id that is not a story zone counts as locked.
bool CScenarioZoneUINew::_IsFrontOver(int zoneId) const
{
    const std::vector<SActivityResData*> zones = StoryZones();
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i]->nZoneId != zoneId)
            continue;
        if (i == 0)
            return ZoneRecord(zoneId) != nullptr;
        const RaidZoneInfo* before = ZoneRecord(zones[i - 1]->nZoneId);
        if (!before)
            return false;
        // One clear of the zone before is enough. Without a clear, its daily entries must be used
        // up and it must have stars: with 1 daily entry, 1 used and 2 stars the next zone opens,
        // with 0 stars it does not.
        return before->nClearCount > 0 || (static_cast<int>(before->cUsed) >= zones[i - 1]->nDayTimes && before->cStars > 0);
    }
    return false;
}

// Adds up the rewards of all story zones. It adds to the members without clearing them, so a
// second run on the same totals would count everything twice.
void CScenarioZoneUINew::_GetMaxReward()
{
    for (const SActivityResData* zone : StoryZones()) {
        // An empty list or a trailing ";" names no item 0.
        for (const std::string& element : StrSplit(zone->strReward1, ";")) {
            int id = 0, amount = 0;
            ReadPair(element, id, amount);
            // -1, -3 and -4 go to the three counters with labels of their own, ids from 0 up are
            // item templates, and other negative ids are left out. "-1_500;2001_3" adds 500 to the
            // first counter and 3 to item 2001.
            if (id == -1) {
                AddHeld(m_nKind1Total, amount);
            } else if (id == -3) {
                AddHeld(m_nKind3Total, amount);
            } else if (id == -4) {
                AddHeld(m_nKind4Total, amount);
            } else if (id >= 0) {
                // An item given by several zones is merged into one entry, so it gets one icon
                // with the sum.
                auto it = std::find_if(m_vecTotalItems.begin(), m_vecTotalItems.end(),
                                       [id](const Item& item) { return item.nItemId == id; });
                if (it != m_vecTotalItems.end()) {
                    AddHeld(it->nCount, amount);
                } else {
                    Item item;
                    item.nItemId = id;
                    item.nCount = amount;
                    m_vecTotalItems.push_back(item);
                }
            }
        }
    }
}

// Writes the three totals, makes the sprite layers and then one icon box per reward item. It can
// stop halfway: what was made by then is in the members, and _Clear, called by _Init on failure,
// frees it.
bool CScenarioZoneUINew::_InitRewardForm()
{
    CWidgetForm* root = m_window.GetWindow();
    if (!root || !m_pRewardForm)
        return false;
    m_pKind4TotalText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_jysl"));
    m_pKind3TotalText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_zqsl"));
    m_pKind1TotalText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_tbsl"));
    if (!m_pKind4TotalText || !m_pKind3TotalText || !m_pKind1TotalText) {
        Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitRewardForm 控件获取失败");
        return false;
    }
    // Must run before the labels and the item loop below, which read what it sums.
    _GetMaxReward();
    m_pKind4TotalText->SetText(Total(m_nKind4Total));
    m_pKind3TotalText->SetText(Total(m_nKind3Total));
    m_pKind1TotalText->SetText(Total(m_nKind1Total));

    // The sheets match the slots by position: back, item picture, fore. They are added in that
    // order.
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    engine::SpriteBatch** slots[3] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        engine::SpriteBatch* layer = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!layer) {
            Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitRewardForm 创建%s失败", kSheets[i]);
            return false;
        }
        // A reference of our own beside the form's, given back in _Clear, so the pointer outlives
        // the closing of the window.
        layer->retain();
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pRewardForm->addChild(layer);
        *slots[i] = layer;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (const Item& total : m_vecTotalItems) {
        // A reward whose template is missing fails the form, and with it the window, instead of
        // leaving out one icon.
        CItem* templet = ItemTemplate(total.nItemId);
        if (!templet || !templates) {
            Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitRewardForm 物品%d模板不存在", total.nItemId);
            return false;
        }
        // The template's own class: an equipment reward is an equipment, with its tip.
        CItem* item = dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(
            templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned>(total.nItemId)), ECT_ITEM,
            nullptr));
        if (!item) {
            Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitRewardForm 物品%d创建失败", total.nItemId);
            return false;
        }
        item->SetIsBind(1);
        item->SetItemCurrentNum(total.nCount);
        // From here on the list owns the item, and _Clear deletes it.
        m_vecRewardItems.push_back(item);
    }
    // Boxes are stored in the order of the items, so index j names the same reward in both lists;
    // _OnItemIconClicked relies on that.
    for (size_t j = 0; j < m_vecRewardItems.size(); ++j) {
        SItemIconBoxParam param(m_pBatchItemBack, m_pBatchItem, m_pBatchItemFore, 0.f, 0.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box)
            return false;
        // The step is the box's own width plus a gap of 10, counted from a start at 400.
        const float step = box->getContentSize().width + PixelToPhysical(10.f);
        box->setPosition(engine::Vec2(PixelToPhysical(400.f) + static_cast<float>(j) * step, PixelToPhysical(40.f)));
        box->Init(false);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CScenarioZoneUINew::_OnItemIconClicked));
        m_pRewardForm->addChild(box);
        box->Binding(m_vecRewardItems[j]);
        m_vecRewardIcons.push_back(box);
    }
    return true;
}

// Finds the clicked box's index and shows the tip of the item at the same index. The item is the
// created object with its summed count, not the template.
void CScenarioZoneUINew::_OnItemIconClicked(CWidget* widget)
{
    for (size_t j = 0; j < m_vecRewardIcons.size(); ++j)
        if (m_vecRewardIcons[j] == widget && j < m_vecRewardItems.size())
            if (CTipsMgr* tips = CTipsMgr::GetInstance())
                tips->ShowTips(m_vecRewardItems[j], 7, 0);
}

// Looks up the five description labels; the texts come later from _RefreshExplainForm.
bool CScenarioZoneUINew::_InitZoneExplainForm()
{
    CWidgetForm* root = m_window.GetWindow();
    if (!root || !m_pExplainForm)
        return false;
    m_pDescText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_fbjs"));
    m_pKind3RewardText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_gdjl"));
    m_pKind4RewardText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_gdjl2"));
    m_pDescText2 = dynamic_cast<CStaticText*>(root->GetChild("static_txt_sjjl"));
    m_pDescText3 = dynamic_cast<CStaticText*>(root->GetChild("static_txt_sjjl2"));
    if (!m_pDescText || !m_pKind3RewardText || !m_pKind4RewardText || !m_pDescText2 || !m_pDescText3) {
        Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitZoneExplainForm 控件获取失败");
        return false;
    }
    // Set once here, before any text, and kept for every zone shown later.
    m_pDescText->SetReturnWidth(PixelToPhysical(430.f));
    return true;
}

// Fills the description and the fixed rewards of a zone. The first-finish reward is handled before
// the checks, as it sits on the state form and does not need the explain form.
void CScenarioZoneUINew::_RefreshExplainForm(int zoneId)
{
    SetFirstFinishReward(zoneId);
    const SActivityResData* zone = ZoneRow(zoneId);
    if (!m_window.GetWindow() || !m_pExplainForm || !zone) {
        Report("_RefreshExplainForm");
        return;
    }
    const std::vector<std::string> parts = Split(zone->strDescribe, '/');
    // The description must split at "/" into exactly three parts, one per label; with another
    // number the labels are left alone.
    if (parts.size() == 3) {
        SetLabel(m_pDescText, parts[0]);
        SetLabel(m_pDescText2, parts[1]);
        SetLabel(m_pDescText3, parts[2]);
    }
    for (const std::string& element : Split(zone->strReward1, ';')) {
        const std::vector<std::string> pair = Split(element, '_');
        if (pair.size() < 2)
            continue;
        // Compared as text, and the amount is shown as the table writes it: "-3_200" puts 200
        // behind the label's words.
        if (pair[0] == "-3")
            SetLabel(m_pKind3RewardText, UIText(103620018) + pair[1]);
        else if (pair[0] == "-4")
            SetLabel(m_pKind4RewardText, UIText(103620019) + pair[1]);
    }
}

// Finds the ten widgets of the state form, wires its buttons and shows the first zone. All ten are
// required, which lets the hiding below run without null checks.
bool CScenarioZoneUINew::_InitZoneStateForm()
{
    CWidgetForm* root = m_window.GetWindow();
    if (!root || !m_pStateForm)
        return false;
    m_pZoneNameText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_fbmc"));
    m_pUsedUpText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_csyw"));
    m_pUsedUpImage = dynamic_cast<CStaticImage*>(root->GetChild("currency_frame_93"));
    m_pVipHintText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_vipgn"));
    m_pBecomeVipBtn = dynamic_cast<CButton*>(root->GetChild("currency_btn213"));
    m_pVipHintImage = dynamic_cast<CStaticImage*>(root->GetChild("currency_frame_92"));
    m_pNotOpenText = dynamic_cast<CStaticText*>(root->GetChild("static_txt_wkq"));
    m_pNotOpenImage = dynamic_cast<CStaticImage*>(root->GetChild("currency_frame_91"));
    m_pEnterBtn = dynamic_cast<CButton*>(root->GetChild("currency_btn211"));
    m_pSweepBtn = dynamic_cast<CButton*>(root->GetChild("currency_btn212"));
    CWidget* all[] = {m_pZoneNameText, m_pUsedUpText, m_pUsedUpImage, m_pVipHintText, m_pBecomeVipBtn,
                      m_pVipHintImage, m_pNotOpenText, m_pNotOpenImage, m_pEnterBtn,    m_pSweepBtn};
    for (CWidget* w : all)
        if (!w) {
            Sarnik::CLog::Log(kLog, "CScenarioZoneUINew::_InitZoneStateForm 控件获取失败");
            return false;
        }
    m_pEnterBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::_OnChallenge));
    m_pSweepBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::_OnAutoChallenge));
    m_pBecomeVipBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::_OnBecomeVIPBtnClicked));
    // All start hidden, so what is seen is what _RefreshZoneState shows.
    for (CWidget* w : all)
        w->setVisible(false);
    m_pBecomeVipBtn->SetIsEnable(true);
    // The layout positions are kept before the first refresh, which may move the enter button to
    // the sweep button's place.
    m_ptEnterBtnHome = GamePoint(m_pEnterBtn->getPosition().x, m_pEnterBtn->getPosition().y);
    m_ptSweepBtnHome = GamePoint(m_pSweepBtn->getPosition().x, m_pSweepBtn->getPosition().y);
    int zone = m_nSelectZoneID;
    // Nothing was selected by the title row, so the first zone is taken. With an empty table the
    // form stays hidden, and that is no failure.
    if (zone == 0) {
        const std::vector<SActivityResData*> zones = StoryZones();
        if (zones.empty())
            return true;
        zone = zones.front()->nZoneId;
    }
    _RefreshZoneState(zone);
    _RefreshExplainForm(zone);
    return true;
}

// Shows one of four states: entries used up, zone locked, level too low, or free to enter. It
// leaves early, with the widgets untouched, when data it needs is missing.
void CScenarioZoneUINew::_RefreshZoneState(int zoneId)
{
    const SActivityResData* zone = ZoneRow(zoneId);
    CZoneManager* manager = CZoneManager::GetInstance();
    const RaidZoneInfo* rec = ZoneRecord(zoneId);
    if (!m_window.GetWindow() || !m_pStateForm || !zone || !manager || !rec)
        return;
    SetLabel(m_pZoneNameText, zone->strName);
    if (!m_pUsedUpText || !m_pVipHintText || !m_pBecomeVipBtn || !m_pNotOpenText || !m_pEnterBtn || !m_pSweepBtn)
        return;
    const int left = manager->GetResidualFightTimes(zoneId);
    CRole* hero = CRole::GetInstance();
    const bool hasVip = hero && hero->GetVipType() != 0;
    const bool open = _IsFrontOver(zoneId);
    const int level = HeroLevel();
    const GlobalData* constant = nullptr;
    // The hint's level limit is needed only for a zone that can be entered. It is fetched before
    // anything is hidden, so a missing row does not leave the form half drawn.
    if (left > 0 && open && level >= zone->nMinLevel) {
        CGlobalData* globals = CGlobalData::GetInstance();
        constant = globals ? globals->GetGlobalData(kEnterLevelConstant) : nullptr;
        if (!constant)
            return;
    } else if (left < 0 && open && level >= zone->nMinLevel) {
        // Must not go on: the last branch below reads constant, which is loaded only for a
        // positive number of entries.
        return;
    }
    // Everything is hidden first, so each branch has to show its own widgets and no more.
    CWidget* elements[] = {m_pUsedUpText, m_pUsedUpImage, m_pVipHintText, m_pBecomeVipBtn,
                           m_pNotOpenText, m_pNotOpenImage, m_pSweepBtn};
    for (CWidget* w : elements)
        if (w)
            w->setVisible(false);
    if (m_pVipHintImage)
        m_pVipHintImage->setVisible(false);
    m_pEnterBtn->setVisible(false);
    // Removed on every refresh, or the hint of the zone shown before would stay on the button.
    m_pEnterBtn->RemoveHintEffect();
    auto show = [](CWidget* w) {
        if (w)
            w->setVisible(true);
    };
    // Looked at before the lock and the level. A player without VIP gets the offer to become one,
    // a VIP the notice that the entries are used up.
    if (left == 0) {
        if (!hasVip) {
            SetLabel(m_pVipHintText, UIText(104420062));
            show(m_pBecomeVipBtn);
        } else {
            show(m_pUsedUpText);
            show(m_pUsedUpImage);
        }
    } else if (!open) {
        SetLabel(m_pNotOpenText, UIText(103620020));
        show(m_pNotOpenImage);
    } else if (level < zone->nMinLevel) {
        SetLabel(m_pNotOpenText, UIText(103620021));
        show(m_pNotOpenImage);
    } else {
        // Sweeping needs one clear. A cleared zone shows both buttons at home; otherwise the sweep
        // button stays hidden and the enter button takes its place.
        const bool passed = rec->nClearCount >= 1;
        if (passed) {
            m_pEnterBtn->setPosition(engine::Vec2(m_ptEnterBtnHome.x, m_ptEnterBtnHome.y));
            m_pSweepBtn->setPosition(engine::Vec2(m_ptSweepBtnHome.x, m_ptSweepBtnHome.y));
            show(m_pSweepBtn);
        } else {
            m_pEnterBtn->setPosition(engine::Vec2(m_ptSweepBtnHome.x, m_ptSweepBtnHome.y));
        }
        show(m_pEnterBtn);
        // The limit itself counts only for a cleared zone: with a value of 30, a level 30 hero
        // sees the hint there but not on a zone still to be cleared; at level 29 both have it.
        const bool hint = passed ? level <= constant->value : level < constant->value;
        if (hint)
            m_pEnterBtn->AddHintEffect(E_HINT_EFFECT_LK, false);
        // The click handlers read the zone id back out of these names, "jinru_1003" for zone 1003,
        // so the prefixes must match those in _OnChallenge and _OnAutoChallenge.
        m_pEnterBtn->SetName("jinru_" + std::to_string(zoneId));
        m_pSweepBtn->SetName("saodang_" + std::to_string(zoneId));
    }
}

// Finds the zone by the title clicked, moves the frame and refreshes both forms. A click on the
// zone already selected changes nothing.
void CScenarioZoneUINew::_OnClickTitle(CWidget* widget)
{
    for (const auto& entry : m_mapZoneTitle) {
        if (entry.second != widget)
            continue;
        if (entry.first == m_nSelectZoneID)
            return;
        m_nSelectZoneID = entry.first;
        if (m_pSelectFrame)
            m_pSelectFrame->setPosition(widget->getPosition());
        _RefreshZoneState(m_nSelectZoneID);
        _RefreshExplainForm(m_nSelectZoneID);
        return;
    }
}

// Checks on the client before asking to enter: no timed sweep running, a known zone, a fitting
// level and the map's resources present. Each of these failures shows a notice and sends nothing.
void CScenarioZoneUINew::_OnChallenge(CWidget* widget)
{
    if (ChallengeTime() > 0) {
        Notice(2, 103620022);
        return;
    }
    if (!widget || widget->GetName().empty())
        return;
    const int zoneId = NumberAfter(widget->GetName(), "jinru_");
    const SActivityResData* zone = ZoneRow(zoneId);
    const int level = HeroLevel();
    // A name that does not parse gives id 0; if the table has no such row it ends in the same
    // notice as a level outside the range.
    if (!zone || level < zone->nMinLevel || level > zone->nMaxLevel) {
        Notice(2, 103620024);
        return;
    }
    const std::string& maps = zone->strMaps;
    // The list looks like "[43001,43002]": the comma is at 6, so substr(1, 5) gives "43001". With
    // a single map the closing bracket marks the end instead.
    size_t pos = maps.find(',');
    if (pos == std::string::npos)
        pos = maps.find(']');
    if (pos == std::string::npos || pos == 0) {
        // A list without either mark is reported, but the entry goes on without the resource
        // check.
        ReportNoFileInfo("ID为[%d]的[%s]副本的关联地图[%s]数据异常", zoneId, zone->strName.c_str(), maps.c_str());
    } else {
        const std::string first = maps.substr(1, pos - 1);
        GameMap* map = GameMap::GetInstance();
        // A number past 32 bits names no map, so its resources are missing.
        const long long mapId = std::strtoll(first.c_str(), nullptr, 10);
        const bool known = mapId >= INT_MIN && mapId <= INT_MAX && map &&
                           map->IsMapImageResExsit(static_cast<int>(mapId));
        if (!first.empty() && map && !known) {
            // Listeners learn that map resources are missing, then the window is closed, and the
            // entry request is not sent.
            CCLoadMapResError error;
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
                bus->DispatchEvent(error);
            Notice(1, 103620023);
            ::SendMsg(MsgId::kStoryZoneClose, nullptr, 0);
            return;
        }
    }
    // Kept because the request may have to wait for an answer, which comes to OnChallengeOption
    // without a zone id.
    m_nEnterZoneID = zoneId;
    CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
    // Holding the sand field's required item, the hero is asked first; otherwise the request goes
    // out now, with flag 0 for a fight.
    if (sandField && sandField->IsHaveRequireItem())
        PostInts(MsgId::kScbzCancelAskOpen, {3});
    else
        Send(MsgId::kZoneEnterRequest, {zoneId}, 0);
}

// The answer to the question opened by _OnChallenge. Option 0 sends the entry held back there; any
// other option sends nothing.
void CScenarioZoneUINew::OnChallengeOption(CScbzJQFBOption& event)
{
    if (event.cOption == 0)
        Send(MsgId::kZoneEnterRequest, {m_nEnterZoneID}, 0);
}

// Same request as entering, but with flag 1 for the sweep. The level range is checked again, as
// the button's name gives only the zone.
void CScenarioZoneUINew::_OnAutoChallenge(CWidget* widget)
{
    if (!widget || widget->GetName().empty())
        return;
    const int zoneId = NumberAfter(widget->GetName(), "saodang_");
    const SActivityResData* zone = ZoneRow(zoneId);
    const int level = HeroLevel();
    if (!zone || level < zone->nMinLevel || level > zone->nMaxLevel) {
        Notice(2, 103620025);
        return;
    }
    Send(MsgId::kZoneEnterRequest, {zoneId}, 1);
    // Opened with the zone id without waiting for the server's answer, unless a sweep is already
    // being timed.
    if (ChallengeTime() == 0)
        PostInts(MsgId::kZoneAutoChallengeOpen, {zoneId});
}

void CScenarioZoneUINew::_OnBecomeVIPBtnClicked(CWidget* widget)
{
    if (widget)
        ::SendMsg(MsgId::kOpenVipPanel, nullptr, 0);
}

// Also closes the sand field question, which _OnChallenge may have left open.
void CScenarioZoneUINew::_OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kStoryZoneClose, nullptr, 0);
    ::SendMsg(MsgId::kScbzCancelAskClose, nullptr, 0);
}

// Redraws everything that depends on zone data. The default is cleared so the title row can pick
// it again, and the row comes first because it sets the selected zone the two refreshes read.
void CScenarioZoneUINew::_DataChanged()
{
    m_nDefaultZoneID = 0;
    _CreateTitleCtrl(m_window.GetWindow());
    _RefreshZoneState(m_nSelectZoneID);
    _RefreshExplainForm(m_nSelectZoneID);
}

void CScenarioZoneUINew::OnZoneChanged(CzoneChanged& event)
{
    (void)event;
    if (m_window.GetWindow())
        _DataChanged();
}

// Only a start of the story kind redraws the window.
void CScenarioZoneUINew::OnZoneAutoBegin(CzoneAutoBegin& event)
{
    if (event.cType == kSweepStory && m_window.GetWindow())
        _DataChanged();
}

// Takes the window down and empties all that points into it. Every pointer is null or every list
// empty afterwards, so it can run again, as it does when the destructor follows a failed _Init.
void CScenarioZoneUINew::_Clear()
{
    // First, because the icon boxes bound to the reward items go with the window and must be gone
    // before the items are deleted below.
    m_window.Close();
    m_pTitleScroll = nullptr;
    m_pSelectFrame = nullptr;
    m_mapZoneTitle.clear();
    m_pRewardForm = m_pExplainForm = m_pStateForm = nullptr;
    m_pCloseBtn = m_pBecomeVipBtn = m_pEnterBtn = m_pSweepBtn = nullptr;
    m_pKind4TotalText = m_pKind3TotalText = m_pKind1TotalText = nullptr;
    m_pDescText = m_pKind3RewardText = m_pKind4RewardText = m_pDescText2 = m_pDescText3 = nullptr;
    m_pZoneNameText = m_pUsedUpText = m_pVipHintText = m_pNotOpenText = nullptr;
    m_pUsedUpImage = m_pVipHintImage = m_pNotOpenImage = nullptr;
    m_pAutoForm = nullptr;
    m_pFirstPassCell = nullptr;
    for (engine::SpriteBatch** batch : {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore}) {
        // Gives back the reference taken in _InitRewardForm; slots not reached there are still
        // null.
        if (*batch)
            (*batch)->release();
        *batch = nullptr;
    }
    m_vecRewardIcons.clear();
    // These items were created for this window and have no other owner here.
    for (CItem* item : m_vecRewardItems)
        delete item;
    m_vecRewardItems.clear();
    m_vecTotalItems.clear();
}

// ---- the continuous sweep ----

void CScenarioZoneUINew::_InitSweep()
{
    m_pAutoForm = nullptr;
    CZoneManager* manager = CZoneManager::GetInstance();
    // The mode decides the button's text and what a click does: 0 is idle and starts a sweep, 1 is
    // running and stops it, 2 has rewards waiting and collects them.
    const int mode = manager ? manager->GetZoneSaodangType() : 0;
    if (CButton* sweep = m_window.Find<CButton>("currency_btn214")) {
        sweep->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::OnLianXuShaoDang));
        if (mode == 1) {
            // A sweep already running when the window opens gets its progress form at once, since
            // the begin event may have passed before.
            _AddAutoForm();
            sweep->SetText(UIText(104420027));
        } else if (mode == 2) {
            sweep->SetText(UIText(104420028));
        } else if (mode == 0) {
            sweep->SetText(UIText(104420026));
        }
    }
    _ShowAwardButton(manager ? manager->GetRewardCount() : 0, true);
}

// Shows the collect button with its count. With hideEmpty a count below 1 hides it; without, the
// button shows even a 0.
void CScenarioZoneUINew::_ShowAwardButton(int count, bool hideEmpty)
{
    CButton* award = m_window.Find<CButton>("currency_btn_banner4_u1");
    if (!award)
        return;
    if (hideEmpty && count < 1) {
        award->setVisible(false);
        return;
    }
    award->setVisible(true);
    award->SetText(FormatUIText(UIText(103610058), {static_cast<long long>(count)}));
    award->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::OnGetAward));
}

// Adds the progress form at the place the layout's "auto_form" widget marks. An existing form is
// kept, so a begin event after _InitSweep does not add a second.
void CScenarioZoneUINew::_AddAutoForm()
{
    CWidgetForm* root = m_window.GetWindow();
    CWidget* place = m_window.Find<CWidget>("auto_form");
    if (!root || !place || m_pAutoForm)
        return;
    CWidgetForm* form = CWidgetForm::Node(kAutoLayout);
    if (!form)
        return;
    if (CButton* now = dynamic_cast<CButton*>(form->GetChild("currency_btn411"))) {
        now->SetText(UIText(104420029));
        now->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneUINew::OnLiJiWanCheng));
    }
    if (CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild("static_txt2")))
        text->SetText(UIText(104420030));
    form->setPosition(place->getPosition());
    root->addChild(form);
    m_pAutoForm = form;
}

// The pointer is emptied with the form, which makes OnZoneSaoDangTime ignore further ticks.
void CScenarioZoneUINew::_DropAutoForm()
{
    if (m_pAutoForm)
        m_pAutoForm->removeFromParentAndCleanup(true);
    m_pAutoForm = nullptr;
}

// One button for three steps, chosen by the manager's sweep mode.
void CScenarioZoneUINew::OnLianXuShaoDang(CWidget* widget)
{
    (void)widget;
    CButton* sweep = m_window.Find<CButton>("currency_btn214");
    CZoneManager* manager = CZoneManager::GetInstance();
    if (!sweep || !manager)
        return;
    switch (manager->GetZoneSaodangType()) {
    case 0:
        // The timed sweep of a single zone and the continuous sweep do not run together.
        if (manager->GetChallengeTime() >= 1)
            Notice(2, 103620022);
        else
            Send(MsgId::kZoneSweepStart, {1});
        break;
    case 1:
        // Only asks: the text and the progress form change when OnZoneEndSaodang comes.
        Send(MsgId::kZoneSweepStop, {1});
        break;
    case 2:
        Send(MsgId::kZoneRewardAsk, {1});
        // Set back at once, without waiting for the answer, so the next click starts a new sweep.
        manager->SetZoneSaodangType(0);
        sweep->SetText(UIText(104420026));
        break;
    default:
        break;
    }
}

// Offers to pay for the end of the continuous sweep: per started minute 1 gold or 10 reputation,
// at least one minute. 150 seconds make (150 + 59) / 60 = 3 minutes, so 30 reputation or 3 gold.
void CScenarioZoneUINew::OnLiJiWanCheng(CWidget* widget)
{
    (void)widget;
    // Rounded up in 64 bits: the seconds come from the server.
    const int minutes =
        m_nSweepLeftTime <= 60 ? 1 : static_cast<int>((static_cast<long long>(m_nSweepLeftTime) + 59) / 60);
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    CDataBuff payload;
    // Reputation is used first when it covers the whole price; the two are not mixed.
    if (reputation >= 10LL * minutes) {
        payload.PushInt(kConsumeSweep);
        // Seconds in an int make at most 35791395 minutes, so ten times that still fits an int.
        payload.PushInt(10 * minutes);
        payload.PushInt(static_cast<int>(MsgId::kZoneSweepFinish));
        payload.PushInt(1);
        payload.PushBool(true);
    } else if (gold < minutes) {
        // The tip gets the missing gold, for example 2 when 3 are needed and 1 is there; no
        // confirmation opens.
        payload.PushInt(static_cast<int>(minutes - gold));
        ::SendMsg(MsgId::kGoldShortTip, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        return;
    } else {
        payload.PushInt(kConsumeSweep);
        payload.PushInt(minutes);
        payload.PushInt(static_cast<int>(MsgId::kZoneSweepFinish));
        payload.PushInt(1);
        payload.PushBool(false);
    }
    ::SendMsg(MsgId::kGoldSpendConfirm, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Collects the rewards. The count and the mode are cleared here without waiting for the server,
// and the sweep's entry is taken off the reminder list.
void CScenarioZoneUINew::OnGetAward(CWidget* widget)
{
    (void)widget;
    Send(MsgId::kZoneRewardAsk, {1});
    if (CZoneManager* manager = CZoneManager::GetInstance()) {
        manager->SetRewardCount(0);
        manager->SetZoneSaodangType(0);
    }
    PostInts(MsgId::kPresageDel, {kSweepTodo});
}

void CScenarioZoneUINew::OnZoneBeginSaodang(CzoneBegeinSaodang& event)
{
    if (event.cType != kSweepStory || !m_window.GetWindow())
        return;
    // Done for a finished sweep too, since its rewards may still wait.
    _ShowAwardButton(event.nRewardCount, true);
    // Only a sweep with time left gets the progress form and the running text.
    if (event.nElapsed < event.nTotal) {
        _AddAutoForm();
        if (CButton* sweep = m_window.Find<CButton>("currency_btn214"))
            sweep->SetText(UIText(104420027));
    }
}

// A tick of the running sweep: stores the time left, which OnLiJiWanCheng later prices, and draws
// the clock and the bar. Without a progress form there is nothing to draw.
void CScenarioZoneUINew::OnZoneSaoDangTime(CzoneSaodangTime& event)
{
    if (!m_pAutoForm)
        return;
    // At the full time the form goes away; the sweep button is changed by the end event, not here.
    if (event.nElapsed >= event.nTotal) {
        _DropAutoForm();
        return;
    }
    if (CStaticText* time = m_window.Find<CStaticText>("static_txt1")) {
        // The server's two counts may lie far apart: the difference is held to 32 bits.
        const long long left = static_cast<long long>(event.nTotal) - event.nElapsed;
        // A total of 7200 with 3475 elapsed leaves 3725 seconds, written "1:2:5" as the parts are
        // not padded.
        m_nSweepLeftTime = static_cast<int>(std::min<long long>(left, INT_MAX));
        if (m_nSweepLeftTime >= 0) {
            const int left = m_nSweepLeftTime;
            time->SetText(std::to_string(left / 3600) + ":" + std::to_string(left % 3600 / 60) + ":" +
                          std::to_string(left % 60));
        }
    }
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1")) {
        bar->SetProcessType(0);
        // The server's total is trusted only when it is a real length.
        if (event.nTotal >= 1) {
            // Multiplied before dividing, or the whole-number share would be 0 until the end: 3475
            // of 7200 gives 48. The result is then held between 0 and 100.
            long long percent = static_cast<long long>(event.nElapsed) * 100 / event.nTotal;
            percent = std::max(0LL, std::min(100LL, percent));
            bar->SetPercentage(static_cast<float>(percent));
        }
    }
}

// Puts the sweep back to its start: mode 0, the start text on the button and no progress form.
void CScenarioZoneUINew::OnZoneEndSaodang(CzoneEndSaodang& event)
{
    if (event.cType != kSweepStory || !m_window.GetWindow())
        return;
    if (CButton* sweep = m_window.Find<CButton>("currency_btn214")) {
        if (CZoneManager* manager = CZoneManager::GetInstance())
            manager->SetZoneSaodangType(0);
        sweep->SetText(UIText(104420026));
    }
    _DropAutoForm();
}

void CScenarioZoneUINew::OnZoneOrdinarySaoDang(CzoneOrdinarySaoDang& event)
{
    if (!m_window.GetWindow())
        return;
    // cNothing at 0 shows the count, even an empty one, as hideEmpty is false; any other value
    // hides the button.
    if (event.cNothing == 0)
        _ShowAwardButton(event.nRewardCount, false);
    else if (CButton* award = m_window.Find<CButton>("currency_btn_banner4_u1"))
        award->setVisible(false);
}

// Shows the item for a zone's first finish at the "icon1" widget, and whether the zone has been
// finished. An extra reward of "2001_5" reads as item 2001, five pieces.
void CScenarioZoneUINew::SetFirstFinishReward(int zoneId)
{
    CWidget* anchor = m_window.Find<CWidget>("icon1");
    const SActivityResData* zone = ZoneRow(zoneId);
    if (!m_pStateForm)
        return;
    if (anchor && zone) {
        int id = 0, count = 0;
        ReadPair(zone->strExtraReward, id, count);
        CItem* item = ItemTemplate(id);
        if (!item)
            return;
        CWidgetForm* cell = CWidgetForm::Node(kPassCellLayout);
        if (cell) {
            if (CIcon* icon = dynamic_cast<CIcon*>(cell->GetChild("icon_tb"))) {
                icon->SetForeImage(item->GetItemImageName());
                icon->SetForeImageVisible(true);
                icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
                // The key carries the template id to OnShowTips, which has nothing but the clicked
                // widget.
                icon->setKey(id);
                icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CScenarioZoneUINew::OnShowTips));
                // The colour effect belongs to item boxes; a plain icon goes without it.
                if (CItemIconBox* box = dynamic_cast<CItemIconBox*>(icon))
                    box->SetItemColorEff(static_cast<unsigned>(item->GetDefaultColor()));
            }
            if (CStaticText* text = dynamic_cast<CStaticText*>(cell->GetChild("static_txt_11")))
                text->SetText(std::to_string(count));
            cell->setPosition(anchor->getPosition());
            // Each fill replaces the cell of the zone shown before.
            if (m_pFirstPassCell)
                m_pFirstPassCell->removeFromParentAndCleanup(true);
            // A child of the state form, so it goes with the window; _Clear only forgets the
            // pointer.
            m_pStateForm->addChild(cell);
            m_pFirstPassCell = cell;
        }
    }
    if (CStaticText* status = m_window.Find<CStaticText>("static_txt222")) {
        const RaidZoneInfo* rec = ZoneRecord(zoneId);
        // Finished means at least one clear and stars as well; a missing record counts as not
        // finished.
        if (rec && rec->nClearCount >= 1 && rec->cStars > 0) {
            status->SetText(UIText(103610051));
            status->SetColor(0, 255, 0);
        } else {
            status->SetText(UIText(103610050));
            status->SetColor(255, 255, 255);
        }
    }
}

// Shows the tip of the template itself, found by the icon's key. No item is created, so there is
// none to delete.
void CScenarioZoneUINew::OnShowTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CItem* item = icon ? ItemTemplate(icon->getKey()) : nullptr;
    if (item)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 5, 0);
}

} // namespace Dax
