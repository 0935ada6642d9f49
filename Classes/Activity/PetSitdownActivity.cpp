#include "Activity/PetSitdownActivity.h"

#include "Eneity/Pet.h"

namespace Dax {

CPetSitdownActivity::CPetSitdownActivity(CPet* pet, unsigned char type) : CSitdownActivity(pet, type) {}

}  // namespace Dax
