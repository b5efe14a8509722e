/*
 * Moves the circles' fill amounts toward _nowValue, at most one step on one circle per call. Step
 * adds up what the circles show, compares the sum with _nowValue and changes a circle through
 * SetFill. The images hold the progress themselves, so when _nowValue changes halfway the
 * animation goes on from wherever the fills stand.
 */
#include "game/views/GuageBController.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"

float GuageBController::Fill(int i) const {
    const tp::Image* image =
        i < static_cast<int>(_ImageGuages.size()) ? _ImageGuages[static_cast<size_t>(i)] : nullptr;
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void GuageBController::SetFill(int i, float fill) {
    if (i < static_cast<int>(_ImageGuages.size()))
        if (tp::Image* image = _ImageGuages[static_cast<size_t>(i)]) image->SetFillAmount(fill);
}

void GuageBController::SetColor(tp::Color color) {
    for (tp::Image* image : _ImageGuages)
        if (image != nullptr) image->color = color;
}

void GuageBController::Step() {
    const float V = VALUE_PER_CIRCLE;
    const float S = FILL_SPEED;
    const int perCircle = static_cast<int>(V);
    const int circles = std::min(MAX_CIRCLE_COUNT, static_cast<int>(_ImageGuages.size()));

    int shown = 0;
    for (int i = 0; i < circles; ++i) shown += static_cast<int>(Fill(i) * V);

    if (shown < _nowValue) {
        const int k = std::clamp(_nowValue / perCircle, 0, 5);
        for (int i = 0; i < k && i < circles; ++i) {
            if (Fill(i) < 1.0f) {
                SetFill(i, std::min(Fill(i) + S, 1.0f));
                return;
            }
        }
        // At 10000 k is 5: the five full circles show the whole value and no further one is
        // part-filled.
        if (k == MAX_CIRCLE_COUNT || k >= circles) return;
        // For 4500, k is 2 and this circle's target is 500 / 2000 = 0.25.
        const float target = static_cast<float>(_nowValue - perCircle * k) / V;
        const float fill = Fill(k);
        SetFill(k, target - fill < S ? target : fill + S);
    } else if (shown > _nowValue) {
        const int n = _nowValue / perCircle;
        // The last circle above its target shrinks first: going down to 4500, circles 4 and 3
        // reach 0 before circle 2 falls to 0.25.
        for (int i = circles - 1; i >= 0; --i) {
            float target = 0.0f;
            if (i < n)
                target = 1.0f;
            else if (i == n && n < MAX_CIRCLE_COUNT)
                target = static_cast<float>(_nowValue - perCircle * n) / V;
            const float fill = Fill(i);
            if (fill > target) {
                SetFill(i, fill - target < S ? target : fill - S);
                return;
            }
        }
    }
}
