/*
 * Declares the floating numbers of the idle screen in three layers. The panel holds a handle to
 * the controller, the controller holds a pool of label items plus its records of those in use, and
 * an item holds a handle back to its controller. An item is tied to a supporter, whose normalised
 * screen point gives it a place that does not depend on the resolution. Its fade, scale and
 * movement run as separate tweens, so ending a label early means dealing with all three.
 */
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/values/BigInt.h"
#include "toolkit/pool/GenericInstanceSpawner.h"
#include "toolkit/pool/GenericPool.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
// Forward declarations are enough here because the header names these types only through handles,
// pointers and references.
class Label;
class RectTransform;
class Tween;
} // namespace Engine

namespace Orvel {

class OrvelGameController;
class FloatingLabelController;

// The kind is also the key under which the controller counts labels in use.
enum class EFloatingLabelType { Damage = 0, CritDamage = 1, Gold = 2 };

/// Something a floating label can sit over: its screen position over the screen's size, x and y from 0 to 1.
class IFloatingLabelsSupport {
public:
    virtual ~IFloatingLabelsSupport() = default;
    virtual Engine::Vec3 GetScreenPointNormalized() const = 0;
};

/// One floating number: it pops, drifts away and fades, then goes back to its pool.
class UIFloatingLabelItem : public Engine::Component {
public:
    static constexpr std::string_view DAMAGE_LABEL_FORMAT = "<color=#D20000>{0}";
    static constexpr std::string_view CRIT_DAMAGE_LABEL_FORMAT = "<color=#FF0000>{0}";
    // The colour tag is closed before the sprite, so the tint covers the number only. With "250"
    // put in for {0}, the text shows a plain plus sign, a yellow 250 and then the icon.
    static constexpr std::string_view GOLD_LABEL_FORMAT = "+<color=#FFE800>{0}</color><sprite name=\"ui/icon_coin\">";
    static constexpr std::string_view GOLD_LABEL_PURE_ESSENCE_FORMAT = "+<color=#FFE800>{0}</color>";
    static constexpr int MAX_GOLD_LABELS_COUNT = 10;
    static constexpr float DRIFT_SIDEWAYS = 50;
    static constexpr float DRIFT_UP = 50;
    // The delay of 1 plus the fade of 0.5 equals MOVE_TIME of 1.5, so a fade and a movement
    // started together also end together. Change these three as a set.
    static constexpr float FADE_DELAY = 1;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float MOVE_TIME = 1.5f;
    static constexpr float PUNCH_SCALE = 2;
    static constexpr float PUNCH_TIME = 1;
    static constexpr int PUNCH_VIBRATO = 2;
    static constexpr float PUNCH_ELASTICITY = 1;

    // A plain pointer, because the interface is no engine object. Unlike the handles below, it
    // does not turn empty when its target goes away, so the supporter has to live as long as it is
    // used here.
    const IFloatingLabelsSupport* AttachedLabelSupporter = nullptr;
    EFloatingLabelType Type = EFloatingLabelType::Damage;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const IFloatingLabelsSupport& labelSupportingObject, Engine::RectTransform& parentRectTransform,
                    EFloatingLabelType type, const Engine::BigInt& number);
    void UpdatePresentPosition();
    void OnAnimationComplete();
    // Also runs from OnDestroy, so it can be reached by a label that was cleaned up earlier or
    // never initialised.
    void UnInitialize();
    void Reset();
    // The owner is kept as a handle, which reads empty if the controller is destroyed before the
    // label.
    void SetOwner(FloatingLabelController& owner) { m_Owner = Engine::Handle<FloatingLabelController>(&owner); }
    Engine::Label* Text() const;
    Engine::Vec2 Drift() const { return m_Drift; }

protected:
    void OnDestroy() override { UnInitialize(); }

private:
    // Takes the handle by reference, so one helper can serve the three tween members and change
    // the member itself.
    static void Stop(Engine::Handle<Engine::Tween>& tween);

    Engine::Handle<Engine::RectTransform> myRectTransform;
    Engine::Handle<Engine::Label> m_Label;
    Engine::Ease m_MoveAnimationEase = Engine::Ease::OutCubic;
    Engine::Handle<FloatingLabelController> m_Owner;
    Engine::Handle<Engine::Tween> m_FadeTweener;
    Engine::Handle<Engine::Tween> m_ScaleTweener;
    Engine::Handle<Engine::Tween> m_MovementTweener;
    Engine::Handle<Engine::RectTransform> parentRectTransform;
    Engine::Vec2 m_InitialPosition;
    Engine::Vec2 m_Drift;
    Engine::BigInt m_LastNumber;
};

/// The pool of floating labels and the count of those in use per kind.
class FloatingLabelController : public ZarnTools::GenericInstanceSpawner {
public:
    static constexpr int POOL_SIZE = 14;

    // Goes together with m_UsageDictionary, which holds the counts per kind; a label taken or
    // released concerns both.
    std::vector<Engine::Handle<UIFloatingLabelItem>> FloatingLabelsInUse;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(OrvelGameController* gameController);
    void UnInitialize();
    UIFloatingLabelItem* GetNewFloatingLabel(EFloatingLabelType type);
    void ReleaseFloatingLabel(UIFloatingLabelItem& label);
    // Being const, this cannot read the map with operator[], which would insert a missing kind.
    int GetLabelsInUse(EFloatingLabelType type) const;
    Engine::RectTransform* UsedRootRect() const { return m_UsedRootRect.Get(); }
    std::size_t FloatingLabelsInUseCount() const { return FloatingLabelsInUse.size(); }

private:
    Engine::TemplateName m_FloatingLabelPrefab;
    Engine::Handle<Engine::Object> m_PoolRoot;
    Engine::Handle<Engine::Object> m_UsedRoot;
    Engine::Handle<Engine::RectTransform> m_UsedRootRect;
    std::map<EFloatingLabelType, int> m_UsageDictionary;
    // Not owned: the type is incomplete here, and nothing in the class declaration deletes it.
    OrvelGameController* m_GameController = nullptr;
    ZarnTools::GenericPool<UIFloatingLabelItem> m_FloatingLabelPool;
};

/// The panel of floating labels (`FloatingLabels`), which turns a gold gain into a gold label. No screen opens it.
class UIFloatingLabelsPanel : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(OrvelGameController* gameController);
    void UnInitialize();
    // The panel has no events to bind; a gold gain reaches it as a direct call to HandleGoldAdd.
    void BindEvents() {}
    void UnBindEvents() {}
    void HandleGoldAdd(const IFloatingLabelsSupport& labelSupportingObject, const Engine::BigInt& gold);
    FloatingLabelController* Controller() const { return m_FloatingLabelController.Get(); }

private:
    Engine::Handle<FloatingLabelController> m_FloatingLabelController;
    OrvelGameController* m_GameController = nullptr;
};

} // namespace Orvel
