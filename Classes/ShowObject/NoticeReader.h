#pragma once
// The notice reader moved beside the notice logic; this name is kept for the
// branches that include it by its first place.
#include "ShowObject/Notice/NoticeReader.h"
