#pragma once

#include "platform/scene/Component.h"
#include "shell/ConfirmPanel.h"

#include <functional>
#include <vector>

/// The one road out of the app. Exit in the main menu and a close of the window both take it, and
/// nothing else ends the app while it runs. In this order it
/// 1. asks first when the capture holds sound that could not be written to its draft, and turns back
///    when the answer is no;
/// 2. stores a recording that runs, or that waits for its Save / Discard answer, as the back key does;
/// 3. ends the capture, whose draft the next start saves, and waits until its writer has done all it can;
/// 4. waits until each hold put on the road has let go, then ends the app.
class Quitting : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<Quitting> instance;

    /// Sets out on the road, with its question where one is due; does nothing while it is under way.
    Q_INVOKABLE void Request();
    /// Step 1 alone: puts the question on screen, and goes on along the road once it is answered yes.
    void Ask();
    /// The back key on the question answers no. False when there is no question.
    bool Decline();
    /// For work that must end before the app does: step 4 waits, a frame at a time, until `released`
    /// gives true. It is asked on the main thread only, and should let go within a bounded time.
    void Hold(std::function<bool()> released);

    bool IsUnderWay() const { return road != RoutineId::none || question; }
    /// The app has been told to end, and ends once the current event is handled.
    bool HasEnded() const { return ended; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Steps 2 to 4.
    Routine Road();

    std::vector<std::function<bool()>> holds;
    RoutineId road = RoutineId::none;
    QPointer<ConfirmPanel> question;
    bool ended = false;
};
