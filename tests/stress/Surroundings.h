#pragma once

#include "stress/Dice.h"
#include "support/Rig.h"
#include "support/ScriptedDevice.h"
#include "support/TestAccount.h"
#include "support/TestWebService.h"

/// All that the app depends on and cannot command: the device, the account, the store, the web service
/// and the loading of templates. Each is slow or out of order at times.
///
/// The service answers only in Answer, so the dice and not the machine say in which frame a request ends.
class Surroundings {
public:
    Surroundings(Rig& rig, Dice& dice);

    /// Chooses the build settings and the first troubles of the next launch. Both return what they chose.
    QString PrepareLaunch();
    QString ChangeTroubles();
    /// Ends the requests that are under way, to the web service and to the store. No game time passes.
    void Answer();

    /// Whether the troubles since the launch account for that line of the console.
    bool Explains(const QString& error) const;

private:
    QString ChooseTemplateTroubles();
    QString ChooseServiceTroubles();

    Rig& rig;
    Dice& dice;
    TestAccount account;
    TestWebService service;
    ScriptedLinks links;
    ScriptedStoreReview store;
    QStringList layouts;
    /// How the errors begin that are to be expected.
    QSet<QString> excuses;
};
