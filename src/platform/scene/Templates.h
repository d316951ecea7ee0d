#pragma once

#include "platform/scene/Node.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

/// A layout to instantiate: the name of its QML file in any module, and values for its root.
struct Template {
    QString name;
    QVariantMap properties = {};
    /// It takes milliseconds to make, so of several such requests one completes in each frame.
    bool heavy = false;
};

/// One instantiation of a template. Copies name the same one; dropping them releases nothing.
class InstanceHandle {
public:
    enum class Status { none, pending, succeeded, failed };

    /// `none` for a default handle and a released one.
    Status GetStatus() const { return state ? state->status : Status::none; }
    bool IsValid() const { return GetStatus() != Status::none; }
    bool IsPending() const { return GetStatus() == Status::pending; }

    /// The instance's root; null unless it arrived, is a T and still exists.
    template <typename T = Node>
    T* Result() const {
        return state ? qobject_cast<T*>(state->instance.data()) : nullptr;
    }

    /// Destroys the instance, or cancels it and its completion. A second release does nothing.
    void Release() const;

    bool operator==(const InstanceHandle&) const = default;

private:
    friend class Templates;

    struct State {
        Status status = Status::pending;
        QPointer<Node> instance;
    };

    std::shared_ptr<State> state;
};

/// Makes nodes from layouts. A layout's root is a Node.
class Templates : public QObject {
public:
    using Completion = std::function<void(const InstanceHandle&)>;

    /// When requests complete. The app keeps the default; tests try the others.
    struct Schedule {
        enum class Order { asRequested, reversed, shuffled };

        Order order = Order::asRequested;
        /// Frames that a request waits beyond the first; when shuffled, up to so many.
        int delayFrames = 0;
        unsigned seed = 1;
        /// Templates that fail to load.
        QStringList failing = {};
    };

    static inline Templates* instance = nullptr;

    Templates();
    ~Templates() override;

    /// Makes an instance under `parent` in a later frame and calls `completion` then, also when the
    /// layout fails to load (which is logged). When `requester` or `parent` is gone by that time, the
    /// request is released and nothing is called.
    InstanceHandle Instantiate(Template layout, QQuickItem* parent, QObject* requester,
                               Completion completion);

    /// Makes an instance at once; null, with an error logged, when the layout fails to load.
    Node* InstantiateNow(const Template& layout, QQuickItem* parent);

    /// Frees, once the current frame is over, what released instances have left behind.
    void UnloadUnusedAssets();

    /// Lets layouts be found in a further folder than the modules'.
    void AddFolder(const QString& folder);
    QQmlEngine& Engine() { return engine; }

    void SetSchedule(Schedule value);
    int PendingCount() const { return static_cast<int>(requests.size()); }
    /// Instances from Instantiate that still exist.
    int LiveCount() const { return liveCount; }

private:
    struct Request {
        Template layout;
        QPointer<QQuickItem> parent;
        QPointer<QObject> requester;
        Completion completion;
        InstanceHandle handle;
        int framesToWait;
    };

    void CompleteDueRequests();
    void Complete(const Request& request);

    QQmlEngine engine;
    QHash<QString, QUrl> addresses;
    std::map<QString, std::unique_ptr<QQmlComponent>> compiled;
    std::vector<Request> requests;
    Schedule schedule;
    std::mt19937 shuffler;
    int liveCount = 0;
    bool unloadRequested = false;
};
