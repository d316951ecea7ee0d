/*
 * Draws from the dice how everything outside the app misbehaves, and keeps the beginnings of the
 * error lines that this may cause. PrepareLaunch forgets the old beginnings before it draws;
 * ChangeTroubles draws again in mid-run and only adds to them, so an error that stems from an
 * earlier trouble of the same launch is still explained. The service is held from the construction
 * on and let go only within Answer.
 */
#include "stress/Surroundings.h"

#include <QDeadlineTimer>
#include <QDirIterator>

namespace {

// Those with status 200 pass a check of the status, so the reader of the body has to cope with
// them: nothing at all, an empty list, a page that is no JSON, JSON cut off inside a string, and a
// list with entries that lack fields or are no objects.
const std::array<HttpAnswer, 7> badAnswers{{
    {500, "The service is down"},
    {404},
    {200, ""},
    {200, "[]"},
    {200, "<html>Sign in to this network</html>"},
    {200, R"([{"id": 1, "preset_name": "Cut o)"},
    {200, R"([{"id": 7, "preset": "AAAA", "touch_time": "?"}, {}, null, 3])"},
}};

const QStringList complaintsAboutAnswers{
    "Cannot read page",
    "Skipping an unreadable online",
    "Cannot read the downloaded recording",
};

} // namespace

Surroundings::Surroundings(Rig& rig, Dice& dice) : rig(rig), dice(dice) {
    // More than a page of each.
    service.FillWithKits(WebService::pageSize + 20);
    service.FillWithRecordings(WebService::pageSize + 20);
    service.Hold();
    // A held request waits for as long as the test takes to reach the next Answer, so the client's
    // own limits must not end it first.
    rig.httpLimits.stall = rig.httpLimits.deadline = std::chrono::hours(1);

    BuildSettings& settings = BuildSettings::Current();
    settings.facebook = settings.instagram = settings.twitter = {"pulsara", "https://social.example/pulsara"};

    for (QDirIterator files(":/Pulsara", {"*Layout.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        layouts.append(files.nextFileInfo().baseName());
    // Each layout gets its own roll in ChooseTemplateTroubles, so the same dice pick the same
    // failing layouts only if the order here is fixed.
    layouts.sort();
}

QString Surroundings::PrepareLaunch() {
    excuses.clear();
    BuildSettings& settings = BuildSettings::Current();
    settings.isProduction = !settings.isProduction;
    const bool offline = dice.OneIn(8);
    settings.baseAddress = offline ? "http://127.0.0.1:1" : service.Address();
    account.failing = static_cast<TestAccount::Operation>(dice.OneIn(4) ? dice.Roll(1, 4) : 0);
    return (settings.isProduction ? "production" : "development") + QString(offline ? ", offline, " : ", ") +
           ChangeTroubles();
}

QString Surroundings::ChangeTroubles() {
    const QString templates = ChooseTemplateTroubles();
    return templates + ", " + ChooseServiceTroubles();
}

QString Surroundings::ChooseTemplateTroubles() {
    using Order = Templates::Schedule::Order;
    Templates::Schedule& schedule = rig.schedule;
    // A repeated value is likelier: shuffled fills two of the four places, and a delay of 0 two of
    // the five.
    schedule = {dice.Pick(std::array{Order::asRequested, Order::reversed, Order::shuffled, Order::shuffled}),
                dice.Pick(std::array{0, 0, 2, 8, 30}), static_cast<unsigned>(dice.Roll(1, 1'000'000))};
    if (dice.OneIn(6)) {
        std::ranges::copy_if(layouts, std::back_inserter(schedule.failing),
                             [this](const QString&) { return dice.OneIn(4); });
        excuses.unite({"Failed to load addressable", "A list cannot make its cells"});
    }
    for (const QString& name : schedule.failing)
        excuses.insert("Cannot load the layout " + name + ": there is none");
    // A running instance has to be told of the new schedule; without one it waits in the rig.
    if (Templates::instance)
        Templates::instance->SetSchedule(schedule);
    return QStringLiteral("templates up to %1 frames late, failing: [%2]")
        .arg(schedule.delayFrames)
        .arg(schedule.failing.join(' '));
}

QString Surroundings::ChooseServiceTroubles() {
    service.ClearScripts();
    if (!dice.OneIn(3))
        return "a sound service";
    const char* prefix = dice.Pick(std::array{"/", "/", "/preset", "/recording", "/recording_download"});
    const HttpAnswer answer = dice.Pick(badAnswers);
    service.Script(prefix, answer);
    // An answer of 404 or 500 adds no excuse.
    if (answer.status == 200)
        excuses.unite({complaintsAboutAnswers.begin(), complaintsAboutAnswers.end()});
    return QStringLiteral("%1 answers %2 %3").arg(prefix).arg(answer.status).arg(answer.body);
}

void Surroundings::Answer() {
    using Code = StoreReview::ErrorCode;
    store.launch.Resolve(dice.OneIn(2) ? Code::none : Code::storeNotFound);
    store.request.Resolve({.error = dice.OneIn(2) ? Code::none : Code::storeNotFound});

    if (HttpClient::instance->PendingCount() == 0)
        return;
    service.Release();
    // Delivers only what is posted to the client itself, since running the whole event loop could
    // move other objects on as well. The two minutes are real time.
    for (const QDeadlineTimer deadline(std::chrono::minutes(2)); HttpClient::instance->PendingCount() > 0;) {
        if (deadline.hasExpired())
            throw std::runtime_error("A request never ends");
        QCoreApplication::sendPostedEvents(HttpClient::instance);
        QThread::usleep(200);
    }
    // Requests that begin from here on wait for the next call.
    service.Hold();
}

bool Surroundings::Explains(const QString& error) const {
    return std::ranges::any_of(excuses, [&error](const QString& start) { return error.startsWith(start); });
}
