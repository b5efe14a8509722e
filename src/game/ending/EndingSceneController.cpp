#include "game/ending/EndingSceneController.hpp"

// The ending's flow, texts and taps come with the ending scene.
