#pragma once

// The wire in a whole match: the match fixture's peers, real runners from the shipped prefab on Bullet, the
// content set's tables, and a level file with a row of the theme's wire cells over a plain floor and a slope,
// built by the real level builder. One player's runner is steered by a scripted player in place of its input
// controller; every tick of its state authority and of its own (predicting) client is written down.

#include "hero/input/InputController.h"
#include "tests/items/wire/WireMatchLevel.h"
#include "tests/items/wire/WireMatchPlayer.h"
#include "tests/items/wire/WireMatchTick.h"
#include "tests/support/match/MatchFixture.h"
#include "tests/support/match/TickLog.h"
