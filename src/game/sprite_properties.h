// Properties of a sprite's look that the game sets by id: `sprite.*MyID::_Shader_Outlines_Size`.
#pragma once

#include "engine/drawing/sprite.h"

namespace piying {

struct MyID {
  static constexpr float Sprite::*_Shader_Outlines_Size = &Sprite::outlineWidth;
};

}  // namespace piying
