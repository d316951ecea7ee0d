/*
 * Passes the signals of Input on to the handlers of input actions. Each finger drives a touch
 * button and a position of the same index, and the back key drives its own button. Disabled
 * actions raise nothing and read as zero.
 */
#include "platform/input/PlayerControls.h"

#include "platform/core/Log.h"

QVector2D InputAction::ReadValue() const {
    return enabled ? Input::instance->Position(finger) : QVector2D();
}

void InputAction::Raise(const Event& event) const {
    if (!enabled)
        return;
    // Each handler is guarded by itself, so one that throws does not keep the later ones from
    // running.
    for (const Event::Handler& handler : event.handlers)
        Log::Guard([this, &handler] { handler({this}); });
}

void InputAction::Press() const {
    Raise(started);
    Raise(performed);
}

void PlayerControls::PlayerActions::SetEnabled(bool enabled) {
    back.enabled = enabled;
    for (InputAction& touch : touches)
        touch.enabled = enabled;
    for (InputAction& position : positions) {
        // Only a change of state is reported: enabling gives handlers the finger's current
        // position, disabling gives them zero, and a repeated call raises nothing.
        if (std::exchange(position.enabled, enabled) != enabled)
            position.Raise(position.performed);
    }
}

PlayerControls::PlayerControls() {
    for (int finger = 0; finger < Input::fingerCount; ++finger)
        player.Touch(finger).finger = player.Position(finger).finger = finger;

    // Input must exist before the controls are made, as its signals are connected here.
    const Input* input = Input::instance;
    connect(input, &Input::pressed, this, [this](int finger) { player.Touch(finger).Press(); });
    connect(input, &Input::released, this,
            [this](int finger) { player.Touch(finger).Raise(player.Touch(finger).canceled); });
    connect(input, &Input::moved, this,
            [this](int finger) { player.Position(finger).Raise(player.Position(finger).performed); });
    connect(input, &Input::backPressed, this, [this] { player.Back().Press(); });
}
