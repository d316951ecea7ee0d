/*
 * Gives the desktop its StoreReview: both steps answer with a future that is resolved to
 * storeNotFound before it is returned, so a caller meets an ordinary error.
 */
#include "platform/services/StoreReview.h"

namespace {

/// A desktop has no store.
class DesktopStoreReview : public StoreReview {
    Future<Request> RequestReviewFlow() override {
        const Future<Request> answer;
        answer.Resolve({.error = ErrorCode::storeNotFound});
        return answer;
    }

    Future<ErrorCode> LaunchReviewFlow(const QByteArray&) override {
        const Future<ErrorCode> answer;
        answer.Resolve(ErrorCode::storeNotFound);
        return answer;
    }
};

} // namespace

std::unique_ptr<StoreReview> StoreReview::MakeDefault() {
    return std::make_unique<DesktopStoreReview>();
}
