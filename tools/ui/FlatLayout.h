#ifndef VALTO_TOOLS_UI_FLATLAYOUT_H
#define VALTO_TOOLS_UI_FLATLAYOUT_H
// A window of one level: a root form and a list of widgets, each written as its kind,
// the omitted ones left out, so a test can build the broken layout it needs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {
namespace flat {

enum Kind { kText, kBtn, kImg, kIco, kBar, kArea, kSub };

struct Widget {
    Kind kind;
    std::string name;
    float x, y, w, h;
    std::string image = {};       // a button's or an image's picture, a gauge's bar
    std::string touchImage = {};  // a button's pressed picture
};

constexpr unsigned Bit(Kind k) { return 1u << k; }

struct Style {
    // Widgets are written enabled, but for the kinds in passive.
    bool enabled = true;
    unsigned passive = Bit(kText) | Bit(kImg) | Bit(kBar);
    // A text reads this and its name; nothing when empty.
    std::string caption = "layout ";
};

Common Rect(const std::string& name, float x, float y, float w, float h, bool enabled = true);

// False for a name the test leaves out.
bool Kept(const std::vector<std::string>& omit, const std::string& name);

bool WriteFlat(const std::string& path, const Common& root, const std::vector<Widget>& widgets,
           const std::vector<std::string>& omit, const Style& style = Style(), int32_t anchor = 0);

// A set of windows by file name, written under "ui/960X640/" of a root.
struct Layout {
    Common root;
    std::vector<Widget> widgets;
};
using Catalogue = std::map<std::string, Layout>;

std::vector<std::string> Files(const Catalogue& layouts);
// False for a file the set does not hold.
bool SaveOne(const Catalogue& layouts, const std::string& root, const std::string& file,
             const std::vector<std::string>& omit);
bool SaveAll(const Catalogue& layouts, const std::string& root);

} // namespace flat
} // namespace uiw

#endif
