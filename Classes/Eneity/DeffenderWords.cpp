// Floating words and the speech bubble of a defender: hit words, attribute
// changes, picture digits over "ui/textimage.pvr" and the bubble over the figure.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Eneity/Deffender.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "OS/Random.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kTextImage = "ui/textimage.pvr";
// Each kind of words has its own key, so removing or counting one kind leaves the others alone.
const char* const kBeHitKey = "BeHitWordsShow";
const char* const kAttrKey = "AttrChange";
const char* const kSpeakKey = "EntitySpeak";
const char* const kBubbleFrame = "currency_frame_bubble.png";

// Turns design pixels into physical ones, so that movements keep their proportions on different
// screens.
engine::Vec2 Design(float x, float y) { return engine::Vec2(PixelToPhysical(x), PixelToPhysical(y)); }

// A new batch for each call over the texture from the cache; null when the picture cannot be
// loaded, which callers must check.
engine::SpriteBatch* TextBatch() {
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kTextImage);
    return texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
}

// A picture of the batch's texture added to it; null (and nothing added) when the
// frame is missing or lives on another texture.
engine::Sprite* AddPicture(engine::SpriteBatch* batch, const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    batch->addChild(sprite);
    // The batch refuses a sprite from another texture, which then has no parent or not this one.
    return sprite->getParent() == batch ? sprite : nullptr;
}

// A row piece: anchored at its left middle at x.
engine::Sprite* AddPiece(engine::SpriteBatch* batch, const std::string& frame, float x) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    // With the left middle as anchor, the next piece can start exactly at the sum of the widths
    // before it.
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    sprite->setPositionX(x);
    batch->addChild(sprite);
    return sprite->getParent() == batch ? sprite : nullptr;
}

// A label picture joined to a digit row at x = -w / xDivisor, centred on the row's
// height; the row's anchor moves so that the row and its picture stay centred
// together. The picture's width, 0 when it is missing.
float JoinLabel(engine::SpriteBatch* row, const std::string& frame, float xDivisor) {
    const engine::Size rowSize = row->getContentSize();
    engine::Sprite* label = AddPicture(row, frame);
    if (!label) return 0.f;
    const engine::Size size = label->getContentSize();
    // With xDivisor 2, a label 60 wide sits at x = -30; with 4, at -15.
    label->setPosition(-size.width / xDivisor, (rowSize.height - size.height) / 2);
    // The check avoids dividing by zero when no digit picture was found. For a row of 100 by 40
    // and a label of 60 by 20 the anchor becomes (-0.3, -0.25).
    if (rowSize.width > 0 && rowSize.height > 0)
        row->setAnchorPoint(engine::Vec2(-(size.width / rowSize.width) / 2, -(size.height / rowSize.height) / 2));
    return size.width;
}

engine::FiniteTimeAction* HurtWordsAction() {
    // The words swell and settle within 0.1 s while drifting up and left, then fade for 0.7 s.
    return engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.2f), engine::ScaleTo::create(0.05f, 1.0f)),
                              engine::MoveBy::create(0.1f, Design(-8.f, 8.f))),
        engine::FadeOut::create(0.7f));
}

// An attribute without a picture gives null, and CreateAttrChangeShow then shows nothing for it.
const char* AttrPicture(EPlayerAttributes id) {
    switch (id) {
    case EPA_MAXHP: return "2_attribute_lifelimit.png";
    case EPA_MAXMP: return "2_attribute_neililimit.png";
    case EPA_MAXSP: return "2_attribute_tililimit.png";
    case EPA_ATTACK: return "2_attribute_attack.png";
    case EPA_DEFENCE: return "2_attribute_def.png";
    case EPA_DODGE: return "2_attribute_dodge.png";
    case EPA_CRIT: return "2_attribute_crit.png";
    case EPA_ATTACKSPEED: return "2_attribute_attackspeed.png";
    case EPA_MOVESPEED: return "2_attribute_movespeed.png";
    default: return nullptr;
    }
}

}  // namespace

engine::Vec2 CDeffender::GetBeHitWordsMoveTo(int counter) {
    // Counter 0 takes the default, straight up to 180. Counters 1 to 6 lean to the left by
    // differing amounts, so hits in quick succession do not cover each other.
    switch (counter) {
    case 1: return engine::Vec2(-40.f, 185.f);
    case 2: return engine::Vec2(-35.f, 193.f);
    case 3: return engine::Vec2(-25.f, 208.f);
    case 4: return engine::Vec2(-20.f, 194.f);
    case 5: return engine::Vec2(-15.f, 194.f);
    case 6: return engine::Vec2(-10.f, 190.f);
    default: return engine::Vec2(0.f, 180.f);
    }
}

engine::SpriteBatch* CDeffender::_CreateDigit(int number) {
    // Pictures exist as whole numbers here, so 10 is a single picture and not two digits.
    if (number < 1 || number > 10) return nullptr;
    engine::SpriteBatch* batch = TextBatch();
    if (!batch) return nullptr;
    engine::Sprite* sprite = AddPiece(batch, "dragonnumber_" + std::to_string(number) + ".png", 0.f);
    if (!sprite) return nullptr;
    // The batch does not take its size from its children; callers that place it by size need it
    // set here.
    batch->setContentSize(sprite->getContentSize());
    return batch;
}

engine::SpriteBatch* CDeffender::_CreateDigit(int value, int kind, bool withSign) {
    static const char* const kPrefixes[] = {"bloodnum_", "rednum_", "Countdown_"};
    // The kind indexes the prefix table directly and must be checked first.
    if (kind < 0 || kind > 2) return nullptr;
    engine::SpriteBatch* batch = TextBatch();
    if (!batch) return nullptr;
    engine::Size size(0.f, 0.f);
    long long v = value;  // the absolute value of INT_MIN fits
    // For -35 with kind 0 the row is minus.png, bloodnum_3.png and bloodnum_5.png. The sign is
    // removed from the number here, so the loop below meets digits only. Zero gets a plus.
    if (withSign) {
        engine::Sprite* sign = AddPiece(batch, v < 0 ? "minus.png" : "plus.png", 0.f);
        if (v < 0) v = -v;
        if (sign) size = sign->getContentSize();
    }
    const std::string digits = std::to_string(v);
    for (char c : digits) {
        engine::Sprite* digit = AddPiece(batch, std::string(kPrefixes[kind]) + c + ".png", size.width);
        // A missing digit picture is passed over without leaving a gap.
        if (!digit) continue;
        // The running width is both the place of the next digit and, at the end, the width of the
        // row. The height is that of the last digit added.
        size.width += digit->getContentSize().width;
        size.height = digit->getContentSize().height;
    }
    batch->setContentSize(size);
    return batch;
}

void CDeffender::CreateBeHitWordsShow(EFightResultType type, int amount) {
    COtherShow* show = nullptr;
    switch (type) {
    case EFRT_CRIT:
    case EFRT_DODGE:
    case EFRT_JUMP:
    case EFRT_WITHSTAND: {
        // Read before the counter steps, so the first words of a new entity use counter 0.
        const engine::Vec2 target = GetBeHitWordsMoveTo(m_nBeHitWordsCount);
        engine::FiniteTimeAction* action = engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(0.5f, Design(target.x, target.y)),
                                  engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.2f), engine::ScaleTo::create(0.25f, 1.0f))),
            engine::Delay::create(0.5f), engine::FadeOut::create(0.5f));
        // Runs 0 to 6 and back to 0, seven targets in turn. It steps before the pictures are made,
        // so it also moves on when one turns out to be missing.
        m_nBeHitWordsCount = m_nBeHitWordsCount >= 6 ? 0 : m_nBeHitWordsCount + 1;
        if (!action) return;
        if (type == EFRT_CRIT) {
            // Only a critical hit shows the amount, as red digits without a sign; the other three
            // kinds here are a single word picture.
            engine::SpriteBatch* row = _CreateDigit(amount, 1, false);
            if (!row) return;
            JoinLabel(row, "4_crit.png", 2.f);
            row->setPositionY(PixelToPhysical(150.f));
            // Starts at half size; the action above grows it to 1.2 and settles it at 1.0 while it
            // rises from 150 towards its target.
            row->setScale(0.5f);
            show = CBatchOtherShow::create(row);
        } else {
            const char* picture = type == EFRT_DODGE ? "4_dodge.png" : type == EFRT_JUMP ? "4_jump.png" : "4_withstand.png";
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
            if (!sprite) return;
            sprite->setPositionY(PixelToPhysical(150.f));
            sprite->setScale(0.5f);
            show = COtherShow::create(sprite);
        }
        if (show) show->RunAction(action);
        break;
    }
    case EFRT_HURT:
    case EFRT_COMBO: {
        engine::FiniteTimeAction* action = HurtWordsAction();
        if (!action) return;
        engine::SpriteBatch* row = _CreateDigit(amount, 0, false);
        if (!row) return;
        if (type == EFRT_HURT) {
            row->setPosition(row->getPositionX() + PixelToPhysical(8.f), PixelToPhysical(140.f));
            row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        } else {
            // A missing combo picture leaves the bare digits, which are still shown.
            if (engine::Sprite* label = AddPicture(row, "2_attribute_combohit.png"))
                label->setPositionX(-label->getContentSize().width / 4);
            // Half the row's height is added here, where the hurt words above set a middle anchor
            // instead.
            row->setPositionY(PixelToPhysical(140.f) + row->getContentSize().height / 2);
        }
        show = CBatchOtherShow::create(row);
        if (show) show->RunAction(action);
        break;
    }
    default: return;
    }
    if (!show) return;
    // The display object takes the show over; without one nobody would, so it is deleted.
    if (m_pShowObject)
        m_pShowObject->AddOtherShow(kBeHitKey, show, 100, true);
    else
        delete show;
}

void CDeffender::CreateAttrChangeShow(EPlayerAttributes id, int delta) {
    const char* picture = AttrPicture(id);
    if (!picture || !m_pShowObject) return;
    engine::SpriteBatch* row = _CreateDigit(delta, 0, true);
    if (!row) return;
    const engine::Size rowSize = row->getContentSize();
    const float w = JoinLabel(row, picture, 4.f);
    // A row 80 wide with a label 40 wide is placed at x = -60, half of the joined width to the
    // left.
    row->setPosition(-(rowSize.width + w) / 2, 50.f);  // points, not design pixels
    row->setScale(1.5f);
    // Starting at 1.5 times its size, the row shrinks to normal along one jump, waits and fades: 1
    // s in all.
    engine::FiniteTimeAction* recipe = engine::Sequence::create(
        engine::Spawn::create(engine::JumpBy::create(0.5f, Design(-50.f, -30.f), PixelToPhysical(35.f), 1),
                              engine::ScaleTo::create(0.5f, 1.0f)),
        engine::Delay::create(0.3f), engine::FadeOut::create(0.2f));
    if (!recipe) return;
    engine::FiniteTimeAction* action = recipe;
    // Changes that arrive together queue up behind the ones still showing.
    const int waiting = m_pShowObject->CountOtherShow(kAttrKey);
    if (waiting > 0) {
        row->setVisible(false);
        // With two changes still up, this one waits 1.0 s. It was hidden above, and the Show step
        // makes it visible just before its own movement begins.
        action = engine::Sequence::create(engine::Delay::create(waiting * 0.5f), engine::Show::create(), recipe);
        if (!action) return;
    }
    CBatchOtherShow* show = CBatchOtherShow::create(row);
    if (!show) return;
    show->RunAction(action);
    m_pShowObject->AddOtherShow(kAttrKey, show, 100, true);
}

void CDeffender::StopSpeak() {
    // Only the display is cleared; m_nSpeakTime keeps counting in Update, which calls this again
    // when the time runs out.
    if (m_pShowObject) m_pShowObject->RemoveOtherShow(kSpeakKey);
}

void CDeffender::StartSpeak(const std::string& text, float duration, bool pickOne) {
    // The former bubble and text share the key with the new ones and must go before those are
    // added.
    StopSpeak();
    // Set before the pictures are made, so the countdown runs even when the call ends early
    // without a bubble.
    m_nSpeakTime = static_cast<int>(duration);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kBubbleFrame);
    if (!frame) return;
    const engine::Rect& r = frame->getRect();
    engine::NinePatch* bubble =
        engine::NinePatch::createWithSpriteFrame(frame, engine::Rect(r.origin.x + 10, r.origin.y + 10, 290, 45));
    if (!bubble || text.empty()) return;
    std::string spoken = text;
    if (pickOne) {
        std::vector<std::string> entries = StrSplit(text, ";");
        // "a;;b" leaves "a" and "b", so no empty line is picked. With nothing left the method
        // returns before the remainder below could divide by zero.
        entries.erase(std::remove(entries.begin(), entries.end(), std::string()), entries.end());
        if (entries.empty()) return;
        spoken = entries[static_cast<size_t>(os::lrand48()) % entries.size()];
    }
    const float fontSize = GetRetina() ? 10.f : 14.f;
    const engine::Size oneLine = engine::Label::measure(spoken, fontSize);
    // Short text keeps its own width and gets a narrow bubble; longer text wraps at 280 design
    // pixels.
    const float limit = std::min(oneLine.width, PixelToPhysical(280.f));
    engine::Label* label = engine::Label::create(spoken, GetFontFormat(), fontSize, engine::Size(limit, 0),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    if (!label) return;
    const engine::Size wrapped = label->getContentSize();
    const float margin = PixelToPhysical(30.f);
    // The bubble follows the wrapped text, at least one line high, with the margin shared between
    // opposite sides.
    bubble->setContentSize(engine::Size(wrapped.width + margin, std::max(wrapped.height, oneLine.height) + margin));
    if (!m_pShowObject) return;
    COtherShow* bubbleShow = COtherShow::create(bubble);
    COtherShow* textShow = COtherShow::create(label);
    // Bubble and text are shown together or not at all; deleting the one that is null does
    // nothing.
    if (!bubbleShow || !textShow) {
        delete bubbleShow;
        delete textShow;
        return;
    }
    const float height = m_pShowObject->GetObjectSize().height;
    int y = static_cast<int>(height + PixelToPhysical(40.f));
    GameMap* map = GameMap::GetInstance();
    // On a water tile the bubble comes down by half the figure's height: for a height of 100, by
    // 50.
    if (map && map->bIsWater(m_nTileX, m_nTileY)) y = static_cast<int>(y - height / 2);
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    bubble->setPosition(0.f, static_cast<float>(y));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setPosition(0.f, y + PixelToPhysical(20.f));
    // The bubble is added before the text because both use the same z and the words belong on top.
    m_pShowObject->AddOtherShow(kSpeakKey, bubbleShow, 888, true);
    m_pShowObject->AddOtherShow(kSpeakKey, textShow, 888, true);
}

}  // namespace Dax
