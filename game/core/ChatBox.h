#pragma once
// The guide's chat box as the tutorial drives it: the speech bubble it writes the line into, the
// figure it picks again, and closing the box. The shell's chat box implements it.
namespace platform {
class GameObject;
}

namespace game {

class ChatBox {
public:
    virtual ~ChatBox() = default;
    // The speech bubble; its child 0 holds the text. None when the box has no bubble.
    virtual platform::GameObject* chatBubble() const = 0;
    // Shows one of the two guide figures at random.
    virtual void randomNhanvat() = 0;
    // Plays the box's closing animation, then hides it.
    virtual void closeChatBox() = 0;
};

}  // namespace game
