#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.hpp"

// One of the descendant's colours: his head and body pictures in it, the colour
// itself for texts, and the string key of its name.
class SisonColorData {
public:
    SisonColorData(std::string head, std::string body, tp::Color color, std::string id)
        : SpriteHead(std::move(head)), SpriteBody(std::move(body)), Color(color), NameID(std::move(id)) {}

    std::string SpriteHead;  // picture resource paths
    std::string SpriteBody;
    tp::Color Color;
    std::string NameID;

    // The colour's name in the current language (empty, with the table's warning, when the key is missing).
    std::string Name() const;
};
