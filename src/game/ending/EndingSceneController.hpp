#pragma once

#include "game/core/CommonBase.hpp"

namespace tp {
class SpriteRenderer;
}

// The ending scene. For now only its background picture, which page events of
// the ending talks swap.
class EndingSceneController : public CommonBase {
public:
    tp::SpriteRenderer* _BG_Img =
        nullptr;  // the background object's picture; set when the scene is assembled
};
