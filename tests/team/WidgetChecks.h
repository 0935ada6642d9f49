#pragma once
// What the team and friend kits look up in a window: a child by name (a missing one
// fails the test), its text, and whether that text was drawn last frame.

#include <gtest/gtest.h>

#include <string>

#include "../hud/HudFixture.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace teamkit {

// Sits between the HUD fixture and a kit, whose draw record it reads.
class WidgetChecks : public hudtest::HudTest {
protected:
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        T* w = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string();
    }
    // Whether the text widget shows that text and drew it last frame, one glyph per
    // character (spaces and line breaks draw none).
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        if (!t || t->GetText() != text)
            return false;
        size_t characters = 0;
        for (unsigned char c : text)
            characters += (c & 0xC0) != 0x80 && c != ' ' && c != '\n' ? 1 : 0;
        size_t glyphs = 0;
        for (const engine::DrawOp& op : DrawnIn(t))
            glyphs += op.kind == "sprite" ? 1 : 0;
        EXPECT_EQ(glyphs, characters) << name << " draws " << text;
        return glyphs == characters;
    }
};

}  // namespace teamkit
