#pragma once
// What placement and a building kind (pen, factory, well) ask of each other on one placed object.
// The kind's component implements PlacedBuilding; placement's own component implements Placement.
// Each side finds the other with getComponent on the object, so neither includes the other.
//
// Templates: a kind adds one template per shop entry to the engine's template library, named by
// the entry's `obj` key (content/shop.json). Its root carries the kind tag, the kind's component
// and the click collider (the root's first collider); its children 0 and 1 are the main and second
// sprites; the root's Animator has the booleans "move" and "put". Placement composes copies of
// these templates with its own components, so a kind never needs to know about placement.
namespace game {

class PlacedBuilding {
public:
    virtual ~PlacedBuilding() = default;
    // The kind's own unlock level (template data), stored when the first copy is confirmed.
    virtual int levelUnlock() const = 0;
    // Restore at start, before the object starts: the building stands on saved cell `cell`.
    virtual void restoreOnCell(int cell) = 0;
    // The shop made a new copy of shop entry `objectNumber`, not yet placed.
    virtual void beginPurchase(int objectNumber) { (void)objectNumber; }
    // Confirm: the building now stands on `toCell`; `fromCell` is the cell it was last confirmed
    // on, or -1 for a new purchase. Saved records that follow the building move here.
    virtual void confirmOnCell(int fromCell, int toCell, bool newPurchase) = 0;
    // While the building is carried, what lives in it hides (a pen's animals).
    virtual void showOccupants(bool shown) { (void)shown; }
};

class Placement {
public:
    virtual ~Placement() = default;
    // A shop purchase waiting to be confirmed.
    virtual bool isNewPurchase() const = 0;
    // The cell the object stands on (-1 while a new purchase has none).
    virtual int currentCell() const = 0;
};

}  // namespace game
