#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/StoredFile.h"
#include "platform/ui/Label.h"

/// Tells the user, in their language, of a stored file that cannot be opened or saved: above every
/// screen, for a while or until it is tapped. Each trouble adds its line, the latest at the bottom.
class StorageNotice : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txNotice)
    OBSERVED_FIELD(bool, shown, Shown, false)

public:
    static constexpr double shownSeconds = 10;

    Q_INVOKABLE void Dismiss();

protected:
    void OnCreate() override;

private:
    void Tell(const StorageReports::Report& report);
    Routine HideLater();

    QStringList lines;
    RoutineId hiding = RoutineId::none;
};
