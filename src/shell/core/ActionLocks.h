#pragma once

#include <algorithm>
#include <vector>

#include "shell/core/PlayerActionType.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// A set of locked actions of one kind, in memory only: every start begins with nothing locked.
template <class Action> class ActionLocks {
public:
    ZarnTools::Event<Action> OnPlayerActionLockStateChanged;

    void Initialize() {}
    void UnInitialize() {}

    void ForceSetActionLock(Action action) {
        if (std::find(m_ActionBlackList.begin(), m_ActionBlackList.end(), action) != m_ActionBlackList.end()) {
            return;
        }
        m_ActionBlackList.push_back(action);
        OnPlayerActionLockStateChanged.Invoke(action);
    }

    void ForceSetActionUnLock(Action action) {
        auto it = std::find(m_ActionBlackList.begin(), m_ActionBlackList.end(), action);
        if (it == m_ActionBlackList.end()) {
            return;
        }
        m_ActionBlackList.erase(it);
        OnPlayerActionLockStateChanged.Invoke(action);
    }

    bool CanPerformAction(Action action) const {
        return std::find(m_ActionBlackList.begin(), m_ActionBlackList.end(), action) == m_ActionBlackList.end();
    }

protected:
    std::vector<Action> m_ActionBlackList;
    std::vector<Action> m_ActionWhiteList;
};

/// Gates the player's actions: screens ask before they react and report what the player did; tutorials lock,
/// unlock and wait for actions.
class PlayerActionsManager : public ActionLocks<EPlayerActionType> {
public:
    ZarnTools::Event<EPlayerActionType> OnPlayerActionPerformed;

    /// Reports an action; it does not consult the locks, callers check first.
    void InformAboutAction(EPlayerActionType action) { OnPlayerActionPerformed.Invoke(action); }
};

/// The same locks over game actions; nothing outside the gameplay core uses it.
class GameActionsManager : public ActionLocks<EGameAction> {};

} // namespace Orvel
