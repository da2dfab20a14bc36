#pragma once
// Gold and experience per hour of everything that produces, from the content tables.
#include <string>
#include <vector>

#include "game/state/ContentDatabase.h"

namespace balance {

struct BalanceRow {
    std::string kind;    // "crop", "tree", "animal", "recipe", "well"
    std::string name;    // English name of the product
    std::string source;  // where it is made
    int level = 1;       // first level at which it can be produced
    int seconds = 0;     // one production cycle
    double goldPerHour = 0;
    double expPerHour = 0;
};

// In order of unlock level, then kind and name.
std::vector<BalanceRow> balanceRows(const game::ContentDatabase& db);
// The rows as a Markdown table.
std::string balanceMarkdown(const std::vector<BalanceRow>& rows);

}  // namespace balance
