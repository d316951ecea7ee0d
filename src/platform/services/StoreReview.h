#pragma once

#include "platform/scene/Routine.h"
#include "platform/services/Service.h"

#include <QByteArray>

/// The store's in-app review: a flow is requested, then launched with what the request gave.
class StoreReview {
public:
    enum class ErrorCode { none, storeNotFound, requestFailed, launchFailed };

    struct Request {
        ErrorCode error = ErrorCode::none;
        /// Means something to the store only.
        QByteArray reviewInfo = {};
    };

    static std::unique_ptr<StoreReview> MakeDefault();
    virtual ~StoreReview() = default;

    virtual Future<Request> RequestReviewFlow() = 0;
    /// The store does not tell whether it showed its dialog, or what the user did there.
    virtual Future<ErrorCode> LaunchReviewFlow(const QByteArray& reviewInfo) = 0;
};
