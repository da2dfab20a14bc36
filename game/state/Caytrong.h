#pragma once
// The seven growth-stage pictures of a crop, as sprite ids ("crops/wheat_1").
#include <string>

namespace game {

struct Caytrong {
    std::string gd1, gd2, gd3, gd4, gd5, gd6, gd7;

    const std::string& getSpGd1() const { return gd1; }
    const std::string& getSpGd2() const { return gd2; }
    const std::string& getSpGd3() const { return gd3; }
    const std::string& getSpGd4() const { return gd4; }
    const std::string& getSpGd5() const { return gd5; }
    const std::string& getSpGd6() const { return gd6; }
    const std::string& getSpGd7() const { return gd7; }
    // Stage 1 to 7; any other number is a programmer error and gets stage 1.
    const std::string& stage(int n) const;
};

}  // namespace game
