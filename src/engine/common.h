// The precompiled header: what nearly every file needs. Files still include what they use.
#pragma once

#include <algorithm>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/operations.h"
#include "engine/scene/template.h"
