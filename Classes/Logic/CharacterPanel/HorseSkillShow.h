#pragma once
// One skill slot of the mount panels: the skill it shows, its icon and the skill picture
// drawn over the icon (null until drawn). The panel that fills the slots owns the widgets.

namespace engine {
class Sprite;
}

namespace Dax {

class CIcon;

struct SHorseSkillShow {
    int nSkillId = 0;
    CIcon* pIcon = nullptr;
    engine::Sprite* pSprite = nullptr;
};

} // namespace Dax
