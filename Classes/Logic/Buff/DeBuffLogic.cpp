/*
 * Keeps a row of icons with countdowns, one for each listed buff of the hero whose table record
 * has kind 2. _Init adds the buffs the hero already has, and after that the hero's events reach
 * _AddBuff and _DelBuff through one listener. The row window and its sprite batch exist just while
 * m_list has entries: the first entry creates them and the last one removed closes them. update
 * then runs every entry's own clock, changing text and opacity when a whole second passes.
 */
#include "Logic/Buff/DeBuffLogic.h"

#include <cmath>

#include "Config/BuffDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "DeBuffLogic.log";
const char* const kRowLayout = "ui/debuff_form.ui";
const char* const kEntryLayout = "ui/debuff.ui";
const char* const kIconTexture = "icon/skillicon.pvr";
const int kSecondsUnit = 100210051;
const int kMinutesUnit = 100210052;
const int kHoursUnit = 100210053;
const unsigned char kBright = 255;
const unsigned char kDim = 130;

// The conversion truncates toward zero as std::trunc does, without the library call.
long long Whole(float seconds) { return static_cast<long long>(seconds); }

} // namespace

// The value given in the class is just a declaration before C++17; this line gives the constant
// storage, which binding a reference to it would need.
const long long SDeBuffInfo::kNotShown;

CDeBuffLogic::CDeBuffLogic() {}

// The entries and the batch pointer refer to nodes under the row form, so they are dropped before
// the row closes.
CDeBuffLogic::~CDeBuffLogic()
{
    m_list.clear();
    m_pSpriteBatch = nullptr;
    m_row.Close();
    m_listeners.Clear();
}

CDeBuffLogic* CDeBuffLogic::Create()
{
    PanelJournal("CDeBuffLogic::Create");
    CDeBuffLogic* row = new CDeBuffLogic();
    if (!row->_Init()) {
        delete row;
        return nullptr;
    }
    return row;
}

bool CDeBuffLogic::_Init()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    // The one listener serves all three names and tells the events apart by type; "ChangeBuff"
    // matches neither cast and has no effect.
    for (const char* name : {"AddBuff", "DelBuff", "ChangeBuff"})
        m_listeners.Listen(hero, name, this, &CDeBuffLogic::_BuffChangeListener);
    for (const SBuffInfo& buff : hero->GetBuffList())
        _AddBuff(buff.llInstanceId);
    return true;
}

void CDeBuffLogic::_BuffChangeListener(Event& event)
{
    // A changed remaining time does not reach the row: its countdown runs on its own.
    if (CAddBuff* added = dynamic_cast<CAddBuff*>(&event))
        _AddBuff(added->llBuffInstId);
    else if (CDelBuff* removed = dynamic_cast<CDelBuff*>(&event))
        _DelBuff(removed->llBuffInstId);
}

// The batch is attached after the window is placed, and m_pSpriteBatch is set on success alone, so
// a failed call leaves the pointer as it was and the row closed.
bool CDeBuffLogic::_CreateForm()
{
    if (!m_row.Load(kRowLayout))
        return false;
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kIconTexture);
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (!batch || !m_row.Place()) {
        CLoging::Inst().Log(kLog, "CDeBuffLogic::_CreateForm the row cannot be made");
        m_row.Close();
        return false;
    }
    m_row.GetWindow()->addChild(batch);
    m_pSpriteBatch = batch;
    m_row.GetWindow()->setVisible(true);
    return true;
}

void CDeBuffLogic::_AddBuff(uint64_t id)
{
    CRole* hero = CRole::GetInstance();
    const SBuffInfo* buff = hero ? hero->GetBuff(static_cast<unsigned long long>(id)) : nullptr;
    CBuffDataMgr* table = CBuffDataMgr::GetInstance();
    const SBuffData* record = buff && table ? table->GetBuffData(buff->nBuffId) : nullptr;
    if (!record || record->kind != 2)
        return;
    // An id already in the row keeps its entry and its running countdown, whatever time the hero's
    // record now holds.
    for (const SDeBuffInfo& shown : m_list)
        if (shown.llInstanceId == id)
            return;

    // Form, text and sprite are all checked before the row is created, so a missing asset does not
    // leave an empty row behind.
    engine::RefPtr<CWidgetForm> form = CWidgetForm::Node(kEntryLayout);
    CStaticText* text = form ? dynamic_cast<CStaticText*>(form->GetChild("static_txt")) : nullptr;
    // The name is the table's: as long as it is, nothing cut.
    const std::string frame = "skill_60_" + record->icon + ".png";
    engine::RefPtr<engine::Sprite> sprite = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)
                                                ? engine::Sprite::createWithSpriteFrameName(frame)
                                                : nullptr;
    if (!text || !sprite) {
        CLoging::Inst().Log(kLog, "CDeBuffLogic::_AddBuff %s: layout, text or %s missing", kEntryLayout, frame.c_str());
        return;
    }
    // A first text in plain seconds; the first update replaces it, since nShownSeconds starts at
    // kNotShown.
    text->SetText(std::to_string(Whole(static_cast<float>(buff->dTime))));
    if (m_list.empty() && !_CreateForm())
        return;
    m_row.GetWindow()->addChild(form);
    m_pSpriteBatch->addChild(sprite);
    if (sprite->getParent() != m_pSpriteBatch) {
        // A frame of another sheet: the batch does not draw it.
        form->removeFromParent();
        CLoging::Inst().Log(kLog, "CDeBuffLogic::_AddBuff %s is not on %s", frame.c_str(), kIconTexture);
        // An empty list here means the row was created for this very entry, so it goes again.
        // Otherwise the next _AddBuff would load a second row over it.
        if (m_list.empty()) {
            m_pSpriteBatch = nullptr;
            m_row.Close();
        }
        return;
    }
    // The entry holds plain pointers. They rest on the form being a child of the row and the
    // sprite a child of the batch, so taking either out must go together with erasing the entry.
    SDeBuffInfo entry;
    entry.llInstanceId = id;
    entry.m_pFuncDeBuffForm = form;
    entry.m_pSprite = sprite;
    entry.m_pBuffTimeText = text;
    entry.fRemaining = static_cast<float>(buff->dTime);
    m_list.push_back(entry);
    _Layout();
}

void CDeBuffLogic::_DelBuff(uint64_t id)
{
    bool removed = false;
    for (auto it = m_list.begin(); it != m_list.end();) {
        if (it->llInstanceId != id) {
            ++it;
            continue;
        }
        // Both nodes are detached before the erase, because the entry holds the pointers needed to
        // reach them.
        it->m_pFuncDeBuffForm->removeFromParent();
        it->m_pSprite->removeFromParent();
        it = m_list.erase(it);
        removed = true;
    }
    if (!removed)
        return;
    if (m_list.empty()) {
        m_pSpriteBatch = nullptr;
        m_row.Close();
    } else {
        _Layout();
    }
}

// Centres the row on 480 with a step of 60. If PixelToPhysical changed nothing, three entries
// would start at 480 - 90 = 390 and stand at 390, 450 and 510. Form and sprite have different
// parents, so both must be moved.
void CDeBuffLogic::_Layout()
{
    const float step = PixelToPhysical(60);
    const float y = PixelToPhysical(200);
    float x = std::trunc(PixelToPhysical(480) - static_cast<float>(m_list.size()) * step / 2);
    for (SDeBuffInfo& entry : m_list) {
        entry.m_pFuncDeBuffForm->setPosition(engine::Vec2(x, y));
        entry.m_pSprite->setPosition(engine::Vec2(x, y));
        entry.m_pBuffTimeText->setPosition(engine::Vec2(PixelToPhysical(-30), PixelToPhysical(-38)));
        entry.m_pBuffTimeText->SetFontType(0);
        x = std::trunc(x + step);
    }
}

// Minutes and hours are the quotient plus one: 90 seconds reads 2 minutes, 3599 reads 60 minutes
// and 3600 reads 2 hours. A negative time gives an empty text.
const std::string& CDeBuffLogic::_GetTimeString(long long t, std::string& text)
{
    text.clear();
    if (t < 0)
        return text;
    if (t < 60)
        AppendUICount(text, t, kSecondsUnit);
    else if (t < 3600)
        AppendUICount(text, t / 60 + 1, kMinutesUnit);
    else
        AppendUICount(text, t / 3600 + 1, kHoursUnit);
    return text;
}

void CDeBuffLogic::update(float dt)
{
    PanelJournal("CDeBuffLogic::update");
    if (!m_row.GetWindow())
        return;
    for (SDeBuffInfo& entry : m_list) {
        // The text shows the time before this frame's dt is taken off, so a new second appears on
        // the following call. From 11.02 with a dt of 0.03, this call shows 11 and the next one
        // 10.
        const long long s = Whole(entry.fRemaining);
        // Within one whole second the text stays as it is: nothing to lay out again.
        if (s != entry.nShownSeconds) {
            entry.m_pBuffTimeText->SetText(_GetTimeString(s, m_timeText));
            entry.nShownSeconds = s;
        }
        entry.fRemaining -= dt;
        const long long s2 = Whole(entry.fRemaining);
        if (s2 == s)
            continue;
        // Reached once per change of whole second, not per frame, so the icon alternates by the
        // second: bright at the first change to 10 or less, then dim.
        if (s2 <= 10) {
            entry.m_pSprite->setOpacity(entry.bBlink ? kDim : kBright);
            entry.bBlink = !entry.bBlink;
        }
        // Truncation makes -0.4 count as 0, so the icon hides when the remaining time reaches -1.
        // The entry itself stays until _DelBuff.
        if (s2 < 0) {
            entry.m_pFuncDeBuffForm->setVisible(false);
            entry.m_pSprite->setVisible(false);
        }
    }
}

} // namespace Dax
