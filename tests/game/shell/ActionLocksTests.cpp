/*
 * Checks that PlayerActionsManager holds at most one lock per action type and raises the lock
 * event just when the locked state flips. Two listeners record the two events into vectors, which
 * the last expectations compare with the calls made.
 */
#include <gtest/gtest.h>

#include "shell/core/ActionLocks.h"

namespace Orvel {
namespace {

TEST(PlayerActionsManager, LocksAreASetAndEventsOnlyMarkChanges) {
    PlayerActionsManager actions;
    std::vector<EPlayerActionType> changes;
    std::vector<EPlayerActionType> performed;
    int key = 0;
    actions.OnPlayerActionLockStateChanged.AddListener(
        ZarnTools::Callback<EPlayerActionType>::Lambda(&key, [&](EPlayerActionType a) { changes.push_back(a); }));
    actions.OnPlayerActionPerformed.AddListener(
        ZarnTools::Callback<EPlayerActionType>::Lambda(&key, [&](EPlayerActionType a) { performed.push_back(a); }));
    actions.ForceSetActionLock(EPlayerActionType::Shop);
    actions.ForceSetActionLock(EPlayerActionType::Shop);
    EXPECT_FALSE(actions.CanPerformAction(EPlayerActionType::Shop));
    // Quests was never locked, so this unlock raises nothing. The repeated Shop lock is silent
    // too, which leaves two entries in changes: the first lock and the final unlock.
    actions.ForceSetActionUnLock(EPlayerActionType::Quests);
    actions.InformAboutAction(EPlayerActionType::Shop);
    actions.ForceSetActionUnLock(EPlayerActionType::Shop);
    EXPECT_TRUE(actions.CanPerformAction(EPlayerActionType::Shop));
    EXPECT_EQ(changes, (std::vector{EPlayerActionType::Shop, EPlayerActionType::Shop}));
    EXPECT_EQ(performed, (std::vector{EPlayerActionType::Shop})) << "informing does not consult the locks";
}

} // namespace
} // namespace Orvel
