/*
 * Moves a whole farm between the save and a file without starting the game. The option is first
 * taken out of the argument list, so the usual parser never meets it, and the resulting command is
 * run later, once the data folder is known. Running it opens the save, passes it to the exchange
 * code and turns the result into one line and an exit code.
 */
#include "app/FarmMoveCommand.h"

#include <filesystem>
#include <system_error>

#include "platform/store/FarmExchange.h"

namespace farm {

namespace {

constexpr const char* kSaveName = "save.db";

struct Spelling {
    const char* name;
    FarmMoveCommand::Kind kind;
};
// Recognising an option goes through this table, but the usage text and the "give one of" message
// spell the options out themselves.
constexpr Spelling kSpellings[] = {{"--export", FarmMoveCommand::Kind::Export},
                                   {"--import", FarmMoveCommand::Kind::Import}};

}  // namespace

// An empty result means either no such option or a wrong one, so the caller has to look at the
// error text to tell them apart.
std::optional<FarmMoveCommand> FarmMoveCommand::take(std::vector<std::string>& args, std::string& error) {
    std::optional<FarmMoveCommand> found;
    for (std::size_t i = 0; i < args.size();) {
        const Spelling* spelling = nullptr;
        std::string value;
        bool inlineValue = false;
        for (const Spelling& s : kSpellings) {
            const std::string name = s.name;
            if (args[i] == name) spelling = &s;
            // Matches only at the start of the argument and cuts at the first equals sign:
            // "--export=a=b" gives the value "a=b".
            if (args[i].rfind(name + "=", 0) == 0) {
                spelling = &s;
                value = args[i].substr(name.size() + 1);
                inlineValue = true;
            }
        }
        if (!spelling) {
            ++i;
            continue;
        }
        const std::size_t taken = inlineValue ? 1 : 2;
        if (!inlineValue && i + 1 < args.size()) value = args[i + 1];
        if (found) {
            error = "farm: give one of --export FILE and --import FILE, once";
            return std::nullopt;
        }
        // Catches "--export=" as well as a bare "--export" at the end. It also keeps the erase
        // below from reaching past the end of the list.
        if (value.empty() || (!inlineValue && i + 1 >= args.size())) {
            error = std::string("farm: ") + spelling->name + " needs a value: FILE";
            return std::nullopt;
        }
        found = FarmMoveCommand{spelling->kind, value};
        // The index stays put, because the next argument slides into its place: from "--export",
        // "a", "--headless" only "--headless" remains, now at index 0.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    return found;
}

std::string FarmMoveCommand::usage() {
    return "  --export FILE                 write the whole farm of the data folder to FILE, exit 0 or 1\n"
           "  --import FILE                 check FILE and make it the farm of the data folder; the farm it\n"
           "                                replaces is kept there as " +
           std::string(platform::FarmExchange::kBeforeImportName) + "\n";
}

int FarmMoveCommand::run(const std::string& dataDir, std::ostream& out, std::ostream& err) const {
    const std::filesystem::path save = std::filesystem::path(dataDir) / kSaveName;
    std::error_code ec;
    // Only an export needs an existing farm; an import may go into a new folder. A failed lookup
    // counts as no farm.
    if (kind == Kind::Export && !std::filesystem::exists(save, ec)) {
        err << "farm: --export: there is no farm in \"" << dataDir << "\" to export\n";
        return 1;
    }
    std::filesystem::create_directories(dataDir, ec);
    platform::PreferenceStore::OpenResult opened = platform::PreferenceStore::open(save);
    if (!opened.store) {
        err << "farm: cannot open the save \"" << save.string()
            << "\": " << (opened.report.empty() ? std::string("unknown error") : opened.report.back())
            << "\n";
        return 1;
    }
    // Notes from a successful opening go to the error stream, which leaves the output stream to
    // the result line.
    for (const std::string& line : opened.report) err << "farm: " << line << "\n";
    const platform::FarmExchange::Result result =
        kind == Kind::Export ? platform::FarmExchange::exportFarm(*opened.store, file)
                             : platform::FarmExchange::importFarm(*opened.store, file);
    (result.ok ? out : err) << "farm: " << result.message << "\n";
    return result.ok ? 0 : 1;
}

}  // namespace farm
