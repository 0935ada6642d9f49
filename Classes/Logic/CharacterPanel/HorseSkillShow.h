#pragma once
// One cell of the mount skill grids: the skill it shows (0 an empty cell), its icon and
// the skill picture drawn over the icon (null until drawn). The entry owns nothing: the
// grid's form holds the icon and the picture.

namespace engine {
class Sprite;
}

namespace Dax {

class CIcon;

struct SHorseSkillShow {
    int nSkillId = 0;
    CIcon* pIcon = nullptr;
    engine::Sprite* pSkillSprite = nullptr;
};

} // namespace Dax
