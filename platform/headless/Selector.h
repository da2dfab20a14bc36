#pragma once
// Picks what a script line acts on:
//   WX,WY                      a world point (through the main camera)
//   screen:SX,SY               a screen point, in pixels from the top left
//   name:PATH                  the object at PATH from the scene root ("Canvas/Menu/Play"), shown or not
//   tag:TAG[#K]                the K-th active object with that tag (K from 0)
//   type:Class[f=v,...][#K]    the K-th active object with a component of that class whose fields,
//                              as dumped, hold those values
//   text:TEXT[#K]              the K-th active object whose Text shows exactly TEXT
//   button:HANDLER[#K]         the K-th active Button with that handler ("btnTabClick(2)")
// The current scene is searched first, then the objects that survive scene changes.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

struct Selector {
    enum class Kind { World, Screen, Name, Tag, Type, Text, Button };

    Kind kind = Kind::Name;
    Vec2 point;                                               // World and Screen
    std::string value;                                        // the path, tag, class, text or handler
    std::vector<std::pair<std::string, std::string>> fields;  // Type
    int index = 0;                                            // #K
    std::string written;                                      // as the script wrote it, for messages

    // None, with `error` set, when the text is not a selector.
    static std::optional<Selector> parse(std::string_view text, std::string& error);
};

}  // namespace platform
