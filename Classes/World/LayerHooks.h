#ifndef VALTO_WORLD_LAYERHOOKS_H
#define VALTO_WORLD_LAYERHOOKS_H
// The lower layers (toolkit, animation, core services, tables, login) reach what
// stands above them only through hooks they own; this fills every one of them
// with the objects of the main logic's layers. Called when the main logic is made;
// calling it again changes nothing.

#include "Eneity/Monster.h"

namespace Dax {

struct SRoleLinks;
struct SPlayerLinks;

void InstallLayerHooks();

// The hero's links to the features above the entities, as InstallLayerHooks sets them.
SRoleLinks HeroFeatureLinks();
// The avatars' links to the team, guild, marriage and bag features, as InstallLayerHooks sets them.
SPlayerLinks PlayerFeatureLinks();
// What a monster's banner rule reads of the guild feature, as InstallLayerHooks sets it.
CMonster::SGuildLinks MonsterGuildLinks();

} // namespace Dax

#endif
