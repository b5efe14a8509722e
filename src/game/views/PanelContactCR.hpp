#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class GameObject;
class ScrollRect;
}  // namespace tp

// The contact panel: the maker's social page and blog, and back.
class PanelContactCR : public UIBase {
public:
    tp::GameObject* Content = nullptr;
    tp::ScrollRect* ScrollRect = nullptr;

    void ButtonOpenTwitter_Pushed();
    void ButtonOpenBlog_Pushed();
    void ButtonBack_Pushed();

protected:
    // The panel always opens at its top.
    bool HandleAnimationEvent(std::string_view name) override;
};
