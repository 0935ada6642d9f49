/*
 * Turns one chat record into a node made of positioned pieces: channel tag, badge, names, text and
 * item links. SetLineData copies the record into the members, then lays the header pieces and the
 * content from left to right at a shared pen position, m_fPenX. The row being written always sits
 * at y 0; when a new row is needed, what is already there is lifted by _UpdateChildrenPos, and
 * m_fHeight grows by the same amount. The piece builders read the copied members and return null
 * for a piece that does not apply. Touches on the name open a player menu, and touches on a link
 * rebuild the item from its slot in m_links and show its tip.
 */
#include "Logic/ChatLogic/ChatLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const int kTextWorld = 100120015;
const int kTextPrivateTag = 100120016;
const int kTextCommon = 100120017;
const int kTextTeam = 100120018;
const int kTextFaction = 100120019;
const int kTextHorn = 100120020;
const int kTextPrePlus = 100120021;
const int kTextNextPlus = 100120022;
// The ids for posts 1 to 5 are reached by adding the post less one, so post 3 reads 100120026.
// They have to stay consecutive.
const int kTextOfficeFirst = 100120024;  // posts 1-5
const int kTextOffice101 = 100120029;
const int kTextOffice102 = 100120030;
const int kTextTalk = 100120008;
const int kTextExplain = 200020004;

const engine::Color3B kPrivateWords(218, 112, 214);
const engine::Color3B kGMColour(255, 0, 0);
const engine::Color3B kNameColour(70, 160, 240);
const engine::Color3B kSystemNameColour(227, 207, 87);
const engine::Color3B kExplainColour(0, 201, 87);
const engine::Color3B kPlainLink(225, 225, 225);

StaticTextParam TextParam(int fontType, const engine::Color3B& colour, const std::string& text)
{
    StaticTextParam p;
    p.fontType = static_cast<unsigned int>(fontType);
    p.color = colour;
    p.text = text;
    return p;
}

// An empty text gives null instead of an empty widget, which the callers treat as a piece that is
// left out.
CStaticText* MakeStatic(int fontType, const engine::Color3B& colour, const std::string& text)
{
    if (text.empty())
        return nullptr;
    StaticTextParam p = TextParam(fontType, colour, text);
    return CStaticText::Node(&p);
}

}  // namespace

CChatLine::CChatLine() {}

CChatLine::~CChatLine() {}

CChatLine* CChatLine::Node(const ChatLineParam* param)
{
    return InitWidgetNode(new CChatLine(), [param](CChatLine* line) { return line->_Init(param); });
}

// Creates a new line exactly as Node does; it does not set up an existing one.
CChatLine* CChatLine::Init(const ChatLineParam* param)
{
    return Node(param);
}

// Font type, width and row gap have to be set before SetLineData runs, because wrapping and row
// lifting read them. A record that SetLineData refuses still gives success here, with a line that
// holds no pieces.
bool CChatLine::_Init(const ChatLineParam* param)
{
    if (!param || !CWidget::_Init(param))
        return false;
    m_nFontType = param->nFontType;
    m_fWidth = param->fWidth;
    // Converting a float that an int cannot hold is undefined in C++, so NaN, infinities and
    // magnitudes from one million up become width 0. With width 0 the text still advances, one
    // piece per row.
    m_nWidth = std::isfinite(param->fWidth) && std::fabs(param->fWidth) < 1e6f ? static_cast<int>(param->fWidth) : 0;
    // The table's value can lie past what an int holds once it is a float: stop at the ends.
    if (CChatDateMgr* store = CChatDateMgr::GetInstance())
        m_nRowGap = TruncToInt(PixelToPhysical(static_cast<float>(store->GetChatData().nChatHCaps1)));
    else
        m_nRowGap = static_cast<int>(PixelToPhysical(16));
    // The parameter is const while SetLineData takes a plain reference, so a copy is passed and
    // the caller's record keeps its sequence number.
    SChatBaseInfo record = param->record;
    record.usSeq = 0;
    SetLineData(record, true);
    return true;
}

bool CChatLine::MessageProc(unsigned long, const void*, unsigned int)
{
    return false;
}

float CChatLine::_Scale() const
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings ? settings->GetScale() : 1.f;
}

engine::Color3B CChatLine::ChannelColour(int channel)
{
    switch (channel) {
    case CHATCHANNEL_WORLD: return engine::Color3B(255, 215, 0);
    case CHATCHANNEL_COMMON: return engine::Color3B(225, 225, 225);
    case CHATCHANNEL_PRIVATE: return engine::Color3B(218, 112, 214);
    case CHATCHANNEL_TEAM: return engine::Color3B(135, 206, 235);
    case CHATCHANNEL_FACTION: return engine::Color3B(0, 201, 87);
    case CHATCHANNEL_HORN: return engine::Color3B(255, 153, 18);
    default: return engine::Color3B(255, 255, 255);
    }
}

// Item types 1 and 13 are coloured by their attribute count, other types by the template's default
// colour. A type 1 item with 4 attributes is green whatever its default colour; a type 2 item with
// default colour 4 is purple. When false is returned, out is left untouched.
bool CChatLine::LinkColour(int itemType, int defaultColour, int attrCount, engine::Color3B& out)
{
    if (itemType == 1 || itemType == 13) {
        if (attrCount >= 1 && attrCount <= 3)
            out = engine::Color3B(255, 255, 0);
        else if (attrCount == 4)
            out = engine::Color3B(0, 255, 0);
        else if (attrCount == 5)
            out = engine::Color3B(0, 0, 255);
        else if (attrCount == 6)
            out = engine::Color3B(160, 32, 240);
        else
            out = kPlainLink;
        return true;
    }
    switch (defaultColour) {
    case 0: out = kPlainLink; return true;
    case 1: out = engine::Color3B(255, 255, 0); return true;
    case 2: out = engine::Color3B(0, 255, 0); return true;
    case 3: out = engine::Color3B(0, 0, 255); return true;
    case 4: out = engine::Color3B(160, 32, 240); return true;
    case 5: out = engine::Color3B(255, 97, 0); return true;
    default: return false;  // the link text keeps its own colour
    }
}

// ---- pieces ----

CStaticText* CChatLine::_CreateChannel()
{
    // Indexed by channel number, which is not the order of the text ids: entry 1 is 100120017 and
    // entry 2 is 100120016.
    static const int kTags[6] = {kTextWorld, kTextCommon, kTextPrivateTag, kTextTeam, kTextFaction, kTextHorn};
    // A null tag makes SetLineData stop, so a line with a channel outside 0 to 5 gets no pieces at
    // all.
    if (m_nChannel < 0 || m_nChannel > 5 || !CLanguageWords::GetInstance())
        return nullptr;
    return MakeStatic(m_nFontType, ChannelColour(m_nChannel), "[" + UIText(kTags[m_nChannel]) + "]");
}

CStaticText* CChatLine::_CreatePrePlus()
{
    // The player's own private message shows the partner's name with words before it; one received
    // shows the sender's name with words after it, from _CreateNextPlus. The two conditions
    // exclude each other.
    if (m_nChannel != CHATCHANNEL_PRIVATE || !m_bOwn)
        return nullptr;
    return MakeStatic(m_nFontType, kPrivateWords, UIText(kTextPrePlus));
}

engine::Sprite* CChatLine::_CreateImage()
{
    // In an own private message the name on display is the partner's, so the badge has to follow
    // the partner's level too. Levels outside 1 to 3 draw no badge.
    const int vip = (m_bOwn && m_nChannel == CHATCHANNEL_PRIVATE) ? m_nPartnerVip : m_nSenderVip;
    if (vip < 1 || vip > 3)
        return nullptr;
    return engine::Sprite::createWithSpriteFrameName("currency_icon_chat_vip" + std::to_string(vip) + ".png");
}

CStaticText* CChatLine::_CreatGM()
{
    const int vip = (m_bOwn && m_nChannel == CHATCHANNEL_PRIVATE) ? m_nPartnerVip : m_nSenderVip;
    // The mark needs a VIP level of exactly 0, so it never stands beside a badge from
    // _CreateImage.
    if (vip != 0 || m_byGM != 1)
        return nullptr;
    return MakeStatic(m_nFontType, kGMColour, "[GM]");
}

CStaticText* CChatLine::_CreatBanghuiJob()
{
    // The post belongs to the sender, so it is left out where the partner's name is displayed
    // instead.
    if (m_ullSenderId == 0 || m_strSenderName.empty() || (m_bOwn && m_nChannel == CHATCHANNEL_PRIVATE))
        return nullptr;
    int id = 0;
    if (m_nPost >= 1 && m_nPost <= 5)
        id = kTextOfficeFirst + m_nPost - 1;
    else if (m_nPost == 101)
        id = kTextOffice101;
    else if (m_nPost == 102)
        id = kTextOffice102;
    else
        return nullptr;
    // Posts 1, 101 and 102 are shown in purple, posts 2 to 5 in green.
    const bool high = m_nPost == 1 || m_nPost == 101 || m_nPost == 102;
    return MakeStatic(m_nFontType, high ? engine::Color3B(160, 32, 240) : engine::Color3B(0, 255, 0), UIText(id));
}

CLinkText* CChatLine::_CreateAnotherName()
{
    if (m_ullSenderId == 0 || m_strSenderName.empty())
        return nullptr;
    const std::string& name = (m_bOwn && m_nChannel == CHATCHANNEL_PRIVATE) ? m_strPartnerName : m_strSenderName;
    if (name.empty())
        return nullptr;
    // The system sender's look follows the record's own mark, never its name: a server
    // line may carry that name (or the all-ones id) and stays a player's.
    StaticTextParam p = TextParam(m_nFontType, m_bClientMade ? kSystemNameColour : kNameColour, name);
    p.isEnable = true;
    return CLinkText::Node(&p);
}

CStaticText* CChatLine::_CreateNextPlus()
{
    if (m_nChannel != CHATCHANNEL_PRIVATE || m_bOwn)
        return nullptr;
    return MakeStatic(m_nFontType, kPrivateWords, UIText(kTextNextPlus));
}

CStaticText* CChatLine::_CreatTalk()
{
    if (m_nChannel < 0 || m_nChannel > 5)
        return nullptr;
    return MakeStatic(m_nFontType, ChannelColour(m_nChannel), UIText(kTextTalk));
}

// Kind 1 is the explanation text with its own colour; any other kind takes the channel's colour.
CStaticText* CChatLine::CreatOneStatic(std::string text, unsigned char kind)
{
    if (text.empty())
        return nullptr;
    StaticTextParam p = TextParam(m_nFontType, kind == 1 ? kExplainColour : ChannelColour(m_nChannel), text);
    // The same scaled gap that _UpdateChildrenPos puts between rows.
    p.returnOffset = static_cast<float>(m_nRowGap) * _Scale();
    return CStaticText::Node(&p);
}

CLinkText* CChatLine::_CreateLinkText(int index)
{
    // Only the ten slots of the record can be named.
    if (index < 0 || index >= kChatMaxLinks)
        return nullptr;
    const SGoodsInfoRes& link = m_links[index];
    if (link.nKind != 0)
        return nullptr;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The cast turns a template that is no CItem into null, which is handled like a missing one:
    // the mark then draws no link.
    CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(
                                  ECT_ITEM, static_cast<unsigned int>(link.item.nTempletId)))
                            : nullptr;
    if (!item)
        return nullptr;
    StaticTextParam p = TextParam(m_nFontType, engine::Color3B(255, 255, 255), item->GetItemName());
    p.isEnable = true;
    LinkColour(item->GetItemType(), item->GetDefaultColor(), link.item.byAttrCount, p.color);
    if (p.text.empty())
        return nullptr;
    CLinkText* text = CLinkText::Node(&p);
    // The slot number travels as the widget's name; _OnTouchLink reads it back to find the goods.
    if (text)
        text->SetName(IntToString(index));
    return text;
}

// ---- layout ----

void CChatLine::_Copy(const SGoodsInfoRes* links)
{
    for (int i = 0; i < kChatMaxLinks; ++i)
        m_links[i] = links[i];
}

// Puts the piece on the bottom row at the pen but does not move the pen; the caller adds the width
// afterwards.
void CChatLine::_AddAtPen(engine::Node* piece, int z, int tag)
{
    piece->setPosition(engine::Vec2(m_fPenX, 0.f));
    addChild(piece, z, tag);
}

// Makes room for a row at the bottom by raising the widgets already present. It has to run before
// newRow is added, or the new row would be raised as well. With a row 20 high, a gap of 6 and
// scale 1, everything moves up by 26 and a height of 20 becomes 46.
void CChatLine::_UpdateChildrenPos(CWidget* newRow, engine::Sprite* badge)
{
    const float lift = newRow->getContentSize().height + static_cast<float>(m_nRowGap) * _Scale();
    CWidget* firstWidget = nullptr;
    for (engine::Node* child : getChildren()) {
        CWidget* widget = dynamic_cast<CWidget*>(child);
        if (!widget)
            continue;
        widget->setPositionY(widget->getPositionY() + lift);
        if (!firstWidget)
            firstWidget = widget;
    }
    // The badge is a plain sprite, so the loop passes over it; it takes the new height of the
    // first widget found to stay level with it.
    if (badge && firstWidget)
        badge->setPositionY(firstWidget->getPositionY());
    m_fHeight += lift;
}

void CChatLine::_ParseContent(int& start, int& length, bool& mark) const
{
    // Measures the text from start up to the next link mark or the end. For 7 bytes with a mark at
    // index 3, start 0 gives length 3 with a mark, and start 4 gives length 3 without one. A mark
    // right at start gives length 0.
    const size_t from = static_cast<size_t>(start);
    const size_t at = m_strContent.find(kChatLinkMark, from);
    mark = at != std::string::npos;
    length = static_cast<int>((mark ? at : m_strContent.size()) - from);
}

namespace {

// The display factor of the text measure: what the font lays texts out at.
float DisplayFactor()
{
    // A 960x540 frame gives 0.8 and widths 800 and 854 give 0.75. From 1024 up it is 1; otherwise
    // the smaller ratio to 960x640 counts, so 480x320 gives 0.5.
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
    float f = 1.f;
    if (w == 960 && h == 540)
        f = 0.8f;
    else if (w == 800 || w == 854)
        f = 0.75f;
    else if (w >= 1024)
        f = 1.f;
    else
        f = std::min(frame.width / 960.f, frame.height / 640.f);
    // SplitRow divides by this factor, so an empty frame size must not yield zero.
    return f > 0.f ? f : 1.f;
}

// The first row of a text from pen x0 in a width: the pieces while the pen stays
// within it (at least one piece), the rest of the text after them, and whether it was cut.
bool SplitRow(const std::string& text, int x0, int width, float f, std::string& row, std::string& rest)
{
    row.clear();
    rest.clear();
    if (text.empty())
        return false;
    StaticTextParam p;
    p.text = text;
    // The pieces below are a reference into this widget, so it is held until the split is done.
    engine::RefPtr<CStaticText> measure(CStaticText::Node(&p));
    if (!measure)
        return false;
    const GlyphRectList& pieces = measure->GetTextInfos();
    int x = x0;
    size_t i = 0;
    for (; i < pieces.size(); ++i) {
        // The pen is cut to a whole number after each piece. From x0 90 in width 100 with factor
        // 0.5, a piece 5 wide moves it to 100 and is kept, since only a pen beyond the width ends
        // the row; the next would reach 110 and is left for the rest.
        x = static_cast<int>(static_cast<float>(x) + pieces[i].second.size.width / f);
        if (x > width)
            break;
        row += pieces[i].first;
    }
    // Everything fitted: row holds all pieces, rest stays empty, and false tells the caller that
    // no further row is needed.
    if (i == pieces.size())
        return false;
    size_t kept = i;
    // Takes one piece even if it is too wide. Without this the row would be empty and a narrow
    // width would never use up any text.
    if (row.empty()) {
        row = pieces[i].first;
        kept = i + 1;
    }
    // The pieces are the text's own bytes in order (colour codes draw no piece): the
    // rest starts after the last kept piece.
    size_t cut = 0;
    // Searching from the last cut keeps repeated characters apart: for "aab" with two pieces kept,
    // the finds are at 0 and 1, the cut is 2 and the rest is "b".
    for (size_t k = 0; k < kept; ++k) {
        const size_t at = text.find(pieces[k].first, cut);
        if (at == std::string::npos)
            break;
        cut = at + pieces[k].first.size();
    }
    rest = text.substr(std::min(cut, text.size()));
    return true;
}

}  // namespace

// Splits a text into up to three rows. Only the first starts at x0, the others at the left edge;
// wrapped reports that the first row could not take the whole text.
void CChatLine::GetStr(const std::string& text, std::string& first, std::string& second, std::string& third, int x0,
                       bool& wrapped) const
{
    first.clear();
    second.clear();
    third.clear();
    wrapped = false;
    if (text.empty())
        return;
    const float f = DisplayFactor();
    std::string rest, restOfRest, dropped;
    wrapped = SplitRow(text, x0, m_nWidth, f, first, rest);
    if (!wrapped)
        return;
    // Three rows at most; what lies beyond is not even measured.
    if (SplitRow(rest, 0, m_nWidth, f, second, restOfRest))
        SplitRow(restOfRest, 0, m_nWidth, f, third, dropped);
}

// Lays one run of text from the current pen and leaves the pen where the next piece goes. The
// first row joins the current bottom row; the second and third each push the earlier rows up and
// start at x 0.
void CChatLine::_LaySegment(const std::string& segment, unsigned char kind)
{
    std::string first, second, third;
    bool wrapped = false;
    GetStr(segment, first, second, third, static_cast<int>(m_fPenX), wrapped);
    CWidget* last = nullptr;
    if (CStaticText* one = CreatOneStatic(first, kind)) {
        _AddAtPen(one, 1, kTagText);
        // A wrapped first row ends its line, so the pen returns to the left edge; otherwise the
        // next piece continues right after this one.
        m_fPenX = wrapped ? 0.f : m_fPenX + one->getContentSize().width;
    } else if (wrapped) {
        m_fPenX = 0.f;
    }
    if (CStaticText* two = CreatOneStatic(second, kind)) {
        // The lift comes before the add so that the new row itself stays at y 0.
        _UpdateChildrenPos(two, m_pBadge);
        _AddAtPen(two, 1, kTagText);
        last = two;
    }
    if (CStaticText* three = CreatOneStatic(third, kind)) {
        m_fPenX = 0.f;
        _UpdateChildrenPos(three, m_pBadge);
        _AddAtPen(three, 1, kTagText);
        last = three;
    }
    // The pen is still 0 after a wrap, so it now moves to the end of the last row: a row 120 wide
    // in a width of 300 leaves it at 120.
    if (last) {
        const float w = last->getContentSize().width;
        const float width = static_cast<float>(m_nWidth);
        if (w > width)
            m_fPenX = w - width;
        else if (w == width)
            m_fPenX = 0.f;
        else
            m_fPenX += w;
    }
}

// Fills the line from a record. Without withContent the message text and its links are skipped,
// while the header and a due explanation are still laid. It removes no children, so it expects a
// line that has no pieces yet.
void CChatLine::SetLineData(SChatBaseInfo& record, bool withContent)
{
    // These checks and the one for the hero come before any member is changed, so a refused record
    // leaves the line as it was.
    if (record.nChannel == CHATCHANNEL_ALL || record.strSenderName.empty() || record.strContent.empty())
        return;
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    m_nChannel = record.nChannel;
    m_ullSenderId = record.ullSenderId;
    m_ullPartnerId = record.ullPartnerId;
    m_strSenderName = record.strSenderName;
    m_strPartnerName = record.strPartnerName;
    m_strContent = record.strContent;
    m_nPost = record.nPost;
    m_nValueB = record.nValueB;
    m_nSenderVip = record.sVipType;
    m_nPartnerVip = record.sPartnerVipType;
    m_byGM = record.byGM;
    m_nFlagE = record.nFlagE;
    m_nFlagF = record.nFlagF;
    m_bClientMade = record.bClientMade;
    // The piece builders below choose between sender and partner by this flag, so it has to be set
    // before they run.
    m_bOwn = record.ullSenderId == hero->GetEntityID();
    _Copy(record.links);

    m_fPenX = 0.f;
    m_fHeight = 0.f;
    m_pBadge = nullptr;
    // The tag is the one piece that must exist: its height is the starting height of the line, to
    // which each later row is added.
    CStaticText* tag = _CreateChannel();
    if (!tag)
        return;
    _AddAtPen(tag, 1, kTagChannel);
    m_fPenX += tag->getContentSize().width;
    m_fHeight = tag->getContentSize().height;

    if (CStaticText* prefix = _CreatePrePlus()) {
        // The prefix and the post can share one tag value because no line has both: the prefix
        // needs an own private message, which _CreatBanghuiJob turns down.
        _AddAtPen(prefix, 1, kTagPrefixOrOffice);
        m_fPenX += prefix->getContentSize().width;
    }
    if (engine::Sprite* badge = _CreateImage()) {
        // With the anchor in the lower left corner, the pen position is the badge's left edge and
        // the width added below leads to its right edge.
        badge->setAnchorPoint(engine::Vec2(0.f, 0.f));
        _AddAtPen(badge, 1, kTagBadge);
        m_fPenX += badge->getContentSize().width;
        m_pBadge = badge;
    }
    if (CStaticText* gm = _CreatGM()) {
        _AddAtPen(gm, 1, kTagGM);
        m_fPenX += gm->getContentSize().width;
    }
    if (CStaticText* office = _CreatBanghuiJob()) {
        _AddAtPen(office, 1, kTagPrefixOrOffice);
        m_fPenX += office->getContentSize().width;
    }
    if (CLinkText* name = _CreateAnotherName()) {
        name->SetEventListener(this, static_cast<WidgetHandler>(&CChatLine::_NameTouched));
        _AddAtPen(name, 2, kTagName);
        m_fPenX += name->getContentSize().width;
    }
    if (CStaticText* suffix = _CreateNextPlus()) {
        _AddAtPen(suffix, 1, kTagSuffixOrTalk);
        m_fPenX += suffix->getContentSize().width;
    }
    if (CStaticText* talk = _CreatTalk()) {
        _AddAtPen(talk, 1, kTagSuffixOrTalk);
        m_fPenX += talk->getContentSize().width;
    }

    if (withContent) {
        // Counts marks, not links made. If slot 0 yields no link, the second mark still takes slot
        // 1, so later links keep matching their goods.
        int index = -1;
        int start = 0;
        const int size = static_cast<int>(m_strContent.size());
        // Each pass uses up the text before a mark plus the mark's single byte, so two adjacent
        // marks still advance. Without a mark the length reaches the end and the loop finishes.
        while (start < size) {
            int length = 0;
            bool mark = false;
            _ParseContent(start, length, mark);
            _LaySegment(m_strContent.substr(static_cast<size_t>(start), static_cast<size_t>(length)), 0);
            if (mark) {
                ++index;
                // Marks past the tenth name no slot and make no link.
                if (CLinkText* link = _CreateLinkText(index)) {
                    // The size is read before the touch area is enlarged. _UpdateChildrenPos adds
                    // the row gap itself, so enlarging the link first would count the gap twice.
                    const engine::Size size0 = link->getContentSize();
                    // A link is never split: if it does not fit, it moves whole to a new row. With
                    // the pen at 280, a link 50 wide and a width of 300, the row is lifted, the
                    // link goes to x 0 and the pen ends at 50.
                    if (m_fPenX + size0.width > static_cast<float>(m_nWidth)) {
                        _UpdateChildrenPos(link, m_pBadge);
                        m_fPenX = 0.f;
                    }
                    link->setPosition(engine::Vec2(m_fPenX, 0.f));
                    m_fPenX += size0.width;
                    // The touch area covers the gap between the rows.
                    link->setContentSize(
                        engine::Size(size0.width, size0.height + static_cast<float>(m_nRowGap) * _Scale()));
                    link->SetEventListener(this, static_cast<WidgetHandler>(&CChatLine::_LinkTouched));
                    addChild(link, 2, kTagLink);
                }
            }
            start += length + (mark ? 1 : 0);
        }
    }

    bool explain = false;
    for (const SGoodsInfoRes& link : m_links)
        explain = explain || link.nExplain > 0;
    CChatDateMgr* store = CChatDateMgr::GetInstance();
    // The explanation follows at the pen when at least one slot asks for it and the player's level
    // is not above the limit: with a limit of 30, level 30 still sees it and level 31 does not.
    if (explain && store && static_cast<int>(hero->GetLevel()) <= store->GetChatData().nCheckTxtLevel)
        _LaySegment(UIText(kTextExplain), 1);

    // The line reports its full width however short the text is, and a small margin is added above
    // the summed rows.
    setContentSize(engine::Size(static_cast<float>(m_nWidth), m_fHeight + PixelToPhysical(5)));
}

// ---- touches ----

void CChatLine::_NameTouched(CWidget* widget)
{
    // A widget of another type becomes null here, and _OnTouchName returns on null.
    _OnTouchName(dynamic_cast<CLinkText*>(widget));
}

void CChatLine::_LinkTouched(CWidget* widget)
{
    _OnTouchLink(dynamic_cast<CLinkText*>(widget));
}

void CChatLine::_OnTouchName(CLinkText* link)
{
    CRole* hero = CRole::GetInstance();
    // The client's own records (the system sender) name nobody, whatever they carry; a
    // server line under the system sender's name is a player's and opens the menu.
    if (!link || m_ullSenderId == 0 || !hero || m_bClientMade)
        return;
    // The displayed text is the partner's name in an own private message, so that line passes this
    // check and can open the menu.
    const std::string name = link->GetText();
    if (name == hero->GetName())
        return;
    const unsigned long long heroId = hero->GetEntityID();
    unsigned long long player = 0;
    if (m_nChannel == CHATCHANNEL_PRIVATE) {
        // Picks the other side of the conversation: the partner if the player wrote the line,
        // otherwise the sender.
        player = m_ullSenderId == heroId ? m_ullPartnerId : m_ullSenderId;
    } else {
        // Compares ids as well as names, so an own line is still recognised when the name on it
        // differs from the hero's present one.
        if (m_ullSenderId == heroId)
            return;
        player = m_ullSenderId;
    }
    CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance();
    if (!menu)
        return;
    // The menu's point lies one link width to the right of the link's anchor and 80 scaled units
    // below it.
    const engine::Vec2 at =
        link->convertToWorldSpaceAR(engine::Vec2(link->getContentSize().width, -PixelToPhysical(80)));
    // The functions are added between a successful InitShow and FinishShow, which receives the
    // position.
    if (!menu->InitShow(name, player, CInterfaceFunEx::kEntryChat))
        return;
    static const int kFunctions[] = {CInterfaceFunEx::kView, CInterfaceFunEx::kStall, CInterfaceFunEx::kMarry,
                                     CInterfaceFunEx::kTeam, CInterfaceFunEx::kGuild, CInterfaceFunEx::kTalk,
                                     CInterfaceFunEx::kFriend};
    for (int f : kFunctions)
        menu->AddFunction(f);
    menu->FinishShow(at.x, at.y, CInterfaceFunEx::kAlignBottom);
}

void CChatLine::_OnTouchLink(CLinkText* link)
{
    if (!link)
        return;
    // Only the names this line gives its links ("0" to "9") lead to a slot.
    const std::string name = link->GetName();
    if (name.size() != 1 || name[0] < '0' || name[0] > '9')
        return;
    // The name is a single digit by now, so the index lies within the ten slots.
    const SGoodsInfoRes& goods = m_links[StringToInt(name.c_str())];
    const ItemInfoBase& info = goods.item;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet =
        templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(info.nTempletId)) : nullptr;
    if (!templet)
        return;
    // A separate object is built so that the values from the message do not alter the shared
    // template. The unique_ptr frees it on every return; item merely points to it.
    std::unique_ptr<ITemplet> object(templates->CreateObjectBySpcTP(
        templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(info.nTempletId)), ECT_ITEM,
        nullptr));
    CItem* item = dynamic_cast<CItem*>(object.get());
    if (!item)
        return;
    // Equipment receives the full set of values from the record, plain items just binding, id and
    // count. An item of another class keeps what its creation gave it.
    if (object->ClassType() == ECT_EQUIPMENT) {
        CEquipment* equipment = static_cast<CEquipment*>(item);
        equipment->SetItemInstanceID(info.ullItemId);
        equipment->SetIntensifyLV(info.byStrengthen);
        equipment->SetFullAppend(info.byFullAppend);
        equipment->SetAttributs(info.byAttrCount);
        // Starts from an empty list so that the attributes shown are those of the record.
        equipment->ClearExpandAttribute();
        // The count comes from the record and may exceed the array, so the loop is limited to the
        // entries the array has.
        const int pairs = std::min<int>(info.byAttrCount, kChatMaxAttributes);
        for (int i = 0; i < pairs; ++i)
            equipment->AddExpandAttribute(info.attrs[i].nType, info.attrs[i].nGrade);
        equipment->SetIsBind(info.byBound);
        equipment->SetLostTime(static_cast<long long>(info.nExpiry));
        equipment->SetItemCurrentNum(info.nCount);
    } else if (object->ClassType() == ECT_ITEM) {
        item->SetIsBind(info.byBound);
        item->SetItemInstanceID(info.ullItemId);
        item->SetItemCurrentNum(info.nCount);
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, info.nTipValue);
}

}  // namespace Dax
