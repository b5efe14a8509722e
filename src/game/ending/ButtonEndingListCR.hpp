#pragma once

#include "engine/object/Component.hpp"

namespace tp {
class Button;
class Image;
class Text;
}  // namespace tp

// One row of the ending list: the number and title, the cover of a locked ending
// and the button that replays an unlocked one.
class ButtonEndingListCR : public tp::Component {
public:
    tp::Text* TextNo = nullptr;
    tp::Text* TextTitle = nullptr;
    tp::Image* ImageDisable = nullptr;
    tp::Button* Button = nullptr;
};
