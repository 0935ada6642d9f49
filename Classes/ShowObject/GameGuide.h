#pragma once
// The tutorial and the function-unlock gate live in ShowObject/Guide; features keep
// including them by this name.
#include "ShowObject/Guide/GameGuide.h"
