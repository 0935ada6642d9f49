#pragma once
// What the bag layer reads of the hero: its level and sex and the piece it wears at a
// position. The hero lives in a layer above the bag, so the game world fills these in.

namespace Dax {

class CEquipment;

class CBagHero {
public:
    // False without a hero.
    typedef bool (*LevelSexSource)(int& level, int& sex);
    // The piece worn at a position, null for an empty slot or without a hero.
    typedef CEquipment* (*WornSource)(int position);
    static void SetSources(LevelSexSource levelSex, WornSource worn);

    static bool GetLevelSex(int& level, int& sex);
    static CEquipment* GetWorn(int position);
};

}  // namespace Dax
