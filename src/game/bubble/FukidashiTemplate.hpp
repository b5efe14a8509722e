#pragma once

namespace tp {
class GameObject;
}
class FukidashiCR;

// The page text's field: its width in canvas units (the typing run and the text
// wrap at it), its font size before any shrinking, and its line spacing.
inline constexpr float kFukidashiTextWidth = 220.0f;
inline constexpr int kFukidashiFontSize = 10;
inline constexpr float kFukidashiLineSpacing = 1.15f;

// The speech bubble's template: builds one bubble as a new child of `parent` and
// returns its view. Its tree:
//   Fukidashi   the view, its placement components, its look, the Show animator;
//               laid over the placement panel
//     Mover     the rectangle that moves (sized to the body; the tail animator)
//       Body    the body's size (transparent), with the Outline and Fill layers
//       CursolDown, CursolUp, CursolRight, CursolLeft   the tails, one shown at a time
//       Text    the page text, 10 units (8 when the bubble sticks out)
FukidashiCR& BuildFukidashi(tp::GameObject& parent);
