#ifndef VALTO_TOOLS_UI_LAYOUTTREE_H
#define VALTO_TOOLS_UI_LAYOUTTREE_H
// A window described as a tree of widgets and written through UiWriter, with widgets
// left out or written as plain texts, so a test can build the broken layout it needs.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct LayoutPiece {
    uint8_t kind = kForm;
    Common c;
    std::string text;        // static texts and buttons
    std::string image;       // static images; a button's picture; an icon's or a progress bar's frame
    std::string touchImage;  // a button's pressed picture
    bool hideContent = false;  // an edit box that hides what is typed
    std::vector<LayoutPiece> kids;
};

LayoutPiece MakePiece(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable);

struct LayoutCuts {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as a plain static text instead of their kind
    std::map<std::string, std::pair<int32_t, int32_t>> foreOffsets = {};  // icons given a fore-image offset
};

// The root record with the children that are kept; forms, tabs and radio groups
// carry their own children the same way.
UiWriter WriteLayoutTree(const LayoutPiece& root, const LayoutCuts& cuts, int32_t z = 0);

} // namespace uiw

#endif
