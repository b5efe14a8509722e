#include "game/views/ScrollThumbCR.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

void ScrollThumbCR::Follow() {
    if (scrollRect == nullptr || track == nullptr || thumb == nullptr) return;
    const float room = track->rect().height - thumb->rect().height;
    // 1 is the top of the content; the thumb hangs from the top of the track.
    const float position = room > 0.0f ? (1.0f - scrollRect->verticalNormalizedPosition()) * room : 0.0f;
    thumb->SetAnchoredPosition({thumb->anchoredPosition().x, -position});
}
