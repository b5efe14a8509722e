/*
 * Passes the address to the link opener in the scene's services.
 */
#include "game/views/WebLinks.hpp"

#include "engine/object/Scene.hpp"
#include "engine/sys/LinkOpener.hpp"

void WebLinks::Open(tp::Scene& scene, std::string_view url) {
    tp::OpenWebLink(scene.Services().links, url);
}
