/*
 * Turns the JSON documents for factories, pens, pets, the well and the shop into records. Each
 * public function opens a root EntryReader on the document, then one for each entry, with nested
 * readers for recipes, lines and animals that follow the JSON's own nesting. Problems go to the
 * shared ContentMessages and reading goes on, so one run can report many. List entries with
 * problems are still added, so a filled table alone does not mean that the content is valid.
 */
#include "game/state/BuildingReader.h"

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/EntryReader.h"

namespace game {

namespace files = content_files;

namespace {

// Reads a field quietly for use in a label, giving an empty string for a non-object entry or a
// missing or non-text value; checking the field is left to the entry's own reader.
std::string textField(const nlohmann::json& entry, const char* field) {
    if (!entry.is_object()) return {};
    auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string entryLabel(std::string_view kind, size_t index, const nlohmann::json& entry,
                       const char* keyField) {
    return keyedLabel(kind, index, textField(entry, keyField));
}

RecipeRecord readRecipe(EntryReader& r) {
    RecipeRecord recipe;
    recipe.idsp = r.integer("idsp", Bound::NonNegative);
    recipe.levelUnlock = r.integer("levelUnlock", Bound::Positive);
    const nlohmann::json& lines = r.array("itemNedd");
    // The has() test keeps a missing field from also drawing the message on the count. On a wrong
    // count the recipe returns with its id and level set and its lines untouched, because itemNedd
    // has a fixed size and a fourth line would land past its end.
    if (r.has("itemNedd") && lines.size() != recipe.itemNedd.size()) {
        r.problem("itemNedd", "must hold exactly 3 lines (a line with quantity 0 is empty)");
        return recipe;
    }
    for (size_t j = 0; j < lines.size(); ++j) {
        EntryReader lr(r, indexLabel("line", j), lines[j]);
        recipe.itemNedd[j] = ItemOrder(lr.integer("idVatphams", Bound::NonNegative),
                                       lr.integer("soluong", Bound::NonNegative));
    }
    return recipe;
}

// Shared by the five shop lists: building adds the kind tag, and fence swaps the single sprite for
// a list of variants.
std::vector<ObjShop> readShopList(EntryReader& root, ContentMessages& out, const char* listName,
                                  bool building, bool fence) {
    std::vector<ObjShop> list;
    const nlohmann::json& entries = root.array(listName);
    for (size_t i = 0; i < entries.size(); ++i) {
        EntryReader r(out, files::kShop, entryLabel(std::string(listName) + " entry", i, entries[i], "obj"),
                      entries[i]);
        ObjShop e;
        e.obj = r.key("obj");
        e.coint = r.integer("coint", Bound::NonNegative);
        e.gem = r.integer("gem", Bound::NonNegative);
        if (building) e.tag = r.text("tag");
        e.nameV = r.text("nameV");
        e.nameE = r.text("nameE");
        e.levelUnlock = r.integer("levelUnlock", Bound::Positive);
        if (fence) {
            e.variantSprites = r.sprites("variantSprites");
            // An entry that already has a problem skips this check, so an unreadable variant list
            // does not get a second message.
            if (r.ok() && e.variantSprites.size() < 2) {
                r.problem("variantSprites", "must hold at least 2 variants, one per rotation");
            }
        } else {
            e.sprite = r.sprite("sprite");
        }
        // Added even after a problem, so that an entry's index here matches its position in the
        // file's list.
        list.push_back(std::move(e));
    }
    return list;
}

}  // namespace

void readFactories(const nlohmann::json& doc, ContentMessages& out, FactoryTable& table) {
    EntryReader root(out, files::kFactories, "", doc);
    const std::vector<int> prices = root.integers("slotPrices", Bound::Positive);
    if (root.ok() && prices.size() != table.slotPrices.size()) {
        root.problem("slotPrices", "must hold exactly 3 prices, one per extra slot");
    }
    // Bounded by both sizes: two prices fill two slots and leave the third as it was, while five
    // fill three and the rest are dropped.
    for (size_t i = 0; i < prices.size() && i < table.slotPrices.size(); ++i) table.slotPrices[i] = prices[i];
    table.batchOfFeed = root.integer("batchOfFeed", Bound::Positive);
    const nlohmann::json& list = root.array("factories");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kFactories, entryLabel("factory", i, list[i], "key"), list[i]);
        FactoryRecord f;
        f.key = r.key("key");
        f.tag = r.text("tag");
        f.idPanelNhamay = r.integer("idPanelNhamay", Bound::NonNegative);
        const nlohmann::json& recipes = r.array("recipes");
        for (size_t j = 0; j < recipes.size(); ++j) {
            // Chained to the factory's reader, as readRecipe() chains its line readers to this
            // one, so the readers nest as factory, recipe, line.
            EntryReader rr(r, indexLabel("recipe", j), recipes[j]);
            f.recipes.push_back(readRecipe(rr));
        }
        table.factories.push_back(std::move(f));
    }
}

void readPens(const nlohmann::json& doc, ContentMessages& out, std::vector<PenRecord>& pens) {
    EntryReader root(out, files::kPens, "", doc);
    const nlohmann::json& list = root.array("pens");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kPens, entryLabel("pen", i, list[i], "key"), list[i]);
        PenRecord p;
        p.key = r.key("key");
        p.name = r.text("name");
        p.idtuita = r.integer("idtuita", Bound::NonNegative);
        const nlohmann::json& animals = r.array("convat");
        for (size_t j = 0; j < animals.size(); ++j) {
            EntryReader ar(r, indexLabel("animal", j), animals[j]);
            AnimalRecord a;
            a.idConvat = ar.integer("idConvat", Bound::NonNegative);
            a.nameV = ar.text("nameV");
            a.nameE = ar.text("nameE");
            // The ids here accept 0, while timept and kcpt must be at least 1.
            a.timept = ar.integer("timept", Bound::Positive);
            a.kcpt = ar.integer("kcpt", Bound::Positive);
            a.idthucan = ar.integer("idthucan", Bound::NonNegative);
            a.idSP = ar.integer("idSP", Bound::NonNegative);
            a.standSprite = ar.sprite("standSprite");
            a.eatSprite = ar.sprite("eatSprite");
            p.convat.push_back(std::move(a));
        }
        pens.push_back(std::move(p));
    }
}

void readPets(const nlohmann::json& doc, ContentMessages& out, std::vector<PetRecord>& pets) {
    EntryReader root(out, files::kPets, "", doc);
    const nlohmann::json& list = root.array("pets");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kPets, entryLabel("pet", i, list[i], "key"), list[i]);
        PetRecord p;
        p.key = r.key("key");
        p.idconvat = r.integer("idconvat", Bound::NonNegative);
        p.timept = r.integer("timept", Bound::Positive);
        pets.push_back(std::move(p));
    }
}

void readWell(const nlohmann::json& doc, ContentMessages& out, WellRecord& well) {
    EntryReader root(out, files::kWell, "", doc);
    const nlohmann::json& entry = root.object("well");
    // Without a well object there is nothing to read, and the record keeps the values the caller
    // passed in.
    if (!entry.is_object()) return;
    EntryReader r(root, "well", entry);
    well.key = r.key("key");
    well.tag = r.text("tag");
    well.idSp = r.integer("idSp", Bound::NonNegative);
}

void readShop(const nlohmann::json& doc, ContentMessages& out, ShopCatalog& shop) {
    EntryReader root(out, files::kShop, "", doc);
    // The two flags are building and fence: objNha alone carries tags and objWall alone carries
    // variants. The list is looked up through root, while out goes along for the entry readers,
    // which are built on it directly.
    shop.objNha = readShopList(root, out, "objNha", true, false);
    shop.objPes = readShopList(root, out, "objPes", false, false);
    shop.objTrangtri = readShopList(root, out, "objTrangtri", false, false);
    shop.objWall = readShopList(root, out, "objWall", false, true);
    shop.objRoad = readShopList(root, out, "objRoad", false, false);
    shop.itemTab = root.integers("itemTab", Bound::NonNegative);
}

}  // namespace game
