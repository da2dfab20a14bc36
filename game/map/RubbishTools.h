#pragma once
// Which tool clears a rubbish object, from the first characters of its name:
//   kind 0 shovel     "nam", "ho "     (also the kind of any other name)
//   kind 1 dynamite   "sto"
//   kind 2 saw        "Cay"
//   kind 3 secateurs  "co1", "co2"
// and which warehouse item that takes, chosen by prefix in the order "sto", "Cay", "co", else the
// shovel.
#include <string_view>

namespace game {

enum RubbishTool : int { kToolXeng = 0, kToolThuocno = 1, kToolCua = 2, kToolKeo = 3 };
constexpr int kRubbishToolCount = 4;

// The configured warehouse ids of the four tools.
struct ToolItemIds {
    int idXeng = 0, idThuocno = 0, idCua = 0, idKeo = 0;
};

// The tool kind a rubbish name asks for; 0 for a name the table does not know.
int toolKindOfName(std::string_view nameobj);
// True when tool kind `idvp` is the one the name's prefix asks for (never for an unknown name).
bool checkMapIdvpName(int idvp, std::string_view nameobj);
// The warehouse item a rubbish name uses up.
int toolItemOfName(std::string_view nameobj, const ToolItemIds& ids);

inline bool isTreeName(std::string_view nameobj) { return nameobj.starts_with("Cay"); }
inline bool isStoneName(std::string_view nameobj) { return nameobj.starts_with("sto"); }

}  // namespace game
