/*
 * Reveals a string at a steady pace by computing from game time how many characters are due,
 * rather than adding one per frame. StartDrawing fixes the text, its start time and its total
 * duration; Update then writes the matching prefix.
 */
#include "game/views/SimpleTextTypeWriter.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Utf8.hpp"
#include "engine/ui/Text.hpp"

namespace {

// Counts characters, not bytes, so multi-byte text keeps the same pace and is never cut inside a
// character.
int CountCharacters(const std::string& s) {
    return static_cast<int>(tp::Utf8CountChars(s));
}

}  // namespace

double SimpleTextTypeWriter::Now() const {
    return scene().Time().time;
}

void SimpleTextTypeWriter::StartDrawing() {
    // Hide empties _CurrentText, so the same string can be typed again after it.
    if (_CurrentText == TargetString) return;
    _CurrentText = TargetString;
    _TimeUntilDisplay = _IntervalForCharacterDisplay * static_cast<float>(CountCharacters(_CurrentText));
    _TimeElapsed = Now();
    _LastUpdateCharacter = -1;
}

void SimpleTextTypeWriter::Hide() {
    _CurrentText.clear();
    if (_TextMain != nullptr && _TextMain->gameObject().activeInHierarchy()) _TextMain->text.clear();
    _LastUpdateCharacter = -1;
}

bool SimpleTextTypeWriter::IsCompleteDisplayText() const {
    return Now() > _TimeElapsed + static_cast<double>(_TimeUntilDisplay);
}

void SimpleTextTypeWriter::Update(float /*deltaTime*/) {
    if (_CurrentText.empty()) return;
    const int length = CountCharacters(_CurrentText);
    const double elapsed = Now() - _TimeElapsed;
    // A zero duration (forced to finish) shows everything.
    double progress = _TimeUntilDisplay > 0.0f ? elapsed / static_cast<double>(_TimeUntilDisplay) : 1.0;
    progress = std::clamp(progress, 0.0, 1.0);
    // Ten characters at 0.05 s take 0.5 s; after 0.12 s progress is 0.24 and 2 characters show.
    const int count = static_cast<int>(progress * length);
    // Until the first character is due, the field keeps its earlier text.
    if (count < 1 || count == _LastUpdateCharacter) return;
    if (_TextMain != nullptr && _TextMain->gameObject().activeInHierarchy())
        _TextMain->text = std::string(tp::Utf8Prefix(_CurrentText, static_cast<size_t>(count)));
    _LastUpdateCharacter = count;
}
