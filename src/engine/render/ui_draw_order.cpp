/*
 * Lists the canvases to draw and, for one canvas, the widgets to draw on it, by walking its object
 * tree. The results are bare pointers to components the scene's objects hold, so they are good
 * only while those objects live.
 */
#include "engine/render/ui_draw_order.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace bd::render {

namespace {

void collect(const GameObject& object, const ui::Canvas& canvas, std::vector<ui::Widget*>& out) {
  // Stops the whole branch, children included, whereas a hidden widget further down leaves its
  // children in.
  if (!object.alive() || !object.activeInHierarchy()) {
    return;
  }
  const ui::Canvas* own = object.get<ui::Canvas>();
  // The starting object carries the canvas itself, so only a different canvas ends the walk.
  if (own != nullptr && own != &canvas) {
    return;
  }
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<ui::Widget*>(component.get());
    if (widget != nullptr && widget->alive() && widget->visible()) {
      out.push_back(widget);
    }
  }
  for (const GameObject* child : object.children()) {
    collect(*child, canvas, out);
  }
}

}  // namespace

std::vector<const ui::Canvas*> canvasesInDrawOrder(const Scene& scene) {
  std::vector<const ui::Canvas*> canvases;
  for (const GameObject* object : scene.inSceneOrder()) {
    const ui::Canvas* canvas = object->get<ui::Canvas>();
    if (canvas != nullptr && canvas->enabled() && object->activeInHierarchy()) {
      canvases.push_back(canvas);
    }
  }
  // A stable sort keeps scene order among equal sort orders.
  std::stable_sort(canvases.begin(), canvases.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
    return a->sortOrder < b->sortOrder;
  });
  return canvases;
}

std::vector<ui::Widget*> widgetsInDrawOrder(const ui::Canvas& canvas) {
  std::vector<ui::Widget*> widgets;
  collect(canvas.gameObject(), canvas, widgets);
  return widgets;
}

}  // namespace bd::render
