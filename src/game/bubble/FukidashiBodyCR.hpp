#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace tp

class FukidashiCR;

// The look of a bubble: sizes the body to the page's text (as the typing run will
// lay it out, plus padding) and draws the outline of the page's shape around it:
// a rounded rectangle (Normal), a jagged edge (Hard) or a cloud (MokuMoku), each
// as a dark layer under a white one so that the pieces merge into one outline.
// The four tails take the shape's picture. Runs after the frame's typing.
class FukidashiBodyCR : public tp::Component {
public:
    FukidashiCR* Fukidashi = nullptr;
    tp::RectTransform* Mover = nullptr;      // the moving rectangle, sized to the body
    tp::Text* Text = nullptr;                // the bubble's text field
    tp::GameObject* OutlineLayer = nullptr;  // pieces drawn dark and grown by the outline width
    tp::GameObject* FillLayer = nullptr;     // the same pieces in white
    std::array<tp::Image*, 4> Tails{};       // by FukidashiCursolCR::DirectionType: down, up, right, left
    float PaddingX = 12.0f;
    float PaddingY = 9.0f;
    float MinWidth = 168.0f;  // room for the tail's whole travel (-64..64) plus the corners
    float Outline = 2.0f;
    tp::Color OutlineColor = tp::Color::FromHex(0x2B2B33);
    tp::Color FillColor = tp::Color::White();

    // Brings the body up to date now (the frame does it after typing).
    void Refresh();
    // The shape shown now and the body's size (canvas units).
    FukidashiShapeType ShownShape() const { return _shape; }
    tp::Vec2 BodySize() const { return _size; }
    // The tail picture of a shape.
    static std::string TailSprite(FukidashiShapeType shape);

protected:
    void LateUpdate(float deltaTime) override;

private:
    struct Piece {
        tp::Vec2 centre;
        tp::Vec2 size;
        bool round = false;
        float rotation = 0.0f;
    };
    tp::Vec2 TextSize();
    void Layout(FukidashiShapeType shape, tp::Vec2 size);
    std::vector<Piece> PiecesOf(FukidashiShapeType shape, tp::Vec2 size) const;
    void Place(tp::GameObject& layer, std::vector<tp::Image*>& pool, const std::vector<Piece>& pieces,
               float grow, tp::Color color);

    std::vector<tp::Image*> _outlinePieces;
    std::vector<tp::Image*> _fillPieces;
    std::string _measuredText;
    int _measuredFont = -1;
    float _measuredScale = -1.0f;
    tp::Vec2 _predicted;
    FukidashiShapeType _shape = FukidashiShapeType::Normal;
    tp::Vec2 _size;
    bool _laidOut = false;
};
