#pragma once
// The names the game gives its objects: what a plot is doing, the tags of the kinds of objects on
// the farm and of the things the finger drags. They reach the save and the scene files, so the
// texts never change. Here, the lowest layer, so the content rules and every subsystem share them.
#include <string_view>

namespace game {

// What a plot is doing (`OdatControll::ttodat`).
namespace plot_state {
inline constexpr std::string_view kNull = "null";            // empty, waiting for a seed
inline constexpr std::string_view kCaypt = "caypt";          // growing
inline constexpr std::string_view kPhattrien = "phattrien";  // growing, as older saves name it
inline constexpr std::string_view kThuhoach = "thuhoach";    // ripe
inline constexpr std::string_view kTuoinuoc = "tuoinuoc";    // a tree waiting for water
inline constexpr std::string_view kCayheo = "cayheo";        // a wilted tree
}  // namespace plot_state

// The tags of the kinds of objects on the farm.
namespace object_tag {
inline constexpr std::string_view kOdat = "odat";           // a field plot
inline constexpr std::string_view kOdat2 = "odat2";         // a vegetable plot
inline constexpr std::string_view kOdat3 = "odat3";         // a tree plot
inline constexpr std::string_view kOdatKhoa = "odat-khoa";  // a locked plot
inline constexpr std::string_view kDatkhoa = "datkhoa";     // a locked map area
inline constexpr std::string_view kNha = "nha";
inline constexpr std::string_view kNhakho = "nhakho";                // the barn
inline constexpr std::string_view kChuong = "chuong";                // an animal pen
inline constexpr std::string_view kGieng = "gieng";                  // the well
inline constexpr std::string_view kTrangtri = "trangtri";            // a decoration
inline constexpr std::string_view kHangraoInstan = "hangraoInstan";  // a placed fence
inline constexpr std::string_view kRoadInstan = "roadInstan";        // a placed road
inline constexpr std::string_view kRac = "rac";                      // litter to clear
inline constexpr std::string_view kPets = "pets";
inline constexpr std::string_view kKhicau = "khicau";  // the balloon

// The factories.
inline constexpr std::string_view kDouong = "douong";
inline constexpr std::string_view kThucong = "thucong";
inline constexpr std::string_view kNuongthit = "nuongthit";
inline constexpr std::string_view kLonuong = "lonuong";
inline constexpr std::string_view kMaythucan = "maythucan";  // the feed mill
inline constexpr std::string_view kMaysua = "maysua";
inline constexpr std::string_view kThomay = "thomay";
inline constexpr std::string_view kNhamay = "nhamay";
inline constexpr std::string_view kDaubep = "daubep";
inline constexpr std::string_view kFactories[] = {kDouong, kThucong, kNuongthit, kLonuong, kMaythucan,
                                                  kMaysua, kThomay,  kNhamay,    kDaubep};
}  // namespace object_tag

constexpr bool isFactoryTag(std::string_view tag) {
    for (std::string_view t : object_tag::kFactories)
        if (tag == t) return true;
    return false;
}

// The tags of what follows the finger: seeds for each plot kind and the tools.
namespace follower_tag {
inline constexpr std::string_view kHatgiong = "hatgiong";          // a field seed
inline constexpr std::string_view kHatgiong2 = "hatgiong2";        // a vegetable seed
inline constexpr std::string_view kHatgiong3 = "hatgiong3";        // a tree sapling
inline constexpr std::string_view kLuoiliem = "luoiliem";          // the sickle
inline constexpr std::string_view kGiothuhoach = "giothuhoach";    // the basket that picks trees
inline constexpr std::string_view kBinhtuoinuoc = "binhtuoinuoc";  // the watering can
inline constexpr std::string_view kVatpham = "vatpham";            // a tool that clears litter
inline constexpr std::string_view kTuithucan = "tuithucan";        // a feed bag
}  // namespace follower_tag

// What an animal or the pet is doing (`MouseDownConvat::trangthai`, `PetsControll::trangthai`).
namespace animal_state {
inline constexpr std::string_view kNull = "null";            // hungry, or its reward collected
inline constexpr std::string_view kPhattrien = "phattrien";  // producing
inline constexpr std::string_view kThuhoach = "thuhoach";    // the product waits
}  // namespace animal_state

}  // namespace game
