/*
 * Works out the order in which the interface is drawn. canvasesInDrawOrder filters the canvases
 * the UiSystem lists and sorts them, while widgetsInDrawOrder needs no sort because its walk down
 * the object tree already meets the widgets in order. Both return plain pointers that own nothing,
 * so a result must not outlive the objects it points to.
 */
#include "engine/render/ui_draw_order.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::render {

namespace {

void collect(const GameObject& object, const ui::Canvas& canvas, std::vector<ui::Widget*>& out) {
  // Stops the whole branch: the children of a dead or inactive object are not visited.
  if (!object.alive() || !object.activeInHierarchy()) {
    return;
  }
  const ui::Canvas* own = object.get<ui::Canvas>();
  // The starting object passes because its canvas is the one asked for; a different canvas further
  // down ends the walk there.
  if (own != nullptr && own != &canvas) {
    return;
  }
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<ui::Widget*>(component.get());
    // An unseen widget is only skipped itself; the walk still goes on to the object's children.
    if (widget != nullptr && widget->alive() && widget->visible()) {
      out.push_back(widget);
    }
  }
  for (const GameObject* child : object.children()) {
    collect(*child, canvas, out);
  }
}

// Where an object comes depth first from the roots: its place among its siblings at each level,
// the root's first. Ordered as the scene's objects are.
std::vector<size_t> sceneOrderOf(const Scene& scene, const GameObject& object) {
  std::vector<size_t> places;
  const GameObject* at = &object;
  for (; at->parent() != nullptr; at = at->parent()) {
    const std::vector<GameObject*>& siblings = at->parent()->children();
    places.push_back(
        static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
  }
  const std::vector<GameObject*>& roots = scene.roots();
  // The loop has climbed to the root, which has no parent to list it, so its place comes from the
  // scene's roots.
  places.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), at) - roots.begin()));
  // Gathered from the object upwards as {3, 0, 2}, the places become {2, 0, 3}. Vectors compare
  // place by place and a shorter beginning comes first, so a parent at {2, 0} precedes this child.
  std::reverse(places.begin(), places.end());
  return places;
}

}  // namespace

std::vector<const ui::Canvas*> canvasesInDrawOrder(const Scene& scene) {
  struct Placed {
    const ui::Canvas* canvas;
    std::vector<size_t> sceneOrder;
  };
  std::vector<Placed> shown;
  for (const ui::Canvas* canvas : scene.system<ui::UiSystem>().canvasesOn()) {
    const GameObject& object = canvas->gameObject();
    // As an object's own canvas is its first one, a second on the same object draws nothing.
    if (canvas->alive() && canvas->enabled() && object.activeInHierarchy() &&
        object.get<ui::Canvas>() == canvas) {
      shown.push_back({canvas, sceneOrderOf(scene, object)});
    }
  }
  std::sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) {
    // Canvases with order 0 at {5}, order 0 at {1, 2} and order 1 at {0} come out as {1, 2}, {5},
    // {0}.
    return a.canvas->sortOrder != b.canvas->sortOrder ? a.canvas->sortOrder < b.canvas->sortOrder
                                                      : a.sceneOrder < b.sceneOrder;
  });
  std::vector<const ui::Canvas*> canvases;
  canvases.reserve(shown.size());
  for (const Placed& placed : shown) {
    canvases.push_back(placed.canvas);
  }
  return canvases;
}

std::vector<ui::Widget*> widgetsInDrawOrder(const ui::Canvas& canvas) {
  std::vector<ui::Widget*> widgets;
  collect(canvas.gameObject(), canvas, widgets);
  return widgets;
}

}  // namespace bd::render
