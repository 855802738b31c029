/*
 * Builds the shop of the selection scene: a lock and a buy button for each character and car, and
 * the message for too little money. The models and choosing buttons are taken from the menu, and
 * the new widgets are stored in the buy system's own lists, in roster order. All of them start
 * hidden, and the buttons call the buy system through operation names made from a prefix and an
 * index.
 */
#include "scenes/shop.h"

#include <span>
#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

const Place kLockPlace{
    {0.5f, 0.5f}, {0.0f, 138.0f}, {72.0f, 72.0f}};  // over the head, under the title
const Place kBuyPlace{{0.5f, 0.0f}, {0.0f, 180.0f}, {240.0f, kTouchSide}};

// An entry without a key counts as owned whatever its price, so the key is tested first. With a
// key, a price of 0 gives "Free" and a price of 500 gives "500".
std::string priceCaption(const game::ShopEntry& entry) {
  if (entry.key.empty()) {
    return "Owned";
  }
  return entry.price == 0 ? "Free" : std::to_string(entry.price);
}

// References to the buy system's own lists, so that one function can fill either the character
// pair or the car pair.
struct ListParts {
  std::vector<Ref<GameObject>>& buyButtons;
  std::vector<Ref<GameObject>>& locks;
};

// Entry 0 is free and has no buy operation, so its button is bound to nothing.
void addListParts(Scene& scene, GameObject& group, game::BuySystem& shop, const char* prefix,
                  std::span<const game::ShopEntry> entries, ListParts parts) {
  const std::string name(prefix);
  // Each turn adds exactly one lock and one button, even for free entries, so that index i in both
  // lists is entry i of the roster. Skipping an entry would shift all those after it.
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string number = std::to_string(i);
    ui::Image& lock = makeImage(scene, group, name + "Lock" + number, "lock", kLockPlace);
    lock.gameObject().setActive(false);
    parts.locks.push_back(&lock.gameObject());
    ui::Button& buy =
        makeButton(scene, group, name + "BuyButton" + number, priceCaption(entries[i]), kBuyPlace);
    // The same two cases that priceCaption turns into words. Only a real price gets the coin
    // beside it.
    if (entries[i].key.empty() || entries[i].price == 0) {
      translateCaption(buy, entries[i].key.empty() ? "OWNED" : "FREE");  // prices stay numbers
    } else {
      addCoin(scene, buy);
    }
    // The caption is named after its entry so that the price can be found by name.
    buy.caption->gameObject().setName(name + "Price" + number);
    if (i > 0) {
      // For entry 2 of the cars this gives "selectCar2". The buy system needs an operation of that
      // name for each entry after the first, so a longer roster needs more of them.
      ui::bindOperation(buy.onClick, shop, "select" + name + number);
    }
    buy.gameObject().setActive(false);
    parts.buyButtons.push_back(&buy.gameObject());
  }
}

// On a plate of its own that catches taps, so the buttons it covers are not pressed unseen.
void addNoMoneyText(Scene& scene, GameObject& canvas, game::BuySystem& shop) {
  const Place place{{0.5f, 0.5f}, {0.0f, -80.0f}, {600.0f, 60.0f}};
  GameObject& object = scene.create("NoMoneyText", &canvas);
  auto& plate = object.add<ui::Image>();
  plate.sprite = "panel";
  // Larger than the text by 20 units at each side and 12 above and below, 640 by 84 in all.
  plate.layout = {place.anchor, place.offset, place.size + Vec2(40.0f, 24.0f)};
  plate.catchesPointers = true;
  auto& message = object.add<ui::TextLabel>();
  message.text = "Not enough money!";
  message.layout = {place.anchor, place.offset, place.size};
  message.fontSize = 36.0f;
  message.colour = {1.0f, 0.3f, 0.25f, 1.0f};
  translate(message, "NO_MONEY");
  object.setActive(false);
  shop.noMoneyText = &message;
}

}  // namespace

game::BuySystem& addBuySystem(Scene& scene, GameObject& canvas, game::SelectionMenu& menu,
                              const game::Roster& roster) {
  auto& shop = scene.create("BuySystem").add<game::BuySystem>();
  // The shop keeps its own copy, as the caller may pass a roster that lasts only for this call.
  shop.roster = roster;
  shop.chars = menu.People;
  shop.cars = menu.Cars;
  shop.selectChar = menu.selectPersonButton;
  shop.selectCar = menu.selectCarButton;
  // Without a phase group the widgets go straight on the canvas, where hiding a phase no longer
  // hides them.
  GameObject& characterGroup = menu.PersonPapka ? *menu.PersonPapka : canvas;
  GameObject& carGroup = menu.CarsBuyPapka ? *menu.CarsBuyPapka : canvas;
  addListParts(scene, characterGroup, shop, "Char", roster.characters,
               {shop.charsBuyButtons, shop.charsLock});
  addListParts(scene, carGroup, shop, "Car", roster.cars, {shop.carsBuyButtons, shop.carsLock});
  addNoMoneyText(scene, canvas, shop);
  return shop;
}

}  // namespace bd::scenes
