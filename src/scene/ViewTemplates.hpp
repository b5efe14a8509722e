#pragma once

#include <vector>

#include "game/views/ViewTemplate.hpp"
#include "scene/UiBuild.hpp"

namespace tp {
class GameObject;
class Scene;
}  // namespace tp
class AdCardCR;
class UIBase;

// The view templates of the scene, one builder per view. Each builds the view's
// tree under `parent` and returns its view component; UIManager places it.
UIBase& BuildMainGuages(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTextMoney(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildResultText(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTextTimePassed(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTapToStart(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildFFMark(tp::GameObject& parent, const ui::ArtBook& art);
// HP ran out: the message, the reward button with its loading look, and giving up.
UIBase& BuildRecovery(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildScrollView(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildItemDetail(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTitle(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildButtonSkip(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTextTransport(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTextError(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildTextNotSaved(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildMenuOpen(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildButtonReward(tp::GameObject& parent, const ui::ArtBook& art);
// The menu and the panels behind it (ViewTemplates_Menu.cpp).
UIBase& BuildMenu(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildSetting(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildPanelChangeColor(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildLanguage(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildContact(tp::GameObject& parent, const ui::ArtBook& art);
// The ending scene's views, the ending list and hints (ViewTemplates_Ending.cpp).
UIBase& BuildEndingText(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildEndingTitle(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildEndingList(tp::GameObject& parent, const ui::ArtBook& art);
UIBase& BuildEndingHint(tp::GameObject& parent, const ui::ArtBook& art);

// The demo advertising's full-screen card, on its own canvas over everything,
// hidden until an interstitial shows it.
AdCardCR& BuildAdCard(tp::Scene& scene, const ui::ArtBook& art);

// Every template above, for UIManager.Prefabs.
std::vector<ViewTemplate> CreateViewTemplates(const ui::ArtBook& art);
