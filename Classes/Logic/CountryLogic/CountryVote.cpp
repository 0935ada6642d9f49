/*
 * Runs the buff vote from the ballot button to the result window. A count message fills m_votes,
 * starts the countdown and brings up the main screen button; its click opens the ballot, where a
 * chosen icon sets m_nSelectedBuff and the vote button sends it. The result message replaces the
 * ballot with the result button and window. Update needs the elapsed seconds regularly: it runs
 * the voting countdown first and then the result period, after which it closes everything. The
 * order of m_votes ties icons, counts and the default choice together.
 */
#include "Logic/CountryLogic/CountryVote.h"

#include <string>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Row of the global constant table that holds the minimum hero level for taking part.
const int kLevelConstant = 1006;
// Seeds m_votes with zero counts, so the ballot has candidates to show before a count message has
// replaced them.
const int kDefaultCandidates[] = {22214, 22218, 22219, 22220};
const char* const kCountTexts[CCountryVote::kMaxCandidates] = {"static_txt12", "static_txt13", "static_txt14",
                                                              "static_txt15"};
const char* const kIcons[CCountryVote::kMaxCandidates] = {"buff1", "buff2", "buff3", "buff4"};
const char* const kMarkerFrame = "currency_warning.png";

// Without a world object this gives 0, the value with which the vote button may open and the
// result period keeps running.
unsigned char WarState()
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    return world ? world->GetCountryBattleState() : 0;
}

// An icon value of "12" gives the frame name "buff_64_12.png".
std::string Picture(const SBuffData& buff)
{
    return "buff_64_" + buff.icon + ".png";
}

// Null means there is no manager or no such buff; each caller checks before using the data.
const SBuffData* Buff(int id)
{
    CBuffDataMgr* buffs = CBuffDataMgr::GetInstance();
    return buffs ? buffs->GetBuffData(id) : nullptr;
}

// The text pointer must not be null. The wrap width is read from the layout's box before the new
// text can alter the content size.
void Label(CStaticText* text, int id)
{
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(UIText(id));
}

} // namespace

const char* const CCountryVote::kVoteBtnLayout = "ui/main_toupiao.ui";
const char* const CCountryVote::kResultBtnLayout = "ui/main_depiao.ui";
const char* const CCountryVote::kVoteLayout = "ui/country_zhengba_toupiao.ui";
const char* const CCountryVote::kResultLayout = "ui/country_zhengba_depiao.ui";
const char* const CCountryVote::kSheet = "ui/currency_toupiao.plist";
const char* const CCountryVote::kLog = "CountryVote.log";
// "王城战投票界面有误，请把CountryVote.log发给Mirk" in GBK.
const char CCountryVote::kReport[] =
    "\xcd\xf5\xb3\xc7\xd5\xbd\xcd\xb6\xc6\xb1\xbd\xe7\xc3\xe6\xd3\xd0\xce\xf3\xa3\xac\xc7\xeb\xb0\xd1"
    "CountryVote.log"
    "\xb7\xa2\xb8\xf8"
    "Mirk";

// The sheet is loaded for the lifetime of the object, since the marker is created from a sprite
// frame each time the ballot opens.
CCountryVote::CCountryVote()
{
    for (int buff : kDefaultCandidates) m_votes[buff] = 0;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

CCountryVote::~CCountryVote()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/currency_toupiao.pvr");
    _CloseVoteBtn();
    _CloseResultBtn();
    _CloseVoteUI();
    _CloseResultUI();
    RemoveForm();
}

// Shows the fixed message through the report call and writes the specific cause to the log. Both
// strings go in as "%s" arguments, so a percent sign in them is not taken for a format.
void CCountryVote::_Report(const char* diagnostic)
{
    ReportNoFileInfo("%s", kReport);
    Sarnik::CLog::Log(kLog, "%s", diagnostic);
}

// A hero takes part at or above the configured level and only with a guild. A missing constant or
// hero counts as not eligible.
bool CCountryVote::_Eligible()
{
    CGlobalData* constants = CGlobalData::GetInstance();
    const GlobalData* level = constants ? constants->GetGlobalData(kLevelConstant) : nullptr;
    CRole* hero = CRole::GetInstance();
    if (!level || !hero) return false;
    if (static_cast<long long>(hero->GetAttribute(EPA_LEVEL)) < level->value) return false;
    // The hero's own guild id: the guild manager's record can lag behind it.
    return hero->GetBanghuiID() != 0;
}

// Two countdowns in sequence: while voting seconds remain, the result period does not move. With
// 0.3 s left and a dt of 0.5 the value becomes -0.2, the button shows 0 because the cast
// truncates, and the next call goes on to the result part.
void CCountryVote::Update(float dt)
{
    if (m_fSecondsLeft >= 0.0f) {
        m_fSecondsLeft -= dt;
        _ShowLeftTime();
        return;
    }
    if (!m_bResultShown) return;
    // Any war state other than 0 ends the result period at once, whatever time is left.
    if (m_fResultLeft >= 0.0f && WarState() == 0) {
        m_fResultLeft -= dt;
        return;
    }
    _CloseVoteBtn();
    _CloseResultBtn();
    _CloseVoteUI();
    _CloseResultUI();
}

// Handles the two local close messages and the two server messages. It returns 1 for every id,
// including those it ignores.
int CCountryVote::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kCountryVoteClose:
        _CloseVoteUI();
        break;
    case MsgId::kCountryVoteResultClose:
        _CloseResultUI();
        break;
    case MsgId::kCountryVoteNumbers:
        _DealWithVoteNum(payload, length);
        break;
    case MsgId::kCountryVoteResult:
        _DealWithResult(payload, length);
        break;
    default:
        break;
    }
    return 1;
}

// The body is a candidate count, the buff ids, a second count, the vote numbers and the seconds
// left. Everything is read into locals and stored only once the whole message has parsed, so a
// truncated one leaves the current ballot as it was.
void CCountryVote::_DealWithVoteNum(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::map<int, int> votes;
    const short n = in.ReadINT16();
    if (in.Failed() || n < 0) {
        ReportNoFileInfo("146115 of %u bytes dropped", length);
        return;
    }
    // Checked before the ids are read, so an oversized count never drives the loop. The candidates
    // are emptied and the countdown keeps its old value.
    if (n > kMaxCandidates) {
        m_votes.clear();
        _Report(("vote buff num erro:[" + std::to_string(n) + "]").c_str());
        return;
    }
    std::vector<int> ids;
    for (short i = 0; i < n; ++i) ids.push_back(in.ReadINT());
    const short m = in.ReadINT16();
    if (in.Failed() || m < 0) {
        ReportNoFileInfo("146115 of %u bytes dropped", length);
        return;
    }
    // Starting at 0 covers candidates for which no number was sent. A repeated id collapses into
    // one entry.
    for (int id : ids) votes[id] = 0;
    if (m > kMaxCandidates) {
        // The ids were fine, so the new candidates are kept with zero votes although the numbers
        // are refused.
        m_votes = votes;
        _Report(("vote buff num erro:[" + std::to_string(m) + "]").c_str());
        return;
    }
    // Counts beyond the candidates are read and dropped.
    std::vector<int> counts;
    for (short i = 0; i < m; ++i) counts.push_back(in.ReadINT());
    const int seconds = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("146115 of %u bytes dropped", length);
        return;
    }
    // Numbers are handed out in map order, which is ascending buff id: with the candidates 22214
    // and 22218 and the numbers 5 and 9, 22214 gets 5 and 22218 gets 9.
    auto entry = votes.begin();
    for (size_t i = 0; i < counts.size() && entry != votes.end(); ++i, ++entry) entry->second = counts[i];
    m_votes = votes;
    m_fSecondsLeft = static_cast<float>(seconds);
    // The numbers and countdown are stored even during a war; only the button and the visible
    // counts are left alone.
    if (WarState() != 0) return;
    // Both calls can be repeated: the button is not created twice, and the counts are written only
    // when the ballot is open.
    _OpenVoteBtn();
    _ShowVoteNum();
}

void CCountryVote::_DealWithResult(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int buff = in.ReadINT();
    const int votes = in.ReadINT();
    // The read still matters for the length check: a message that ends after the first two ints is
    // dropped.
    in.ReadINT();  // not used
    if (in.Failed()) {
        ReportNoFileInfo("146116 of %u bytes dropped", length);
        return;
    }
    m_nWinBuff = buff;
    m_nWinVotes = votes;
    // Stored before the eligibility test, so heroes who see no result window still have the
    // winning buff in the world state.
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance()) world->SetCountryDebuff(buff);
    if (!_Eligible() || WarState() == 1) return;
    // The ballot and its button go first, so they do not stay on screen beside the result.
    _CloseVoteUI();
    _CloseVoteBtn();
    _OpenResultBtn();
    _OpenResultShowUI();
    // This period starts to run only when the voting countdown in Update has gone below zero.
    m_fResultLeft = kResultSeconds;
    m_bResultShown = true;
}

// Does nothing for a hero who may not vote or when the button is already up. A failed load and a
// missing child are handled alike: report, close and leave room for a later attempt.
void CCountryVote::_OpenVoteBtn()
{
    if (!_Eligible() || m_voteBtn.GetWindow()) return;
    CButton* button = m_voteBtn.Load(kVoteBtnLayout) ? m_voteBtn.Find<CButton>("mainUI_btn_toupiao_u1") : nullptr;
    if (!button) {
        _Report("init vote button ui failed.");
        m_voteBtn.Close();
        return;
    }
    button->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryVote::OnMainVoteBtnClick));
    m_voteBtn.GetWindow()->setVisible(true);
    m_voteBtn.Place();
}

// Does not test eligibility itself; _DealWithResult has done so before calling.
void CCountryVote::_OpenResultBtn()
{
    if (m_resultBtn.GetWindow()) return;
    CButton* button = m_resultBtn.Load(kResultBtnLayout) ? m_resultBtn.Find<CButton>("mainUI_btn_depiao_u1") : nullptr;
    if (!button) {
        _Report("init result button ui failed.");
        m_resultBtn.Close();
        return;
    }
    button->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryVote::OnMainResultBtnClick));
    m_resultBtn.GetWindow()->setVisible(true);
    m_resultBtn.Place();
}

// Gathers all required widgets first and checks them together, so one missing child closes the
// ballot before anything is filled in. The vote button is the exception: without it the ballot
// still opens.
void CCountryVote::_OpenVoteUI()
{
    if (m_vote.GetWindow()) return;
    if (!m_vote.Load(kVoteLayout)) {
        _Report("init vote ui failed.");
        return;
    }
    for (int i = 0; i < kMaxCandidates; ++i) m_vote.Bind(kCountTexts[i], m_pCounts[i]);
    m_vote.Bind("static_txt16", m_pDescription);
    std::vector<std::pair<CStaticText*, int>> labels;
    CStaticText* label = m_vote.Find<CStaticText>("static_txt17");
    labels.emplace_back(label, 108910001);
    // static_txt1 to static_txt7 take consecutive texts, so i = 3 gets 108910004; static_txt8 to
    // static_txt11 share 108910009.
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "static_txt" + std::to_string(i);
        labels.emplace_back(m_vote.Find<CStaticText>(name.c_str()), i <= 7 ? 108910001 + i : 108910009);
    }
    CButton* close = m_vote.Find<CButton>("currency_btn_close_u1");
    CIcon* icons[kMaxCandidates] = {};
    for (int i = 0; i < kMaxCandidates; ++i) icons[i] = m_vote.Find<CIcon>(kIcons[i]);
    bool complete = m_vote.AllBound() && close;
    for (const auto& l : labels) complete = complete && l.first;
    for (CIcon* icon : icons) complete = complete && icon;
    if (!complete) {
        _Report("get child failed.");
        _CloseVoteUI();
        return;
    }
    m_pDescription->SetReturnWidth(m_pDescription->getContentSize().width);
    for (const auto& l : labels) Label(l.first, l.second);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryVote::OnVoteCloseBtnClick));
    for (CIcon* icon : icons)
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCountryVote::OnVoteBuffItemClick));

    // The lowest buff id is preselected, 22214 with the default candidates. It belongs to the
    // first icon, which is where the marker is placed below.
    if (!m_votes.empty()) m_nSelectedBuff = m_votes.begin()->first;
    int i = 0;
    for (const auto& candidate : m_votes) {
        if (i >= kMaxCandidates) break;
        if (const SBuffData* buff = Buff(candidate.first)) {
            icons[i]->SetForeImage(Picture(*buff));
            // The tag carries the buff id; OnVoteBuffItemClick reads it back to learn which
            // candidate was chosen.
            icons[i]->setTag(candidate.first);
        }
        // Advances even for a buff without data, so the later icons stay in step with the counts
        // written by _ShowVoteNum.
        ++i;
    }
    _ShowVoteNum();
    if (!m_pMarker) {
        m_pMarker = engine::Sprite::createWithSpriteFrameName(kMarkerFrame);
        if (m_pMarker) {
            const engine::Size s = m_pMarker->getContentSize();
            const engine::Size b = icons[0]->getContentSize();
            if (s.width > 0.f && s.height > 0.f) {
                // Scaled to cover the first icon: a 32 wide marker on a 64 wide icon gets a factor
                // of 2. Later selections only move the marker and keep this scale.
                m_pMarker->setScaleX(b.width / s.width);
                m_pMarker->setScaleY(b.height / s.height);
            }
            m_pMarker->setAnchorPoint(engine::Vec2(0, 0));
            m_pMarker->setPosition(icons[0]->getPosition());
            // No extra reference is taken; the window owns the marker, and m_pMarker is valid only
            // as long as the ballot is open.
            m_vote.GetWindow()->addChild(m_pMarker);
        }
    }
    _ShowBuffInfo();
    m_pVoteButton = m_vote.Find<CButton>("currency_btn411");
    if (m_pVoteButton) {
        m_pVoteButton->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryVote::OnVoteBtnClick));
        _ShowLeftTime();
        // m_bVoted outlives the window, so reopening the ballot after voting does not enable the
        // button again.
        m_pVoteButton->SetIsEnable(!m_bVoted);
    }
    if (!m_vote.Place()) _CloseVoteUI();
}

// Reached from the result message and from the result button, and does nothing if the window is
// already open. It needs m_nWinBuff and m_nWinVotes to be set beforehand.
void CCountryVote::_OpenResultShowUI()
{
    if (m_result.GetWindow()) return;
    if (!m_result.Load(kResultLayout)) {
        _Report("init vote result ui failed.");
        return;
    }
    CStaticText* txt11 = m_result.Find<CStaticText>("static_txt11");
    CStaticText* txt1 = m_result.Find<CStaticText>("static_txt1");
    CStaticText* txt8 = m_result.Find<CStaticText>("static_txt8");
    CStaticText* count = m_result.Find<CStaticText>("static_txt9");
    CStaticText* description = m_result.Find<CStaticText>("static_txt10");
    CButton* close = m_result.Find<CButton>("currency_btn_close_u1");
    CIcon* icon = m_result.Find<CIcon>("buff1");
    if (!txt11 || !txt1 || !txt8 || !count || !description || !close || !icon) {
        _Report("get child failed.");
        _CloseResultUI();
        return;
    }
    // Looked up before any text is set: a winner without buff data is reported and the window
    // closed, not shown half filled.
    const SBuffData* buff = Buff(m_nWinBuff);
    if (!buff) {
        _Report(("get buff data failed. buff id:" + std::to_string(m_nWinBuff)).c_str());
        _CloseResultUI();
        return;
    }
    Label(txt11, 108910011);
    Label(txt1, 108910012);
    Label(txt8, 108910009);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryVote::OnResultCloseBtnClick));
    icon->SetForeImage(Picture(*buff));
    count->SetText(std::to_string(m_nWinVotes));
    description->SetReturnWidth(description->getContentSize().width);
    description->SetText(buff->description);
    if (!m_result.Place()) _CloseResultUI();
}

// Walks m_votes in the same order as the icon loop in _OpenVoteUI, which keeps each number under
// its own icon.
void CCountryVote::_ShowVoteNum()
{
    if (!m_vote.GetWindow()) return;
    int i = 0;
    for (const auto& candidate : m_votes) {
        if (i >= kMaxCandidates) break;
        if (m_pCounts[i]) m_pCounts[i]->SetText(std::to_string(candidate.second));
        ++i;
    }
}

// A selected id without data blanks the description, so the text of the previous choice does not
// remain.
void CCountryVote::_ShowBuffInfo()
{
    if (!m_pDescription) return;
    const SBuffData* buff = Buff(m_nSelectedBuff);
    m_pDescription->SetText(buff ? buff->description : std::string());
}

// Runs on each countdown step in Update, also with the ballot closed, hence the test of both the
// window and the button.
void CCountryVote::_ShowLeftTime()
{
    if (!m_vote.GetWindow() || !m_pVoteButton) return;
    // Through 64 bits: seconds near the top of int round up to 2^31 as a float.
    m_pVoteButton->SetText(UIText(108910010) + "(" + std::to_string(static_cast<long long>(m_fSecondsLeft)) +
                           UIText(100210051) + ")");
}

void CCountryVote::_CloseVoteBtn() { m_voteBtn.Close(); }

void CCountryVote::_CloseResultBtn() { m_resultBtn.Close(); }

void CCountryVote::_CloseVoteUI()
{
    m_vote.Close();
    // The marker goes with its window.
    m_pMarker = nullptr;
    // These pointers refer to children of the closed window. _ShowLeftTime, _ShowVoteNum and
    // _ShowBuffInfo test them, so leaving one set would let a later update reach a destroyed
    // widget.
    m_pVoteButton = nullptr;
    for (CStaticText*& count : m_pCounts) count = nullptr;
    m_pDescription = nullptr;
}

void CCountryVote::_CloseResultUI() { m_result.Close(); }

// Asks the server for current numbers and opens the ballot at once with the ones already held. A
// count message that arrives later updates the open window through _ShowVoteNum.
void CCountryVote::OnMainVoteBtnClick(CWidget* sender)
{
    (void)sender;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCountryVoteAsk));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    _OpenVoteUI();
}

void CCountryVote::OnMainResultBtnClick(CWidget* sender)
{
    (void)sender;
    _OpenResultShowUI();
}

// Only changes the local choice; nothing is sent until the vote button is pressed.
void CCountryVote::OnVoteBuffItemClick(CWidget* sender)
{
    if (!sender || !m_vote.GetWindow()) return;
    if (m_pMarker) m_pMarker->setPosition(sender->getPosition());
    m_nSelectedBuff = sender->getTag();
    _ShowBuffInfo();
}

// Marks the vote as cast and disables the button before sending, without waiting for an answer, so
// a second press cannot send another vote.
void CCountryVote::OnVoteBtnClick(CWidget* sender)
{
    m_bVoted = true;
    if (CButton* button = dynamic_cast<CButton*>(sender)) button->SetIsEnable(false);
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCountryVoteCast));
    request.PushInt(m_nSelectedBuff);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Leaves the closing to MessageProc, which calls _CloseVoteUI when it receives this message.
void CCountryVote::OnVoteCloseBtnClick(CWidget* sender)
{
    (void)sender;
    ::SendMsg(MsgId::kCountryVoteClose, nullptr, 0);
}

// Closes only the result window, through MessageProc; the result button stays, so the window can
// be opened again until Update removes both.
void CCountryVote::OnResultCloseBtnClick(CWidget* sender)
{
    (void)sender;
    ::SendMsg(MsgId::kCountryVoteResultClose, nullptr, 0);
}

} // namespace Dax
