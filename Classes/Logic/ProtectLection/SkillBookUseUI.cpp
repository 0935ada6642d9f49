/*
 * Runs the panel on which a player studies a skill book for the amulet. An open message carries
 * the book id and the instance id; MessageProc stores them, and OpenUI loads the layout, wires the
 * buttons and has SetData fill in the book and the skill slots. The study button only sends a
 * request. The answer arrives as an event at CallBackStudyBack, which compares the amulet record
 * with m_shown, the copy of the skills last drawn, to word the result. That copy must therefore be
 * refreshed after the comparison, not before it.
 */
#include "Logic/ProtectLection/SkillBookUseUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSkillBookUseUI::kLayout = "ui/hufu_bookxuexi.ui";
const char* const CSkillBookUseUI::kReportLine = "二次领奖界面有误，请把SkillBookUseUi.log发给Torvik";

namespace {

const char* const kSheet = "ui/hufu.plist";
// Frames and texture sit in two separate caches, so the destructor clears the sheet from one and
// this key from the other.
const char* const kSheetTexture = "ui/hufu.pvr";
// The texts were written into 256-byte buffers, the terminator included.
const size_t kTextBytes = 255;

// Falls back both when the word table is absent and when the id has no text. Callers that format
// pass a pattern such as "%s", so the book's name still appears without a translation.
std::string WordOr(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string text = words ? words->GetLanguageData(id) : std::string();
    return text.empty() ? std::string(fallback) : text;
}

// Null when there is no template manager, no template under the id, or a template that is not a
// CItem; callers test for it before use.
CItem* Item(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

const AmuletInfo* Record()
{
    CProtectLectionLogic* logic = CProtectLectionLogic::GetInstance();
    return logic ? logic->GetAmuletInfo() : nullptr;
}

bool SheetExists()
{
    return IsFileExsit(engine::Files::getInstance()->fullPathForFilename(kSheet));
}

} // namespace

// The three offsets make the books one unbroken range: 10001 to 10003 give 9269 to 9271, 10010 to
// 10016 give 9272 to 9278, and 10023 to 10029 give 9279 to 9285. An id in a gap, such as 10004,
// gives 0. A new run of skills needs its own offset here, because both the slot pictures and the
// result text go through this mapping.
int CSkillBookUseUI::ConverSkilIDToBookID(int skillId)
{
    // Three runs of skills, each taught by a run of consecutive books.
    if (skillId >= 10001 && skillId <= 10003) return skillId - 732;
    if (skillId >= 10010 && skillId <= 10016) return skillId - 738;
    if (skillId >= 10023 && skillId <= 10029) return skillId - 744;
    return 0;
}

CSkillBookUseUI::CSkillBookUseUI()
{
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CSkillBookUseUI::CallBackStudyBack);
    if (SheetExists()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        m_bSheet = true;
        return;
    }
    // Without the sheet the player gets either the download reward window or a plain notice,
    // depending on the setting, and then the close message goes out in both cases.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI())
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
    else
        SendNoticeMsg(static_cast<Notice_type>(1), WordOr(110810001, "").c_str());
    SendMsg(MsgId::kAmuletStudyClose, nullptr, 0);
}

CSkillBookUseUI::~CSkillBookUseUI()
{
    // Listeners go first, so no study answer can reach the object while it is being taken apart.
    // The window closes before the sheet its icons draw from is removed.
    m_listeners.Clear();
    CloseUI();
    m_shown.clear();
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    }
}

void CSkillBookUseUI::_Report() { ReportNoFileInfo("%s", kReportLine); }

int CSkillBookUseUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kAmuletStudyOpen) {
        // A null payload counts as zero bytes. Both values are read into locals and stored only
        // after the Failed check, so a short message leaves the current book untouched.
        CDataParse in(payload, payload ? length : 0);
        const int book = in.ReadINT();
        const unsigned long long instance = in.ReadINT_64();
        if (in.Failed()) {
            ReportNoFileInfo("amulet study: 10135 of %u bytes cut short, dropped", length);
            return 1;
        }
        if (m_pForm)
            return 1;  // one panel: a second book changes nothing
        m_nBookId = book;
        m_llBookInstance = instance;
        OpenUI();
    } else if (id == MsgId::kAmuletStudyClose) {
        CloseUI();
    }
    return 1;
}

void CSkillBookUseUI::OpenUI()
{
    if (m_pForm)
        return;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        _Report();
        return;
    }
    // Each piece is set up as it is found: a missing one ends the opening there, with
    // what came before it already shown.
    const struct {
        const char* name;
        int text;
    } texts[] = {{"currency_btn411", 109610059}, {"static_txt3", 109610068}, {"static_txt6", 109610069}};
    // "currency_btn411" is looked up here as a text to set its caption and again below as a button
    // to set its click, so that widget has to answer to both types.
    for (const auto& t : texts) {
        CStaticText* widget = m_window.Find<CStaticText>(t.name);
        if (!widget) {
            _Report();
            return;
        }
        widget->SetText(WordOr(t.text, ""));
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        _Report();
        return;
    }
    // Both buttons are wired before SetData runs, so a panel whose data cannot be filled in still
    // reacts to its close button.
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillBookUseUI::OnCloseBtnClick));
    CButton* studyButton = m_window.Find<CButton>("currency_btn411");
    if (!studyButton) {
        _Report();
        return;
    }
    studyButton->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillBookUseUI::OnStudyBtnClick));
    SetData();
}

// Closing goes through the message that MessageProc handles, not straight to CloseUI.
void CSkillBookUseUI::OnCloseBtnClick(CWidget*) { SendMsg(MsgId::kAmuletStudyClose, nullptr, 0); }

void CSkillBookUseUI::OnStudyBtnClick(CWidget*)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kAmuletStudy));
    // Only the instance id identifies the book to the server; the template id in m_nBookId serves
    // the display alone.
    out.PushUInt64(m_llBookInstance);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// Redraws the slots from the amulet record and rebuilds m_shown to match. With stopAtMissingSprite
// set, the first skill without a picture ends the loop before it is recorded, so m_shown then
// holds just the skills ahead of it; otherwise such a skill is recorded and the loop goes on. A
// missing record, template or widget returns false in either mode.
bool CSkillBookUseUI::_DrawSlots(bool stopAtMissingSprite)
{
    const AmuletInfo* info = Record();
    CProtectLectionLogic* logic = CProtectLectionLogic::GetInstance();
    const CAmulet* amulet = info && logic ? logic->GetTempletAmulet(info->amulet_id) : nullptr;
    if (!amulet) {
        _Report();
        return false;
    }
    // Slots count from 1, as the widget names do: an amulet with 2 skill slots hides hufu_lock1
    // and hufu_lock2 and leaves the other locks as they were.
    for (int slot = 1; slot <= amulet->get_skill_num(); ++slot) {
        const std::string name = "hufu_lock" + std::to_string(slot);
        CStaticImage* lock = m_window.Find<CStaticImage>(name.c_str());
        if (!lock) {
            _Report();
            return false;
        }
        lock->setVisible(false);
    }
    m_shown.clear();
    for (const AmuletSkillInfo& skill : info->skills) {
        const std::string name = "icon" + std::to_string(skill.slot);
        CIcon* icon = m_window.Find<CIcon>(name.c_str());
        if (!icon) {
            _Report();
            // Skill and level share one number: skill 10001 at level 2 gives 100010002. The two
            // parts stay separable while the level is below 10000.
            return false;
        }
        // The server's ids are any 32-bit values: the tag takes the product's low 32 bits.
        icon->setTag(static_cast<int>(static_cast<unsigned int>(skill.skill_id) * 10000u +
                                      static_cast<unsigned int>(skill.skill_level)));
        const std::string frame = "skill_50_" + std::to_string(ConverSkilIDToBookID(skill.skill_id)) + ".png";
        // The icon answers true for the picture it was last given even when that one
        // could not be made, so the redraw asks the frame cache itself.
        const bool drawn = icon->SetForeImage(frame) && engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        if (!drawn && stopAtMissingSprite)
            return false;
        // A copy, not a pointer into the record, because the record will already hold the new
        // skills when CallBackStudyBack needs the old ones.
        m_shown.emplace_back(new AmuletSkillInfo(skill));
    }
    return true;
}

void CSkillBookUseUI::SetData()
{
    CIcon* picture = m_window.Find<CIcon>("form1");
    CItem* book = Item(m_nBookId);
    if (!picture || !book) {
        _Report();
        return;
    }
    picture->SetForeImage(book->GetItemImageName());
    CStaticText* name = m_window.Find<CStaticText>("static_txt4");
    if (!name) {
        _Report();
        return;
    }
    name->SetText(FormatUIValues(WordOr(109610066, "%s"), {book->GetItemName()}, kTextBytes));
    CStaticText* describe = m_window.Find<CStaticText>("static_txt5");
    if (!describe) {
        _Report();
        return;
    }
    describe->SetText(book->GetstrDescribe());
    // Success here means the record, the logic object and the amulet template were all found,
    // which is why the lines below use them without null checks.
    if (!_DrawSlots(false))
        return;
    const AmuletInfo* info = Record();
    const CAmulet* amulet = CProtectLectionLogic::GetInstance()->GetTempletAmulet(info->amulet_id);
    CStaticText* hint = m_window.Find<CStaticText>("static_txt2");
    if (!hint) {
        _Report();
        return;
    }
    // The wording depends on whether the amulet has exactly one skill slot.
    const int text = amulet->get_skill_num() == 1 ? 109610061 : 109610062;
    hint->SetReturnWidth(hint->getContentSize().width);
    hint->SetText(FormatUIValues(WordOr(text, "%s"), {book->GetItemName()}, kTextBytes));
}

void CSkillBookUseUI::CallBackStudyBack(CAmuletSetSkill& event)
{
    const AmuletInfo* info = Record();
    if (!info)
        return;
    // The changed slot is looked up twice: in the record for the skill it holds now, and in
    // m_shown for the one it held when last drawn.
    const AmuletSkillInfo* now = nullptr;
    for (const AmuletSkillInfo& skill : info->skills)
        if (skill.slot == event.slot)
            now = &skill;
    if (!now)
        return;
    const AmuletSkillInfo* before = nullptr;
    for (const auto& skill : m_shown)
        if (skill->slot == event.slot)
            before = skill.get();
    CItem* newBook = Item(ConverSkilIDToBookID(now->skill_id));
    if (!newBook) {
        _Report();
        return;
    }
    CItem* oldBook = before ? Item(ConverSkilIDToBookID(before->skill_id)) : nullptr;
    std::string message;
    // Fewer skills drawn than recorded means an empty slot was filled, for example 1 against 2,
    // and the text gives the book and its level. Equal counts with a known old book mean a
    // replacement, and the text names both books. In any other case the message stays empty and
    // clears the hint.
    if (m_shown.size() < info->skills.size()) {
        // The level fills a word or a number, as the text has it.
        const std::string format = WordOr(109610063, "%s_%s");
        const std::vector<std::string> conversions = UITextConversions(format);
        const bool levelAsWord = conversions.size() > 1 && conversions[1] == "%s";
        message = FormatUIValues(format,
                                 {newBook->GetItemName(), levelAsWord ? UITextValue(std::to_string(now->skill_level))
                                                                      : UITextValue(now->skill_level)},
                                 kTextBytes);
    }
    else if (m_shown.size() == info->skills.size() && oldBook)
        message = FormatUIValues(WordOr(109610064, "%s，del:%s"), {newBook->GetItemName(), oldBook->GetItemName()},
                                 kTextBytes);
    CStaticText* hint = m_pForm ? m_window.Find<CStaticText>("static_txt2") : nullptr;
    if (!hint) {
        _Report();
        return;
    }
    hint->SetText(message);
    // Must stay last: it empties m_shown, which the count test above relies on and which the
    // pointer named before points into.
    _DrawSlots(true);
}

// Also runs from the destructor, whether or not a panel is open. It leaves m_shown alone; the next
// _DrawSlots that finds the amulet and its locks rebuilds it.
void CSkillBookUseUI::CloseUI()
{
    m_window.Close();
    // A window placed by another hand goes too.
    RemoveForm();
}

} // namespace Dax
