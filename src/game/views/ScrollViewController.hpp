#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/views/UIBase.hpp"

namespace tp {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace tp

// The item list: a scrolling list of the 28 item cells and the random-talk button.
// Cells take taps only while the list stands still on screen; in water-only mode
// (the opening) only the water cell does, and the others are dimmed.
class ScrollViewController : public UIBase {
public:
    // One cell made from the cell template: its button and the item picture on it.
    struct Cell {
        tp::Button* button = nullptr;
        tp::Image* picture = nullptr;
    };

    tp::Image* _itemDetailFrame = nullptr;  // the list's frame picture
    tp::RectTransform* _content = nullptr;  // parent of the cells (the scrolled content)
    // Builds one empty cell as a new child of the content.
    std::function<Cell(tp::GameObject& content)> CellTemplate;

    static constexpr std::string_view WaterTag = "Button_Water";

    // Sets the water-only mode; the main screen calls it with whether the opening is still running.
    void Init(bool enableWatarOnly);
    bool EnableWatarOnly() const { return _enableWatarOnly; }
    void set_EnableWatarOnly(bool value);

    // Every cell under the content takes taps when `enable` and (it is the water
    // cell or water-only mode is off).
    void EnableItems(bool enable);
    // A cell's tap: the button sound, then the item's detail view.
    void itemClicked(int type);
    void OnButtonPushed_RandomTalk();

    // The cells in item order (empty until the view first starts).
    const std::vector<Cell>& Cells() const { return _cells; }

protected:
    void Start() override;
    bool HandleAnimationEvent(std::string_view name) override;

private:
    void BuildCells();

    std::vector<Cell> _cells;
    bool _enableWatarOnly = false;
    bool _itemsEnabled = false;  // the list is still appearing until its clip says otherwise
};
