#pragma once

#include <vector>

namespace bd {
class Scene;
}

namespace bd::ui {
class Canvas;
class Widget;
}  // namespace bd::ui

namespace bd::render {

// The canvases drawn, lowest sort order first (ties in scene order): those enabled on an object
// active in the hierarchy.
std::vector<const ui::Canvas*> canvasesInDrawOrder(const Scene& scene);

// The visible widgets of a canvas in scene order, depth first, the canvas's own object first.
// A canvas nested inside draws its own widgets, so its branch is left out.
std::vector<ui::Widget*> widgetsInDrawOrder(const ui::Canvas& canvas);

}  // namespace bd::render
