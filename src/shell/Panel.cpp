/*
 * Closes a panel either through its popup, whose end calls FinishHiding, or directly when it has
 * none.
 */
#include "shell/Panel.h"

#include "platform/core/Log.h"
#include "shell/PopupPanel.h"

void Panel::SetClosePaths(VoidDelegate onHideFinished, VoidDelegate hideToPlay) {
    OnHideFinished = std::move(onHideFinished);
    HideToPlay = std::move(hideToPlay);
    if (PopupPanel* popup = Popup())
        popup->OnHideFinished = [this] { FinishHiding(); };
}

void Panel::Hide() {
    if (PopupPanel* popup = Popup())
        popup->Hide();
    else
        FinishHiding();
}

void Panel::HideAfterChoice() {
    // Swapped before Hide, because a panel without a popup runs the callback inside that call.
    OnHideFinished = HideToPlay;
    Hide();
}

bool Panel::FinishHiding() {
    if (IsDestroyed())
        return false;
    Detach();
    Destroy();
    // The panel counts as destroyed by now, so a callback that reaches FinishHiding again gets
    // false.
    if (OnHideFinished)
        Log::Guard(OnHideFinished);
    return true;
}
