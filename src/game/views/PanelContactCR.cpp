/*
 * Opens the contact links in response to the buttons and resets the scroll position when the
 * appear animation starts.
 */
#include "game/views/PanelContactCR.hpp"

#include "engine/ui/ScrollRect.hpp"
#include "game/views/UIManager.hpp"
#include "game/views/WebLinks.hpp"

bool PanelContactCR::HandleAnimationEvent(std::string_view name) {
    // False marks an event this panel does not take.
    if (name != "OnAppearAnimationStarted") return false;
    // 1 is the top of the scroll range, so an earlier scroll position is not kept.
    if (ScrollRect != nullptr) ScrollRect->SetVerticalNormalizedPosition(1.0f);
    return true;
}

void PanelContactCR::ButtonOpenTwitter_Pushed() {
    SE(SoundType::Button);
    WebLinks::Open(scene(), WebLinks::ContactSocialLink);
}

void PanelContactCR::ButtonOpenBlog_Pushed() {
    SE(SoundType::Button);
    WebLinks::Open(scene(), WebLinks::ContactBlogLink);
}

void PanelContactCR::ButtonBack_Pushed() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::Contact);
}
