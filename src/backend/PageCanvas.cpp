#include "backend/PageCanvas.hpp"

namespace tp::PageCanvas {

// A desktop window has no page around it.
bool Wanted() {
    return false;
}

SDL_Point PixelSize() {
    return {0, 0};
}

void Show(const SDL_Surface&, const std::vector<SDL_Rect>&) {}

}  // namespace tp::PageCanvas
