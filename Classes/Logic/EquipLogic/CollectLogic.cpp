/*
 * Keeps the collection album: its fixed tables, the progress reported by the server and the window
 * that shows both. The constructor loads the two tables, and MessageProc then takes the progress,
 * open and close messages. A page holds four collections, and the id page * 4 + slot links tables,
 * progress and widgets, so ids must follow the page order from 1 to 32. OpenMainUI binds the
 * window; UpdatePage rebuilds one page and compares the submitted totals with the last drawing to
 * start the fly-in effects. Update has to keep running, since it removes the effects that have
 * finished.
 */
#include "Logic/EquipLogic/CollectLogic.h"

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Engine/Log.h"
#include "OS/Random.h"
#include "SDK/core/Assert.h"
#include "Utility/IntRange.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"
#include "SDK/core/CLoging.h"
#include "SDK/xml/CXmlParser.h"
#include "Engine/Files.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCollectLogic::kSheet = "ui/collect.plist";
const char* const CCollectLogic::kLayout = "ui/collect.ui";
const char* const CCollectLogic::kContentLayout = "ui/collect_content.ui";
const char* const CCollectLogic::kDetailLayout = "ui/collect_txt1.ui";
const char* const CCollectLogic::kSummaryLayout = "ui/collect_txt2.ui";
const char* const CCollectLogic::kFlyInEffect = "ui/267";

namespace {

const char* const kLog = "CollectLogic.log";
const char* const kSheetTexture = "ui/collect.pvr";
const char* const kDetailName = "collect_txt1";

struct SPage {
    const char* tab;
    const char* form;
};
// The position in this table is the page number, counted from 0: it picks the form and becomes the
// tab's key. Reordering the rows would put a tab in front of another page's collections.
const SPage kPageWidgets[CCollectLogic::kPages] = {
    {"yueqi", "form_yueqi"},         {"qingtongqi", "form_qingtongqi"}, {"denglong", "form_denglong"},
    {"bingmayong", "form_bingmayong"}, {"tongjing", "form_tongjing"},   {"yuqi", "form_yuqi"},
    {"jiuqi", "form_jiuqi"},         {"sishengshou", "form_sishengshou"},
};

// Entry id - 1 belongs to collection id, so entry 8 is collection 9, the first slot of page 2. The
// names carry no ending, because UpdatePage adds ".png" or "_g.png".
const char* const kIcons[32] = {
    "collect_icon_liujiaoxiaopipa",  "collect_icon_fengcidiaohuaruan",    "collect_icon_qujingpipa",
    "collect_icon_jiaoweilaohongmu", "collect_icon_siyanshouzhun",        "collect_icon_niaosougaihu",
    "collect_icon_shuangerlianhuazhun", "collect_icon_taotiewenfanghe",   "collect_icon_chumushadeng",
    "collect_icon_biaolinyuandeng",  "collect_icon_bajiaoliulideng",      "collect_icon_fengcihongmugongdeng",
    "collect_icon_yaocheyong",       "collect_icon_cheliyong",            "collect_icon_wushiyong",
    "collect_icon_zhanmayong",       "collect_icon_tiguifangjing",        "collect_icon_yuanyuemingjing",
    "collect_icon_qingtongshujing",  "collect_icon_shangfangyujing",      "collect_icon_ciwenyubi",
    "collect_icon_souwenliuyunpei",  "collect_icon_rudingyunwenpei",      "collect_icon_longsoufengwenduipei",
    "collect_icon_sanjiaojiubei",    "collect_icon_sougaitongjue",        "collect_icon_quanzutonggu",
    "collect_icon_longfengwenjia",   "collect_icon_qinglongsoudiao",      "collect_icon_xuanwusoudiao",
    "collect_icon_zhuquesoudiao",    "collect_icon_baihusoudiao",
};

// Indexed by page type - 1. Unlike the icon names these are complete frame names.
const char* const kPageTitles[CCollectLogic::kPages] = {
    "collect_btn_yueqi_over.png",      "collect_btn_qingtongqi_over.png", "collect_btn_denglong_over.png",
    "collect_btn_binmayong_over.png",  "collect_btn_tongjing_over.png",   "collect_btn_yuqi_over.png",
    "collect_btn_jiuqi_over.png",      "collect_btn_sishengshou_over.png",
};

// Attack, defence, crit, doge, hp and mp: their name texts.
const int kAttributeNames[6] = {101110024, 101110023, 101110019, 101110018, 101110022, 101110021};
// Where a page's totals go in the summary.
const char* const kTotalTexts[6] = {"txt2-1", "txt2_2", "txt3_1", "txt3_2", "txt4_1", "txt4_2"};

bool SheetThere()
{
    engine::Files* files = engine::Files::getInstance();
    return files && files->isFileExist(files->fullPathForFilename(CCollectLogic::kSheet));
}

// A null form and a child of another type both give null, so a single test by the caller covers
// the two.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const std::string& name, const std::string& text)
{
    if (CStaticText* t = Child<CStaticText>(form, name))
        t->SetText(text);
}

// One rule for every fixed label: a missing text keeps the layout's words and is reported.
void SetWord(CStaticText* label, int id) { CStrengthSidePanel::SetWord(label, id); }

void SetWord(CWidgetForm* form, const std::string& name, int id)
{
    SetWord(Child<CStaticText>(form, name), id);
}

// A widget that is neither of the two types, or null, is left alone, because dynamic_cast then
// gives null twice.
void SetPicture(CWidget* widget, const std::string& frame)
{
    if (CIcon* icon = dynamic_cast<CIcon*>(widget))
        icon->SetForeImage(frame);
    else if (CStaticImage* image = dynamic_cast<CStaticImage*>(widget))
        image->SetImage(frame);
}

std::string Bonus(int name, int value)
{
    return FormatUIValues("%s+%d", {UIText(name), value});
}

// This order must match kAttributeNames and kTotalTexts, since the callers pair the three by
// index.
void BonusValues(const SBuffInfoType& b, int out[6])
{
    out[0] = b.nAttack;
    out[1] = b.nDefence;
    out[2] = b.nCrit;
    out[3] = b.nDoge;
    out[4] = b.nHp;
    out[5] = b.nMp;
}

// Adds half the size of one node to the position of another, with the halves cut to whole units: a
// width of 45 adds 22.
engine::Vec2 Centre(const engine::Node* node, const engine::Node* sizeOf)
{
    const engine::Vec2& at = node->getPosition();
    const engine::Size& size = sizeOf->getContentSize();
    return engine::Vec2(at.x + static_cast<float>(static_cast<int>(size.width / 2)),
                        at.y + static_cast<float>(static_cast<int>(size.height / 2)));
}

} // namespace

CCollectLogic::CCollectLogic() : CSingleton("Logic/EquipLogic/CollectLogic", "CCollectLogic", __LINE__)
{
    InitTCollectData();
    InitTBuffInfo();
}

// Reading stops at the first bonus that lacks a value. The bonuses read before it stay in the map
// although the result is false.
bool CCollectLogic::InitTBuffInfo()
{
    m_mapBuff.clear();
    CXmlParser parser;
    std::vector<std::string> keys;
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/CollectBuff.xml")) ||
        !parser.GetApps(keys))
        return false;
    for (const std::string& key : keys) {
        SBuffInfoType buff;
        buff.nId = StringToInt(key.c_str());
        // The two arrays are paired by index, so a new value needs its pointer and its attribute
        // name at the same place.
        int* const values[] = {&buff.nAttack, &buff.nDefence, &buff.nCrit, &buff.nDoge, &buff.nHp, &buff.nMp};
        const char* const names[] = {"attack", "defence", "crit", "doge", "hp", "mp"};
        for (size_t i = 0; i < 6; ++i)
            if (!parser.GetInt(*values[i], key, names[i])) {
                ReportNoFileInfo("CollectBuff.xml: bonus %s lacks %s", key.c_str(), names[i]);
                return false;
            }
        m_mapBuff[buff.nId] = buff;
    }
    return true;
}

const SBuffInfoType* CCollectLogic::GetBuffInfo(int id) const
{
    auto it = m_mapBuff.find(id);
    return it == m_mapBuff.end() ? nullptr : &it->second;
}

CCollectLogic::~CCollectLogic()
{
    CloseMainUI();
}

// A progress message answers 1 whether or not it parses; the album messages and unknown ids answer
// 0.
int CCollectLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kCollectProgress:
        return ParseResCollectInfo(in);
    case MsgId::kCollectAlbum: {
        const int itemId = in.ReadINT();
        const int count = in.ReadUINT8();
        if (in.Failed()) {
            ReportNoFileInfo("111 short (%u bytes): dropped", length);
            return 0;
        }
        // The id -1 opens the album at the current page and hands nothing in.
        if (itemId == -1) {
            OpenMainUI(m_nCurPage);
            return 0;
        }
        int page = -1;
        // Called for the page alone. It stays -1 when no collection holds the item, and the test
        // below then ignores the message.
        GetFragData(itemId, page);
        if (itemId >= kFirstFragment && itemId <= kLastFragment && count != 0 && page != -1) {
            OpenMainUI(page);
            // Handed in even when the album could not open.
            MsgReqSubmitFrag(itemId, count);
        }
        return 0;
    }
    case MsgId::kCollectAlbumClose:
        CloseMainUI();
        return 0;
    default:
        return 0;
    }
}

// Records are gathered in a local map and merged once the whole message has parsed, so a broken
// one changes no progress. Collections that the message does not name keep what they had.
int CCollectLogic::ParseResCollectInfo(CDataParse& in)
{
    in.ReadUINT8();
    const int records = in.ReadINT16();
    std::map<int, SSeverCollectType> read;
    bool bad = records < 0;
    for (int r = 0; r < records && !in.Failed() && !bad; ++r) {
        SSeverCollectType progress;
        progress.nId = in.ReadINT();
        const int fragments = in.ReadINT16();
        bad = fragments < 0;
        if (in.Failed() || bad)
            break;
        for (int f = 0; f < fragments && !in.Failed(); ++f) {
            SItemNumType item;
            item.nItemId = in.ReadINT();
            item.nCollected = in.ReadUINT();
            item.nRequired = in.ReadINT();
            progress.llSubmitted += item.nCollected;
            progress.llRequired += item.nRequired;
            // Compared in 64 bits, because as 32-bit values a collected 4294967295 would equal a
            // required -1. UpdatePage treats a collection with nComplete 4 as finished.
            if (static_cast<long long>(item.nCollected) == item.nRequired)
                ++progress.nComplete;
            progress.items[item.nItemId] = item;
        }
        read[progress.nId] = progress;
    }
    if (in.Failed() || bad) {
        ReportNoFileInfo("153101 short or garbled (%d records): dropped", records);
        return 1;
    }
    for (auto& collection : read)
        m_mapProgress[collection.first] = collection.second;
    // The -1 redraws the current page, and true lets UpdatePage tell the player when nothing has
    // grown.
    if (IsOpen())
        UpdatePage(-1, true);
    return 1;
}

// Pages count from 0 here and from 1 in the request, so page 2 goes out as 3.
void CCollectLogic::MsgReqSubmitFragByType(int page)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCollectSubmitPage));
    request.PushInt(page + 1);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CCollectLogic::MsgReqSubmitFrag(int itemId, int count)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCollectSubmitItem));
    request.PushInt(itemId);
    request.PushInt(count);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

const SSeverCollectType* CCollectLogic::GetSCollectData(int id) const
{
    auto it = m_mapProgress.find(id);
    return it == m_mapProgress.end() ? nullptr : &it->second;
}


// Takes the first collection that holds the item. An unknown item yields a default record, which
// the caller cannot tell from a failure by the return type.
SItemNumType CCollectLogic::GetSItemtData(int itemId) const
{
    for (const auto& collection : m_mapProgress) {
        auto item = collection.second.items.find(itemId);
        if (item != collection.second.items.end())
            return item->second;
    }
    return SItemNumType();
}

bool CCollectLogic::InitTCollectData()
{
    m_mapCollect.clear();
    STableFile file("d_collect.res");
    file.logFile = "CollectLogic.log";
    // The comma expression at the end runs _AssignIcons when the loader has returned 1 and makes
    // the result true. The rows must be in the map by then, as the icon names are written into
    // them.
    return LoadTableRows<SLocalCollectType>(
               file,
               [](CDataParse& in, SLocalCollectType& row) {
                   row.nId = in.ReadINT();
                   row.nPageType = in.ReadINT();
                   row.strName = in.ReadString();
                   // Ten groups are read for each row, which keeps the reader in step with the
                   // fields after them. They are keyed by item id, so groups with the same id
                   // leave one entry, the last.
                   for (int group = 0; group < 10; ++group) {
                       SFragInfoType fragment;
                       fragment.nItemId = in.ReadINT();
                       fragment.nValue = in.ReadINT();
                       fragment.strText = in.ReadString();
                       row.fragments[fragment.nItemId] = fragment;
                   }
                   row.nBuffId = in.ReadINT();
                   row.strTail = in.ReadString();
               },
               [this](std::unique_ptr<SLocalCollectType> row) {
                   // The id is taken before the move, because row could already be empty when the
                   // other arguments are evaluated.
                   const int id = row->nId;
                   InsertLast(m_mapCollect, id, std::move(row));
               }) == 1 &&
           (_AssignIcons(), true);
}

void CCollectLogic::_AssignIcons()
{
    // Ids without a row are skipped, while the page titles below are set in any case.
    for (int id = 1; id <= 32; ++id)
        if (SLocalCollectType* row = FindRecord(m_mapCollect, id))
            row->strIcon = kIcons[id - 1];
    for (int type = 1; type <= kPages; ++type)
        m_mapPageTitle[type] = kPageTitles[type - 1];
}

std::string CCollectLogic::GetPageTitle(int pageType) const
{
    auto it = m_mapPageTitle.find(pageType);
    return it == m_mapPageTitle.end() ? std::string() : it->second;
}

const SLocalCollectType* CCollectLogic::GetTCollectData(int id) const
{
    return FindRecord(m_mapCollect, id);
}

// The page is written on a hit alone, so the caller must preset it. Page type 1 becomes page 0;
// subtracting in 64 bits keeps the smallest int from overflowing before the clamp.
SFragInfoType CCollectLogic::GetFragData(int itemId, int& page) const
{
    for (const auto& collection : m_mapCollect) {
        auto fragment = collection.second->fragments.find(itemId);
        if (fragment != collection.second->fragments.end()) {
            page = ClampToInt(static_cast<long long>(collection.second->nPageType) - 1);
            return fragment->second;
        }
    }
    return SFragInfoType();
}

CWidgetForm* CCollectLogic::GetPageForm(int page) const
{
    return page >= 0 && page < kPages ? m_pPageForms[page] : nullptr;
}

bool CCollectLogic::OpenMainUI(int page)
{
    if (page == -1)
        page = m_nCurPage;
    if (page < 0 || page >= kPages) {
        engine::Log::print(kLog, "album page %d: none", page);
        return false;
    }
    // An album that is already open just switches its page; nothing is loaded or bound a second
    // time.
    if (IsOpen()) {
        m_pTab->SetSelCheckBox(m_pTabButtons[page]);
        UpdatePage(page, false);
        return true;
    }
    // Without the sheet file the album is not opened. The player is led to the download reward if
    // the setting asks for it, and otherwise, or without settings, gets a notice.
    if (!SheetThere()) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->GetFirstShowDownloadUI())
            SendMsg(MsgId::kDownloadReward, nullptr, 0);
        else
            SendNoticeMsg(1, UIText(110810001).c_str());
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout))
        return false;
    for (int p = 0; p < kPages; ++p) {
        m_window.Bind(kPageWidgets[p].form, m_pPageForms[p]);
        m_window.Bind(kPageWidgets[p].tab, m_pTabButtons[p]);
    }
    m_window.Bind("btn_close", m_pCloseBtn);
    m_window.Bind("lable1", m_pTab);
    // Placing registers the window; one that lacks a widget is closed instead, and is
    // no open album for later updates.
    if (!m_window.AllBound() || !m_window.Place()) {
        m_window.Close();
        return false;
    }
    // Runs after the AllBound test, as the tab buttons are used unchecked here. The key is the
    // page number that OnTabClicked reads back.
    for (int p = 0; p < kPages; ++p) {
        m_pTabButtons[p]->SetEventListener(this, static_cast<WidgetCallBack>(&CCollectLogic::OnTabClicked));
        m_pTabButtons[p]->setKey(p);
    }
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCollectLogic::OnBtnCloseClicked));
    SetWord(m_window.Find<CStaticText>("static_txt"), 108610001);
    UITotalByFlurry("eventdajin");
    m_pTab->SetSelCheckBox(m_pTabButtons[page]);
    UpdatePage(page, false);
    return true;
}

// The effects go first, while their nodes still hang in the window. The widget pointers are
// cleared after Close because they belong to the closed window. m_nCurPage survives, so opening
// with -1 returns to the same page; m_nLastPage becomes -1, so the first drawing after that counts
// as a new page and plays no effects.
void CCollectLogic::CloseMainUI()
{
    ClearAnim(true);
    if (SheetThere()) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    }
    m_window.Close();
    for (int p = 0; p < kPages; ++p) {
        m_pPageForms[p] = nullptr;
        m_pTabButtons[p] = nullptr;
    }
    m_pTab = nullptr;
    m_pCloseBtn = nullptr;
    // The selection frame has a reference of its own and can outlive the page it hung on, so it is
    // detached and released separately.
    if (m_pSelectFrame && m_pSelectFrame->getParent())
        m_pSelectFrame->removeFromParentAndCleanup(true);
    m_pSelectFrame.reset();
    m_nLastPage = -1;
}

// Builds the page's widgets anew instead of changing the old ones. A page of -1 means the current
// one, and server says that a progress message caused the call. On false a widget, layout or
// record was missing, and the page may be partly filled.
bool CCollectLogic::UpdatePage(int page, bool server)
{
    if (!IsOpen())
        return false;
    if (page == -1)
        page = m_nCurPage;
    if (page < 0 || page >= kPages)
        return false;
    // Must be worked out before m_nLastPage takes the new page, or it would be true on each call.
    const bool samePage = page == m_nLastPage;
    m_nLastPage = page;
    // The effects are children of the old content, so they are dropped before that content is
    // removed. The old content is found through m_nCurPage, which for this reason changes only
    // further down.
    ClearAnim(true);
    if (CWidgetForm* previous = GetPageForm(m_nCurPage))
        previous->removeAllChildrenWithCleanup(true);

    // The RefPtrs hold the two forms until a parent takes them, and let them go on an early
    // return.
    engine::RefPtr<CWidgetForm> content(CWidgetForm::Node(kContentLayout));
    engine::RefPtr<CWidgetForm> summary(CWidgetForm::Node(kSummaryLayout));
    if (!content)
        DAX_ASSERT(false);
    if (!summary)
        DAX_ASSERT(false);
    if (!content || !summary)
        return false;
    CButton* submit = Child<CButton>(content.get(), "collect_frame_btn_u1");
    CStaticText* incomplete = Child<CStaticText>(content.get(), "static_txt1");
    if (submit) {
        submit->SetEventListener(this, static_cast<WidgetCallBack>(&CCollectLogic::OnSubmitClicked));
        submit->setKey(page);
    }
    m_pPageForms[page]->addChild(content.get());
    m_nCurPage = page;

    CWidgetForm* holder = Child<CWidgetForm>(content.get(), "form");
    CWidget* title = Child<CWidget>(content.get(), "icon");
    CIcon* icons[4] = {};
    for (int slot = 1; slot <= 4; ++slot)
        icons[slot - 1] = Child<CIcon>(content.get(), "icon" + std::to_string(slot));
    // The submit button is not in this test: a layout without it still works, as each use of it is
    // guarded.
    if (!holder || !title || !incomplete || !icons[0] || !icons[1] || !icons[2] || !icons[3]) {
        engine::Log::print(kLog, "album page %d: a content widget is missing", page);
        return false;
    }
    holder->addChild(summary.get());

    long long totals[6] = {0, 0, 0, 0, 0, 0};
    long long increases[4] = {0, 0, 0, 0};
    bool brought = false;
    int complete = 0;
    int pageType = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        // Page 2, slot 3 gives 2 * 4 + 3 = 11.
        const int id = page * 4 + slot;
        const SLocalCollectType* collection = GetTCollectData(id);
        const SSeverCollectType* progress = GetSCollectData(id);
        if (!collection || !progress) {
            engine::Log::print(kLog, "album collection %d: no record", id);
            return false;
        }
        pageType = collection->nPageType;
        CIcon* icon = icons[slot - 1];
        const engine::Vec2 at = icon->getPosition();
        // The icon rises by 10 units, converted by PixelToPhysical, and returns to the position
        // saved above, one second each way, until the page is rebuilt.
        icon->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(1.f, engine::Vec2(at.x, at.y + PixelToPhysical(10.f))),
                                     engine::MoveTo::create(1.f, at))));
        // Four finished fragments complete a collection. Otherwise the slot's frame widget is
        // hidden and the "_g" picture is used.
        if (progress->nComplete == 4) {
            ++complete;
            icon->SetForeImage(collection->strIcon + ".png");
        } else {
            if (CWidget* lit = Child<CWidget>(content.get(), "collect_frame_jiqi" + std::to_string(slot)))
                lit->setVisible(false);
            icon->SetForeImage(collection->strIcon + "_g.png");
        }
        // m_llSlotTotals is kept per slot and not per collection, so the difference has a meaning
        // only when the same page was drawn last. With 12 submitted then and 27 now the increase
        // is 15. The old total is overwritten right after, so the comparison has to come first.
        if (samePage) {
            increases[slot - 1] = progress->llSubmitted - m_llSlotTotals[slot - 1];
            brought = brought || increases[slot - 1] > 0;
        }
        m_llSlotTotals[slot - 1] = progress->llSubmitted;
        icon->setKey(id);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCollectLogic::OnIconClicked));
        // The bonus goes into the page's totals whether or not the collection is complete.
        if (const SBuffInfoType* bonus = GetBuffInfo(collection->nBuffId)) {
            int values[6];
            BonusValues(*bonus, values);
            for (int v = 0; v < 6; ++v)
                totals[v] += values[v];
        }
        // The finished wording needs both sums to be equal; otherwise the text gives the rest, for
        // example 40 required less 27 submitted, so 13.
        const std::string status =
            progress->llRequired == progress->llSubmitted
                ? FormatUIWords("%s  %s", {collection->strName, UIText(108620013)})
                : FormatUIValues(UIText(108620010), {collection->strName, progress->llRequired - progress->llSubmitted});
        // Slots 1 to 4 fill static_txt5 to static_txt8.
        SetText(summary.get(), "static_txt" + std::to_string(slot + 4), status);
    }
    SetPicture(title, GetPageTitle(pageType));
    SetWord(summary.get(), "static_txt2", 108620001 + page);
    for (int v = 0; v < 6; ++v)
        SetText(summary.get(), kTotalTexts[v], FormatUIValues("%s+%d", {UIText(kAttributeNames[v]), totals[v]}));
    // One complete collection leaves 4 - 1 = 3 in the text and the submit button enabled. With
    // four complete the text is emptied and the button disabled.
    if (complete == 4) {
        incomplete->SetText(std::string());
        if (submit)
            submit->SetIsEnable(false);
    } else {
        incomplete->SetText(FormatUIText(UIText(108620009), {4 - complete}));
        if (submit)
            submit->SetIsEnable(true);
    }
    // Effects and notice need a redraw of the same page. Growth starts the effects; a server
    // message without growth gives the notice; another redraw without growth stays silent.
    if (samePage) {
        if (brought)
            ShowAnim(increases, content.get());
        else if (server)
            SendNoticeMsg(1, UIText(108620014).c_str());
    }
    return true;
}

void CCollectLogic::OnTabClicked(CWidget* widget)
{
    if (CButton* tab = dynamic_cast<CButton*>(widget))
        UpdatePage(tab->getKey(), false);
}

void CCollectLogic::OnSubmitClicked(CWidget* widget)
{
    if (CButton* submit = dynamic_cast<CButton*>(widget))
        MsgReqSubmitFragByType(submit->getKey());
}

// Just posts the message; the window is closed when MessageProc receives it.
void CCollectLogic::OnBtnCloseClicked(CWidget*)
{
    SendMsg(MsgId::kCollectAlbumClose, nullptr, 0);
}

void CCollectLogic::OnIconClicked(CWidget* widget)
{
    CWidgetForm* window = GetMainWindow();
    if (!window)
        return;
    // The earlier detail form is found by its name and removed, so details do not pile up as icons
    // are clicked.
    if (CWidget* previous = window->GetChild(kDetailName))
        previous->removeFromParentAndCleanup(true);
    CWidgetForm* holder = Child<CWidgetForm>(window, "form");
    engine::RefPtr<CWidgetForm> detail(CWidgetForm::Node(kDetailLayout));
    if (!detail)
        DAX_ASSERT(false);
    if (!detail || !holder)
        return;
    holder->addChild(detail.get());

    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon) {
        DAX_ASSERT(false);
        return;
    }
    if (CWidgetForm* area = dynamic_cast<CWidgetForm*>(icon->getParent())) {
        // The frame sprite is made on the first click and then moved from area to area.
        if (!m_pSelectFrame)
            m_pSelectFrame.reset(engine::Sprite::createWithSpriteFrameName("currency_warning.png"));
        if (m_pSelectFrame) {
            // The picture's own size: the content size is the last area's once it moved.
            const engine::Size own = m_pSelectFrame->getTextureRect().size;
            const engine::Size size = area->getContentSize();
            m_pSelectFrame->setContentSize(size);
            // A picture 50 wide on an area 200 wide is scaled by 4. A picture without width keeps
            // 1, which avoids a division by zero.
            m_pSelectFrame->setScaleX(own.width > 0.f ? size.width / own.width : 1.f);
            m_pSelectFrame->setScaleY(own.height > 0.f ? size.height / own.height : 1.f);
            m_pSelectFrame->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // A node has one parent at a time, so the frame leaves its old area before it joins
            // the new one. The reference in m_pSelectFrame keeps it alive in between.
            if (m_pSelectFrame->getParent())
                m_pSelectFrame->removeFromParentAndCleanup(true);
            area->addChild(m_pSelectFrame.get());
        }
    }
    // The key is the collection id that UpdatePage set on the icon.
    const int id = icon->getKey();
    const SLocalCollectType* collection = GetTCollectData(id);
    const SSeverCollectType* progress = GetSCollectData(id);
    if (!collection || !progress)
        return;
    SetText(detail.get(), "static_txt2", collection->strName);
    if (progress->llRequired == progress->llSubmitted)
        SetWord(detail.get(), "static_txt3", 108620013);
    else
        SetText(detail.get(), "static_txt3",
                FormatUIText(UIText(108620015), {progress->llRequired - progress->llSubmitted}));
    const SBuffInfoType* bonus = GetBuffInfo(collection->nBuffId);
    if (!bonus)
        return;
    SetWord(detail.get(), "static_txt4", 108610003);
    int values[6];
    BonusValues(*bonus, values);
    for (int v = 0; v < 6; ++v)
        SetText(detail.get(), "static_txt" + std::to_string(v + 5), Bonus(kAttributeNames[v], values[v]));
    SetWord(detail.get(), "txt", 108620018);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    int n = 0;
    // The counter names the text pairs: the first item fills txt1_1 and txt1_2, the second txt2_1
    // and txt2_2. An item for which the layout has no text is passed over by SetText.
    for (const auto& entry : progress->items) {
        ++n;
        const SItemNumType& item = entry.second;
        CItem* tpl = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item.nItemId)))
                               : nullptr;
        // An item without a template still shows its counts.
        const std::string name = tpl ? tpl->GetstrDescribe() : std::string();
        SetText(detail.get(), "txt" + std::to_string(n) + "_1",
                FormatUIValues("%s:%d/%d", {name, static_cast<long long>(item.nCollected), item.nRequired}));
        // The page is needed for the call alone; its value is not used here.
        int page = -1;
        SetText(detail.get(), "txt" + std::to_string(n) + "_2", GetFragData(item.nItemId, page).strText);
    }
}

// Turns a random draw into an offset smaller than the span. The span is cut to a whole number
// first, and one below 1 in either direction gives 0, which avoids a remainder by zero. The
// remainder takes the sign of the draw, so a draw of 1234 with a span of -100.7 gives 34.
float CCollectLogic::CurveOffset(long draw, float span)
{
    const long whole = static_cast<long>(span);
    if (whole == 0)
        return 0.f;
    return static_cast<float>(draw % whole);
}

// Each increase is split into tens and ones: 23 makes two big pieces and then three small ones,
// started 0.2 seconds apart. The delay begins at 0 again for each slot, so the slots run side by
// side. kMostFlyIns caps the pieces of a slot, and what is left beyond it is not shown.
void CCollectLogic::ShowAnim(const long long increases[4], CWidgetForm* content)
{
    CButton* submit = Child<CButton>(content, "collect_frame_btn_u1");
    CWidgetForm* areas[4] = {};
    for (int slot = 1; slot <= 4; ++slot)
        areas[slot - 1] = Child<CWidgetForm>(content, "form" + std::to_string(slot));
    if (!submit || !areas[0] || !areas[1] || !areas[2] || !areas[3])
        return;
    const engine::Vec2 from = Centre(submit, submit);
    for (int slot = 0; slot < 4; ++slot) {
        // The size of the first area serves for the four targets; only the position differs.
        const engine::Vec2 to = Centre(areas[slot], areas[0]);
        float delay = 0.f;
        long long left = increases[slot];
        for (int made = 0; left > 0 && made < kMostFlyIns; ++made) {
            const bool big = left > 9;
            left -= big ? 10 : 1;
            if (engine::Node* show = CreatePerAnim(from, to, big, delay))
                content->addChild(show);
            delay += 0.2f;
        }
    }
}

engine::Node* CCollectLogic::CreatePerAnim(const engine::Vec2& from, const engine::Vec2& to, bool big, float delay)
{
    engine::BezierConfig path;
    path.endPosition = to;
    // The draws go into named variables because the order in which constructor arguments are
    // evaluated is unspecified. This way each draw has a fixed place in the curve.
    const long a = os::lrand48();
    const long b = os::lrand48();
    const long c = os::lrand48();
    const long d = os::lrand48();
    // The first control point is set off from the start and the second from the end, on each axis
    // by less than the distance between the two.
    path.controlPoint_1 = engine::Vec2(from.x + CurveOffset(a, to.x - from.x), from.y - CurveOffset(b, from.y - to.y));
    path.controlPoint_2 = engine::Vec2(to.x - CurveOffset(c, to.x - from.x), to.y + CurveOffset(d, from.y - to.y));

    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kFlyInEffect, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kFlyInEffect + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setVisible(true);
    show->setPosition(from);
    if (big)
        show->setScale(2.f);
    SFlyIn flyIn;
    // The piece waits out its delay and then flies for 1.5 seconds. The record keeps hold of
    // action and node, so ClearAnim can still ask isDone and detach the node afterwards.
    flyIn.action.reset(engine::Sequence::create(engine::Delay::create(delay), engine::BezierTo::create(1.5f, path)));
    flyIn.show.reset(show);
    flyIn.big = big;
    flyIn.delay = delay;
    show->runAction(flyIn.action.get());
    m_flyIns.push_back(flyIn);
    return show;
}

// With all set, running pieces go too, as when a page is rebuilt or the album closes. The iterator
// continues from what erase returns, since the erased one is no longer valid.
void CCollectLogic::ClearAnim(bool all)
{
    for (auto it = m_flyIns.begin(); it != m_flyIns.end();) {
        if (all || it->action->isDone()) {
            if (it->show->getParent())
                it->show->removeFromParentAndCleanup(true);
            it = m_flyIns.erase(it);
        } else {
            ++it;
        }
    }
}

void CCollectLogic::Update(float)
{
    ClearAnim(false);
}

} // namespace Dax
