/*
 * Maps a rubbish name to a tool kind through a prefix table, and to a warehouse item through its
 * own chain of prefix tests.
 */
#include "game/map/RubbishTools.h"

#include <array>

namespace game {

namespace {

struct PrefixKind {
    std::string_view prefix;
    int kind;
};

constexpr std::array<PrefixKind, 6> kPrefixes{{
    {"nam", kToolXeng},
    {"ho ", kToolXeng},
    {"sto", kToolThuocno},
    {"Cay", kToolCua},
    {"co1", kToolKeo},
    {"co2", kToolKeo},
}};

// Matching is exact, including case and the space in "ho ". A name shorter than three characters,
// even an empty one, is compared whole and finds nothing.
const PrefixKind* entryOf(std::string_view nameobj) {
    for (const PrefixKind& p : kPrefixes)
        if (nameobj.substr(0, 3) == p.prefix) return &p;
    return nullptr;
}

}  // namespace

int toolKindOfName(std::string_view nameobj) {
    const PrefixKind* p = entryOf(nameobj);
    return p ? p->kind : kToolXeng;
}

bool checkMapIdvpName(int idvp, std::string_view nameobj) {
    const PrefixKind* p = entryOf(nameobj);
    return p && p->kind == idvp;
}

int toolItemOfName(std::string_view nameobj, const ToolItemIds& ids) {
    if (nameobj.starts_with("sto")) return ids.idThuocno;
    if (nameobj.starts_with("Cay")) return ids.idCua;
    if (nameobj.starts_with("co")) return ids.idKeo;
    return ids.idXeng;
}

}  // namespace game
