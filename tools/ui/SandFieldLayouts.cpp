#include "ui/SandFieldLayouts.h"

#include "ui/FlatLayout.h"

namespace uiw {

namespace {

using namespace flat;

std::vector<Widget> Ask()
{
    return {{kText, "static_txt1", 20, 200, 320, 20},         {kText, "static_txt2", 20, 160, 320, 20},
            {kText, "static_txt3", 20, 130, 320, 20},         {kText, "static_txt5", 20, 90, 320, 20},
            {kBtn, "currency_btn_banner4_u1", 40, 20, 110, 36}, {kBtn, "currency_btn_banner4_u2", 210, 20, 110, 36}};
}

std::vector<Widget> Gifts()
{
    return {{kSub, "form1", 30, 70, 300, 160}, {kBtn, "currency_btn_banner4_u1", 125, 15, 110, 36}};
}

std::vector<Widget> Progress()
{
    std::vector<Widget> w;
    float y = 290;
    for (int i = 1; i <= 12; ++i) {
        w.push_back({kText, "static_txt" + std::to_string(i), 10, y, 200, 18});
        y -= 24;
    }
    return w;
}

std::vector<Widget> HelpButton() { return {{kBtn, "mainUI_btn_qiuyuan1", 0, 0, 64, 64}}; }

const Catalogue& Layouts()
{
    static const Catalogue layouts = [] {
        Catalogue l;
        l[kSandFieldAskLayout] = {Rect("form_country_shachang_ask", 300, 200, 360, 240), Ask()};
        l[kSandFieldGiftsLayout] = {Rect("form_country_shachang_jiangpin", 300, 150, 360, 250), Gifts()};
        l[kSandFieldProgressLayout] = {Rect("form_country_shachang_xinxi", 720, 200, 220, 310), Progress()};
        l[kSandFieldHelpButtonLayout] = {Rect("form_mainUI_btn_qiuyuan", 620, 420, 64, 64), HelpButton()};
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> SandFieldLayoutFiles() { return Files(Layouts()); }

bool SaveSandFieldLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return SaveOne(Layouts(), root, file, omit);
}

bool SaveSandFieldAssets(const std::string& root) { return SaveAll(Layouts(), root); }

} // namespace uiw
