// Glyph-cache fonts: the node tree of a text, colour codes, line breaks,
// wrapping, pages, the UTF-8 splitting rules and the byte-level text tests.
// Font 0 of the fixture: size 22, so with the label metrics the line height
// is 27, "A" is 11 wide (cell 13 x 29) and a CJK character 22 (cell 24 x 29).

#include "UiFixture.h"

#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"

namespace {

// Gives the layout node under the root, or null unless the root has exactly one child.
engine::Node* Inner(engine::Node* root)
{
    return root->getChildrenCount() == 1 ? root->getChildren()[0] : nullptr;
}

// Collects the sprites batch by batch. There is one batch per glyph page, so the result follows
// the text only while all its glyphs share a page. Without an inner node it is empty.
std::vector<engine::Sprite*> Glyphs(engine::Node* root)
{
    std::vector<engine::Sprite*> out;
    engine::Node* inner = Inner(root);
    if (!inner)
        return out;
    for (engine::Node* batch : inner->getChildren())
        for (engine::Node* s : batch->getChildren())
            out.push_back(static_cast<engine::Sprite*>(s));
    return out;
}

const engine::Color3B kWhite(255, 255, 255);

} // namespace

class FontTest : public UiTest {
protected:
    CFontTTF* font() { return m_fonts->_GetFont(0); }
    // Lays out text in font 0. A width of 0 means no wrapping.
    engine::Node* make(const std::string& text, int indent = 0, int width = 0, int spacing = 0,
                       engine::Color3B colour = kWhite)
    {
        // Cleared first, so m_rects describes the latest text only.
        m_rects.clear();
        return m_fonts->MakeFontNode(text, 0, colour, indent, width, spacing, &m_rects);
    }
    GlyphRectList m_rects;
};

TEST_F(FontTest, NodeTreeOfAText)
{
    engine::Node* root = make("AB");
    ASSERT_NE(root, nullptr);
    engine::Node* inner = Inner(root);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getPosition(), engine::Vec2(0, 24)); // maxH = |3 - 27|
    ASSERT_EQ(inner->getChildrenCount(), 1u);
    engine::SpriteBatch* batch = dynamic_cast<engine::SpriteBatch*>(inner->getChildren()[0]);
    ASSERT_NE(batch, nullptr);
    // The tag of a batch is its page number, which lets a page's batch be found with
    // getChildByTag.
    EXPECT_EQ(batch->getTag(), 0);
    EXPECT_EQ(batch->getZOrder(), 1);
    EXPECT_EQ(batch->getTexture(), font()->GetPage(0)->getTexture());
    EXPECT_TRUE(batch->getTexture()->isAliased());

    std::vector<engine::Sprite*> glyphs = Glyphs(root);
    ASSERT_EQ(glyphs.size(), 2u);
    // The inner node stands at +24 and the glyph at -24, so the glyph starts at the root's y = 0,
    // as its rectangle below shows.
    EXPECT_EQ(glyphs[0]->getPosition(), engine::Vec2(0, -24));
    EXPECT_EQ(glyphs[1]->getPosition(), engine::Vec2(11, -24)); // cells overlap by 2
    EXPECT_EQ(glyphs[0]->getContentSize(), engine::Size(13, 29));
    // The last cell starts at 11 and is 13 wide: 11 + 13 = 24. The height is the maxH of above.
    EXPECT_EQ(root->getContentSize(), engine::Size(24, 24));
    EXPECT_FLOAT_EQ(root->getScale(), 1.0f);

    ASSERT_EQ(m_rects.size(), 2u);
    EXPECT_EQ(m_rects[0].first, "A");
    EXPECT_EQ(m_rects[0].second, engine::Rect(0, 0, 13, 29));
    EXPECT_EQ(m_rects[1].second, engine::Rect(11, 0, 13, 29));

    // Each glyph went into the page once: nine draws with the outline.
    EXPECT_TRUE(font()->_IsCharCached("A"));
    const std::vector<engine::DrawOp>& draws = font()->GetPage(0)->getDraws();
    size_t labelDraws = 0;
    for (const engine::DrawOp& op : draws)
        if (op.kind == "label" && op.detail == "A")
            ++labelDraws;
    EXPECT_EQ(labelDraws, 9u);
    // White ends the list of draws: an outline drawn after the letter itself would cover it.
    EXPECT_EQ(draws.back().color, kWhite);
    make("A");
    // The page keeps its whole list of draws, so the count starts again from 0 over the same list;
    // drawing A a second time would give 18.
    labelDraws = 0;
    for (const engine::DrawOp& op : font()->GetPage(0)->getDraws())
        if (op.kind == "label" && op.detail == "A")
            ++labelDraws;
    EXPECT_EQ(labelDraws, 9u) << "a cached glyph is not drawn again";
    drain();
}

TEST_F(FontTest, ColourCodes)
{
    // A code colours all that follows up to the next code: R and e are red, W is white.
    engine::Node* root = make("{FF0000}Re{FFFFFF}W");
    std::vector<engine::Sprite*> g = Glyphs(root);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0]->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(g[1]->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(g[2]->getColor(), kWhite);
    EXPECT_EQ(g[1]->getPositionX(), 11.0f) << "codes take no space";
    // A code is consumed by the layout and must not take up room on a page.
    EXPECT_FALSE(font()->_IsCharCached("{FF0000}"));

    // Not eight bytes up to the first '}': ordinary characters.
    EXPECT_EQ(Glyphs(make("{1234}")).size(), 6u);
    // Eight bytes long, so it counts as a code although Z is no hex digit. Its digits read as 0,
    // and the black replaces the colour passed in.
    std::vector<engine::Sprite*> z = Glyphs(make("{ZZZZZZ}x", 0, 0, 0, engine::Color3B(1, 2, 3)));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->getColor(), engine::Color3B(0, 0, 0));
    // Both cases of hex digits are read: FF is 255 and 7f is 127.
    EXPECT_EQ(stringToColour("{00FF7f}"), engine::Color3B(0, 255, 127));
    drain();
}

TEST_F(FontTest, LineBreaksWrapAndIndent)
{
    // Frame 960 x 640: line spacing' = spacing - 3; a new line is 27 + s' lower.
    std::vector<engine::Sprite*> g = Glyphs(make("A\r\nB", 0, 0, 10));
    ASSERT_EQ(g.size(), 2u);
    // Spacing 10 becomes 7, so the second line is 27 + 7 = 34 lower.
    EXPECT_EQ(g[1]->getPosition(), engine::Vec2(0, -24 - 34));
    // The line feed moves the pen but is no glyph, so it must not be cached as one.
    EXPECT_FALSE(font()->_IsCharCached("\n"));

    // Width 50: wrap after the glyph that brings x to within 27 of 50.
    g = Glyphs(make("AAAA", 0, 50, 0));
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0]->getPosition(), engine::Vec2(0, -24));
    EXPECT_EQ(g[1]->getPosition(), engine::Vec2(11, -24));
    EXPECT_EQ(g[2]->getPosition(), engine::Vec2(22, -24)); // 27 + 22 < 50
    EXPECT_EQ(g[3]->getPosition(), engine::Vec2(0, -24 - 24)); // 27 + 33 >= 50

    // No width: never wraps.
    g = Glyphs(make("AAAAAAAAAA"));
    // The tenth glyph stands after nine advances of 11.
    EXPECT_EQ(g.back()->getPosition(), engine::Vec2(99, -24));

    // Indent, and an indent too large for the width.
    g = Glyphs(make("A", 20, 0, 0));
    EXPECT_EQ(g[0]->getPositionX(), 20.0f);
    g = Glyphs(make("A", 30, 50, 0));
    // The oversized indent is dropped: the glyph starts at 0 and still on the first line, with no
    // empty line above it.
    EXPECT_EQ(g[0]->getPosition(), engine::Vec2(0, -24));

    // Small frames correct the spacing by 5.
    director()->setFrameSize(854, 480);
    g = Glyphs(make("A\nB", 0, 0, 10));
    // Spacing 10 - 5 = 5. The root's scale for this frame does not show here, since glyph
    // positions are relative to the inner node.
    EXPECT_FLOAT_EQ(g[1]->getPositionY(), -24 - (27 + 5));
    drain();
}

TEST_F(FontTest, ScreenFactorScalesTheRoot)
{
    const struct {
        // The expected factor s is no plain ratio of the height: 480 gives 0.75, 540 gives 0.8 and
        // 720 gives 1.
        float w, h, s;
    } frames[] = {{960, 540, 0.8f}, {800, 480, 0.75f}, {854, 480, 0.75f}, {1280, 720, 1.0f}, {480, 320, 0.5f}};
    for (const auto& f : frames) {
        // The frame must be set before the text is made, because the factor goes into the root as
        // it is built.
        director()->setFrameSize(f.w, f.h);
        EXPECT_FLOAT_EQ(CFontTTF::ScreenFactor(), f.s) << f.w << "x" << f.h;
        engine::Node* root = make("AB");
        // The inverse of the factor: at 0.5 the root is scaled by 2 and reports a width of 48
        // instead of 24.
        EXPECT_FLOAT_EQ(root->getScale(), 1.0f / f.s);
        EXPECT_FLOAT_EQ(root->getContentSize().width, 24 / f.s);
    }
    drain();
}

TEST_F(FontTest, FullPageOpensANewPage)
{
    // Two rows of 29 fit into the height of 64, a third would need 87. With three glyphs to a row,
    // A to F fill page 0 and G needs another page.
    ASSERT_TRUE(m_fonts->RegisterFont(1, "DroidSans", engine::Size(64, 64), 22.f, false));
    CFontTTF* small = m_fonts->_GetFont(1);
    // The list of glyph rectangles is optional; null skips it.
    engine::Node* root = m_fonts->MakeFontNode("ABCDEFG", 1, kWhite, 0, 0, 0, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(small->GetPageCount(), 2u);
    EXPECT_EQ(small->_GetCharFromCache("D")->rect, engine::Rect(0, 29, 13, 29));
    EXPECT_EQ(small->_GetCharFromCache("F")->page, 0);
    EXPECT_EQ(small->_GetCharFromCache("G")->page, 1);
    // A new page is filled from its own corner again.
    EXPECT_EQ(small->_GetCharFromCache("G")->rect.origin, engine::Vec2(0, 0));
    engine::Node* inner = Inner(root);
    // One text across two pages needs two batches, since a batch draws from a single texture.
    ASSERT_EQ(inner->getChildrenCount(), 2u);
    EXPECT_NE(inner->getChildByTag(0), nullptr);
    EXPECT_NE(inner->getChildByTag(1), nullptr);
    // Earlier glyphs keep their place.
    EXPECT_EQ(small->_GetCharFromCache("A")->rect, engine::Rect(0, 0, 13, 29));
    drain();
}

TEST_F(FontTest, WideGlyphIsNotDrawnPastThePageEdge)
{
    ASSERT_TRUE(m_fonts->RegisterFont(1, "DroidSans", engine::Size(64, 64), 22.f, false));
    CFontTTF* small = m_fonts->_GetFont(1);
    // A cell is the glyph's width plus 2, here 44 + 2 = 46. After the two 13-wide cells of A and B
    // it would end at 26 + 46 = 72, past the page's 64, so it moves to the next row.
    const std::string dash = "\xE2\xB8\xBA"; // two em wide: cell 46
    m_fonts->MakeFontNode("AB" + dash, 1, kWhite, 0, 0, 0, nullptr);
    const CFontTTF::CharInfo* info = small->_GetCharFromCache(dash);
    ASSERT_NE(info, nullptr);
    EXPECT_LE(info->rect.getMaxX(), 64.0f);
    EXPECT_EQ(info->rect.origin, engine::Vec2(0, 29));
    EXPECT_EQ(info->page, 0);
    drain();
}

TEST_F(FontTest, Utf8Units)
{
    // Some literals in the table are split, as in "\x80" "b", because a hex escape would take the
    // b as another digit.
    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> units;
    } cases[] = {
        {"combining mark stays its own unit", "e\xCC\x81", {"e", "\xCC\x81"}},
        {"two Cyrillic letters", "\xD0\xB4\xD0\xB4", {"\xD0\xB4", "\xD0\xB4"}},
        {"emoji dropped", "a\xF0\x9F\x98\x80" "b", {"a", "b"}},
        {"CJK kept", "\xE4\xB8\xAD", {"\xE4\xB8\xAD"}},
        {"Hangul letter kept", "\xE3\x84\xB1", {"\xE3\x84\xB1"}},
        {"kana-range emoji dropped", "\xE3\x82\x81", {}},
        {"stray continuation skipped", "a\xB8" "b", {"a", "b"}},
        {"carriage return dropped", "a\r\nb", {"a", "\n", "b"}},
        {"colour unit", "{00FF00}x", {"{00FF00}", "x"}},
        {"incomplete tail dropped", "\xE4\xB8\xAD\xE4\xB8", {"\xE4\xB8\xAD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new vector for each case keeps the units of one case out of the next.
        std::vector<std::string> units;
        CFontTTF::SplitChar(c.text, units);
        EXPECT_EQ(units, c.units);
    }
    // Broken bytes in the table are dropped without raising an assertion box.
    EXPECT_EQ(assertBoxes(), 0u);
}

// Laid out, a combining mark joins the character before it: one unit, one glyph.
TEST_F(FontTest, CombiningMarkIsDrawnWithItsCharacter)
{
    // Counted beforehand, so the check below sees only what this text adds.
    const size_t cached = font()->GetCachedCount();
    engine::Node* root = make("e\xCC\x81\xD0\xB4\xD0\xB4");
    ASSERT_NE(root, nullptr);
    // The text has four units, but the mark joins the e: three glyphs.
    EXPECT_EQ(Glyphs(root).size(), 3u);
    ASSERT_EQ(m_rects.size(), 3u);
    EXPECT_EQ(m_rects[0].first, "e\xCC\x81");
    EXPECT_TRUE(font()->_IsCharCached("e\xCC\x81"));
    // The mark is cached only as part of its character, never alone.
    EXPECT_FALSE(font()->_IsCharCached("\xCC\x81"));
    // Two new entries for three glyphs, because the second Cyrillic letter reuses the first one's.
    EXPECT_EQ(font()->GetCachedCount(), cached + 2);
    drain();
}

TEST_F(FontTest, TextCutInsideACharacterShowsTheRestQuietly)
{
    const std::string cut = "\xE4\xB8\xAD\xE4\xB8"; // 中 and half of the next
    // The check accepts a character cut off at the end, so such a text does reach the layout.
    ASSERT_TRUE(CFontManager::IsUTF8Code(cut));
    // The first round draws the character into the page and the later ones find it cached; neither
    // way may report the cut tail.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        engine::Node* root = make(cut);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Glyphs(root).size(), 1u);
    }
    EXPECT_EQ(assertBoxes(), 0u);
    drain();
}

TEST_F(FontTest, ManagerRefusals)
{
    EXPECT_EQ(make("\xB8"), nullptr) << "not UTF-8";
    EXPECT_EQ(m_fonts->MakeFontNode("A", 7, kWhite, 0, 0, 0, nullptr), nullptr);
    // An id with no font answers with a fallback of 20; a registered one gives its line height, 27
    // for size 22.
    EXPECT_FLOAT_EQ(m_fonts->GetMaxFontSize(7), 20.0f);
    EXPECT_FLOAT_EQ(m_fonts->GetMaxFontSize(0), 27.0f);
    EXPECT_FALSE(m_fonts->RegisterFont(0, "Other", engine::Size(256, 256), 30.f, false));
    // A second registration under a used id changes nothing: font 0 keeps its size of 22.
    EXPECT_EQ(m_fonts->_GetFont(0)->GetFontSize(), 22.f);
    // Line height above the page height, and a font that cannot be made.
    EXPECT_FALSE(m_fonts->RegisterFont(3, "DroidSans", engine::Size(256, 20), 22.f, false));
    // A refused font leaves its id empty instead of half registered.
    EXPECT_EQ(m_fonts->_GetFont(3), nullptr);
    // Taken just before the call, so the difference of one belongs to the font of size 0.
    size_t boxes = assertBoxes();
    EXPECT_FALSE(m_fonts->RegisterFont(4, "DroidSans", engine::Size(256, 256), 0.f, false));
    EXPECT_EQ(assertBoxes(), boxes + 1);
    // Pages are capped at 1024.
    ASSERT_TRUE(m_fonts->RegisterFont(5, "DroidSans", engine::Size(2000, 2000), 22.f, false));
    EXPECT_EQ(m_fonts->_GetFont(5)->GetPageSize(), engine::Size(1024, 1024));
    // Spacing goes to fonts registered afterwards.
    m_fonts->SetFontSpace(4);
    ASSERT_TRUE(m_fonts->RegisterFont(6, "DroidSans", engine::Size(256, 256), 22.f, false));
    EXPECT_EQ(m_fonts->_GetFont(6)->GetFontSpace(), 4);
    EXPECT_EQ(m_fonts->_GetFont(0)->GetFontSpace(), 0);
    std::vector<engine::Sprite*> g = Glyphs(m_fonts->MakeFontNode("AB", 6, kWhite, 0, 0, 0, nullptr));
    // The advance of 11 plus the spacing of 4.
    EXPECT_EQ(g[1]->getPositionX(), 15.0f);
    EXPECT_EQ(CFontManager::Instance(), m_fonts.get());
    drain();
}

// Whichever manager goes, the instance goes with it; one that is not the instance is reported.
TEST_F(FontTest, ADestroyedManagerLeavesNoInstance)
{
    // Creating a manager while another is the instance raises a box, and the new one takes over as
    // the instance.
    CFontManager* second = new CFontManager();
    EXPECT_EQ(assertBoxes(), 1u);
    EXPECT_EQ(CFontManager::GetInstance(), second);
    m_fonts.reset();
    EXPECT_EQ(assertBoxes(), 2u) << "the first one was no longer the instance";
    // Destroying the first manager clears the instance even though second held it, so GetInstance
    // gives null while second is still alive.
    EXPECT_EQ(CFontManager::GetInstance(), nullptr);
    delete second;
    // By now second is not the instance either, so its destruction is reported too.
    EXPECT_EQ(assertBoxes(), 3u);
    EXPECT_EQ(CFontManager::GetInstance(), nullptr);

    // The normal life: no instance when it is created and itself the instance when it goes, so the
    // count stays at 3.
    m_fonts.reset(new CFontManager());
    EXPECT_EQ(assertBoxes(), 3u);
    m_fonts.reset();
    EXPECT_EQ(assertBoxes(), 3u);
    EXPECT_EQ(CFontManager::GetInstance(), nullptr);
    m_fonts.reset(new CFontManager()); // for the fixture's tear-down
}

TEST(FontTextTest, EmojiFilter)
{
    // Some rows stand at the edges of ranges: U+D7FF passes and its successor U+D800 is filtered.
    // A keycap counts from two bytes after the sign on: # with E2 83 is an emoji, # with E2 alone
    // is not.
    const struct {
        const char* text;
        bool emoji;
    } cases[] = {
        {"", false},
        {"ab", false},
        {"\xE4\xB8\xAD", false},
        {"\xF0\x9F\x98\x80", true},
        {"1\xE2\x83\xA3", true},
        {"#\xE2\x83", true},
        {"ab#\xE2", false},
        {"x\xC2\xA9", true},
        {"\xE0\xB8\x81", true},
        {"\xE2\x9D\xA4", true},
        {"\xE2\xAD\x90", true},
        {"\xE2\xB8\xBA", false},
        {"\xE3\x84\xB1", false},
        {"\xE3\x85\x81", false},
        {"\xE3\x84\x84", true},
        {"\xE3\x82\x81", true},
        {"\xED\xA0\x80", true},
        {"\xED\x9F\xBF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFontManager::isEmoji(c.text), c.emoji) << testing::PrintToString(std::string(c.text));
}

TEST(FontTextTest, ByteLevelTests)
{
    const struct {
        const char* text;
        // The expected answers of IsUTF8Code, IsDigit and IsDigitAndEdh. The last accepts digits,
        // letters and the underscore, and an empty text passes all three.
        bool utf8, digit, ident;
    } cases[] = {
        {"", true, true, true},
        {"123", true, true, true},
        {"ab_9Z", true, false, true},
        {"a-b", true, false, false},
        {"\xE4\xB8\xAD", true, false, false},
        {"\xE4\xB8", true, false, false},
        {"\xB8", false, false, false},
        {"\xE4" "a", false, false, false},
        {"\xFE", false, false, false},
        {"\xC3\xA9\xC3", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        // A sequence cut off by the end of the text passes, but a lead byte followed by a letter,
        // a lone continuation byte and FE fail.
        EXPECT_EQ(CFontManager::IsUTF8Code(c.text), c.utf8);
        EXPECT_EQ(CFontManager::IsDigit(c.text), c.digit);
        EXPECT_EQ(CFontManager::IsDigitAndEdh(c.text), c.ident);
    }
    // GB2312 needs a high second byte, while GBK also takes 0x40 there. GBK still refuses 0x80 as
    // a first byte and a first byte without a second.
    EXPECT_TRUE(CFontManager::IsGB2312Code("\xB0\xA1"));
    EXPECT_FALSE(CFontManager::IsGB2312Code("\xB0\x40"));
    EXPECT_TRUE(CFontManager::IsGBKCode("\xB0\x40"));
    EXPECT_FALSE(CFontManager::IsGBKCode("\x80\x40"));
    EXPECT_FALSE(CFontManager::IsGBKCode("\xB0"));
}
