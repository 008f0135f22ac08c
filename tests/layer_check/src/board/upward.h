// The layer check's own case: a board header reaching up into game flow must be reported.
#pragma once

#include "flow/game_ui.h"
