#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// Says on every screen, in the shell's language, that there is no sound output, for as long as there
/// is none; a capture cannot start meanwhile. It goes once the output is back.
class OutputNotice : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txMissing)
    OBSERVED_FIELD(bool, missing, Missing, false)

public:
    static inline QPointer<OutputNotice> instance;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// What the sound pool said at the last frame: the notice follows its changes.
    bool heard = true;
    int language = -1;
};
