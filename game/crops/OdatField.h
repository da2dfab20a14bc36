#pragma once
// Builds the crop fields of the play scene from the content when the scene loads: the six
// starting plots of the map, the locked plots of the three groups in sale order, and the seed
// buttons of the three seed bars. Then it hands the game manager the references the fields
// share: plot templates and containers, locked lists, tool templates, the seed bar and the plot
// purchase dialog.
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

class GameManagerControll;
class DialogCaytrong;
struct ContentDatabase;

class OdatField : public platform::Component {
public:
    const char* typeName() const override { return "OdatField"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    using Objects = std::vector<Object>;

    // Templates.
    Object odatTrong, odat2, odat3;                          // a plot of each tag: "odat", "odat2", "odat3"
    Object odatKhoa;                                         // a locked plot
    Object nutHatgiong;                                      // a seed button
    Object objHatroi, objChotuoinuoc, objXeng, animXengxuc;  // given to every plot built here
    Object objLuoiliem, cvGiothuhoach, objLuoiliemThuhoach, objGiothuhoach, objTuoinuoc, binhtuoinuoc,
        animMoodat;
    Objects loaiHatGiong;
    // Scene parts.
    Object tfOdat, tfOdat1, tfOdat2;  // bought and starting plots of each group
    Object tfOdatKhoa;                // the locked plots
    Object panelHatgiong;
    Objects barHatgiong;
    Object dialogMokhoaOdat;

protected:
    void awake() override;

private:
    void buildStartingPlots(const ContentDatabase& db);
    void buildLockedPlots(const ContentDatabase& db, GameManagerControll* gm);
    void buildSeedButtons(const ContentDatabase& db, DialogCaytrong& bar);
    void handOver(GameManagerControll& gm) const;
    platform::GameObject* plotTemplate(const std::string& tag) const;
    platform::GameObject* container(const std::string& group) const;

    std::vector<platform::GameObject*> startingPlots_;
};

}  // namespace game
