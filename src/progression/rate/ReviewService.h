#pragma once

#include <memory>

namespace Orvel {

/// One call to the store's review service, finished in some later frame. A service that needs to carry what
/// the request returned (the review information) derives from it.
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;

    bool IsDone() const { return m_Done; }
    bool HasError() const { return m_Error; }
    /// Called by the service when the call has ended.
    void Complete(bool error) {
        m_Done = true;
        m_Error = error;
    }

private:
    bool m_Done = false;
    bool m_Error = false;
};

/// The store's in-app review flow. The service alone decides whether the player sees a dialog; the game learns
/// nothing of the answer.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    /// Launches the flow with what a finished request returned.
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& request) = 0;
};

/// A store without the feature: every call ends at once without error, and nothing is shown.
class StorelessReviewService final : public IReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return Finished(); }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& /*request*/) override {
        return Finished();
    }

private:
    static std::shared_ptr<ReviewOperation> Finished() {
        auto operation = std::make_shared<ReviewOperation>();
        operation->Complete(false);
        return operation;
    }
};

} // namespace Orvel
