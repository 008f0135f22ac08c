// The layer check's own case: a board header using the engine below it must pass unreported.
#pragma once

#include "platform/element.h"
