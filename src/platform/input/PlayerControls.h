#pragma once

#include "platform/input/Input.h"

#include <functional>
#include <vector>

/// One thing that the user can do: a button (a finger's press, the back key) or a finger's position.
class InputAction {
public:
    /// What a handler learns of the event. It may be kept: the value is read when asked for.
    struct CallbackContext {
        const InputAction* action;
        QVector2D ReadValue() const { return action->ReadValue(); }
    };

    class Event {
    public:
        using Handler = std::function<void(CallbackContext)>;
        void Subscribe(Handler handler) { handlers.push_back(std::move(handler)); }

    private:
        friend class InputAction;
        std::vector<Handler> handlers;
    };

    /// A button's press begins.
    Event started;
    /// A button is pressed, or a position has a new value.
    Event performed;
    /// A button's press ends.
    Event canceled;

    /// The screen position of the action's finger; zero while the action is disabled.
    QVector2D ReadValue() const;

private:
    friend class PlayerControls;

    void Raise(const Event& event) const;
    void Press() const;

    int finger = 0;
    bool enabled = false;
};

/// The app's input actions: the presses and positions of four touches, and the back key.
class PlayerControls : public QObject {
public:
    /// The action map "Player".
    class PlayerActions {
    public:
        InputAction& Touch1() { return touches[0]; }
        InputAction& Touch2() { return touches[1]; }
        InputAction& Touch3() { return touches[2]; }
        InputAction& Touch4() { return touches[3]; }
        InputAction& Position1() { return positions[0]; }
        InputAction& Position2() { return positions[1]; }
        InputAction& Position3() { return positions[2]; }
        InputAction& Position4() { return positions[3]; }
        InputAction& Back() { return back; }

        /// The same by index, 0 to 3.
        InputAction& Touch(int finger) { return touches[finger]; }
        InputAction& Position(int finger) { return positions[finger]; }

        /// Each position that was disabled reports its current value.
        void Enable() { SetEnabled(true); }

    private:
        friend class PlayerControls;

        void SetEnabled(bool enabled);

        std::array<InputAction, Input::fingerCount> touches;
        std::array<InputAction, Input::fingerCount> positions;
        InputAction back;
    };

    /// All actions start disabled.
    PlayerControls();

    PlayerActions& Player() { return player; }
    void Enable() { player.SetEnabled(true); }
    void Disable() { player.SetEnabled(false); }

private:
    PlayerActions player;
};
