#pragma once
// The fixed layout of the farm: camera, grid, starting plots, houses and background.
#include <optional>
#include <string>
#include <vector>

#include "game/state/GridLayout.h"
#include "game/state/MapPoint.h"

namespace game {

struct CameraSetup {
    MapPoint position;
    float orthographicSize = 5.5f;  // the least zoom of the first view
    MapPoint frame;                 // the world size around `position` the first view shows whole
    float minOrthographicSize = 3.0f;
    float maxOrthographicSize = 8.0f;
    MapPoint boundsMin;
    MapPoint boundsMax;
};

struct PlotSprites {
    std::string odatSprite, odat2Sprite, odat3Sprite;  // soil of each plot tag
    std::string lockedSprite;                          // a locked plot
    std::string signSprite;                            // the sale sign on the locked plot on sale
};

struct StartingPlot {
    int idOdat = 0;
    std::string loodat;
    std::string tag;
    MapPoint position;
};

struct House {
    std::string key;
    std::string name;  // scene object name ("nhapets" opens the shop on the pets tab)
    std::string tag;
    std::string sprite;
    MapPoint position;
    MapPoint size;
    std::optional<int> idDialog;  // dialog a tap opens, if any
};

struct BackgroundLayer {
    std::string sprite;
    MapPoint position;
    MapPoint size;
    int sortingOrder = 0;
    std::optional<float> parallaxEff;  // none: the layer stays still
    bool fillView = false;             // scaled to cover the camera's view
};

struct MapLayout {
    CameraSetup camera;
    GridLayout grid;
    PlotSprites plotSprites;
    std::vector<StartingPlot> startingPlots;
    std::vector<House> houses;
    MapPoint petPlace;
    std::vector<BackgroundLayer> background;
};

}  // namespace game
