/*
 * Makes Node instances from layouts, at once or spread over frames. Instantiate queues a request
 * and returns a pending handle. At each frameBegan, CompleteDueRequests picks the due requests,
 * and Complete builds them through InstantiateNow, fills in the state that all copies of the
 * handle share and calls the completion. The main loop must exist before this object does, since
 * the constructor connects to it.
 */
#include "platform/scene/Templates.h"

#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"

#include <QDirIterator>

#include <algorithm>

namespace {

/// A list that asks for hundreds of previews at once must not cost one long frame.
constexpr std::size_t completionsPerFrame = 16;

} // namespace

void InstanceHandle::Release() const {
    if (!state)
        return;
    state->status = Status::none;
    // The instance is taken out of the shared state before it is destroyed, so a release that
    // happens during Destroy finds nothing left to do.
    if (const QPointer<Node> node = std::exchange(state->instance, nullptr))
        node->Destroy();
}

Templates::Templates() {
    instance = this;
    engine.addImportPath(":/");
    AddFolder(":/Pulsara");
    connect(MainLoop::instance, &MainLoop::frameBegan, this, &Templates::CompleteDueRequests);
}

Templates::~Templates() {
    instance = nullptr;
}

InstanceHandle Templates::Instantiate(Template layout, QQuickItem* parent, QObject* requester,
                                      Completion completion) {
    InstanceHandle handle;
    handle.state = std::make_shared<InstanceHandle::State>();
    // Both ends are included: delayFrames = 3 draws 0, 1, 2 or 3.
    const int delay = schedule.order == Schedule::Order::shuffled
                          ? std::uniform_int_distribution(0, schedule.delayFrames)(shuffler)
                          : schedule.delayFrames;
    requests.push_back({std::move(layout), parent, requester, std::move(completion), handle, delay});
    return handle;
}

Node* Templates::InstantiateNow(const Template& layout, QQuickItem* parent) {
    const auto fail = [&layout](const QString& reason) {
        Log::Error(QStringLiteral("Cannot load the layout %1: %2").arg(layout.name, reason.trimmed()));
        return nullptr;
    };
    if (!addresses.contains(layout.name) || schedule.failing.contains(layout.name))
        return fail("there is none of that name");

    // Compiled once per name and then reused. A std::map keeps this reference valid even if making
    // the layout adds further entries.
    std::unique_ptr<QQmlComponent>& component = compiled[layout.name];
    if (!component)
        component = std::make_unique<QQmlComponent>(&engine, addresses[layout.name]);

    QVariantMap properties = layout.properties;
    properties["parent"] = QVariant::fromValue(parent);
    // Children from this index on were added by this attempt, and are removed if it fails.
    const qsizetype earlierChildren = parent->childItems().size();
    QObject* root = component->isReady() ? component->createWithInitialProperties(properties) : nullptr;
    auto* node = qobject_cast<Node*>(root);
    if (!node || component->isError()) {
        // Deleted before the list of children is read, so that the root is no longer in it and is
        // not deleted twice.
        delete root;
        // Qt returns nothing for a layout that lacks a field, yet leaves what it made in the scene.
        qDeleteAll(parent->childItems().mid(earlierChildren));
        // Leaves an empty slot in the map, so the next attempt compiles the layout again. The
        // component itself lives on until its error text has been read.
        const auto failed = std::move(component);
        return fail(failed->isError() ? failed->errorString() : "its root is not a Node");
    }
    // The parent now deletes the node along with itself, and the next line keeps the garbage
    // collector from doing so earlier.
    node->setParent(parent);
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    return node;
}

void Templates::UnloadUnusedAssets() {
    // Calls made before the posted work has run share one collection.
    if (std::exchange(unloadRequested, true))
        return;
    MainLoop::instance->Post(this, [this] {
        unloadRequested = false;
        engine.collectGarbage();
    });
}

void Templates::AddFolder(const QString& folder) {
    QDirIterator files(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The key is the bare file name, so a layout in a folder added later replaces an earlier
        // one of the same name.
        addresses[files.fileInfo().baseName()] =
            path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
    }
}

void Templates::SetSchedule(Schedule value) {
    schedule = std::move(value);
    // Seeding anew makes a shuffled run repeatable. Requests already queued keep the delay they
    // drew.
    shuffler.seed(schedule.seed);
}

void Templates::CompleteDueRequests() {
    // The schedule's order decides also which requests are due when not all of them may be.
    std::vector<Request> waiting = std::exchange(requests, {});
    if (schedule.order == Schedule::Order::reversed)
        std::reverse(waiting.begin(), waiting.end());
    else if (schedule.order == Schedule::Order::shuffled)
        std::shuffle(waiting.begin(), waiting.end(), shuffler);

    std::vector<Request> due;
    bool heavyIsDue = false;
    for (Request& request : waiting) {
        // Released requests drop out here without a completion.
        if (!request.handle.IsPending())
            continue;
        // The countdown comes first in the condition, so requests held back by the limits still
        // count down. A delay of 0 is due in the first pass, a delay of 2 in the third. Of 40
        // light requests without delay, 16, 16 and 8 complete in three passes.
        const bool isDue = request.framesToWait-- <= 0 && due.size() < completionsPerFrame &&
                           !(request.layout.heavy && heavyIsDue);
        heavyIsDue = heavyIsDue || (isDue && request.layout.heavy);
        (isDue ? due : requests).push_back(std::move(request));
    }
    // The postponed ones were gathered newest first. They return to the order of asking, because
    // the next pass reverses them again.
    if (schedule.order == Schedule::Order::reversed)
        std::reverse(requests.begin(), requests.end());

    // Starts only when `requests` is complete again, so a completion may call Instantiate without
    // disturbing this loop.
    for (const Request& request : due)
        Complete(request);
}

void Templates::Complete(const Request& request) {
    // Checked again, since an earlier completion of the same batch may have released this handle
    // or deleted the parent.
    if (!request.handle.IsPending() || !IsAlive(request.requester) || !IsAlive(request.parent))
        return request.handle.Release();

    Node* node = InstantiateNow(request.layout, request.parent);
    *request.handle.state = {node ? InstanceHandle::Status::succeeded : InstanceHandle::Status::failed, node};
    if (node) {
        // Nodes from direct calls of InstantiateNow are not counted.
        ++liveCount;
        connect(node, &QObject::destroyed, this, [this] { --liveCount; });
    }
    if (request.completion)
        Log::Guard([&request] { request.completion(request.handle); });
}
