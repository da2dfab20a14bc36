#pragma once
// What an object that grows or produces gives the countdown panel: the panel's two controls,
// finish now for diamonds and cut the time with one growth pill. Plots, animals and the well
// implement it on their component; the game manager finds it through the last-tapped references.
namespace game {

class CountdownTarget {
public:
    virtual ~CountdownTarget() = default;
    virtual void buyKcpt() = 0;
    virtual void speedTime() = 0;
    // False once there is nothing left to cut (it finished while the panel was open): the pill
    // is then kept.
    virtual bool takesGrowthPill() const { return true; }
};

// A plot also tells the panel its current price and the crop it grows (for its name and time).
class CountdownPlot : public CountdownTarget {
public:
    virtual int getKcpt() = 0;
    virtual int countdownCropId() const = 0;
};

// A pet's panel has no controls; it needs the pet's full production time.
class CountdownPet {
public:
    virtual ~CountdownPet() = default;
    virtual int countdownFullTime() const = 0;
};

}  // namespace game
