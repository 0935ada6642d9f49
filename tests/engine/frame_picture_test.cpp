// Pictures of a frame: a window written by our layout writers, loaded by the toolkit and
// drawn by the director, turned into a PNG and read back pixel by pixel.

#include "../ui/UiFixture.h"

#include <png.h>

#include <cmath>
#include <cstring>

#include "Engine/FramePicture.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/CWindowHolder.h"

using Dax::CWidgetForm;
using Dax::CWidgetMgr;
using Dax::CWindowHolder;
using engine::FramePicture;
using engine::PictureColor;

namespace {

uiw::Common Named(const char* name, float x, float y, float w, float h)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = true;
    return c;
}

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    PictureColor at(int x, int y) const
    {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

bool ReadPng(const std::string& path, Png* out)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// A widget's rectangle in picture pixels (y down), from its place in the world.
struct PixelRect {
    int left, top, right, bottom;  // right and bottom exclusive
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

PixelRect PixelsOf(const engine::Node* node, float viewHeight)
{
    const engine::Vec2 lo = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 hi = node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    return {static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(viewHeight - hi.y)),
            static_cast<int>(std::lround(hi.x)), static_cast<int>(std::lround(viewHeight - lo.y))};
}

bool IsInk(PictureColor c, PictureColor ink)
{
    return std::abs(c.r - ink.r) < 60 && std::abs(c.g - ink.g) < 60 && std::abs(c.b - ink.b) < 60;
}

} // namespace

class FramePictureTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::DrawRecorder::getInstance().setDetailed(true);
        m_mgr = new CWidgetMgr();
        m_scene->addChild(m_mgr);
    }

    void TearDown() override
    {
        engine::DrawRecorder::getInstance().setDetailed(false);
        m_holder.reset();
        CWidgetMgr::ReleaseInstance(m_mgr);
        drain();
        UiTest::TearDown();
    }

    // Draws one frame and returns its picture as written to and read back from a PNG.
    Png Picture()
    {
        director()->frame(1.f / 60.f);
        FramePicture picture = FramePicture::ofDirector();
        picture.draw(engine::DrawRecorder::getInstance().ops());
        const std::string path = asset("frame.png");
        std::string error;
        EXPECT_TRUE(picture.writePng(path, &error)) << error;
        Png png;
        EXPECT_TRUE(ReadPng(path, &png)) << path;
        return png;
    }

    CWidgetMgr* m_mgr = nullptr;
    CWidgetForm* m_window = nullptr;
    std::unique_ptr<CWindowHolder> m_holder;
};

TEST_F(FramePictureTest, AWindowShowsItsButtonsTextAndTheClearViewAroundIt)
{
    ASSERT_FALSE(FramePicture::fontPath().empty()) << "scripts/deps installs fonts-wqy-zenhei";
    // Two overlapping buttons (the second written later) and a text below them.
    uiw::UiWriter w;
    w.Root(Named("panel", 100, 100, 500, 300), 3, 0, 7);
    uiw::Button first;
    static_cast<uiw::Common&>(first) = Named("btn_first", 20, 20, 100, 50);
    first.image = "bg.png";
    w.ButtonRec(first);
    uiw::Button second;
    static_cast<uiw::Common&>(second) = Named("btn_second", 60, 40, 40, 40);
    second.image = "icon.png";
    w.ButtonRec(second);
    uiw::StaticText name;
    static_cast<uiw::Common&>(name) = Named("txt_name", 20, 150, 200, 30);
    name.text = "名字很长";
    name.r = 250, name.g = 240, name.b = 20;
    w.Text(name);
    saveLayout("panel.ui", w);

    m_holder.reset(new CWindowHolder(m_window));
    ASSERT_TRUE(m_holder->Load("ui/panel.ui"));
    ASSERT_TRUE(m_holder->Place(600));
    const engine::Node* btnFirst = m_window->GetChild("btn_first");
    const engine::Node* btnSecond = m_window->GetChild("btn_second");
    const engine::Node* text = m_window->GetChild("txt_name");
    ASSERT_TRUE(btnFirst && btnSecond && text);

    const Png png = Picture();
    ASSERT_EQ(png.width, 960);
    ASSERT_EQ(png.height, 640);
    const PixelRect a = PixelsOf(btnFirst, 640.f), b = PixelsOf(btnSecond, 640.f), t = PixelsOf(text, 640.f);
    ASSERT_GT(a.right - a.left, 10);
    // Inside the first button, away from its outline and from the second: its fill.
    EXPECT_EQ(png.at(a.left + 3, a.top + 3 + 12), FramePicture::fillOf("bg.png"));
    EXPECT_EQ(png.at(a.right - 4, a.bottom - 4), FramePicture::fillOf("bg.png"));
    // Where the second lies over the first, the later one shows.
    ASSERT_TRUE(a.contains((b.left + b.right) / 2, b.bottom - 5));
    EXPECT_EQ(png.at((b.left + b.right) / 2, b.bottom - 5), FramePicture::fillOf("icon.png"));
    EXPECT_NE(FramePicture::fillOf("icon.png"), FramePicture::fillOf("bg.png"));
    // Outside every widget: the clear colour.
    for (const auto& p : {std::make_pair(5, 5), std::make_pair(959, 639), std::make_pair(a.left - 3, a.top),
                          std::make_pair(t.right + 5, t.top + 5)})
        EXPECT_EQ(png.at(p.first, p.second), FramePicture::kClear) << p.first << "," << p.second;
    // The text is drawn inside its rectangle in its colour.
    int ink = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            if (IsInk(png.at(x, y), {250, 240, 20, 255})) {
                ++ink;
                EXPECT_TRUE(t.contains(x, y)) << "text ink outside its label at " << x << "," << y;
            }
    EXPECT_GT(ink, 40) << "the label's glyphs are drawn";
}

// A label half inside the scissor: glyph pixels on the inner half only.
TEST_F(FramePictureTest, TheScissorCutsALabel)
{
    engine::Label* label = engine::Label::create("一二三四五六七八", "DroidSans", 30.f);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(100, 300));
    label->setColor(engine::Color3B(255, 255, 255));
    m_scene->addChild(label);
    const float half = label->getContentSize().width / 2;
    engine::DrawRecorder& recorder = engine::DrawRecorder::getInstance();
    director()->frame(1.f / 60.f);
    // Drawn again by hand inside a scissor that keeps the label's left half.
    recorder.clear();
    recorder.setScissorRect(engine::Rect(0, 0, 100 + half, 640));
    recorder.setScissorEnabled(true);
    label->visit();
    recorder.setScissorEnabled(false);
    FramePicture picture = FramePicture::ofDirector();
    picture.draw(recorder.ops());
    const int cut = static_cast<int>(100 + half);
    int left = 0, right = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (IsInk(picture.at(x, y), {255, 255, 255, 255}))
                ++(x < cut ? left : right);
    EXPECT_GT(left, 100);
    EXPECT_EQ(right, 0);
    label->removeFromParentAndCleanup(true);
}

// Scale, rotation and anchor place a sprite's rectangle where the node stands.
TEST_F(FramePictureTest, ASpriteIsDrawnWhereItsTransformPutsIt)
{
    const struct {
        const char* what;
        float scale, rotation;
        engine::Vec2 anchor;
        std::pair<int, int> filled, clear;  // picture pixels (y down)
    } cases[] = {
        // bar.png is 30 x 10; placed at (300, 300) world, y down = 340 in the picture.
        {"plain", 1.f, 0.f, {0, 0}, {315, 335}, {335, 335}},
        {"scaled twice", 2.f, 0.f, {0, 0}, {355, 325}, {365, 335}},
        {"centred", 1.f, 0.f, {0.5f, 0.5f}, {290, 340}, {318, 340}},
        {"turned a quarter", 1.f, 90.f, {0, 0}, {305, 355}, {315, 335}},
    };
    for (const auto& c : cases) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("bar.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(engine::Vec2(300, 300));
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        m_scene->addChild(sprite);
        director()->frame(1.f / 60.f);
        FramePicture picture = FramePicture::ofDirector();
        picture.draw(engine::DrawRecorder::getInstance().ops());
        EXPECT_EQ(picture.at(c.filled.first, c.filled.second), FramePicture::fillOf("bar.png")) << c.what;
        EXPECT_EQ(picture.at(c.clear.first, c.clear.second), FramePicture::kClear) << c.what;
        sprite->removeFromParentAndCleanup(true);
    }
}

// Half opacity and a tint mix the fill with what lies below.
TEST_F(FramePictureTest, OpacityAndTintApply)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("bg.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setOpacity(128);
    sprite->setColor(engine::Color3B(255, 0, 255));
    m_scene->addChild(sprite);
    director()->frame(1.f / 60.f);
    FramePicture picture = FramePicture::ofDirector();
    picture.draw(engine::DrawRecorder::getInstance().ops());
    const PictureColor fill = FramePicture::fillOf("bg.png");
    const PictureColor got = picture.at(50, 640 - 25);
    auto mixed = [](int src, int dst) { return static_cast<int>(std::lround(src * 128 / 255.f + dst * (1 - 128 / 255.f))); };
    EXPECT_NEAR(got.r, mixed(fill.r, FramePicture::kClear.r), 1);
    EXPECT_NEAR(got.g, mixed(0, FramePicture::kClear.g), 1) << "the tint takes green away";
    EXPECT_NEAR(got.b, mixed(fill.b, FramePicture::kClear.b), 1);
    sprite->removeFromParentAndCleanup(true);
}

// Without a detailed record nothing is drawn: listing frames does not pay for pictures.
TEST_F(FramePictureTest, AnUndetailedRecordDrawsNothing)
{
    engine::DrawRecorder::getInstance().setDetailed(false);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("bg.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    m_scene->addChild(sprite);
    director()->frame(1.f / 60.f);
    ASSERT_FALSE(engine::DrawRecorder::getInstance().ops().empty());
    EXPECT_FALSE(engine::DrawRecorder::getInstance().ops().back().detailed);
    FramePicture picture = FramePicture::ofDirector();
    picture.draw(engine::DrawRecorder::getInstance().ops());
    EXPECT_EQ(picture.at(10, 630), FramePicture::kClear);
    sprite->removeFromParentAndCleanup(true);
}
