/*
 * Formats each result number into its own text field through one helper that skips null fields.
 * The signs belong to the fixed text, so callers pass magnitudes: a price of 50 reads "Money -50",
 * while -50 would read "Money --50".
 */
#include "game/views/ResultTextCR.hpp"

#include <string>

#include "engine/ui/Text.hpp"

namespace {
void Write(tp::Text* field, std::string text) {
    if (field != nullptr) field->text = std::move(text);
}
}  // namespace

void ResultTextCR::set_HP(int value) {
    Write(TextHP, "HP +" + std::to_string(value));
}
void ResultTextCR::set_EXP(int value) {
    Write(TextEXP, "EXP +" + std::to_string(value));
}
void ResultTextCR::set_Price(int value) {
    Write(TextPrice, "Money -" + std::to_string(value));
}
void ResultTextCR::set_Earn(int value) {
    Write(TextEarn, "Money +" + std::to_string(value));
}
void ResultTextCR::set_EN(int /*value*/) {
    Write(TextEN, "EN -1");
}
void ResultTextCR::set_Point(int value) {
    Write(TextPoint, "Point +" + std::to_string(value));
}

bool ResultTextCR::HandleAnimationEvent(std::string_view name) {
    // Other events return false and leave the view as it is.
    if (name != "OnAppearAnimationFinished") return false;
    set_Show(false);
    return true;
}
