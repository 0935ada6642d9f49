/*
 * Runs the reward window in steps that Update drives every frame. Init takes one packet, builds
 * the window and hooks up the cards; a touch or the expired countdown then ends in _Pick, which
 * fixes the choice, starts the flip and sends the request. DoAnimator only stores the item the
 * server names, and Update joins the two once the flip has played to its end. m_nPicked, m_pFlips
 * and m_nRewardTemplate carry this state between the calls. Until Init has built the window,
 * Update does nothing.
 */
#include "Logic/zone/ShowReward.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CShowReward::kLayout = "ui/zone_pass.ui";
const char* const CShowReward::kCellLayout = "ui/zone_pass_grid.ui";
const char* const CShowReward::kSheet = "ui/zone.plist";
const char* const CShowReward::kFlipKey = "ui/fanpai";

namespace {

const char* const kClassLog = "CShowReward.log";
const char* const kTrace = "ShowReward.zip";
const int kFloodZone = 3005;

// The table keys its rows by the id's 32 bits: copper (-1) and gold (-2) are items too.
CItem* ItemTemplate(int id)
{
    // The cast wraps negative ids, so -1 is looked up as 4294967295. An entry that is no CItem
    // gives null, just as a missing one does.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)))
                     : nullptr;
}

// "id_count" with both 0 when absent, as the table's entries are read.
void ParseEntry(const std::string& entry, int& id, int& count)
{
    // sscanf leaves an argument alone when its part doesn't match, so the zeros must be set first.
    // "3001_5" gives 3001 and 5, "3001" gives 3001 and 0, and an empty entry gives 0 and 0.
    id = 0;
    count = 0;
    std::sscanf(entry.c_str(), "%d_%d", &id, &count);
}

} // namespace

bool SZoneRewardResult::Read(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // Everything is read into a local copy and assigned only at the end, which keeps the caller's
    // object whole on failure. A count of 0 is valid, and bytes after the last field are ignored.
    SZoneRewardResult got;
    const short count = in.ReadINT16();
    if (in.Failed() || count < 0)
        return false;
    for (short i = 0; i < count; ++i) {
        ItemInfo item;
        if (!ReadItemInfo(in, item) || in.Failed())
            return false;
        got.items.push_back(item);
    }
    got.cKind = in.ReadUINT8();
    got.nZoneId = in.ReadINT();
    got.nDeaths = in.ReadINT();
    got.nKept6 = in.ReadINT();
    got.nFigure = in.ReadINT();
    got.nKept8 = in.ReadINT();
    got.nKept9 = in.ReadINT();
    if (in.Failed())
        return false;
    *this = got;
    return true;
}

CShowReward::CShowReward() {}

CShowReward::~CShowReward()
{
    // Listeners go first so that no event reaches a half-closed object. Unlike Destroy, this
    // neither posts 380 nor releases the sprite sheet, so an owner that needs those must call
    // Destroy.
    m_listeners.Clear();
    _ForgetFlips();
    m_window.Close();
}

void CShowReward::Init(const void* payload, unsigned int length, float seconds)
{
    // One packet per window: a second 378 leaves the first on screen.
    if (m_bTaken)
        return;
    SZoneRewardResult result;
    if (!result.Read(payload, length)) {
        Sarnik::CLog::Log(kClassLog, "短消息 %u 丢弃 (%u 字节)", static_cast<unsigned int>(MsgId::kZoneRewardCards),
                          length);
        return;
    }
    // Set before the window is built: even if the layout fails to load, the packet counts as taken
    // and Destroy still reports its zone id.
    m_bTaken = true;
    m_items = result.items;
    m_cKind = result.cKind;
    m_nZoneId = result.nZoneId;

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kClassLog, "m_pRootUI创建失败...");
        return;
    }
    m_bShown = true;
    CWidgetForm* form = m_window.GetWindow();
    form->setVisible(true);
    // Listening starts before any card can be picked, so the answer to the request can't arrive
    // unheard.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CShowReward::DoAnimator);

    auto label = [this](const char* name, const std::string& text) {
        if (CStaticText* t = m_window.Find<CStaticText>(name))
            t->SetText(text);
    };
    label("static_txt_bt", UIText(104420019));
    label("static_txt_exp", UIText(104420020));
    label("static_txt_zq", UIText(104420021));
    label("static_txt_tb", UIText(104420022));
    label("static_txt1", UIText(103610057));

    // The caller passes the running time. At 0 or below, the time, the deaths and the other figure
    // stay unset, and the loop further down hides their widgets.
    const bool figures = seconds > 0.f;
    if (figures) {
        label("static_txt2", UIText(103610054));
        label("static_txt3", UIText(103610055));
        label("static_txt4", UIText(103610056));
        label("static_txt5", std::to_string(result.nFigure));
        label("static_txt6", std::to_string(result.nDeaths));
        // The clock holds a server count as a float: 2^31 and more do not fit an int.
        const long long s = seconds < 1e18f ? static_cast<long long>(seconds) : 0;
        // The parts aren't padded: 3725 seconds shows as "1:2:5".
        label("static_txt7", std::to_string(s / 3600) + ":" + std::to_string(s % 3600 / 60) + ":" +
                                 std::to_string(s % 60));
    }
    for (const char* name : {"static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6",
                             "static_txt7", "currency_frame_91"})
        if (CWidget* w = m_window.Find<CWidget>(name))
            w->setVisible(figures);

    _ShowRewardList();

    CWidget* firstClear = m_window.Find<CWidget>("zone_shoutong1");
    if (!firstClear)
        return;
    CZoneManager* zones = CZoneManager::GetInstance();
    // This flag is cleared when a card is picked, so it must be read here, while the window is
    // being built.
    if (zones && zones->GetFirstReward(m_nZoneId)) {
        ZoneDataMgr* table = ZoneDataMgr::GetInstance();
        const SActivityResData* zone = table ? table->GetZoneData(m_nZoneId) : nullptr;
        int id = 0;
        int count = 0;
        if (zone)
            ParseEntry(zone->strReward2, id, count);
        if (CWidget* place = m_window.Find<CWidget>("icon5")) {
            // The countdown doesn't depend on touch handlers, so after the early return below
            // Update still picks a card at random.
            if (!_AddCell(id, count, true, place)) {
                // An unknown first-clear item: the cards keep no touch handlers.
                firstClear->setVisible(true);
                return;
            }
        }
        firstClear->setVisible(true);
    } else {
        firstClear->setVisible(false);
    }

    typedef void (CShowReward::*Handler)(const engine::Vec2&);
    const Handler handlers[4] = {&CShowReward::OnGetReward1, &CShowReward::OnGetReward2, &CShowReward::OnGetReward3,
                                 &CShowReward::OnGetReward4};
    // Widget names count cards from 1 and the handler array from 0, hence card - 1. The cast to
    // the base handler type holds because the object passed along is a CShowReward.
    for (int card = 1; card <= 4; ++card) {
        const std::string name = "zone_icon_bg_u" + std::to_string(card);
        if (CTouchImage* image = m_window.Find<CTouchImage>(name.c_str()))
            image->SetTouchEventListener(this, static_cast<ObjectPointHandler>(handlers[card - 1]));
    }
    CLoging::Inst().Log(kTrace, "trace: 1 Zone Reward Show Success(zone ID: %d, type: %d, deatCount %d)...",
                        m_nZoneId, static_cast<int>(m_cKind), result.nDeaths);
}

// Walks the zone's reward string, such as "-1_500;-4_2000;3001_2": here 500 and 2000 go to two
// labels and item 3001 gets a cell with the number 2. Without a table row the labels keep the
// layout's text.
void CShowReward::_ShowRewardList()
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = table ? table->GetZoneData(m_nZoneId) : nullptr;
    if (!zone)
        return;
    auto label = [this](const char* name, const std::string& text) {
        if (CStaticText* t = m_window.Find<CStaticText>(name))
            t->SetText(text);
    };
    label("static_txt_tbsz", "0");
    label("static_txt_zqsz", "0");
    label("static_txt_expsz", "0");
    std::string rest = zone->strReward1;
    while (!rest.empty()) {
        const size_t cut = rest.find(';');
        const std::string entry = rest.substr(0, cut);
        // Without a further ';' the rest becomes empty and ends the loop; otherwise the text after
        // the separator is next.
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
        int id = 0;
        int count = 0;
        ParseEntry(entry, id, count);
        // A repeated id overwrites its label instead of adding to it, and other negative ids, -2
        // among them, are skipped.
        if (id == -1) {
            label("static_txt_tbsz", std::to_string(count));
        } else if (id == -3) {
            label("static_txt_zqsz", std::to_string(count));
        } else if (id == -4) {
            label("static_txt_expsz", std::to_string(count));
        } else if (id >= 0 && ItemTemplate(id)) {
            const std::string anchor = "icon_kdjl0" + std::to_string(m_nSlot);
            if (CWidget* place = m_window.Find<CWidget>(anchor.c_str())) {
                // The slot moves on only when a cell was really placed, so an unknown item leaves
                // no gap. Once the layout has no further anchor, the remaining items are passed
                // over.
                if (_AddCell(id, count, true, place))
                    ++m_nSlot;
            }
        }
    }
    // Comes after the loop so that this total replaces whatever a -4 entry wrote.
    if (m_nZoneId == kFloodZone) {
        CZoneManager* zones = CZoneManager::GetInstance();
        label("static_txt_expsz", std::to_string(zones ? zones->GetFloodZoneExp() : 0LL));
    }
}

// Builds one cell and hangs it on the form; false means nothing was added, be it for an unknown
// item, a missing window or a cell layout that didn't load.
bool CShowReward::_AddCell(int templateId, int count, bool withCount, CWidget* place)
{
    CItem* item = ItemTemplate(templateId);
    CWidgetForm* form = m_window.GetWindow();
    if (!item || !form || !place)
        return false;
    CWidgetForm* cell = CWidgetForm::Node(kCellLayout);
    if (!cell)
        return false;
    if (CIcon* icon = dynamic_cast<CIcon*>(cell->GetChild("icon_tb"))) {
        icon->SetForeImageVisible(true);
        icon->SetForeOffPoint(engine::Vec2(0, 0));
        icon->SetForeImage(item->GetItemImageName());
        // The key is how OnShowTips finds the item again when the icon is clicked.
        icon->setKey(templateId);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CShowReward::OnShowTips));
        SetItemColorEff(icon, item->GetDefaultColor());
    }
    if (withCount)
        if (CStaticText* number = dynamic_cast<CStaticText*>(cell->GetChild("static_txt_11")))
            number->SetText(std::to_string(count));
    // The cell becomes a child of the form, not of the place, so the place's coordinates are
    // copied over. That fits places which sit directly in the form.
    cell->setPosition(place->getPosition());
    form->addChild(cell);
    return true;
}

void CShowReward::OnGetReward1(const engine::Vec2&) { _Pick(1); }
void CShowReward::OnGetReward2(const engine::Vec2&) { _Pick(2); }
void CShowReward::OnGetReward3(const engine::Vec2&) { _Pick(3); }
void CShowReward::OnGetReward4(const engine::Vec2&) { _Pick(4); }

// Both the touches and the countdown end here. The first call wins: m_bPicked turns away later
// ones, so the request goes out at most once per window.
void CShowReward::_Pick(int card)
{
    if (m_bPicked || card < 1 || card > 4)
        return;
    m_bCounting = false;
    m_bPicked = true;
    m_nPicked = card;
    const std::string name = "zone_icon_bg_u" + std::to_string(card);
    CTouchImage* image = m_window.Find<CTouchImage>(name.c_str());
    if (!image)
        return;
    if (!m_pFlips[card - 1]) {
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kFlipKey, info);
        COneAnimationShow* flip = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kFlipKey + "/");
        if (flip) {
            flip->SetAnimation(info.ActionID, 0, 1, 0, 0.2f);
            flip->setVisible(true);
            const engine::Size size = image->getContentSize();
            const engine::Vec2 at = image->getPosition();
            // The flip is placed at the card's middle, taking the card's position as its
            // lower-left corner: a card at (100, 50) sized 80 by 120 puts it at (140, 110).
            flip->setPosition(engine::Vec2(at.x + size.width / 2, at.y + size.height / 2));
            m_window.GetWindow()->addChild(flip, 2);
            // A plain pointer to a child of the window. It must be dropped through _ForgetFlips
            // before the window closes.
            m_pFlips[card - 1] = flip;
        }
    }
    _SendMessage2Server();
}

void CShowReward::_SendMessage2Server()
{
    if (CZoneManager* zones = CZoneManager::GetInstance())
        zones->SetFirstReward(m_nZoneId, false);
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = table ? table->GetZoneData(m_nZoneId) : nullptr;
    // Types up to 2, and a zone without a table row, are sent as 0; higher ones keep their low
    // byte, so 5 is sent as 5.
    const int kind = zone && zone->nType > 2 ? (zone->nType & 0xFF) : 0;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneCardRequest));
    request.PushInt(0);
    request.PushChar(static_cast<char>(kind));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CShowReward::Update(float dt)
{
    // Every step works on the root window; without it the object waits for 379.
    if (!m_bShown || !m_window.GetWindow())
        return;
    if (m_bClosing) {
        // The clock starts when the flip has ended, not when the item is shown, so a late answer
        // shortens the time the item is visible.
        m_fCloseTime += dt;
        if (m_fCloseTime > 5.0f) {
            m_bClosing = false;
            ::SendMsg(MsgId::kZoneRewardCardsClose, nullptr, 0);
            CLoging::Inst().Log(kTrace, "trace: 5 Send close UI message...\n");
        }
    }
    if (m_bCounting) {
        m_fTick += dt;
        if (m_fTick >= 1.0f) {
            // Subtracting keeps the remainder, so the countdown doesn't drift. One step is taken
            // per frame: after a 3.5 second frame, 2.5 remain and are worked off in the next
            // frames.
            m_fTick -= 1.0f;
            // Ten ticks show 9 down to 0, and the eleventh makes the random pick.
            if (m_nCountdown > 0) {
                --m_nCountdown;
                std::printf("==========>>>倒计时:%d\n", m_nCountdown);
                if (CStaticText* left = m_window.Find<CStaticText>("static_txt8"))
                    left->SetText(FormatUIText(UIText(111800001), {static_cast<long long>(m_nCountdown)}));
            } else {
                m_bCounting = false;
                const int r = static_cast<int>(os::lrand48() % 4);
                std::printf("==========>>>随机:%d\n", r);
                // The remainder is 0 to 3 while cards are numbered 1 to 4.
                _Pick(r + 1);
            }
        }
    }
    if (m_nPicked < 1 || m_nPicked > 4)
        return;
    COneAnimationShow* flip = m_pFlips[m_nPicked - 1];
    // With no flip running there is nothing to reveal. This also stops the block below from
    // running again once _ForgetFlips has cleared the pointers, so the item's cell is added once.
    if (!flip || !flip->PlayEnd())
        return;
    m_bClosing = true;
    const std::string iconName = "icon" + std::to_string(m_nPicked);
    if (CWidget* icon = m_window.Find<CWidget>(iconName.c_str())) {
        const std::string cardName = "zone_icon_bg_u" + std::to_string(m_nPicked);
        if (CTouchImage* card = m_window.Find<CTouchImage>(cardName.c_str()))
            card->SetImageEX("zone_icon_bg_d.png");
        // Until the server's answer names an item the flip stays and this repeats.
        if (!ItemTemplate(m_nRewardTemplate))
            return;
        // Shown without a count, because the stored answer holds only the item's id.
        _AddCell(m_nRewardTemplate, 0, false, icon);
    }
    _ForgetFlips();
}

// Takes the flips out of the window and nulls the pointers, so calling it again, as Destroy and
// then the destructor do, finds nothing left to remove.
void CShowReward::_ForgetFlips()
{
    for (COneAnimationShow*& flip : m_pFlips) {
        if (flip)
            flip->removeFromParentAndCleanup(true);
        flip = nullptr;
    }
}

// Stores the id only; the answer may come while the flip is still playing, and Update shows it
// afterwards.
void CShowReward::DoAnimator(CDoAnimator& event) { m_nRewardTemplate = event.nTemplateId; }

void CShowReward::OnShowTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CItem* item = icon ? ItemTemplate(icon->getKey()) : nullptr;
    if (item)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 5, 0);
}

void CShowReward::Destroy()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/zone.pvr");
    // Without a packet there is no zone id to report, so nothing is posted.
    if (m_bTaken) {
        CDataBuff zone;
        zone.PushInt(m_nZoneId);
        ::SendMsg(MsgId::kFloodZoneRewardClosed, zone.GetData(), static_cast<unsigned int>(zone.GetLength()));
    }
    m_listeners.Clear();
    // Must run before the window closes, while the flips' parent still exists.
    _ForgetFlips();
    m_window.Close();
}

} // namespace Dax
